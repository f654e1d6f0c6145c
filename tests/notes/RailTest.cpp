#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "notes/Game_LineWaveCustom.h"
#include "notes/LineSmoother.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using orvex::Game_LineWaveCustom;
using orvex::LineSmoother;

TEST(LineSmoother, LongStretchesGainPointsAndShortOnesStayStraight)
{
    struct Case {
        float length, segment;
        std::size_t added;
    } cases[] = {{3.0f, 0.8f, 2}, {1.5f, 0.8f, 0}, {1.6f, 0.8f, 1}, {0.5f, 0.8f, 0}, {10.0f, 1.5f, 5}};
    for (const Case& c : cases) {
        const std::vector<Vector3> path = {Vector3(0, 0, 0), Vector3(0, 0, c.length)};
        const auto out = LineSmoother::SmoothLine(path, c.segment);
        ASSERT_EQ(out.size(), 2 + c.added) << c.length << " / " << c.segment;
        EXPECT_EQ(out.front(), path[0]);
        EXPECT_EQ(out.back(), path[1]);
        for (std::size_t i = 1; i + 1 < out.size(); ++i) EXPECT_GT(out[i].z, out[i - 1].z);
    }
    // Interpolated points lie on a smooth curve through the inputs.
    const auto bent = LineSmoother::SmoothLine({Vector3(0, 0, 0), Vector3(1, 0, 3), Vector3(2, 0, 6)}, 0.8f);
    ASSERT_EQ(bent.size(), 7u);
    EXPECT_NEAR(bent[1].x, 1.0f / 3.0f, 1e-4f);
    EXPECT_EQ(bent[3], Vector3(1, 0, 3));
}

class RailTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetEngine(); }
    void TearDown() override { engine::ResetEngine(); }

    // A rail whose rows lie 1 apart in z: with no driver the segment size is
    // 1, so no stretch is smoothed and the path is the head plus the rows.
    Game_LineWaveCustom* Rail(int rows, int gap, engine::GameObject* ring = nullptr, int ringEvery = 1)
    {
        auto* object = engine::GameObject::Create("Rail");
        auto* end = engine::GameObject::Create("EndPoint");
        end->transform()->SetParent(object->transform());
        auto* line = object->AddComponent<Game_LineWaveCustom>();
        line->collidersGap = gap;
        line->m_RingObject = ring;
        line->m_ringEvery = ringEvery;
        line->m_RingScale = 2;
        for (int i = 1; i <= rows; ++i) line->targetOptional.push_back({0.5f, 0, static_cast<float>(i)});
        line->RenderLine();
        return line;
    }
    static std::vector<float> ColliderZ(const Game_LineWaveCustom& line)
    {
        std::vector<float> z;
        for (auto* c : line.colliders) z.push_back(c->transform()->localPosition().z);
        return z;
    }
};

TEST_F(RailTest, CollidersSitEveryGapButNeverAtTheHeadOrTheLastPoint)
{
    Game_LineWaveCustom* line = Rail(22, 5);  // 23 points, 0..22
    ASSERT_EQ(line->smoothedPoints.size(), 23u);
    EXPECT_EQ(ColliderZ(*line), (std::vector<float>{5, 10, 15, 20}));
    EXPECT_EQ(line->TotalColliders(), 4);
    for (auto* c : line->colliders) {
        EXPECT_EQ(c->tag(), "ContactPoint");
        EXPECT_EQ(c->layer(), Game_LineWaveCustom::SEGMENT_LAYER);
        EXPECT_TRUE(c->activeSelf());
        EXPECT_EQ(c->transform()->parent(), line->collidersObject()->transform());
    }
    // The end point stands at the far end of the path.
    EXPECT_EQ(line->gameObject()->transform()->Find("EndPoint")->localPosition(), Vector3(0.5f, 0, 22));
    EXPECT_EQ(line->lrComp()->positionCount(), 23);

    line->RenderLine();  // built once
    EXPECT_EQ(line->TotalColliders(), 4);

    // A gap of 20 on 21 points: point 20 is the last, so no collider at all.
    EXPECT_EQ(Rail(20, 20)->TotalColliders(), 0);
    // Gaps are clamped to 1..20.
    EXPECT_EQ(Rail(5, 0)->TotalColliders(), 4);
    // A rail without rows: its head alone, the end point at the head.
    Game_LineWaveCustom* empty = Rail(0, 5);
    EXPECT_EQ(empty->TotalColliders(), 0);
    EXPECT_EQ(empty->smoothedPoints.size(), 1u);
}

TEST_F(RailTest, RingsFollowTheCollidersAndTheLastOneRepeatsThePreviousPosition)
{
    auto* ring = engine::GameObject::CreateTemplate("Ring");
    // Gap 5 on 21 points: colliders at 5, 10, 15; point 20 is the last, so its
    // ring takes the collider made last.
    Game_LineWaveCustom* line = Rail(20, 5, ring);
    ASSERT_EQ(line->TotalColliders(), 3);
    std::vector<float> ringZ;
    for (std::size_t i = 0; i < line->ringsWrap()->transform()->childCount(); ++i)
        ringZ.push_back(line->ringsWrap()->transform()->GetChild(i)->localPosition().z);
    EXPECT_EQ(ringZ, (std::vector<float>{5, 10, 15, 15}));
    EXPECT_EQ(line->ringsWrap()->transform()->GetChild(0)->localScale(), Vector3(2, 2, 2));

    // Point 1 gets a ring only with a gap of 1; every second collider with m_ringEvery 2.
    // Gap 1 on points 0..3: rings at 1, 2 and (3 being the last) 2 again.
    EXPECT_EQ(Rail(3, 1, ring)->ringsWrap()->transform()->childCount(), 3u);
    // Every second: point 1 (always) and 2.
    EXPECT_EQ(Rail(3, 1, ring, 2)->ringsWrap()->transform()->childCount(), 2u);
    // With a gap above 1, point 1 never has a collider and so no ring.
    EXPECT_EQ(Rail(4, 2, ring)->ringsWrap()->transform()->childCount(), 2u);  // 2, and 4 (last) at 2
}

TEST_F(RailTest, OnlyTheLastRowsUpToTheSizeAreUsed)
{
    auto* object = engine::GameObject::Create("Rail");
    auto* line = object->AddComponent<Game_LineWaveCustom>();
    line->targetOptional.push_back({9, 0, 0});  // row 0: dropped
    for (int i = 1; i <= 300; ++i) line->targetOptional.push_back({0, 0, static_cast<float>(i)});
    line->RenderLine();
    ASSERT_EQ(line->smoothedPoints.size(), 301u);  // the head and rows 1..300
    for (const Vector3& p : line->smoothedPoints) EXPECT_EQ(p.x, 0.0f);
}

}  // namespace

#include "engine/ui/Text.h"
#include "notes/LineScoreDisplayController.h"

namespace {

TEST_F(RailTest, SpiralPushKeepsPointsOutOfThePipeMeasuredAcrossTheTrackOnly)
{
    Game_LineWaveCustom* line = Rail(1, 1);
    line->transform()->SetPosition(engine::Vector3(0, 1, 40));
    // In the line's space; the pipe's axis lies 11 below the line.
    line->smoothedPoints = {{3, -7, 0}, {0, 2, 30}, {0, -11, 60}};
    line->PushOutOfPipe(engine::Vector3(0, -10, 0), 10);
    // 3 across and 4 above the axis (5 from it): out along the same line to 10.
    EXPECT_EQ(line->smoothedPoints[0], engine::Vector3(6, -3, 0));
    // Far out across the track it stays, however deep along the track it lies.
    EXPECT_EQ(line->smoothedPoints[1], engine::Vector3(0, 2, 30));
    // On the axis there is no direction to push along: it stays.
    EXPECT_EQ(line->smoothedPoints[2], engine::Vector3(0, -11, 60));
}

TEST(RailScoreLabels, EachSideAddsUpToTheRailsWorthAndHidesAtTheEnd)
{
    engine::ResetEngine();
    auto* root = engine::GameObject::Create("Labels");
    auto* left = engine::GameObject::Create("Left");
    auto* right = engine::GameObject::Create("Right");
    auto* labels = root->AddComponent<orvex::LineScoreDisplayController>();
    labels->LeftLineScoreHolder = left;
    labels->RightLineScoreHolder = right;
    labels->LeftScoreField = left->AddComponent<engine::Text>();
    labels->RightScoreField = right->AddComponent<engine::Text>();
    left->SetActive(false);  // as the scene's creation leaves them
    right->SetActive(false);

    labels->SetLineScore(0, 1, engine::Color::red, 100);  // below 1: nothing
    EXPECT_FALSE(right->activeSelf());
    for (int i = 0; i < 4; ++i) labels->SetLineScore(30, 1, engine::Color::red, 100);
    EXPECT_TRUE(right->activeSelf());
    EXPECT_EQ(labels->RightScoreField->text(), "100");  // capped at the rail's worth
    EXPECT_EQ(labels->RightScoreField->color(), engine::Color::red);
    labels->SetLineScore(5, 0, engine::Color::blue, 100);
    EXPECT_EQ(labels->LeftScoreField->text(), "5");

    labels->HideLineScore(1);
    EXPECT_FALSE(right->activeSelf());
    EXPECT_EQ(labels->currentRightScore, 0);
    EXPECT_TRUE(left->activeSelf());
    engine::ResetEngine();
}

}  // namespace
