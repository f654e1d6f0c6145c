#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/vr/XRRig.h"
#include "notes/FlyingScoreBox.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_Note.h"
#include "notes/Util_NoteHitEffectsStack.h"
#include "play/StageFixture.h"

namespace orvex::testing {
namespace {

using NT = Note::NoteType;

class OrbStageTest : public StageTest {};

// The player's right hand follows a right note from the moment it is
// released: the stage's own orb meets its contact point through the physics
// step, and the hit shows a pooled effect and pulses that hand only.
TEST_F(OrbStageTest, AHitOnTheStageShowsAnEffectAndPulsesTheHandThatHit)
{
    normalNotes()[4000] = {Note(0, 0, 4 * 20, "n", -1, NT::RightHanded)};
    GameControlManager* d = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return d->isPlaying; }));
    Util_NoteHitEffectsStack* pool = Util_NoteHitEffectsStack::s_instance;
    ASSERT_NE(pool, nullptr);
    for (const auto& slot : pool->NormalEffectsRight) ASSERT_TRUE(slot) << "filled when the driver was enabled";
    Game_ControllIndicator* orb = d->rightControllerIndicator;
    ASSERT_EQ(orb->transform()->parent(), engine::XR::controllerObject(engine::HandSide::Right)->transform());

    Game_Note* note = nullptr;
    for (Game_Note* n : engine::Object::FindObjectsOfType<Game_Note>(true))
        if (n->NoteRef.Type == NT::RightHanded) note = n;
    ASSERT_NE(note, nullptr);
    engine::XRRig* rig = engine::XR::rig();
    engine::XR::device().ClearHaptics();
    bool released = false;
    const bool settled = StepUntil(
        [&] {
            if (note->NoteIsActive()) {
                released = true;
                engine::XR::device().input(engine::HandSide::Right).pose.position =
                    rig->transform()->InverseTransformPoint(note->transform()->position());
            }
            return released && !note->NoteIsActive();
        },
        72 * 8);
    ASSERT_TRUE(settled);
    ASSERT_FALSE(note->NoteWasFailed());

    std::vector<engine::GameObject*> shown;
    for (const auto& slot : pool->NormalEffectsRight)
        if (slot->activeSelf()) shown.push_back(slot.get());
    ASSERT_EQ(shown.size(), 1u);
    FlyingScoreBox* box = shown[0]->GetComponent<FlyingScoreBox>();
    EXPECT_TRUE(box->ScoreObject->activeSelf());
    EXPECT_FALSE(box->scoreField->text().empty());
    for (const auto& slot : pool->NormalEffectsLeft) EXPECT_FALSE(slot->activeSelf());

    const auto& pulses = engine::XR::device().haptics(engine::HandSide::Right);
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_FLOAT_EQ(pulses[0].strength, Game_InfoProvider::s_instance->HapticsIntensity());
    EXPECT_FLOAT_EQ(pulses[0].duration, 0.1f);
    EXPECT_TRUE(engine::XR::device().haptics(engine::HandSide::Left).empty());
    EXPECT_GT(orb->rotAxis, 0.5f) << "the model spins after the contact";
}

}  // namespace
}  // namespace orvex::testing
