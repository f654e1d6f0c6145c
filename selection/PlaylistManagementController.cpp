/*
 * Runs the playlist panel: opening a playlist, editing its texts and cover, adding and removing
 * songs, deleting it. The entries in userPlaylistList are what SavePlaylists writes, while
 * currentSelectedPlaylist is a working copy that Interface__OnPlaylistScrollItemClick takes from
 * them. Text and cover edits change the working copy and reach the list by a separate store; many
 * actions end by clicking the playlist again, which takes a fresh copy and redraws.
 * currentPlaylistIndex ties the two together, and OpenIsUserPlaylist must hold before it is used
 * to write. A negative currentAddingSongsSelectedPlaylistIndex means that no song is being added.
 */
#include "selection/PlaylistManagementController.h"

#include "state/OrvexExtensions.h"

#include "charts/Game_Track_Kelvo.h"
#include "charts/PacksProvider.h"
#include "charts/SongsProvider.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "selection/PanelCellList.h"
#include "selection/colour/ColorPicker.h"
#include "selection/menu/MenuKeyLook.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/InfoProviderSettings.h"
#include "state/TextKeyboard.h"
#include "state/UserItemFiles.h"

#include <chrono>
#include <fmt/format.h>

namespace orvex {

namespace {

// The two values currentSongSelectionType takes. The number is cast straight to SongSelectionType
// when a change is raised, so both must agree with that enum.
constexpr int SONG_SELECTION_PACKS = 0;
constexpr int SONG_SELECTION_PLAYLIST = 1;

void Show(engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

void ShowText(engine::Text* label, const std::string& text)
{
    if (label) label->setText(text);
}

// Whole seconds since the clock's epoch, any fraction cut off; used to stamp new playlists and
// added songs.
std::int64_t UnixNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(engine::Time::UtcNow().time_since_epoch()).count();
}

}  // namespace

// --- lifecycle ---------------------------------------------------------------------------

void PlaylistManagementController::LoadPlaylists()
{
    // A list that already holds playlists is not read again, so changes not yet saved survive a
    // second call.
    if (!userPlaylistList.playlists.empty()) return;
    if (CustomPlaylist::TryParsinFromString(CustomPlaylist::PLAYLIST_SAVE_FOLDER, CustomPlaylist::PLAYLIST_FILE_EXT,
                                            userPlaylistList))
        scrollListNeedRefresh = true;
}

void PlaylistManagementController::SavePlaylists()
{
    // A list whose read failed is empty and never saved: the stored files stay.
    userPlaylistList.SerializeToJSON(CustomPlaylist::PLAYLIST_SAVE_FOLDER, CustomPlaylist::PLAYLIST_FILE_EXT);
}

void PlaylistManagementController::OnEnable()
{
    if (nameEditIcon) defaultPencilPosition = nameEditIcon->transform()->localPosition();
    // The handler captures this panel, so the subscription must end when the panel is disabled.
    pickerSubscription.Subscribe(cover.colorPicker, [this](const engine::Color& color) { OnColorSelected(color); });
}

void PlaylistManagementController::OnDisable() { pickerSubscription.Unsubscribe(); }

// True when the index names an entry of the list and the working copy is not a fixed playlist. The
// editing methods test this first and then index the list with currentPlaylistIndex without a
// further range check.
bool PlaylistManagementController::OpenIsUserPlaylist() const
{
    return currentPlaylistIndex >= 0 && currentPlaylistIndex < static_cast<int>(userPlaylistList.playlists.size()) &&
           !currentSelectedPlaylist.FixedPlaylist;
}

// --- opening and switching ---------------------------------------------------------------

void PlaylistManagementController::Interface__OnPlaylistScrollItemClick(int index)
{
    // Callers pass indices that may no longer fit, such as the one left after a delete; these
    // change nothing.
    if (index < 0 || index >= static_cast<int>(userPlaylistList.playlists.size())) return;
    currentPlaylistIndex = index;
    // A copy, so edits stay off the list until they are stored. Clicking the open playlist again
    // therefore drops unsaved cover changes.
    currentSelectedPlaylist = userPlaylistList.playlists[static_cast<std::size_t>(index)];
    // Switched only when coming from the packs, so a click within the playlists does not raise
    // SongSelectionTypeChanged again.
    if (currentSongSelectionType == SONG_SELECTION_PACKS) Interface__SetSongSelectionType(SONG_SELECTION_PLAYLIST);
    SetPlaylistHeader();
    ShowText(playlistNameField, currentSelectedPlaylist.Name);
    ShowText(playlistDescriptionField, currentSelectedPlaylist.Description);
    // Must follow the name label's new text, since the pencil is placed by that label's rendered
    // width.
    SetEditIconsPositions();
    ShowPlaylistHome();
    // Raised after the panel's own state and display are set, so listeners that look back at the
    // panel find the new playlist open. The first event carries a copy of the playlist, the second
    // its index.
    PlaylistItemClickAction.Raise(PlaylistItem(currentSelectedPlaylist));
    PlaylistItemClicked.Raise(index);
}

void PlaylistManagementController::Interface__SetSongSelectionType(int type)
{
    // Any number other than the playlist value counts as packs, so the field holds one of the two
    // known values.
    currentSongSelectionType = type == SONG_SELECTION_PLAYLIST ? SONG_SELECTION_PLAYLIST : SONG_SELECTION_PACKS;
    if (currentSongSelectionType == SONG_SELECTION_PACKS) {
        Show(playlistWrapper, false);
        Show(selectionPlaylists, false);
        Show(selectionMusicPacks, true);
        // Stays false without a provider or with a current pack outside the list, and the ordinary
        // music pack wrapper is then shown.
        bool customSongs = false;
        if (const PacksProvider* packs = PacksProvider::s_instance) {
            const int pack = packs->CurrentPack();
            const auto& list = packs->PackList();
            customSongs = pack >= 0 && pack < static_cast<int>(list.size()) &&
                          list[static_cast<std::size_t>(pack)].filterName == "CUSTOMSONGS";
        }
        Show(customSongsWrapper, customSongs);
        Show(musicPackWrapper, !customSongs);
    } else {
        Show(musicPackWrapper, false);
        Show(customSongsWrapper, false);
        Show(selectionMusicPacks, false);
        Show(playlistWrapper, true);
        Show(selectionPlaylists, true);
        // The flag is cleared before the refill is scheduled, so one change leads to one refill
        // however often the page is shown afterwards.
        if (scrollListNeedRefresh) {
            scrollListNeedRefresh = false;
            RefreshLater();
        }
    }
    SongSelectionTypeChanged.Raise(static_cast<SongSelectionType>(currentSongSelectionType));
}

void PlaylistManagementController::Interface__ShowCustomSongs()
{
    // The last pack of the list is clicked before the type is set, because setting the type looks
    // at the current pack to choose between the custom songs and music pack wrappers.
    if (PacksProvider* packs = PacksProvider::s_instance; packs && !packs->PackList().empty())
        packs->OnItemClicked(static_cast<int>(packs->PackList().size()) - 1);
    Interface__SetSongSelectionType(SONG_SELECTION_PACKS);
}

void PlaylistManagementController::Interface__HideCustomSongs()
{
    // The way back from the custom songs: the first pack is clicked, again before the wrappers are
    // chosen.
    if (PacksProvider* packs = PacksProvider::s_instance; packs && !packs->PackList().empty()) packs->OnItemClicked(0);
    Interface__SetSongSelectionType(SONG_SELECTION_PACKS);
}

void PlaylistManagementController::SetPlaylistHeader()
{
    playlistHeaderShown = true;
    Show(musicPackHeader, false);
    Show(playlistHeader, true);
    const PlaylistItem& p = currentSelectedPlaylist;
    if (headerGradient) {
        // Created once and kept, so each later header change only sets the colours on it.
        if (!headerGradient->material)
            headerGradient->material = std::make_shared<engine::Material>("Unlit/LinearGradient");
        headerGradient->material->SetColor("_TopColor", p.GradientColor1);
        headerGradient->material->SetColor("_BottomColor", p.GradientColor2);
    }
    if (headerTexture) {
        headerTexture->setSprite(CoverEditorParts::At(Pf_CustomProfileTextureOptionsList, p.SelectedTexture));
        headerTexture->setColor(p.TextureColor);
    }
    // The delete prompt's name is kept in step with the header, so a rename shows there as well.
    ShowText(deletePromptNameLabel, p.Name);
    // Icon index 0 means that the cover carries the name's first letter. The icon and the letter
    // are filled in both cases, but just one of them is active.
    const bool icon = p.SelectedIconIndex != 0;
    if (headerIcon) {
        headerIcon->setSprite(CoverEditorParts::At(Cp_CustomProfileIconsOptionsList, p.SelectedIconIndex));
        headerIcon->setColor(p.TextColor);
        headerIcon->gameObject()->SetActive(icon);
    }
    if (headerTitle) {
        headerTitle->setText(Util::Extensions::OrvexExtensions::FirstLetter(p.Name));
        headerTitle->setColor(p.TextColor);
        headerTitle->gameObject()->SetActive(!icon);
    }
}

void PlaylistManagementController::HidePlaylistHeader()
{
    playlistHeaderShown = false;
    Show(musicPackHeader, true);
    Show(playlistHeader, false);
}

// Puts the panel in its resting view, with song information shown and both cover editor and delete
// prompt closed. Opening a playlist ends here, which is how saving a cover or cancelling a delete
// closes its own view.
void PlaylistManagementController::ShowPlaylistHome()
{
    Show(selectedSongInformation, true);
    Show(coverEditor, false);
    Show(deletePrompt, false);
    TogglePlaylistEditControls(false);
}

void PlaylistManagementController::TogglePlaylistEditControls(bool flag)
{
    // A fixed playlist never gets the edit controls, even when they are asked for.
    editControlsShown = flag && !currentSelectedPlaylist.FixedPlaylist;
    Show(playlistEditControls, editControlsShown);
    // The non-stop controls move with the edit controls, to one position while those are shown and
    // to another while they are not.
    if (nonStopControls)
        nonStopControls->transform()->SetLocalPosition(editControlsShown ? nonStopActivePosition : nonStopRestPosition);
}

void PlaylistManagementController::SetEditIconsPositions()
{
    // Nothing can be renamed here, so the pencil is hidden and keeps its last position.
    if (!OpenIsUserPlaylist()) {
        Show(nameEditIcon, false);
        return;
    }
    const float w = playlistNameField ? playlistNameField->renderedWidth() : 0.0f;
    // Measured from the stored default and not from the icon's present place, so repeated calls do
    // not add up. With a default x of 10 and a name 120 wide, the icon goes to 130 plus
    // PLAYLIST_TITLE_OFFSET.
    editIconPosition = {defaultPencilPosition.x + PLAYLIST_TITLE_OFFSET + w, defaultPencilPosition.y,
                        defaultPencilPosition.z};
    if (nameEditIcon) {
        nameEditIcon->transform()->SetLocalPosition(editIconPosition);
        nameEditIcon->SetActive(true);
    }
}

// --- creating, renaming, describing ------------------------------------------------------

void PlaylistManagementController::Interface__CreateNewPlaylist()
{
    // Every created playlist must reach a file the next read takes back:
    // the internal folder holds at most thirty.
    if (!userPlaylistList.readSucceeded || !userPlaylistList.CanAddPlaylist()) return;
    // The count before the push is also the new entry's index. With 4 playlists held, the new one
    // gets index 4 and a name ending in 5.
    const int n = static_cast<int>(userPlaylistList.playlists.size());
    PlaylistItem playlist;
    // An empty list instead of a null one, so the song methods that stop at a null list work on it
    // at once.
    playlist.Songs = std::make_shared<std::vector<PlaylistSong>>();
    playlist.Name = fmt::format("{0} {1}", NEW_PLAYLIST_NAME, n + 1);
    playlist.Description = NEW_PLAYLIST_NAME;
    playlist.GradientColor1 = cover::RandomOpaqueColor();
    playlist.GradientColor2 = cover::RandomOpaqueColor();
    playlist.TextureColor = cover::RandomOpaqueColor();
    playlist.TextColor = engine::Color::white;
    playlist.CurrentIndex = n;
    playlist.CreationDate = std::to_string(UnixNow());
    userPlaylistList.playlists.push_back(std::move(playlist));
    currentPlaylistIndex = n;
    // The click copies the entry out of the list, so it has to come after the push. The refill
    // follows because it picks its page from the index the click has set.
    Interface__OnPlaylistScrollItemClick(n);
    RefreshCustomScrollListContent();
    if (SongSelectionManager* menu = SongSelectionManager::s_instance) menu->ShowPackInfo();
}

// Closing is asked for only when a keyboard exists and is open, so callers can use this without
// testing first.
void PlaylistManagementController::CloseKeyboard()
{
    if (TextKeyboard* keyboard = engine::SceneSingletons::Find<TextKeyboard>(); keyboard && keyboard->IsOpen())
        keyboard->Close();
}

void PlaylistManagementController::Interface__ShowEditPlaylistTitleKeyboard()
{
    // An entry still open on another label is ended before this one begins.
    CloseKeyboard();
    // The label is emptied for typing. The old name is still in the working copy, and
    // OnTitleEntered puts it back when the text comes in empty.
    ShowText(playlistNameField, "");
    Show(nameEditIcon, false);
    if (TextKeyboard* keyboard = engine::SceneSingletons::Find<TextKeyboard>())
        keyboard->OpenOnLabel(playlistNameField, keyboardAnchor,
                              [this](const std::string& text) { OnTitleEntered(text); });
}

void PlaylistManagementController::Interface__ShowEditPlaylistDescriptionKeyboard()
{
    CloseKeyboard();
    // Emptied for typing as with the title; OnDescriptionEntered restores the old text from the
    // working copy when nothing is entered.
    ShowText(playlistDescriptionField, "");
    if (TextKeyboard* keyboard = engine::SceneSingletons::Find<TextKeyboard>())
        keyboard->OpenOnLabel(playlistDescriptionField, keyboardAnchor,
                              [this](const std::string& text) { OnDescriptionEntered(text); });
}

void PlaylistManagementController::OnTitleEntered(const std::string& text)
{
    CloseKeyboard();
    // The second test matters because the open playlist can change while the keyboard is up. A
    // refused entry restores the label and then the pencil, which was hidden when typing began.
    if (text.empty() || !OpenIsUserPlaylist()) {
        ShowText(playlistNameField, currentSelectedPlaylist.Name);
        SetEditIconsPositions();
        return;
    }
    // The limit passed on is one less than the constant, so a constant of 20 would cut at 19.
    currentSelectedPlaylist.Name =
        useritems::Cut(text, static_cast<std::size_t>(CustomPlaylist::MAX_PLAYLIST_TITLE_LENGHT - 1));
    // The whole working copy replaces the stored entry. The header and pencil are then redrawn
    // from it, and the cell list is refilled to show the new name.
    userPlaylistList.playlists[static_cast<std::size_t>(currentPlaylistIndex)] = currentSelectedPlaylist;
    ShowText(playlistNameField, currentSelectedPlaylist.Name);
    SetPlaylistHeader();
    SetEditIconsPositions();
    RefreshCustomScrollListContent();
}

void PlaylistManagementController::OnDescriptionEntered(const std::string& text)
{
    CloseKeyboard();
    if (text.empty() || !OpenIsUserPlaylist()) {
        ShowText(playlistDescriptionField, currentSelectedPlaylist.Description);
        return;
    }
    // Cut to one less than its constant, like the title, and stored in the same way.
    currentSelectedPlaylist.Description =
        useritems::Cut(text, static_cast<std::size_t>(CustomPlaylist::MAX_PLAYLIST_DESCRIPTION_LENGHT - 1));
    userPlaylistList.playlists[static_cast<std::size_t>(currentPlaylistIndex)] = currentSelectedPlaylist;
    ShowText(playlistDescriptionField, currentSelectedPlaylist.Description);
    SetPlaylistHeader();
    RefreshCustomScrollListContent();
}

// --- the cover ---------------------------------------------------------------------------

void PlaylistManagementController::DrawCoverPreview()
{
    cover.Draw(Look(), Pf_CustomProfileTextureOptionsList, Cp_CustomProfileIconsOptionsList);
}

// Reads the working copy and not the stored entry, so the preview shows changes before they are
// saved. The values are given in CoverLook's member order, which has to stay the same in both
// places.
CoverLook PlaylistManagementController::Look() const
{
    const PlaylistItem& p = currentSelectedPlaylist;
    return {p.GradientColor1,  p.GradientColor2,    p.TextureColor, p.TextColor,
            p.SelectedTexture, p.SelectedIconIndex, p.Name};
}

void PlaylistManagementController::Interface__ShowCoverEditionPanel()
{
    if (!OpenIsUserPlaylist()) return;
    // Drawn before the editor is shown, so it opens on this playlist's cover and not on the one
    // edited before.
    DrawCoverPreview();
    Show(coverEditor, true);
    Show(selectedSongInformation, false);
    Show(deletePrompt, false);
    TogglePlaylistEditControls(false);
    // Each opening starts on the top gradient colour, with its key marked and the picker set to
    // it.
    Interface__OnTypeOfColorSelectedChanged(0);
    CloseKeyboard();
}

void PlaylistManagementController::Interface__OnTypeOfColorSelectedChanged(int index)
{
    // Remembered for OnColorSelected, which gets a colour from the picker but not which of the
    // four it is for.
    currentTypeOfColorButtonSelected = index;
    cover.ChooseColour(Look(), index, pickerPositionHidden);
}

void PlaylistManagementController::OnColorSelected(const engine::Color& color)
{
    // The fixed lists keep their look.
    if (!OpenIsUserPlaylist()) return;
    // Only the working copy changes. The colour reaches the list through
    // Interface__SaveCoversAndColorsToPlaylist and is undone by
    // Interface__ResetSelectedCustomProfileValues.
    PlaylistItem& p = currentSelectedPlaylist;
    cover::SetColour(p.GradientColor1, p.GradientColor2, p.TextureColor, p.TextColor, currentTypeOfColorButtonSelected,
                     color);
    DrawCoverPreview();
}

void PlaylistManagementController::Interface__ChangeSelectedModifiersProfileTexture(bool increment)
{
    if (!OpenIsUserPlaylist()) return;
    auto& texture = currentSelectedPlaylist.SelectedTexture;
    // Runs round the texture set: with 6 textures, a step up from 5 gives 0. An empty set leaves
    // the number as it was.
    texture = cover::Wrap(texture, increment, Pf_CustomProfileTextureOptionsList.size());
    DrawCoverPreview();
}

void PlaylistManagementController::Interface__ChangeSelectedModifiersProfileIcon(bool increment)
{
    if (!OpenIsUserPlaylist()) return;
    auto& icon = currentSelectedPlaylist.SelectedIconIndex;
    // Stepping runs through 0 too, where the preview changes from an icon to the name's initial.
    icon = cover::Wrap(icon, increment, Cp_CustomProfileIconsOptionsList.size());
    DrawCoverPreview();
}

void PlaylistManagementController::Interface__SaveCoversAndColorsToPlaylist()
{
    if (!OpenIsUserPlaylist()) return;
    // A reference into the list, so the assignments below change the entry that the next save
    // writes.
    PlaylistItem& stored = userPlaylistList.playlists[static_cast<std::size_t>(currentPlaylistIndex)];
    const PlaylistItem& p = currentSelectedPlaylist;
    stored.Songs = p.Songs;
    stored.SelectedIconIndex = p.SelectedIconIndex;
    stored.SelectedTexture = p.SelectedTexture;
    stored.GradientColor1 = p.GradientColor1;
    stored.GradientColor2 = p.GradientColor2;
    stored.TextColor = p.TextColor;
    stored.TextureColor = p.TextureColor;
    stored.Name = p.Name;
    stored.Description = p.Description;
    stored.CurrentIndex = p.CurrentIndex;
    stored.InExternalDrive = p.InExternalDrive;
    stored.CreationDate = p.CreationDate;
    // The next save writes the strings from the colours.
    stored.GradientColor1String.reset();
    stored.GradientColor2String.reset();
    stored.TextColorString.reset();
    stored.TextureColorString.reset();
    // Runs after the store, since it copies the entry back into the working copy. Called earlier,
    // it would replace the edits with the old values. It also closes the editor by showing the
    // playlist home.
    Interface__OnPlaylistScrollItemClick(currentPlaylistIndex);
    RefreshCustomScrollListContent();
}

// Takes the stored look and texts back into the working copy. The song list and CurrentIndex are
// left alone, and the parameter has no effect.
void PlaylistManagementController::Interface__ResetSelectedCustomProfileValues(int /*panelToReturm*/)
{
    if (!OpenIsUserPlaylist()) return;
    const PlaylistItem& stored = userPlaylistList.playlists[static_cast<std::size_t>(currentPlaylistIndex)];
    PlaylistItem& p = currentSelectedPlaylist;
    p.SelectedIconIndex = stored.SelectedIconIndex;
    p.SelectedTexture = stored.SelectedTexture;
    p.GradientColor1 = stored.GradientColor1;
    p.GradientColor2 = stored.GradientColor2;
    p.TextColor = stored.TextColor;
    p.TextureColor = stored.TextureColor;
    p.Name = stored.Name;
    p.Description = stored.Description;
    p.CreationDate = stored.CreationDate;
    p.InExternalDrive = stored.InExternalDrive;
    // Stays in the editor: the preview is redrawn with the restored values and the colour choice
    // returns to the first.
    Interface__ShowCoverEditionPanel();
}

// --- deleting ----------------------------------------------------------------------------

void PlaylistManagementController::Interface__TryDeleteCurrentCustomSelectedPlaylist()
{
    if (!OpenIsUserPlaylist()) return;
    Show(coverEditor, false);
    Show(selectedSongInformation, false);
    // Only asks: the list is untouched until Interface__DeleteCurrentSelectedPlaylistFromList is
    // called.
    Show(deletePrompt, true);
    ShowText(deletePromptNameLabel, currentSelectedPlaylist.Name);
    TogglePlaylistEditControls(false);
    CloseKeyboard();
}

void PlaylistManagementController::Interface__CancelDeletePrompt()
{
    // Opening the same playlist again hides the prompt and brings back the song information.
    Interface__OnPlaylistScrollItemClick(currentPlaylistIndex);
}

void PlaylistManagementController::Interface__DeleteCurrentSelectedPlaylistFromList()
{
    if (!OpenIsUserPlaylist()) return;
    auto& list = userPlaylistList.playlists;
    list.erase(list.begin() + currentPlaylistIndex);
    // The index stays where it is, so the following playlist moves into view; after deleting the
    // last of 3, index 2 becomes 1.
    currentPlaylistIndex = list.empty() ? 0 : std::min(currentPlaylistIndex, static_cast<int>(list.size()) - 1);
    Interface__OnPlaylistScrollItemClick(currentPlaylistIndex);
    RefreshCustomScrollListContent();
}

// --- songs -------------------------------------------------------------------------------

int PlaylistManagementController::FindSong(const PlaylistItem& playlist, const std::string& hash,
                                           const std::string& name, const std::string& artist) const
{
    // Returns the first matching position, or -1 when there is no list or no match.
    if (!playlist.Songs) return -1;
    const std::string lowerName = engine::unicode::toLower(name);
    const std::string lowerArtist = engine::unicode::toLower(artist);
    for (std::size_t i = 0; i < playlist.Songs->size(); ++i) {
        const PlaylistSong& song = (*playlist.Songs)[i];
        // An entry with a hash is matched by hash alone, even if name and artist agree. One
        // without a hash is matched by name and artist together, ignoring case, so "Song" by
        // "Band" matches "SONG" by "band".
        const bool same = !song.hash.empty() ? song.hash == hash
                                             : engine::unicode::toLower(song.name) == lowerName &&
                                                   engine::unicode::toLower(song.author) == lowerArtist;
        if (same) return static_cast<int>(i);
    }
    return -1;
}

int PlaylistManagementController::GetCurrentSelectedPlaylistSongIndex(const std::string& hash, const std::string& name,
                                                                      const std::string& artist) const
{
    const PlaylistItem& playlist = currentSelectedPlaylist;
    // Fixed playlists report no position, so the difficulty lookup falls back on the current
    // setting for their songs.
    if (playlist.FixedPlaylist || !playlist.Songs) return -1;
    // A lookup that throws counts as not found, so one bad text does not stop the caller's loop
    // over many charts.
    try {
        return FindSong(playlist, hash, name, artist);
    } catch (const std::exception&) {
        return -1;
    }
}

int PlaylistManagementController::GetCurrentSelectedPlaylistSongDifficulty(const std::string& hash,
                                                                           const std::string& name,
                                                                           const std::string& artist) const
{
    // The player's current difficulty is the answer whenever the playlist holds none for the song,
    // so a caller gets a usable number in each case.
    const int current = static_cast<int>(InfoProviderSettings::CurrentDifficultyS());
    if (currentPlaylistIndex < 0) return current;
    const int index = GetCurrentSelectedPlaylistSongIndex(hash, name, artist);
    if (index < 0) return current;
    return (*currentSelectedPlaylist.Songs)[static_cast<std::size_t>(index)].difficulty;
}

std::optional<std::vector<int>> PlaylistManagementController::GetCurrentSongsDifficulties() const
{
    // No value means that a fixed playlist sets no difficulties of its own; an empty vector means
    // that there were no charts to look at.
    if (currentSelectedPlaylist.FixedPlaylist) return std::nullopt;
    std::vector<int> difficulties;
    // Null charts are skipped, so the results follow the order of the charts that are there.
    if (const SongsProvider* songs = SongsProvider::s_instance)
        for (const auto& chart : songs->FilterList())
            if (chart)
                difficulties.push_back(
                    GetCurrentSelectedPlaylistSongDifficulty(chart->LeaderboardHash, chart->Name, chart->Author));
    return difficulties;
}

void PlaylistManagementController::Interface__TryAddSongsToSelectredPlaylist()
{
    if (!OpenIsUserPlaylist()) return;
    // The target is kept apart from currentPlaylistIndex for the whole detour through the packs. A
    // value of 0 or more also makes TryDisplayCorrectRemoveFavoriteButton show the select keys in
    // place of the play keys.
    currentAddingSongsSelectedPlaylistIndex = currentPlaylistIndex;
    Interface__SetSongSelectionType(SONG_SELECTION_PACKS);
    if (PacksProvider* packs = PacksProvider::s_instance; packs && !packs->PackList().empty()) packs->OnItemClicked(0);
    if (SongSelectionManager* menu = SongSelectionManager::s_instance) menu->OnSongItemClicked(0);
    TryDisplayCorrectRemoveFavoriteButton();
}

void PlaylistManagementController::Interface__OnSongSelectedForPlaylist()
{
    const int target = currentAddingSongsSelectedPlaylistIndex;
    // Without a running add, the target is -1 and the call ends here.
    if (target < 0 || target >= static_cast<int>(userPlaylistList.playlists.size())) return;
    SongSelectionManager* menu = SongSelectionManager::s_instance;
    // Read before the page changes, because the choice made among the packs is what has to be
    // added.
    const Game_Track_Kelvo* song = menu ? menu->SelectedGameTrack() : nullptr;
    Interface__SetSongSelectionType(SONG_SELECTION_PLAYLIST);
    PlaylistItem& playlist = userPlaylistList.playlists[static_cast<std::size_t>(target)];
    if (song && !playlist.FixedPlaylist) {
        PlaylistSong entry;
        entry.hash = song->LeaderboardHash;
        entry.name = song->m_name;
        entry.author = song->m_author;
        // Only custom songs carry a beatmapper; others store an empty one.
        entry.beatmapper = song->IsCustomSong ? song->Beatmapper : std::string();
        entry.difficulty = static_cast<std::int32_t>(InfoProviderSettings::CurrentDifficultyS());
        entry.trackDuration = static_cast<float>(song->DurationOnSeconds);
        entry.addedTime = UnixNow();
        // Copies share the song list; the playlist gets a list of its own first.
        auto songs = playlist.Songs ? std::make_shared<std::vector<PlaylistSong>>(*playlist.Songs)
                                    : std::make_shared<std::vector<PlaylistSong>>();
        // A temporary playlist around the copied list, made so that FindSong can search it.
        PlaylistItem receiving;
        receiving.Songs = songs;
        const int held = FindSong(receiving, song->LeaderboardHash, song->m_name, song->m_author);
        // A song already held is overwritten in its place, so adding it again updates its
        // difficulty and added time without a duplicate. A new song goes to the end.
        if (held >= 0)
            (*songs)[static_cast<std::size_t>(held)] = entry;
        else
            songs->push_back(entry);
        playlist.Songs = std::move(songs);
    }
    // Copied out before the click below raises its events, so the search for the row does not
    // depend on the song pointer.
    const std::string hash = song ? song->LeaderboardHash : std::string();
    Interface__OnPlaylistScrollItemClick(target);
    // Ends the add. It has to be reset before the keys are updated at the end, or they would still
    // show the select state.
    currentAddingSongsSelectedPlaylistIndex = -1;
    // Row 0 is the fallback when nothing was selected, the song has no hash or the filtered list
    // does not hold it.
    int row = 0;
    if (const SongsProvider* songs = SongsProvider::s_instance) {
        const auto& list = songs->FilterList();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] && !list[i]->LeaderboardHash.empty() && list[i]->LeaderboardHash == hash) {
                row = static_cast<int>(i);
                break;
            }
    }
    if (menu) menu->OnSongItemClicked(row);
    if (SongsProvider* songs = SongsProvider::s_instance) songs->ScrollToIndex(row);
    TryDisplayCorrectRemoveFavoriteButton();
}

void PlaylistManagementController::Interface__TryDeleteSongFromPlaylist()
{
    if (!OpenIsUserPlaylist() || !currentSelectedPlaylist.Songs || currentSelectedPlaylist.Songs->empty()) return;
    SongSelectionManager* menu = SongSelectionManager::s_instance;
    const Game_Track_Kelvo* song = menu ? menu->SelectedGameTrack() : nullptr;
    if (!song) return;
    const int row = song->SearchIndex;
    // Refuses a row past the end of the songs, which cannot belong to this playlist.
    if (row >= static_cast<int>(currentSelectedPlaylist.Songs->size())) return;
    // The position to erase comes from matching the song, not from its row; the row only decides
    // what is selected afterwards.
    const int index = GetCurrentSelectedPlaylistSongIndex(song->LeaderboardHash, song->m_name, song->m_author);
    if (index < 0) return;
    // Erased from a new list, because copies of the playlist share the old one and would lose the
    // song too. Both the working copy and the stored entry then get the new list.
    auto songs = std::make_shared<std::vector<PlaylistSong>>(*currentSelectedPlaylist.Songs);
    songs->erase(songs->begin() + index);
    currentSelectedPlaylist.Songs = songs;
    userPlaylistList.playlists[static_cast<std::size_t>(currentPlaylistIndex)].Songs = songs;
    Interface__OnPlaylistScrollItemClick(currentPlaylistIndex);
    // With songs left, the one above is selected: row 3 gives 2, and row 0 stays at 0. With none
    // left there is nothing to select, so only the keys are updated.
    if (songs->empty())
        TryDisplayCorrectRemoveFavoriteButton();
    else if (menu)
        menu->OnSongItemClicked(std::max(row - 1, 0));
}

void PlaylistManagementController::TryDisplayCorrectRemoveFavoriteButton()
{
    const bool removable =
        OpenIsUserPlaylist() && currentSelectedPlaylist.Songs && !currentSelectedPlaylist.Songs->empty();
    // The remove and favourite keys share one condition and exclude each other, so an open user
    // playlist without songs shows the favourite key.
    Show(removeFromPlaylistKey, removable);
    Show(addFavouriteKey, !removable);
    const bool adding = currentAddingSongsSelectedPlaylistIndex >= 0;
    Show(playKeys, !adding);
    Show(selectSongKeys, adding);
}

// --- the cell list -----------------------------------------------------------------------

void PlaylistManagementController::RefreshCustomScrollListContent()
{
    const int count = static_cast<int>(userPlaylistList.playlists.size());
    const int pool = cellList ? cellList->poolSize() : 0;
    // The start is rounded down to a whole page: with a pool of 5, index 7 starts at 5. Without
    // cells the start is 0, which also avoids a division by zero.
    int p = pool > 0 ? currentPlaylistIndex / pool * pool : 0;
    const int steps = arrows ? arrows->stepCount : arrowStepCount;
    // A last page with a single cell is moved back to fill up: 11 playlists with index 10 and a
    // pool of 5 would start at 10, but with 3 steps they start at 8. The lower limit keeps a short
    // list at 0.
    if (count == p + 1) p = std::max(count - steps, 0);
    p = std::max(p, 0);
    cellListStart = p;
    if (!cellList) return;
    cellList->totalCount = count;
    // The total is set first, so the refill works with the present number of playlists. The arrows
    // then take the same start, or their next step would count from the old page.
    cellList->RefillCells(p);
    if (arrows) arrows->currentIndex = p;
}

// Leaves a short wait before the refill; the shared routine handle lets a newer request replace
// one still waiting.
void PlaylistManagementController::RefreshLater() { RefreshCellsLater(*this, refreshRoutine, REFRESH_DELAY); }

void PlaylistManagementController::ClearScroolCells() { ClearPanelCells(cellList); }

// --- shared playlists --------------------------------------------------------------------

void PlaylistManagementController::TryParsinFromStringSingle(const std::string& playlistString)
{
    PlaylistManagementController* panel = s_instance;
    // A list whose read failed is refused just like a missing panel, since it is never saved and
    // the added playlist would be lost.
    if (!panel || !panel->userPlaylistList.readSucceeded) {
        engine::Log::Error("Controller.PlaylistManagementController is not instantiated");
        return;
    }
    const int index = panel->userPlaylistList.AddFromString(playlistString);
    if (index < 0) return;
    // Set before the page is switched, because the switch is what sees the flag and schedules the
    // refill. The new playlist is opened last, by the index it was given.
    panel->scrollListNeedRefresh = true;
    panel->Interface__SetSongSelectionType(SONG_SELECTION_PLAYLIST);
    panel->Interface__OnPlaylistScrollItemClick(index);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::PlaylistManagementController);
