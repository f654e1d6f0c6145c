// The room server's matchmaking reply: a seat with all three ids, or a
// failure; never an exception on the socket's thread.

#include "engine/services/MatchmakeReply.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto reply = engine::ReadMatchmakeReply(orvex::fuzz::AsText(data, size));
    if (reply.seated && (reply.sessionId.empty() || reply.roomId.empty() || reply.processId.empty()))
        orvex::fuzz::Fail("a seat without its ids");
    if (reply.seated && !reply.failure.empty()) orvex::fuzz::Fail("a seat with a failure");
    return 0;
}
