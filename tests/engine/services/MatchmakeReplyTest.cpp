/*
 * Feeds ReadMatchmakeReply literal reply bodies and checks the plain result it returns: a full
 * seat, a table of bodies that give no seat, and a seat without an address. Failure texts are
 * compared whole, so rewording one means changing the table.
 */
#include "engine/services/MatchmakeReply.h"

#include <gtest/gtest.h>

namespace {

using engine::ReadMatchmakeReply;

TEST(MatchmakeReply, ASeatReadsAndAnythingElseIsAFailureNeverAnException)
{
    const auto seated = ReadMatchmakeReply(
        R"({"sessionId":"s1","room":{"roomId":"r1","processId":"p1","publicAddress":"10.0.0.2:2567"}})");
    EXPECT_TRUE(seated.seated);
    EXPECT_EQ(seated.sessionId, "s1");
    EXPECT_EQ(seated.roomId, "r1");
    EXPECT_EQ(seated.processId, "p1");
    EXPECT_EQ(seated.publicAddress, "10.0.0.2:2567");
    EXPECT_TRUE(seated.failure.empty());

    struct Case {
        const char* body;
        int code;
        const char* failure;
    };
    // [1,2] is valid JSON but no object, and gets the same failure as the HTML page. 99999999999
    // does not fit an int, so the code reads as 0 while the text "big" is kept. An error of the
    // wrong type still gives no seat, with an empty failure.
    const Case cases[] = {
        {"<html>busy</html>", 0, "the room server's matchmaking reply is not JSON"},
        {"[1,2]", 0, "the room server's matchmaking reply is not JSON"},
        {R"({"error":"room is full","code":4212})", 4212, "room is full"},
        {R"({"error":7,"code":"x"})", 0, ""},
        {R"({"error":"big","code":99999999999})", 0, "big"},
        // Values of the wrong type count as missing.
        {R"({"sessionId":5,"room":{"roomId":"r","processId":"p"}})", 0,
         "the room server's matchmaking reply lacks the seat"},
        {R"({"sessionId":"s","room":"r1"})", 0, "the room server's matchmaking reply lacks the seat"},
        {R"({"sessionId":"s","room":{"roomId":["r"],"processId":"p"}})", 0,
         "the room server's matchmaking reply lacks the seat"},
    };
    for (const Case& c : cases) {
        // Names the body in a failed check, as the cases share these lines.
        SCOPED_TRACE(c.body);
        const auto reply = ReadMatchmakeReply(c.body);
        EXPECT_FALSE(reply.seated);
        EXPECT_EQ(reply.code, c.code);
        EXPECT_EQ(reply.failure, c.failure);
    }
    // A wrongly typed address is left out; the seat holds.
    const auto noAddress =
        ReadMatchmakeReply(R"({"sessionId":"s","room":{"roomId":"r","processId":"p","publicAddress":1}})");
    EXPECT_TRUE(noAddress.seated);
    EXPECT_EQ(noAddress.publicAddress, "");
}

}  // namespace
