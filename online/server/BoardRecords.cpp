/*
 * Turns the text of a board reply into typed records for the board views. Parse goes down the
 * reply one object at a time: Folded gives a copy with lower-case keys, then Take and find read
 * that copy by lower-case names. Scores in the list and the player's own score go through the same
 * reader, so both accept the same fields. A shape that cannot be used is thrown as an exception,
 * and ReadFailure turns such an exception into one line for the log.
 */
#include "online/server/BoardRecords.h"

#include "online/server/ServerJson.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace orvex {

namespace serverjson {

// Only the object's own keys are lowered; objects inside it keep theirs, so each level has to be
// folded again before it is read. Keys that differ only in case share one entry and the last one
// visited wins: with "ID" and "id" both present, "id" stays, since the library iterates in sorted
// order.
nlohmann::json Folded(const nlohmann::json& object)
{
    if (!object.is_object()) throw std::invalid_argument("a record is not an object");
    nlohmann::json out = nlohmann::json::object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        std::string key = it.key();
        // The character is taken as unsigned because std::tolower is undefined for negative
        // values.
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        out[key] = it.value();
    }
    return out;
}

std::string ReadFailure(const std::exception& e)
{
    // The library's own texts quote what it last read: only the position is kept.
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&e))
        return "the text is not JSON at byte " + std::to_string(parse->byte);
    // The derived exception types are asked before their common base, which would otherwise match
    // first and hide the more exact reason.
    if (dynamic_cast<const nlohmann::json::type_error*>(&e)) return "a field has the wrong type";
    if (dynamic_cast<const nlohmann::json::exception*>(&e)) return "a field is out of range";
    return e.what();
}

}  // namespace serverjson

namespace {

using serverjson::Take;

// Throws when raw is not an object, so a single null entry in the list makes the whole reply
// unreadable.
Score ReadScore(const nlohmann::json& raw)
{
    const auto j = serverjson::Folded(raw);
    Score s;
    Take(j, "id", s.Id);
    Take(j, "name", s.Name);
    Take(j, "rank", s.Rank);
    Take(j, "basescore", s.BaseScore);
    Take(j, "modifiedscore", s.ModifiedScore);
    Take(j, "noteshit", s.NotesHit);
    Take(j, "modifiers", s.Modifiers);
    // Ids are texts on the wire; a server that writes a number is read alike.
    if (auto it = j.find("playerid"); it != j.end() && !it->is_null())
        s.PlayerId = it->is_string() ? it->get<std::string>() : it->dump();
    Take(j, "goodhitpercent", s.GoodHitPercent);
    Take(j, "poorhitpercent", s.PoorHitPercent);
    Take(j, "perfecthitpercent", s.PerfectHitPercent);
    Take(j, "punchintensityavg", s.PunchIntensityAvg);
    Take(j, "maxcombo", s.MaxCombo);
    Take(j, "pb", s.Pb);
    Take(j, "hmd", s.Hmd);
    Take(j, "timeset", s.TimeSet);
    Take(j, "challengewins", s.ChallengeWins);
    return s;
}

}  // namespace

// The object must already be folded and the key given in lower case. A missing or null entry means
// no score, while an entry of another wrong shape throws.
std::optional<Score> serverjson::ReadOptionalScore(const nlohmann::json& j, const char* key)
{
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return std::nullopt;
    return ReadScore(*it);
}

RequestLeaderboard RequestLeaderboard::Parse(const std::string& text)
{
    const auto root = serverjson::Folded(nlohmann::json::parse(text));
    RequestLeaderboard out;
    const auto board = root.find("leaderboard");
    if (board == root.end() || board->is_null()) throw std::invalid_argument("the reply has no Leaderboard");
    const auto b = serverjson::Folded(*board);
    // Both parts of the board are optional: without info the field stays empty, without scores the
    // list does.
    if (auto it = b.find("leaderboardinfo"); it != b.end() && !it->is_null()) {
        const auto i = serverjson::Folded(*it);
        LeaderboardInfoDownload info;
        Take(i, "id", info.Id);
        Take(i, "createddate", info.CreatedDate);
        info.PlayerScore = serverjson::ReadOptionalScore(i, "playerscore");
        Take(i, "maxcombo", info.MaxCombo);
        out.LeaderboardInfo = std::move(info);
    }
    if (auto it = b.find("scores"); it != b.end() && !it->is_null()) {
        if (!it->is_array()) throw std::invalid_argument("the Scores are not a list");
        for (const auto& raw : *it) out.Scores.push_back(ReadScore(raw));
    }
    return out;
}

}  // namespace orvex
