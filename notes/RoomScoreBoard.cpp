/*
 * Fills the score rows of the room's board and works out who stands in them. RoomBoardPlayers
 * filters and sorts the players, and RoomBoardWindow::For picks up to three places around the
 * local player's index in that sorted list. The steps share no state, so the index and the count
 * must come from the same list.
 */
#include "notes/RoomScoreBoard.h"

#include <algorithm>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "notes/Game_ScoreManager.h"
#include "state/SessionPlayerState.h"

namespace orvex {

void MultiplayerPlayerScoreItem::Init(const std::string& userName, const std::string& userRank, bool isPlayingUser,
                                      bool playerIsDisconnected)
{
    if (nameField) {
        // Taken before the first setColor, or the local player's highlight could be kept as the
        // plain colour.
        if (!m_nameColor) m_nameColor = nameField->color();
        nameField->setText(userName);
        nameField->setColor(isPlayingUser ? playingUserColor : *m_nameColor);
    }
    if (rankField) {
        rankField->setText(userRank);
        rankField->gameObject()->SetActive(!playerIsDisconnected);
    }
    if (disconnectedMarker) disconnectedMarker->SetActive(playerIsDisconnected);
}

void MultiplayerPlayerScoreItem::SetScore(int score)
{
    if (scoreField) scoreField->setText(Game_ScoreManager::FormatN0(score));
}

RoomBoardWindow RoomBoardWindow::For(int players, int localIndex)
{
    RoomBoardWindow w;
    // An index outside the list leaves every row and localRow empty.
    if (localIndex < 0 || localIndex >= players) return w;
    int first = localIndex - 1;
    if (localIndex == 0)
        first = 0;
    else if (localIndex == players - 1)
        first = localIndex - 2;
    for (int row = 0; row < 3; ++row) {
        const int index = first + row;
        // With two players and the local one last, first is -1: the top row stays empty and
        // localRow is 2.
        if (index >= 0 && index < players) w.rows[static_cast<std::size_t>(row)] = index;
        if (index == localIndex) w.localRow = row;
    }
    return w;
}

std::vector<SessionPlayerState*> RoomBoardPlayers(const std::vector<SessionPlayerState*>& all)
{
    std::vector<SessionPlayerState*> shown;
    for (SessionPlayerState* p : all)
        if (p && (p->inGame || p->StatsScore() > 0)) shown.push_back(p);
    std::stable_sort(shown.begin(), shown.end(), [](const SessionPlayerState* a, const SessionPlayerState* b) {
        return a->StatsScore() > b->StatsScore();
    });
    return shown;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::MultiplayerPlayerScoreItem);
