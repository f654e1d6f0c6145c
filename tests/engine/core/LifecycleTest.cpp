/*
 * Checks which lifecycle callbacks a behaviour gets, in what order and how often. Tests attach
 * Recorder components, step frames with Frame() and compare the shared Journal() of
 * "name.Callback" lines with an expected list. Changes such as SetActive, SetEnabled and SetParent
 * are expected to write their lines inside the call, while Start and the update phases wait for a
 * frame. Where a test clears the journal, it does so after the setup and before the action it
 * checks, so setup lines don't count.
 */
#include "CoreFixture.h"

#include "engine/core/Handle.h"
#include "engine/core/Time.h"

#include <stdexcept>

using namespace engine;
using namespace coretest;

namespace {

class LifecycleTest : public CoreTest {};

TEST_F(LifecycleTest, AddComponentOnActiveObjectAwakesAndEnablesInsideTheCall)
{
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("a");
    EXPECT_EQ(Journal(), (Lines{"a.Awake", "a.OnEnable"}));
    EXPECT_EQ(r->gameObject(), go);

    // Two frames are needed to show that Start runs once: the first gives Start, Update and
    // LateUpdate, the second just Update and LateUpdate.
    Frame();
    Frame();
    EXPECT_EQ(Journal(),
              (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, PhasesRunInCreationOrderAndLateUpdateAfterEveryUpdate)
{
    auto* second = GameObject::Create("B");
    auto* first = GameObject::Create("A");
    // Creation order of the components, not of the objects, decides.
    first->AddComponent<Recorder>("x");
    // y sits between x and z but on the other object, so visiting object by object would give x,
    // z, y or y, x, z and fail.
    second->AddComponent<Recorder>("y");
    first->AddComponent<Recorder>("z");
    Journal().clear();

    Frame();
    EXPECT_EQ(Journal(), (Lines{"x.Start", "y.Start", "z.Start", "x.Update", "y.Update", "z.Update", "x.LateUpdate",
                                "y.LateUpdate", "z.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationThenAwakesEnablesAndStarts)
{
    GameObject* go = GameObject::Create("A");
    // Must come before AddComponent, which on an active object would run Awake and OnEnable at
    // once.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>("a");
    Frame();
    EXPECT_TRUE(Journal().empty());

    go->SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"a.Awake", "a.OnEnable"}));
    Frame();
    // One, not two: the frame stepped while the object was inactive did not reach the component.
    EXPECT_EQ(r->updates, 1);

    Journal().clear();
    go->SetActive(false);
    Frame();
    go->SetActive(true);
    Frame();
    // Awake and Start happen once in a lifetime; OnEnable/OnDisable each time.
    EXPECT_EQ(Journal(), (Lines{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButIsNotEnabledOrUpdated)
{
    GameObject* go = GameObject::Create("A");
    // Adding the component to an inactive object holds back Awake, which leaves room to disable it
    // first. On an active object OnEnable would already have run inside AddComponent.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>("a");
    r->SetEnabled(false);
    go->SetActive(true);
    Frame();
    EXPECT_EQ(Journal(), (Lines{"a.Awake"}));
    EXPECT_FALSE(r->isActiveAndEnabled());

    // Start was held back together with OnEnable, so it comes in the first frame after enabling,
    // although Awake ran long before.
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(Journal(), (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtree)
{
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    GameObject* hiddenChild = GameObject::Create("H");
    child->transform()->SetParent(parent->transform());
    hiddenChild->transform()->SetParent(parent->transform());
    // Switched off by its own flag before it gets its Recorder, so "h" is still waiting for its
    // Awake when the parent is toggled below.
    hiddenChild->SetActive(false);
    parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    hiddenChild->AddComponent<Recorder>("h");
    Frame();
    Journal().clear();

    parent->SetActive(false);
    // activeInHierarchy takes the parents into account, while activeSelf is the object's own flag.
    // That flag stays true, which is why the child comes back with its parent.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Frame();
    EXPECT_EQ(Journal(), (Lines{"p.OnDisable", "c.OnDisable"}));

    Journal().clear();
    parent->SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"p.OnEnable", "c.OnEnable"}));  // h stays inactive, never awoken
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables)
{
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>("a");
    Journal().clear();

    // The object's own flag is not touched here. Moving it under an inactive parent is enough to
    // disable its components, and making it a root again enables them, both inside the SetParent
    // call.
    go->transform()->SetParent(hidden->transform());
    EXPECT_EQ(Journal(), (Lines{"a.OnDisable"}));
    go->transform()->SetParent(nullptr);
    EXPECT_EQ(Journal(), (Lines{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, FixedUpdateFollowsTheAccumulatorAndStopsAtTimeScaleZero)
{
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("a");
    // The remainder is carried from frame to frame: 0.05 gives 2 steps and leaves 0.01, then 0.06
    // gives 3 and leaves nothing. Dropping it would give 20 steps in ten frames.
    Time::SetFixedDeltaTime(0.02f);
    // 0.05 s frames: 2, 3, 2, 3 … steps; ten frames make 0.5 s = 25 steps.
    for (int i = 0; i < 10; ++i) Frame(0.05);
    EXPECT_EQ(r->fixedUpdates, 25);

    // At scale 0 the fixed-step accumulator gets nothing more. Ten further frames bring unscaled
    // time to 20 x 0.05 = 1.0 s, while scaled time stays at 0.5 s.
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) Frame(0.05);
    EXPECT_EQ(r->fixedUpdates, 25);
    EXPECT_EQ(r->updates, 20);  // Update still runs, scaled time does not
    EXPECT_NEAR(Time::time(), 0.5f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn)
{
    LogCapture capture;
    // The throwing component is added before the good one, so its Update runs first and the good
    // one shows that the rest of the pass still happens.
    GameObject* go = GameObject::Create("Thrower");
    auto* bad = go->AddComponent<Recorder>("bad");
    bad->onUpdate = [](Recorder&) { throw std::runtime_error("boom in update"); };
    auto* good = go->AddComponent<Recorder>("good");

    Frame();
    Frame();
    EXPECT_EQ(good->updates, 2);
    EXPECT_EQ(bad->updates, 2);  // it keeps being called, as the runner does
    EXPECT_EQ(capture.messages(LogType::Exception), (Lines{"boom in update", "boom in update"}));
    auto entries = capture.entries();
    ASSERT_FALSE(entries.empty());
    // The log entry names the callback and the object, not the component, whose name is "bad".
    EXPECT_EQ(entries[0].stack, "Update of Thrower");
    EXPECT_EQ(JournalOf("good.LateUpdate").size(), 2u);
}

TEST_F(LifecycleTest, ApplicationQuitAndFocusReachActiveBehaviours)
{
    GameObject::Create("A")->AddComponent<Recorder>("a");
    GameObject* off = GameObject::Create("B");
    off->AddComponent<Recorder>("b");
    off->SetActive(false);
    // Clearing here also drops b's own Awake, OnEnable and OnDisable lines, so the last check
    // covers just the messages sent from now on.
    Journal().clear();

    Runtime::SetFocus(false);
    Runtime::SetFocus(false);  // no change, no message
    Runtime::SetFocus(true);
    // The request is carried out by the next frame: quitRequested() stays false until then, and
    // OnApplicationQuit arrives after that frame's LateUpdate.
    Runtime::RequestQuit();
    EXPECT_FALSE(Runtime::quitRequested());
    Frame();
    EXPECT_TRUE(Runtime::quitRequested());
    EXPECT_EQ(JournalOf("a."),
              (Lines{"a.Unfocus", "a.Focus", "a.Start", "a.Update", "a.LateUpdate", "a.OnApplicationQuit"}));
    EXPECT_TRUE(JournalOf("b.").empty());
}

}  // namespace
