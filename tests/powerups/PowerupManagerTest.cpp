/*
 * Drives a PowerupManager frame by frame against a fake room and a fake driver, then checks which
 * effects run, for how long and what is raised. Effects start either from an event passed to
 * ReceivePowerupEvent or locally through TriggerNewPowerup and ForcePowerupEffect. Events the
 * manager raises are only stored in the room and never come back as received ones. The random
 * seed, the warp minimum and the modifier settings are static, so they outlive a single manager
 * and have to be set before the step that reads them.
 */
#include "powerups/PowerupManager.h"

#include "PowerupFakes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "powerups/ControlInvaders.h"
#include "powerups/Powerup.h"
#include "powerups/PowerupRandom.h"
#include "powerups/PowerupRoom.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using powerupstest::FakeDriver;

using nlohmann::json;
using orvex::PowerupManager;
using orvex::PState;
using orvex::PType;

// A room of fixed players; what this client raises is kept.
struct FakeRoom : orvex::PowerupRoom {
    int me = 1;
    std::vector<orvex::PowerupRoomPlayer> players;
    std::vector<json> raised;
    bool playing = true;

    bool ConnectedAndInRoom() const override { return true; }
    int LocalActor() const override { return me; }
    bool HasLocalPlayer() const override { return true; }
    bool LocalCurrentlyPlaying() const override { return playing; }
    std::vector<orvex::PowerupRoomPlayer> Players() const override { return players; }
    // Reports success without delivering anything, so a raised event has no effect on this manager
    // unless the test passes one in itself.
    bool RaisePowerupEvent(const json& items) override
    {
        raised.push_back(items);
        return true;
    }
};

class PowerupManagerTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Set before Init, because Init is where the manager's random draws start again from the
        // seed.
        orvex::PowerupRandom::fixedSeed = 42;
        room = std::make_shared<FakeRoom>();
        // Each entry is actor number, name, score and whether the player is playing. By score bee
        // leads, this client (actor 1) is second and cee is last, so an attack from here aims at
        // actor 2.
        room->players = {{1, "me", 100, true}, {2, "bee", 200, true}, {3, "cee", 50, true}};
        manager = engine::GameObject::Create("PowerupManager")->AddComponent<PowerupManager>();
        manager->SetRoom(room);
        manager->Init(&driver, nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        // The seed is static and would otherwise carry over into whichever test runs next.
        orvex::PowerupRandom::fixedSeed.reset();
        GameTest::TearDown();
    }
    // Seconds of play, a frame at a time.
    void Play(float seconds) { engine::Runtime::StepFrames(static_cast<int>(seconds * 50 + 0.5f), 0.02); }
    orvex::Powerup* Spawned()
    {
        orvex::Powerup* p = manager->SpawnPowerup();
        return p;
    }

    std::shared_ptr<FakeRoom> room;
    FakeDriver driver;
    PowerupManager* manager = nullptr;
};

TEST_F(PowerupManagerTest, AnEventThatCannotBeReadIsRefusedBeforeAnythingReadsPastIt)
{
    // The items of an event are, in order, the type, the sending actor, the sender's place counted
    // from 0, the target actor, the direct-send flag and the name to show. The expected error
    // names the index of the bad item.
    struct Case {
        const char* what;
        json items;
        const char* error;
    };
    // The int past int32 is 2^32 + 1. Cut to 32 bits it would become 1, this client's own actor,
    // so a silent narrowing would turn a malformed event into a hit on this player.
    const Case cases[] = {
        {"not an array", json::object(), "not an array"},
        {"too few items", json::array({5, 2, 0, 1, false}), "has 5 items"},
        {"a float type", json::array({5.5, 2, 0, 1, false, "bee"}), "item 0"},
        {"a string actor", json::array({5, "2", 0, 1, false, "bee"}), "item 1"},
        {"an int past int32", json::array({5, 2, 0, 4294967297LL, false, "bee"}), "item 3"},
        {"a number for the flag", json::array({5, 2, 0, 1, 0, "bee"}), "item 4"},
        {"a number for the name", json::array({5, 2, 0, 1, false, 7}), "item 5"},
    };
    for (const Case& c : cases) {
        // Caught by hand because the message is checked as well as the throw. Reaching ADD_FAILURE
        // means the event was accepted.
        try {
            manager->ReceivePowerupEvent(c.items, 2);
            ADD_FAILURE() << c.what;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.what << ": " << e.what();
        }
    }
    // The rows with a readable type carry 5, the colour, so a handler that acted before it had
    // checked the later items would leave time running here.
    EXPECT_EQ(manager->TimeRemaining(PType::Color), 0);
}

TEST_F(PowerupManagerTest, AnEventInAnotherPlayersNameIsDroppedAndADirectSendReachesOnlyItsTarget)
{
    engine::LogCapture log;
    manager->ReceivePowerupEvent(json::array({5, 3, 0, 1, false, "bee"}), 2);  // says 3, sent by 2
    EXPECT_EQ(manager->TimeRemaining(PType::Color), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "naming actor 3 but sent by 2 was dropped"));
    manager->ReceivePowerupEvent(json::array({5, -1, -1, 1, false, "x"}), 2);  // -1 only with the direct flag
    EXPECT_EQ(manager->TimeRemaining(PType::Color), 0);

    // With the direct flag set, -1 is valid as actor and place, and the target in item 3 decides:
    // 3 is not this client, so nothing starts, while 1 in the next send is.
    manager->ReceivePowerupEvent(json::array({8, -1, -1, 3, true, "Andromeda"}), 2);  // aimed at 3
    EXPECT_EQ(manager->TimeRemaining(PType::Smol), 0);
    manager->ReceivePowerupEvent(json::array({8, -1, -1, 1, true, "Andromeda"}), 2);
    EXPECT_GT(manager->TimeRemaining(PType::Smol), 0);
}

TEST_F(PowerupManagerTest, AnUnknownTypeRunsNothingLastsFifteenSecondsAndIsCalledPowerup)
{
    // The known types are 1 to 9, so 0 and 10 lie just outside either end and -3 covers a negative
    // value arriving from the network.
    for (int value : {0, 10, -3}) {
        const auto t = static_cast<PType>(value);
        EXPECT_EQ(PowerupManager::GetPTargetByPType(t), orvex::PTarget::None);
        EXPECT_FALSE(PowerupManager::GetPositiveByPType(t));
        EXPECT_FALSE(PowerupManager::GetPersistentByPType(t));
        EXPECT_EQ(PowerupManager::GetDurationByType(t), 15);
        EXPECT_EQ(PowerupManager::GetPowerupNameByType(t), "Powerup");
    }
    // Sent straight at this player by the leader: affected, yet nothing runs.
    manager->ReceivePowerupEvent(json::array({10, 2, 0, 1, false, "bee"}), 2);
    for (int value = 1; value <= 9; ++value) EXPECT_EQ(manager->TimeRemaining(static_cast<PType>(value)), 0) << value;
    // The haptics belong to being hit and not to the effect, so one pulse is counted although no
    // timer started.
    EXPECT_EQ(driver.haptics, 1);
}

TEST_F(PowerupManagerTest, ANameIsCutAtFourteenCodePointsNeverInsideAUtf8Sequence)
{
    // The limit counts code points, not bytes. Fourteen two-byte characters take 28 bytes and stay
    // whole, while fifteen three-byte ones are cut after the fourteenth, at byte 42, and only then
    // get the dots. The dots come on top of the fourteen, so a cut name is 17 characters long.
    const std::pair<std::string, std::string> cases[] = {
        {"fourteen-chars", "fourteen-chars"},
        {"fifteen-chars!!", "fifteen-chars!..."},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
         "\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
         "\xA9"},
        {"\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85"
         "\xE2\x98\x85"
         "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85",
         "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85"
         "\xE2\x98\x85"
         "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85..."},
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(PowerupManager::CutName(name), shown) << name;
}

TEST_F(PowerupManagerTest, ASecondCollectDiscardsTheFirstAndFiringTakesTheSecond)
{
    orvex::Powerup* first = Spawned();
    orvex::Powerup* second = Spawned();
    // Spawning alone does not make a power-up the held one; collecting does, and there is room for
    // one at a time.
    manager->CollectPowerup(first);
    manager->CollectPowerup(second);
    EXPECT_EQ(first->State(), PState::Discarded);
    EXPECT_EQ(manager->CollectedPowerup(), second);
    manager->ActivatePowerup(true, nullptr);
    EXPECT_EQ(second->State(), PState::Activated);
    EXPECT_FALSE(manager->HasCollectedPowerup());
    // Nothing held: firing again does nothing, and a fired one cannot go back.
    const auto sent = room->raised.size();
    // The count was taken after the first firing, so whatever that raised is already included and
    // only a second send could change it.
    manager->ActivatePowerup(true, nullptr);
    second->Collect(nullptr);
    EXPECT_EQ(room->raised.size(), sent);
    EXPECT_EQ(second->State(), PState::Activated);
}

TEST_F(PowerupManagerTest, TheLastPlacedPlayerDrawsTheMultiplierWithChanceNPlusOneInTwelve)
{
    // Replaying the manager's seeded draws: type first, then the catch-up.
    const int enabled = static_cast<int>(manager->EnabledPowerupTypes().size());
    // The replay below draws from the same range as the manager, so its indices match only while
    // all nine types are enabled.
    ASSERT_EQ(enabled, 9);
    for (int placed : {2, 3}) {
        room->players = {{2, "bee", 300, true}, {3, "cee", 200, true}, {1, "me", 100, true}};
        // Removing cee leaves two placed players with this client still last, which lowers the
        // chance from 4 in 12 to 3 in 12.
        if (placed == 2) room->players.erase(room->players.begin() + 1);
        orvex::PowerupRandom::fixedSeed = 7;
        manager->Init(&driver, nullptr, nullptr, nullptr, nullptr);
        engine::RandomGenerator replay(7);
        int caught = 0;
        for (int i = 0; i < 200; ++i) {
            PType expected = manager->EnabledPowerupTypes()[static_cast<std::size_t>(replay.Range(0, enabled))];
            // The upper bound is exclusive, so the draw is 0 to 11 and placed + 1 of the twelve
            // values pass: 0, 1 and 2 for two players. This draw is made on every spawn, even when
            // the type is already the multiplier; skipping one would shift all later draws.
            if (replay.Range(0, 12) <= placed) {
                expected = PType::Multiplier;
                ++caught;
            }
            ASSERT_EQ(Spawned()->Type(), expected) << i;
        }
        // Without at least one catch-up in the 200 spawns the comparison above would say nothing
        // about the replacement.
        EXPECT_GT(caught, 0);
    }
    // Not last: no catch-up draw, so the types follow one draw each.
    room->players = {{1, "me", 300, true}, {2, "bee", 200, true}};
    orvex::PowerupRandom::fixedSeed = 7;
    manager->Init(&driver, nullptr, nullptr, nullptr, nullptr);
    engine::RandomGenerator replay(7);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(Spawned()->Type(),
                  manager->EnabledPowerupTypes()[static_cast<std::size_t>(replay.Range(0, enabled))]);
}

TEST_F(PowerupManagerTest, AShieldForwardsAnAttackInItsFirstSecondAndLaterAbsorbsItWithoutHaptics)
{
    manager->TriggerNewPowerup(PType::Shield);
    ASSERT_TRUE(manager->ShieldActive());
    // Half a second is 25 frames of 0.02 s, well inside the shield's first second.
    Play(0.5f);
    room->raised.clear();
    manager->ForcePowerupEffect(PType::Smol);
    // Sent on to this player's own target (the player ahead), not taken.
    ASSERT_EQ(room->raised.size(), 1u);
    // Type 8 is sent by actor 1 from place 1 to actor 2, bee, who is ahead with 200 against 100.
    // It goes out under this player's own name and without the direct flag.
    EXPECT_EQ(room->raised[0], json::array({8, 1, 1, 2, false, "me"}));
    EXPECT_EQ(manager->TimeRemaining(PType::Smol), 0);

    // The shield is now 1.5 s old: too old to forward, but still active, so the attack ends here
    // with nothing raised and no timer started.
    Play(1.0f);
    room->raised.clear();
    manager->ForcePowerupEffect(PType::Smol);
    EXPECT_TRUE(room->raised.empty());
    EXPECT_EQ(manager->TimeRemaining(PType::Smol), 0);
    EXPECT_EQ(driver.haptics, 0);

    // At 5.5 s the shield has run out. The same call now lands, which shows that the shield was
    // what stopped the two before it.
    Play(4.0f);
    EXPECT_FALSE(manager->ShieldActive());
    manager->ForcePowerupEffect(PType::Smol);
    EXPECT_GT(manager->TimeRemaining(PType::Smol), 0);
    EXPECT_EQ(driver.haptics, 1);
}

TEST_F(PowerupManagerTest, TheWarpRisesToItsPeakFallsBackAndARefireStartsFromTheCurrentScale)
{
    // s0 is the scale at the moment of firing and remaining is the time left out of 15 s. The
    // first half rises from s0 to 3 and the second falls to 1, so from 2 with a quarter gone the
    // scale is 2 + (3 - 2) / 2 = 2.5.
    struct Sample {
        float s0, remaining, scale;
    };
    const Sample samples[] = {
        {1, 15, 1},         // start
        {1, 7.5f, 3},       // the peak at half time
        {1, 0, 1},          // back to the plain track
        {3, 15, 3},         // a re-fire at the peak starts there
        {2, 11.25f, 2.5f},  // a quarter in: half way to the peak
    };
    for (const Sample& s : samples)
        EXPECT_NEAR(PowerupManager::ZWarpScale(s.s0, 15, s.remaining), s.scale, 1e-4) << s.remaining;
    // The back-ease overshoots below 1 before it rises; the minimum holds it.
    const float dip = PowerupManager::ZWarpScale(1, 15, 15 - 0.481f * 15 / 4);
    // The sample lies 0.481 * 15 / 4, about 1.8 s, after the start, roughly a quarter of the way
    // through the 7.5 s rise, where the ease has swung below its starting value.
    EXPECT_LT(dip, 0.81f);
    PowerupManager::zWarpBonusScaleMin = 0.9f;
    EXPECT_FLOAT_EQ(PowerupManager::ZWarpScale(1, 15, 15 - 0.481f * 15 / 4), 0.9f);
    // The minimum is static; left at 0.9 it would also clip the dip of the warps fired after this.
    PowerupManager::zWarpBonusScaleMin = 0.35f;

    manager->TriggerNewPowerup(PType::ZWarp);
    Play(7.5f);
    const float mid = manager->ZWarpCurrentScale();
    EXPECT_NEAR(mid, 3, 0.05);
    manager->TriggerNewPowerup(PType::ZWarp);
    // A single frame: the timer is back to nearly 15 s, yet the scale has hardly moved from the
    // peak. Restarting from 1 would make the track jump.
    Play(0.02f);
    EXPECT_NEAR(manager->ZWarpCurrentScale(), mid, 0.05);
    EXPECT_NEAR(manager->TimeRemaining(PType::ZWarp), 15 - 0.02f, 1e-3);
    Play(15);
    EXPECT_FALSE(manager->ZWarpBonusActive());
    EXPECT_EQ(manager->ZWarpCurrentScale(), 1);
}

TEST_F(PowerupManagerTest, OnlyTheColourRunsOutWhilePausedAndASecondHitRestartsTheFullTime)
{
    manager->TriggerNewPowerup(PType::Color);
    manager->TriggerNewPowerup(PType::Smol);
    Play(5);
    driver.running = false;
    Play(5);
    // Ten seconds have passed, five of them with play stopped. The colour has lost all ten, 15 -
    // 10 = 5, while the shrink lost only the five played ones and has 10 left.
    EXPECT_NEAR(manager->TimeRemaining(PType::Color), 5, 0.05);
    EXPECT_NEAR(manager->TimeRemaining(PType::Smol), 10, 0.05);
    driver.running = true;
    manager->TriggerNewPowerup(PType::Smol);
    // A second hit sets the timer to 15 and does not add to it, which would have given 25.
    EXPECT_FLOAT_EQ(manager->TimeRemaining(PType::Smol), 15);
    Play(5.1f);
    // The colour ended: the player's own colours are back.
    EXPECT_EQ(manager->TimeRemaining(PType::Color), 0);
    // Stops the test here if no colours were ever applied, since back() on an empty vector is
    // undefined.
    ASSERT_FALSE(driver.colors.empty());
    EXPECT_EQ(driver.colors.back(), driver.PlayerNoteColors());
}

TEST_F(PowerupManagerTest, TheSwarmAsksForDronesByThePlaceOfItsVictim)
{
    // The place counts from 0 for the leader, and placed is the number of players in the
    // placement. The better the victim stands, the more drones come: the leader of three gets four
    // Hard ones, the last a single Easy one.
    struct Case {
        int place, placed;
        std::vector<std::string> drones;
    };
    const Case cases[] = {
        {0, 3, {"Hard", "Hard", "Hard", "Hard"}},
        {1, 3, {"Medium", "Medium", "Medium"}},
        {2, 3, {"Easy"}},
        {1, 4, {"Medium", "Medium", "Medium"}},
        {1, 5, {"Medium", "Hard", "Hard"}},
        {3, 4, {"Easy"}},
        // Alone in the placement: no ratio, so only the first drone and the leader's extra one.
        {0, 1, {"Easy", "Hard"}},
        {0, 0, {"Hard", "Hard"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PowerupManager::ZorbitsDrones(c.place, c.placed, 3), c.drones) << c.place << " of " << c.placed;
}

TEST_F(PowerupManagerTest, ASwarmHitFillsTheSwarmByPlaceAndItsEndClearsIt)
{
    auto* swarm = engine::GameObject::Create("swarm")->AddComponent<orvex::ControlInvaders>();
    // Init was given no swarm, so the manager depends on this static pointer, which must be set
    // before the hit.
    ASSERT_EQ(orvex::ControlInvaders::s_instance, swarm);
    room->players = {{2, "bee", 300, true}, {1, "me", 200, true}, {3, "cee", 100, true}};
    manager->TriggerNewPowerup(PType::Zorbits);  // place 1 of 3: three Medium drones
    EXPECT_EQ(swarm->GetInvadersCount(), 3);
    // The right slot is the third to be filled, and 6 shots is the Medium limit, so this checks
    // the last drone of the three.
    EXPECT_EQ(swarm->right.scriptInvader->limitShots, 6);
    Play(15.1f);
    EXPECT_EQ(swarm->GetInvadersCount(), 0);
}

TEST_F(PowerupManagerTest, GoingAwayPutsBackThePlayersOwnRainbowAndVanishSettings)
{
    orvex::InfoProviderStatics::Create();
    // Both starting states are tried, because putting back a fixed default would pass for one of
    // them. VanishMode 0 and 2 both differ from the 1 that the running effect sets.
    for (bool rainbow : {false, true}) {
        orvex::ModifierSelection::SetRainbowMode(rainbow);
        orvex::InfoProviderStatics::VanishMode = rainbow ? 2 : 0;
        auto* m = engine::GameObject::Create("PowerupManager")->AddComponent<PowerupManager>();
        m->SetRoom(room);
        m->Init(&driver, nullptr, orvex::InfoProviderStatics::s_instance, nullptr, nullptr);
        m->TriggerNewPowerup(PType::Prismatic);
        m->TriggerNewPowerup(PType::Vanish);
        EXPECT_TRUE(orvex::ModifierSelection::RainbowMode());
        EXPECT_EQ(orvex::InfoProviderStatics::VanishMode, 1);
        // Destroys the manager with both effects still running, so the settings must come back
        // through its destruction and not through a timer's end.
        engine::Object::DestroyImmediate(m->gameObject());
        EXPECT_EQ(orvex::ModifierSelection::RainbowMode(), rainbow);
        EXPECT_EQ(orvex::InfoProviderStatics::VanishMode, rainbow ? 2 : 0);
    }
    // A manager that never started leaves the settings as they are.
    orvex::ModifierSelection::SetRainbowMode(true);
    // The static base is set to the opposite of the current setting, so an idle manager that
    // restored it anyway would switch rainbow mode off.
    PowerupManager::baseRainbowMode = false;
    auto* idle = engine::GameObject::Create("idle")->AddComponent<PowerupManager>();
    engine::Object::DestroyImmediate(idle->gameObject());
    EXPECT_TRUE(orvex::ModifierSelection::RainbowMode());
}

// Uses no fixture, so it resets the engine itself at both ends to keep its swarm apart from other
// tests.
TEST(ControlInvadersTest, SlotsFillCentralLeftRightAndAFourthDroneIsNotMade)
{
    engine::ResetEngine();
    auto* swarm = engine::GameObject::Create("swarm")->AddComponent<orvex::ControlInvaders>();
    swarm->AddInvader("Easy");
    swarm->AddInvader("Medium");
    swarm->AddInvader("Hard");
    swarm->AddInvader("Hard");
    EXPECT_EQ(swarm->GetInvadersCount(), 3);
    // The shot limits 4, 6 and 8 identify Easy, Medium and Hard, and so show which call filled
    // which slot. An unknown mode name gets the same 4 as Easy.
    EXPECT_EQ(swarm->central.scriptInvader->limitShots, 4);
    EXPECT_EQ(swarm->left.scriptInvader->limitShots, 6);
    EXPECT_EQ(swarm->right.scriptInvader->limitShots, 8);
    EXPECT_EQ(SpaceInvader::ValuesModeDifficult::ForMode("other").limitShots, 4);

    // Clearing frees every slot at once; the old drones dissolve beside new ones.
    auto* old = swarm->central.scriptInvader.get();
    // The raw pointer was taken first because the slot lets go of its drone here, while the drone
    // itself lives on to play its destruction.
    swarm->DestroyAllInvaders();
    EXPECT_EQ(swarm->GetInvadersCount(), 0);
    EXPECT_TRUE(old->destruction);
    // Asking for two on an empty swarm fills left and right and leaves the centre free, unlike
    // single adds, which start at the centre.
    swarm->SelectInvader(2, SpaceInvader::ValuesModeDifficult::ForMode("Hard"));
    EXPECT_FALSE(swarm->central.Holds());
    EXPECT_TRUE(swarm->left.Holds());
    EXPECT_TRUE(swarm->right.Holds());
    engine::ResetEngine();
}

}  // namespace
