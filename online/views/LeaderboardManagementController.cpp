/*
 * Fills the leaderboard panel from the game server's boards or, in party mode, from the local
 * party scores. TryGetLeaderboardFromServer clears the old boards and rows, StartBoardDownload
 * asks the server, and its callback files the answer and calls DisplayScoreItems, which writes
 * scores into row items through IntLeaderbaordItem. A clicked row hands its stored score to the
 * detail view. The view type, challenge filter and selected challenge live outside the panel:
 * OnEnable reads them, and OnDisable writes the filter and selection back. After a connection
 * error, the retry waits for platform start and login before it downloads again.
 */
#include "online/views/LeaderboardManagementController.h"

#include "engine/core/CensusEventEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "online/platform/Util_PlatformManager.h"
#include "online/server/GameServerClient.h"
#include "online/views/Util_RankItem.h"
#include "state/BoardSongSelection.h"
#include "state/Game_InfoProvider.h"
#include "state/HMD.h"
#include "state/LeaderboardModifier.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvex {

namespace {

using LMC = LeaderboardManagementController;
using Kind = GameServerProtocol::BoardKind;

// Scene references may be unset, so this and SetText turn a null target into a no-op. Reaching
// such a reference directly would need its own null check.
void SetActive(engine::GameObject* go, bool on)
{
    if (go) go->SetActive(on);
}

void SetText(engine::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

// False while no provider or no settings exist, so the panel then takes the server path.
bool PartyMode()
{
    const auto* info = Game_InfoProvider::s_instance;
    return info && info->orvexSettings && info->orvexSettings->OnPartyMode;
}

bool Connected() { return GameServerClient::s_instance && GameServerClient::s_instance->IsConnectedToLeaderboardAPI; }

// Both boxing modes count as one: they give the same board mode 1 in the request and the rows, and
// the force display in place of accuracy in the detail.
bool ForceMode()
{
    const auto mode = Game_InfoProvider::ModifiersMode();
    return mode == OrvexSettings::ModifiersMode::Boxing || mode == OrvexSettings::ModifiersMode::BoxingNormal;
}

// The selected track of the scene's song selection, else the process-wide object's song.
BoardSongSelection::SelectedTrack CurrentTrack()
{
    if (const BoardSongSelection* selection = BoardSongSelection::Current())
        if (auto track = selection->BoardSelectedTrack()) return *track;
    // With no scene selection and no provider, the track keeps its constructed values, and callers
    // still get an object they can read.
    BoardSongSelection::SelectedTrack track;
    if (const auto* info = Game_InfoProvider::s_instance) {
        track.name = info->TrackName;
        track.author = info->Author;
        track.leaderboardName = info->LeaderboardName;
        track.leaderboardHash = info->LeaderboardHash;
        track.notesTotal = static_cast<int>(info->NotesTotal);
    }
    return track;
}

// An unlisted value falls back to the global board, as it does in RowsOf and BoardOf, so request,
// storage and rows agree on the list. A new list type needs a case in all three.
Kind KindOf(LMC::LeaderboardType type)
{
    switch (type) {
    case LMC::LeaderboardType::SELF: return Kind::AroundPlayer;
    case LMC::LeaderboardType::FRIENDS: return Kind::Friends;
    default: return Kind::Global;
    }
}

// The row values a score's modifier flags give.
struct RowFlags {
    // spinIntensity starts at 2, which stays when neither SpinStyled (0) nor SpinWild (1) is set.
    // The other fields start at 0, meaning the modifier is absent.
    int spin = 0, spinIntensity = 2, spiral = 0, speed = 0, noteSize = 0;
    int noFail = 0, obstacles = 0, halo = 0, energy = 0, rainbow = 0, vanish = 0, seated = 0;
};

// Flags with fields of their own add up: NoFail with NJS3x gives noFail 1 and speed 2. Where two
// set flags share a field, the one DeserializeModifiers yields last wins, so SmallNotes followed
// by BigNotes gives noteSize 2.
RowFlags FlagsOf(std::int32_t mask)
{
    using M = LeaderboardModifier;
    RowFlags f;
    for (M m : DeserializeModifiers(mask)) {
        switch (m) {
        case M::Spin90: f.spin = 1; break;
        case M::Spin180: f.spin = 2; break;
        case M::Spin360: f.spin = 3; break;
        case M::Spin360Plus: f.spin = 4; break;
        case M::NoFail: f.noFail = 1; break;
        case M::NoObstacles: f.obstacles = 1; break;
        case M::HaloNotes: f.halo = 1; break;
        case M::NJS2x: f.speed = 1; break;
        case M::NJS3x: f.speed = 2; break;
        case M::SuddenDeath: f.energy = 1; break;
        case M::PrismaticNotes: f.rainbow = 1; break;
        case M::VanishNotes: f.vanish = 1; break;
        case M::SmallNotes: f.noteSize = 1; break;
        case M::BigNotes: f.noteSize = 2; break;
        case M::SpinStyled: f.spinIntensity = 0; break;
        case M::SpinWild: f.spinIntensity = 1; break;
        case M::SeatedMode: f.seated = 1; break;
        case M::SpiralMild: f.spiral = 1; break;
        case M::SpiralStyled: f.spiral = 2; break;
        case M::SpiralWild: f.spiral = 3; break;
        }
    }
    return f;
}

}  // namespace

// --- helpers -----------------------------------------------------------------------------

int LMC::PlatformOfScore(const Score& score)
{
    // The headset is tested before the id, so scores from these two keep their code whatever their
    // player id looks like.
    if (score.Hmd == HMD::PSVR) return 6;
    if (score.Hmd == HMD::Pico) return 7;
    std::uint64_t id = 0;
    const char* first = score.PlayerId.data();
    const char* last = first + score.PlayerId.size();
    const auto [end, error] = std::from_chars(first, last, id);
    // The whole id has to be a decimal number that fits 64 bits. An empty id, "12ab" or an
    // overflowing one becomes 0 and so gives code 5.
    if (error != std::errc{} || end != last) id = 0;
    if (id == 0) return 5;
    // Tested from the highest range down, since an id past STEAM_ID_RANGE is also past
    // OCULUS_ID_RANGE. For example 70000000000000001 gives 1, 2000000000000001 gives 0 and 12345
    // gives 3.
    if (id >= STEAM_ID_RANGE) return 1;
    if (id >= OCULUS_ID_RANGE) return 0;
    return 3;
}

std::string LMC::PercentText(double share)
{
    // Narrowing to float absorbs the small error of the double product: 0.29 * 100.0 comes out
    // just under 29, rounds to 29.0f and prints as "29%" instead of "29.00%".
    const float v = static_cast<float>(share * 100.0);
    if (v != std::floor(v)) return fmt::format("{:.2f}%", v);
    return fmt::format("{:.0f}%", v);
}

int LMC::CountOf(double share, int total)
{
    // nearbyint follows the current rounding mode, by default halves to even: a share of 0.5 gives
    // 2 of 5 notes (2.5) and 4 of 7 (3.5).
    return static_cast<int>(std::nearbyint(share * static_cast<double>(total)));
}

std::vector<Util_RankItem*>& LMC::RowsOf(LeaderboardType type)
{
    switch (type) {
    case LeaderboardType::SELF: return selfScoreItems;
    case LeaderboardType::FRIENDS: return friendsScoreItems;
    default: return globalScoreItems;
    }
}

std::optional<RequestLeaderboard>& LMC::BoardOf(LeaderboardType type)
{
    switch (type) {
    case LeaderboardType::SELF: return currentDownloadedScoresSelf;
    case LeaderboardType::FRIENDS: return currentDownloadedScoresFriends;
    default: return currentDownloadedScoresGlobal;
    }
}

void LMC::ClickSound() { clickSound.Raise(); }

// The result points into the client's list, so use it at once and don't keep it across a refresh
// of the challenges. It is also null while no client exists.
const OrvexChallenge* LMC::SelectedChallenge() const
{
    const auto* client = GameServerClient::s_instance;
    if (!client) return nullptr;
    const auto& list = onFinishedChallengeView ? client->InGameChallenges.finishedChallengesList
                                               : client->InGameChallenges.filteredChallengeList;
    if (CurrentSelectedChallenge < 0 || static_cast<std::size_t>(CurrentSelectedChallenge) >= list.size())
        return nullptr;
    return &list[static_cast<std::size_t>(CurrentSelectedChallenge)];
}

// --- life ---------------------------------------------------------------------------------

void LMC::Awake()
{
    // Registers the address of the static pointer, which is how a scene change can clear it.
    // OnEnable is where this panel puts itself into it.
    engine::SceneSingletons::Register(&s_instance);
    SetActive(preloader, true);
    SetActive(noScoresFound, false);
    SetActive(connectionError, false);
    const auto* info = Game_InfoProvider::s_instance;
    // A stored value of 1 gives COMBINED and any other value gives MODIFIERS, so an unexpected
    // setting can't produce an enum value outside the two.
    if (info && info->orvexSettings)
        currentLeaderbaordFilterSelected = static_cast<LeaderboardFilterType>(info->LeaderboardViewFilterType() == 1);
    if (GameServerClient::s_instance)
        CurrentSelectedChallenge = GameServerClient::s_instance->CurrentSelectedChallengeIndex;
    CurrentChallengeFilter = Game_InfoProvider::CurrentChallengeFilter;
    DisableScoreItems();
}

void LMC::OnEnable()
{
    s_instance = this;
    // In a connected room the panel opens on the score list with challenge filter 0. This has to
    // come before CurrentChallengeFilter is copied below, or the panel would keep the old filter.
    if (engine::RoomService::Instance().isConnected()) {
        Game_InfoProvider::OnChallengeViewType = 0;
        Game_InfoProvider::CurrentChallengeFilter = 0;
    }
    const auto* info = Game_InfoProvider::s_instance;
    // Read again here because Awake runs once, while the panel can be shown many times and the
    // setting may change in between.
    if (info && info->orvexSettings)
        currentLeaderbaordFilterSelected = static_cast<LeaderboardFilterType>(info->LeaderboardViewFilterType() == 1);
    if (GameServerClient::s_instance)
        CurrentSelectedChallenge = GameServerClient::s_instance->CurrentSelectedChallengeIndex;
    CurrentChallengeFilter = Game_InfoProvider::CurrentChallengeFilter;

    // Party mode has a single local board, so only the first list is shown, and navigation and the
    // challenge parts are hidden.
    if (PartyMode()) {
        Game_InfoProvider::OnChallengeViewType = 0;
        SetActive(partyContainer, true);
        SetActive(navigation, false);
        SetActive(listTabs[0], true);
        SetActive(listTabs[1], false);
        SetActive(listTabs[2], false);
        SetActive(challengesTab, false);
        SetActive(listContainers[0], true);
        SetActive(listContainers[1], false);
        SetActive(listContainers[2], false);
        SetActive(challengeDetail, false);
    } else {
        UpdateLeaderboardFilterIcons();
        SetActive(navigation, true);
        SetActive(partyContainer, false);
        SetActive(challengeDetailTab, false);
    }
    SetActive(scoreDetailTab, false);
    SetActive(scoreDetail, false);
    SetActive(scoreChallengesContainer, true);

    // A pending deep link overrides the remembered view: when its challenge is found, the panel
    // opens on that challenge's detail, taken from the filtered list, not the finished one. With
    // no match the view stays as it was.
    if (!Game_InfoProvider::DeepLinkOculusChallengeApiName.empty()) {
        if (const auto* client = GameServerClient::s_instance) {
            const int found = client->InGameChallenges.GetChallengeByOculusLeaderbaordName(
                Game_InfoProvider::DeepLinkOculusChallengeApiName);
            if (found >= 0) {
                Game_InfoProvider::OnChallengeViewType = 2;
                Game_InfoProvider::CurrentChallengeFilter = CurrentChallengeFilter = 0;
                CurrentSelectedChallenge = found;
                onFinishedChallengeView = false;
            }
        }
        // Cleared whether or not the challenge was found, so a link is tried once and doesn't
        // reopen the same challenge the next time the panel is shown.
        Game_InfoProvider::DeepLinkOculusChallengeApiName.clear();
    }

    // Comes last because the room, party and deep link steps above can each rewrite the view type.
    // 0 is the score list, 1 the challenge list, and other values open the selected challenge.
    switch (Game_InfoProvider::OnChallengeViewType) {
    case 0: Interface__OnShowScoresList(); break;
    case 1: Interface__OnShowChallengesList(); break;
    default: ShowChallengeDetail(CurrentSelectedChallenge); break;
    }
}

void LMC::OnDisable()
{
    // The selection and the filter outlive the panel this way: the next OnEnable, on this panel or
    // on one in another scene, reads them back.
    if (GameServerClient::s_instance)
        GameServerClient::s_instance->CurrentSelectedChallengeIndex = CurrentSelectedChallenge;
    Game_InfoProvider::CurrentChallengeFilter = CurrentChallengeFilter;
    challengesListRefreshed = false;
    // A download or a debounce never lands on a panel that is not shown.
    if (auto* client = GameServerClient::s_instance) {
        client->StopBoardDownload(GameServerClient::BoardSlot::Song);
        client->StopBoardDownload(GameServerClient::BoardSlot::Challenge);
    }
}

void LMC::OnDestroy()
{
    // Neither event may reach a panel that is gone.
    Game_InfoProvider::UserAuthenticationCompleteAction.Remove(this, &LMC::OnLeaderboardsAuthComplete);
    Util_PlatformManager::OnInitialized.Remove(this, &LMC::TryOculusInit);
    // Another panel may have taken the pointer in its own OnEnable, and clearing it
    // unconditionally would drop that one.
    if (s_instance == this) s_instance = nullptr;
    // These point at scene objects the panel doesn't own, so they are dropped here and not
    // deleted.
    globalScoreItems.clear();
    selfScoreItems.clear();
    friendsScoreItems.clear();
    detailScoreItem = nullptr;
    selectedSongNameField = perfectField = goodField = poorField = notesHitField = maxComboField = nullptr;
}

// --- views ---------------------------------------------------------------------------------

void LMC::Interface__OnShowScoresList()
{
    SetActive(listsContainer, true);
    SetActive(filterButtons, true);
    SetActive(challengeList, false);
    SetActive(challengeDetail, false);
    SetActive(songTitleObject, true);
    Game_InfoProvider::OnChallengeViewType = 0;
}

// Exactly one of the two icon sets is on, so call this after each change of the filter.
void LMC::UpdateLeaderboardFilterIcons()
{
    const bool combined = currentLeaderbaordFilterSelected == LeaderboardFilterType::COMBINED;
    for (auto* icon : consolidatedLeaderboardIcons) SetActive(icon, combined);
    for (auto* icon : modifiersLeaderboardIcons) SetActive(icon, !combined);
}

// Targets other than 1 and 2 show the global list: 5 gives index 0. Only the containers are
// switched here; the caller sets currentLeaderboadTypeSelected.
void LMC::ShowList(int target)
{
    Interface__OnShowScoresList();
    const int shown = target == 1 || target == 2 ? target : 0;
    for (int i = 0; i < 3; ++i) {
        SetActive(listTabs[static_cast<std::size_t>(i)], i == shown);
        SetActive(listContainers[static_cast<std::size_t>(i)], i == shown);
    }
    SetActive(challengesTab, false);
    SetActive(challengeDetailTab, false);
    SetActive(challengeDetail, false);
}

void LMC::Interface__OnLeaderboardTypeSelected(int target)
{
    // During a retry only the global tab responds, because TryGetLeaderboardFromServer refuses to
    // run then and another list could stay empty.
    if (reconnectingProcess && target != 0) return;
    ShowList(target);
    currentLeaderboadTypeSelected = static_cast<LeaderboardType>(target == 1 || target == 2 ? target : 0);
    ClickSound();
    // A list already downloaded for this song and filter is shown again without a request; its
    // rows are still filled inside its container. TryGetLeaderboardFromServer empties all three
    // boards, which is what makes the tabs ask again after a change.
    if (!BoardOf(currentLeaderboadTypeSelected)) TryGetLeaderboardFromServer();
}

void LMC::Interface__OnLeaderboardFilterTypeChanged()
{
    currentLeaderbaordFilterSelected = currentLeaderbaordFilterSelected == LeaderboardFilterType::MODIFIERS
                                           ? LeaderboardFilterType::COMBINED
                                           : LeaderboardFilterType::MODIFIERS;
    // Saved as 0 or 1, the values that Awake and OnEnable turn back into the filter.
    if (auto* info = Game_InfoProvider::s_instance; info && info->orvexSettings)
        info->SetLeaderboardViewFilterType(static_cast<int>(currentLeaderbaordFilterSelected));
    UpdateLeaderboardFilterIcons();
    // Restarting the wait merges quick presses into one request. With the default 0.3 seconds,
    // presses at 0.0 and 0.2 lead to a single download call at 0.5.
    if (leaderboardViewFilterChangedRoutine) StopCoroutine(leaderboardViewFilterChangedRoutine);
    leaderboardViewFilterChangedRoutine = StartCoroutine(TryGetLeaderboardsAfterViewFitlerChanged());
}

engine::Routine LMC::TryGetLeaderboardsAfterViewFitlerChanged()
{
    co_await engine::WaitForSeconds{viewFilterChangeWait};
    TryGetLeaderboardFromServer();
}

void LMC::DisableScoreItems()
{
    for (auto* rows : {&globalScoreItems, &selfScoreItems, &friendsScoreItems})
        for (Util_RankItem* row : *rows)
            if (row) row->gameObject()->SetActive(false);
}

// --- the board ------------------------------------------------------------------------------

void LMC::TryGetLeaderboardFromServer()
{
    // The retry starts its own download once the login is done, so requests made meanwhile are
    // dropped, not queued.
    if (reconnectingProcess) return;
    // Stopped before anything is cleared, so an answer for the previous song or filter can't fill
    // the boards emptied below.
    if (auto* client = GameServerClient::s_instance) client->StopBoardDownload(GameServerClient::BoardSlot::Song);
    // An open score detail belongs to the old board, so the panel goes back to the list before
    // that score is reset.
    Interface__OnReturnFromScoreDetail();
    DisplaySelectedSongData();
    currentDownloadedScoresGlobal.reset();
    currentDownloadedScoresSelf.reset();
    currentDownloadedScoresFriends.reset();
    currentUserScore.reset();
    CurrentSelectedScore.reset();
    DisableScoreItems();
    SetActive(preloader, true);
    SetActive(noScoresFound, false);
    SetActive(connectionError, false);
    // DisplaySelectedSongData has already set totalNotesInfo for the new song. This one stays 0
    // until a board brings its MaxCombo.
    totalNotesTrack = 0;

    // Party scores are local, so they are shown at once, with no connection needed and no wait.
    // The list is set to global because party rows go into globalScoreItems.
    if (PartyMode()) {
        currentLeaderboadTypeSelected = LeaderboardType::GLOBAL;
        DisplayScoreItems();
        return;
    }
    if (!Connected()) {
        SetActive(preloader, false);
        SetActive(noScoresFound, false);
        SetActive(connectionError, true);
        return;
    }
    StartBoardDownload();
}

// Needs a client and reads song, mode, difficulty and filter at the moment of the call. It clears
// nothing itself: TryGetLeaderboardFromServer does that beforehand, while the retry path comes
// straight here.
void LMC::StartBoardDownload()
{
    auto* client = GameServerClient::s_instance;
    if (!client) return;
    const auto track = CurrentTrack();
    GameServerClient::BoardRequest request;
    request.kind = KindOf(currentLeaderboadTypeSelected);
    // The hash identifies the song when there is one; the leaderboard name is the fallback for
    // tracks without a hash.
    request.songId = !track.leaderboardHash.empty() ? track.leaderboardHash : track.leaderboardName;
    request.mode = ForceMode() ? 1 : 0;
    request.difficulty = static_cast<int>(Game_InfoProvider::CurrentDifficultyS());
    // -1 asks for the combined board of all modifiers. Otherwise the mask of the modifiers now
    // selected picks the board.
    request.modifiers = currentLeaderbaordFilterSelected == LeaderboardFilterType::COMBINED
                            ? -1
                            : GetModifiers(Game_InfoProvider::GetCurrentModifiersListSelected(false));
    // The callback can run after the panel is destroyed, so it captures a handle and checks it
    // instead of capturing this.
    engine::Handle<LMC> self(this);
    client->DownloadBoard(GameServerClient::BoardSlot::Song, waitBeforeQueryingServer, std::move(request),
                          [self](GameServerClient::BoardDownload result) {
                              LMC* panel = self.get();
                              if (!panel) return;
                              using Outcome = GameServerClient::BoardDownload::Outcome;
                              if (result.outcome == Outcome::ConnectionError) {
                                  SetActive(panel->preloader, false);
                                  SetActive(panel->noScoresFound, false);
                                  SetActive(panel->connectionError, true);
                                  return;
                              }
                              // Filed under the list shown now, which may not be the one asked for.
                              if (result.outcome == Outcome::Board)
                                  panel->BoardOf(panel->currentLeaderboadTypeSelected) = std::move(result.board);
                              // Outcomes other than a connection error end here too. Without a
                              // stored board, DisplayScoreItems shows the no-scores view and hides
                              // the preloader.
                              panel->DisplayScoreItems();
                          });
}

void LMC::DisplaySelectedSongData()
{
    const auto track = CurrentTrack();
    // Only a starting value: IntLeaderbaordItem raises it when a board reports a larger total.
    totalNotesInfo = track.notesTotal;
    const auto diff = static_cast<int>(Game_InfoProvider::CurrentDifficultyS());
    SetText(selectedSongNameField, track.author + " - " + track.name + "<size=60%>\n<color=#808080>" +
                                       Game_InfoProvider::GetLocalizedDiff(diff) + "</color>");
}

void LMC::DisplayScoreItems()
{
    if (PartyMode()) {
        // Party boards are keyed by leaderboard name and difficulty, joined with "-". Entries
        // beyond the available rows are left out.
        const auto track = CurrentTrack();
        const auto party =
            Game_InfoProvider::GetScoreParty(track.leaderboardName + "-" + Game_InfoProvider::PartyModeDifficulty());
        if (!party || party->empty()) {
            SetActive(noScoresFound, true);
        } else {
            std::size_t k = 0;
            for (const auto& [key, e] : *party) {
                if (k >= globalScoreItems.size()) break;
                Util_RankItem* row = globalScoreItems[k++];
                if (!row) continue;
                // Name, score and time stamp must all match, so only the run just played is
                // marked, not an older one by the same player or with an equal score.
                const bool logged = e.username == Game_InfoProvider::PartyModeUserName &&
                                    e.score == Game_InfoProvider::PartyModeUserLastScore &&
                                    e.timeStamp == Game_InfoProvider::PartyModeUserLastTimeStamp;
                row->gameObject()->SetActive(true);
                row->UserID("");
                row->Initialize(e.position, e.username, e.score, logged, 4, e.wasPerfect, e.usingAccuracy,
                                e.usingBoxing, e.usingHolo, e.usingMirror, e.usingNofail, e.usingSpeed, e.usingNotesize,
                                e.usingObstacles, e.usingOnelife, e.usingRainbow, e.streamerWinner, e.mapperWinner,
                                e.usingCollSize, e.usingVanish, e.usingSpingMode, e.usingSpingIntensity,
                                e.usingSeatedMode, e.usingSpiralIntensity);
            }
        }
        SetActive(preloader, false);
        return;
    }

    // The range check keeps an enum value cast from elsewhere from silently showing the global
    // list through the defaults of BoardOf and RowsOf.
    const int list = static_cast<int>(currentLeaderboadTypeSelected);
    if (list < 0 || list > 2) {
        SetActive(preloader, false);
        return;
    }
    const auto& board = BoardOf(currentLeaderboadTypeSelected);
    auto& rows = RowsOf(currentLeaderboadTypeSelected);
    std::size_t shown = 0;
    if (board && !board->Scores.empty()) {
        currentUserScore = board->LeaderboardInfo ? board->LeaderboardInfo->PlayerScore : std::nullopt;
        totalNotesTrack = board->LeaderboardInfo ? board->LeaderboardInfo->MaxCombo : 0;
        // Called before the rows are filled, and only for a board with scores. A listener can
        // already read currentUserScore and totalNotesTrack, but not the rows.
        if (ScoresDownloadAction) ScoresDownloadAction(currentUserScore);
        // Stops at the shorter of the two: 10 scores and 8 rows fill 8. Rows beyond the scores
        // stay hidden because DisableScoreItems ran when the board was requested.
        for (; shown < board->Scores.size() && shown < rows.size(); ++shown)
            IntLeaderbaordItem(board->Scores[shown], rows[shown], totalNotesTrack);
    } else {
        SetActive(noScoresFound, true);
    }
    // No one around the player: the player's own score stands alone.
    if (currentLeaderboadTypeSelected == LeaderboardType::SELF && shown == 0 && board && board->LeaderboardInfo &&
        board->LeaderboardInfo->PlayerScore) {
        currentUserScore = board->LeaderboardInfo->PlayerScore;
        // The branch above has already raised the no-scores view for the empty board, so it is
        // taken down again here.
        SetActive(noScoresFound, false);
        if (!rows.empty()) IntLeaderbaordItem(*currentUserScore, rows[0], board->LeaderboardInfo->MaxCombo);
    }
    SetActive(preloader, false);
}

void LMC::IntLeaderbaordItem(const Score& score, Util_RankItem* item, int totalNTrack)
{
    if (!item) return;
    // The empty id is ruled out first; otherwise a score without an id would count as the player's
    // own whenever the platform has no user id either.
    const bool logged = !score.PlayerId.empty() && score.PlayerId == GameServerClient::PlatformUserId();
    const int platform = PlatformOfScore(score);
    const RowFlags f = FlagsOf(score.Modifiers);
    const bool challengeView = Game_InfoProvider::OnChallengeViewType == 2;
    const OrvexChallenge* challenge = challengeView ? SelectedChallenge() : nullptr;
    int mode = ForceMode() ? 1 : 0;
    // A challenge fixes its own mode, so the mode selected in the menu is ignored in that view,
    // and 0 stands in when no challenge is selected.
    if (challengeView) mode = challenge ? challenge->Mode : 0;

    bool streamer = false;
    if (challenge && challenge->StreamerScore) {
        const std::string& id = challenge->StreamerScore->PlayerId;
        // The mark is for other viewers: a streamer looking at the board sees their own row as the
        // player's, without it.
        streamer = id != GameServerClient::PlatformUserId() && score.PlayerId == id;
    }

    int total = totalNTrack;
    // Outside the challenge view the larger of the two totals counts. With 400 notes known and a
    // board total of 380, 400 is used, so 399 hits don't count as a full run but 400 do. With 0
    // known and 380 from the board, 380 is used and then kept in totalNotesInfo.
    if (!challengeView && totalNotesInfo >= 1 && totalNotesInfo >= total) total = totalNotesInfo;
    if (totalNotesInfo < total) totalNotesInfo = total;

    item->gameObject()->SetActive(true);
    item->IsPerfectGold(score.PerfectHitPercent >= 1.0);
    item->UserID(score.PlayerId);
    item->Initialize(score.Rank, score.Name, score.ModifiedScore, logged, platform, score.NotesHit >= total ? 1 : 0, 0,
                     mode, f.halo, 0, f.noFail, f.speed, f.noteSize, f.obstacles, f.energy, f.rainbow, 0, 0, 0,
                     f.vanish, f.spin, f.spinIntensity, f.seated, f.spiral);
    item->IsStreamer(streamer);
    // Interface__OnScoreDetailClick reads this entry back, so the row carries the score it shows
    // and no index into a board is needed.
    item->LeaderoardEntry = score;
}

// --- score detail -----------------------------------------------------------------------------

void LMC::Interface__OnScoreDetailClick(Util_RankItem* scoreItem)
{
    // Party rows have no detail view, and a row without a stored server score has nothing to show.
    if (!scoreItem || PartyMode() || !scoreItem->LeaderoardEntry) return;
    SetActive(navigation, false);
    SetActive(partyContainer, false);
    SetActive(scoreChallengesContainer, false);
    SetActive(challengeDetailTab, false);
    SetActive(scoreDetailTab, true);
    SetActive(scoreDetail, true);

    // A copy, so the detail keeps its values even if the row is later filled with another score.
    // SetScoreDetailTextValue reads it again whenever the display changes.
    CurrentSelectedScore = scoreItem->LeaderoardEntry;
    const Score& score = *CurrentSelectedScore;
    IntLeaderbaordItem(score, detailScoreItem, totalNotesTrackChallenge);
    const bool force = ForceMode();
    SetActive(forceDisplay, force);
    SetActive(accuracyDisplay, !force);
    SetScoreDetailTextValue();

    // Each share becomes the opacity of its graphic: 0.5 is half transparent and 0 invisible. The
    // colour itself is kept.
    auto alpha = [](engine::Graphic* g, double a) {
        if (!g) return;
        engine::Color c = g->color();
        c.a = static_cast<float>(a);
        g->setColor(c);
    };
    alpha(perfectRenderer, score.PerfectHitPercent);
    alpha(goodRenderer, score.GoodHitPercent);
    alpha(poorRenderer, score.PoorHitPercent);
    if (forceScaleTransform) {
        auto s = forceScaleTransform->localScale();
        s.x = static_cast<float>(score.PunchIntensityAvg);
        forceScaleTransform->SetLocalScale(s);
    }

    // The note total comes from the challenge in its view, else from the song when at least 1 is
    // known, else from the board's MaxCombo. SetScoreDetailTextValue picks it in the same order,
    // so change both together.
    int total = Game_InfoProvider::OnChallengeViewType == 2 ? totalNotesTrackChallenge
                : totalNotesInfo >= 1                       ? totalNotesInfo
                                                            : totalNotesTrack;
    // std::clamp needs its upper bound to be no lower than its lower one, so a negative total
    // becomes 0 first. After that, 412 hits of 400 notes show as "400/400", and an unknown total
    // as "0/0".
    total = std::max(total, 0);
    SetText(notesHitField, fmt::format("{0}/{1}", std::clamp(score.NotesHit, 0, total), total));
    SetText(maxComboField, fmt::format("{0}", std::clamp(score.MaxCombo, 0, total)));
}

void LMC::SetScoreDetailTextValue()
{
    // The percent toggle can be pressed with no score open; the choice is still stored and applies
    // to the next score.
    if (!CurrentSelectedScore) return;
    const Score& s = *CurrentSelectedScore;
    if (showScoreDetailAsPercent) {
        SetText(perfectField, PercentText(s.PerfectHitPercent));
        SetText(goodField, PercentText(s.GoodHitPercent));
        SetText(poorField, PercentText(s.PoorHitPercent));
        return;
    }
    const int total = Game_InfoProvider::OnChallengeViewType == 2 ? totalNotesTrackChallenge
                      : totalNotesInfo >= 1                       ? totalNotesInfo
                                                                  : totalNotesTrack;
    // As counts, a share of 0.125 with 400 notes shows "50". Each count is rounded on its own, so
    // the three need not add up exactly to the notes hit.
    SetText(perfectField, fmt::format("{0}", CountOf(s.PerfectHitPercent, total)));
    SetText(goodField, fmt::format("{0}", CountOf(s.GoodHitPercent, total)));
    SetText(poorField, fmt::format("{0}", CountOf(s.PoorHitPercent, total)));
}

void LMC::Interface__ChangeShowAsPercentState(bool state)
{
    showScoreDetailAsPercent = state;
    SetScoreDetailTextValue();
}

void LMC::Interface__OnReturnFromScoreDetail()
{
    if (PartyMode()) {
        SetActive(navigation, false);
        SetActive(partyContainer, true);
    } else {
        // Views 0 and 1 are lists with navigation. View 2, a challenge's detail, gets its own tab
        // back below instead.
        SetActive(navigation, Game_InfoProvider::OnChallengeViewType < 2);
        SetActive(partyContainer, false);
    }
    SetActive(scoreChallengesContainer, true);
    SetActive(scoreDetailTab, false);
    SetActive(scoreDetail, false);
    SetActive(challengeDetailTab, Game_InfoProvider::OnChallengeViewType == 2);
    ClickSound();
}

// --- retry -----------------------------------------------------------------------------------

void LMC::Interface__TryRetryLeaderboardsConnection()
{
    SetActive(preloader, true);
    SetActive(noScoresFound, false);
    SetActive(connectionError, false);
    // While this is set, TryGetLeaderboardFromServer does nothing and only the global tab
    // responds. It is cleared when already connected, or by OnLeaderboardsAuthComplete whether the
    // login worked or not.
    reconnectingProcess = true;
    if (Connected()) {
        reconnectingProcess = false;
        StartBoardDownload();
        return;
    }
    // Once each: a second retry while the first waits adds nothing.
    Game_InfoProvider::UserAuthenticationCompleteAction.Remove(this, &LMC::OnLeaderboardsAuthComplete);
    Game_InfoProvider::UserAuthenticationCompleteAction.Add(this, &LMC::OnLeaderboardsAuthComplete);
    Util_PlatformManager::OnInitialized.Remove(this, &LMC::TryOculusInit);
    Util_PlatformManager::OnInitialized.Add(this, &LMC::TryOculusInit);
    if (auto* platform = Util_PlatformManager::s_instance) platform->RetryOculusInit();
}

void LMC::TryOculusInit()
{
    // Unsubscribes first, so one retry leads to one login attempt even if the platform reports its
    // start again later.
    Util_PlatformManager::OnInitialized.Remove(this, &LMC::TryOculusInit);
    GameServerClient::TryAutethicantingTheUser();
}

void LMC::OnLeaderboardsAuthComplete()
{
    // The event says that the login ended, not that it succeeded, so the connection is checked
    // before downloading.
    if (Connected()) {
        Game_InfoProvider::UserAuthenticationCompleteAction.Remove(this, &LMC::OnLeaderboardsAuthComplete);
        reconnectingProcess = false;
        StartBoardDownload();
        return;
    }
    SetActive(preloader, false);
    SetActive(noScoresFound, false);
    SetActive(connectionError, true);
    // Cleared on failure too, otherwise the tabs and filter would stay blocked until another retry
    // succeeded.
    reconnectingProcess = false;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::LeaderboardManagementController);

ENGINE_MEMBER_EVENT_HOOK(orvex::LeaderboardManagementController, clickSound);
ENGINE_MEMBER_EVENT_HOOK(orvex::LeaderboardManagementController, playSelectedChallenge);

ENGINE_DORMANT_MEMBER_HOOK(orvex::LeaderboardManagementController, ScoresDownloadAction,
                           "an optional listener of the downloaded board that no part of the game uses");
