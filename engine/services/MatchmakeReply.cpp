/*
 * Turns a matchmaking body into a MatchmakeReply. An error member wins over any seat beside it,
 * and a seat counts only when the session, room and process ids are all non-empty strings.
 */
#include "engine/services/MatchmakeReply.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace engine {

namespace {

std::string StringMember(const nlohmann::json& object, const char* key)
{
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

MatchmakeReply ReadMatchmakeReply(std::string_view body)
{
    MatchmakeReply reply;
    // With exceptions off, a body that does not parse gives a discarded value, which is no object,
    // so broken JSON and a bare array end in the same failure.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) {
        reply.failure = "the room server's matchmaking reply is not JSON";
        return reply;
    }
    if (json.contains("error")) {
        auto code = json.find("code");
        if (code != json.end() && code->is_number_integer()) {
            const auto value = code->get<std::int64_t>();
            // A code beyond 32 bits, such as 3000000000, reads as 0, the same as no code.
            reply.code = value >= INT32_MIN && value <= INT32_MAX ? static_cast<int>(value) : 0;
        }
        reply.failure = StringMember(json, "error");
        return reply;
    }
    reply.sessionId = StringMember(json, "sessionId");
    if (auto room = json.find("room"); room != json.end() && room->is_object()) {
        reply.roomId = StringMember(*room, "roomId");
        reply.processId = StringMember(*room, "processId");
        reply.publicAddress = StringMember(*room, "publicAddress");
    }
    if (reply.sessionId.empty() || reply.roomId.empty() || reply.processId.empty()) {
        reply.failure = "the room server's matchmaking reply lacks the seat";
        return reply;
    }
    reply.seated = true;
    return reply;
}

}  // namespace engine
