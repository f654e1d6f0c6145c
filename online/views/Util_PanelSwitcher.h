#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "online/server/Util_LeaderboardManager.h"
#include "state/OrvexSettings.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace orvex {

class Util_RankItem;

// The older song board panel of the menu room's song finder: three panels
// (global, around the player, friends) drawn from the older board service's
// caches into one pool of 30 rows. It asks nothing itself: the panels fill
// only when the service's interface raises its events. Scene values left
// unset are skipped.
class Util_PanelSwitcher : public engine::Behaviour {
public:
    static constexpr int POOL_SIZE = 30;
    static constexpr int ROWS_PER_PANEL = 10;

    // --- scene values ---
    std::vector<engine::GameObject*> m_panelsList;
    // The panels' content parents: 0 global, 1 around the player, 2 friends.
    std::vector<engine::Transform*> m_panelsListTransform;
    float m_transitionDelay = 0.2f;
    engine::GameObject* NavBar = nullptr;
    engine::Vector3 m_rankItemScale{1.0f, 1.0f, 1.0f};
    float yOffset = 1.0f;
    Util_LeaderboardInterface* lookupInterface = nullptr;
    engine::GameObject* m_rankItemPrefab = nullptr;
    // Makes a row under the parent; when set it is used instead of copying the
    // template (a copy keeps pointing at the template's own texts and badges).
    std::function<Util_RankItem*(engine::GameObject* parent)> m_rankItemFactory;
    // The last one is the friends filter.
    std::vector<engine::GameObject*> filterButtons;
    // Gives a filter button the focus (the navigation bars' key helper); unset: skipped.
    std::function<void(engine::GameObject*)> navBarButtonHelper;
    // The player's own board score, with the board it came from, for the
    // room that placed the panel to show beside its song.
    engine::Event<int, const std::string&> roomScoreFromBoard;
    engine::Text* m_tittleField = nullptr;
    engine::GameObject *m_noConectionMessage = nullptr, *m_preloaderObject = nullptr,
                       *m_preloaderObjectFriends = nullptr, *m_noFoundObject = nullptr, *m_noFoundObjectSelf = nullptr,
                       *m_noFoundObjectFriends = nullptr;
    engine::GameObject *m_LocalLeaderboardLabel = nullptr, *m_MultiplayerLeaderboardLabel = nullptr,
                       *m_WaitingPlayersObject = nullptr;
    bool showWaitingMessage = false;

    // --- state ---
    std::string songTitle;
    bool isRunning = false;
    float SwitchPanelWait = 0.2f;
    OrvexSettings::ModifiersMode CurrentMods = OrvexSettings::ModifiersMode::None;
    std::vector<Util_RankItem*> rankItemsPool;
    float QueryScoresWait1s = 0.2f;
    float QueryScoresWait2s = 0.5f;
    int currFilter = 0;
    int currentPanel = 0;

    const std::string& LeaderBoardName() const { return m_LeaderBoardName; }
    void SetLeaderBoardName(std::string name) { m_LeaderBoardName = std::move(name); }

    // The song finder calls it when the shown difficulty changes (after it sets the board name).
    void RefreshSelectedScores();
    void TogglePanel(int target);
    void ShowPanel(int panelIndex);
    void UpdateSongInfo();
    void SetActiveFilterButton();
    void SetTitle(const std::string&) {}
    static engine::GameObject* GetContentLayer(engine::GameObject* panel);
    static engine::GameObject* GetNotFoundLayer(engine::GameObject* panel);
    static engine::GameObject* GetPreloaderLayer(engine::GameObject* panel);

    void OnLeaderboardRefresh(Util_LeaderboardInterface* sender);
    void OnFriendsLeaderboardRefresh(Util_LeaderboardInterface* sender);
    void DrawScores(engine::Transform* contentPanel, const std::optional<LeaderboardRows>& scores, int startFrom,
                    bool isFriends);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine QueryRoutine();
    engine::Routine SwitchPanelRoutine(int target);
    void StartQuery();
    void StopQuery();
    void ShowFilterButtons(bool on);
    void ShowFriendsButton();

    std::string m_LeaderBoardName = "TOP_SCORE";
    engine::RoutineHandle queryRoutine;
    engine::RoutineHandle m_switchRoutine;
    Util_LeaderboardInterface* m_subscribed = nullptr;
};

}  // namespace orvex
