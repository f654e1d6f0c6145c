/*
 * Counts how often the scene's event triggers call their listeners while frames are stepped by
 * hand. It covers firing up to a maximum, firing at a pace, a delay that can be restarted, a key
 * press, enabling, and passing on a transform's coordinates. Listeners add to local counters that
 * they hold by reference, so those counters have to outlive the frames stepped in the test. Since
 * a frame is 1/64 s, waits are checked by frame counts on either side of the due time.
 */
#include "stages/triggers/SceneEventTriggers.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/vr/Input.h"

namespace {

using orvex::FireEventsWithinTimeframe;
// A power of two is exact in binary, so frame times add up without rounding and 64 frames are
// exactly one second.
constexpr double FRAME = 1.0 / 64.0;

class SceneEventTriggersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
    }
    void TearDown() override { engine::ResetEngine(); }
    static void Run(int frames) { engine::Runtime::StepFrames(frames, FRAME); }

    // A trigger set up as a scene sets it: values first, then the object wakes.
    static FireEventsWithinTimeframe* Make(int maximum, float delay, int& fired)
    {
        engine::GameObject* object = engine::GameObject::Create("trigger");
        object->SetActive(false);
        auto* trigger = object->AddComponent<FireEventsWithinTimeframe>();
        trigger->maximumAmountOfTimesTriggered = maximum;
        trigger->delayBetweenTriggers = delay;
        // The listener keeps a reference to the caller's counter and ignores the four values it is
        // handed.
        trigger->triggeredWithinTimeframe.Add([&fired](float, float, float, float) { ++fired; });
        object->SetActive(true);
        return trigger;
    }
};

TEST_F(SceneEventTriggersTest, MaximumFiresThatOftenRunsItsActionOnTheLastAndSwitchesOff)
{
    int fired = 0, atMaximum = 0, firedAtMaximum = -1;
    auto* trigger = Make(3, 0, fired);
    trigger->onMaximumExecution.Add([&] {
        ++atMaximum;
        // Read inside the listener, because the point is that the last firing has already been
        // counted when the maximum's action runs.
        firedAtMaximum = trigger->amountOfTimesTriggered;
    });
    Run(10);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(atMaximum, 1);
    EXPECT_EQ(firedAtMaximum, 3);
    EXPECT_FALSE(trigger->enabled());

    // A forced firing passes the gate; a reset opens it again.
    trigger->FireEvents(true);
    EXPECT_EQ(fired, 4);
    trigger->Reset();
    // Reaching the maximum switched the component off, so it is enabled here as well as reset.
    // Five frames then give three more firings, 4 + 3 = 7: the forced one does not use up any of
    // the new allowance.
    trigger->SetEnabled(true);
    Run(5);
    EXPECT_EQ(fired, 7);
}

TEST_F(SceneEventTriggersTest, NoLimitFiresEveryFrameAndADelayPacesFiringsFromEnabling)
{
    int everyFrame = 0, paced = 0;
    // A maximum of 0 means no limit, and a delay of 0 means a firing in each frame.
    Make(0, 0, everyFrame);
    auto* slow = Make(0, 1.0f, paced);
    Run(64);
    EXPECT_EQ(everyFrame, 64);
    EXPECT_EQ(paced, 0);  // the first second after enabling is held back
    // Five seconds have now passed with the first one held back. Either 3 or 4 firings are
    // accepted, since the last may fall just on or just after the final frame.
    Run(64 * 4);
    EXPECT_GE(paced, 3);
    EXPECT_LE(paced, 4);
    EXPECT_EQ(everyFrame, 64 * 5);

    // Enabling again holds the next firing back a full delay.
    slow->SetEnabled(false);
    slow->SetEnabled(true);
    const int before = paced;
    // 60 frames are about 0.94 s, just short of the delay of 1 s.
    Run(60);
    EXPECT_EQ(paced, before);
}

TEST_F(SceneEventTriggersTest, DelayedKeyEnabledAndCoordinateTriggers)
{
    engine::GameObject* object = engine::GameObject::Create("triggers");
    auto* delayed = object->AddComponent<orvex::FireEventAfterDelay>();
    delayed->delay = 0.5f;
    int late = 0;
    delayed->TriggeredEvents.Add([&] { ++late; });
    delayed->FireEvents();
    // The wait of 0.5 s is 32 frames. The first call would be due at frame 32, but the second, at
    // frame 16, moves that to 48. At frame 44 nothing has fired, and at 52 it has fired once.
    Run(16);
    delayed->FireEvents();  // restarts the wait
    Run(28);
    EXPECT_EQ(late, 0);
    Run(8);
    EXPECT_EQ(late, 1);
    // Another full second shows that the event does not repeat.
    Run(64);
    EXPECT_EQ(late, 1);

    auto* key = object->AddComponent<orvex::FireEventOnKeyDown>();
    key->triggeringKey = engine::KeyCode::F9;
    int pressed = 0;
    key->triggeredEvent.Add([&] { ++pressed; });
    engine::Input::PressKey(engine::KeyCode::F9);
    // The key stays down for three frames and still counts once, so the trigger reacts to the
    // press and not to the key being held.
    Run(3);
    EXPECT_EQ(pressed, 1);

    engine::GameObject* child = engine::GameObject::CreateChild(object, "mark");
    object->transform()->SetPosition(engine::Vector3(1, 0, 0));
    child->transform()->SetLocalPosition(engine::Vector3(0, 2, 0));
    auto* where = object->AddComponent<orvex::FireEventOnPositionAndRotation>();
    where->referenceOverride = child->transform();
    engine::Vector3 got;
    where->triggeredEvents.Add([&](engine::Transform*, engine::Vector3 p, engine::Quaternion) { got = p; });
    where->FireEvents();
    // World space is the default: the parent's (1, 0, 0) plus the child's local (0, 2, 0). With
    // Self the local part alone is passed.
    EXPECT_EQ(got, engine::Vector3(1, 2, 0));
    where->coordinatesSpace = orvex::FireEventOnPositionAndRotation::Space::Self;
    where->FireEvents();
    EXPECT_EQ(got, engine::Vector3(0, 2, 0));

    int enabled = 0;
    engine::GameObject* shown = engine::GameObject::Create("shown");
    shown->SetActive(false);
    // The listener is added while the object is inactive, so the first enabling is counted too.
    // Disabling in between adds nothing.
    shown->AddComponent<orvex::FireEventWhenEnabled>()->triggeredEvents.Add([&] { ++enabled; });
    shown->SetActive(true);
    shown->SetActive(false);
    shown->SetActive(true);
    EXPECT_EQ(enabled, 2);
}

}  // namespace
