#pragma once

#include <string>
#include <string_view>

namespace engine {

// The room server's answer to a matchmaking request, read from its body: the
// seat (session, room and process ids, and where the room listens when the
// server names another address), or why there is none. Any body reads: a
// value of the wrong type counts as missing.
struct MatchmakeReply {
    bool seated = false;
    int code = 0;         // the server's error code, 0 when it gave none
    std::string failure;  // empty when seated
    std::string sessionId;
    std::string roomId;
    std::string processId;
    std::string publicAddress;  // empty: the address that was asked
};

MatchmakeReply ReadMatchmakeReply(std::string_view body);

}  // namespace engine
