/*
 * Plays short charts on a loaded stage and checks which clip names end up in the suit's play log,
 * and in what order. Play loads a chart and swaps the stage's suit manager for one holding a
 * single named clip per effect; Next releases the front note and Hit puts the right orb on it.
 * Played then reduces the log to names, so a whole run can be compared with one list. The log and
 * the suit setting are static, so they outlive a single stage, and the setting has to be written
 * before the stage loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/vr/HapticSuit.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_Note.h"
#include "notes/Game_NoteContactPoint.h"
#include "play/GameControlManager.h"
#include "rig/bhaptics/BhapticsNoteHit.h"
#include "rig/bhaptics/BhapticsNoteMiss.h"
#include "rig/bhaptics/BhapticsRadialClip.h"
#include "rig/bhaptics/BhapticsSpecialClear.h"
#include "rig/bhaptics/BhapticsWallHit.h"
#include "rig/bhaptics/OrvexBhapticsManager.h"
#include "shell/play/StageFixture.h"
#include "state/InfoProviderSettings.h"

namespace orvex::testing {
namespace {

using NT = Note::NoteType;
using namespace Bhaptics;

HapticClipPtr Clip(const char* name) { return std::make_shared<engine::HapticClip>(name); }

// A playing stage whose scene holds a suit manager with one clip per effect;
// the right orb hits and the notes' passing misses, as in play.
class SuitHapticsTest : public StageTest {
protected:
    GameControlManager* Play(const std::vector<std::pair<NT, float>>& notes)
    {
        // The first note is due at 21000 ms and the others follow 1000 ms apart. The chart z
        // agrees with the time at 20 units a second, so 21000 ms gives z 420.
        float ms = 20000;
        for (const auto& [type, x] : notes) {
            ms += 1000;
            normalNotes()[ms] = {Note(x, 0.1f, ms / 1000 * 20, "n", -1, type)};
        }
        // The notes have to be in the chart before this call, because the track is built from it.
        GameControlManager* d = LoadStage();
        EXPECT_TRUE(StepUntil([&] { return d->isPlaying; }));
        // One clip per effect stands in for the stage's own set.
        for (OrvexBhapticsManager* own : engine::Object::FindObjectsOfType<OrvexBhapticsManager>())
            engine::Object::DestroyImmediate(own->gameObject());
        // The stage's managers are gone by now, so the one added here is the only one a search of
        // the scene can find.
        engine::GameObject* root = engine::GameObject::Create("[Suit]");
        manager = root->AddComponent<OrvexBhapticsManager>();
        manager->noteHit = root->AddComponent<BhapticsNoteHit>();
        // Each effect gets just one clip, so it adds one known name to the log and the list of
        // names shows the order of the effects.
        manager->noteHit->vestClipRight = Clip("hitVestR");
        manager->noteMiss = root->AddComponent<BhapticsNoteMiss>();
        manager->noteMiss->vestClip = Clip("missVest");
        manager->wallHit = root->AddComponent<BhapticsWallHit>();
        manager->wallHit->headClip = Clip("head");
        manager->specialClear = root->AddComponent<BhapticsSpecialClear>();
        manager->specialClear->vestClip = Clip("clearVest");
        manager->gameOver = Clip("gameOver");
        return d;
    }
    static Game_Note* Next(GameControlManager* d)
    {
        // The front note is read first, because the check at its own due time releases it from the
        // pool. Repeated calls therefore walk through the chart in order.
        Game_Note* note = d->notesPool.front();
        d->CheckNotesQueue(note->NoteTimeOnMS);
        return note;
    }
    static void Hit(GameControlManager* d, Game_Note* note)
    {
        Game_ControllIndicator* orb = d->rightControllerIndicator;
        // The orb is moved onto the note before its trigger handler is called directly with the
        // note's first contact point, so the hit needs no physics step.
        orb->transform()->SetPosition(note->transform()->position());
        orb->OnTriggerEnter(*note->contactPoints().at(0)->gameObject()->GetComponent<engine::SphereCollider>());
    }
    static std::vector<std::string> Played()
    {
        std::vector<std::string> names;
        for (const engine::HapticSuitPlay& p : engine::HapticSuit::Plays()) names.push_back(p.clip);
        return names;
    }

    OrvexBhapticsManager* manager = nullptr;
};

TEST_F(SuitHapticsTest, HitsMissesSectionsWallsAndTheFailOutPlayOnlyWithTheSuitSwitchedOn)
{
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        // Without the reset, the pass with the suit off would still find the clips logged by the
        // pass with it on.
        engine::HapticSuit::Reset();
        InfoProviderSettings::SetBHapticsEnabled(enabled);
        GameControlManager* d =
            Play({{NT::OneHandSpecial, 0}, {NT::OneHandSpecial, 0}, {NT::OneHandSpecial, 0}, {NT::RightHanded, 0.3f}});
        Hit(d, Next(d));
        Hit(d, Next(d));
        Hit(d, Next(d));                     // the section of three is completed
        Next(d)->OnEnablerCollision(false);  // passes the player at chart x 0.3

        engine::GameObject* wall = engine::GameObject::Create("wall");
        wall->transform()->SetPosition(d->headset->position() + engine::Vector3(0.3f, 0, 0));
        d->lastWallHitCheck = 1;
        d->OnMovementCheck(wall->transform(), true);
        // Breaks the combo until the stage fails, six times at most, and the assertion below
        // catches a stage that never does. These breaks add no miss clip: the expected list has
        // one missVest, from the note that passed.
        for (int i = 0; i < 6 && !d->isOnGameOver; ++i) d->OnComboBreak(HitMiss{false, false, -1, true});
        ASSERT_TRUE(d->isOnGameOver);

        if (!enabled) {
            EXPECT_TRUE(Played().empty());
            continue;
        }
        // The third hit closes the section before its own hit effect plays.
        EXPECT_EQ(Played(), (std::vector<std::string>{"hitVestR", "hitVestR", "clearVest", "hitVestR", "missVest",
                                                      "head", "gameOver"}));
        // Index 3 is the hit that completed the section and index 4 the miss at chart x 0.3, so
        // these two checks depend on the order compared above.
        const auto& plays = engine::HapticSuit::Plays();
        EXPECT_EQ(plays[3].identifier, "3");
        EXPECT_FLOAT_EQ(plays[4].angleX, -67.5f);
    }
}

TEST_F(SuitHapticsTest, TheDriverMakesOneEmptyManagerWhenTheSceneHasNone)
{
    GameControlManager* d = LoadStage();
    // The first call creates the manager and the second must return the same one, so the search
    // below still finds exactly one.
    OrvexBhapticsManager* made = d->OrvexBHapticsManager();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(d->OrvexBHapticsManager(), made);
    EXPECT_EQ(made->gameObject()->name(), "Dummy OrvexBhapticsManager");
    EXPECT_EQ(engine::Object::FindObjectsOfType<OrvexBhapticsManager>().size(), 1u);
    // This manager has no clips, so triggering an effect has to be harmless and leave the log
    // empty.
    made->TriggerGameOver();
    EXPECT_TRUE(engine::HapticSuit::Plays().empty());
}

TEST_F(SuitHapticsTest, AStagePlayedWithTheSuitOnHoldsEveryEffectAndTheDriverTakesIt)
{
    InfoProviderSettings::SetBHapticsEnabled(true);
    GameControlManager* d = LoadStage();
    OrvexBhapticsManager* stage = d->OrvexBHapticsManager();
    EXPECT_EQ(stage->gameObject()->name(), "[OrvexBhapticsManager]");
    // The effects are asserted before wallHit is followed in the next line, so an absent one stops
    // the test instead of crashing it.
    ASSERT_TRUE(stage->noteHit && stage->noteMiss && stage->wallHit && stage->specialClear && stage->gameOver);
    ASSERT_TRUE(stage->wallHit->radialClipTop && stage->wallHit->radialClipBottom);
    // These arguments select the bottom radial clip and not the top one, and the head clip comes
    // after the vest.
    stage->TriggerWall(0, 1, 0, 1.1f);
    EXPECT_EQ(Played(), (std::vector<std::string>{"WallHit_Vest_Bottom", "WallHit_Head"}));
}

TEST_F(SuitHapticsTest, AStagePlayedWithTheSuitOffHoldsNone)
{
    InfoProviderSettings::SetBHapticsEnabled(false);
    LoadStage();
    EXPECT_TRUE(engine::Object::FindObjectsOfType<OrvexBhapticsManager>().empty());
}

}  // namespace
}  // namespace orvex::testing
