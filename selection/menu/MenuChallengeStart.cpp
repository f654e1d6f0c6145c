/*
 * Keeps the handed-over challenge starter in one static pointer; the first hand-over also
 * registers, once per process, the reset handler that clears it.
 */
#include "selection/menu/MenuChallengeStart.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Runtime.h"

#include <mutex>

namespace orvex {

void MenuChallengeStart::HandOver(MenuChallengeStart* start)
{
    static std::once_flag resettable;
    std::call_once(resettable, [] { engine::Runtime::AddResetHandler([] { s_current = nullptr; }); });
    s_current = start;
}

}  // namespace orvex

ENGINE_HOOK("MenuChallengeStart::Current", orvex::MenuChallengeStart::Current());
