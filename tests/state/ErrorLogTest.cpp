/*
 * Exercises the error log that Game_InfoProvider writes through its static WriteToLogFile and
 * through messages arriving from the engine log. Writing needs a live provider, so tests create
 * one first and then read the file back. Outside debug mode an entry is dropped if it repeats the
 * last one or follows it too soon, unless it is forced. Write failures stay inside the logger, and
 * entries from several threads must each arrive whole.
 */
#include "state/Game_InfoProvider.h"
#include "support/StateTestFixture.h"

#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace statetest {
namespace {

using orvex::Game_InfoProvider;

class ErrorLogTest : public StateTest {};

TEST_F(ErrorLogTest, EntryIsTimeColonMessageThenPlatformNewline)
{
    CreateProvider();
    Game_InfoProvider::WriteToLogFile("first");
    EXPECT_EQ(logText(), "03/07/2026 14:05:09: first\n\n");

    // Debug mode is on from creation, so a repeat right away is written too.
    Game_InfoProvider::WriteToLogFile("first");
    EXPECT_EQ(logText(), "03/07/2026 14:05:09: first\n\n03/07/2026 14:05:09: first\n\n");
}

TEST_F(ErrorLogTest, WindowsBuildEndsEntriesWithItsOwnNewline)
{
    // The platform is set before the provider is created. The expected text shows two line ends: a
    // plain "\n" after the message on either platform, then the platform's own, here "\r\n".
    Configure({}, engine::RuntimePlatform::WindowsPlayer);
    CreateProvider();
    Game_InfoProvider::WriteToLogFile("x");
    EXPECT_EQ(logText(), "03/07/2026 14:05:09: x\n\r\n");
}

TEST_F(ErrorLogTest, OutsideDebugModeRepeatsAndQuickLinesAreDroppedUnlessForced)
{
    struct Step {
        double advance;  // seconds of frames before the write
        const char* message;
        bool force;
        bool written;
    };
    // Time adds up across the steps, so the writes happen at 0.5, 1.1, 3.1, 3.1, 3.3, 3.5 and 4.5
    // s. The "b" at 3.3 s is dropped although the last unforced entry was at 1.1 s, which shows
    // that a forced write also restarts the one-second interval.
    const Step steps[] = {
        {0.5, "a", false, false},  // less than 1 s after start-up (the last entry time is 0)
        {0.6, "a", false, true},   // 1.1 s
        {2.0, "a", false, false},  // a repeat, however late
        {0.0, "a", true, true},    // forced
        {0.2, "b", false, false},  // different, but within 1 s of the forced one
        {0.2, "b", true, true},    // forced again
        {1.0, "c", false, true},   // different and 1 s later
    };
    Game_InfoProvider* provider = CreateProvider();
    provider->OnDebugMode = false;
    std::vector<std::string> expected;
    for (const Step& s : steps) {
        // The small tolerance absorbs rounding: ten additions of 0.1 end just below 1.0, and
        // without it the last step would run an eleventh frame.
        for (double t = 0; t < s.advance - 1e-9; t += 0.1) Frame(0.1);
        Game_InfoProvider::WriteToLogFile(s.message, s.force);
        if (s.written) expected.push_back(s.message);
        EXPECT_EQ(LogMessages(logText()), expected) << "after writing " << s.message;
    }
}

TEST_F(ErrorLogTest, NothingIsWrittenWithoutAnInstance)
{
    // Both writes are forced, so neither the repeat rule nor the time rule can explain the absent
    // file. One comes before the provider exists and one after its object is destroyed.
    Game_InfoProvider::WriteToLogFile("lost", true);
    Game_InfoProvider* provider = CreateProvider();
    engine::Object::DestroyImmediate(provider->gameObject());
    Game_InfoProvider::WriteToLogFile("lost too", true);
    EXPECT_FALSE(fs::exists(errorLog()));
}

TEST_F(ErrorLogTest, AFailingWriteIsSwallowed)
{
    CreateProvider();
    fs::create_directories(errorLog());  // a folder where the file should be
    EXPECT_NO_THROW(Game_InfoProvider::WriteToLogFile("cannot be written"));
    EXPECT_TRUE(fs::is_directory(errorLog()));
}

TEST_F(ErrorLogTest, OnlyExceptionsFromTheEngineLogReachTheFile)
{
    CreateProvider();
    engine::Log::Error("an error");
    engine::Log::Warning("a warning");
    engine::Log::Write(engine::LogType::Assert, "an assert");
    engine::Log::Write(engine::LogType::Exception, "boom", "at Update of Note");
    // The entry joins a fixed prefix, the message and the stack text with single spaces. The
    // error, warning and assert before it leave no trace.
    EXPECT_EQ(LogMessages(logText()), std::vector<std::string>{"Uncaught Exception boom at Update of Note"});
}

TEST_F(ErrorLogTest, ExceptionLoggedOnAnotherThreadBecomesOneEntry)
{
    CreateProvider();
    std::thread worker([] { engine::Log::Exception(std::runtime_error("disk gone"), "library scan"); });
    // No frame is run between the join and the read, so the entry must already be in the file when
    // the logging call returns on the worker.
    worker.join();
    auto messages = LogMessages(logText());
    ASSERT_EQ(messages.size(), 1u);
    // A search limited to position 0 is a prefix test: the exception text comes first, and the
    // context may stand anywhere after it.
    EXPECT_EQ(messages[0].rfind("Uncaught Exception disk gone ", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("library scan"), std::string::npos) << messages[0];
}

TEST_F(ErrorLogTest, ThreadsLoggingAtOnceNeverMixTheirEntries)
{
    CreateProvider();
    constexpr int THREADS = 6;
    constexpr int EACH = 200;
    // Long messages make a torn or interleaved append visible.
    const std::string padding(300, 'x');

    std::mutex m;
    std::condition_variable cv;
    bool go = false;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            {
                std::unique_lock lock(m);
                // Holds the workers back so that their writes overlap as much as possible. The
                // predicate covers a worker that arrives after the notification, and the timeout
                // keeps a missed start from hanging the test.
                cv.wait_for(lock, std::chrono::seconds(30), [&] { return go; });
            }
            for (int i = 0; i < EACH; ++i)
                Game_InfoProvider::WriteToLogFile("t" + std::to_string(t) + "-" + std::to_string(i) + "-" + padding);
        });
    {
        std::lock_guard lock(m);
        go = true;
    }
    cv.notify_all();
    // The main thread logs at the same time.
    for (int i = 0; i < EACH; ++i) Game_InfoProvider::WriteToLogFile("main-" + std::to_string(i) + "-" + padding);
    for (auto& th : threads) th.join();

    std::set<std::string> seen;
    for (const std::string& message : LogMessages(logText())) {
        // The size is compared first because the subtraction in the next condition is unsigned and
        // would wrap around for a short entry. An entry passes only if it ends in the complete
        // padding and has a tag before it.
        ASSERT_TRUE(message.size() > padding.size() &&
                    message.compare(message.size() - padding.size(), padding.size(), padding) == 0)
            << "torn entry: " << message.substr(0, 40);
        seen.insert(message.substr(0, message.size() - padding.size()));
    }
    // Six workers and the main thread write 200 distinct tags each, so 1400 must be present. A
    // lost entry lowers the count. Debug mode stays on here, otherwise the one-second rule would
    // drop nearly all of them.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>((THREADS + 1) * EACH));
}

}  // namespace
}  // namespace statetest
