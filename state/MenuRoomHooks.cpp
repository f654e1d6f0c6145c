#include "state/MenuRoomHooks.h"

#include "engine/core/CensusEntry.h"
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

ENGINE_HOOK("MenuRoomHooks::totalNotReady", orvex::MenuRoomHooks::Get().totalNotReady);
ENGINE_HOOK("MenuRoomHooks::sendSelectedPowerupsEvent", orvex::MenuRoomHooks::Get().sendSelectedPowerupsEvent);
ENGINE_HOOK("MenuRoomHooks::clearAvatarJoinedRoom", orvex::MenuRoomHooks::Get().clearAvatarJoinedRoom);
ENGINE_HOOK("MenuRoomHooks::setTextureForGPUSkinning", orvex::MenuRoomHooks::Get().setTextureForGPUSkinning);
ENGINE_HOOK("MenuRoomHooks::restoreTextureValue", orvex::MenuRoomHooks::Get().restoreTextureValue);
ENGINE_HOOK("MenuRoomHooks::showPowerupEnableButtons", orvex::MenuRoomHooks::Get().showPowerupEnableButtons);
ENGINE_HOOK("MenuRoomHooks::syncPowerupPanelAfterEvent", orvex::MenuRoomHooks::Get().syncPowerupPanelAfterEvent);
ENGINE_HOOK("MenuRoomHooks::clearRoomPlayerCells", orvex::MenuRoomHooks::Get().clearRoomPlayerCells);
