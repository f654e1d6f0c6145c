/*
 * Passes gameplay's trigger calls on to the effect components, which choose the clips, angles and
 * keys themselves. The game-over clip is the exception: it has no component and is played from
 * here.
 */
#include "rig/bhaptics/OrvexBhapticsManager.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/SceneSingletons.h"
#include "rig/bhaptics/BhapticsNoteHit.h"
#include "rig/bhaptics/BhapticsNoteMiss.h"
#include "rig/bhaptics/BhapticsSpecialClear.h"
#include "rig/bhaptics/BhapticsWallHit.h"

namespace orvex::Bhaptics {

void OrvexBhapticsManager::Awake()
{
    s_instance = this;
    // Takes the address of the static pointer, not its value, so s_instance itself is what gets
    // registered.
    engine::SceneSingletons::Register<OrvexBhapticsManager, NoteSuitHaptics>(&s_instance);
}

void OrvexBhapticsManager::TriggerHitLeft()
{
    if (noteHit) noteHit->Play(BhapticsTrigger::HitLeft);
}

void OrvexBhapticsManager::TriggerHitRight()
{
    if (noteHit) noteHit->Play(BhapticsTrigger::HitRight);
}

void OrvexBhapticsManager::TriggerHitBoth()
{
    if (noteHit) noteHit->Play(BhapticsTrigger::HitBoth);
}

void OrvexBhapticsManager::TriggerMiss(float nx, float ny)
{
    if (noteMiss) noteMiss->Play(nx, ny);
}

void OrvexBhapticsManager::TriggerWall(float wx, float wy, float hx, float hy)
{
    if (wallHit) wallHit->Play(wx, wy, hx, hy);
}

void OrvexBhapticsManager::TriggerSpecialClear()
{
    if (specialClear) specialClear->Play();
}

void OrvexBhapticsManager::TriggerGameOver()
{
    if (!gameOver) return;
    // No BhapticsEffect stands between this call and the clip, so the suit has to be initialised
    // here before playing.
    if (!engine::HapticSuit::IsInitialised()) engine::HapticSuit::Initialise();
    gameOver->Play("", 1, 1, 0, 0);
}

}  // namespace orvex::Bhaptics

ENGINE_COMPONENT(orvex::Bhaptics::OrvexBhapticsManager);
