#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

class LeaderboardManagementController;
class Util_RankItem;

// A leaderboard row with its texts, platform icons, user and perfect badges,
// modifier badges and tool-tips, under `parent`.
Util_RankItem* MakeRankRow(engine::GameObject* parent, const char* name);

// The board panel with every layer, tab, container, text and row it uses
// (`rowsPerList` rows in each song board, 5 in each challenge board), under
// `parent`; the menu room and the results scene stand one in their layouts.
// Made inactive: the caller enables it once it is placed.
LeaderboardManagementController* BuildLeaderboardPanel(engine::GameObject* parent, int rowsPerList = 10);

}  // namespace orvex
