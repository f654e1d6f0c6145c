/*
 * Loads the stage and checks scripts and controls that depend on the running driver: scenery that
 * moves at the note speed, an animation held during a pause, and the laser pointer of the chosen
 * hand. The hand is stored in the state object first and takes effect when the driver is told to
 * switch, either directly or through the pause menu's key.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/Selectable.h"
#include "engine/vr/LaserPointer.h"
#include "play/GameControlManager.h"
#include "shell/play/StageFixture.h"
#include "stages/utilities/AutoMoveAndRotate.h"
#include "stages/utilities/AutoPauseAnimation.h"
#include "state/Game_InfoProvider.h"

namespace orvex::testing {
namespace {

// Stage scripts that read the running driver: the note speed and whether the song plays.
class StageUtilitiesTest : public StageTest {};

TEST_F(StageUtilitiesTest, StageScriptsRideWithTheNoteSpeedAndHoldTheirAnimationsWhileThePlayPauses)
{
    // The only note lies 30 seconds in, at 600 units, so no note comes near the player during the
    // few frames stepped here.
    normalNotes()[30000] = {Note(0, 0, 30 * 20, "n", -1, Note::NoteType::RightHanded)};
    GameControlManager* d = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return d->isPlaying; }));

    engine::GameObject* scenery = engine::GameObject::Create("scenery");
    auto* mover = scenery->AddComponent<Utils::AutoMoveAndRotate>();
    // The animator sits on a child, so the pause script must also find animators below its own
    // object. Speed 2 differs from a plain 1, which shows that the set speed is kept while the
    // song plays.
    auto* animator = engine::GameObject::CreateChild(scenery, "dancer")->AddComponent<engine::Animator>();
    animator->speed = 2.0f;
    scenery->AddComponent<Utils::AutoPauseAnimation>();
    ASSERT_TRUE(StepUntil([&] { return mover->moveUnitsPerSecond.value.z != 0.0f; }, 3));
    EXPECT_FLOAT_EQ(mover->moveUnitsPerSecond.value.z, d->SpeedLevel());
    EXPECT_GT(scenery->transform()->position().z, 0.0f) << "it moves along with the notes";
    EXPECT_EQ(animator->speed, 2.0f);

    d->PauseWithMenu();
    ASSERT_TRUE(StepUntil([&] { return !d->isPlaying; }, 3));
    // The condition is never true, so this steps exactly two frames and gives the script time to
    // see the pause.
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(animator->speed, 0.0f);
}

TEST_F(StageUtilitiesTest, ThePointerHandChangeShowsTheChosenHandsPointerAndTheIntroSettingPassesThrough)
{
    GameControlManager* d = LoadStage();
    ASSERT_NE(d, nullptr);
    // Storing the hand and switching the pointer are two steps. 1 chooses the left pointer and 0
    // the other one.
    Game_InfoProvider::s_instance->SetPointerController(1);
    d->SwitPointerHand();
    EXPECT_EQ(d->selectedPointer, d->m_controlPointerL);
    EXPECT_TRUE(d->m_controlPointerL->IsOn());
    EXPECT_FALSE(d->m_controlPointer->IsOn());
    Game_InfoProvider::s_instance->SetPointerController(0);
    d->SwitPointerHand();
    EXPECT_EQ(d->selectedPointer, d->m_controlPointer);
    EXPECT_FALSE(d->m_controlPointerL->IsOn()) << "the other hand's pointer goes off";

    d->SetOrvexIntroEnable(true);
    EXPECT_TRUE(Game_InfoProvider::OrvexIntroEnable());
    EXPECT_TRUE(d->OrvexIntroEnable());
    EXPECT_EQ(d->GetGlichShader(), nullptr) << "the stage's main screen has no glitch effect";
}

TEST_F(StageUtilitiesTest, ThePauseMenusPointerHandKeyMovesThePointerToTheOtherHand)
{
    GameControlManager* d = LoadStage();
    ASSERT_NE(d, nullptr);
    Game_InfoProvider::s_instance->SetPointerController(0);
    engine::Button* key = nullptr;
    // The key is found by its object name. The loop does not stop at a match, so with several of
    // that name the last one is used.
    for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>(true))
        if (button->gameObject()->name() == "Pointer Hand +") key = button;
    ASSERT_NE(key, nullptr) << "the pause menu's controls page has the pointer-hand keys";
    // No switch call follows in this test: the key's own handler must both store the hand and move
    // the pointer.
    key->onClick.Invoke();
    EXPECT_EQ(Game_InfoProvider::s_instance->PointerController(), 1);
    EXPECT_EQ(d->selectedPointer, d->m_controlPointerL) << "the left hand's pointer now";
    EXPECT_TRUE(d->m_controlPointerL->IsOn());
}

}  // namespace
}  // namespace orvex::testing
