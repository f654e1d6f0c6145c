/*
 * Subscribes to a leaderboard interface and, on each update it acts on, either copies the received
 * rows into entryList or puts up a single message row. Start stores the subscription's token and
 * Destroy gives it back.
 */
#include "online/views/Room_TVScreen.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "online/views/Util_RankItem.h"
#include "state/PlatformStatus.h"

namespace orvex {

void Room_TVScreen::Start()
{
    lastEntries.clear();
    if (m_leaderBoardInterface)
        m_token = m_leaderBoardInterface->LeaderboardUpdated.Add(
            [this](Util_LeaderboardInterface* sender) { HighestScoreLeaderboardCallback(sender); });
}

void Room_TVScreen::Destroy()
{
    // A token of 0 stands for no subscription, so a second call, by hand and then through
    // OnDestroy, does nothing.
    if (m_leaderBoardInterface && m_token) m_leaderBoardInterface->LeaderboardUpdated.Remove(m_token);
    m_token = 0;
}

void Room_TVScreen::HighestScoreLeaderboardCallback(Util_LeaderboardInterface* /*sender*/)
{
    // This return and the next come before the cleanup, so an update that arrives during
    // initialization or while the container is hidden leaves the shown row and entryList
    // untouched.
    if (PlatformStatus::CurrentState() == PlatformStatus::State::INITIALIZING) return;
    if (!m_ranksContainer || !m_ranksContainer->activeInHierarchy()) return;
    // The rows of the last answer go first, also when there is no board at
    // all: each answer without one would otherwise stack another empty row.
    for (engine::GameObject* row : lastEntries)
        if (row) engine::Object::Destroy(row);
    lastEntries.clear();
    const std::optional<LeaderboardRows>* cache =
        m_leaderBoardInterface ? &m_leaderBoardInterface->SavedScores() : nullptr;
    // No interface, no saved answer and an answer with zero rows all fall through to the message
    // row.
    if (cache && cache->has_value() && !(*cache)->empty()) {
        entryList.clear();
        for (const auto& [key, row] : **cache) entryList.push_back(row);
        return;
    }
    RankingIsEmpty();
}

void Room_TVScreen::RankingIsEmpty()
{
    if (!m_rankEntryPrefab) return;
    engine::GameObject* row = engine::Object::Instantiate(m_rankEntryPrefab);
    if (m_rankEntriesParent) row->transform()->SetParent(m_rankEntriesParent->transform(), false);
    if (auto* item = row->GetComponent<Util_RankItem>()) item->Initialize(EMPTY_MESSAGE);
    lastEntries.push_back(row);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Room_TVScreen);
