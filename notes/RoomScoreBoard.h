#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class Text;
class GameObject;
}  // namespace engine

namespace orvex {

class SessionPlayerState;

// One row of the room's live board during a song: a player's name, rank (or
// a disconnected mark) and score.
class MultiplayerPlayerScoreItem : public engine::Behaviour {
public:
    engine::Text* nameField = nullptr;
    engine::Text* rankField = nullptr;
    engine::Text* scoreField = nullptr;
    engine::GameObject* disconnectedMarker = nullptr;
    engine::Color playingUserColor{1, 0.92156863f, 0.015686275f, 1};

    void Init(const std::string& userName, const std::string& userRank, bool isPlayingUser, bool playerIsDisconnected);
    void SetScore(int score);

private:
    // The name's own colour, taken at the first Init: the three rows swap
    // players as places change, and the local colour must not stay behind.
    std::optional<engine::Color> m_nameColor;
};

// Which three of the room's players the board shows: the sorted players
// around the local one. The local player is first: the first three; last:
// the last three; else the one before, itself and the one after.
struct RoomBoardWindow {
    // Index into the sorted list shown in each row, none for an empty row.
    std::array<std::optional<int>, 3> rows;
    // The row of the local player (none when it is not in the list).
    std::optional<int> localRow;

    static RoomBoardWindow For(int players, int localIndex);
};

// The players on the board: those that exist and are still in the song or
// have scored, by their streamed score, highest first (equal scores keep
// their order).
std::vector<SessionPlayerState*> RoomBoardPlayers(const std::vector<SessionPlayerState*>& all);

}  // namespace orvex
