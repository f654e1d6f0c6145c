#include "engine/tween/PathFollower.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

class PathFollowerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetEngine();
        Log::SetConsoleEnabled(false);
        GameObject* go = GameObject::Create("drone target");
        follower = go->AddComponent<PathFollower>();
        // A straight path 10 long along +z.
        follower->path = std::make_shared<BezierPath>(BezierPath::Through({{0, 0, 0}, {0, 0, 10}}));
        follower->speed = 4.0f;
        follower->endReached.Add([this] { ++ends; });
    }
    void TearDown() override { ResetEngine(); }

    static void Frames(int n, double dt = 0.25) { Runtime::StepFrames(n, dt); }
    float z() const { return follower->transform()->position().z; }

    PathFollower* follower = nullptr;
    int ends = 0;
};

TEST_F(PathFollowerTest, MovesBySpeedTimesFrameTimeTimesSpeedTotal)
{
    Frames(2);  // Start places it at the start, then every frame moves it
    EXPECT_NEAR(z(), 2.0f, 1e-3f);
    follower->speedTotal = 0.0f;  // paused
    Frames(4);
    EXPECT_NEAR(z(), 2.0f, 1e-3f);
    follower->speedTotal = 1.0f;
    follower->speed = -4.0f;  // backwards
    Frames(1);
    EXPECT_NEAR(z(), 1.0f, 1e-3f);
}

TEST_F(PathFollowerTest, EndOfPathInstructions)
{
    struct Case {
        EndOfPathInstruction instruction;
        float zAfter;  // after 3.5 s at 4 per second from 0: 14 travelled
        int ends;
    } cases[] = {
        {EndOfPathInstruction::Loop, 4.0f, 1},
        {EndOfPathInstruction::Reverse, 6.0f, 1},
        {EndOfPathInstruction::Stop, 10.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.instruction));
        follower->endOfPathInstruction = c.instruction;
        follower->SetDistance(0.0f);
        ends = 0;
        Frames(14);
        EXPECT_NEAR(z(), c.zAfter, 1e-3f);
        EXPECT_EQ(ends, c.ends);
    }
    EXPECT_TRUE(follower->stopped());
    Frames(8);  // a stopped follower stays and does not report again
    EXPECT_NEAR(z(), 10.0f, 1e-3f);
    EXPECT_EQ(ends, 1);
}

TEST_F(PathFollowerTest, ReverseBouncesBetweenBothEnds)
{
    follower->endOfPathInstruction = EndOfPathInstruction::Reverse;
    Frames(20);  // 5 s: 20 travelled: out, back, at the start again
    EXPECT_NEAR(z(), 0.0f, 1e-3f);
    EXPECT_EQ(ends, 2);
}

TEST_F(PathFollowerTest, FollowsThePathSpaceAndFacesAlongThePath)
{
    GameObject* space = GameObject::Create("path");
    space->transform()->SetPosition({5, 0, 0});
    space->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // +z of the path runs along world +x
    follower->pathSpace = space->transform();
    follower->orientAlongPath = true;
    Frames(2);
    const Vector3 p = follower->transform()->position();
    EXPECT_NEAR(p.x, 7.0f, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    const Vector3 forward = follower->transform()->forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);

    // The path object is gone: the follower falls back to world space.
    DestroyImmediate(space);
    Frames(1);
    EXPECT_NEAR(z(), 3.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
