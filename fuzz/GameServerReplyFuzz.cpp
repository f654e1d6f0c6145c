// A reply of the game server or of a board: the login exchange, a board page
// and the two challenge lists, read as the client reads them; what goes into the error log
// of a reply holds no line break, NUL or byte that is not UTF-8.

#include "engine/util/Utf.h"
#include "fuzz/FuzzSupport.h"
#include "online/server/BoardRecords.h"
#include "online/server/GameServerClient.h"
#include "online/server/GameServerProtocol.h"
#include "online/server/OrvexChallenge.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvex::fuzz::FreshEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(orvex::fuzz::AsText(data, size));
    (void)orvex::LeaderboardAuthResponce::Parse(text);
    // A board page that does not read throws std::exception, which its caller turns into a log line.
    try {
        (void)orvex::RequestLeaderboard::Parse(text);
    } catch (const std::exception&) {
    }
    // The lists as the client reads them: a reply that does not read leaves them empty.
    orvex::OrvexChallenges lists(text, std::nullopt, true);
    lists.SetFinishedChallenges(text, false);
    (void)orvex::OrvexChallenges::ParseDate(text);
    std::error_code removed;
    std::filesystem::remove(orvex::fuzz::DataFolder() / "ErrorLog.txt", removed);
    const std::string logged = orvex::GameServerClient::MaskedReply(text);
    if (std::any_of(logged.begin(), logged.end(), [](char c) { return c == '\n' || c == '\r' || c == '\0'; }))
        orvex::fuzz::Fail("a reply put a raw line break or NUL into the log text");
    if (!engine::utf::isValid(logged)) orvex::fuzz::Fail("a reply put bytes that are not UTF-8 into the log text");
    return 0;
}
