/*
 * Keeps party score boards as ranked lists and manages the short list of party names. UpdateScore
 * and GetScores both call Repair first, since they dereference the optional map, and both order
 * rows through SortBoard, so what is stored and what is returned follow one rule. The name
 * functions are static and work only on the lists or texts handed in.
 */
#include "state/PartyModeModel.h"

#include "engine/util/Collator.h"

#include <algorithm>

namespace orvex {

namespace {
void SortBoard(std::vector<ScoreUser>& rows)
{
    // Rows equal in score and time keep their order, so a newly appended row lands behind an
    // identical older one.
    std::stable_sort(rows.begin(), rows.end(), [](const ScoreUser& a, const ScoreUser& b) {
        if (a.score != b.score) return a.score > b.score;
        return a.timeStamp > b.timeStamp;
    });
}
}  // namespace

void PartyModeModel::Repair()
{
    if (!partyScores) partyScores.emplace();
}

void PartyModeModel::UpdateScore(const std::string& scoreID, const ScoreUser& score)
{
    Repair();
    auto it = partyScores->find(scoreID);
    if (it == partyScores->end()) {
        (*partyScores)[scoreID] = NumberedList<ScoreUser>{score};
        return;
    }
    std::vector<ScoreUser>& rows = it->second;
    rows.push_back(score);
    SortBoard(rows);
    // Trimming must follow the sort: an eleventh row with the lowest score is then the one
    // dropped.
    if (rows.size() > MAX_ROWS) rows.resize(MAX_ROWS);
}

std::map<int, ScoreUser> PartyModeModel::GetScores(const std::string& scoreID)
{
    Repair();
    std::map<int, ScoreUser> ranked;
    auto it = partyScores->find(scoreID);
    if (it == partyScores->end()) return ranked;
    // Sorting a copy leaves the stored order and positions as they were.
    std::vector<ScoreUser> rows = it->second;
    SortBoard(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].position = static_cast<std::int32_t>(i) + 1;
        ranked[static_cast<int>(i)] = rows[i];
    }
    return ranked;
}

std::string PartyModeModel::SerializeToJSON() const
{
    ListNumbering numbering;
    return engine::json::write(*this);
}

void PartyModeModel::SortNames(std::vector<std::string>& names)
{
    auto collator = engine::Collator::current();
    std::stable_sort(names.begin(), names.end(),
                     [&](const std::string& a, const std::string& b) { return collator->less(a, b); });
}

void PartyModeModel::AddNameToUserList(std::vector<std::string>& names, const std::string& username)
{
    if (std::find(names.begin(), names.end(), username) != names.end()) return;
    std::vector<std::string> others = names;
    SortNames(others);
    names.clear();
    names.push_back(username);
    // One slot goes to the new name: with 10 others keep is 9, with 3 it is 3.
    const std::size_t keep = std::min(MAX_LAST_NAMES - 1, others.size());
    names.insert(names.end(), others.begin(), others.begin() + static_cast<std::ptrdiff_t>(keep));
}

std::string PartyModeModel::NameFromKeyboard(const std::string& entered, const std::string& current)
{
    std::string name = entered.empty() ? current : entered;
    return name.empty() ? "None" : name;
}

}  // namespace orvex
