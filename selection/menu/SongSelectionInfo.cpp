// The information beside the song list: the selected song's lines or the
// open pack's totals, the list header, the pack and playlist clicks, the
// play key's label and the delayed board refresh after a change of song or
// difficulty.

#include "selection/menu/SongSelectionInfo.h"
#include "selection/menu/SongSelectionManager.h"

#include "charts/Game_Track_Kelvo.h"
#include "charts/PacksProvider.h"
#include "charts/SongsProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "engine/util/NumberText.h"
#include "selection/PlaylistManagementController.h"
#include "selection/menu/MenuKeyLook.h"
#include "state/Game_InfoProvider.h"
#include "state/TextKeyboard.h"

#include <cmath>

namespace orvex {

namespace {

// Ignores a null object, so a scene without some of the panels can use the same code.
void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

// Ignores a missing label, for the same reason as SetActive.
void SetText(engine::Text* label, const std::string& text)
{
    if (label) label->setText(text);
}

std::string S(const char* id) { return Game_InfoProvider::GetString(id); }

// Connected alone is not enough; the pack totals and the play key's label change only inside a
// room.
bool InRoomNow()
{
    const engine::RoomService& service = engine::RoomService::Instance();
    return service.isConnected() && service.inRoom();
}

// Does nothing in a scene that has no keyboard.
void CloseKeyboard()
{
    if (auto* keyboard = engine::SceneSingletons::Find<TextKeyboard>()) keyboard->Close();
}

// Pads with a leading zero, so 5 becomes "05".
std::string TwoDigits(long long value) { return engine::text::formatDecimal(value, 2); }

}  // namespace

// --- the song ---------------------------------------------------------------------------

void SongSelectionInfo::DisplayCurrentSongInfo()
{
    // With no song selected the labels keep their last text and wasSongInfoUpdated is not raised.
    if (!g.selectedGameTrack) return;
    Game_Track_Kelvo& r = *g.selectedGameTrack;
    // Opens the colour tag that each label closes itself with "</color>", so only the caption is
    // grey and the value keeps the label's own colour.
    const std::string grey = SongSelectionManager::GREY;
    SetText(g.songNameField, r.m_name);
    SetText(g.songArtistField, r.m_author);
    // "zzzz" is what a chart without a mapper carries.
    SetText(g.songMapperField, r.Beatmapper.empty() || r.Beatmapper == "zzzz"
                                   ? std::string()
                                   : grey + S("labelMapperName") + "</color> " + r.Beatmapper);
    // Duration and tempo are stored in the record as finished text, so no formatting is done here.
    SetText(g.songTimeField, grey + S("labelSongDuration") + "</color> " + r.m_Duration);
    SetText(g.songBPMField, grey + S("labelSongBPM") + "</color> " + r.m_BPM);
    // The note and obstacle totals are asked from the record at each call, so the lines are only
    // as fresh as the last call of this method.
    SetText(g.songNotesField, engine::text::format("<color=#575454>{0}</color> {1}", S("labelNotes"),
                                                   std::to_string(r.GetCurrentNotesTotal())));
    SetText(g.songObstaclesField, engine::text::format("<color=#575454>{0}</color> {1}", S("labelObstacles"),
                                                       std::to_string(r.GetCurrentObstaclesTotal())));
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    // The play count is found by name, author and the custom flag together, the same key the best
    // score below uses. Without the process-wide state it reads as 0.
    const int played = info ? Game_InfoProvider::GetSongStat(r.m_name, r.m_author, r.IsCustomSong).TimesComplete : 0;
    // Only a count of exactly 1 takes the singular word; 0 takes the plural as well.
    SetText(g.songTimesPlayedField,
            engine::text::format("<color=#575454>{0}</color> {1} {2}", S("labelSongPlayed"), std::to_string(played),
                                 S(played == 1 ? "labelPlayedSingle" : "labelPlayedPlural")));
    SetText(g.songBestScoreField,
            grey + S("labelBestScore") + "</color> " +
                (info ? info->GetHighScoreByTrackNameString(r.m_name, r.m_author, r.IsCustomSong) : std::string("0")));
    // Set in both directions, so the mark left by an explicit song disappears with the next one.
    if (g.explicitField) g.explicitField->SetActive(r.Explicit);
    g.UpdateFavoriteButtonState();
    g.wasSongInfoUpdated = true;
}

// --- the pack ---------------------------------------------------------------------------

void SongSelectionInfo::ShowPackInfo()
{
    PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
    // While songs are being added to a playlist the pack panel stays closed, so the song panel
    // remains in view.
    if (playlists && playlists->currentAddingSongsSelectedPlaylistIndex >= 0) return;
    // These four switches are the exact reverse of those in HidePackInfo; an object added to one
    // method belongs in the other too.
    SetActive(g.songInfoControls, false);
    SetActive(g.songInfoPanel, false);
    SetActive(g.packInfoPanel, true);
    SetActive(g.selectedHeaderBg, true);
    // Filled in last, once the panel is showing. DisplayCurrentPackInfo also shows the details
    // area and the edit controls, which the switches above leave alone.
    DisplayCurrentPackInfo();
}

void SongSelectionInfo::HidePackInfo()
{
    SetActive(g.songInfoControls, true);
    SetActive(g.songInfoPanel, true);
    SetActive(g.packInfoPanel, false);
    SetActive(g.selectedHeaderBg, false);
    // The edit controls belong to an open playlist's panel, so they go away together with it.
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance) {
        playlists->TogglePlaylistEditControls(false);
        playlists->TryDisplayCorrectRemoveFavoriteButton();
    }
    // Returning to the song panel also ends a search in progress: the flag is dropped along with
    // the keyboard, so the two cannot disagree.
    g.isSearchKeyboardOpen = false;
    CloseKeyboard();
}

std::string SongSelectionInfo::GetDurationFormated(float duration)
{
    // A negative duration counts as 0 and gives "00:00". Rounding to whole milliseconds first
    // keeps a float just under a full second from losing it: 59.9996 becomes 60000 ms and shows as
    // "01:00", not "00:59".
    const long long ms = std::llround(static_cast<double>(std::max(duration, 0.0f)) * 1000.0);
    const long long totalSeconds = ms / 1000;
    // The remainder of a second is dropped. For 3725.4 seconds the total is 3725, which splits
    // into 1 hour, 2 minutes and 5 seconds.
    const long long hours = totalSeconds / 3600, minutes = totalSeconds / 60 % 60, seconds = totalSeconds % 60;
    // The hours appear only from one hour up, so 3725 seconds gives "01:02:05" while 125 seconds
    // gives "02:05".
    if (hours >= 1) return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

void SongSelectionInfo::DisplayCurrentPackInfo()
{
    const SongsProvider* songs = SongsProvider::s_instance;
    // Stands in for the list when there is no songs provider. It is static so that the reference
    // below never points at a temporary.
    static const std::vector<std::shared_ptr<Chart>> none;
    const auto& list = songs ? songs->FilterList() : none;
    const std::string songsLabel = S("totalSongsLabel"), durationLabel = S("totalDurationLabel");
    if (list.empty()) {
        SetText(g.packInfoTotalSogns, engine::text::format("{0}: {1}", songsLabel, "0"));
        SetText(g.packInfoTotalDurationSogns, durationLabel + ": 0");
    } else {
        float total = 0;
        // The total is summed from the filtered list, so it follows the filter in use and not the
        // whole library. Three songs of 200 seconds add up to 600 and show as "10:00".
        for (const auto& chart : list)
            if (chart) total += chart->DurationInSectonds;
        SetText(g.packInfoTotalSogns, engine::text::format("{0}: {1}", songsLabel, std::to_string(list.size())));
        SetText(g.packInfoTotalDurationSogns, durationLabel + ": " + SongSelectionManager::GetDurationFormated(total));
    }
    // Three cases follow: in a room, outside one with songs, and outside one with an empty list.
    // The room comes first, so the non-stop key looks inactive there even when the list has songs.
    if (InRoomNow()) {
        // The room's host plays one song at a time.
        if (g.packInfoNonStopbutton) g.packInfoNonStopbutton->SetInactive();
        if (g.packInfoNonStopbuttonShuffle) g.packInfoNonStopbuttonShuffle->SetInactive();
        SetActive(g.packInfoNonStopbuttonShuffleObject, false);
    } else if (!list.empty()) {
        // Two different things share a name here: SetActive and SetInactive on a key change its
        // look, while the SetActive helper shows or hides the whole object.
        if (g.packInfoNonStopbutton) g.packInfoNonStopbutton->SetActive();
        SetActive(g.packInfoNonStopbuttonObject, true);
        SetActive(g.packInfoNonStopbuttonShuffleObject, true);
        // Without the process-wide state shuffle counts as off.
        const bool shuffle = Game_InfoProvider::s_instance && Game_InfoProvider::s_instance->ShuffleNonStop;
        // The inactive look marks the chosen toggle.
        if (g.packInfoNonStopbuttonShuffle)
            shuffle ? g.packInfoNonStopbuttonShuffle->SetInactive() : g.packInfoNonStopbuttonShuffle->SetActive();
    } else {
        // An empty list has nothing to play, so both keys are made inactive and then hidden.
        if (g.packInfoNonStopbutton) g.packInfoNonStopbutton->SetInactive();
        if (g.packInfoNonStopbuttonShuffle) g.packInfoNonStopbuttonShuffle->SetInactive();
        SetActive(g.packInfoNonStopbuttonObject, false);
        SetActive(g.packInfoNonStopbuttonShuffleObject, false);
    }
    PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
    // An open playlist wins over the current pack, and the early return keeps the pack's title
    // from overwriting it. For this reason currentPlaylistIndex must be back at -1 before a pack
    // is shown.
    if (playlists && playlists->currentPlaylistIndex >= 0) {
        SetText(g.packInfoTitle, playlists->currentSelectedPlaylist.Name);
        SetText(g.packInfoDesc, playlists->currentSelectedPlaylist.Description);
        SetActive(g.SongSelectionBackgroundElement, true);
        SetActive(g.packDetailsArea, true);
        playlists->TogglePlaylistEditControls(true);
        return;
    }
    if (const PacksProvider* packs = PacksProvider::s_instance) {
        const int current = packs->CurrentPack();
        // With an index outside the list the title and description keep their last text, while the
        // area below is still shown.
        if (current >= 0 && current < static_cast<int>(packs->PackList().size())) {
            const PackModel& p = packs->PackList()[static_cast<std::size_t>(current)];
            SetText(g.packInfoTitle, p.packPanelName);
            SetText(g.packInfoDesc, p.description);
        }
    }
    SetActive(g.SongSelectionBackgroundElement, true);
    SetActive(g.packDetailsArea, true);
    // Only a playlist can be edited, so every route that ends here switches the edit controls off.
    if (playlists) playlists->TogglePlaylistEditControls(false);
}

// --- the list header ----------------------------------------------------------------------

void SongSelectionInfo::SetPackHeader()
{
    SongsProvider* songs = SongsProvider::s_instance;
    if (!songs) return;
    const SongListFilter f = songs->CurrentFilter();
    PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
    // Any filter other than the playlist one closes an open playlist. The index is reset only when
    // the selection type was not 0, but the type is set to 0 in either case.
    if (f != SongListFilter::PlayerPlaylist && playlists) {
        if (playlists->currentSongSelectionType != 0) {
            playlists->currentPlaylistIndex = -1;
            playlists->HidePlaylistHeader();
        }
        playlists->Interface_SetSongSelectionType(0);
    }
    switch (f) {
    case SongListFilter::Pack: {
        PacksProvider* packs = PacksProvider::s_instance;
        if (!packs) return;
        // Example: with five packs left and a current index of 7, the current pack becomes 4. With
        // no packs at all nothing is corrected and the header image stays as it was.
        const int count = static_cast<int>(packs->PackList().size());
        // A pack index left from a longer list points at the last pack.
        if (count > 0 && packs->CurrentPack() >= count) packs->SetCurrentPack(count - 1);
        if (packs->CurrentPack() >= 0 && packs->CurrentPack() < count)
            g.headerImage = packs->PackList()[static_cast<std::size_t>(packs->CurrentPack())].headerImage;
        // The back button and the header key exclude each other: packs and playlists show the
        // header key, favourites and search show the back button.
        SetActive(g.headerBackButton, false);
        SetActive(g.headerInteractable, true);
        return;
    }
    case SongListFilter::PlayerPlaylist:
        // The header image is left alone for a playlist; only the two buttons are set.
        SetActive(g.headerBackButton, false);
        SetActive(g.headerInteractable, true);
        return;
    case SongListFilter::Favorite:
    case SongListFilter::Search:
        // Both lists take a fixed image from the controller, because they belong to no pack that
        // could supply one.
        g.headerImage = f == SongListFilter::Favorite ? g.favoriteHeaderSprite : g.searchHeaderSprite;
        SetActive(g.headerBackButton, true);
        SetActive(g.headerInteractable, false);
        return;
    // These filters leave the header as it is, although the playlist was already closed above.
    // They are listed by name instead of under a default, which lets a compiler point out a newly
    // added filter.
    case SongListFilter::None:
    case SongListFilter::Date: return;
    }
}

// --- pack and playlist clicks -------------------------------------------------------------

void SongSelectionInfo::OnPackClicked(int packIndex)
{
    // The listener is called first, while the playlist state is still that from before the click.
    if (g.onPackClicked) g.onPackClicked(packIndex);
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance) {
        // Has to be reset here, since DisplayCurrentPackInfo would otherwise go on showing the
        // playlist in place of the clicked pack.
        playlists->currentPlaylistIndex = -1;
        playlists->HidePlaylistHeader();
        playlists->ShowPlaylistHome();
    }
    if (g.SpiralTutorialShown()) g.HideSpiralTutorialPanel();
    // The pack list made the clicked row current before this; a song chosen
    // far down the same pack is scrolled back to, any other opens at the top.
    SongsProvider* songs = SongsProvider::s_instance;
    const PacksProvider* packs = PacksProvider::s_instance;
    if (songs) {
        const Game_InfoProvider* info = Game_InfoProvider::s_instance;
        // Without settings a default item is compared instead, so the code below needs no null
        // check.
        const SongSelectedItem remembered =
            info && info->orvexSettings ? info->orvexSettings->SongSelected : SongSelectedItem{};
        // All conditions must hold: the song was chosen from a pack, its index is at least 6, and
        // that pack is the current one. A remembered index of 9 in the same pack scrolls to 9; an
        // index of 3, or 9 in another pack, scrolls to 0.
        const bool samePack = remembered.filter == static_cast<int>(SongListFilter::Pack) &&
                              remembered.songIndex >= 6 && packs && remembered.packIndex == packs->CurrentPack();
        songs->ScrollToIndex(samePack ? remembered.songIndex : 0);
    }
    // The header follows the current filter and pack, and HidePackInfo then brings the song panel
    // back, so a pack click ends on the song view. A playlist click ends on the pack panel
    // instead.
    SetPackHeader();
    HidePackInfo();
    // The pre-play panel was opened for a song chosen earlier and has no meaning for the new list.
    SetActive(g.ExperiencePrePlayPanel, false);
}

void SongSelectionInfo::OnPlaylistItemClicked(int playlistIndex)
{
    // As for a pack, the listener hears of the click before the list changes.
    if (g.onPlaylistItemClicked) g.onPlaylistItemClicked(playlistIndex);
    if (g.SpiralTutorialShown()) g.HideSpiralTutorialPanel();
    SongsProvider* songs = SongsProvider::s_instance;
    if (songs) {
        // The order matters: the filter is changed first and the list marked as not initialised,
        // so that LoadData builds the playlist's songs and not those of the previous filter.
        songs->SetCurrentFilter(SongListFilter::PlayerPlaylist);
        songs->SetIsListInitialized(false);
        songs->LoadData();
    }
    // Closes the search keyboard and resets the panels before ShowPackInfo opens the playlist's
    // own view further down.
    HidePackInfo();
    // Called only after the filter has become PlayerPlaylist; under any other filter SetPackHeader
    // could close the playlist that was just clicked.
    SetPackHeader();
    if (songs) {
        const Game_InfoProvider* info = Game_InfoProvider::s_instance;
        const SongSelectedItem remembered =
            info && info->orvexSettings ? info->orvexSettings->SongSelected : SongSelectedItem{};
        const PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
        // The same rule as for packs, with the playlist index compared instead. Without a
        // playlists controller the list opens at the top.
        const bool samePlaylist = remembered.filter == static_cast<int>(SongListFilter::PlayerPlaylist) &&
                                  remembered.songIndex >= 6 && playlists &&
                                  remembered.playlistIndex == playlists->currentPlaylistIndex;
        songs->ScrollToIndex(samePlaylist ? remembered.songIndex : 0);
    }
    // Comes after the load, because the song count and the total duration are read from the
    // filtered list. It does nothing while songs are being added to a playlist, and then the song
    // panel that HidePackInfo restored stays.
    ShowPackInfo();
    g.startNonStopFrom0 = true;
    SetActive(g.ExperiencePrePlayPanel, false);
}

void SongSelectionInfo::OnSongsLoaded(int totalSongs)
{
    // Switched in both directions, so the message goes away as soon as a list with songs is
    // loaded.
    SetActive(g.noSongsFoundMessage, totalSongs == 0);
    if (totalSongs == 0) SetText(g.noSongsFoundLabel, S("labelNoSongs"));
}

// The room is checked only at the moment of the call, so the label has to be set again after
// entering or leaving a room.
void SongSelectionInfo::SetPlayButtonLabel()
{
    // In a room the host's play key sets the room's song.
    SetText(g.playButtonLabel, S(InRoomNow() ? "labelSetSong" : "btnSelect"));
}

// --- the board ----------------------------------------------------------------------------

void SongSelectionInfo::AsyncLeaderboardCall()
{
    // Each call cancels the one still waiting and starts the wait afresh, so clicking quickly
    // through five songs reloads the board once, for the last of them.
    if (g.onTryRefreshLeaderboardRoutine) g.StopCoroutine(g.onTryRefreshLeaderboardRoutine);
    // The menu is passed as a parameter and not captured: a coroutine keeps its parameters in its
    // own frame, whereas captures live in the lambda, which is gone before the wait ends.
    g.onTryRefreshLeaderboardRoutine = g.StartCoroutine([](SongSelectionManager* self) -> engine::Routine {
        co_await engine::WaitForSeconds{self->leaderboardRefreshWait};
        // Cleared before the reload, so that a refresh requested during the reload does not try to
        // stop the very routine that is running.
        self->onTryRefreshLeaderboardRoutine = {};
        self->ReloadLeaderboard();
    }((&g)));
}

void SongSelectionInfo::RefreshBestScoreFromLeaderboard(int netScore, const std::string& LeaderboardName)
{
    // A board answer can arrive after the player has moved on to another song or difficulty; one
    // whose board name does not match the selected record is dropped.
    if (!g.selectedGameTrack || LeaderboardName != g.selectedGameTrack->m_LeaderboardName) return;
    const Game_InfoProvider* info = Game_InfoProvider::s_instance;
    const Game_Track_Kelvo& r = *g.selectedGameTrack;
    // The player's own best score wins over the board's.
    if (info && info->GetHighScoreByTrackName(r.m_name, r.m_author, r.IsCustomSong) != 0) return;
    // Reached with no own score, meaning 0, or without the process-wide state. It replaces the
    // text DisplayCurrentSongInfo wrote, so it has to come after that call to be seen.
    SetText(g.songBestScoreField,
            "<color=#575454>best score</color> " + engine::text::formatNumber(static_cast<std::int64_t>(netScore)));
}

std::optional<BoardSongSelection::SelectedTrack> SongSelectionInfo::BoardSelectedTrack() const
{
    // An empty result means that no song is selected; the caller must test for it before reading
    // the track.
    if (!g.selectedGameTrack) return std::nullopt;
    Game_Track_Kelvo& track = *g.selectedGameTrack;
    return BoardSongSelection::SelectedTrack{track.m_name, track.m_author, track.m_LeaderboardName,
                                             track.LeaderboardHash, track.GetCurrentNotesTotal()};
}

// ---------------------------------------------------------------- the menu's names (SongSelectionInfo)

void SongSelectionManager::DisplayCurrentSongInfo() { m_info->DisplayCurrentSongInfo(); }
// These names only pass the call on, so a changed parameter has to be changed in both classes.
// They use m_info without a check, and it must exist before the first call.
void SongSelectionManager::ShowPackInfo() { m_info->ShowPackInfo(); }
void SongSelectionManager::HidePackInfo() { m_info->HidePackInfo(); }
// Goes to a static method and not through m_info, so a duration can be formatted without a menu
// object.
std::string SongSelectionManager::GetDurationFormated(float duration)
{
    return SongSelectionInfo::GetDurationFormated(duration);
}
void SongSelectionManager::DisplayCurrentPackInfo() { m_info->DisplayCurrentPackInfo(); }
void SongSelectionManager::SetPackHeader() { m_info->SetPackHeader(); }
void SongSelectionManager::OnPackClicked(int packIndex) { m_info->OnPackClicked(packIndex); }
void SongSelectionManager::OnPlaylistItemClicked(int playlistIndex) { m_info->OnPlaylistItemClicked(playlistIndex); }
void SongSelectionManager::OnSongsLoaded(int totalSongs) { m_info->OnSongsLoaded(totalSongs); }
void SongSelectionManager::SetPlayButtonLabel() { m_info->SetPlayButtonLabel(); }
void SongSelectionManager::AsyncLeaderboardCall() { m_info->AsyncLeaderboardCall(); }
std::optional<BoardSongSelection::SelectedTrack> SongSelectionManager::BoardSelectedTrack() const
{
    return m_info->BoardSelectedTrack();
}
void SongSelectionManager::RefreshBestScoreFromLeaderboard(int netScore, const std::string& LeaderboardName)
{
    m_info->RefreshBestScoreFromLeaderboard(netScore, LeaderboardName);
}

}  // namespace orvex
