/*
 * Drives the haptics manager through its Trigger calls and reads the outcome from HapticSuit,
 * which records plays and stops in order. The manager passes each trigger to the effect set for
 * it, and the effect picks clips, angle, offset and instance key. The fixture wires one manager to
 * a full set of effects, and SetUp resets the engine so that the records and the counters start
 * afresh. Tests therefore address plays by their index since the start of the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/vr/HapticSuit.h"
#include "rig/bhaptics/BhapticsNoteHit.h"
#include "rig/bhaptics/BhapticsNoteMiss.h"
#include "rig/bhaptics/BhapticsRadialClip.h"
#include "rig/bhaptics/BhapticsSpecialClear.h"
#include "rig/bhaptics/BhapticsWallHit.h"
#include "rig/bhaptics/OrvexBhapticsManager.h"

namespace {

using namespace orvex::Bhaptics;
using engine::HapticSuit;
using engine::HapticSuitPlay;

// The name given here is what a recorded play or stop reports, so the tests can compare plain
// strings.
HapticClipPtr Clip(const char* name) { return std::make_shared<engine::HapticClip>(name); }

// A manager with all five effects, every clip named after its place.
class BhapticsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::GameObject* root = engine::GameObject::Create("[Bhaptics]");
        // The fixture's pointers do not own the components, which belong to the engine object;
        // they are set anew for each test.
        manager = root->AddComponent<OrvexBhapticsManager>();
        hit = root->AddComponent<BhapticsNoteHit>();
        hit->handClipLeft = Clip("handL"), hit->armClipLeft = Clip("armL"), hit->vestClipLeft = Clip("vestL");
        hit->handClipRight = Clip("handR"), hit->armClipRight = Clip("armR"), hit->vestClipRight = Clip("vestR");
        miss = root->AddComponent<BhapticsNoteMiss>();
        miss->vestClip = Clip("missVest");
        wall = root->AddComponent<BhapticsWallHit>();
        top = root->AddComponent<BhapticsRadialClip>();
        top->vestHapticClip = Clip("wallTop");
        bottom = root->AddComponent<BhapticsRadialClip>();
        bottom->vestHapticClip = Clip("wallBottom");
        // The wall effect does not hold vest clips itself but plays them through the two radial
        // components, so these must be wired before a wall is triggered.
        wall->radialClipTop = top, wall->radialClipBottom = bottom, wall->headClip = Clip("head");
        clear = root->AddComponent<BhapticsSpecialClear>();
        clear->vestClip = Clip("clearVest");
        manager->noteHit = hit, manager->noteMiss = miss, manager->wallHit = wall, manager->specialClear = clear;
        manager->gameOver = Clip("gameOver");
    }
    void TearDown() override { engine::ResetEngine(); }

    // The record grows through a test, so a caller passes the number of plays already checked to
    // see just the new ones.
    static std::vector<std::string> Names(size_t from = 0)
    {
        std::vector<std::string> names;
        for (size_t i = from; i < HapticSuit::Plays().size(); ++i) names.push_back(HapticSuit::Plays()[i].clip);
        return names;
    }
    // Needs at least one recorded play, as back() on an empty vector is undefined.
    static const HapticSuitPlay& Last() { return HapticSuit::Plays().back(); }

    OrvexBhapticsManager* manager = nullptr;
    BhapticsNoteHit* hit = nullptr;
    BhapticsNoteMiss* miss = nullptr;
    BhapticsWallHit* wall = nullptr;
    BhapticsRadialClip* top = nullptr;
    BhapticsRadialClip* bottom = nullptr;
    BhapticsSpecialClear* clear = nullptr;
};

TEST_F(BhapticsTest, AHitPlaysTheClipsOfItsSidesUnderOneKeyAndInitialisesTheSuit)
{
    // SetUp leaves the suit uninitialised; the first trigger has to do it.
    ASSERT_FALSE(HapticSuit::IsInitialised());
    manager->TriggerHitLeft();
    EXPECT_TRUE(HapticSuit::IsInitialised());
    EXPECT_EQ(Names(), (std::vector<std::string>{"handL", "armL", "vestL"}));
    manager->TriggerHitRight();
    EXPECT_EQ(Names(3), (std::vector<std::string>{"handR", "armR", "vestR"}));
    manager->TriggerHitBoth();
    EXPECT_EQ(Names(6).size(), 6u);
    // Left used key "1" and right "2", so both sides count on one counter, and the six plays of a
    // double hit share the next key, "3".
    for (size_t i = 6; i < 12; ++i) {
        const HapticSuitPlay& p = HapticSuit::Plays()[i];
        EXPECT_EQ(p.identifier, "3");
        EXPECT_EQ(p.intensity, 1.0f);
        EXPECT_EQ(p.duration, 1.0f);
        EXPECT_EQ(p.angleX, 0.0f);
        EXPECT_EQ(p.offsetY, 0.0f);
    }
    EXPECT_EQ(hit->currentInstanceString, "3");

    hit->armClipLeft = nullptr;  // a missing clip is skipped
    manager->TriggerHitLeft();
    EXPECT_EQ(Names(12), (std::vector<std::string>{"handL", "vestL"}));
}

TEST_F(BhapticsTest, InstanceKeysWrapFromTheirMaximumBackToOne)
{
    // Hits run up to 25 and clears up to 10 before starting again at 1; each effect keeps its own
    // counter.
    for (int i = 0; i < 25; ++i) manager->TriggerHitRight();
    EXPECT_EQ(Last().identifier, "25");
    manager->TriggerHitRight();  // the 26th hit in a row
    EXPECT_EQ(Last().identifier, "1");
    EXPECT_EQ(hit->currentInstance, 1);

    for (int i = 0; i < 10; ++i) manager->TriggerSpecialClear();
    EXPECT_EQ(clear->currentInstance, 10);
    manager->TriggerSpecialClear();
    EXPECT_EQ(clear->currentInstance, 1);
    EXPECT_EQ(Last().clip, "clearVest");
    EXPECT_EQ(Last().identifier, "");  // the clear plays without a key
}

TEST_F(BhapticsTest, AMissTurnsTheVestClipByWhereTheNotePassed)
{
    struct Case {
        float nx, ny;
        float angle, offset;
    };
    // The angle is nx / 0.2 x -45, so a negative x turns the clip the positive way: -0.2 gives 45.
    // The 0.002 is part of each offset, also at y 0.
    const Case cases[] = {
        {0.3f, 0.0f, -67.5f, 0.002f},          // 0.3 / 0.2 x -45
        {0.9f, 0.0f, -112.5f, 0.002f},         // x clamped to 0.5
        {-0.2f, 0.4f, 45.0f, 0.252f},          // y 0.4: a quarter up
        {0.0f, -1.0f, 0.0f, -0.25f + 0.002f},  // y clamped to -0.4
    };
    for (const Case& c : cases) {
        manager->TriggerMiss(c.nx, c.ny);
        SCOPED_TRACE(c.nx);
        EXPECT_EQ(Last().clip, "missVest");
        EXPECT_FLOAT_EQ(Last().angleX, c.angle);
        EXPECT_FLOAT_EQ(Last().offsetY, c.offset);
        EXPECT_FLOAT_EQ(Last().intensity, 1.0f);
        EXPECT_FLOAT_EQ(Last().duration, 0.2f);
    }
    // Four cases made four misses, each under a new key.
    EXPECT_EQ(Last().identifier, "4");
}

TEST_F(BhapticsTest, AWallHitPlacesTheRadialClipByTheHeadAndPlaysTheHeadClip)
{
    struct Case {
        float wx, wy, hx, hy;
        const char* radial;
        float angle, offset;
    };
    // At equal heights the top clip is chosen. It starts at -0.1 and rises with the wall centre's
    // height above the head: 0.1 gives 0. With the head higher, the bottom clip starts at 0.1 and
    // falls: 0.05 gives 0.05, and the limit of 0.2 gives -0.1. The turn is not proportional to the
    // sideways distance: 0.1 gives 22.5 degrees but 0.3 only 45.
    const Case cases[] = {
        {0.3f, 1.0f, 0.0f, 1.0f, "wallTop", 314.0f + 45.0f, -0.1f},       // wall 0.3 m right: 45 degrees
        {-0.1f, 1.0f, 0.0f, 1.05f, "wallBottom", 314.0f - 22.5f, 0.05f},  // head above the centre
        {0.0f, 1.0f, 0.0f, 0.9f, "wallTop", 314.0f, 0.0f},                // head 0.1 below: -0.1 + 0.1
        {0.0f, 0.0f, 0.0f, 1.0f, "wallBottom", 314.0f, -0.1f},            // dy clamped to 0.2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radial);
        const size_t before = HapticSuit::Plays().size();
        manager->TriggerWall(c.wx, c.wy, c.hx, c.hy);
        ASSERT_EQ(Names(before), (std::vector<std::string>{c.radial, "head"}));
        const HapticSuitPlay& radial = HapticSuit::Plays()[before];
        EXPECT_FLOAT_EQ(radial.angleX, c.angle);
        EXPECT_NEAR(radial.offsetY, c.offset, 1e-6f);
        // The radial clip and the head clip of one wall hit go out under the same key.
        EXPECT_EQ(radial.identifier, HapticSuit::Plays()[before + 1].identifier);
        EXPECT_FLOAT_EQ(radial.duration, 0.2f);
    }
}

TEST_F(BhapticsTest, ARadialAngleAboveAFullTurnComesBackBy360)
{
    EXPECT_FLOAT_EQ(BhapticsRadialClip::Angle(314, 45), 359.0f);
    // 314 + 90 = 404, which comes back as 44. The next two lines fix the edges: exactly 360 stays
    // as it is, and a negative angle is not lifted by a turn.
    EXPECT_FLOAT_EQ(BhapticsRadialClip::Angle(314, 90), 44.0f);
    EXPECT_FLOAT_EQ(BhapticsRadialClip::Angle(314, 46), 360.0f);
    EXPECT_FLOAT_EQ(BhapticsRadialClip::Angle(0, -45), -45.0f);
}

TEST_F(BhapticsTest, TheGameOverPlaysItsSourceAndStopsReachEveryHeldClip)
{
    manager->TriggerGameOver();
    EXPECT_EQ(Names(), std::vector<std::string>{"gameOver"});
    // No wall was triggered in this test, so the stops go out for clips that have not been played,
    // in the order top, bottom, head.
    wall->Stop();
    EXPECT_EQ(HapticSuit::Stops(), (std::vector<std::string>{"wallTop", "wallBottom", "head"}));
}

TEST_F(BhapticsTest, AManagerWithoutEffectsPlaysNothing)
{
    // The effects and the game-over clip are left unset on this manager, so each trigger has to
    // cope with having nothing to call. The fixture's own manager is not triggered, which keeps
    // the record empty.
    auto* empty = engine::GameObject::Create("Dummy")->AddComponent<OrvexBhapticsManager>();
    empty->TriggerHitLeft();
    empty->TriggerHitBoth();
    empty->TriggerMiss(0.1f, 0.1f);
    empty->TriggerWall(0, 0, 0, 0);
    empty->TriggerSpecialClear();
    empty->TriggerGameOver();
    EXPECT_TRUE(HapticSuit::Plays().empty());
}

}  // namespace
