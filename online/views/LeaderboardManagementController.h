#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/SceneSingletons.h"
#include "online/server/BoardRecords.h"
#include "online/server/OrvexChallenge.h"
#include "state/GameServerSession.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Graphic;
class RecycledList;
class Text;
class Transform;
}  // namespace engine

namespace orvex {

class Util_RankItem;
class ChallengeItemDetail;

// The leaderboard panel of the menu room and the results scene: the game
// server's board of the chosen song, difficulty and mode in three lists
// (global top, around the player, friends), filtered by the modifiers now
// chosen or all of them combined, a score's detail, a connection-error view
// with its retry, the local party board in party mode, and the challenge
// views (LeaderboardManagementChallenges.cpp), which share its containers.
// Its view lives in Game_InfoProvider, so it comes back after a scene change.
//
// Its scene-wide instance is cleared by every scene change, so a scene never
// sees the one of the scene before it. The game server's session key
// (SALTED_KEY) is its GameServerSession part. Scene values left unset are skipped.
class LeaderboardManagementController : public engine::Behaviour, public GameServerSession {
public:
    enum class LeaderboardType { GLOBAL = 0, SELF = 1, FRIENDS = 2 };
    enum class LeaderboardFilterType { MODIFIERS = 0, COMBINED = 1 };
    // Player ids from these up are the PC store's and the headset store's users.
    static constexpr std::uint64_t STEAM_ID_RANGE = 70000000000000000ULL;
    static constexpr std::uint64_t OCULUS_ID_RANGE = 2000000000000000ULL;

    static inline LeaderboardManagementController* s_instance = nullptr;

    // The login exchange's shared secret (a setting: ORVEX_EXCHANGE_SECRET or
    // the file ORVEX_EXCHANGE_SECRET_FILE names); never logged.
    static inline std::string EXCHANGE_SECRET;
    // The game server's base address + "/api", set when the login starts.
    static inline std::string API;
    // The server's session cookie from the login exchange; never logged.
    static inline std::string CONNECTION_COOKIE;

    // --- scene values: layers, containers and tabs ---
    engine::GameObject* preloader = nullptr;
    engine::GameObject* noScoresFound = nullptr;
    engine::GameObject* connectionError = nullptr;
    engine::GameObject* navigation = nullptr;
    engine::GameObject* partyContainer = nullptr;
    engine::GameObject* scoreChallengesContainer = nullptr;
    engine::GameObject* listsContainer = nullptr;
    engine::GameObject* filterButtons = nullptr;
    engine::GameObject* songTitleObject = nullptr;
    engine::GameObject* scoreDetailTab = nullptr;
    engine::GameObject* scoreDetail = nullptr;
    engine::GameObject* forceDisplay = nullptr;
    engine::GameObject* accuracyDisplay = nullptr;
    // By list: global, self, friends.
    std::array<engine::GameObject*, 3> listTabs{};
    std::array<engine::GameObject*, 3> listContainers{};
    std::vector<engine::GameObject*> consolidatedLeaderboardIcons;
    std::vector<engine::GameObject*> modifiersLeaderboardIcons;
    // --- scene values: rows and texts ---
    std::vector<Util_RankItem*> globalScoreItems, selfScoreItems, friendsScoreItems;
    Util_RankItem* detailScoreItem = nullptr;
    engine::Text* selectedSongNameField = nullptr;
    engine::Text *perfectField = nullptr, *goodField = nullptr, *poorField = nullptr;
    engine::Text *notesHitField = nullptr, *maxComboField = nullptr;
    engine::Graphic *perfectRenderer = nullptr, *goodRenderer = nullptr, *poorRenderer = nullptr;
    engine::Transform* forceScaleTransform = nullptr;

    // --- scene values: the challenge views ---
    engine::GameObject* challengesTab = nullptr;
    engine::GameObject* challengeList = nullptr;
    engine::GameObject* challengeDetail = nullptr;
    engine::GameObject* challengeDetailTab = nullptr;
    engine::GameObject* noChallengesFoundObject = nullptr;
    // By challenge filter: current, mine, finished.
    std::array<engine::GameObject*, 3> challengeFilterMarkers{};
    engine::Text* challengeFilterTitle = nullptr;
    engine::RecycledList* challengesScroll = nullptr;
    // The scroll arrows' current index (the first cell of the page shown).
    int challengeArrowsIndex = 0;
    ChallengeItemDetail* challengeDetailItem = nullptr;
    // By challenge board: global, self, friends.
    std::array<engine::GameObject*, 3> challengeBoardTabs{};
    std::array<engine::GameObject*, 3> challengeBoardContainers{};
    std::vector<Util_RankItem*> globalScoreItemsChallengeDetail, selfScoreItemsChallengeDetail,
        friendsScoreItemsChallengeDetail;
    engine::GameObject* ChallengeScoresDetailPreloader = nullptr;
    engine::GameObject* ChallengeScoresDetailNotFound = nullptr;
    Util_RankItem* streamerElement = nullptr;

    // --- state ---
    // Raised with the player's own score after a board with rows was shown.
    std::function<void(const std::optional<Score>& playerScore)> ScoresDownloadAction;
    // Raised for the interface click of the panel's keys; the builders that
    // place the panel (shell/LeaderboardPanelLinks.cpp) add the sound.
    engine::Event<> clickSound;
    // Raised when a challenge's play key is pressed, after it is selected:
    // the menu room's builder (shell/LeaderboardPanelLinks.cpp) adds the
    // song selection's challenge play (out of practice and, outside a room,
    // the selected challenge after the menu's fade).
    engine::Event<> playSelectedChallenge;
    LeaderboardType currentLeaderboadTypeSelected = LeaderboardType::GLOBAL;
    LeaderboardFilterType currentLeaderbaordFilterSelected = LeaderboardFilterType::MODIFIERS;
    std::optional<RequestLeaderboard> currentDownloadedScoresGlobal, currentDownloadedScoresFriends,
        currentDownloadedScoresSelf;
    std::optional<Score> currentUserScore;
    std::optional<Score> CurrentSelectedScore;
    int totalNotesInfo = -1;
    int totalNotesTrack = 0;
    int totalNotesTrackChallenge = 0;
    bool showScoreDetailAsPercent = true;
    bool reconnectingProcess = false;
    float waitBeforeQueryingServer = 1.0f;
    float viewFilterChangeWait = 0.3f;

    // The challenge views' state.
    int CurrentSelectedChallenge = 2;
    int CurrentChallengeFilter = 0;
    bool onFinishedChallengeView = false;
    bool challengesListRefreshed = false;
    LeaderboardType currentLeaderboadChallengeTypeSelected = LeaderboardType::GLOBAL;
    std::optional<RequestLeaderboard> currentDownloadedScoresGlobalChallenge, currentDownloadedScoresFriendsChallenge,
        currentDownloadedScoresSelfChallenge;
    float refreshChallengesWait = 0.5f;

    const std::optional<Score>& CurrentUserScore() const { return currentUserScore; }

    // --- buttons ---
    void Interface__OnShowScoresList();
    void Interface__OnLeaderboardTypeSelected(int target);
    void Interface__OnLeaderboardFilterTypeChanged();
    void Interface__OnScoreDetailClick(Util_RankItem* scoreItem);
    void Interface__OnReturnFromScoreDetail();
    void Interface__ChangeShowAsPercentState(bool state);
    void Interface__TryRetryLeaderboardsConnection();
    void Interface__OnShowChallengesList();
    void Interface__OnChallengeListTypeSelected(int target);
    void Interface__OnChallengeLeaderboardTypeSelected(int target);

    // --- for other parts ---
    // Asks for the board of the song, difficulty, mode and list now chosen.
    void TryGetLeaderboardFromServer();
    // The challenge cells' actions; nothing while no panel exists.
    static void TryChallengeDetailClickAction(int ItemIndex, bool isFinished);
    static void TryChallengePlayAction(int ItemIndex);
    static bool OnFinishedChallengeView() { return s_instance && s_instance->onFinishedChallengeView; }

    // --- steps, shared with the challenge views ---
    void DisplaySelectedSongData();
    void DisplayScoreItems();
    void IntLeaderbaordItem(const Score& score, Util_RankItem* item, int totalNTrack);
    void SetScoreDetailTextValue();
    void UpdateLeaderboardFilterIcons();
    void DisableScoreItems();
    // The challenge the views show: of the finished list or of the filtered
    // list; none when the index lies outside the list shown.
    const OrvexChallenge* SelectedChallenge() const;
    // Platform icon code of a score: its headset, else its player id's range.
    static int PlatformOfScore(const Score& score);
    // A hit share as the detail shows it: "50%", "12.50%".
    static std::string PercentText(double share);
    // A hit share as a count of `total` notes, halves to the even neighbour.
    static int CountOf(double share, int total);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<Util_RankItem*>& RowsOf(LeaderboardType type);
    std::optional<RequestLeaderboard>& BoardOf(LeaderboardType type);
    void ShowList(int target);
    void ClickSound();
    engine::Routine TryGetLeaderboardsAfterViewFitlerChanged();
    void TryOculusInit();
    void OnLeaderboardsAuthComplete();
    void StartBoardDownload();
    // Challenge views.
    void UpdateChallengeFilterLabels();
    void RefreshChallengesList();
    engine::Routine RefreshChallengesListAfterWait();
    void FillChallengesList();
    void ShowChallengeDetail(int index);
    void RefreshChallengeBoard();
    std::optional<RequestLeaderboard>& ChallengeBoardOf(LeaderboardType type);
    std::vector<Util_RankItem*>& ChallengeRowsOf(LeaderboardType type);
    void DisplayChallengeScores();
    engine::Routine ShowEmptyChallengeBoardNextFrame();

    engine::RoutineHandle leaderboardViewFilterChangedRoutine;
    engine::RoutineHandle refreshChallengesRoutine;
    engine::RoutineHandle emptyChallengeBoardRoutine;
    bool m_authSubscribed = false;
    bool m_initSubscribed = false;
};

}  // namespace orvex
