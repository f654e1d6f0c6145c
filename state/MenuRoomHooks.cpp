#include "state/MenuRoomHooks.h"

#include "engine/core/Runtime.h"

namespace orvex {

MenuRoomHooks& MenuRoomHooks::Get()
{
    static MenuRoomHooks hooks;
    static const bool resetHooked = [] {
        engine::Runtime::AddResetHandler([] { Reset(); });
        return true;
    }();
    (void)resetHooked;
    return hooks;
}

void MenuRoomHooks::Reset() { Get() = MenuRoomHooks{}; }

}  // namespace orvex
