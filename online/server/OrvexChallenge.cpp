#include "online/server/OrvexChallenge.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cctype>
#include <stdexcept>

namespace orvex {

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The object with every key lower-cased, so fields match in any case.
nlohmann::json Folded(const nlohmann::json& object)
{
    nlohmann::json out = nlohmann::json::object();
    for (auto it = object.begin(); it != object.end(); ++it) out[Lower(it.key())] = it.value();
    return out;
}

template <class T>
void Take(const nlohmann::json& j, const char* key, T& field)
{
    if (auto it = j.find(key); it != j.end() && !it->is_null()) field = it->get<T>();
}

}  // namespace

std::vector<OrvexChallenge> OrvexChallenges::ParseList(const std::string& json, bool onHeadsetStore)
{
    std::vector<OrvexChallenge> list;
    if (json.empty()) return list;
    const auto root = Folded(nlohmann::json::parse(json));
    const auto it = root.find("challenges");
    if (it == root.end() || !it->is_array()) throw std::invalid_argument("the reply has no Challenges list");
    for (const auto& raw : *it) {
        const auto j = Folded(raw);
        OrvexChallenge c;
        Take(j, "id", c.Id);
        Take(j, "name", c.Name);
        Take(j, "songname", c.SongName);
        Take(j, "songauthorname", c.SongAuthorName);
        Take(j, "difficulty", c.Difficulty);
        Take(j, "modifiers", c.Modifiers);
        Take(j, "mode", c.Mode);
        Take(j, "songid", c.SongId);
        Take(j, "leaderboardhash", c.LeaderboardHash);
        Take(j, "oculusleaderboard", c.OculusLeaderboard);
        Take(j, "participants", c.Participants);
        Take(j, "isuserparticipating", c.IsUserParticipating);
        Take(j, "startdate", c.StartDate);
        Take(j, "enddate", c.EndDate);
        Take(j, "featured", c.Featured);
        if (!onHeadsetStore && !c.OculusLeaderboard.empty()) continue;
        list.push_back(std::move(c));
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.Featured > b.Featured; });
    return list;
}

void OrvexChallenges::SetChallengedAsPlayedByUser(std::int32_t id)
{
    for (auto* list : {&challengesList, &filteredChallengeList}) {
        for (OrvexChallenge& c : *list) {
            if (c.Id == id && !c.IsUserParticipating) {
                c.IsUserParticipating = true;
                ++c.Participants;
                break;
            }
        }
    }
}

std::optional<std::int64_t> OrvexChallenges::ParseDate(const std::string& text)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &used) != 3 || used != 10) return std::nullopt;
    if (text.size() > 10) {
        int more = 0;
        if (std::sscanf(text.c_str() + 10, "T%2d:%2d:%2d%n", &h, &mi, &sec, &more) != 3 || more != 9)
            return std::nullopt;
    }
    const std::chrono::year_month_day day{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                                          std::chrono::day{static_cast<unsigned>(d)}};
    if (!day.ok() || h > 23 || mi > 59 || sec > 60) return std::nullopt;
    return std::chrono::sys_days{day}.time_since_epoch().count() * 86400LL + h * 3600LL + mi * 60LL + sec;
}

void OrvexChallenges::SortFinished(std::vector<OrvexChallenge>& list)
{
    std::stable_sort(list.begin(), list.end(), [](const OrvexChallenge& a, const OrvexChallenge& b) {
        const auto ta = ParseDate(a.EndDate), tb = ParseDate(b.EndDate);
        if (ta && tb) return *ta > *tb;
        return ta.has_value() && !tb.has_value();
    });
}

}  // namespace orvex
