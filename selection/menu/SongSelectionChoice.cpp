// The song choice of the menu controller: the click on a song cell, the copy
// of its chart into the selected-song record, the difficulty and its keys,
// favourites, the random pick and the song search.

#include "selection/menu/SongSelectionChoice.h"
#include "engine/core/Log.h"
#include "selection/menu/SongSelectionManager.h"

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
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"
#include "state/TextKeyboard.h"

#include <exception>

namespace orvex {

namespace {

// Scene objects are optional: a null one is skipped, so callers need no check of their own.
void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

// The order has to follow the enum's numbers. UpdateDifficultySelected fills its counts by
// position in this table and later reads them by the enum's value.
constexpr TrackDifficulty DIFFICULTIES[] = {TrackDifficulty::Easy,   TrackDifficulty::Normal, TrackDifficulty::Hard,
                                            TrackDifficulty::Expert, TrackDifficulty::Master, TrackDifficulty::Custom};

// Reads as Easy without the provider instance, while SetCurrentDifficulty then drops its write, so
// a difficulty set in that state does not stick.
TrackDifficulty CurrentDifficulty()
{
    return InfoProviderStatics::s_instance ? InfoProviderSession::Current()->CurrentDifficulty : TrackDifficulty::Easy;
}

void SetCurrentDifficulty(TrackDifficulty d)
{
    if (InfoProviderStatics::s_instance) InfoProviderSession::Current()->CurrentDifficulty = d;
}

// Easy has no case of its own: it shares the default with any value outside the enum.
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

// Uses direct play's own cleaning, so a name is treated alike whether the song starts from the
// menu or directly.
std::string SongSelectionChoice::SanitizeString(const std::string& dirtyString)
{
    return DirectPlay::SanitizeString(dirtyString);
}

std::string SongSelectionChoice::BPMText(float bpm) { return engine::text::toStringRoundTrip(bpm); }

// --- the click ------------------------------------------------------------------------

void SongSelectionChoice::OnSongItemClicked(int songIndex)
{
    // The listener hears the index as it was clicked, before it is checked against the list and
    // even when there is no list at all.
    if (g.onSongItemClicked) g.onSongItemClicked(songIndex);
    SongsProvider* songs = SongsProvider::s_instance;
    if (songs && !songs->FilterList().empty() && g.selectedGameTrack) {
        const auto& list = songs->FilterList();
        // An index outside the list falls back to the first song: with 5 songs, both -1 and 5
        // become 0.
        if (songIndex < 0 || songIndex >= static_cast<int>(list.size())) songIndex = 0;
        // A copy of the shared pointer, not a reference into the list, so the chart stays alive
        // even if a call below rebuilds the list.
        const std::shared_ptr<Chart> chart = list[static_cast<std::size_t>(songIndex)];
        // Play and practice are taken away until the new song has filled the record;
        // SetSelectedGametrackData gives them back if the song can be played.
        SetActive(g.playButton, false);
        SetActive(g.practiceButton, false);
        g.playButtonIsEnable = false;
        SetActive(g.difficultyRow, true);
        if (InfoProviderSession* info = InfoProviderSession::Current()) info->practiceMode = false;
        SetActive(g.practicePanel, false);
        g.HideSpiralTutorialPanel();
        const std::string before = g.selectedGameTrack->m_name;
        // SetSelectedGametrackData returns nothing and reports failure through this member. It is
        // cleared first because nothing else resets it, and an earlier failure would make this
        // click look failed too.
        m_fillFailed = false;
        SetSelectedGametrackData(*chart, true);
        if (!m_fillFailed) {
            // Stored before SetProviderSelectedItem below, which copies it into the remembered
            // selection.
            g.selectedGameTrack->SearchIndex = songIndex;
            // True lets an open playlist impose its own difficulty. It has to run before
            // AsyncLeaderboardCall, since it may change the difficulty and it rebuilds the board's
            // name.
            UpdateDifficultySelected(true);
            g.selectedGameTrack->IntTrackData();
            g.DisplayCurrentSongInfo();
            // The fill has just reset SongDataIntilialized, so true here means the data was set up
            // for this song and not left over from the previous one. Otherwise the audio clip has
            // to be prepared first.
            if (g.selectedGameTrack->SongDataIntilialized && g.selectedGameTrack->DurationOnSeconds != 0) {
                g.PlayPreviewAudio(false);
                StartRandomButtonWait();
            } else {
                g.selectedGameTrack->InitAudioClip();
            }
            g.AsyncLeaderboardCall();
            SetProviderSelectedItem();
            g.isSearchKeyboardOpen = false;
            CloseKeyboard();
            g.HidePackInfo();
            g.CheckIsTrackIsExperience();
        }
    }
    // From here on the steps run for every click, also when the list was empty or the chart could
    // not be read.
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance)
        playlists->TogglePlaylistEditControls(false);
    g.HideSpiralTutorialPanel();
    SetActive(g.ExperiencePrePlayPanel, false);
    g.forceStageExperienceOnPlay = false;
    g.startNonStopFrom0 = false;
}

// Fills the selected-song record from a chart, reading the full chart first when the list holds
// just its header. With leaderboardEnabled false the record keeps its earlier two board names and
// may not update a leaderboard.
void SongSelectionChoice::SetSelectedGametrackData(const Chart& header, bool leaderboardEnabled)
{
    if (!g.selectedGameTrack) return;
    std::shared_ptr<Chart> full;
    bool readerBusy = false;
    // Points at the header or at the chart owned by full. That is why full is declared at function
    // level: it must live as long as data is used.
    const Chart* data = &header;
    if (!header.IsInit) {
        // A user song the library holds as a header until it is needed.
        if (m_customSongsCache.Contains(header.FilePath)) {
            full = m_customSongsCache.Get(header.FilePath);
        } else {
            // Taken before the load, to tell a reader that was busy or not set up from a bad file.
            // In the first case the failure is not logged, since the song itself may be fine.
            readerBusy = !Serializer::Initialized() || Serializer::IsBusy();
            full = DirectPlay::LoadNotInitChart(header);
            // Only a successful read is kept, so a chart that failed is tried again at the next
            // click.
            if (full) m_customSongsCache.Add(header.FilePath, full);
        }
        if (!full) {
            // An unreadable chart changes nothing: the record keeps the song it
            // had, and the player is told why the cell did nothing.
            if (!readerBusy) {
                const std::string line =
                    "The song '" + header.Name + "' can't be read: its file " + header.FilePath + " is damaged or gone";
                engine::Log::Error(line);
                ErrorLogWriter::WriteToLogFile(line);
            }
            m_fillFailed = true;
            return;
        }
        data = full.get();
    }
    const Chart& chart = *data;
    Game_Track_Kelvo& t = *g.selectedGameTrack;
    // Has to come first: the assignments after it replace or complete what the fill put into the
    // record.
    t.FillFromChart(chart);
    // The panel's own BPM text, and no cover of the record's: the panel shows the list's.
    t.m_BPM = SongSelectionManager::BPMText(chart.BPM);
    t.ArtworkBytes.clear();
    t.TextureKey.clear();
    // The previous song's clip and data are dropped here. OnSongItemClicked relies on it when it
    // chooses between playing the preview and preparing the clip.
    t.m_clip = nullptr;
    t.SongData.clear();
    t.SongDataIntilialized = false;
    t.SongIsLoading = false;
    t.extractedFromZip = false;
    t.isArtworkSet = true;
    t.DestinationApiName = chart.DestinationApiName;
    // Custom means no more than not admin-only; where the chart was loaded from plays no part.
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
    // Both lookups use the name, author and hash now in the record, so they can't move above the
    // fill.
    t.WasPlayed = InfoProviderRecords::IsOnPlayedList(t.m_name);
    t.OnFavorites = InfoProviderRecords::IsFavoritesList(t.m_name, t.m_author, t.LeaderboardHash);
    g.SetSongInfoCounterLabel(t.m_name, LocalisedText::GetString(DifficultyLabelId(CurrentDifficulty())));
    // A song marked DisplayAsSoon can be chosen and looked at, but its play and practice keys stay
    // hidden.
    const bool playable = !chart.DisplayAsSoon;
    SetActive(g.playButton, playable);
    SetActive(g.practiceButton, playable);
    g.playButtonIsEnable = playable;
}

// --- difficulty -----------------------------------------------------------------------

int SongSelectionChoice::TotalNotesOfDifficulty(TrackDifficulty difficulty) const
{
    // A number outside 0 to 5 gives 0 without a log line.
    const int index = static_cast<int>(difficulty);
    if (index < 0 || index > 5) return 0;
    // The throws below are local jumps to the one log line in the catch; none leaves this method.
    // Zero can therefore mean no record, no notes loaded, a missing map or an empty one, and
    // callers treat these alike.
    try {
        if (!g.selectedGameTrack || !g.selectedGameTrack->TrackBeats) throw std::runtime_error("no notes");
        const std::optional<NoteMap>* map = g.selectedGameTrack->TrackBeats->member(difficulty);
        if (!map || !*map) {
            // Master and Custom may be missing; the four others belong to every chart.
            if (difficulty == TrackDifficulty::Master || difficulty == TrackDifficulty::Custom) return 0;
            throw std::runtime_error("missing map");
        }
        return static_cast<int>((*map)->size());
    } catch (const std::exception&) {
        ErrorLogWriter::WriteToLogFile("difficulty " + std::string(TrackDifficultyName(difficulty)) +
                                       " not found for track " +
                                       (g.selectedGameTrack ? g.selectedGameTrack->m_name : ""));
        return 0;
    }
}

MenuKeyLook* SongSelectionChoice::GetInteractableFromDifficulty(TrackDifficulty difficulty) const
{
    // Slots 1 to 5 match the enum's numbers; anything else, such as 0, -1 or 6, gives slot 0. The
    // entry may be null, so the caller checks it.
    const int index = static_cast<int>(difficulty);
    return g.difficultyInteractables[static_cast<std::size_t>(index >= 1 && index <= 5 ? index : 0)];
}

void SongSelectionChoice::SetTrackDifficulty(int difficulty)
{
    const TrackDifficulty d = DirectPlay::IndexToDifficulty(difficulty);
    // Pressing the key of the current difficulty ends here, which spares a new leaderboard
    // request.
    if (d == CurrentDifficulty()) return;
    SetCurrentDifficulty(d);
    // False keeps the playlist's stored difficulty from overwriting the key just pressed. The
    // choice may still move on if the song has no notes at that difficulty.
    UpdateDifficultySelected(false);
    g.DisplayCurrentSongInfo();
    g.AsyncLeaderboardCall();
}

void SongSelectionChoice::UpdateDifficultySelected(bool updateDifficulty)
{
    // A song opened from a playlist plays the difficulty the playlist keeps
    // for it; a difficulty key pressed afterwards still changes it.
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
        updateDifficulty && g.selectedGameTrack && playlists && playlists->currentPlaylistIndex >= 0)
        SetCurrentDifficulty(static_cast<TrackDifficulty>(playlists->GetCurrentSelectedPlaylistSongDifficulty(
            g.selectedGameTrack->LeaderboardHash, g.selectedGameTrack->m_name, g.selectedGameTrack->m_author)));
    // Counted once for all six, as the counts decide the visible keys and then the replacement
    // difficulty. When the record has no notes loaded, each count is zero and writes its own log
    // line.
    std::array<int, 6> counts{};
    for (std::size_t i = 0; i < 6; ++i) counts[i] = TotalNotesOfDifficulty(DIFFICULTIES[i]);
    if (g.customButtonDisableLabel) g.customButtonDisableLabel->setText("???");
    // The first five keys appear only with notes behind them. Custom is handled apart because its
    // label takes the name the chart gives it.
    for (std::size_t i = 0; i < 5; ++i) SetActive(g.difficultyButtons[i], counts[i] > 0);
    const bool custom = counts[5] > 0;
    if (custom) {
        if (g.customButtonDisableLabel) g.customButtonDisableLabel->setText("");
        if (g.customButtonEnableLabel && g.selectedGameTrack)
            g.customButtonEnableLabel->setText(g.selectedGameTrack->CustomDiffName);
    }
    SetActive(g.difficultyButtons[5], custom);
    SetActive(g.customButtonDisableObject, custom);

    // The current difficulty has no notes, so the hardest one that has some replaces it. With Hard
    // chosen and notes only in Easy (120) and Normal (200), the loop passes Master, Expert and
    // Hard at zero and stops at Normal. Custom is taken only when the five others are empty; if it
    // is empty too, the difficulty stays as it was.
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
    // The old key goes back to normal before the new one is marked. They are often the same key,
    // and in the opposite order it would end up looking unchosen.
    if (g.selectedDifficultyButton) g.selectedDifficultyButton->SetActiveAndCheck();
    g.selectedDifficultyButton = GetInteractableFromDifficulty(CurrentDifficulty());
    if (g.selectedDifficultyButton) g.selectedDifficultyButton->SetInactive();
    if (g.selectedGameTrack) {
        // The fill named the board for the difficulty of that moment. A playlist, a key press or
        // the replacement above may have changed it since, so the record's difficulty and board
        // name are brought in line here.
        g.selectedGameTrack->m_difficulty = CurrentDifficulty();
        RebuildBoardName();
    }
}

// Needs a selected track and does not check for one; UpdateDifficultySelected has done so before
// calling.
void SongSelectionChoice::RebuildBoardName()
{
    Game_Track_Kelvo& t = *g.selectedGameTrack;
    const std::string name = SongSelectionManager::SanitizeString(t.m_name);
    const std::string d(TrackDifficultyName(CurrentDifficulty()));
    // In spite of its name, LeaderboardSuffix goes in front. For a cleaned name Abc and a
    // difficulty named Hard, an empty suffix gives Abc-Hard and the suffix S7 gives S7-Abc-Hard.
    t.OculusLeaderboardName = t.LeaderboardSuffix.empty() ? name + "-" + d : t.LeaderboardSuffix + "-" + name + "-" + d;
}

// --- favourites -----------------------------------------------------------------------

void SongSelectionChoice::ToggleFavorite()
{
    if (!g.selectedGameTrack) return;
    Game_Track_Kelvo& t = *g.selectedGameTrack;
    // The stored list and the record's flag change together, under the same name, author and hash
    // that SetSelectedGametrackData looks up, so choosing the song again finds the same answer.
    if (t.OnFavorites) {
        InfoProviderRecords::RemoveFromFavoritesList(t.m_name, t.m_author, t.LeaderboardHash);
        t.OnFavorites = false;
    } else {
        InfoProviderRecords::AddToFavoritesList(t.m_name, t.m_author, t.LeaderboardHash);
        t.OnFavorites = true;
    }
    // An open favourites list is rebuilt, so the song joins or leaves it on screen.
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
        playlists && playlists->currentPlaylistIndex >= 0 && playlists->currentSelectedPlaylist.ShowFavorites)
        playlists->Interface__OnPlaylistScrollItemClick(1);
    // Comes after the flag has changed, because the label's text is picked from it.
    UpdateFavoriteButtonState();
}

void SongSelectionChoice::ShowFavorites()
{
    // Clicks the same playlist row that ToggleFavorite clicks again to rebuild an open favourites
    // list.
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance)
        playlists->Interface__OnPlaylistScrollItemClick(1);
}

void SongSelectionChoice::UpdateFavoriteButtonState()
{
    // The label names what a press would do, so a song that is already a favourite shows the
    // remove text.
    if (g.favoriteBtnLabel && g.selectedGameTrack)
        g.favoriteBtnLabel->setText(
            LocalisedText::GetString(g.selectedGameTrack->OnFavorites ? "labelFavoriteRemove" : "labelFavorite"));
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance)
        playlists->TryDisplayCorrectRemoveFavoriteButton();
}

// --- random song ----------------------------------------------------------------------

void SongSelectionChoice::ShowRandomSong()
{
    // The key locks itself at the first press, and further presses do nothing until
    // EnableRandomButton runs.
    if (!g.randomSongButtonEnabled) return;
    g.randomSongButtonEnabled = false;
    SongsProvider* songs = SongsProvider::s_instance;
    if (!songs) return;
    PacksProvider* packs = PacksProvider::s_instance;
    const int packCount = packs ? static_cast<int>(packs->PackList().size()) : 0;
    if (packCount == 0) {
        // No pack to choose: nothing to show, and the key must not stay dead.
        g.EnableRandomButton();
        return;
    }
    // Filter and pack are set and the list is marked uninitialised before LoadData, so the
    // FilterList read afterwards holds the drawn pack's songs.
    songs->SetCurrentFilter(SongsProvider::SongListFilter::Pack);
    const int userSongs = static_cast<int>(OrvexsFinder::CustomOrvexsList().size());
    // The last pack holds the user's songs: it weighs one more than their
    // number, and without any it is never drawn.
    int r = engine::Random::Range(0, userSongs >= 1 ? packCount + userSongs : packCount - 1);
    if (r >= packCount) r = packCount - 1;
    packs->SetCurrentPack(r);
    songs->SetIsListInitialized(false);
    songs->LoadData();
    g.SetPackHeader();
    const int count = static_cast<int>(songs->FilterList().size());
    if (count > 0) {
        // A draw of the song already shown would show nothing new: with
        // others in the list the draw is among them.
        int shown = -1;
        // Songs are matched by name and author. Of several equal entries the last one counts, and
        // without a selected track the loop does not run and shown stays -1.
        for (int i = 0; g.selectedGameTrack && i < count; ++i) {
            const Chart* chart = songs->FilterList()[static_cast<std::size_t>(i)].get();
            if (chart && chart->Name == g.selectedGameTrack->m_name && chart->Author == g.selectedGameTrack->m_author)
                shown = i;
        }
        int k = 0;
        if (shown >= 0 && count > 1) {
            // Draws from one number fewer and steps over the shown song. With 5 songs and song 2
            // shown, the draw is 0 to 3; 0 and 1 stay, 2 and 3 become 3 and 4, so the four others
            // are equally likely.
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

void SongSelectionChoice::LeavePlaylist()
{
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance) {
        // -1 stands for no playlist: UpdateDifficultySelected and ToggleFavorite act on a playlist
        // only from index 0 up.
        playlists->currentPlaylistIndex = -1;
        playlists->HidePlaylistHeader();
        playlists->Interface__SetSongSelectionType(0);
    }
}

void SongSelectionChoice::StartRandomButtonWait()
{
    // An enabled key needs no timer, so ordinary clicks on songs do not queue one.
    if (g.randomSongButtonEnabled) return;
    // The delayed call holds a bare this, so this object has to outlive the wait.
    g.Invoke([this] { g.EnableRandomButton(); }, SongSelectionManager::RANDOM_BUTTON_WAIT);
}

// --- search ---------------------------------------------------------------------------

void SongSelectionChoice::ShowSearchKeyboard()
{
    // The search key works as a switch: a second press closes the keyboard and leaves the list and
    // the search term alone.
    if (g.isSearchKeyboardOpen) {
        g.HideKeyboard();
        return;
    }
    g.isSearchKeyboardOpen = true;
    if (g.IsSongListSortFilterPanelActive()) g.songListSortFilterPanel->Hide();
    // The old term is dropped as the keyboard opens, so each search starts from an empty one.
    if (SongsProvider* songs = SongsProvider::s_instance) songs->SetSearchTerm("");
    if (auto* keyboard = engine::SceneSingletons::Find<TextKeyboard>())
        keyboard->OpenOwnField(
            g.searchKeyboardAnchorDisplay, [this](const std::string& text) { OnSearchEnter(text); },
            SongSelectionManager::SEARCH_TITLE, true);
    SetActive(g.ExperiencePrePlayPanel, false);
}

void SongSelectionChoice::HideKeyboard()
{
    // The flag falls along with the keyboard; left up, the next press of the search key would
    // close instead of open.
    g.isSearchKeyboardOpen = false;
    CloseKeyboard();
}

void SongSelectionChoice::OnSearchEnter(const std::string& text)
{
    // The keyboard closes for any entry, also an empty one, which then leaves the shown list as it
    // is.
    g.HideKeyboard();
    if (text.empty()) return;
    SongsProvider* songs = SongsProvider::s_instance;
    if (!songs) return;
    // Filter, list flag and term all have to be in place before LoadData, which builds the result
    // from them. Scrolling to 0 afterwards shows the results from their start.
    songs->SetCurrentFilter(SongsProvider::SongListFilter::Search);
    songs->SetIsListInitialized(false);
    songs->SetSearchTerm(text);
    songs->LoadData();
    songs->ScrollToIndex(0);
    g.SetPackHeader();
    LeavePlaylist();
}

// --- remembering ----------------------------------------------------------------------

void SongSelectionChoice::SetProviderSelectedItem()
{
    InfoProviderRecords* info = InfoProviderRecords::Current();
    // Without a settings object there is nowhere to keep the selection, so nothing is remembered.
    if (!info || !info->orvexSettings) return;
    SongsProvider* songs = SongsProvider::s_instance;
    PacksProvider* packs = PacksProvider::s_instance;
    SongSelectedItem item;
    // A missing provider leaves neutral values: 0 for filter, scroll, song and pack, and -1 for
    // the playlist, where 0 would name a real one.
    item.filter = songs ? static_cast<std::int32_t>(songs->CurrentFilter()) : 0;
    item.scrollIndex = songs ? songs->ScrollIndex() : 0;
    item.songIndex = g.selectedGameTrack ? g.selectedGameTrack->SearchIndex : 0;
    item.packIndex = packs ? packs->CurrentPack() : 0;
    const PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
    item.playlistIndex = playlists ? playlists->currentPlaylistIndex : -1;
    item.challengeIndex = 0;
    item.isInit = true;
    item.lastSearchTerm = songs ? songs->SearchTerm() : std::string();
    // Replaces the whole remembered selection at once, in the settings object in memory; this
    // method itself does not save it.
    info->orvexSettings->SongSelected = item;
}

// Null without a selected song, and also after a new song was filled in, until its clip has been
// prepared.
engine::AudioClipPtr SongSelectionChoice::GetSelectedGameTrack() const
{
    return g.selectedGameTrack ? g.selectedGameTrack->m_clip : nullptr;
}

// ---------------------------------------------------------------- the menu's names (SongSelectionChoice)

std::string SongSelectionManager::SanitizeString(const std::string& dirtyString)
{
    return SongSelectionChoice::SanitizeString(dirtyString);
}
// BPMText and SanitizeString are static and need no controller; the forwarders below go through
// m_choice, which must exist before the first call.
std::string SongSelectionManager::BPMText(float bpm) { return SongSelectionChoice::BPMText(bpm); }
void SongSelectionManager::OnSongItemClicked(int songIndex) { m_choice->OnSongItemClicked(songIndex); }
void SongSelectionManager::SetSelectedGametrackData(const Chart& header, bool leaderboardEnabled)
{
    m_choice->SetSelectedGametrackData(header, leaderboardEnabled);
}
int SongSelectionManager::TotalNotesOfDifficulty(TrackDifficulty difficulty) const
{
    return m_choice->TotalNotesOfDifficulty(difficulty);
}
MenuKeyLook* SongSelectionManager::GetInteractableFromDifficulty(TrackDifficulty difficulty) const
{
    return m_choice->GetInteractableFromDifficulty(difficulty);
}
void SongSelectionManager::SetTrackDifficulty(int difficulty) { m_choice->SetTrackDifficulty(difficulty); }
void SongSelectionManager::UpdateDifficultySelected(bool updateDifficulty)
{
    m_choice->UpdateDifficultySelected(updateDifficulty);
}
void SongSelectionManager::ToggleFavorite() { m_choice->ToggleFavorite(); }
void SongSelectionManager::ShowFavorites() { m_choice->ShowFavorites(); }
void SongSelectionManager::UpdateFavoriteButtonState() { m_choice->UpdateFavoriteButtonState(); }
void SongSelectionManager::ShowRandomSong() { m_choice->ShowRandomSong(); }
void SongSelectionManager::StartRandomButtonWait() { m_choice->StartRandomButtonWait(); }
void SongSelectionManager::ShowSearchKeyboard() { m_choice->ShowSearchKeyboard(); }
// HideKeyboard and OnSearchEnter above reach this through g, so closing by key or by entry takes
// one path through the controller.
void SongSelectionManager::HideKeyboard() { m_choice->HideKeyboard(); }
void SongSelectionManager::OnSearchEnter(const std::string& text) { m_choice->OnSearchEnter(text); }
void SongSelectionManager::SetProviderSelectedItem() { m_choice->SetProviderSelectedItem(); }
engine::AudioClipPtr SongSelectionManager::GetSelectedGameTrack() const { return m_choice->GetSelectedGameTrack(); }

}  // namespace orvex
