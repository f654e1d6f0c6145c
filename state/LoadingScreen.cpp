#include "state/LoadingScreen.h"

#include <mutex>

#include "engine/core/CensusEntry.h"
#include "engine/core/Runtime.h"

namespace orvex {

namespace {
LoadingScreen* s_current = nullptr;
}  // namespace

LoadingScreen* LoadingScreen::Current() { return s_current; }

void LoadingScreen::SetCurrent(LoadingScreen* screen)
{
    static std::once_flag resettable;
    // The looks' scenes go with a reset, so the screens must too.
    std::call_once(resettable, [] { engine::Runtime::AddResetHandler([] { s_current = nullptr; }); });
    s_current = screen;
}

}  // namespace orvex

ENGINE_HOOK("LoadingScreen::SetCurrent", orvex::LoadingScreen::Current() != nullptr);
