/*
 * Tests a one-shot connectivity check against a local HTTP server and against a port that refuses
 * connections. Start launches a request and returns whether it did so, and the callback later
 * reports the outcome while engine frames are being stepped. Any HTTP response means connected,
 * whatever its status, and only a transport failure means offline. Each test therefore has to pump
 * frames until the check is done.
 */
#include "state/InternetCheck.h"

#include "support/ClosedPort.h"

#include "engine/core/Runtime.h"
#include "engine/web/LocalServer.h"
#include "engine/web/WebClient.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using orvex::InternetCheck;
using orvex::testing::LocalServer;
using statetest::ClosedPort;

// Resets the engine before and after each test and drops the default web client afterwards, so
// that requests and callbacks don't carry over into the next test.
class InternetCheckTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetEngine(); }
    void TearDown() override
    {
        engine::ResetEngine();
        engine::WebClient::ResetDefault();
    }

    // Runs frames (which hand finished requests back) until the check is done.
    static bool RunUntilDone(const InternetCheck& check)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!check.done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Waits up to 200 ms for a finished request so the loop doesn't spin, then steps a
            // frame to deliver it. The deadline uses the steady clock, which changes to the system
            // time don't affect.
            engine::WebClient::Default().WaitForCompleted(std::chrono::milliseconds(200));
            engine::Runtime::Step(1.0 / 72.0);
        }
        return true;
    }
};

TEST_F(InternetCheckTest, AnyAnswerCountsAsConnected)
{
    LocalServer server;
    server.server.Get("/ok",
                      [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    server.server.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    server.Start();

    // No handler is registered for "/missing", so the server answers 404. Together with the 500
    // this covers client and server errors.
    for (const char* path : {"/ok", "/broken", "/missing"}) {
        InternetCheck check;
        int calls = 0;
        bool connected = false;
        // The callback captures locals of this loop round by reference, so the check has to finish
        // before the round ends.
        ASSERT_TRUE(check.Start(server.Url(path), [&](bool c, const std::string&) {
            ++calls;
            connected = c;
        }));
        ASSERT_TRUE(RunUntilDone(check)) << path;
        EXPECT_EQ(calls, 1) << path;
        EXPECT_TRUE(connected) << path;
    }
}

TEST_F(InternetCheckTest, NetworkErrorIsOfflineWithTheErrorText)
{
    InternetCheck check;
    // Starts out true, so a callback that never ran would fail the test too.
    bool connected = true;
    std::string error;
    ASSERT_TRUE(
        check.Start("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", [&](bool c, const std::string& e) {
            connected = c;
            error = e;
        }));
    ASSERT_TRUE(RunUntilDone(check));
    EXPECT_FALSE(connected);
    EXPECT_FALSE(error.empty());
}

TEST_F(InternetCheckTest, ChecksOnceAndNotWithoutAnAddress)
{
    LocalServer server;
    int hits = 0;
    server.server.Get("/", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content("", "text/plain");
    });
    server.Start();

    InternetCheck check;
    int calls = 0;
    EXPECT_TRUE(check.Start(server.Url("/"), [&](bool, const std::string&) { ++calls; }));
    EXPECT_FALSE(check.Start(server.Url("/"), [&](bool, const std::string&) { ++calls; }));
    ASSERT_TRUE(RunUntilDone(check));
    // Being done covers only the first request. Waiting for an idle client and stepping once more
    // gives a wrongly sent second request time to reach the server and its callback.
    engine::WebClient::Default().WaitUntilIdle(std::chrono::seconds(20));
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hits, 1);

    InternetCheck unset;
    EXPECT_FALSE(unset.Start("", [&](bool, const std::string&) { ++calls; }));
    // A refused start leaves the check in its unstarted state.
    EXPECT_FALSE(unset.started());
}

}  // namespace
