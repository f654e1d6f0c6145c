/*
 * Turns a news reply into notices and works out what their actions, addresses and links lead to.
 * Parse accepts or refuses the reply as a whole, and Filter narrows a list to what this build
 * shows. An in-game link is first split into tokens and a target, and the tokens are then held
 * against a list of permitted words. The functions share no state, and a refusal comes back as an
 * empty optional or false.
 */
#include "online/news/Notice.h"

#include "online/platform/Util_PlatformManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace orvex::NewsUpdates {

namespace {

std::string Text(const nlohmann::json& item, const char* key)
{
    auto it = item.find(key);
    // The type is tested first because get would throw on a number or null.
    return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string Lower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for most negative values,
    // which bytes outside ASCII have where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<std::vector<Notice>> NoticeFeed::Parse(const std::string& body, std::string& error)
{
    if (body.size() > MAX_FEED_BYTES) {
        error = "the news list is over " + std::to_string(MAX_FEED_BYTES) + " bytes";
        return std::nullopt;
    }
    // The last argument turns parse exceptions off; malformed text yields a discarded value
    // instead.
    const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded()) {
        error = "the news list is not JSON";
        return std::nullopt;
    }
    if (!doc.is_array()) {
        error = "the news list is not an array of notices";
        return std::nullopt;
    }
    std::vector<Notice> notices;
    for (const nlohmann::json& item : doc) {
        // One entry that is no object refuses the whole list, including notices already read. An
        // empty array is accepted and gives an empty list.
        if (!item.is_object()) {
            error = "the news list is not an array of notices";
            return std::nullopt;
        }
        Notice n;
        if (auto id = item.find("id"); id != item.end() && id->is_number_integer()) n.id = id->get<std::int64_t>();
        n.date = Text(item, "date");
        n.title = Text(item, "title");
        n.content = Text(item, "content");
        n.url = Text(item, "url");
        n.build_version = Text(item, "build_version");
        n.action = Text(item, "action");
        n.platform = Text(item, "platform");
        n.image = Text(item, "image");
        notices.push_back(std::move(n));
    }
    return notices;
}

std::vector<Notice> NoticeFeed::Filter(std::vector<Notice> notices)
{
    const std::size_t before = notices.size();
    std::erase_if(notices, [](const Notice& n) { return !Util_PlatformManager::IsNewsVisibleByTagList(n.platform); });
    if (notices.size() == before) return notices;
    std::vector<Notice> distinct;
    // Notices are equal only when all their fields match, so two with the same id but different
    // titles both stay. The search covers distinct alone and so does not meet the moved-from
    // entries.
    for (Notice& n : notices)
        if (std::find(distinct.begin(), distinct.end(), n) == distinct.end()) distinct.push_back(std::move(n));
    return distinct;
}

NoticeButton NoticeFeed::ButtonFor(const std::string& action)
{
    // Case is ignored, so "Play" and "PLAY" give the same button; an empty or unknown action falls
    // through to Visit.
    const std::string a = Lower(action);
    if (a == "play") return NoticeButton::Play;
    if (a == "try") return NoticeButton::Try;
    if (a == "add-profile") return NoticeButton::AddProfile;
    if (a == "add-playlist") return NoticeButton::AddPlaylist;
    return NoticeButton::Visit;
}

bool NoticeFeed::IsHttpsAddress(const std::string& url)
{
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || Lower(url.substr(0, scheme.size())) != scheme) return false;
    const char first = url[scheme.size()];
    return first != '/' && first != '?' && first != '#' && first != '@' && first != ':';
}

std::optional<DeepLink> NoticeFeed::ParseLink(const std::string& url)
{
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos) return std::nullopt;
    DeepLink link;
    // The split is at the first colon, so later ones stay in the target.
    // "SongSelection.MusicPack:A:B" gives two tokens and the target "A:B".
    link.target = url.substr(colon + 1);
    const std::string path = url.substr(0, colon);
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = path.find('.', start);
        // The piece after the last dot is stored before the loop ends, so there is at least one
        // token, an empty one for ":A".
        link.tokens.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return link;
}

std::vector<std::string> NoticeFeed::Whitelist(const std::vector<std::string>& packNames,
                                               const std::vector<std::string>& profileNames)
{
    std::vector<std::string> words{"SongSelection", "MusicPack", "Challenges", "Profiles", "Multiplayer", "Indicator"};
    for (const auto* names : {&packNames, &profileNames})
        for (const std::string& name : *names) {
            std::string word = WithoutSpaces(name);
            // Empty words are left out, so against this list the empty token in "Profiles..X"
            // fails IsAllowed.
            if (!word.empty() && std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
        }
    return words;
}

bool NoticeFeed::IsAllowed(const DeepLink& link, const std::vector<std::string>& whitelist)
{
    return std::all_of(link.tokens.begin(), link.tokens.end(), [&](const std::string& token) {
        // The comparison is exact, including case: a pack called "My Pack" is reached by "MyPack"
        // but not by "mypack".
        return std::find(whitelist.begin(), whitelist.end(), token) != whitelist.end();
    });
}

std::string NoticeFeed::WithoutSpaces(const std::string& name)
{
    std::string out = name;
    std::erase(out, ' ');
    return out;
}

std::string NoticeFeed::WithoutWhitespace(const std::string& name)
{
    std::string out = name;
    std::erase_if(out, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    return out;
}

}  // namespace orvex::NewsUpdates
