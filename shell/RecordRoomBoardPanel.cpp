#include "shell/RecordRoomBoardPanel.h"

#include "engine/core/Behaviour.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "online/server/Util_LeaderboardManager.h"
#include "online/views/Util_PanelSwitcher.h"
#include "shell/LeaderboardPanelLayout.h"
#include "shell/Room_SceneManager.h"
#include "shell/SceneKit.h"
#include "ui/recordroom/RecordRoomHost.h"
#include "ui/recordroom/Util_SongFinder.h"
#include "ui/widgets/NavBarButtonHelper.h"

#include <string>

namespace orvex {

namespace {

using kit::Child;

// What the song finder asks of its board panel, handed to the panel.
class RecordRoomSongBoard : public engine::Behaviour, public SongBoardPanel {
public:
    Util_PanelSwitcher* panel = nullptr;
    void SetBoardName(const std::string& name) override
    {
        if (panel) panel->SetLeaderBoardName(name);
    }
    // The board's query runs on the panel: while the board is hidden (the
    // player has not opened it) the song's new board waits for it to open.
    void RefreshSelectedScores() override
    {
        if (!panel) return;
        if (panel->isActiveAndEnabled()) {
            panel->RefreshSelectedScores();
            return;
        }
        m_refreshOnOpen = true;
    }

protected:
    void OnEnable() override
    {
        if (!m_refreshOnOpen || !panel || !panel->isActiveAndEnabled()) return;
        m_refreshOnOpen = false;
        panel->RefreshSelectedScores();
    }

private:
    bool m_refreshOnOpen = false;
};

}  // namespace

void PlaceRecordRoomBoardPanel(Util_SongFinder& finder)
{
    engine::GameObject* root = finder.LeaderboardPanel;
    if (!root) return;
    // Scene values are in place before the panel wakes.
    engine::GameObject* object = Child(root, "[SongBoard]", false);
    // The older board service's interface: the panel draws what it raises.
    auto* lookup = Child(root, "[BoardLookup]")->AddComponent<Util_LeaderboardInterface>();
    auto* panel = object->AddComponent<Util_PanelSwitcher>();
    panel->lookupInterface = lookup;
    static const char* const boards[] = {"[Global]", "[Self]", "[Friends]"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* board = Child(object, boards[i], i == 0);
        engine::GameObject* content = Child(board, "[Content Layer]");
        Child(board, "[Not Found Layer]", false);
        Child(board, "[Preloader Layer]", false);
        panel->m_panelsList.push_back(board);
        panel->m_panelsListTransform.push_back(content->transform());
    }
    panel->NavBar = Child(object, "[NavBar]");
    static const char* const filters[] = {"[GlobalFilter]", "[SelfFilter]", "[FriendsFilter]"};
    for (const char* name : filters) {
        engine::GameObject* key = Child(panel->NavBar, name);
        auto* animator = key->AddComponent<engine::Animator>();
        NavBarButtonHelper::AddFocusState(animator);
        key->AddComponent<NavBarButtonHelper>()->animator = engine::Handle<engine::Animator>(animator);
        panel->filterButtons.push_back(key);
    }
    // The first filter key shows its focus as the panel opens on the global board.
    panel->navBarButtonHelper = [](engine::GameObject* key) {
        if (auto* helper = key ? key->GetComponent<NavBarButtonHelper>() : nullptr) helper->Focus();
    };
    panel->m_rankItemFactory = [](engine::GameObject* parent) { return MakeRankRow(parent, "[BoardRow]"); };
    // The player's board score for the shown song reaches the room's song panel.
    panel->roomScoreFromBoard.Add(&Room_SceneManager::RefreshScoreFromLeaderboard);
    panel->m_tittleField = Child(object, "[Title]")->AddComponent<engine::Text>();
    panel->m_noConectionMessage = Child(object, "[NoConnection]", false);
    auto* board = object->AddComponent<RecordRoomSongBoard>();
    board->panel = panel;
    finder.leaderboardController = board;
    object->SetActive(true);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::RecordRoomSongBoard);
