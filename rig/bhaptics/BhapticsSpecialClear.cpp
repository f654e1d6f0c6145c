#include "rig/bhaptics/BhapticsSpecialClear.h"
#include "engine/core/CensusEntry.h"

namespace orvex::Bhaptics {

void BhapticsSpecialClear::Play()
{
    // The key is counted but not used: a new clear replaces the one running.
    AdvanceInstance();
    PlayClip(vestClip, "", 1, 1, 0, 0);
}

}  // namespace orvex::Bhaptics

ENGINE_COMPONENT(orvex::Bhaptics::BhapticsSpecialClear);
