/*
 * Checks the services around the frame loop: the main-thread queue, background tasks, application
 * paths and stored preferences. Work from other threads is posted to the queue and run during a
 * frame, and background results come back to the main thread the same way in time for a routine to
 * await them. Threads are joined, or held at a condition variable until the test lets them go, so
 * that the checks don't depend on timing. The fixture points the storage paths into a temporary
 * folder before a test body runs.
 */
#include "CoreFixture.h"

#include "engine/core/Application.h"
#include "engine/core/BackgroundTask.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Prefs.h"
#include "engine/core/Routine.h"
#include "support/TempDir.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace engine;
using namespace coretest;

namespace {

class ServicesTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        Application::Settings s;
        s.persistentDataPath = (dir / "data").string();
        s.storageRoots = {(dir / "sdcard").string(), (dir / "usb").string()};
        // Has to come after any engine reset, since a reset puts the environment's settings back
        // and would undo these paths.
        Application::Configure(s);
    }
    // Being a member, the folder object exists before SetUp uses it and lasts until the fixture is
    // destroyed, after the test body.
    orvex::testing::TempDir dir;
};

// Steps frames until `done`, giving a real worker thread a generous 30 s.
template <class F>
bool FramesUntil(F done)
{
    // The steady clock is not moved by changes to the system time, so the limit holds.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        // Engine time advances by a fixed 1/72 s however long the loop really takes. The yield
        // gives the worker a chance to run between frames.
        Runtime::Step(1.0 / 72.0);
        std::this_thread::yield();
    }
    // Asks once more instead of reporting a timeout, so work that finishes right at the deadline
    // still counts.
    return done();
}

TEST_F(ServicesTest, WorkPostedFromOtherThreadsRunsOnTheMainThreadInTheNextFrame)
{
    std::vector<int> order;
    bool allOnMain = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i)
                MainThreadQueue::Post([&, t] {
                    // The flag and the vector need no lock, as the posted actions run one after
                    // another on the main thread. t is captured by value; by reference it would
                    // name a loop variable that is gone by then.
                    allOnMain = allOnMain && MainThreadQueue::IsMainThread();
                    order.push_back(t);
                });
        });
    // Joining first makes the count exact: 4 threads x 25 posts = 100, and nothing more is coming.
    for (auto& th : threads) th.join();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(MainThreadQueue::pending(), 100u);

    int reposted = 0;
    // The inner action is queued while the frame is working through the queue and has to wait for
    // the next one, so an action that reposts itself can't keep a frame from ending.
    MainThreadQueue::Post([&] { MainThreadQueue::Post([&] { ++reposted; }); });
    MainThreadQueue::Post([] { throw std::runtime_error("bad action"); });
    LogCapture capture;
    Frame();
    EXPECT_EQ(order.size(), 100u);
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(reposted, 0);  // posted while running: next frame
    EXPECT_TRUE(capture.Contains(LogType::Exception, "bad action"));
    Frame();
    EXPECT_EQ(reposted, 1);
}

class Waiter : public Behaviour {
public:
    std::string outcome;
    // The shared pointer is taken by value, so the routine keeps the task alive while it is
    // suspended.
    Routine Await(std::shared_ptr<BackgroundTask<int>> task)
    {
        co_await task;
        // failed() comes first because result() is an optional and must hold a value before it is
        // dereferenced. A non-empty outcome also tells the test that the wait is over.
        outcome = task->failed() ? "failed: " + task->errorMessage() : "got " + std::to_string(*task->result());
    }
};

TEST_F(ServicesTest, BackgroundResultReachesTheMainThreadAndARoutine)
{
    // The worker waits for the test's go-ahead, so "not done yet" is certain.
    std::mutex m;
    std::condition_variable cv;
    bool go = false;
    auto task = RunInBackground([&] {
        std::unique_lock lock(m);
        // The predicate covers a wake-up without cause as well as a go-ahead given before the
        // worker gets here.
        cv.wait(lock, [&] { return go; });
        return 42;
    });
    auto* waiter = GameObject::Create("W")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Await(task));
    Frame();
    EXPECT_FALSE(task->isDone());
    EXPECT_FALSE(task->result().has_value());
    {
        // The lock ends with this block, before the notify, so the woken worker can take the mutex
        // at once.
        std::lock_guard lock(m);
        go = true;
    }
    cv.notify_all();
    ASSERT_TRUE(FramesUntil([&] { return !waiter->outcome.empty(); }));
    EXPECT_EQ(waiter->outcome, "got 42");

    LogCapture capture;
    // The return type must be written out: a body that just throws would be deduced as void, and
    // Waiter takes a task of int.
    auto failing = RunInBackground([]() -> int { throw std::runtime_error("disk gone"); });
    auto* second = GameObject::Create("W2")->AddComponent<Waiter>();
    second->StartCoroutine(second->Await(failing));
    ASSERT_TRUE(FramesUntil([&] { return !second->outcome.empty(); }));
    EXPECT_EQ(second->outcome, "failed: disk gone");
    EXPECT_TRUE(capture.Contains(LogType::Exception, "disk gone"));
}

TEST_F(ServicesTest, AwaitedBackgroundWorkIsTakenInTheFrameAfterItStartedHoweverLongItTakes)
{
    // The slow worker is let go only once the frame has begun, so it is
    // certainly unfinished when the frame reaches the hand-back point.
    Runtime::SetAwaitBackgroundWork(true);
    std::mutex m;
    std::condition_variable cv;
    bool go = false;
    std::vector<std::string> order;
    auto slow = RunInBackground([&] {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return go; });
        // Posted before the task returns, and expected to run before the PreUpdate hook sees the
        // task as done.
        MainThreadQueue::Post([&] { order.push_back("posted by the slow work"); });
        return 1;
    });
    auto quick = RunInBackground([] { return 2; });
    std::thread releaser;
    Runtime::AddHook(FramePhase::FrameStart, [&] {
        // The hook can run in more than one frame. Assigning to a std::thread that is still
        // joinable would terminate the program.
        if (releaser.joinable()) return;
        releaser = std::thread([&] {
            {
                std::lock_guard lock(m);
                go = true;
            }
            cv.notify_all();
        });
    });
    // Samples both tasks in the same frame. Seeing the slow one done here means the frame waited
    // for it before PreUpdate.
    Runtime::AddHook(FramePhase::PreUpdate, [&] {
        order.push_back(std::string("slow ") + (slow->isDone() ? "done" : "running") + ", quick " +
                        (quick->isDone() ? "done" : "running"));
    });

    Frame();
    // The thread uses the mutex, the condition variable and the flag, all locals of this test, so
    // it must end before they go. Destroying it unjoined would terminate the program.
    releaser.join();
    EXPECT_EQ(order, (std::vector<std::string>{"posted by the slow work", "slow done, quick done"}));
    EXPECT_EQ(slow->result(), 1);
    EXPECT_EQ(quick->result(), 2);

    ResetEngine();
    EXPECT_FALSE(Runtime::awaitsBackgroundWork()) << "a reset ends the awaiting";
}

TEST_F(ServicesTest, PathsComeFromSettingsAndDefaults)
{
    EXPECT_EQ(Application::persistentDataPath(), (dir / "data").string());
    // The fixture sets no data path, so this is the default: "app" below the persistent folder.
    EXPECT_EQ(Application::dataPath(), (dir / "data" / "app").string());
    // The fixture names this folder without creating it, so it was made along the way by the
    // application code.
    EXPECT_TRUE(std::filesystem::is_directory(Application::persistentDataPath()));
    EXPECT_EQ(Application::storageRoots(),
              (std::vector<std::string>{(dir / "sdcard").string(), (dir / "usb").string()}));
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_FALSE(Application::isEditor());

    RuntimePlatform p;
    // Upper and lower case don't matter in the name. An unknown name is reported through the
    // return value.
    EXPECT_TRUE(ParseRuntimePlatform("windowsplayer", p));
    EXPECT_EQ(p, RuntimePlatform::WindowsPlayer);
    EXPECT_FALSE(ParseRuntimePlatform("toaster", p));

    Application::SetTargetFrameRate(90);
    EXPECT_EQ(Application::targetFrameRate(), 90);
    ResetEngine();
    EXPECT_EQ(Application::targetFrameRate(), -1);
    // Reset goes back to the environment's settings, never this test's folder.
    EXPECT_NE(Application::persistentDataPath(), (dir / "data").string());
}

TEST_F(ServicesTest, PrefsKeepTypesAndSurviveASaveAndReload)
{
    EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
    Prefs::SetInt("volume", 8);
    Prefs::SetFloat("height", 1.68f);
    // The quotes check that the text is escaped on saving and restored on loading.
    Prefs::SetString("name", "Player \"One\"");
    // A value of another type is not converted: the stored int 8 read as a float gives the
    // fallback, the same as a missing key.
    EXPECT_EQ(Prefs::GetFloat("volume", -1.0f), -1.0f);  // stored as an int
    EXPECT_EQ(Prefs::GetString("height", "none"), "none");
    ASSERT_TRUE(Prefs::Save());

    Prefs::Reset();  // forget memory; read the file again
    EXPECT_EQ(Prefs::GetInt("volume"), 8);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("height"), 1.68f);
    EXPECT_EQ(Prefs::GetString("name"), "Player \"One\"");
    Prefs::DeleteKey("volume");
    EXPECT_FALSE(Prefs::HasKey("volume"));
    // The delete changed the copy in memory; without a Save the next access reads "volume" from
    // the file again.
    Prefs::Reset();  // unsaved delete is lost
    EXPECT_TRUE(Prefs::HasKey("volume"));
}

TEST_F(ServicesTest, UnreadablePrefsFileStartsEmptyWithAWarning)
{
    // Written before the first access to the preferences in this test, because the file is read
    // when a value is first asked for.
    orvex::testing::writeFile(Prefs::filePath(), "{ not json");
    LogCapture capture;
    EXPECT_EQ(Prefs::GetInt("volume", 3), 3);
    EXPECT_EQ(capture.Count(LogType::Warning), 1u);
    Prefs::SetInt("volume", 4);
    // Replaces the unreadable text with a valid file, so the value 4 can be read back after the
    // reset.
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("volume"), 4);
}

}  // namespace
