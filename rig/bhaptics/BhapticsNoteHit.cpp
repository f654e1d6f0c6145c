/*
 * Plays one note hit as up to six clips under a single key: hand, arm and vest on each side taking
 * part. Stop silences all six whichever side was hit.
 */
#include "rig/bhaptics/BhapticsNoteHit.h"
#include "engine/core/CensusEntry.h"

namespace orvex::Bhaptics {

void BhapticsNoteHit::Play(BhapticsTrigger type)
{
    currentInstanceString = AdvanceInstance();
    const std::string& key = currentInstanceString;
    // Each test rules out just the opposite side, so HitBoth passes both.
    if (type != BhapticsTrigger::HitRight) {
        PlayClip(handClipLeft, key, 1, 1, 0, 0);
        PlayClip(armClipLeft, key, 1, 1, 0, 0);
        PlayClip(vestClipLeft, key, 1, 1, 0, 0);
    }
    if (type != BhapticsTrigger::HitLeft) {
        PlayClip(handClipRight, key, 1, 1, 0, 0);
        PlayClip(armClipRight, key, 1, 1, 0, 0);
        PlayClip(vestClipRight, key, 1, 1, 0, 0);
    }
}

void BhapticsNoteHit::Stop()
{
    for (const HapticClipPtr& clip :
         {handClipLeft, armClipLeft, vestClipLeft, handClipRight, armClipRight, vestClipRight})
        StopClip(clip);
}

}  // namespace orvex::Bhaptics

ENGINE_COMPONENT(orvex::Bhaptics::BhapticsNoteHit);
