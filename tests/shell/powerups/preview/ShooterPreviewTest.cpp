/*
 * Plays the shooter preview scene by stepping frames and checks its rules for waves, bosses,
 * drones, lives and the gun. Space starts play, and each new wave begins with a rest during which
 * the spawner is held. Kills move the wave on, except while bosses are present, when the end of
 * the last boss does it. Losing the last life puts the scene back to waiting for Space. The scene
 * manager and the spawner are reached through their static instances, so a test often sets a wave
 * or a count directly to save playing up to it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"
#include "engine/vr/Input.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRDevice.h"
#include "powerups/preview/GunController.h"
#include "powerups/preview/Zorbits.h"
#include "powerups/preview/ZorbitsSceneManager.h"
#include "powerups/preview/ZorbitsSpawner.h"
#include "shell/ShooterPreviewScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector3;
namespace Z = orvex::Vostrel::Preview::Zorbits;

class ShooterPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        // A fixed seed makes the random spawn points the same on each run.
        engine::Random::InitState(7);
        orvex::RegisterShooterPreviewScene();
        engine::SceneManager::LoadSceneNow(orvex::SHOOTER_PREVIEW_SCENE);
        Frames(1);
    }
    void TearDown() override { engine::ResetEngine(); }

    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0 / 72.0);
    }
    static void Seconds(double s) { Frames(static_cast<int>(std::ceil(s * 72.0))); }
    // Dereferences the static instance unchecked, as S() does, so both are for use after the scene
    // has been loaded.
    static Z::SceneManager& M() { return *Z::SceneManager::s_instace; }
    static Z::ZorbitsSpawner& S() { return *Z::ZorbitsSpawner::s_instance; }
    // Holds the key for one frame. The release is seen with the next step that the caller runs.
    static void Space()
    {
        Input::PressKey(engine::KeyCode::Space);
        Frames(1);
        Input::ReleaseKey(engine::KeyCode::Space);
    }
    // Plays from the start through the first rest.
    static void StartPlaying()
    {
        Space();
        // The extra 0.1 s carries play past the end of the rest, so the spawner is already running
        // on return.
        Seconds(M().BetweenWavesRest + 0.1);
    }
    static std::vector<Z::ZorbitsBoss*> Bosses() { return engine::Object::FindObjectsOfType<Z::ZorbitsBoss>(); }
};

TEST_F(ShooterPreviewTest, TheRandomPointLiesInTheBoxAroundItsCentre)
{
    // The size is the full width, so points may lie half of it to each side: x from -1 to 3 and y
    // from 1 to 3. With a depth of 0, z has to be exactly 3.
    const Vector3 c{1, 2, 3}, s{4, 2, 0};
    for (int i = 0; i < 200; ++i) {
        const Vector3 p = Z::ZorbitsSpawner::RandomPointInBox(c, s);
        EXPECT_LE(std::fabs(p.x - 1), 2.0f);
        EXPECT_LE(std::fabs(p.y - 2), 1.0f);
        EXPECT_FLOAT_EQ(p.z, 3);
    }
}

TEST_F(ShooterPreviewTest, SpaceStartsTheWaveAfterTheStartingOneWithARestFirst)
{
    EXPECT_FALSE(M().isPlaying);
    EXPECT_FALSE(S().SpawnerEnabled);
    Seconds(3);
    EXPECT_FALSE(M().isPlaying) << "waits for Space";
    Space();
    EXPECT_TRUE(M().isPlaying);
    EXPECT_EQ(M().currentWave, M().StartingWave + 1);
    EXPECT_TRUE(M().inWaveChangeRest);
    // The wave number flashes to the change colour and back, twice over.
    auto* text = M().WaveCounterField.get();
    EXPECT_EQ(text->text(), "2");
    const engine::Color start = text->color();
    // One flash lasts 0.6 s, there and back: 21 frames reach about 0.29 s and the next 22 about
    // 0.6 s.
    Frames(21);  // 0.3 s: at the change colour
    EXPECT_NEAR(text->color().g, M().WaveChangeColor.g, 0.05f);
    Frames(22);  // back
    EXPECT_NEAR(text->color().g, start.g, 0.05f);
    // About 2.6 s after Space the rest is still on; the step of 3.1 s below leads to about 5.7 s,
    // when it is over.
    Seconds(2);
    EXPECT_FALSE(S().SpawnerEnabled) << "held during the rest";
    Seconds(3.1);
    EXPECT_FALSE(M().inWaveChangeRest);
    EXPECT_TRUE(S().SpawnerEnabled);
    EXPECT_EQ(S().spawnLevel, 2);
}

TEST_F(ShooterPreviewTest, TheFifteenthKillStartsARestAndKillsInABossWaveDoNotCount)
{
    StartPlaying();
    // Play starts in wave 2. Fourteen kills leave it there and the fifteenth moves on to wave 3.
    for (int i = 0; i < 14; ++i) Z::SceneManager::AddKillCount();
    EXPECT_EQ(M().currentWave, 2);
    Z::SceneManager::AddKillCount();
    EXPECT_EQ(M().currentWave, 3);
    EXPECT_TRUE(M().inWaveChangeRest);

    M().bossIsInScene = true;
    for (int i = 0; i < 30; ++i) Z::SceneManager::AddKillCount();
    // The count still stands at 15, so it was not set back when the wave changed, and the thirty
    // kills in the boss wave added nothing.
    EXPECT_EQ(M().currentKillCount, 15);
    EXPECT_EQ(M().currentWave, 3);
}

TEST_F(ShooterPreviewTest, EveryTenthWaveBringsOneMoreBossUpToFiveAndEndsWhenItsOwnBossesAreGone)
{
    StartPlaying();
    // One boss for each ten waves, held at five: wave 30 brings three, and wave 60 brings five and
    // not six.
    const int expected[] = {1, 2, 3, 4, 5, 5, 5};
    for (int round = 0; round < 7; ++round) {
        const int wave = 10 * (round + 1);
        // Set one short, because UpdateWaveCounter steps to the next wave itself: 9 becomes 10.
        M().currentWave = wave - 1;
        M().UpdateWaveCounter();  // the wave that brings bosses, after its rest
        Seconds(M().BetweenWavesRest + 0.1);
        ASSERT_TRUE(M().bossIsInScene) << "wave " << wave;
        const auto bosses = Bosses();
        ASSERT_EQ(static_cast<int>(bosses.size()), expected[round]) << "wave " << wave;
        for (std::size_t i = 0; i < bosses.size(); ++i) {
            // Asked before each boss is destroyed, so the flag must survive every removal but the
            // last. In wave 20 it stays on after the first boss and goes off after the second.
            EXPECT_TRUE(M().bossIsInScene) << "wave " << wave << " ended with a boss left";
            bosses[i]->BossDestroyed();
        }
        EXPECT_FALSE(M().bossIsInScene) << "wave " << wave << " goes on with its bosses gone";
        EXPECT_EQ(M().currentWave, wave + 1);
        // Destroyed objects go at the end of a frame, so the search for bosses has to wait for
        // one.
        Frames(1);
        EXPECT_TRUE(Bosses().empty());
    }
}

TEST_F(ShooterPreviewTest, ADroneAtTheShieldCostsNoLifeOneAtTheTargetZoneDoes)
{
    StartPlaying();
    Seconds(6.5);  // two drones out, 3 s apart at level 2
    // The search returns active objects, so drones waiting in the pool are not among them.
    auto drones = engine::Object::FindObjectsOfType<Z::Zorbits>();
    ASSERT_GE(drones.size(), 2u);
    const int lives = M().Lives;
    GameObject* shield = M().Shield.get();
    ASSERT_NE(shield, nullptr);
    EXPECT_FALSE(shield->activeSelf()) << "hidden when the scene starts";
    shield->SetActive(true);
    drones[0]->transform()->SetPosition(shield->transform()->position() + Vector3(0, 0, 0.3f));
    // Stops the drone from flying on towards the player, so that it stays where it was put until
    // the contact is noticed.
    drones[0]->pausePlayerFollow = true;
    Frames(2);
    EXPECT_EQ(M().Lives, lives);
    EXPECT_FALSE(drones[0]->gameObject()->activeSelf()) << "back in the pool";

    ASSERT_EQ(drones[1]->gameObject()->activeSelf(), true);
    drones[1]->pausePlayerFollow = true;
    drones[1]->transform()->SetPosition(GameObject::Find("Target Zone")->transform()->position() - Vector3(0, 0, 0.3f));
    Frames(2);
    EXPECT_EQ(M().Lives, lives - 1);
}

TEST_F(ShooterPreviewTest, ABossLosesALifeEveryTenthHitAndNoneWhileShielded)
{
    StartPlaying();
    M().currentWave = 9;
    M().UpdateWaveCounter();
    Seconds(M().BetweenWavesRest + 0.1);
    ASSERT_EQ(Bosses().size(), 1u);
    Z::ZorbitsBoss* boss = Bosses()[0];
    const int lives = boss->Lives();
    // Nine hits change nothing. The tenth takes a life and raises the boss's shield at once.
    for (int i = 0; i < 9; ++i) boss->DecrementLives();
    EXPECT_EQ(boss->Lives(), lives);
    boss->DecrementLives();
    EXPECT_EQ(boss->Lives(), lives - 1);
    EXPECT_TRUE(boss->activateShield);
    EXPECT_TRUE(boss->Shield->activeSelf());
    // Thirty hits would be worth three lives, but under the shield they cost none.
    for (int i = 0; i < 30; ++i) boss->DecrementLives();
    EXPECT_EQ(boss->Lives(), lives - 1) << "shielded";
    Seconds(boss->ShielDuration + 0.1);
    EXPECT_FALSE(boss->activateShield);
    for (int i = 0; i < 10; ++i) boss->DecrementLives();
    EXPECT_EQ(boss->Lives(), lives - 2);
}

TEST_F(ShooterPreviewTest, TheSpawnIntervalShrinksWithTheLevelDownToTheRangesLowEnd)
{
    // The interval is 4 s less half a second per level, but never under 1 s: level 1 gives 3.5,
    // level 5 gives 1.5, and level 9 would give -0.5 and is held at 1.
    const std::pair<int, float> cases[] = {{1, 3.5f}, {4, 2}, {5, 1.5f}, {6, 1}, {9, 1}};
    for (auto [level, interval] : cases) {
        S().spawnLevel = level;
        EXPECT_FLOAT_EQ(S().SpawnInterval(), interval) << level;
    }
}

TEST_F(ShooterPreviewTest, NoLivesLeftResetsTheSceneAndWaitsForSpace)
{
    StartPlaying();
    // Moved away from the first wave, so that the return to StartingWave can be seen.
    M().currentWave = 7;
    for (int i = 0; i < 5; ++i) Z::SceneManager::RemoveLives();
    EXPECT_FALSE(M().isPlaying);
    EXPECT_EQ(M().Lives, 5);
    EXPECT_EQ(M().currentWave, M().StartingWave);
    EXPECT_FALSE(S().SpawnerEnabled);
    Frames(2);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Z::Zorbits>().size(), 0u) << "every drone hidden again";
    // Longer than the rest between waves, which shows that play does not start again by itself.
    Seconds(6);
    EXPECT_FALSE(M().isPlaying);
    Space();
    EXPECT_TRUE(M().isPlaying);
}

TEST_F(ShooterPreviewTest, ADroneShownItsQueueLifeTimesIsDestroyedOnItsReturn)
{
    Z::Zorbits* drone = S().Dequeue();
    ASSERT_NE(drone, nullptr);
    // The handle turns null when the drone is destroyed, while the plain pointer would be left
    // dangling. It is therefore what the checks ask.
    engine::Handle<Z::Zorbits> handle = drone;
    for (int shown = 1; shown <= S().m_MaxQueueLife; ++shown) {
        drone->gameObject()->SetActive(true);
        drone->OnShown();
        Z::ZorbitsSpawner::Enqueue(drone);
        Frames(1);
        if (shown < S().m_MaxQueueLife) {
            ASSERT_NE(handle.get(), nullptr) << "shown " << shown;
            ASSERT_EQ(S().avalaibleZorbits.back().get(), drone);
            // A drone that is kept goes to the back of the pool. Taking that entry out again lets
            // the next round show the same drone and return it once.
            S().avalaibleZorbits.pop_back();
        }
    }
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(ShooterPreviewTest, TheGunShootsOncePerPressAndOnlyAtItsLayer)
{
    StartPlaying();
    Seconds(3.5);
    auto drones = engine::Object::FindObjectsOfType<Z::Zorbits>();
    ASSERT_FALSE(drones.empty());
    Z::Zorbits* drone = drones[0];
    drone->pausePlayerFollow = true;
    auto* gun = GameObject::Find("Gun")->GetComponent<Z::GunController>();
    // Aim: the drone straight ahead of the muzzle.
    drone->transform()->SetPosition(gun->ShootPoint->position() + Vector3(0, 0, 5));
    const int kills = M().currentKillCount;
    auto& hand = engine::XR::device().input(engine::HandSide::Left);
    hand.trigger = 1;
    // The trigger stays down for three frames, yet the kill count may rise by one only.
    Frames(3);
    EXPECT_EQ(M().currentKillCount, kills + 1);
    EXPECT_FALSE(drone->gameObject()->activeSelf());

    // Another layer in the way is no target.
    drone->gameObject()->SetActive(true);
    drone->OnShown();
    // Set again after OnShown, so that the drone stays in front of the muzzle for the second shot.
    drone->pausePlayerFollow = true;
    drone->transform()->SetPosition(gun->ShootPoint->position() + Vector3(0, 0, 5));
    drone->gameObject()->SetLayer(0);
    // The gun fires on a new press, so the trigger has to be seen released for a frame. Otherwise
    // no shot would be fired and the layer check would pass for the wrong reason.
    hand.trigger = 0;
    Frames(1);
    hand.trigger = 1;
    Frames(3);
    EXPECT_EQ(M().currentKillCount, kills + 1);
    EXPECT_TRUE(drone->gameObject()->activeSelf());
}

// Builds the two parts without the preview scene, so it uses no fixture and resets the engine
// itself at both ends.
TEST(ShooterPreviewParts, ASpawnerWithoutTemplatesAndAGunWithoutAHandDoNothingAndSaySoOnce)
{
    engine::ResetEngine();
    engine::Log::SetConsoleEnabled(false);
    std::vector<std::string> lines;
    // The callback holds a reference to lines, so nothing may be logged through it once the test
    // has returned.
    engine::Log::AddCallback(
        [&lines](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
    auto* spawner = GameObject::Create("spawner")->AddComponent<Z::ZorbitsSpawner>();
    spawner->SpawnerEnabled = true;
    auto* gun = GameObject::Create("gun")->AddComponent<Z::GunController>();  // no rig: no hand
    gun->ShootPoint = GameObject::CreateChild(gun->gameObject(), "muzzle")->transform();
    // The gun has its muzzle and leave to shoot, so the missing hand is the one thing that can
    // stop it.
    gun->canShoot = true;
    // Ten seconds cover several spawn intervals, so a message repeated on each attempt would be
    // counted more than once.
    for (int i = 0; i < 72 * 10; ++i) engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "The spawner has no drone templates"), 1);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<Z::Zorbits>().empty());
    EXPECT_FALSE(gun->enabled()) << "off while no headset set-up is loaded";
    engine::XR::LoadSetup("desk");
    EXPECT_TRUE(gun->enabled());
    for (int i = 0; i < 3; ++i) engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(gun->transform()->parent(), nullptr);
    // The shot is used up even though there is no hand to fire it.
    EXPECT_FALSE(gun->canShoot) << "the one shot went nowhere";
    // A null template gives a boss count of 0.
    EXPECT_EQ(spawner->SpawnBoss(nullptr), 0);
    engine::ResetEngine();
}

}  // namespace
