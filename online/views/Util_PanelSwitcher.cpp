/*
 * Draws leaderboard rows into three panels from one shared row pool and switches between those
 * panels. RefreshSelectedScores clears the view, asks the interface to refresh and shows the
 * preloaders. When the interface raises its events, the two refresh handlers pass its cached rows
 * to DrawScores, which fills the pool slice belonging to each panel. Start has to build the pool
 * and subscribe before an answer can be drawn. StartQuery sets isRunning, either handler clears
 * it, and OnEnable reads it to choose between keeping the view and setting it up again.
 */
#include "online/views/Util_PanelSwitcher.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/CensusEventEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Text.h"
#include "online/platform/Util_PlatformManager.h"
#include "online/views/Util_RankItem.h"
#include "state/BoardSongSelection.h"
#include "state/Game_InfoProvider.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace orvex {

namespace {

void SetActive(engine::GameObject* go, bool on)
{
    if (go) go->SetActive(on);
}

// Reads as off until both the provider and its settings exist.
bool PartyMode()
{
    const auto* info = Game_InfoProvider::s_instance;
    return info && info->orvexSettings && info->orvexSettings->OnPartyMode;
}

bool InRealtimeRoom() { return engine::RoomService::Instance().inRoom(); }

// Gives null for a missing panel as well as for a missing child, so the three layer getters below
// accept an unset panel.
engine::GameObject* Child(engine::GameObject* panel, const char* name)
{
    if (!panel) return nullptr;
    engine::Transform* t = panel->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

// The flags a headset-store entry carries in its extra data; all off when it does not read.
leaderboards::utils::PostParamsUpdate ExtraOf(const engine::LeaderboardEntry& entry)
{
    leaderboards::utils::PostParamsUpdate extra;
    // The last argument turns exceptions off: text that does not parse gives a discarded value,
    // which fails the object test below and leaves the default flags.
    const auto j = nlohmann::json::parse(entry.extraData, nullptr, false);
    if (!j.is_object()) return extra;
    auto take = [&](const char* key, std::int32_t& field) {
        // A missing key or one of another type keeps the field's default: 1 is taken, but true and
        // 1.0 are not integers to the parser and are passed over.
        if (auto it = j.find(key); it != j.end() && it->is_number_integer()) field = it->get<std::int32_t>();
    };
    take("wasPerfect", extra.wasPerfect);
    take("usingBoxing", extra.usingBoxing);
    take("usingHolo", extra.usingHolo);
    take("usingNofail", extra.usingNofail);
    take("usingSpeed", extra.usingSpeed);
    take("usingNotesize", extra.usingNotesize);
    take("usingObstacles", extra.usingObstacles);
    take("usingOnelife", extra.usingOnelife);
    take("usingRainbow", extra.usingRainbow);
    return extra;
}

}  // namespace

engine::GameObject* Util_PanelSwitcher::GetContentLayer(engine::GameObject* panel)
{
    return Child(panel, "[Content Layer]");
}
engine::GameObject* Util_PanelSwitcher::GetNotFoundLayer(engine::GameObject* panel)
{
    return Child(panel, "[Not Found Layer]");
}
engine::GameObject* Util_PanelSwitcher::GetPreloaderLayer(engine::GameObject* panel)
{
    return Child(panel, "[Preloader Layer]");
}

// --- life -------------------------------------------------------------------------------

void Util_PanelSwitcher::Start()
{
    // Copied once, so a later change of m_transitionDelay does not reach SwitchPanelRoutine.
    SwitchPanelWait = m_transitionDelay;
    if (lookupInterface) {
        // Removing before adding keeps each handler registered once, even if it was already on
        // this interface; a double entry would draw every answer twice.
        lookupInterface->LeaderboardUpdated.Remove(this, &Util_PanelSwitcher::OnLeaderboardRefresh);
        lookupInterface->LeaderboardUpdated.Add(this, &Util_PanelSwitcher::OnLeaderboardRefresh);
        lookupInterface->FriendsLeaderboardUpdated.Remove(this, &Util_PanelSwitcher::OnFriendsLeaderboardRefresh);
        lookupInterface->FriendsLeaderboardUpdated.Add(this, &Util_PanelSwitcher::OnFriendsLeaderboardRefresh);
        // Remembered apart from lookupInterface, which is public and can be changed later, so that
        // OnDestroy unsubscribes from the object that really holds the handlers.
        m_subscribed = lookupInterface;
    } else {
        engine::Log::Error("Error instantiating LeaderboardUpdated");
    }
    CurrentMods = Game_InfoProvider::ModifiersMode();
    if (rankItemsPool.empty() && (m_rankItemFactory || m_rankItemPrefab)) {
        for (int i = 0; i < POOL_SIZE; ++i) {
            Util_RankItem* row = nullptr;
            if (m_rankItemFactory) {
                row = m_rankItemFactory(gameObject());
            } else if (engine::GameObject* go = engine::Object::Instantiate(m_rankItemPrefab, transform())) {
                row = go->GetComponent<Util_RankItem>();
            }
            // A row that could not be made leaves the pool shorter than POOL_SIZE, which is why
            // DrawScores checks each slot against the pool's real size.
            if (!row) continue;
            engine::GameObject* go = row->gameObject();
            go->transform()->SetLocalScale(m_rankItemScale);
            go->transform()->SetLocalPosition(engine::Vector3::zero);
            go->SetActive(false);
            // Even slots get the background. In a full pool the panels start at slots 0, 10 and
            // 20, so each of them begins with the same shade.
            SetActive(row->m_AlternatingBackground, i % 2 == 0);
            rankItemsPool.push_back(row);
        }
    }
}

void Util_PanelSwitcher::OnEnable()
{
    if (!m_LeaderBoardName.empty()) {
        const bool hasService = lookupInterface && lookupInterface->leaderboardsManager();
        // While an answer is still awaited, scores are requested again only if the modifiers
        // changed in the meantime. Either way the method ends here and the navigation and panel
        // set-up below does not run.
        if (isRunning && hasService) {
            const auto mode = Game_InfoProvider::ModifiersMode();
            if (mode != CurrentMods) {
                CurrentMods = mode;
                RefreshSelectedScores();
            }
            return;
        }
        if (!isRunning && !hasService) StartQuery();
    }
    if (PartyMode()) {
        SetActive(NavBar, false);
    } else {
        if (InRealtimeRoom()) SetActive(NavBar, false);
        ShowFriendsButton();
    }
    ShowPanel(currFilter);
    Invoke([this] { SetActiveFilterButton(); }, 0.5f);
    UpdateSongInfo();
}

void Util_PanelSwitcher::OnDisable()
{
    StopQuery();
    // The next OnEnable that gets as far as ShowPanel therefore opens the global panel again,
    // whichever filter was last chosen.
    currFilter = 0;
    // OnEnable may have hidden the bar for party mode or a realtime room, so it is put back when
    // the panel closes.
    SetActive(NavBar, true);
}

void Util_PanelSwitcher::OnDestroy()
{
    if (m_subscribed) {
        m_subscribed->LeaderboardUpdated.Remove(this, &Util_PanelSwitcher::OnLeaderboardRefresh);
        m_subscribed->FriendsLeaderboardUpdated.Remove(this, &Util_PanelSwitcher::OnFriendsLeaderboardRefresh);
        m_subscribed = nullptr;
    }
}

// --- the query ----------------------------------------------------------------------------

void Util_PanelSwitcher::StartQuery()
{
    // Stopping first leaves at most one query coroutine alive.
    StopQuery();
    isRunning = true;
    queryRoutine = StartCoroutine(QueryRoutine());
}

void Util_PanelSwitcher::StopQuery()
{
    // isRunning is deliberately not touched by stopping: it stands for an awaited answer, not for
    // a live coroutine, and the refresh handlers clear it.
    if (queryRoutine) StopCoroutine(queryRoutine);
    queryRoutine = {};
}

engine::Routine Util_PanelSwitcher::QueryRoutine()
{
    // It asks nothing: the panels fill when the interface raises its events.
    co_await engine::NextFrame{};
}

void Util_PanelSwitcher::ShowFilterButtons(bool on)
{
    for (auto* button : filterButtons) SetActive(button, on);
}

void Util_PanelSwitcher::ShowFriendsButton()
{
    if (filterButtons.empty()) return;
    // The friends filter needs both conditions: outside a realtime room, and friends boards
    // allowed by the provider.
    SetActive(filterButtons.back(), !InRealtimeRoom() && Game_InfoProvider::AllowFriendsLeaderboards());
}

void Util_PanelSwitcher::RefreshSelectedScores()
{
    if (PartyMode()) {
        SetActive(m_LocalLeaderboardLabel, true);
        ShowFilterButtons(false);
    } else {
        SetActive(m_LocalLeaderboardLabel, false);
        const bool room = InRealtimeRoom();
        SetActive(m_MultiplayerLeaderboardLabel, room);
        ShowFilterButtons(!room);
        // Has to follow ShowFilterButtons, which switches the friends button along with the
        // others; this call then hides it again where friends boards are not allowed.
        ShowFriendsButton();
    }
    // DrawScores only switches rows on, so this loop is what removes the former board: if ten rows
    // were followed by an answer of four, the last six would otherwise stay visible.
    for (Util_RankItem* row : rankItemsPool)
        if (row) row->gameObject()->SetActive(false);
    StopQuery();
    if (lookupInterface) lookupInterface->RefreshInterface();
    SetActive(m_noConectionMessage, false);
    // Both preloaders go up because the global and friends answers come through separate events,
    // and each handler takes down its own.
    SetActive(m_preloaderObject, true);
    SetActive(m_preloaderObjectFriends, true);
    SetActive(m_noFoundObject, false);
    SetActive(m_noFoundObjectSelf, false);
    SetActive(m_noFoundObjectFriends, false);
    if (showWaitingMessage) SetActive(m_WaitingPlayersObject, true);
    StartQuery();
    UpdateSongInfo();
}

// --- panels ---------------------------------------------------------------------------------

void Util_PanelSwitcher::TogglePanel(int target)
{
    currFilter = target;
    if (m_panelsList.empty()) return;
    // A new choice replaces the one still waiting. With a delay of 0.2 seconds, choosing panel 1
    // and, 0.1 seconds later, panel 2 opens only panel 2, 0.2 seconds after the second choice.
    if (m_switchRoutine) StopCoroutine(m_switchRoutine);
    m_switchRoutine = StartCoroutine(SwitchPanelRoutine(target));
}

engine::Routine Util_PanelSwitcher::SwitchPanelRoutine(int target)
{
    co_await engine::WaitForSeconds{SwitchPanelWait};
    if (currentPanel >= 0 && static_cast<std::size_t>(currentPanel) < m_panelsList.size())
        SetActive(m_panelsList[static_cast<std::size_t>(currentPanel)], false);
    currentPanel = target;
    ShowPanel(target);
}

void Util_PanelSwitcher::ShowPanel(int panelIndex)
{
    // Also covers an empty panel list, where even index 0 is out of range. The sign is tested
    // first, since a negative index cast to size_t would become a huge number.
    if (panelIndex < 0 || static_cast<std::size_t>(panelIndex) >= m_panelsList.size()) return;
    for (std::size_t i = 0; i < m_panelsList.size(); ++i)
        if (static_cast<int>(i) != panelIndex) SetActive(m_panelsList[i], false);
    SetActive(m_panelsList[static_cast<std::size_t>(panelIndex)], true);
    currentPanel = panelIndex;
}

void Util_PanelSwitcher::SetActiveFilterButton()
{
    if (navBarButtonHelper && !filterButtons.empty()) navBarButtonHelper(filterButtons.front());
}

void Util_PanelSwitcher::UpdateSongInfo()
{
    std::string artist, title;
    std::optional<BoardSongSelection::SelectedTrack> track;
    // The board's own selection wins over the provider's current song. With neither, artist and
    // title stay empty and the text still carries the difficulty.
    if (const BoardSongSelection* selection = BoardSongSelection::Current()) track = selection->BoardSelectedTrack();
    if (track) {
        artist = track->author;
        title = track->name;
    } else if (const auto* info = Game_InfoProvider::s_instance) {
        artist = info->Author;
        title = info->TrackName;
    }
    const auto diff = Game_InfoProvider::CurrentDifficultyS();
    // Artist "A" and title "B" give "A - B" on the first line, with the difficulty name smaller
    // and in grey on the second.
    songTitle =
        fmt::format("{0} - {1}<size=80%>\n<color=#575454>{2}</color>", artist, title, TrackDifficultyName(diff));
    if (m_tittleField) m_tittleField->SetText(songTitle);
}

// --- drawing ----------------------------------------------------------------------------------

void Util_PanelSwitcher::OnLeaderboardRefresh(Util_LeaderboardInterface* sender)
{
    // Cleared before the checks, so a failed query ends the waiting state as well.
    isRunning = false;
    if (!sender) return;
    if (sender->leaderboardQueryError) {
        SetActive(m_preloaderObject, false);
        SetActive(m_noConectionMessage, true);
        SetActive(m_WaitingPlayersObject, false);
        return;
    }
    // A panel without a content parent gives null here, and DrawScores then hangs its rows under
    // this object itself.
    auto content = [this](std::size_t i) {
        return i < m_panelsListTransform.size() ? m_panelsListTransform[i] : nullptr;
    };
    DrawScores(content(0), sender->SavedScores(), 0, false);
    DrawScores(content(1), sender->SavedScoresUser(), ROWS_PER_PANEL, false);
}

void Util_PanelSwitcher::OnFriendsLeaderboardRefresh(Util_LeaderboardInterface* sender)
{
    isRunning = false;
    if (!sender) return;
    if (sender->leaderboardQueryError) {
        // Only the friends preloader is touched on an error; the connection message is left to the
        // handler of the main boards.
        SetActive(m_preloaderObjectFriends, false);
        return;
    }
    DrawScores(m_panelsListTransform.size() > 2 ? m_panelsListTransform[2] : nullptr, sender->SavedScoresFriend(),
               2 * ROWS_PER_PANEL, true);
}

// Fills one panel with up to ten entries, in the order the cache holds them. startFrom is both the
// first pool slot and the mark of the panel: 0 global, 10 around the player, 20 friends. The third
// entry shown around the player has d = 2, so it takes slot 12 and sits at a height of -2 *
// yOffset.
void Util_PanelSwitcher::DrawScores(engine::Transform* contentPanel, const std::optional<LeaderboardRows>& scores,
                                    int startFrom, bool isFriends)
{
    // The global and around-player panels share one preloader and the waiting message, so the
    // first of their two draws already takes these down.
    auto finish = [&] {
        if (isFriends) {
            SetActive(m_preloaderObjectFriends, false);
        } else {
            SetActive(m_preloaderObject, false);
            SetActive(m_WaitingPlayersObject, false);
        }
    };
    if (!scores || scores->empty()) {
        // The friends flag is tested first because that panel's startFrom of 20 is not zero either
        // and would pick the around-player message.
        SetActive(isFriends ? m_noFoundObjectFriends : startFrom != 0 ? m_noFoundObjectSelf : m_noFoundObject, true);
        finish();
        return;
    }
    const bool party = PartyMode();
    const bool storeFriends =
        isFriends && !party && Util_PlatformManager::CurrentVRPlatform() == PlatformStatus::VRPlatform::OCULUS;
    const auto boardPlatform = static_cast<int>(Util_PlatformManager::CurrentBoardPlatform());
    int d = 0;
    for (const auto& [key, entry] : *scores) {
        if (d >= ROWS_PER_PANEL) break;
        const std::size_t slot = static_cast<std::size_t>(startFrom + d);
        Util_RankItem* row = slot < rankItemsPool.size() ? rankItemsPool[slot] : nullptr;
        int rank = 0, platform = 0;
        long long score = 0;
        std::string name;
        bool logged = false;
        leaderboards::utils::PostParamsUpdate f;
        ScoreUser user;
        if (const auto* store = std::get_if<engine::LeaderboardEntry>(&entry)) {
            // Store entries stand only on the headset store's friends panel.
            if (!storeFriends) continue;
            f = ExtraOf(*store);
            rank = store->rank;
            name = store->user.oculusID;
            score = store->score;
            // An ID of 0 never counts as a match; otherwise an entry whose user ID is also 0 would
            // be marked as the player's own.
            logged = Util_PlatformManager::MyID() != 0 && store->user.id == Util_PlatformManager::MyID();
        } else {
            user = std::get<ScoreUser>(entry);
            rank = user.position;
            name = user.username;
            score = user.score;
            platform = party ? 4 : user.platform;
            f.wasPerfect = user.wasPerfect;
            f.usingBoxing = user.usingBoxing;
            f.usingHolo = user.usingHolo;
            f.usingNofail = user.usingNofail;
            f.usingSpeed = user.usingSpeed;
            f.usingNotesize = user.usingNotesize;
            f.usingObstacles = user.usingObstacles;
            f.usingOnelife = user.usingOnelife;
            f.usingRainbow = user.usingRainbow;
            // In party mode the name alone would mark every entry under it, so score and time
            // stamp must match too. Elsewhere the platform is compared, which keeps the same name
            // on another platform from being marked.
            logged = party ? user.username == Game_InfoProvider::PartyModeUserName &&
                                 user.score == Game_InfoProvider::PartyModeUserLastScore &&
                                 user.timeStamp == Game_InfoProvider::PartyModeUserLastTimeStamp
                           : user.username == Util_PlatformManager::MyUserName() && user.platform == boardPlatform;
        }
        // Only the around-player panel reports the player's score, so one refresh does not
        // announce it again from the global list. This stands before the row check and works even
        // when the pool has no row for the entry.
        if (startFrom == ROWS_PER_PANEL && logged) {
            roomScoreFromBoard.Raise(static_cast<int>(score), m_LeaderBoardName);
            if (BoardSongSelection* selection = BoardSongSelection::Current())
                selection->RefreshBestScoreFromLeaderboard(static_cast<int>(score), m_LeaderBoardName);
        }
        if (row) {
            engine::GameObject* go = row->gameObject();
            go->transform()->SetParent(contentPanel ? contentPanel : transform(), false);
            go->transform()->SetLocalScale(m_rankItemScale);
            go->transform()->SetLocalPosition({0.0f, -yOffset * static_cast<float>(d), 0.0f});
            go->SetActive(true);
            if (const auto* u = std::get_if<ScoreUser>(&entry)) row->PartyModeEntry = *u;
            // Flags that neither branch above fills in, such as usingAccuracy and usingMirror, are
            // passed with their PostParamsUpdate defaults.
            row->Initialize(rank, name, score, logged, platform, f.wasPerfect, f.usingAccuracy, f.usingBoxing,
                            f.usingHolo, f.usingMirror, f.usingNofail, f.usingSpeed, f.usingNotesize, f.usingObstacles,
                            f.usingOnelife, f.usingRainbow, f.streamerWinner, f.mapperWinner, f.usingCollSize, 0, 0, 2,
                            0, 0);
        }
        // Store entries passed over by the continue above do not get here, so they leave no gap
        // between rows and use up none of the ten places.
        ++d;
    }
    finish();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_PanelSwitcher);

ENGINE_MEMBER_HOOK(orvex::Util_PanelSwitcher, m_rankItemFactory);
ENGINE_MEMBER_HOOK(orvex::Util_PanelSwitcher, navBarButtonHelper);
ENGINE_MEMBER_EVENT_HOOK(orvex::Util_PanelSwitcher, roomScoreFromBoard);
