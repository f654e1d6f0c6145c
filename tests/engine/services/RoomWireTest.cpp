/*
 * Feeds hand-built and round-tripped frames to ReadFrame. Malformed input has to give an empty
 * result and a reason through the out string, while a good frame has to return its kind, type and
 * values unchanged.
 */
#include "engine/services/RoomWire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine::roomwire;
using nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

// Builds a frame as kind byte 17, a msgpack short-string header and the type, then the body copied
// unchecked so that a case can hold broken bytes. "ev" gives 17, 0xa2, 'e', 'v'. The header has
// five bits for the length, so a type may have at most 31 characters.
Bytes Data(const std::string& type, Bytes body)
{
    Bytes frame{17, static_cast<std::uint8_t>(0xa0 | type.size())};
    for (char c : type) frame.push_back(static_cast<std::uint8_t>(c));
    for (std::uint8_t b : body) frame.push_back(b);
    return frame;
}

TEST(RoomWireTest, AFrameThatIsNotWholeIsRefusedWithItsReason)
{
    // The final 0x01 completes the innermost array, so the bytes are well-formed msgpack and depth
    // is the only ground for refusal.
    Bytes deep(65, 0x91);  // 65 nested one-item arrays
    deep.push_back(0x01);
    struct Case {
        const char* what;
        Bytes frame;
        const char* reason;
    };
    // Reasons are matched as substrings. 0x93 promises three items but one follows; 0xdd with four
    // 0xff bytes announces 4294967295 items and supplies none.
    const std::vector<Case> cases{
        {"empty", {}, "empty frame"},
        {"unknown kind", {99, 1}, "unknown frame kind 99"},
        {"no type", {17, 0x01}, "without a message type"},
        {"not msgpack", Data("ev", {0xc1}), "message \"ev\""},
        {"truncated", Data("ev", {0x93, 0x01}), "message \"ev\""},
        {"trailing bytes", Data("ev", {0x01, 0x02}), "bytes after the value"},
        {"nested too deep", Data("ev", deep), "message \"ev\""},
        {"a length that lies", Data("ev", {0xdd, 0xff, 0xff, 0xff, 0xff}), "message \"ev\""},
        {"error frame without a code", {11}, "error frame without a code"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(ReadFrame(c.frame.data(), c.frame.size(), &why)) << c.what;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }
}

TEST(RoomWireTest, ValuesKeepTheirTypesAndCustomTypesTheirCode)
{
    json body = json::array({"text", -3, 7u, 2.5, true, nullptr, json::binary({1, 2}), json::binary({9}, 5),
                             json{{"k", json::array({1})}}});
    Bytes frame = DataFrame("ev", body);
    auto read = ReadFrame(frame.data(), frame.size());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind, FrameKind::DataBytes);
    EXPECT_EQ(read->type, "ev");
    EXPECT_EQ(read->body, body);
    EXPECT_TRUE(read->body[3].is_number_float());
    EXPECT_FALSE(read->body[6].get_binary().has_subtype());
    EXPECT_EQ(read->body[7].get_binary().subtype(), 5);

    // The server's error frame: a code and its message.
    Bytes error{11, 0xcd, 0x10, 0x77, 0xa6, 'B', 'a', 'n', 'n', 'e', 'd'};
    auto refused = ReadFrame(error.data(), error.size());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorCode, 4215);
    EXPECT_EQ(refused->errorMessage, "Banned");
}

}  // namespace
