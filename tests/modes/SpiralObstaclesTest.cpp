/*
 * Runs the obstacle spawner on a minimal stage and checks its timing, pooling, pausing and
 * placement. Build sets the difficulty, makes the templates and activates the stage, which creates
 * the obstacles manager; most tests then fill the pools with PoolObstacles before they spawn
 * anything. The fake driver supplies play time, pause, game over, speed and warp, and frames
 * stepped through Run let scheduled spawns come due. Results are read from the spawner's counters
 * and from the pooled obstacles themselves. The pools are queues that turn on use, so front and
 * back tell which obstacle comes next and which was used last.
 */
#include "modes/spiral/SpiralObstaclesManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "modes/SpiralTestDriver.h"
#include "modes/spiral/SpiralModeManager.h"
#include "modes/spiral/SpiralObstacle.h"
#include "rig/AudioPeer.h"
#include "rig/visual/Visual_AudioScaleChanger.h"
#include "state/Game_InfoProvider.h"
#include "support/StateTestFixture.h"

namespace {

using orvex::Game_InfoProvider;
using orvex::TrackDifficulty;
using orvex::Spiral::SpiralModeManager;
using orvex::Spiral::SpiralObstacle;
using orvex::Spiral::SpiralObstaclesManager;
using Type = orvex::Spiral::SpiralObstacleType;

constexpr double FRAME = 1.0 / 100.0;

// A spiral stage of the least parts: the manager with its obstacles manager,
// one template per type (each with a music-driven part), the holder, the
// spawn reference down the track and the player's platform at the origin.
class SpiralObstaclesTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        Game_InfoProvider::Create();
        driver.Register();
    }

    // May be called again within a test, as the spacing test does for each difficulty; manager,
    // obstacles and spawnReference then point to the newest stage. The difficulty is stored before
    // activation, so the obstacles manager finds it when it is created.
    SpiralModeManager& Build(TrackDifficulty difficulty = TrackDifficulty::Expert)
    {
        Game_InfoProvider::s_instance->CurrentDifficulty = difficulty;
        auto* object = engine::GameObject::Create("[Spiral Stage]");
        object->SetActive(false);
        manager = object->AddComponent<SpiralModeManager>();
        // The list is indexed by the numeric obstacle type. Slots 0 to 4 stay null, and 5 to 11
        // receive the seven templates.
        manager->obstacleTemplates.assign(12, nullptr);
        for (int type = 5; type <= 11; ++type) {
            auto* t = engine::GameObject::CreateTemplate("Obstacle " + std::to_string(type));
            t->AddComponent<SpiralObstacle>();
            auto* audio = engine::GameObject::CreateChild(t, "Audio");
            audio->AddComponent<orvex::AudioPeer>();
            engine::GameObject::CreateChild(audio, "Pulse")->AddComponent<orvex::Visual_AudioScaleChanger>();
            manager->obstacleTemplates[static_cast<std::size_t>(type)] = t;
        }
        auto* managerTemplate = engine::GameObject::CreateTemplate("Obstacles Manager");
        managerTemplate->AddComponent<SpiralObstaclesManager>();
        manager->obstaclesManagerTemplate = managerTemplate;
        spawnReference = engine::GameObject::Create("Spawn")->transform();
        spawnReference->SetPosition(engine::Vector3(0, 0, 70));
        manager->obstacleSpawnReference = spawnReference;
        manager->spiralObstacleHolder = engine::GameObject::Create("Holder")->transform();
        manager->playerPlatformReference = engine::GameObject::Create("Platform")->transform();
        object->SetActive(true);
        // Read after activation, because the obstacles manager is made from its template at that
        // point.
        obstacles = manager->obstaclesManager;
        // The fake driver's play time is 100, so an end at 1000 stops no spawn until a test moves
        // the clock there.
        obstacles->SetEndTime(1000);
        return *manager;
    }
    // Adding 0.5 before the truncating cast gives the nearest whole number of frames.
    static void Run(double seconds) { engine::Runtime::StepFrames(static_cast<int>(seconds / FRAME + 0.5), FRAME); }

    spiraltest::FakeSpiralDriver driver;
    SpiralModeManager* manager = nullptr;
    SpiralObstaclesManager* obstacles = nullptr;
    engine::Transform* spawnReference = nullptr;
};

TEST_F(SpiralObstaclesTest, SpacingIsABeatOnExpertAndTwoBeatsOnTheEasierDifficulties)
{
    struct Case {
        TrackDifficulty difficulty;
        float spacing;
    } cases[] = {{TrackDifficulty::Expert, 0.5f},
                 {TrackDifficulty::Master, 0.5f},
                 {TrackDifficulty::Easy, 1},
                 {TrackDifficulty::Normal, 1},
                 {TrackDifficulty::Hard, 1}};
    for (const Case& c : cases) {
        Build(c.difficulty);
        EXPECT_FLOAT_EQ(obstacles->hallwaySpikeFrequency, c.spacing) << static_cast<int>(c.difficulty);
        // The interval is drawn at random, so it is sampled twenty times. Exact comparison works
        // because halving a float such as 0.5 or 1 loses nothing.
        for (int i = 0; i < 20; ++i) {
            const float interval = obstacles->DrawInterval();
            EXPECT_TRUE(interval == c.spacing || interval == c.spacing / 2) << interval;
        }
    }
}

TEST_F(SpiralObstaclesTest, EventsAlternateSinglesWithHallwaysAndAShortEventPlacesNothing)
{
    Build();
    obstacles->PoolObstacles();
    // An event of 0.2 s is too short for any obstacle. The second that follows shows that nothing
    // was left scheduled either.
    obstacles->StartSpiralEvent(0.2f, 1);
    Run(1);
    EXPECT_EQ(obstacles->singlesStarted, 0);
    EXPECT_EQ(obstacles->spawned, 0);

    obstacles->StartSpiralEvent(2, 1);
    const int first = obstacles->singlesStarted;
    // Two seconds at the Expert spacing of 0.5 s hold 4 singles, or 8 at the half interval of 0.25
    // s. They are counted when the event starts and spawn later, so spawned catches up during the
    // run below.
    EXPECT_TRUE(first == 4 || first == 8) << first;
    Run(2.5);
    EXPECT_EQ(obstacles->spawned, first);

    // The hallway (or links) runs from the end of the first event through the second.
    obstacles->EndSpiralEvent();
    EXPECT_TRUE(obstacles->generatingHallway);
    obstacles->StartSpiralEvent(2, -1);
    // This event belongs to the hallway, so it starts no singles, although obstacles keep
    // spawning.
    EXPECT_EQ(obstacles->singlesStarted, first);
    Run(2);
    EXPECT_GT(obstacles->spawned, first);
    obstacles->EndSpiralEvent();
    EXPECT_FALSE(obstacles->generatingHallway);
    Run(0.1);
    // Sampled shortly after the event ends; the count must then hold for two more seconds.
    const int afterHallway = obstacles->spawned;
    Run(2);
    EXPECT_EQ(obstacles->spawned, afterHallway);

    obstacles->StartSpiralEvent(2, 1);
    EXPECT_GT(obstacles->singlesStarted, first);
}

TEST_F(SpiralObstaclesTest, StartingPenSpawnsSixtyFourHalfLinksReusingTheFirstFourteen)
{
    Build();
    obstacles->PoolObstacles();
    // A copy, because spawning turns the real queue. It keeps the original order, so index i is
    // also the order of first use.
    const std::deque<SpiralObstacle*> pool = obstacles->obstaclePool[Type::HalfLink];
    ASSERT_EQ(pool.size(), 50u);
    // The pen waits for the song: a second without playback spawns nothing, and the links follow
    // once it plays.
    driver.playing = false;
    obstacles->SpawnStartingPen();
    Run(1);
    EXPECT_EQ(obstacles->spawned, 0);
    driver.playing = true;
    Run(10);
    EXPECT_EQ(obstacles->spawned, 64);
    // 64 spawns from a pool of 50 go round once and then reach the first 14 again.
    for (std::size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(pool[i]->spawnCount, i < 14 ? 2 : 1) << i;
}

TEST_F(SpiralObstaclesTest, NoObstacleAfterTheSongsEndOrAtGameOverAndThePoolStillTurns)
{
    Build();
    obstacles->PoolObstacles();
    SpiralObstacle* head = obstacles->obstaclePool[Type::Hurdle].front();
    driver.gameOver = true;
    obstacles->SpawnObstaclePair(Type::Hurdle, 0);
    driver.gameOver = false;
    // The play time equals the end time set in Build, so the limit itself already counts as over.
    driver.playTime = 1000;
    obstacles->SpawnObstaclePair(Type::Hurdle, 0);
    EXPECT_EQ(obstacles->spawned, 0);
    EXPECT_EQ(head->spawnCount, 0);
    // Both refused calls still turned the queue, so the old head is no longer in front although it
    // never spawned.
    EXPECT_NE(obstacles->obstaclePool[Type::Hurdle].front(), head);
}

TEST_F(SpiralObstaclesTest, PauseClearsObstaclesNearThePlatformAndFreezesTheOthers)
{
    Build();
    obstacles->PoolObstacles();
    // A link stands across the track, 3 m ahead; a pair far down it.
    SpiralObstacle* near = obstacles->obstaclePool[Type::Link].front();
    near->SpawnCenter(engine::Vector3(0, 0, 3), engine::Quaternion::identity, manager->NotesAnchor(),
                      manager->SpinAxis(), false);
    spawnReference->SetPosition(engine::Vector3(0, 0, 60));
    obstacles->SpawnObstaclePair(Type::Arrowhead, 0);
    // The obstacle just used goes to the back of its queue.
    SpiralObstacle* far = obstacles->obstaclePool[Type::Arrowhead].back();
    Run(1);
    driver.paused = true;
    // A few frames let the pause take effect before the remaining time is sampled.
    Run(0.05);
    const float frozen = far->despawnLeft;
    Run(2);
    EXPECT_TRUE(near->despawned);
    EXPECT_FALSE(far->despawned);
    EXPECT_FLOAT_EQ(far->despawnLeft, frozen);
    driver.paused = false;
    // The despawn time went on from where it froze, so the far obstacle runs out now and not
    // during the pause.
    Run(4.5);
    EXPECT_TRUE(far->despawned);
}

TEST_F(SpiralObstaclesTest, TheZWarpStretchesAnObstaclesDepthLikeTheTracks)
{
    Build();
    obstacles->PoolObstacles();
    driver.speedFactor = 1.5f;
    obstacles->SpawnObstaclePair(Type::Hurdle, 0);
    SpiralObstacle* obstacle = obstacles->obstaclePool[Type::Hurdle].back();
    // Spawned at the reference, its depth scaled by the note speed.
    EXPECT_FLOAT_EQ(obstacle->unspunVector.z, 70 * 1.5f);
    driver.zWarp = 2;
    // The warp is applied when a frame updates the position, while unspunVector keeps the unwarped
    // depth: 70 * 1.5 = 105 becomes 210.
    Run(0.02);
    EXPECT_FLOAT_EQ(obstacle->transform()->localPosition().z, 70 * 1.5f * 2);
}

TEST_F(SpiralObstaclesTest, AudioBandsCycleAcrossSceneLoadsUntilTheEngineReset)
{
    engine::SceneManager::RegisterScene("Empty", [] {});
    Build();
    obstacles->PoolObstacles();
    // 350 obstacles, each with its own band in turn.
    EXPECT_EQ(SpiralObstacle::nextBand, 350 % 8);
    const auto& pool = obstacles->obstaclePool[Type::Arrowhead];
    for (std::size_t i = 0; i < 9; ++i) {
        // The true argument includes inactive objects in the search, which pooled obstacles may
        // be. The ninth obstacle, at index 8, is back at band 0.
        auto* changer = pool[i]->gameObject()->GetComponentInChildren<orvex::Visual_AudioScaleChanger>(true);
        EXPECT_EQ(changer->band, static_cast<int>(i % 8));
    }
    engine::SceneManager::LoadSceneNow("Empty");
    // The counter is static and outlives the scene; the engine reset is what returns it to zero.
    EXPECT_EQ(SpiralObstacle::nextBand, 6);
    engine::ResetEngine();
    EXPECT_EQ(SpiralObstacle::nextBand, 0);
}

}  // namespace
