/*
 * Checks how the driver stretches the track while its power-up manager runs a z-warp, and how it
 * puts everything back. The tests write the warp's time and scale straight into the manager; the
 * driver reads them when it moves the play area, adds a wall or releases a note. Time left is what
 * makes a warp active, so the tests end one by setting it to 0. The reset then restores the
 * positions, and the end marker counts again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "notes/Game_Note.h"
#include "notes/NoteEnablerController.h"
#include "play/GameControlManager.h"
#include "powerups/PowerupManager.h"
#include "shell/play/StageFixture.h"

namespace orvex::testing {
namespace {

// A playing stage whose power-up manager runs a z-warp of twice the track.
class ZWarpTest : public StageTest {
protected:
    GameControlManager* Play()
    {
        // A note's z is its time in seconds times 20: 160 for the note at 8 s and 600 for the one
        // at 30 s.
        for (float ms : {8000.0f, 30000.0f})
            normalNotes()[ms] = {Note(0, 0, ms / 1000 * 20, "n", -1, Note::NoteType::RightHanded)};
        GameControlManager* d = LoadStage();
        EXPECT_TRUE(StepUntil([&] { return d->isPlaying; }));
        // Both ways for a song to end feed the same counter, so a test sees an ending whichever
        // one the driver takes.
        d->outcomes.GameOver = [this] { ++gameOvers; };
        d->outcomes.LoopForSongEnd = [this] { ++gameOvers; };
        return d;
    }
    static void Warp(GameControlManager* d, float scale)
    {
        PowerupManager* manager = d->powerupManager.get();
        ASSERT_NE(manager, nullptr);
        // Time and scale are set together, as if a power-up had just been taken. The ten seconds
        // outlast the few calls a test makes, so the warp ends when the test says so.
        manager->zWarpBonusTimeRemaining = 10;
        manager->zWarpCurrentScale = scale;
    }
    int gameOvers = 0;
};

TEST_F(ZWarpTest, TheDriverMakesItsPowerupManagerWithAnAnchorOnThePlatform)
{
    GameControlManager* d = Play();
    ASSERT_NE(d->powerupManager.get(), nullptr);
    EXPECT_EQ(PowerupManager::s_instance, d->powerupManager.get());
    ASSERT_NE(d->powerupManager.get()->platformPowerupAnchor, nullptr);
    EXPECT_EQ(d->powerupManager.get()->platformPowerupAnchor->localPosition(), engine::Vector3(0, 0, 1));
    EXPECT_FALSE(d->ActiveZWarpScale());
}

TEST_F(ZWarpTest, AWarpStretchesTheTrackAndTheResetRestoresEveryPosition)
{
    GameControlManager* d = Play();
    Game_Note* note = d->notesPool.front();
    // Releases the note before the warp begins. The position read next is the unstretched one that
    // the reset has to bring back.
    d->CheckNotesQueue(note->NoteTimeOnMS);
    const engine::Vector3 noteAt = note->transform()->localPosition();
    auto* wall = engine::GameObject::Create("Wall");
    wall->transform()->SetParent(d->m_trackWallsObject->transform(), false);
    wall->transform()->SetLocalPosition(engine::Vector3(1, 0, 50));
    ASSERT_NE(d->trackEndMarker, nullptr);
    const engine::Vector3 endAt = d->trackEndMarker->localPosition();

    Warp(d, 2);
    // The wall stands at 50 and is moved to 100 as it is added. The check after the move expects
    // 100 again and not 200, so the stretch must start from the stored place each time.
    d->AddWallToActiveList(wall->transform(), 12000);
    EXPECT_FLOAT_EQ(wall->transform()->localPosition().z, 100) << "a wall placed during the warp";
    d->DoMovePlayArea(3);
    // The track normally moves back by speed times seconds. Under a scale of 2 that distance
    // doubles along with the positions on it, which keeps the timing: at a speed of 20, three
    // seconds give 120 in place of 60.
    const float dist = d->SpeedLevel() * 3;
    EXPECT_FLOAT_EQ(d->m_trackNotesObject->transform()->localPosition().z, -dist * 2);
    EXPECT_FLOAT_EQ(d->m_trackWallsObject->transform()->localPosition().z, -dist * 2);
    EXPECT_FLOAT_EQ(note->transform()->localPosition().z, noteAt.z * 2);
    EXPECT_FLOAT_EQ(note->transform()->localScale().z, 2);
    EXPECT_FLOAT_EQ(wall->transform()->localPosition().z, 100);
    EXPECT_FLOAT_EQ(d->trackEndMarker->localPosition().z, endAt.z * 2);

    // A note released during the warp comes stretched.
    Game_Note* later = d->notesPool.front();
    d->CheckNotesQueue(later->NoteTimeOnMS);
    // unspunVector keeps the note's unstretched place, so the expected z is calculated from it.
    EXPECT_FLOAT_EQ(later->transform()->localPosition().z, later->unspunVector.z * 2);

    // The time is cleared before the reset, so the move that follows finds no warp and goes back
    // by the plain distance.
    d->powerupManager.get()->zWarpBonusTimeRemaining = 0;
    d->ResetZWarpPowerupScale();
    EXPECT_EQ(d->trackEndMarker->localPosition(), endAt);
    EXPECT_EQ(note->transform()->localPosition(), noteAt);
    EXPECT_FLOAT_EQ(note->transform()->localScale().z, 1);
    EXPECT_FLOAT_EQ(wall->transform()->localPosition().z, 50);
    d->DoMovePlayArea(3);
    EXPECT_FLOAT_EQ(d->m_trackNotesObject->transform()->localPosition().z, -dist);
}

TEST_F(ZWarpTest, TheEndMarkerIsIgnoredAtTheMainMarkerDuringAWarp)
{
    GameControlManager* d = Play();
    auto* marker = engine::Object::FindObjectOfType<NoteEnablerController>();
    ASSERT_NE(marker, nullptr);
    auto* end = d->trackEndMarker->gameObject()->GetComponent<engine::Collider>();
    ASSERT_NE(end, nullptr);
    Warp(d, 2);
    // The contact is made by a direct call, so physics timing plays no part. The same call after
    // the warp counts once, which shows that the warp alone held it back.
    marker->EnterExitTrigger(*end);
    EXPECT_EQ(gameOvers, 0);
    d->powerupManager.get()->zWarpBonusTimeRemaining = 0;
    marker->EnterExitTrigger(*end);
    EXPECT_EQ(gameOvers, 1);
}

}  // namespace
}  // namespace orvex::testing
