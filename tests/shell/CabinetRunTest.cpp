/*
 * Plays the arcade cabinet frame by frame and checks a run from the first touch of the play button
 * until its enemies have gone back to the pool. The tests move the rig's hands or press buttons,
 * let a number of 1/64 s frames pass and then read the manager, the ship, the pools and the score.
 * Most switch the ship's collider off so that a chance contact cannot end the run, and switch it
 * on again where a contact is the point. Times are measured from runStart, because the button
 * takes no touch during its first 3 s.
 */
#include <gtest/gtest.h>

#include "CabinetFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "engine/vr/Input.h"
#include "engine/vr/VRControllerEvents.h"

namespace cabinettest {
namespace {

using engine::ControllerButton;

class CabinetRunTest : public CabinetTest {};

TEST_F(CabinetRunTest, ThePlayButtonStartsARunOnlyAfterThreeSecondsAndTheRunTakesOverTheScreenAndMusic)
{
    CabinetManager* m = parts.manager;
    // Held on the button from the start, the hand starts nothing before 3 s.
    Hand(HandSide::Left, parts.playButton->transform()->position());
    // The loop ends just short of 3 s to leave room for a frame. The 0.1 s after it is six frames,
    // enough to cross the limit while the hand has not moved, so a contact that began too early
    // still counts later.
    while (Now() < 2.95f) {
        Run(1);
        ASSERT_FALSE(m->GameInProgress()) << Now();
    }
    RunFor(0.1f);
    ASSERT_TRUE(m->GameInProgress());
    Rest();
    EXPECT_TRUE(m->joystick->activeSelf());
    EXPECT_TRUE(parts.player->gameObject()->activeSelf());
    EXPECT_TRUE(parts.scoreUI->gameObject()->activeSelf());
    EXPECT_FALSE(m->playButton->activeSelf());
    EXPECT_FALSE(m->splash->activeSelf());
    EXPECT_EQ(parts.scoreUI->scoreField->text(), "Score: 0");
    EXPECT_TRUE(m->song->isPlaying());
    EXPECT_TRUE(m->song->loop());
    // Half volume is the music setting the fixture wrote to the settings file.
    EXPECT_FLOAT_EQ(m->song->volume(), 0.5f);
    EXPECT_EQ(m->song->clip(), m->currentTrack.clip);
    EXPECT_EQ(menu.stops, 1);
    EXPECT_EQ(m->sfx->oneShotCount(), 1);  // the start sound
    EXPECT_FLOAT_EQ(parts.beatBox->songBPM, m->currentTrack.bpm);
    EXPECT_FALSE(parts.beatBox->Active());
    // The beat clock waits half a second into the run, so it is checked once before and once after
    // that wait.
    RunFor(0.5f);
    EXPECT_TRUE(parts.beatBox->Active());

    m->GameOver();
    EXPECT_FALSE(m->GameInProgress());
    EXPECT_FALSE(m->joystick->activeSelf());
    EXPECT_FALSE(parts.player->gameObject()->activeSelf());
    EXPECT_FALSE(parts.scoreUI->gameObject()->activeSelf());
    EXPECT_TRUE(m->playButton->activeSelf());
    EXPECT_TRUE(m->splash->activeSelf());
    EXPECT_TRUE(parts.scoreUI->splashScoreWrap->activeSelf());
    EXPECT_FALSE(parts.beatBox->Active());
    EXPECT_EQ(menu.plays, 1);
    // The music must be given back once per run, so the repeated call may not raise the count of
    // plays.
    m->GameOver();  // a second hit in the same step ends nothing more
    EXPECT_EQ(menu.plays, 1);

    // The track fades over 3 s, then stops and gets its volume back for the next run.
    RunFor(1.5f);
    // Halfway through the 3 s fade the volume has dropped from 0.5 to 0.25. The next wait brings
    // the total to 3.1 s, just past the end.
    EXPECT_NEAR(m->song->volume(), 0.25f, 0.01f);
    EXPECT_TRUE(m->song->isPlaying());
    RunFor(1.6f);
    EXPECT_FALSE(m->song->isPlaying());
    EXPECT_FLOAT_EQ(m->song->volume(), 0.5f);
}

TEST_F(CabinetRunTest, TheBeatClockStartsOnTheTracksNextWholeBeatHalfASecondIn)
{
    StartRun();
    CabinetManager* m = parts.manager;
    while (!parts.beatBox->Active()) Run(1);
    // The loop above stops at the first frame with an active clock, so this time is exact to a
    // frame. The song time comes from the sample position, which follows the track itself and not
    // the game clock.
    const float activatedAt = Now();
    const float songTime =
        static_cast<float>(m->song->timeSamples()) / static_cast<float>(m->song->clip()->frequency());
    EXPECT_NEAR(activatedAt - runStart, 0.5f, 2 * FRAME);
    EXPECT_NEAR(songTime, activatedAt - runStart, 3 * FRAME) << "the track runs from the run's start";
    const float delay = CabinetCycleClock::DelayToNextBeat(songTime, m->currentTrack.bpm);
    // With a delay of two frames or less, a clock that started at once would look the same as one
    // that waited for the beat.
    ASSERT_GT(delay, 2 * FRAME) << "this track's position lies off its beats";
    RunFor(1.0f);
    // The first cycle began at the first frame on or after that beat.
    EXPECT_GE(parts.beatBox->start + 1e-4f, activatedAt + delay);
    // By now the clock may have moved its start on by whole cycles, so up to three are allowed
    // here. The next check takes them out with a remainder and compares the phase alone.
    EXPECT_LT(parts.beatBox->start, activatedAt + delay + FRAME + parts.beatBox->secondsPerCycle * 3);
    EXPECT_NEAR(std::fmod(parts.beatBox->start - (activatedAt + delay), parts.beatBox->secondsPerCycle), 0.0f,
                4 * FRAME);
}

TEST_F(CabinetRunTest, ARunStartedDuringTheFadeCutsItAndPlaysAtFullVolume)
{
    StartRun();
    parts.manager->GameOver();
    RunFor(1.0f);
    // After one of three seconds a third of the volume is gone: 0.5 has become about 0.33.
    ASSERT_LT(parts.manager->song->volume(), 0.4f);
    // The button is back for 3 s before it takes a touch: the next run starts at once after that.
    RunFor(2.0f);
    Hand(HandSide::Left, parts.playButton->transform()->position());
    Run(3);
    Rest();
    ASSERT_TRUE(parts.manager->GameInProgress());
    EXPECT_FLOAT_EQ(parts.manager->song->volume(), 0.5f);
    // A fade still running from the first run would go on lowering the volume and stop the track
    // in these two seconds.
    RunFor(2.0f);
    EXPECT_FLOAT_EQ(parts.manager->song->volume(), 0.5f);
    EXPECT_TRUE(parts.manager->song->isPlaying());
    // One stop for each of the two run starts.
    EXPECT_EQ(menu.stops, 2);
}

TEST_F(CabinetRunTest, ACabinetWithoutTracksSaysSoOnceAndStartsNothing)
{
    parts.manager->tracks.clear();
    // StartGame is called directly, without the button and its 3 s. The second call is there to
    // show that the message is not logged again.
    parts.manager->StartGame();
    parts.manager->StartGame();
    EXPECT_FALSE(parts.manager->GameInProgress());
    EXPECT_TRUE(parts.manager->playButton->activeSelf());
    // The menu's music may not be stopped for a run that never begins.
    EXPECT_EQ(menu.stops, 0);
    const auto lines = statetest::LogMessages(logText());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "The arcade cabinet has no tracks to play"), 1);
}

TEST_F(CabinetRunTest, TracksAreDrawnFromTheSeededGenerator)
{
    std::vector<engine::AudioClipPtr> picks;
    // Seed 1 is used twice and must give the same clip. The pick for seed 2 is not compared, since
    // two seeds may well draw the same track.
    for (int seed : {1, 2, 1}) {
        engine::Random::InitState(seed);
        parts.manager->SetTrack();
        picks.push_back(parts.manager->currentTrack.clip);
    }
    EXPECT_EQ(picks[0], picks[2]);
    // The set counts clips, so this works only while each track has a clip of its own. The 40
    // draws go on from seed 1 and therefore give the same result every time.
    std::set<engine::AudioClip*> seen;
    for (int i = 0; i < 40; ++i) {
        parts.manager->SetTrack();
        seen.insert(parts.manager->currentTrack.clip.get());
    }
    EXPECT_EQ(seen.size(), parts.manager->tracks.size());  // every track comes up, the last too
}

TEST_F(CabinetRunTest, AHandAtTheStickSteersTheShipAndTheLeftHandWins)
{
    StartRun();
    Untouchable();
    // The offsets below are in world axes: towards +z steers the ship to +x in the arena, and
    // towards -x steers it to +y.
    const Vector3 base = parts.joystick->transform()->position();
    struct Case {
        // The reach is 0.2 from the base, edge included: 0.2 squared is 0.04 and still steers,
        // while 0.21 squared is 0.0441 and does not.
        const char* what;
        Vector3 left, right;  // offsets from the base; zero keeps the hand at rest
        bool steers;
        Vector3 heading;  // of the ship in the arena
    };
    const Vector3 none;
    const std::vector<Case> cases = {
        {"left at the edge (squared 0.04) towards +z", Vector3(0, 0, 0.2f), none, true, Vector3(1, 0, 0)},
        {"right towards -x", none, Vector3(-0.15f, 0, 0), true, Vector3(0, 1, 0)},
        {"both: the left one", Vector3(0, 0, -0.1f), Vector3(-0.15f, 0, 0), true, Vector3(-1, 0, 0)},
        {"left slightly too far", Vector3(0, 0, 0.21f), none, false, Vector3()},
    };
    for (const Case& c : cases) {
        parts.player->transform()->SetLocalPosition(Vector3::zero);
        Rest();
        if (c.left.sqrMagnitude() > 0) Hand(HandSide::Left, base + c.left);
        if (c.right.sqrMagnitude() > 0) Hand(HandSide::Right, base + c.right);
        // A hand arrives only with the next frame, so two frames pass before the ship is put back
        // to zero. That keeps the start-up out of the measured distance.
        Run(2);
        parts.player->transform()->SetLocalPosition(Vector3::zero);
        // Sixteen frames are 0.25 s, which at speed 10 makes 2.5 arena units.
        Run(16);  // a quarter second at full speed 10
        const Vector3 moved = parts.player->transform()->localPosition();
        EXPECT_EQ(parts.player->VrJoystickActive(), c.steers) << c.what;
        EXPECT_NEAR(moved.x, c.heading.x * 2.5f, 0.05f) << c.what;
        EXPECT_NEAR(moved.y, c.heading.y * 2.5f, 0.05f) << c.what;
        EXPECT_EQ(moved.z, 0.0f) << c.what;
    }
}

TEST_F(CabinetRunTest, TheDesktopAxesSteerWhileNoHandHoldsTheStick)
{
    using engine::Input;
    using engine::KeyCode;
    const struct {
        const char* axis;
        KeyCode key;
    } axes[] = {{"Horizontal", KeyCode::RightArrow},
                {"Desktop Right Horizontal", KeyCode::D},
                {"Desktop Left Vertical", KeyCode::I}};
    // Each axis gets just one positive key, which is enough to tell the axes apart and to add two
    // of them up.
    for (const auto& a : axes) Input::SetAxis(a.axis, Input::Axis{.positive = a.key, .source = {}});
    StartRun();
    Untouchable();
    struct Case {
        const char* what;
        std::vector<KeyCode> held;
        Vector3 moved;  // in a quarter second
    };
    // Along a diagonal the full 2.5 units are shared by both directions, about 1.77 each.
    const float d = 2.5f / std::sqrt(2.0f);
    const std::vector<Case> cases = {
        {"one axis", {KeyCode::RightArrow}, Vector3(2.5f, 0, 0)},
        {"two axes add up, held to full speed", {KeyCode::RightArrow, KeyCode::D}, Vector3(2.5f, 0, 0)},
        {"across", {KeyCode::D, KeyCode::I}, Vector3(d, d, 0)},
    };
    for (const Case& c : cases) {
        for (KeyCode k : c.held) Input::PressKey(k);
        Run(1);
        // The frame before this lets the keys take effect; the distance is counted from here. Two
        // axes in the same direction would give 5 units if their sum were not held to full speed.
        parts.player->transform()->SetLocalPosition(Vector3::zero);
        Run(16);
        for (KeyCode k : c.held) Input::ReleaseKey(k);
        const Vector3 moved = parts.player->transform()->localPosition();
        EXPECT_NEAR(moved.x, c.moved.x, 0.05f) << c.what;
        EXPECT_NEAR(moved.y, c.moved.y, 0.05f) << c.what;
    }
    // A hand at the stick takes over from the keys.
    Input::PressKey(KeyCode::RightArrow);
    // The hand asks for +y while the key asks for +x. The expected x of 0 shows that the key is
    // left out and not mixed in.
    Hand(HandSide::Left, parts.joystick->transform()->position() + Vector3(-0.1f, 0, 0));
    Run(1);
    parts.player->transform()->SetLocalPosition(Vector3::zero);
    Run(16);
    Input::ReleaseKey(KeyCode::RightArrow);
    EXPECT_NEAR(parts.player->transform()->localPosition().x, 0.0f, 0.05f);
    EXPECT_NEAR(parts.player->transform()->localPosition().y, 2.5f, 0.05f);
}

TEST_F(CabinetRunTest, TheStickLeansAtMostFortyFiveDegreesAndSpringsBack)
{
    StartRun();
    Untouchable();
    const Vector3 base = parts.joystick->transform()->position();
    engine::Transform* stick = parts.joystick->joystick.get();
    const Vector3 rest = parts.joystick->defaultLook;
    Hand(HandSide::Right, base + Vector3(0, 0, 0.15f));  // square to the stick: it would lean 90°
    // Eight frames are an eighth of a second, so the stick has turned by about π/8, or 22.5°, well
    // inside the two bounds.
    Run(8);
    const float midway = Vector3::Angle(rest, stick->forward());
    EXPECT_GT(midway, 5.0f);
    EXPECT_LT(midway, 40.0f);  // π rad a second: not there yet after an eighth
    // The full 45° take a quarter of a second at that rate, so this wait is ample and the stick
    // then stands at its limit.
    RunFor(0.5f);
    EXPECT_NEAR(Vector3::Angle(rest, stick->forward()), 45.0f, 0.5f);
    // The hand is on the +z side, so an angle of 45° to -z tells a lean away from the hand from
    // one towards it.
    EXPECT_NEAR(Vector3::Angle(Vector3(0, 0, -1), stick->forward()), 45.0f, 0.5f);  // away from the hand
    Rest();
    RunFor(0.5f);
    EXPECT_NEAR(Vector3::Angle(rest, stick->forward()), 0.0f, 0.5f);
    EXPECT_FALSE(parts.player->VrJoystickActive());
}

TEST_F(CabinetRunTest, TheArenaHoldsTheShipAtItsEdges)
{
    StartRun();
    Untouchable();
    const Vector3 base = parts.joystick->transform()->position();
    Hand(HandSide::Left, base + Vector3(-0.15f, 0, 0));  // up
    // Two seconds at speed 10 would carry the ship 20 units, well past the edge at 11, so it has
    // to be held there.
    RunFor(2.0f);
    EXPECT_FLOAT_EQ(parts.player->transform()->localPosition().y, 11.0f);
    Hand(HandSide::Left, base + Vector3(0, 0, -0.15f));  // left
    RunFor(2.5f);
    EXPECT_FLOAT_EQ(parts.player->transform()->localPosition().x, -11.2f);
    Hand(HandSide::Left, base + Vector3(0.1f, 0, 0.1f));  // down and right
    // The diagonal leaves about 7.07 units a second for each direction. In 4 s that is 28 units,
    // enough for the 22.4 across and the 23.8 down. The arena reaches further down than up, so the
    // two limits differ.
    RunFor(4.0f);
    EXPECT_FLOAT_EQ(parts.player->transform()->localPosition().x, 11.2f);
    EXPECT_FLOAT_EQ(parts.player->transform()->localPosition().y, -12.8f);
}

TEST_F(CabinetRunTest, ADashBoostsAndStretchesTheShipThenCoolsDown)
{
    StartRun();
    Untouchable();
    CabinetPlayer* ship = parts.player;
    // Press runs one frame with the button down and then lets go, so the speed read next is still
    // close to its peak of 40.
    Press(HandSide::Right, ControllerButton::Trigger);
    ASSERT_TRUE(ship->dashing);
    EXPECT_NEAR(ship->moveSpeed, 40.0f, 0.1f);
    const Vector3 stretched = ship->scaleWrap->localScale();
    EXPECT_NEAR(stretched.x, 0.2f, 0.01f);
    EXPECT_NEAR(stretched.z, 1.8f, 0.01f);
    RunFor(0.25f);
    // After a quarter second a quarter of the extra 30 is left: 10 + 7.5 = 17.5.
    EXPECT_NEAR(ship->moveSpeed, 10.0f + 0.25f * 30.0f, 0.5f);
    while (ship->dashing) Run(1);
    EXPECT_FLOAT_EQ(ship->moveSpeed, 10.0f);
    EXPECT_EQ(ship->scaleWrap->localScale(), Vector3::one);

    RunFor(0.3f);
    // The other hand and the other button are used here, so the refusal comes from the cooldown
    // and not from the input.
    Press(HandSide::Left, ControllerButton::Grip);
    EXPECT_FALSE(ship->dashing) << "0.3 s after a dash";
    // Together with the frames already spent this makes about 0.6 s since the dash ended, long
    // enough for the next one.
    RunFor(0.3f);
    engine::Input::SetButton("Jump", engine::Input::Button{.keys = {engine::KeyCode::Space}, .mouseButtons = {}});
    engine::Input::PressKey(engine::KeyCode::Space);
    Run(1);
    engine::Input::ReleaseKey(engine::KeyCode::Space);
    EXPECT_TRUE(ship->dashing) << "0.6 s after a dash";

    // A dash does not shield the ship.
    parts.player->GetComponent<engine::Collider>()->SetEnabled(true);
    // The second dash is still under way when the enemy appears on the ship.
    EnemyAt(ShipWorld());
    Run(3);
    EXPECT_FALSE(parts.manager->GameInProgress());
}

TEST_F(CabinetRunTest, EnemiesComeInGrowingGroupsRoundTheCornersAndEndTheRunFromTheirFirstSecond)
{
    StartRun();
    Untouchable();
    struct Group {
        float at;
        size_t count;
        Vector3 corner;
    };
    std::vector<Group> groups;
    size_t seen = 0;
    while (Now() - runStart < 22.5f) {
        Run(1);
        const auto& live = parts.enemyManager->enemies;
        // A group shows as growth of the list within one frame. This holds because nothing removes
        // an enemy here, so the new ones lie at the end and live[seen] is the first of them.
        if (live.size() > seen) {
            groups.push_back({Now() - runStart, live.size() - seen, live[seen]->transform()->localPosition()});
            seen = live.size();
        }
    }
    const std::vector<Group> expected = {
        {8, 3, {-9, 10, 0}}, {14, 3, {9, 10, 0}}, {18, 3, {9, -10, 0}}, {20, 3, {-9, -10, 0}}, {22, 4, {-9, 10, 0}}};
    // Without equal sizes the loop below would read past the end of one of the lists.
    ASSERT_EQ(groups.size(), expected.size());
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_NEAR(groups[i].at, expected[i].at, 2 * FRAME) << i;
        EXPECT_EQ(groups[i].count, expected[i].count) << i;
        // The first of each group stands on its corner; the others spread up to a quarter per place.
        EXPECT_NEAR((groups[i].corner - expected[i].corner).magnitude(), 0.0f, 0.5f) << i;
    }
    // They waited a second, then sped up to 5 over two.
    EXPECT_FLOAT_EQ(parts.enemyManager->enemies.front()->Speed(), 5.0f);

    // A new enemy still standing in its first second ends the run on contact.
    parts.player->GetComponent<engine::Collider>()->SetEnabled(true);
    // EnemyAt puts the enemy straight onto the ship, and three frames are far less than its first
    // second, so its speed is still 0 at the contact.
    CabinetEnemy* fresh = EnemyAt(ShipWorld());
    Run(3);
    EXPECT_EQ(fresh->Speed(), 0.0f);
    EXPECT_FALSE(parts.manager->GameInProgress());
    // The end of the run takes them off one a frame, back into the pool.
    const int free = parts.enemyPool->Count();
    // Three frames must bring back exactly three enemies. The second after that leaves time for
    // the rest, and 250 in the pool shows that none was lost.
    Run(3);
    EXPECT_EQ(parts.enemyPool->Count(), free + 3);
    RunFor(1.0f);
    EXPECT_TRUE(parts.enemyManager->enemies.empty());
    EXPECT_EQ(parts.enemyPool->Count(), 250);
}

TEST_F(CabinetRunTest, PoolsFillAheadAndAFullHouseSkipsSpawnsWithoutMakingMore)
{
    RunFor(4.0f);  // 256 frames: every pool is full
    EXPECT_EQ(parts.enemyPool->Count(), 250);
    EXPECT_EQ(parts.batonPool->Count(), 25);
    EXPECT_EQ(parts.bonusPool->Count(), 250);
    StartRun();
    Untouchable();
    // These loops empty the pools by hand. The enemies are also entered in the manager's list, so
    // they count as live ones.
    for (int i = 0; i < 250; ++i) EnemyAt(Vector3(0, 0, 0));
    for (int i = 0; i < 25; ++i) {
        CabinetBaton* baton = parts.batonPool->GetNext();
        baton->Spawn(parts.manager, parts.enemyManager);
        parts.batonManager->batons.push_back(baton);
    }
    // The enemy turns fall at 8, 14, 18, 20 and 22 s and the baton turns at about 10.5, 18.4 and
    // 23.7 s. Each finds an empty pool and has to pass without making a new object.
    RunFor(24.0f);  // the enemy spawner's first five turns and the baton spawner's first three
    EXPECT_EQ(parts.enemyManager->enemies.size(), 250u);
    EXPECT_EQ(parts.batonManager->batons.size(), 25u);
    EXPECT_EQ(parts.enemyPool->made, 250);
    EXPECT_EQ(parts.batonPool->made, 25);
    EXPECT_EQ(parts.enemyPool->Count(), 0);
}

TEST_F(CabinetRunTest, ARunStartedWhileTheLastOneIsStillClearedKeepsItsOwnEnemies)
{
    RunFor(4.0f);
    StartRun();
    Untouchable();
    // More than the button's 3 s of clearing, one a frame.
    for (int i = 0; i < 250; ++i) EnemyAt(ShipWorld() + Vector3(3.0f * ArenaUnit(), 0, 0));
    parts.manager->GameOver();
    // Clearing 250 enemies one a frame takes about 3.9 s. After 3 s some 58 are left, which the
    // next line makes sure of.
    RunFor(3.0f);
    ASSERT_GT(parts.enemyManager->enemies.size(), 0u);
    Hand(HandSide::Left, parts.playButton->transform()->position());
    Run(2);
    Rest();
    ASSERT_TRUE(parts.manager->GameInProgress());
    Untouchable();
    // The new run may not wait for the slow clearing: the list must be empty and the pool full
    // within the few frames since the touch.
    EXPECT_TRUE(parts.enemyManager->enemies.empty()) << "the rest of the last run is gone at once";
    EXPECT_EQ(parts.enemyPool->Count(), 250);
    RunFor(8.1f);
    ASSERT_EQ(parts.enemyManager->enemies.size(), 3u);
    // A clearing left over would take one enemy a frame, so 64 more frames would empty a list of
    // three.
    RunFor(1.0f);
    EXPECT_EQ(parts.enemyManager->enemies.size(), 3u) << "no clearing left over takes the new run's enemies";
    for (CabinetEnemy* e : parts.enemyManager->enemies) EXPECT_TRUE(e->Alive());
}

TEST_F(CabinetRunTest, AHandWithoutControllerEventsDoesNotDashTheOtherStillDoes)
{
    engine::Object::DestroyImmediate(
        rig->controller(HandSide::Left)->gameObject()->GetComponent<engine::VRControllerEvents>());
    StartRun();
    Untouchable();
    // The left hand has lost its events component, so its trigger does nothing, and the run must
    // go on without it. The right hand then dashes with the grip.
    Press(HandSide::Left, ControllerButton::Trigger);
    EXPECT_FALSE(parts.player->dashing);
    Press(HandSide::Right, ControllerButton::Grip);
    EXPECT_TRUE(parts.player->dashing);
}

TEST_F(CabinetRunTest, TwoEnemiesOnOnePointPushNowhere)
{
    StartRun();
    Untouchable();
    CabinetEnemy* a = EnemyAt(ShipWorld() + Vector3(0.2f, 0.2f, 0));
    // Both enemies stand on exactly the same point, so the vector between them has no length and
    // no direction. Their push has to be zero and not the result of a division by zero.
    CabinetEnemy* b = EnemyAt(a->transform()->position());
    EXPECT_EQ(a->Jostle(), Vector3::zero);
    CabinetEnemy* c = EnemyAt(a->transform()->position() + Vector3(0, 0.1f * ArenaUnit(), 0));
    const Vector3 push = c->Jostle();
    EXPECT_NEAR(push.y, 0.35f, 1e-4f);  // both others lie straight below it
    // This covers the first second of standing and the two of speeding up, so the push also acts
    // on moving enemies before the positions are checked for being finite.
    RunFor(3.5f);
    for (CabinetEnemy* e : {a, b, c}) {
        const Vector3 p = e->transform()->localPosition();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

TEST_F(CabinetRunTest, BatonsComeOnAShrinkingScheduleAndDrift)
{
    StartRun();
    Untouchable();
    std::vector<float> spawns;
    size_t seen = 0;
    while (Now() - runStart < 29.0f) {
        Run(1);
        const auto& batons = parts.batonManager->batons;
        if (batons.size() > seen) {
            spawns.push_back(Now() - runStart);
            seen = batons.size();
        }
    }
    // The waits are 10.52, 7.89, 5.26, 2.63 and 2.63 s, that is 4, 3, 2, 1 and 1 times 2.63 s:
    // they shrink to one step and stay there.
    const std::vector<float> expected = {10.52f, 18.41f, 23.67f, 26.30f, 28.93f};
    ASSERT_EQ(spawns.size(), expected.size());
    // Each wait can end up to a frame late and the delays add up, so the tolerance grows by one
    // frame with each baton.
    for (size_t i = 0; i < spawns.size(); ++i) EXPECT_NEAR(spawns[i], expected[i], (i + 1) * FRAME + 1e-3) << i;

    CabinetBaton* first = parts.batonManager->batons.front();
    EXPECT_FLOAT_EQ(first->growthFactor, 1.0f);
    const Vector3 p = first->transform()->localPosition();
    // The drift stays within 3 units in each direction, so the corner of that square, about 4.24
    // away, is the furthest point.
    EXPECT_LE((p - first->basePosition).magnitude(), std::hypot(3.0f, 3.0f));
    EXPECT_GE(first->basePosition.x, -10.7f);
    EXPECT_LE(first->basePosition.y, 10.5f);
    // The tips sit on the ends of the bar.
    EXPECT_NEAR((first->leftTip->transform()->position() - first->leftTipAttachPoint->position()).magnitude(), 0.0f,
                1e-5f);
}

// Tests that cross or touch a baton. They end within 8 s of the run's start, before the spawner's
// first enemies, so only the enemies they place themselves are counted.
class BatonCrossingTest : public CabinetTest {
protected:
    // A grown baton that keeps still, its tips' enemies ready.
    CabinetBaton* StillBaton()
    {
        CabinetBaton* baton = parts.batonPool->GetNext();
        baton->Spawn(parts.manager, parts.enemyManager);
        baton->turbulenceFactors = {};
        // The baton is entered in the manager's list by hand, as the pool alone does not do that.
        // The time after it lets the baton grow to full size.
        parts.batonManager->batons.push_back(baton);
        RunFor(1.1f);
        return baton;
    }
};

TEST_F(BatonCrossingTest, CrossingABarWithOneTipGoneSetsOffOnlyTheOther)
{
    // Gives the pools time to fill before a baton and enemies are taken from them.
    RunFor(1.0f);
    StartRun();
    Untouchable();
    CabinetBaton* baton = StillBaton();
    baton->leftTip->Detonate();
    EXPECT_FALSE(baton->leftTip->Alive());
    // One enemy waits at each tip, so the survivor shows which tip went off.
    CabinetEnemy* byLeft = EnemyAt(baton->leftTip->transform()->position());
    CabinetEnemy* byRight = EnemyAt(baton->rightTip->transform()->position());
    // The ship is moved while its collider is off and touches the bar only after it is switched
    // on, so it meets nothing on the way.
    parts.player->transform()->SetPosition(baton->transform()->position());
    parts.player->GetComponent<engine::Collider>()->SetEnabled(true);
    Run(3);
    EXPECT_TRUE(parts.manager->GameInProgress());
    EXPECT_TRUE(byLeft->Alive()) << "the spent tip went off again";
    EXPECT_FALSE(byRight->Alive());
    EXPECT_FALSE(baton->Alive());
    EXPECT_FALSE(baton->gameObject()->activeSelf());
    // One kill leaves one bonus; a second one would mean that the spent tip had fired again.
    EXPECT_EQ(parts.bonusManager->boni.size(), 1u);

    // The dead baton goes back to its pool and comes out again.
    EXPECT_TRUE(parts.batonManager->batons.empty());
    const auto& free = parts.batonPool->pool;
    EXPECT_NE(std::find(free.begin(), free.end(), baton), free.end());
    while (parts.batonPool->pool.front() != baton) parts.batonPool->pool.push_back(parts.batonPool->GetNext());
    // The loop above moves free batons from the front of the pool to its end until the used one is
    // next, so StillBaton has to hand out that same baton.
    CabinetBaton* again = StillBaton();
    EXPECT_EQ(again, baton);
    EXPECT_TRUE(again->leftTip->Alive());
    EXPECT_TRUE(again->rightTip->Alive());
}

TEST_F(BatonCrossingTest, ALiveTipEndsTheRunASpentOneDoesNot)
{
    RunFor(1.0f);
    StartRun();
    CabinetBaton* baton = StillBaton();
    baton->rightTip->Detonate();
    // Just past a tip's outer end, clear of the bar.
    auto pastTheEnd = [&](CabinetBatonTip* tip) {
        // A unit vector from the middle of the bar through the tip. Going 0.6 arena units further
        // along it touches the tip but not the bar, whose crossing would set the tips off.
        const Vector3 out = (tip->transform()->position() - baton->transform()->position()).normalized();
        return tip->transform()->position() + out * (0.6f * ArenaUnit());
    };
    // The spent tip is tried first, because the live one ends the run and nothing could be tested
    // after that.
    parts.player->transform()->SetPosition(pastTheEnd(baton->rightTip.get()));
    Run(3);
    EXPECT_TRUE(parts.manager->GameInProgress());
    EXPECT_TRUE(baton->Alive());
    parts.player->transform()->SetPosition(pastTheEnd(baton->leftTip.get()));
    Run(3);
    EXPECT_FALSE(parts.manager->GameInProgress());
}

TEST_F(BatonCrossingTest, AnExplosionScoresItsKillsAndLeavesBonusesThatRaiseTheMultiplier)
{
    RunFor(1.0f);
    StartRun();
    Untouchable();
    CabinetBaton* baton = StillBaton();
    const Vector3 tip = baton->rightTip->transform()->position();
    EnemyAt(tip);
    // Half an arena unit from the tip is inside the blast and the 3 units of the next enemy are
    // outside it.
    EnemyAt(tip + Vector3(0, 0.5f * ArenaUnit(), 0));
    CabinetEnemy* far = EnemyAt(tip + Vector3(0, 3.0f * ArenaUnit(), 0));
    parts.beatBox->active = false;  // on the beat
    baton->rightTip->Detonate();
    // Two kills at multiplier 1, times 3 for being on the beat.
    EXPECT_EQ(parts.scoreUI->score, 2 * 1 * 3);
    EXPECT_TRUE(far->Alive());
    ASSERT_EQ(parts.bonusManager->boni.size(), 2u);
    baton->leftTip->Detonate();  // nobody near
    EXPECT_EQ(parts.scoreUI->score, 6);

    // A bonus brightens to full over 5 s and is gone after.
    CabinetBonus* bonus = parts.bonusManager->boni.front();
    // Two frames short of 5 s the bonus is almost at full brightness; the three frames after the
    // checks take it past its end.
    RunFor(5.0f - 2 * ONE_FRAME);
    ASSERT_TRUE(bonus->Alive());
    EXPECT_GT(bonus->alpha, 0.99f);
    Run(3);
    EXPECT_FALSE(bonus->Alive());

    // One the ship reaches raises the multiplier.
    parts.bonusManager->SpawnBonus(ShipWorld());
    parts.player->GetComponent<engine::Collider>()->SetEnabled(true);
    Run(3);
    EXPECT_EQ(parts.scoreUI->multiplier, 2);
    EXPECT_EQ(parts.scoreUI->multiplierField->text(), "x 2");
}

TEST_F(CabinetRunTest, BonusesOutliveTheRunAndAFullPoolSkipsThemButNotTheScore)
{
    RunFor(4.0f);
    StartRun();
    Untouchable();
    const Vector3 away = ShipWorld() + Vector3(5.0f * ArenaUnit(), 0, 0);
    parts.bonusManager->SpawnBonus(away);
    CabinetBonus* kept = parts.bonusManager->boni.back();
    parts.manager->GameOver();
    // A bonus lasts 5 s. This second, the 2 s below and a few frames stay under that, so the same
    // bonus is still there in the next run.
    RunFor(1.0f);
    EXPECT_TRUE(kept->Alive());

    // Collected in the next run.
    RunFor(2.0f);
    Hand(HandSide::Left, parts.playButton->transform()->position());
    Run(3);
    Rest();
    ASSERT_TRUE(parts.manager->GameInProgress());
    Untouchable();
    // Moving the kept bonus to the ship while it is untouchable leaves the collecting to the
    // frames after the collider is back.
    kept->transform()->SetPosition(ShipWorld());
    parts.player->GetComponent<engine::Collider>()->SetEnabled(true);
    Run(3);
    EXPECT_FALSE(kept->Alive());
    EXPECT_EQ(parts.scoreUI->multiplier, 2);

    Untouchable();
    while (parts.bonusPool->Count() > 0) parts.bonusManager->SpawnBonus(away);
    // The loop above takes bonuses until the pool is empty, so every further kill finds none to
    // hand out.
    const size_t full = parts.bonusManager->boni.size();
    EXPECT_EQ(full, 250u);
    // This sets off a blast right on a new enemy without a baton. The kill has to score although
    // no bonus can appear for it.
    parts.enemyManager->DetonateBatonTip(EnemyAt(away)->transform()->position(), 0.06f);
    EXPECT_EQ(parts.bonusManager->boni.size(), full);
    EXPECT_GT(parts.scoreUI->score, 0);
    // The pool may not grow to cover the shortage: it has still made only its 250.
    EXPECT_EQ(parts.bonusPool->made, 250);
}

}  // namespace
}  // namespace cabinettest
