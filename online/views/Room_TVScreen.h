#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "online/server/Util_LeaderboardManager.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace orvex {

// The record-player room's TV: it follows the older board service and keeps
// the global entries it last received; with none (no game server, an empty
// board) it shows one empty row.
class Room_TVScreen : public engine::Behaviour {
public:
    static constexpr int MAX_ENTRIES_TO_SHOW = 7;
    static constexpr int TOP_N_COUNT = 70;
    static constexpr float AUTO_PAGINATE_EVERY = 10.0f;
    static constexpr const char* EMPTY_MESSAGE = "NOT SCORE FOUND";

    Util_LeaderboardInterface* m_leaderBoardInterface = nullptr;
    engine::GameObject* m_rankEntryPrefab = nullptr;
    engine::GameObject* m_rankEntriesParent = nullptr;
    engine::GameObject* m_ranksContainer = nullptr;
    engine::Text* m_loggedUserName = nullptr;
    engine::Text* m_loggedUserScore = nullptr;
    engine::Text* m_loggedUserRank = nullptr;
    std::vector<engine::GameObject*> lastEntries;
    std::vector<LeaderboardRow> entryList;

    void HighestScoreLeaderboardCallback(Util_LeaderboardInterface* sender);
    void RankingIsEmpty();
    void GenerateRankingList() {}
    void Destroy();

protected:
    void Start() override;
    void OnDestroy() override { Destroy(); }

private:
    engine::Event<Util_LeaderboardInterface*>::Token m_token = 0;
};

}  // namespace orvex
