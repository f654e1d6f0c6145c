// The challenge views of the board panel: the challenge list with its three
// filters, one challenge's detail with its three boards and the streamer row,
// and the start of a challenge play.
#include "engine/core/GameObject.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "notes/Game_ScoreSceneController.h"
#include "online/server/GameServerClient.h"
#include "online/views/ChallengeItem.h"
#include "online/views/LeaderboardManagementController.h"
#include "online/views/Util_RankItem.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"

#include <algorithm>

namespace orvex {

namespace {

using LMC = LeaderboardManagementController;

void SetActive(engine::GameObject* go, bool on)
{
    if (go) go->SetActive(on);
}

// Missing records or settings count as not being in party mode.
bool PartyMode()
{
    const InfoProviderRecords* info = InfoProviderRecords::Current();
    return info && info->orvexSettings && info->orvexSettings->OnPartyMode;
}

bool Connected() { return GameServerClient::s_instance && GameServerClient::s_instance->IsConnectedToLeaderboardAPI; }

}  // namespace

// Returns the slot itself, so callers can assign to it as well as read it. An empty optional means
// no board is held for that type, which is what makes a tab selection download one.
std::optional<RequestLeaderboard>& LMC::ChallengeBoardOf(LeaderboardType type)
{
    switch (type) {
    case LeaderboardType::SELF: return currentDownloadedScoresSelfChallenge;
    case LeaderboardType::FRIENDS: return currentDownloadedScoresFriendsChallenge;
    default: return currentDownloadedScoresGlobalChallenge;
    }
}

// Must pair the types with their rows the same way as ChallengeBoardOf, or one type's scores would
// land in another type's rows.
std::vector<Util_RankItem*>& LMC::ChallengeRowsOf(LeaderboardType type)
{
    switch (type) {
    case LeaderboardType::SELF: return selfScoreItemsChallengeDetail;
    case LeaderboardType::FRIENDS: return friendsScoreItemsChallengeDetail;
    default: return globalScoreItemsChallengeDetail;
    }
}

// --- the list ----------------------------------------------------------------------------

void LMC::Interface__OnShowChallengesList()
{
    // While the connection error is showing, the list is not opened; the panel goes to song board
    // type 0 instead.
    if (connectionError && connectionError->activeSelf()) {
        Interface__OnLeaderboardTypeSelected(0);
        return;
    }
    SetActive(listsContainer, false);
    SetActive(filterButtons, false);
    SetActive(challengeList, true);
    for (auto* tab : listTabs) SetActive(tab, false);
    SetActive(challengesTab, false);
    SetActive(challengeDetail, false);
    SetActive(navigation, true);
    SetActive(challengeDetailTab, false);
    SetActive(songTitleObject, false);
    UpdateChallengeFilterLabels();
    // The flag is set before the refresh starts, so later openings show the cells already there
    // without another delayed fill.
    if (!challengesListRefreshed) {
        challengesListRefreshed = true;
        RefreshChallengesList();
    }
    InfoProviderStatics::OnChallengeViewType = 1;
    ClickSound();
}

void LMC::UpdateChallengeFilterLabels()
{
    // A filter other than 1 or 2 is treated as 0, as FillChallengesList also does, so the index
    // stays inside the three markers and titles: 7 marks the first and shows its title.
    const int shown = CurrentChallengeFilter == 1 || CurrentChallengeFilter == 2 ? CurrentChallengeFilter : 0;
    for (int i = 0; i < 3; ++i) SetActive(challengeFilterMarkers[static_cast<std::size_t>(i)], i == shown);
    static const char* const titles[] = {"currentChallegesLabel", "myChallengesLabel", "finishedChallegesLabel"};
    if (challengeFilterTitle) challengeFilterTitle->SetText(LocalisedText::GetString(titles[shown]));
}

void LMC::Interface__OnChallengeListTypeSelected(int target)
{
    CurrentChallengeFilter = target;
    // The old index belonged to the former list, so it goes back to 0 before the fill, which works
    // out its scroll offset from it.
    CurrentSelectedChallenge = 0;
    FillChallengesList();
    UpdateChallengeFilterLabels();
}

void LMC::RefreshChallengesList()
{
    // A fill still waiting is stopped first, so repeated calls restart the wait and end in one
    // fill instead of several.
    if (refreshChallengesRoutine) StopCoroutine(refreshChallengesRoutine);
    refreshChallengesRoutine = StartCoroutine(RefreshChallengesListAfterWait());
}

engine::Routine LMC::RefreshChallengesListAfterWait()
{
    co_await engine::WaitForSeconds{refreshChallengesWait};
    FillChallengesList();
}

// Filter 2 shows the finished list; other values show the filtered list, narrowed to the user's
// challenges for filter 1. The finished view flag is set before the cells are refilled because
// each cell picks its own list by the panel's view; set later, cells could read the wrong list.
void LMC::FillChallengesList()
{
    auto* client = GameServerClient::s_instance;
    if (!client) return;
    auto& model = client->InGameChallenges;
    const std::vector<OrvexChallenge>* list = nullptr;
    if (CurrentChallengeFilter == 2) {
        onFinishedChallengeView = true;
        list = &model.finishedChallengesList;
    } else {
        model.ShowOnlyUserChallenges(CurrentChallengeFilter == 1);
        onFinishedChallengeView = false;
        list = &model.filteredChallengeList;
    }
    if (challengesScroll) {
        challengesScroll->totalCount = static_cast<int>(list->size());
        const int pool = challengesScroll->poolSize();
        // Rounds the selection down to the start of its page, so the selected challenge is in view
        // again: with a pool of 4, index 6 gives 6 / 4 * 4 = 4. A negative selection counts as 0,
        // and an empty pool gives 0 rather than a division by zero.
        const int offset = pool > 0 ? std::max(CurrentSelectedChallenge, 0) / pool * pool : 0;
        challengesScroll->RefillCells(offset);
        challengeArrowsIndex = offset;
    }
    SetActive(noChallengesFoundObject, list->empty());
}

// --- the detail ----------------------------------------------------------------------------

void LMC::TryChallengeDetailClickAction(int ItemIndex, bool isFinished)
{
    LMC* panel = s_instance;
    if (!panel) return;
    // Set before the detail is shown, since the detail's cell picks the finished or the filtered
    // list by this view.
    panel->onFinishedChallengeView = isFinished;
    panel->ShowChallengeDetail(ItemIndex);
    panel->ClickSound();
}

void LMC::ShowChallengeDetail(int index)
{
    // Stored first because SelectedChallenge, tested next, takes no index of its own.
    CurrentSelectedChallenge = index;
    // The list changed since the index was taken: the list is the safe place to land.
    if (!SelectedChallenge()) {
        CurrentSelectedChallenge = 0;
        Interface__OnShowChallengesList();
        return;
    }
    SetActive(listsContainer, false);
    SetActive(filterButtons, false);
    SetActive(challengeList, false);
    SetActive(navigation, false);
    SetActive(challengeDetail, true);
    SetActive(challengeDetailTab, true);
    SetActive(songTitleObject, false);
    UpdateChallengeFilterLabels();
    if (challengeDetailItem) challengeDetailItem->Init(index);
    InfoProviderStatics::OnChallengeViewType = 2;
    RefreshChallengeBoard();
}

// Drops everything shown for the challenge, then asks for the board of the selected type. It ends
// in one of three ways: a download whose reply calls DisplayChallengeScores, the empty view a
// frame later, or the connection error with a return to the song boards. Party mode asks the
// server for nothing.
void LMC::RefreshChallengeBoard()
{
    auto* client = GameServerClient::s_instance;
    // Pending work is stopped before the boards are cleared, so that an earlier request or a
    // waiting empty view does not draw over the new one.
    if (client) client->StopBoardDownload(GameServerClient::BoardSlot::Challenge);
    if (emptyChallengeBoardRoutine) StopCoroutine(emptyChallengeBoardRoutine);
    for (auto* rows :
         {&globalScoreItemsChallengeDetail, &selfScoreItemsChallengeDetail, &friendsScoreItemsChallengeDetail})
        for (Util_RankItem* row : *rows)
            if (row) row->gameObject()->SetActive(false);
    // All three boards go, not just the selected one, so moving to another tab afterwards finds
    // its slot empty and downloads again.
    currentDownloadedScoresGlobalChallenge.reset();
    currentDownloadedScoresSelfChallenge.reset();
    currentDownloadedScoresFriendsChallenge.reset();
    SetActive(ChallengeScoresDetailPreloader, true);
    SetActive(ChallengeScoresDetailNotFound, false);
    SetActive(connectionError, false);
    totalNotesTrackChallenge = 0;
    if (streamerElement) streamerElement->gameObject()->SetActive(false);

    if (PartyMode()) return;
    if (!Connected() || !client) {
        SetActive(ChallengeScoresDetailPreloader, false);
        SetActive(noScoresFound, false);
        SetActive(connectionError, true);
        Interface__OnLeaderboardTypeSelected(0);
        return;
    }
    const OrvexChallenge* challenge = SelectedChallenge();
    // Without a leaderboard hash there is no board to ask for. The handle of the delayed empty
    // view is kept so that the next refresh can stop it.
    if (!challenge || challenge->LeaderboardHash.empty()) {
        emptyChallengeBoardRoutine = StartCoroutine(ShowEmptyChallengeBoardNextFrame());
        return;
    }
    GameServerClient::BoardRequest request;
    switch (currentLeaderboadChallengeTypeSelected) {
    case LeaderboardType::SELF: request.kind = GameServerProtocol::BoardKind::AroundPlayer; break;
    case LeaderboardType::FRIENDS: request.kind = GameServerProtocol::BoardKind::Friends; break;
    default: request.kind = GameServerProtocol::BoardKind::Global; break;
    }
    request.songId = challenge->LeaderboardHash;
    request.mode = challenge->Mode;
    request.difficulty = challenge->Difficulty;
    request.modifiers = -1;
    // The reply may come after the panel is gone, so the callback holds a handle and checks it
    // instead of capturing this.
    engine::Handle<LMC> self(this);
    client->DownloadBoard(GameServerClient::BoardSlot::Challenge, waitBeforeQueryingServer, std::move(request),
                          [self](GameServerClient::BoardDownload result) {
                              LMC* panel = self.get();
                              if (!panel) return;
                              using Outcome = GameServerClient::BoardDownload::Outcome;
                              if (result.outcome == Outcome::ConnectionError) {
                                  // The song board is asked again behind the error view.
                                  panel->currentDownloadedScoresGlobal.reset();
                                  SetActive(panel->ChallengeScoresDetailPreloader, false);
                                  SetActive(panel->connectionError, true);
                                  panel->Interface__OnLeaderboardTypeSelected(0);
                                  return;
                              }
                              // The type is read when the reply arrives, not when it was asked
                              // for. The two agree because the slots are empty during a download,
                              // so a tab change starts a new refresh that stops the old request.
                              // An outcome without a board leaves the slot empty and ends in the
                              // "not found" view.
                              if (result.outcome == Outcome::Board)
                                  panel->ChallengeBoardOf(panel->currentLeaderboadChallengeTypeSelected) =
                                      std::move(result.board);
                              panel->DisplayChallengeScores();
                          });
}

engine::Routine LMC::ShowEmptyChallengeBoardNextFrame()
{
    co_await engine::NextFrame{};
    DisplayChallengeScores();
}

void LMC::Interface__OnChallengeLeaderboardTypeSelected(int target)
{
    const int shown = target == 1 || target == 2 ? target : 0;
    for (int i = 0; i < 3; ++i) {
        SetActive(challengeBoardTabs[static_cast<std::size_t>(i)], i == shown);
        SetActive(challengeBoardContainers[static_cast<std::size_t>(i)], i == shown);
    }
    // Set before the refresh, which reads it to choose the kind of board. Selecting a tab whose
    // board is still held keeps the rows as they are.
    currentLeaderboadChallengeTypeSelected = static_cast<LeaderboardType>(shown);
    ClickSound();
    if (!ChallengeBoardOf(currentLeaderboadChallengeTypeSelected)) RefreshChallengeBoard();
}

// Draws the held board of the selected type: up to five rows, then the streamer's extra row, then
// the player's own score if the self board's rows lack it.
void LMC::DisplayChallengeScores()
{
    if (PartyMode()) {
        SetActive(ChallengeScoresDetailPreloader, false);
        return;
    }
    const LeaderboardType type = currentLeaderboadChallengeTypeSelected;
    const auto& board = ChallengeBoardOf(type);
    // A board that was never received and one without scores look the same to the player.
    if (!board || board->Scores.empty()) {
        SetActive(ChallengeScoresDetailNotFound, true);
        totalNotesTrackChallenge = 0;
        SetActive(ChallengeScoresDetailPreloader, false);
        return;
    }
    const std::optional<Score> own =
        type == LeaderboardType::SELF && board->LeaderboardInfo ? board->LeaderboardInfo->PlayerScore : std::nullopt;
    totalNotesTrackChallenge = board->LeaderboardInfo ? board->LeaderboardInfo->MaxCombo : 0;

    const std::string me = GameServerClient::PlatformUserId();
    const OrvexChallenge* challenge = SelectedChallenge();
    // The streamer gets a separate row unless the streamer is the local player; the loop below
    // also drops it when the streamer is already among the scores it walks.
    std::optional<Score> streamer;
    if (challenge && challenge->StreamerScore && challenge->StreamerScore->PlayerId != me)
        streamer = challenge->StreamerScore;

    auto& rows = ChallengeRowsOf(type);
    const std::size_t n = std::min<std::size_t>(5, board->Scores.size());
    // Starts true for the other types, since the own score is put in on the self board alone.
    bool playerFound = type != LeaderboardType::SELF;
    std::size_t lastRow = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const Score& score = board->Scores[k];
        // There may be fewer scene rows than scores. With 5 scores and 3 rows, lastRow stops at 2,
        // the last row filled.
        if (k < rows.size()) {
            IntLeaderbaordItem(score, rows[k], totalNotesTrackChallenge);
            lastRow = k;
        }
        if (streamer && score.PlayerId == streamer->PlayerId) streamer.reset();
        if (!score.PlayerId.empty() && score.PlayerId == me) playerFound = true;
    }
    if (streamerElement) {
        if (n >= 2 && streamer)
            IntLeaderbaordItem(*streamer, streamerElement, totalNotesTrackChallenge);
        else
            streamerElement->gameObject()->SetActive(false);
    }
    // The player's score replaces the last filled row: with five rows and a player outside the
    // five scores, row index 4 shows the player instead of the fifth score. With no rows at all, 0
    // < 0 fails and nothing is written.
    if (type == LeaderboardType::SELF && own && !playerFound && lastRow < rows.size())
        IntLeaderbaordItem(*own, rows[lastRow], totalNotesTrackChallenge);
    SetActive(ChallengeScoresDetailPreloader, false);
}

// --- play ------------------------------------------------------------------------------------

void LMC::TryChallengePlayAction(int ItemIndex)
{
    LMC* panel = s_instance;
    if (!panel) return;
    // Both the panel and the client get the index before the event is raised, so its listeners can
    // already read the chosen challenge.
    panel->CurrentSelectedChallenge = ItemIndex;
    if (auto* client = GameServerClient::s_instance) client->CurrentSelectedChallengeIndex = ItemIndex;
    panel->ClickSound();
    panel->playSelectedChallenge.Raise();
    // Comes after the event, and does nothing when no score scene controller exists.
    if (auto* results = Game_ScoreSceneController::s_instance) results->PlayChallengeAction();
}

}  // namespace orvex
