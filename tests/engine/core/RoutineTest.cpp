/*
 * Checks routines started from a behaviour: where in a frame they run, when each kind of wait
 * resumes and what ends them. StartCoroutine runs a body up to its first wait, and stepped frames
 * carry it on. Host's routines write to the shared journal, many with Time::frameCount() appended,
 * so "steps.frame2" means the line was written in frame 2. Frame numbers count from 0 at the start
 * of a test. The returned RoutineHandle tells whether the routine is still running.
 */
#include "CoreFixture.h"

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <stdexcept>

using namespace engine;
using namespace coretest;

namespace {

class RoutineTest : public CoreTest {};

// Counts destructions, to show a stopped routine's locals are released.
struct Guard {
    // Points at a local of the test, so the routine holding the guard must be destroyed before
    // that local goes out of scope.
    int* count;
    ~Guard() { ++*count; }
};

// Deriving from Recorder puts the callbacks' lines and the routines' lines in one journal, which
// makes their order within a frame visible.
class Host : public Recorder {
public:
    using Recorder::Recorder;

    Routine Steps()
    {
        Journal().push_back("steps.begin");
        co_await NextFrame{};
        Journal().push_back("steps.frame" + std::to_string(Time::frameCount()));
        co_await WaitForEndOfFrame{};
        Journal().push_back("steps.end" + std::to_string(Time::frameCount()));
    }

    // Writes *resumedAt after the wait and not before, so a value still at 0 means the routine has
    // not resumed.
    Routine Timed(float seconds, bool realtime, std::int64_t* resumedAt)
    {
        if (realtime)
            co_await WaitForSecondsRealtime{seconds};
        else
            co_await WaitForSeconds{seconds};
        *resumedAt = Time::frameCount();
    }

    Routine Forever(int* destroyed, int* ticks)
    {
        // Lives in the coroutine's frame. The loop has no exit, so the destructor runs when the
        // routine is torn down from outside.
        Guard guard{destroyed};
        for (;;) {
            // Counted before the wait, so the first tick already falls inside StartCoroutine.
            ++*ticks;
            co_await NextFrame{};
        }
    }

    // The name is taken by value because the coroutine keeps its parameters across suspensions; a
    // reference to the caller's temporary string would dangle after the first wait.
    Routine Child(std::string name, int frames)
    {
        // With frames at 0 the loop is skipped and the routine ends without suspending.
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        Journal().push_back(name + ".done" + std::to_string(Time::frameCount()));
    }

    Routine Parent()
    {
        co_await Child("quick", 0);  // ends at once: no suspension
        Journal().push_back("parent.after-quick" + std::to_string(Time::frameCount()));
        co_await Child("slow", 2);
        Journal().push_back("parent.after-slow" + std::to_string(Time::frameCount()));
    }

    Routine AwaitOther(RoutineHandle other)
    {
        // Waits on a routine that was started by itself, unlike Parent, which creates its children
        // in the co_await expression.
        co_await other;
        Journal().push_back("waiter.resumed" + std::to_string(Time::frameCount()));
    }

    Routine Predicate(bool* flag)
    {
        // The lambda copies the pointer, not the bool, so each check reads the test's variable as
        // it is at that moment.
        co_await WaitUntil{[flag] { return *flag; }};
        Journal().push_back("until" + std::to_string(Time::frameCount()));
        co_await WaitWhile{[flag] { return *flag; }};
        Journal().push_back("while" + std::to_string(Time::frameCount()));
    }

    Routine Throws()
    {
        // Waiting first makes the exception escape while a frame resumes the routine, not inside
        // StartCoroutine.
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }

    Routine StopsItself()
    {
        Journal().push_back("self.begin");
        // The body is executing at this point and can't be cut off in the middle. It runs on to
        // the co_await below and is not resumed from there.
        StopAllCoroutines();
        co_await NextFrame{};
        Journal().push_back("self.never");
    }
};

TEST_F(RoutineTest, RunsToItsFirstWaitInsideStartThenResumesAfterUpdate)
{
    auto* host = GameObject::Create("H")->AddComponent<Host>("h");
    Frame();  // frame 1: Start, Update
    Journal().clear();

    RoutineHandle h = host->StartCoroutine(host->Steps());
    EXPECT_EQ(Journal(), (Lines{"steps.begin"}));
    EXPECT_TRUE(h.running());
    Frame();  // frame 2
    EXPECT_EQ(Journal(), (Lines{"steps.begin", "h.Update", "steps.frame2", "h.LateUpdate", "steps.end2"}));
    EXPECT_FALSE(h.running());
    // The handle of a finished routine compares equal to nullptr, even though the handle itself
    // was never reset.
    EXPECT_TRUE(h == nullptr);
}

TEST_F(RoutineTest, TimedWaitsFollowScaledOrRealTime)
{
    auto* host = GameObject::Create("H")->AddComponent<Host>("h");
    Time::SetTimeScale(0.5f);
    // Zero stands for "not resumed yet". Thirty frames reach past both expected values, 10 and 20,
    // so a late resume would show up as a wrong number.
    std::int64_t scaled = 0, real = 0;
    host->StartCoroutine(host->Timed(0.1f, false, &scaled));
    host->StartCoroutine(host->Timed(0.1f, true, &real));
    for (int i = 0; i < 30; ++i) Frame(0.01);
    // 0.1 s of real time is 10 frames of 10 ms; 0.1 s of half-speed time is 20.
    EXPECT_EQ(real, 10);
    EXPECT_EQ(scaled, 20);
}

TEST_F(RoutineTest, WaitsForAnotherRoutineAndGoesOnWhenItEnds)
{
    auto* host = GameObject::Create("H")->AddComponent<Host>("h");
    host->SetEnabled(false);  // routines run on a disabled behaviour
    host->StartCoroutine(host->Parent());
    // The quick child never suspends, so the parent gets past it inside StartCoroutine, still at
    // frame 0. It is now waiting on the slow child.
    EXPECT_EQ(Journal(), (Lines{"h.Awake", "h.OnEnable", "h.OnDisable", "quick.done0", "parent.after-quick0"}));
    Frame();
    Frame();
    Frame();
    // The slow child began at frame 0 and waits twice, so it ends in frame 2. The third frame
    // leaves the count at 3 for the next part.
    EXPECT_EQ(JournalOf("slow."), (Lines{"slow.done2"}));
    // The parent goes on in the same pass as the child ends.
    EXPECT_EQ(JournalOf("parent.after-slow"), (Lines{"parent.after-slow2"}));

    // Started at frame 3 with three waits, so it ends in frame 6 and its waiter logs 6. The waiter
    // on the finished routine logs 3 at once, which puts it first in the list although it was
    // started second.
    RoutineHandle child = host->StartCoroutine(host->Child("other", 3));
    host->StartCoroutine(host->AwaitOther(child));
    RoutineHandle done = host->StartCoroutine(host->Child("instant", 0));
    host->StartCoroutine(host->AwaitOther(done));  // already over: no wait at all
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(JournalOf("waiter."), (Lines{"waiter.resumed3", "waiter.resumed6"}));
}

TEST_F(RoutineTest, PredicateWaitsCheckOncePerFrame)
{
    auto* host = GameObject::Create("H")->AddComponent<Host>("h");
    bool flag = true;
    host->StartCoroutine(host->Predicate(&flag));
    Frame();  // already true, but a wait lasts at least to the next frame
    EXPECT_EQ(JournalOf("until"), (Lines{"until1"}));
    Frame();
    Frame();
    // The second wait began in frame 1 and held through frames 2 and 3. The flag is cleared before
    // frame 4, whose check lets the routine go on.
    flag = false;
    Frame();
    EXPECT_EQ(JournalOf("while"), (Lines{"while4"}));
}

TEST_F(RoutineTest, StoppedByHandleByStopAllByDeactivationAndByDestroyButNotByDisable)
{
    // One way of ending a routine. The action gets both host and handle so that a single signature
    // fits all rows, and the bool says whether the routine is expected to end.
    struct Case {
        const char* name;
        std::function<void(Host*, RoutineHandle&)> stop;
        bool stops;
    };
    const Case cases[] = {
        {"StopCoroutine", [](Host* h, RoutineHandle& r) { h->StopCoroutine(r); }, true},
        {"StopAllCoroutines", [](Host* h, RoutineHandle&) { h->StopAllCoroutines(); }, true},
        {"deactivate object", [](Host* h, RoutineHandle&) { h->gameObject()->SetActive(false); }, true},
        {"deactivate parent", [](Host* h, RoutineHandle&) { h->transform()->parent()->gameObject()->SetActive(false); },
         true},
        {"destroy", [](Host* h, RoutineHandle&) { Object::Destroy(h->gameObject()); }, true},
        {"disable behaviour", [](Host* h, RoutineHandle&) { h->SetEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        GameObject* parent = GameObject::Create("P");
        GameObject* go = GameObject::Create("H");
        go->transform()->SetParent(parent->transform());
        auto* host = go->AddComponent<Host>("h");
        int destroyed = 0, ticks = 0;
        // The tick count tells the outcomes apart: one tick here and one in the frame before the
        // stop make 2. The two frames after it add 2 more, giving 4, if the routine goes on.
        RoutineHandle r = host->StartCoroutine(host->Forever(&destroyed, &ticks));
        Frame();
        c.stop(host, r);
        Frame();
        Frame();
        if (c.stops) {
            EXPECT_EQ(ticks, 2);
            EXPECT_EQ(destroyed, 1);
            EXPECT_FALSE(r.running());
        } else {
            EXPECT_EQ(ticks, 4);
            EXPECT_TRUE(r.running());
        }
        // A routine still running holds pointers to this iteration's locals:
        // end it while they live, not in the next reset.
        ResetEngine();
        // Holds for both outcomes: a stopped routine is not released a second time, and one still
        // running is released by the reset.
        EXPECT_EQ(destroyed, 1);
    }
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused)
{
    LogCapture capture;
    GameObject* go = GameObject::Create("H");
    auto* host = go->AddComponent<Host>("h");
    go->SetActive(false);
    int destroyed = 0, ticks = 0;
    // The call to Forever() creates the routine without running its body. A refused start
    // therefore discards it before the Guard exists, which is why destroyed stays 0 as well.
    RoutineHandle r = host->StartCoroutine(host->Forever(&destroyed, &ticks));
    EXPECT_FALSE(r.running());
    EXPECT_EQ(ticks, 0);  // its body never ran
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged)
{
    LogCapture capture;
    auto* host = GameObject::Create("H")->AddComponent<Host>("h");
    RoutineHandle r = host->StartCoroutine(host->Throws());
    Frame();
    EXPECT_FALSE(r.running());
    EXPECT_EQ(capture.messages(LogType::Exception), (Lines{"routine failed"}));
    EXPECT_EQ(capture.entries().back().stack, "routine of H");
    // One more frame shows that the host outlives its failed routine: it was updated in the frame
    // of the throw and again in this one.
    Frame();
    EXPECT_EQ(host->updates, 2);
}

TEST_F(RoutineTest, RoutineThatStopsItselfEndsAtItsNextWait)
{
    auto* host = GameObject::Create("H")->AddComponent<Host>("h");
    RoutineHandle r = host->StartCoroutine(host->StopsItself());
    Frame();
    EXPECT_FALSE(r.running());
    EXPECT_EQ(JournalOf("self."), (Lines{"self.begin"}));
}

TEST_F(RoutineTest, InvokeAndInvokeRepeatingFollowScaledTime)
{
    auto* host = GameObject::Create("H")->AddComponent<Host>("h");
    int once = 0, repeated = 0;
    EXPECT_FALSE(host->IsInvoking());
    host->CancelInvoke();  // nothing to cancel yet
    host->Invoke([&] { ++once; }, 0.05f);
    // The first number is the delay before the first call, the second the interval between later
    // ones.
    host->InvokeRepeating([&] { ++repeated; }, 0.02f, 0.03f);
    EXPECT_TRUE(host->IsInvoking());
    for (int i = 0; i < 10; ++i) Frame(0.01);  // t = 0.1: repeats at 0.02, 0.05, 0.08
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);
    // The next repeat would be due at 0.11, so without the cancel the ten frames up to t = 0.2
    // would push the count past 3.
    host->CancelInvoke();
    EXPECT_FALSE(host->IsInvoking());
    for (int i = 0; i < 10; ++i) Frame(0.01);
    EXPECT_EQ(repeated, 3);
}

}  // namespace
