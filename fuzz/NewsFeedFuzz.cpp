// The news feed's reply, and a profile or playlist file it links to, as the
// menu imports them: never an exception, and a notice only when it parsed.

#include "fuzz/FuzzSupport.h"
#include "online/news/Notice.h"
#include "state/CustomPlaylist.h"
#include "state/CustomProfilesList.h"

#include <filesystem>
#include <system_error>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvex::fuzz::FreshEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(orvex::fuzz::AsText(data, size));
    std::string error;
    if (auto notices = orvex::NewsUpdates::NoticeFeed::Parse(text, error)) {
        for (const auto& notice : orvex::NewsUpdates::NoticeFeed::Filter(std::move(*notices))) {
            (void)orvex::NewsUpdates::NoticeFeed::ButtonFor(notice.action);
            (void)orvex::NewsUpdates::NoticeFeed::IsHttpsAddress(notice.url);
            (void)orvex::NewsUpdates::NoticeFeed::ParseLink(notice.url);
        }
    } else if (error.empty()) {
        orvex::fuzz::Fail("a refused feed gave no cause");
    }
    // The lists in memory only: a read that never happened saves nothing.
    orvex::CustomPlaylist playlists;
    (void)playlists.AddFromString(text);
    orvex::CustomProfilesList profiles;
    (void)profiles.AddFromString(text);
    // Refused texts append to the error log; keep it from growing for hours.
    std::error_code removed;
    std::filesystem::remove(orvex::fuzz::DataFolder() / "ErrorLog.txt", removed);
    return 0;
}
