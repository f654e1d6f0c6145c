#include "online/server/OrvexChallenge.h"

#include "online/server/ServerJson.h"
#include "state/ErrorLogWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace orvex {

namespace {

using serverjson::Folded;
using serverjson::Take;

void Log(const std::string& line) { ErrorLogWriter::WriteToLogFile(line); }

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
        c.StreamerScore = serverjson::ReadOptionalScore(j, "streamerscore");
        if (!onHeadsetStore && !c.OculusLeaderboard.empty()) continue;
        list.push_back(std::move(c));
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.Featured > b.Featured; });
    return list;
}

OrvexChallenges::OrvexChallenges(const std::string& json,
                                 const std::optional<std::vector<engine::Challenge>>& storeChallenges,
                                 bool onHeadsetStore)
{
    try {
        challengesList = ParseList(json, onHeadsetStore);
        if (storeChallenges) {
            for (const engine::Challenge& c : *storeChallenges) oculusChallengesLookUp.emplace(c.leaderboardApiName, c);
            for (OrvexChallenge& c : challengesList) {
                if (auto it = oculusChallengesLookUp.find(c.OculusLeaderboard);
                    !c.OculusLeaderboard.empty() && it != oculusChallengesLookUp.end())
                    c.OculusChallenge = it->second;
            }
        }
        filteredChallengeList = challengesList;
    } catch (const std::exception& e) {
        Log("There was a error getting the challenges list " + serverjson::ReadFailure(e));
        *this = OrvexChallenges{};
    }
}

void OrvexChallenges::SetFinishedChallenges(const std::string& json, bool onHeadsetStore)
{
    try {
        auto finished = ParseList(json, onHeadsetStore);
        for (OrvexChallenge& c : finished) c.IsFinished = true;
        SortFinished(finished);
        finishedChallengesList = std::move(finished);
    } catch (const std::exception& e) {
        Log("There was a error getting the challenges list " + serverjson::ReadFailure(e));
        finishedChallengesList.clear();
    }
}

void OrvexChallenges::ShowOnlyUserChallenges(bool onlyUser)
{
    filteredChallengeList.clear();
    for (const OrvexChallenge& c : challengesList)
        if (!onlyUser || c.IsUserParticipating) filteredChallengeList.push_back(c);
}

int OrvexChallenges::GetChallengeByOculusLeaderbaordName(const std::string& name) const
{
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < challengesList.size(); ++i)
        if (challengesList[i].OculusLeaderboard == name) return static_cast<int>(i);
    return -1;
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
