#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex::NewsUpdates {

// One item of the website's news list.
struct Notice {
    std::int64_t id = 0;
    std::string date;
    std::string title;
    std::string content;
    std::string url;
    std::string build_version;
    std::string action;
    std::string platform;  // the item's tags, comma-separated
    std::string image;

    bool operator==(const Notice&) const = default;
};

// The button an item offers, by its action.
enum class NoticeButton { Play, Try, AddProfile, AddPlaylist, Visit };

// An in-game link: the dotted tokens before the ":" and the pointer's target after it.
struct DeepLink {
    std::vector<std::string> tokens;
    std::string target;
};

class NoticeFeed {
public:
    // The news list and a downloaded profile or playlist are refused above
    // this size: the game holds them whole in memory.
    static constexpr std::size_t MAX_FEED_BYTES = 1024 * 1024;
    static constexpr std::size_t MAX_FILE_BYTES = 1024 * 1024;
    // A picture above this is not decoded.
    static constexpr std::size_t MAX_PICTURE_BYTES = 8 * 1024 * 1024;
    static constexpr const char* NEWS_PATH = "/wp-json/otgn/v2/game-news";

    // The notices of a reply body, or the cause it is refused for (set in
    // `error`): over the size limit, not JSON, or not an array of objects.
    // A member missing or of another type reads empty.
    static std::optional<std::vector<Notice>> Parse(const std::string& body, std::string& error);
    // Drops the notices this build does not show; only when one was dropped
    // are repeated notices dropped too (first one kept).
    static std::vector<Notice> Filter(std::vector<Notice> notices);
    static NoticeButton ButtonFor(const std::string& action);
    // Only https addresses are followed: the feed is outside input, and the
    // engine's web client would also read local files.
    static bool IsHttpsAddress(const std::string& url);
    // None for a link without ":".
    static std::optional<DeepLink> ParseLink(const std::string& url);
    // The link's words every token must be one of: the steps, and our packs'
    // and default profiles' names written without spaces.
    static std::vector<std::string> Whitelist(const std::vector<std::string>& packNames,
                                              const std::vector<std::string>& profileNames);
    static bool IsAllowed(const DeepLink& link, const std::vector<std::string>& whitelist);
    // The name with every space removed; the pack step also drops tabs and line ends.
    static std::string WithoutSpaces(const std::string& name);
    static std::string WithoutWhitespace(const std::string& name);
};

}  // namespace orvex::NewsUpdates
