/*
 * Drives the small developer scripts the way a running scene would: a test creates an object, adds
 * the component, sets fields or simulated input, steps frames and reads the public state. Input
 * has to be set before the frame that should see it, and because many scripts carry state from
 * frame to frame, the order and number of frames are part of the expectation. The static helpers
 * for angles and sparks are called directly with tables of values. The SQL demo is judged by the
 * lines it leaves in the log.
 */
#include "tests/editor/devtools/DevToolsFixture.h"

#include "editor/devtools/ControlMoveDeveloper.h"
#include "editor/devtools/ControllRotation.h"
#include "editor/devtools/MissileMove.h"
#include "editor/devtools/MoveBlock.h"
#include "editor/devtools/MoveSphere.h"
#include "editor/devtools/TileManager.h"
#include "editor/devtools/TimeController.h"
#include "editor/devtools/XplorerGuitarInput.h"
#include "editor/devtools/meanPos.h"
#include "editor/devtools/sqldemo.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/ImmediateGui.h"

#include <cmath>

namespace devtoolstest {
namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector3;
using orvex::XplorerGuitarInput;
using orvex::Tests::ControllRotation;

class DeveloperScriptsTest : public DevToolsTest {};

// A button's state is 0 idle, 1 just pressed, 2 held and 3 just released. States 1 and 3 last one
// frame, and a new press straight after a release goes from 3 to 1 without passing 0, as the sixth
// to eighth frames show.
TEST_F(DeveloperScriptsTest, GuitarFretsStepThroughPressedHeldReleasedAndIdle)
{
    auto* guitar = GameObject::Create("guitar")->AddComponent<XplorerGuitarInput>();
    guitar->DebugController = true;
    // Frame by frame: whether green is held, and the state A reads after the frame.
    const std::pair<bool, int> frames[] = {{true, 1}, {true, 2},  {true, 2}, {false, 3}, {false, 0},
                                           {true, 1}, {false, 3}, {true, 1}, {true, 2}};
    int n = 0;
    for (auto [held, state] : frames) {
        if (held)
            Input::PressButton("A");
        else
            Input::ReleaseButton("A");
        Frames(1);
        EXPECT_EQ(guitar->A, state) << "frame " << n;
        ++n;
    }
    EXPECT_EQ(guitar->B, 0);
    // The step itself is a pure function of the input and the last state: not held after 2 gives
    // 3.
    EXPECT_EQ(XplorerGuitarInput::returnState(false, 2), 3);

    // The last frame left A held, which is why the label below shows both Green and Orange as
    // true.
    Input::PressButton("Left Shoulder");
    Frames(1);
    EXPECT_EQ(guitar->leftShoulder, 1);
    const engine::GuiControl* label = engine::ImmediateGui::Find(engine::GuiControlKind::Label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Guitar Controller Input\n  Green: True\n  Red: False\n  Yellow: False\n  Blue: False\n"
                           "  Orange: True\n");
    EXPECT_FLOAT_EQ(label->rect.x, 10);
}

// The axis acts as a button only at exactly -1 or 1, so -0.99 already counts as letting go.
TEST_F(DeveloperScriptsTest, TheDPadCountsOnlyAtItsEndStops)
{
    auto* guitar = GameObject::Create("guitar")->AddComponent<XplorerGuitarInput>();
    struct Case {
        float leftRight, upDown;
        int left, right, up, down;
    };
    // The rows build on each other. Left is pressed (1) in the first, released (3) in the second
    // at -0.99 and idle (0) in the third, where right starts at 1. In the last row neither axis is
    // at its end, so right and down both read 3.
    const Case cases[] = {{-1, 0, 1, 0, 0, 0}, {-0.99f, 1, 3, 0, 1, 0}, {1, -1, 0, 1, 3, 1}, {0.5f, -0.5f, 0, 3, 0, 3}};
    for (const Case& c : cases) {
        Input::SetAxisValue("DPadLeftRight", c.leftRight);
        Input::SetAxisValue("DPadUpDown", c.upDown);
        Frames(1);
        EXPECT_EQ(guitar->DPadLeft, c.left) << c.leftRight;
        EXPECT_EQ(guitar->DPadRight, c.right) << c.leftRight;
        EXPECT_EQ(guitar->DPadUp, c.up) << c.upDown;
        EXPECT_EQ(guitar->DPadDown, c.down) << c.upDown;
    }
}

TEST_F(DeveloperScriptsTest, TheDeskRigWalksOnTheSimulatorsKeysAndStaysWithoutASimulator)
{
    struct Case {
        const char* what;
        bool simulator;
        engine::KeyCode held;
        bool moves;
    };
    const Case cases[] = {
        {"the simulator's forward key", true, engine::KeyCode::I, true},
        {"W, which the simulator moved away from", true, engine::KeyCode::W, false},
        {"W without a simulator", false, engine::KeyCode::W, false},
    };
    for (const Case& c : cases) {
        // The cases share one test body, so the engine is reset to get rid of the previous body,
        // camera and input.
        engine::ResetEngine();
        GameObject* body = GameObject::Create("body");
        GameObject* cam = GameObject::Create("cam");
        auto* mover = body->AddComponent<orvex::MoveDeveloper::ControlMoveDeveloper>();
        if (c.simulator) {
            auto* sim = body->AddComponent<engine::InputSimulator>();
            sim->moveForward = engine::KeyCode::I;
            mover->simulator = sim;
        }
        mover->cameraObject = cam;
        Input::PressKey(c.held);
        // 72 frames of 1/72 s make one second of walking.
        Frames(72);
        Input::ReleaseKey(c.held);
        // Forward shows up in y here. The limit of 0.5 tells walking from standing still without
        // fixing the speed.
        EXPECT_EQ(body->transform()->position().y > 0.5f, c.moves) << c.what;
        EXPECT_EQ(cam->transform()->position(), Vector3::zero) << c.what;
    }
}

// Time scale changes by frame count, not by elapsed time, which is what lets the script still
// react to keys once time stands at 0.
TEST_F(DeveloperScriptsTest, HoldingAStopsTimeAfterAHundredFramesAndDPutsItBack)
{
    GameObject::Create("time")->AddComponent<orvex::TimeController>();
    Input::PressKey(engine::KeyCode::A);
    Frames(99);
    EXPECT_GT(engine::Time::timeScale(), 0.0f);
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Holding A longer must not push the scale below 0.
    Frames(20);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Input::ReleaseKey(engine::KeyCode::A);
    Input::PressKey(engine::KeyCode::S);
    Frames(3);
    // S gives back 0.01 a frame, so three frames make 0.03; D then jumps to 1 in a single frame.
    EXPECT_NEAR(engine::Time::timeScale(), 0.03f, 1e-5f);
    Input::ReleaseKey(engine::KeyCode::S);
    Input::PressKey(engine::KeyCode::D);
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(DeveloperScriptsTest, ABlockWithANegativeAmountWaitsSinksWaitsAndRisesWhileTurning)
{
    GameObject* block = GameObject::Create("block");
    block->transform()->SetPosition({0, 10, 0});
    auto* mover = block->AddComponent<orvex::MoveBlock>();
    mover->moveYAmount = -4;
    const double dt = 0.05;
    // Rounded rather than cut off, since a quotient such as 4.5 / 0.05 may land just under 90 and
    // would lose a frame.
    auto seconds = [&](double s) { Frames(static_cast<int>(std::lround(s / dt)), dt); };
    auto height = [&] { return block->transform()->position().y; };
    seconds(1);
    EXPECT_FLOAT_EQ(height(), 10) << "begins with a wait";
    // Turning goes on during the wait: 10 degrees after one second.
    EXPECT_NEAR(block->transform()->eulerAngles().y, 10, 0.1f);
    seconds(4.5);  // the 5 s wait, then half a second of sinking
    // At 5.5 s the block has sunk for half a second, from 10 to 9.5. The tolerance is a little
    // over one frame's movement of 0.05.
    EXPECT_NEAR(height(), 9.5f, 0.06f);
    seconds(4);
    EXPECT_FLOAT_EQ(height(), 6);
    seconds(4);
    EXPECT_FLOAT_EQ(height(), 6) << "waits at the bottom";
    seconds(5);
    EXPECT_NEAR(height(), 10, 1e-4f);
    seconds(3);
    EXPECT_NEAR(height(), 10, 1e-4f) << "waits at the top";
}

// Includes pitch at 90 and -90 degrees, where yaw and roll can't be told apart and a plain
// conversion breaks down. Negative angles must come back as their positive equals, -30 as 330.
TEST_F(DeveloperScriptsTest, AngleFromQ2GivesNormalisedPitchYawRollAtThePolesAndBetween)
{
    struct Case {
        Vector3 euler;     // the rotation, as the engine builds it
        Vector3 expected;  // pitch, yaw, roll within 0..360
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},   {{90, 0, 0}, {90, 0, 0}},   {{-90, 0, 0}, {270, 0, 0}}, {{0, 0, 30}, {0, 0, 30}},
        {{0, 40, 0}, {0, 40, 0}}, {{0, 0, -30}, {0, 0, 330}}, {{20, 0, 0}, {20, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 got = ControllRotation::AngleFromQ2(engine::Quaternion::Euler(c.euler));
        for (int i = 0; i < 3; ++i) {
            float diff = std::fabs(got[i] - c.expected[i]);
            // Takes the shorter way round the circle: 359.99 against 0 differs by 0.01, not by
            // 359.99.
            diff = std::fmin(diff, 360.0f - diff);  // 0 and 360 are one angle
            EXPECT_LT(diff, 0.05f) << c.euler.x << "," << c.euler.y << "," << c.euler.z << " axis " << i;
        }
    }
    // Both ends of the range can occur: 360 stays 360 and 720 comes down to 360, while -720 comes
    // up to 0.
    const std::pair<float, float> normal[] = {{720, 360}, {-30, 330}, {360, 360}, {-720, 0}, {45, 45}};
    for (auto [in, out] : normal) EXPECT_FLOAT_EQ(ControllRotation::NormalizeAngle(in), out) << in;
}

// The floor starts with seven tiles in one frame and afterwards adds at most one a frame, as far
// as the player's z asks for it.
TEST_F(DeveloperScriptsTest, TheFloorLaysSevenTilesThenOneAsThePlayerPasses)
{
    GameObject* tile = GameObject::CreateTemplate("tile");
    GameObject* player = GameObject::Create("player");
    auto* floor = GameObject::Create("floor")->AddComponent<orvex::TileManager>();
    floor->tilePrefabs.emplace_back(tile);
    floor->player = player->transform();
    Frames(1);
    EXPECT_EQ(floor->tilesLaid, 7);
    EXPECT_EQ(floor->transform()->childCount(), 7u);
    // Tiles lie 5.32 apart starting at 0, so the seventh, child 6, is at 31.92.
    EXPECT_FLOAT_EQ(floor->transform()->GetChild(6)->position().z, 6 * 5.32f);
    Frames(5);
    EXPECT_EQ(floor->tilesLaid, 7) << "the player has not passed the first tile";
    player->transform()->SetPosition({0, 0, 3});
    Frames(1);
    EXPECT_EQ(floor->tilesLaid, 8);
    Frames(3);
    EXPECT_EQ(floor->tilesLaid, 8);
    // One tile a frame while the player is ahead of the rule.
    player->transform()->SetPosition({0, 0, 12});
    // A z of 12 is past two tile lengths (10.64) but short of three (15.96), so the count goes
    // from 8 to 10 over two frames and then stops.
    Frames(1);
    EXPECT_EQ(floor->tilesLaid, 9);
    Frames(1);
    EXPECT_EQ(floor->tilesLaid, 10);
    Frames(1);
    EXPECT_EQ(floor->tilesLaid, 10);

    // Without templates nothing is laid, and nothing fails.
    auto* bare = GameObject::Create("bare")->AddComponent<orvex::TileManager>();
    bare->player = player->transform();
    Frames(2);
    EXPECT_EQ(bare->tilesLaid, 0);
}

// With an empty list there is nothing to divide by, so the object must keep its place at (9, 9,
// 9).
TEST_F(DeveloperScriptsTest, MeanPosFollowsTheAverageAndStaysPutWithoutObjects)
{
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    a->transform()->SetPosition({2, 0, 0});
    b->transform()->SetPosition({0, 4, 2});
    auto* mean = GameObject::Create("mean")->AddComponent<orvex::meanPos>();
    mean->transform()->SetPosition({9, 9, 9});
    Frames(1);
    EXPECT_EQ(mean->transform()->position(), Vector3(9, 9, 9));
    mean->objects = {a->transform(), b->transform()};
    Frames(1);
    // The sum (2, 4, 2) over two objects gives (1, 2, 1).
    EXPECT_EQ(mean->transform()->position(), Vector3(1, 2, 1));
    EXPECT_EQ(mean->posSum, Vector3(2, 4, 2));
    // The list is not edited after this. The script itself has to skip the destroyed entry both in
    // the sum and in the count, which leaves a's position alone.
    engine::Object::Destroy(b);
    Frames(2);
    EXPECT_EQ(mean->transform()->position(), Vector3(2, 0, 0)) << "a removed object no longer counts";
}

// The yaw snaps to a few directions, and the table pins the edges: 89.9 still gives 315, 90 gives
// 225, and 225 belongs to the lower range.
TEST_F(DeveloperScriptsTest, MissileSparkTakesItsYawByRangeAndTheHandSpeedClamped)
{
    const std::pair<float, float> yaws[] = {{0, 315},   {89.9f, 315}, {90, 225},  {200, 225},
                                            {225, 225}, {270, 270},   {315, 315}, {359, 315}};
    for (auto [in, out] : yaws) EXPECT_FLOAT_EQ(orvex::MissileMove::SparkYaw(in), out) << in;

    EXPECT_FLOAT_EQ(orvex::MissileMove::SparkStartSpeed("Left", 7), 7) << "no hand spheres: kept";
    // Nothing passes this component to SparkStartSpeed; that it exists in the scene is enough for
    // the hand speeds to be used.
    auto* spheres = GameObject::Create("spheres")->AddComponent<orvex::MoveSphere>();
    spheres->magnitudeLeft = 2;
    spheres->magnitudeRight = 40;
    struct Case {
        const char* name;
        float speed;
    };
    // Hand speeds are clamped to 5..25: 2 is raised to 5 and 40 is cut to 25. A name that is
    // neither hand keeps the speed handed in, 7.
    const Case cases[] = {{"Left", 5}, {"Right", 25}, {"Head", 7}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(orvex::MissileMove::SparkStartSpeed(c.name, 7), c.speed) << c.name;
    spheres->magnitudeLeft = 12;
    EXPECT_FLOAT_EQ(orvex::MissileMove::SparkStartSpeed("Left", 7), 12);
}

TEST_F(DeveloperScriptsTest, SqlDemoLogsItsFourLinesOnAFreshDatabaseAndTheErrorAfter)
{
    fs::create_directories(data());
    auto* demo = GameObject::Create("sql")->AddComponent<orvex::sql::sqldemo>();
    Frames(1);  // it runs when it starts
    EXPECT_EQ(statetest::LogMessages(logText()),
              (std::vector<std::string>{"SQL Operation success, writing data..", "id: 0", "val: 5", "count?: 1"}));
    EXPECT_TRUE(fs::exists(data() / "OrvexDB"));

    // Removes the first run's lines so that the next count covers the second run alone.
    fs::remove(errorLog());
    // The database still holds the row from the first run, so inserting it again breaks the UNIQUE
    // constraint after the first line is logged.
    demo->Run();
    const auto second = statetest::LogMessages(logText());
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0], "SQL Operation success, writing data..");
    // rfind with position 0 can match only at the start, so this tests for a prefix; the rest of
    // the line is the database's own message.
    EXPECT_EQ(second[1].rfind("There was an error in the SQL operation ", 0), 0u) << second[1];
    EXPECT_NE(second[1].find("UNIQUE"), std::string::npos) << second[1];
}

TEST_F(DeveloperScriptsTest, SqlDemoOnADatabaseThatCannotOpenLogsTheErrorLine)
{
    fs::create_directories(data() / "OrvexDB");  // a folder where the file should be
    // Run is called directly and no frame is stepped, so the demo doesn't run a second time on
    // start and the log holds a single line.
    GameObject::Create("sql")->AddComponent<orvex::sql::sqldemo>()->Run();
    const auto lines = statetest::LogMessages(logText());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("There was an error in the SQL operation ", 0), 0u) << lines[0];
}

}  // namespace
}  // namespace devtoolstest
