// The information beside the song list: the selected song's lines or the
// open pack's totals, the list header, the pack and playlist clicks, the
// play key's label and the delayed board refresh after a change of song or
// difficulty.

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

void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

void SetText(engine::Text* label, const std::string& text)
{
    if (label) label->setText(text);
}

std::string S(const char* id) { return Game_InfoProvider::GetString(id); }

bool InRoomNow()
{
    const engine::RoomService& service = engine::RoomService::Instance();
    return service.isConnected() && service.inRoom();
}

void CloseKeyboard()
{
    if (auto* keyboard = engine::SceneSingletons::Find<TextKeyboard>()) keyboard->Close();
}

std::string TwoDigits(long long value) { return engine::text::formatDecimal(value, 2); }

}  // namespace

// --- the song ---------------------------------------------------------------------------

void SongSelectionManager::DisplayCurrentSongInfo()
{
    if (!selectedGameTrack) return;
    Game_Track_Kelvo& r = *selectedGameTrack;
    const std::string grey = GREY;
    SetText(songNameField, r.m_name);
    SetText(songArtistField, r.m_author);
    // "zzzz" is what a chart without a mapper carries.
    SetText(songMapperField, r.Beatmapper.empty() || r.Beatmapper == "zzzz"
                                 ? std::string()
                                 : grey + S("labelMapperName") + "</color> " + r.Beatmapper);
    SetText(songTimeField, grey + S("labelSongDuration") + "</color> " + r.m_Duration);
    SetText(songBPMField, grey + S("labelSongBPM") + "</color> " + r.m_BPM);
    SetText(songNotesField, engine::text::format("<color=#575454>{0}</color> {1}", S("labelNotes"),
                                                 std::to_string(r.GetCurrentNotesTotal())));
    SetText(songObstaclesField, engine::text::format("<color=#575454>{0}</color> {1}", S("labelObstacles"),
                                                     std::to_string(r.GetCurrentObstaclesTotal())));
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    const int played = info ? Game_InfoProvider::GetSongStat(r.m_name, r.m_author, r.IsCustomSong).TimesComplete : 0;
    SetText(songTimesPlayedField,
            engine::text::format("<color=#575454>{0}</color> {1} {2}", S("labelSongPlayed"), std::to_string(played),
                                 S(played == 1 ? "labelPlayedSingle" : "labelPlayedPlural")));
    SetText(songBestScoreField, grey + S("labelBestScore") + "</color> " +
                                    (info ? info->GetHighScoreByTrackNameString(r.m_name, r.m_author, r.IsCustomSong)
                                          : std::string("0")));
    if (explicitField) explicitField->SetActive(r.Explicit);
    UpdateFavoriteButtonState();
    wasSongInfoUpdated = true;
}

// --- the pack ---------------------------------------------------------------------------

void SongSelectionManager::ShowPackInfo()
{
    PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
    if (playlists && playlists->currentAddingSongsSelectedPlaylistIndex >= 0) return;
    SetActive(songInfoControls, false);
    SetActive(songInfoPanel, false);
    SetActive(packInfoPanel, true);
    SetActive(selectedHeaderBg, true);
    DisplayCurrentPackInfo();
}

void SongSelectionManager::HidePackInfo()
{
    SetActive(songInfoControls, true);
    SetActive(songInfoPanel, true);
    SetActive(packInfoPanel, false);
    SetActive(selectedHeaderBg, false);
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance) {
        playlists->TogglePlaylistEditControls(false);
        playlists->TryDisplayCorrectRemoveFavoriteButton();
    }
    isSearchKeyboardOpen = false;
    CloseKeyboard();
}

std::string SongSelectionManager::GetDurationFormated(float duration)
{
    const long long ms = std::llround(static_cast<double>(std::max(duration, 0.0f)) * 1000.0);
    const long long totalSeconds = ms / 1000;
    const long long hours = totalSeconds / 3600, minutes = totalSeconds / 60 % 60, seconds = totalSeconds % 60;
    if (hours >= 1) return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

void SongSelectionManager::DisplayCurrentPackInfo()
{
    const SongsProvider* songs = SongsProvider::s_instance;
    static const std::vector<std::shared_ptr<Chart>> none;
    const auto& list = songs ? songs->FilterList() : none;
    const std::string songsLabel = S("totalSongsLabel"), durationLabel = S("totalDurationLabel");
    if (list.empty()) {
        SetText(packInfoTotalSogns, engine::text::format("{0}: {1}", songsLabel, "0"));
        SetText(packInfoTotalDurationSogns, durationLabel + ": 0");
    } else {
        float total = 0;
        for (const auto& chart : list)
            if (chart) total += chart->DurationInSectonds;
        SetText(packInfoTotalSogns, engine::text::format("{0}: {1}", songsLabel, std::to_string(list.size())));
        SetText(packInfoTotalDurationSogns, durationLabel + ": " + GetDurationFormated(total));
    }
    if (InRoomNow()) {
        // The room's host plays one song at a time.
        if (packInfoNonStopbutton) packInfoNonStopbutton->SetInactive();
        if (packInfoNonStopbuttonShuffle) packInfoNonStopbuttonShuffle->SetInactive();
        SetActive(packInfoNonStopbuttonShuffleObject, false);
    } else if (!list.empty()) {
        if (packInfoNonStopbutton) packInfoNonStopbutton->SetActive();
        SetActive(packInfoNonStopbuttonObject, true);
        SetActive(packInfoNonStopbuttonShuffleObject, true);
        const bool shuffle = Game_InfoProvider::s_instance && Game_InfoProvider::s_instance->ShuffleNonStop;
        // The inactive look marks the chosen toggle.
        if (packInfoNonStopbuttonShuffle) shuffle ? packInfoNonStopbuttonShuffle->SetInactive()
                                                  : packInfoNonStopbuttonShuffle->SetActive();
    } else {
        if (packInfoNonStopbutton) packInfoNonStopbutton->SetInactive();
        if (packInfoNonStopbuttonShuffle) packInfoNonStopbuttonShuffle->SetInactive();
        SetActive(packInfoNonStopbuttonObject, false);
        SetActive(packInfoNonStopbuttonShuffleObject, false);
    }
    PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
    if (playlists && playlists->currentPlaylistIndex >= 0) {
        SetText(packInfoTitle, playlists->currentSelectedPlaylist.Name);
        SetText(packInfoDesc, playlists->currentSelectedPlaylist.Description);
        SetActive(SongSelectionBackgroundElement, true);
        SetActive(packDetailsArea, true);
        playlists->TogglePlaylistEditControls(true);
        return;
    }
    if (const PacksProvider* packs = PacksProvider::s_instance) {
        const int current = packs->CurrentPack();
        if (current >= 0 && current < static_cast<int>(packs->PackList().size())) {
            const PackModel& p = packs->PackList()[static_cast<std::size_t>(current)];
            SetText(packInfoTitle, p.packPanelName);
            SetText(packInfoDesc, p.description);
        }
    }
    SetActive(SongSelectionBackgroundElement, true);
    SetActive(packDetailsArea, true);
    if (playlists) playlists->TogglePlaylistEditControls(false);
}

// --- the list header ----------------------------------------------------------------------

void SongSelectionManager::SetPackHeader()
{
    SongsProvider* songs = SongsProvider::s_instance;
    if (!songs) return;
    const SongListFilter f = songs->CurrentFilter();
    PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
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
        const int count = static_cast<int>(packs->PackList().size());
        // A pack index left from a longer list points at the last pack.
        if (count > 0 && packs->CurrentPack() >= count) packs->SetCurrentPack(count - 1);
        if (packs->CurrentPack() >= 0 && packs->CurrentPack() < count)
            headerImage = packs->PackList()[static_cast<std::size_t>(packs->CurrentPack())].headerImage;
        SetActive(headerBackButton, false);
        SetActive(headerInteractable, true);
        return;
    }
    case SongListFilter::PlayerPlaylist:
        SetActive(headerBackButton, false);
        SetActive(headerInteractable, true);
        return;
    case SongListFilter::Favorite:
    case SongListFilter::Search:
        headerImage = f == SongListFilter::Favorite ? favoriteHeaderSprite : searchHeaderSprite;
        SetActive(headerBackButton, true);
        SetActive(headerInteractable, false);
        return;
    case SongListFilter::None:
    case SongListFilter::Date:
        return;
    }
}

// --- pack and playlist clicks -------------------------------------------------------------

void SongSelectionManager::OnPackClicked(int packIndex)
{
    if (onPackClicked) onPackClicked(packIndex);
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance) {
        playlists->currentPlaylistIndex = -1;
        playlists->HidePlaylistHeader();
        playlists->ShowPlaylistHome();
    }
    if (SpiralTutorialShown()) HideSpiralTutorialPanel();
    // The pack list made the clicked row current before this; a song chosen
    // far down the same pack is scrolled back to, any other opens at the top.
    SongsProvider* songs = SongsProvider::s_instance;
    const PacksProvider* packs = PacksProvider::s_instance;
    if (songs) {
        const Game_InfoProvider* info = Game_InfoProvider::s_instance;
        const SongSelectedItem remembered =
            info && info->orvexSettings ? info->orvexSettings->SongSelected : SongSelectedItem{};
        const bool samePack = remembered.filter == static_cast<int>(SongListFilter::Pack) && remembered.songIndex >= 6 &&
                              packs && remembered.packIndex == packs->CurrentPack();
        songs->ScrollToIndex(samePack ? remembered.songIndex : 0);
    }
    SetPackHeader();
    HidePackInfo();
    SetActive(ExperiencePrePlayPanel, false);
}

void SongSelectionManager::OnPlaylistItemClicked(int playlistIndex)
{
    if (onPlaylistItemClicked) onPlaylistItemClicked(playlistIndex);
    if (SpiralTutorialShown()) HideSpiralTutorialPanel();
    SongsProvider* songs = SongsProvider::s_instance;
    if (songs) {
        songs->SetCurrentFilter(SongListFilter::PlayerPlaylist);
        songs->SetIsListInitialized(false);
        songs->LoadData();
    }
    HidePackInfo();
    SetPackHeader();
    if (songs) {
        const Game_InfoProvider* info = Game_InfoProvider::s_instance;
        const SongSelectedItem remembered =
            info && info->orvexSettings ? info->orvexSettings->SongSelected : SongSelectedItem{};
        const PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
        const bool samePlaylist = remembered.filter == static_cast<int>(SongListFilter::PlayerPlaylist) &&
                                  remembered.songIndex >= 6 && playlists &&
                                  remembered.playlistIndex == playlists->currentPlaylistIndex;
        songs->ScrollToIndex(samePlaylist ? remembered.songIndex : 0);
    }
    ShowPackInfo();
    startNonStopFrom0 = true;
    SetActive(ExperiencePrePlayPanel, false);
}

void SongSelectionManager::OnSongsLoaded(int totalSongs)
{
    SetActive(noSongsFoundMessage, totalSongs == 0);
    if (totalSongs == 0) SetText(noSongsFoundLabel, S("labelNoSongs"));
}

void SongSelectionManager::SetPlayButtonLabel()
{
    // In a room the host's play key sets the room's song.
    SetText(playButtonLabel, S(InRoomNow() ? "labelSetSong" : "btnSelect"));
}

// --- the board ----------------------------------------------------------------------------

void SongSelectionManager::AsyncLeaderboardCall()
{
    if (onTryRefreshLeaderboardRoutine) StopCoroutine(onTryRefreshLeaderboardRoutine);
    onTryRefreshLeaderboardRoutine = StartCoroutine([](SongSelectionManager* self) -> engine::Routine {
        co_await engine::WaitForSeconds{self->leaderboardRefreshWait};
        self->onTryRefreshLeaderboardRoutine = {};
        self->ReloadLeaderboard();
    }(this));
}

void SongSelectionManager::RefreshBestScoreFromLeaderboard(int netScore, const std::string& LeaderboardName)
{
    if (!selectedGameTrack || LeaderboardName != selectedGameTrack->m_LeaderboardName) return;
    const Game_InfoProvider* info = Game_InfoProvider::s_instance;
    const Game_Track_Kelvo& r = *selectedGameTrack;
    // The player's own best score wins over the board's.
    if (info && info->GetHighScoreByTrackName(r.m_name, r.m_author, r.IsCustomSong) != 0) return;
    SetText(songBestScoreField, "<color=#575454>best score</color> " +
                                    engine::text::formatNumber(static_cast<std::int64_t>(netScore)));
}

}  // namespace orvex
