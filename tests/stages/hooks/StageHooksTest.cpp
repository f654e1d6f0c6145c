/*
 * Exercises the stage's ring rotators and its lists of event hooks. The ring tests build a rotator
 * through MakeRings, trigger it and step the engine by fixed frames, then read the angles the
 * rings aim for or have reached. The hook test registers counting reactions, feeds the lists a
 * series of values and compares how often each reaction ran. The engine is reset before and after
 * each test, since its state is shared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "stages/hooks/StageEvents.h"
#include "stages/hooks/StageRingsRotator.h"

namespace {

using namespace orvex::Utils;
using Order = StageRingsRotator::Order;
// A power of two is exact in binary, so frame times add up without rounding: 32 frames are exactly
// half a second.
constexpr double FRAME = 1.0 / 64.0;

class StageHooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
    }
    void TearDown() override { engine::ResetEngine(); }
    static void Run(int frames) { engine::Runtime::StepFrames(frames, FRAME); }

    // Rings with no spread, each counting its triggers.
    StageRingsRotator* MakeRings(int count)
    {
        engine::GameObject* root = engine::GameObject::Create("rings");
        auto* rotator = root->AddComponent<StageRingsRotator>();
        for (int i = 0; i < count; ++i) {
            auto* ring = engine::GameObject::CreateChild(root, "ring")->AddComponent<StageRingRotator>();
            // With the spreads at zero and linear easing, each trigger turns a ring by a fixed
            // amount, so angles can be compared exactly.
            ring->magnitudeVariance = ring->durationVariance = ring->axisVariance = 0;
            ring->easing = orvex::EasingFunction::Ease::Linear;
            rotator->rings.push_back(ring);
        }
        Run(1);
        return rotator;
    }
    static std::vector<int> Turned(StageRingsRotator* rotator)
    {
        std::vector<int> turned;
        // A ring counts as turned once its target has left 0, even before a frame has moved it.
        // Targets add up over triggers, so each case needs fresh rings.
        for (size_t i = 0; i < rotator->rings.size(); ++i)
            if (rotator->rings[i]->targetRotation != 0) turned.push_back(static_cast<int>(i));
        return turned;
    }
};

TEST_F(StageHooksTest, RingOrdersPickTheirRings)
{
    auto* three = MakeRings(3);
    for (int i = 0; i < 4; ++i) three->NoteHit(0);
    // Ring 0 has been hit twice, and 2 * 435 = 870.
    EXPECT_EQ(three->rings[0]->targetRotation, 870);  // rings 0, 1, 2, 0
    EXPECT_EQ(three->rings[1]->targetRotation, 435);
    EXPECT_EQ(three->rings[2]->targetRotation, 435);

    struct Case {
        Order order;
        std::vector<int> turned;
    };
    for (const Case& c : {Case{Order::Even, {0, 2}}, Case{Order::Odd, {1, 3}}, Case{Order::All, {0, 1, 2, 3}},
                          Case{Order::Reversed, {3}}, Case{Order::None, {}}}) {
        auto* four = MakeRings(4);
        four->Trigger(c.order);
        EXPECT_EQ(Turned(four), c.turned) << static_cast<int>(c.order);
    }

    // Random picks reach every ring, the last one too.
    auto* random = MakeRings(3);
    // If the picks are even, the chance that 200 of them miss a given ring is (2/3)^200, far too
    // small to matter.
    for (int i = 0; i < 200; ++i) random->Trigger(Order::Randomize);
    EXPECT_EQ(Turned(random), (std::vector<int>{0, 1, 2}));
    StageRingsRotator* empty = MakeRings(0);
    empty->Trigger(Order::All);  // nothing to turn, nothing breaks
}

TEST_F(StageHooksTest, ATriggerMidTurnRestartsFromTheAngleReached)
{
    auto* rotator = MakeRings(1);
    StageRingRotator* ring = rotator->rings[0];
    ring->magnitude = 90;
    ring->duration = 1;
    ring->Trigger();
    Run(32);
    const float reached = ring->currentRotation;
    // Half of a one-second turn of 90 degrees is 45. One frame is worth about 1.4 degrees, so the
    // tolerance allows for one frame of offset.
    EXPECT_NEAR(reached, 45, 2);
    ring->Trigger();
    EXPECT_EQ(ring->currentEventStartRotation, reached);
    // The new target builds on the old one, 90 + 90 = 180, not on the angle reached, which would
    // give about 135. Hits in quick succession therefore lose no rotation.
    EXPECT_EQ(ring->targetRotation, 180);
    Run(70);
    EXPECT_NEAR(ring->currentRotation, 180, 3);
    EXPECT_LE(ring->currentRotation, 180);
    // The ring faces where the last computed angle put it, about the forward axis here.
    engine::Vector3 forward = ring->transform()->rotation() * engine::Vector3(1, 0, 0);
    // Half a turn takes the x axis to -1, hence the absolute value.
    EXPECT_NEAR(std::fabs(forward.x), 1.0f, 0.1f);
}

TEST_F(StageHooksTest, HookListsFireByTheirRules)
{
    engine::GameObject* object = engine::GameObject::Create("hooks");
    auto* score = object->AddComponent<StageScoreEvents>();
    auto* time = object->AddComponent<StageTimeEvents>();
    auto* combo = object->AddComponent<StageComboEvents>();
    auto* events = object->AddComponent<StageEvents>();
    score->target = 1000;
    time->target = 2.0f;
    combo->target = 10;
    int scored = 0, ticks = 0, combos = 0, hits = 0, fails = 0;
    score->OnScore.Add([&] { ++scored; });
    time->OnTimeTick.Add([&] { ++ticks; });
    combo->OnNthCombo.Add([&] { ++combos; });
    events->OnNoteHit.Add([&] { ++hits; });
    // An exception from a reaction must not get out of CallStageEvents, or the codes after it
    // would never be sent.
    events->OnNoteFail.Add([&] { throw std::runtime_error("broken reaction"); });
    events->OnFailSpecial.Add([&] { ++fails; });

    StageHookLists lists;
    lists.UpdateStageScoreEventList(score);
    lists.UpdateStageTimeEventList(time);
    lists.UpdateStageComboEventList(combo);
    lists.UpdateStageEventList(events);
    for (long long s : {500LL, 1000LL, 1500LL, 3000LL}) lists.CallStageScoreEvents(s);
    // Passing the target fires once; 1500 and 3000 are also beyond it but stay silent until
    // ClearFiredScores.
    EXPECT_EQ(scored, 1);
    for (float t : {1.85f, 1.95f, 2.0f, 2.08f, 2.2f}) lists.CallStageTimeEvents(t);
    // 1.95, 2.0 and 2.08 count as close enough to 2, while 1.85 and 2.2 do not. Unlike scores, a
    // time hook may fire again.
    EXPECT_EQ(ticks, 3);
    for (int c : {9, 10, 10, 11}) lists.CallStageComboEvents(c);
    // The combo has to equal the target, and it fires on each call that does: twice for the two
    // tens, not for 11.
    EXPECT_EQ(combos, 2);
    for (int code : {2, 3, 6, 7, -1}) lists.CallStageEvents(code);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(fails, 1);
    lists.ClearFiredScores();
    lists.CallStageScoreEvents(1200);
    EXPECT_EQ(scored, 2);
}

}  // namespace
