// The song choice of the menu controller: the click on a song cell, the copy
// of its chart into the selected-song record, the difficulty and its keys,
// favourites, the random pick and the song search.

#include "selection/menu/SongSelectionManager.h"
#include "engine/core/Log.h"

#include "chartdata/Chart.h"
#include "charts/DirectPlay.h"
#include "charts/Game_Track_Kelvo.h"
#include "charts/OrvexsFinder.h"
#include "charts/PacksProvider.h"
#include "charts/Serializer.h"
#include "charts/SongsProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"
#include "engine/util/NumberText.h"
#include "selection/PlaylistManagementController.h"
#include "selection/lists/SongListSortFilterSettings.h"
#include "selection/menu/MenuKeyLook.h"
#include "state/Game_InfoProvider.h"
#include "state/TextKeyboard.h"

#include <exception>

namespace orvex {

namespace {

void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

constexpr TrackDifficulty DIFFICULTIES[] = {TrackDifficulty::Easy,   TrackDifficulty::Normal,
                                            TrackDifficulty::Hard,   TrackDifficulty::Expert,
                                            TrackDifficulty::Master, TrackDifficulty::Custom};

TrackDifficulty CurrentDifficulty()
{
    return Game_InfoProvider::s_instance ? Game_InfoProvider::s_instance->CurrentDifficulty : TrackDifficulty::Easy;
}

void SetCurrentDifficulty(TrackDifficulty d)
{
    if (Game_InfoProvider::s_instance) Game_InfoProvider::s_instance->CurrentDifficulty = d;
}

const char* DifficultyLabelId(TrackDifficulty d)
{
    switch (d) {
    case TrackDifficulty::Normal: return "labelNormalDiff";
    case TrackDifficulty::Hard: return "labelHardDiff";
    case TrackDifficulty::Expert: return "labelExpertDiff";
    case TrackDifficulty::Master: return "labelMasterDiff";
    case TrackDifficulty::Custom: return "labelCustomDiff";
    default: return "labelEasyDiff";
    }
}

void CloseKeyboard()
{
    if (auto* keyboard = engine::SceneSingletons::Find<TextKeyboard>()) keyboard->Close();
}

}  // namespace

std::string SongSelectionManager::SanitizeString(const std::string& dirtyString)
{
    return DirectPlay::SanitizeString(dirtyString);
}

std::string SongSelectionManager::BPMText(float bpm) { return engine::text::toStringRoundTrip(bpm); }

// --- the click ------------------------------------------------------------------------

void SongSelectionManager::OnSongItemClicked(int songIndex)
{
    if (onSongItemClicked) onSongItemClicked(songIndex);
    SongsProvider* songs = SongsProvider::s_instance;
    if (songs && !songs->FilterList().empty() && selectedGameTrack) {
        const auto& list = songs->FilterList();
        if (songIndex < 0 || songIndex >= static_cast<int>(list.size())) songIndex = 0;
        const std::shared_ptr<Chart> chart = list[static_cast<std::size_t>(songIndex)];
        SetActive(playButton, false);
        SetActive(practiceButton, false);
        playButtonIsEnable = false;
        SetActive(difficultyRow, true);
        if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->practiceMode = false;
        SetActive(practicePanel, false);
        HideSpiralTutorialPanel();
        const std::string before = selectedGameTrack->m_name;
        m_fillFailed = false;
        SetSelectedGametrackData(*chart, true);
        if (!m_fillFailed) {
            selectedGameTrack->SearchIndex = songIndex;
            UpdateDifficultySelected(true);
            selectedGameTrack->IntTrackData();
            DisplayCurrentSongInfo();
            if (selectedGameTrack->SongDataIntilialized && selectedGameTrack->DurationOnSeconds != 0) {
                PlayPreviewAudio(false);
                StartRandomButtonWait();
            } else {
                selectedGameTrack->InitAudioClip();
            }
            AsyncLeaderboardCall();
            SetProviderSelectedItem();
            isSearchKeyboardOpen = false;
            CloseKeyboard();
            HidePackInfo();
            CheckIsTrackIsExperience();
        }
    }
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance)
        playlists->TogglePlaylistEditControls(false);
    HideSpiralTutorialPanel();
    SetActive(ExperiencePrePlayPanel, false);
    forceStageExperienceOnPlay = false;
    startNonStopFrom0 = false;
}

void SongSelectionManager::SetSelectedGametrackData(const Chart& header, bool leaderboardEnabled)
{
    if (!selectedGameTrack) return;
    std::shared_ptr<Chart> full;
    bool readerBusy = false;
    const Chart* data = &header;
    if (!header.IsInit) {
        // A user song the library holds as a header until it is needed.
        if (m_customSongsCache.Contains(header.FilePath)) {
            full = m_customSongsCache.Get(header.FilePath);
        } else {
            readerBusy = !Serializer::Initialized() || Serializer::IsBusy();
            full = DirectPlay::LoadNotInitChart(header);
            if (full) m_customSongsCache.Add(header.FilePath, full);
        }
        if (!full) {
            // An unreadable chart changes nothing: the record keeps the song it
            // had, and the player is told why the cell did nothing.
            if (!readerBusy) {
                const std::string line = "The song '" + header.Name + "' can't be read: its file " +
                                         header.FilePath + " is damaged or gone";
                engine::Log::Error(line);
                Game_InfoProvider::WriteToLogFile(line);
            }
            m_fillFailed = true;
            return;
        }
        data = full.get();
    }
    const Chart& chart = *data;
    Game_Track_Kelvo& t = *selectedGameTrack;
    t.FillFromChart(chart);
    // The panel's own BPM text, and no cover of the record's: the panel shows the list's.
    t.m_BPM = BPMText(chart.BPM);
    t.ArtworkBytes.clear();
    t.TextureKey.clear();
    t.m_clip = nullptr;
    t.SongData.clear();
    t.SongDataIntilialized = false;
    t.SongIsLoading = false;
    t.extractedFromZip = false;
    t.isArtworkSet = true;
    t.DestinationApiName = chart.DestinationApiName;
    t.IsCustomSong = !chart.IsAdminOnly;
    t.DisplayAsSoon = chart.DisplayAsSoon;
    t.Explicit = chart.Explicit;
    // One rule names the boards, here and in direct play.
    const DirectPlay::BoardNames names = DirectPlay::MakeBoardNames(chart, CurrentDifficulty(), chart.IsAdminOnly);
    t.LeaderBoardRoot = names.LeaderBoardRoot;
    if (leaderboardEnabled) {
        t.m_LeaderboardName = names.m_LeaderboardName;
        t.OculusLeaderboardName = names.OculusLeaderboardName;
    }
    t.CanUpdateLeaderboard = leaderboardEnabled;
    t.WasPlayed = Game_InfoProvider::IsOnPlayedList(t.m_name);
    t.OnFavorites = Game_InfoProvider::IsFavoritesList(t.m_name, t.m_author, t.LeaderboardHash);
    SetSongInfoCounterLabel(t.m_name, Game_InfoProvider::GetString(DifficultyLabelId(CurrentDifficulty())));
    const bool playable = !chart.DisplayAsSoon;
    SetActive(playButton, playable);
    SetActive(practiceButton, playable);
    playButtonIsEnable = playable;
}

// --- difficulty -----------------------------------------------------------------------

int SongSelectionManager::TotalNotesOfDifficulty(TrackDifficulty difficulty) const
{
    const int index = static_cast<int>(difficulty);
    if (index < 0 || index > 5) return 0;
    try {
        if (!selectedGameTrack || !selectedGameTrack->TrackBeats) throw std::runtime_error("no notes");
        const std::optional<NoteMap>* map = selectedGameTrack->TrackBeats->member(difficulty);
        if (!map || !*map) {
            // Master and Custom may be missing; the four others belong to every chart.
            if (difficulty == TrackDifficulty::Master || difficulty == TrackDifficulty::Custom) return 0;
            throw std::runtime_error("missing map");
        }
        return static_cast<int>((*map)->size());
    } catch (const std::exception&) {
        Game_InfoProvider::WriteToLogFile("difficulty " + std::string(TrackDifficultyName(difficulty)) +
                                          " not found for track " + (selectedGameTrack ? selectedGameTrack->m_name : ""));
        return 0;
    }
}

MenuKeyLook* SongSelectionManager::GetInteractableFromDifficulty(TrackDifficulty difficulty) const
{
    const int index = static_cast<int>(difficulty);
    return difficultyInteractables[static_cast<std::size_t>(index >= 1 && index <= 5 ? index : 0)];
}

void SongSelectionManager::SetTrackDifficulty(int difficulty)
{
    const TrackDifficulty d = DirectPlay::IndexToDifficulty(difficulty);
    if (d == CurrentDifficulty()) return;
    SetCurrentDifficulty(d);
    UpdateDifficultySelected(false);
    DisplayCurrentSongInfo();
    AsyncLeaderboardCall();
}

void SongSelectionManager::UpdateDifficultySelected(bool updateDifficulty)
{
    // A song opened from a playlist plays the difficulty the playlist keeps
    // for it; a difficulty key pressed afterwards still changes it.
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
        updateDifficulty && selectedGameTrack && playlists && playlists->currentPlaylistIndex >= 0)
        SetCurrentDifficulty(static_cast<TrackDifficulty>(playlists->GetCurrentSelectedPlaylistSongDifficulty(
            selectedGameTrack->LeaderboardHash, selectedGameTrack->m_name, selectedGameTrack->m_author)));
    std::array<int, 6> counts{};
    for (std::size_t i = 0; i < 6; ++i) counts[i] = TotalNotesOfDifficulty(DIFFICULTIES[i]);
    if (customButtonDisableLabel) customButtonDisableLabel->setText("???");
    for (std::size_t i = 0; i < 5; ++i) SetActive(difficultyButtons[i], counts[i] > 0);
    const bool custom = counts[5] > 0;
    if (custom) {
        if (customButtonDisableLabel) customButtonDisableLabel->setText("");
        if (customButtonEnableLabel && selectedGameTrack) customButtonEnableLabel->setText(selectedGameTrack->CustomDiffName);
    }
    SetActive(difficultyButtons[5], custom);
    SetActive(customButtonDisableObject, custom);

    if (TotalNotesOfDifficulty(CurrentDifficulty()) < 1) {
        bool found = false;
        for (TrackDifficulty d : {TrackDifficulty::Master, TrackDifficulty::Expert, TrackDifficulty::Hard,
                                  TrackDifficulty::Normal, TrackDifficulty::Easy}) {
            if (counts[static_cast<std::size_t>(d)] >= 1) {
                SetCurrentDifficulty(d);
                found = true;
                break;
            }
        }
        if (!found && custom) SetCurrentDifficulty(TrackDifficulty::Custom);
    }
    if (selectedDifficultyButton) selectedDifficultyButton->SetActiveAndCheck();
    selectedDifficultyButton = GetInteractableFromDifficulty(CurrentDifficulty());
    if (selectedDifficultyButton) selectedDifficultyButton->SetInactive();
    if (selectedGameTrack) {
        selectedGameTrack->m_difficulty = CurrentDifficulty();
        RebuildBoardName();
    }
}

void SongSelectionManager::RebuildBoardName()
{
    Game_Track_Kelvo& t = *selectedGameTrack;
    const std::string name = SanitizeString(t.m_name);
    const std::string d(TrackDifficultyName(CurrentDifficulty()));
    t.OculusLeaderboardName = t.LeaderboardSuffix.empty() ? name + "-" + d : t.LeaderboardSuffix + "-" + name + "-" + d;
}

// --- favourites -----------------------------------------------------------------------

void SongSelectionManager::ToggleFavorite()
{
    if (!selectedGameTrack) return;
    Game_Track_Kelvo& t = *selectedGameTrack;
    if (t.OnFavorites) {
        Game_InfoProvider::RemoveFromFavoritesList(t.m_name, t.m_author, t.LeaderboardHash);
        t.OnFavorites = false;
    } else {
        Game_InfoProvider::AddToFavoritesList(t.m_name, t.m_author, t.LeaderboardHash);
        t.OnFavorites = true;
    }
    // An open favourites list is rebuilt, so the song joins or leaves it on screen.
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
        playlists && playlists->currentPlaylistIndex >= 0 && playlists->currentSelectedPlaylist.ShowFavorites)
        playlists->Interface__OnPlaylistScrollItemClick(1);
    UpdateFavoriteButtonState();
}

void SongSelectionManager::ShowFavorites()
{
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance)
        playlists->Interface__OnPlaylistScrollItemClick(1);
}

void SongSelectionManager::UpdateFavoriteButtonState()
{
    if (favoriteBtnLabel && selectedGameTrack)
        favoriteBtnLabel->setText(
            Game_InfoProvider::GetString(selectedGameTrack->OnFavorites ? "labelFavoriteRemove" : "labelFavorite"));
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance)
        playlists->TryDisplayCorrectRemoveFavoriteButton();
}

// --- random song ----------------------------------------------------------------------

void SongSelectionManager::ShowRandomSong()
{
    if (!randomSongButtonEnabled) return;
    randomSongButtonEnabled = false;
    SongsProvider* songs = SongsProvider::s_instance;
    if (!songs) return;
    PacksProvider* packs = PacksProvider::s_instance;
    const int packCount = packs ? static_cast<int>(packs->PackList().size()) : 0;
    if (packCount == 0) {
        // No pack to choose: nothing to show, and the key must not stay dead.
        EnableRandomButton();
        return;
    }
    songs->SetCurrentFilter(SongsProvider::SongListFilter::Pack);
    const int userSongs = static_cast<int>(OrvexsFinder::CustomOrvexsList().size());
    // The last pack holds the user's songs: it weighs one more than their
    // number, and without any it is never drawn.
    int r = engine::Random::Range(0, userSongs >= 1 ? packCount + userSongs : packCount - 1);
    if (r >= packCount) r = packCount - 1;
    packs->SetCurrentPack(r);
    songs->SetIsListInitialized(false);
    songs->LoadData();
    SetPackHeader();
    const int count = static_cast<int>(songs->FilterList().size());
    if (count > 0) {
        // A draw of the song already shown would show nothing new: with
        // others in the list the draw is among them.
        int shown = -1;
        for (int i = 0; selectedGameTrack && i < count; ++i) {
            const Chart* chart = songs->FilterList()[static_cast<std::size_t>(i)].get();
            if (chart && chart->Name == selectedGameTrack->m_name && chart->Author == selectedGameTrack->m_author) shown = i;
        }
        int k = 0;
        if (shown >= 0 && count > 1) {
            k = engine::Random::Range(0, count - 1);
            if (k >= shown) ++k;
        } else {
            k = engine::Random::Range(0, count);
        }
        OnSongItemClicked(k);
        songs->ScrollToIndex(k);
    } else {
        // No song to preview, so no preview start would give the key back.
        StartRandomButtonWait();
    }
    LeavePlaylist();
}

void SongSelectionManager::LeavePlaylist()
{
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance) {
        playlists->currentPlaylistIndex = -1;
        playlists->HidePlaylistHeader();
        playlists->Interface__SetSongSelectionType(0);
    }
}

void SongSelectionManager::StartRandomButtonWait()
{
    if (randomSongButtonEnabled) return;
    Invoke([this] { EnableRandomButton(); }, RANDOM_BUTTON_WAIT);
}

// --- search ---------------------------------------------------------------------------

void SongSelectionManager::ShowSearchKeyboard()
{
    if (isSearchKeyboardOpen) {
        HideKeyboard();
        return;
    }
    isSearchKeyboardOpen = true;
    if (IsSongListSortFilterPanelActive()) songListSortFilterPanel->Hide();
    if (SongsProvider* songs = SongsProvider::s_instance) songs->SetSearchTerm("");
    if (auto* keyboard = engine::SceneSingletons::Find<TextKeyboard>())
        keyboard->OpenOwnField(searchKeyboardAnchorDisplay, [this](const std::string& text) { OnSearchEnter(text); },
                               SEARCH_TITLE, true);
    SetActive(ExperiencePrePlayPanel, false);
}

void SongSelectionManager::HideKeyboard()
{
    isSearchKeyboardOpen = false;
    CloseKeyboard();
}

void SongSelectionManager::OnSearchEnter(const std::string& text)
{
    HideKeyboard();
    if (text.empty()) return;
    SongsProvider* songs = SongsProvider::s_instance;
    if (!songs) return;
    songs->SetCurrentFilter(SongsProvider::SongListFilter::Search);
    songs->SetIsListInitialized(false);
    songs->SetSearchTerm(text);
    songs->LoadData();
    songs->ScrollToIndex(0);
    SetPackHeader();
    LeavePlaylist();
}

// --- remembering ----------------------------------------------------------------------

void SongSelectionManager::SetProviderSelectedItem()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info || !info->orvexSettings) return;
    SongsProvider* songs = SongsProvider::s_instance;
    PacksProvider* packs = PacksProvider::s_instance;
    SongSelectedItem item;
    item.filter = songs ? static_cast<std::int32_t>(songs->CurrentFilter()) : 0;
    item.scrollIndex = songs ? songs->ScrollIndex() : 0;
    item.songIndex = selectedGameTrack ? selectedGameTrack->SearchIndex : 0;
    item.packIndex = packs ? packs->CurrentPack() : 0;
    const PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
    item.playlistIndex = playlists ? playlists->currentPlaylistIndex : -1;
    item.challengeIndex = 0;
    item.isInit = true;
    item.lastSearchTerm = songs ? songs->SearchTerm() : std::string();
    info->orvexSettings->SongSelected = item;
}

engine::AudioClipPtr SongSelectionManager::GetSelectedGameTrack() const
{
    return selectedGameTrack ? selectedGameTrack->m_clip : nullptr;
}

}  // namespace orvex
