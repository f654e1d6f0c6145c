#pragma once

#include "charts/SongListMenu.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Vector3.h"
#include "engine/util/Unicode.h"
#include "selection/CoverEditor.h"
#include "state/CustomPlaylist.h"
#include "state/PlaylistItem.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Graphic;
class Image;
class RecycledList;
class Sprite;
class Text;
}  // namespace engine

namespace orvex {

class MenuKeyLook;
namespace Utils {
class ColorPicker;
}

enum class SongSelectionType { MUSICPACKS = 0, PLAYLIST = 1 };

// The playlists panel of the menu: switches the song panel between packs and
// playlists, opens, creates, renames, describes, recolours and deletes
// playlists, and adds the selected song to one. Its scene-wide instance is
// cleared by every scene change, so a scene never sees the one of the scene
// before it.
class PlaylistManagementController : public engine::Behaviour, public SongListPlaylists {
public:
    static constexpr float PLAYLIST_TITLE_OFFSET = 0.5f;
    static inline const std::string NEW_PLAYLIST_NAME = "new playlist";
    static constexpr float REFRESH_DELAY = 0.5f;

    static inline PlaylistManagementController* s_instance = nullptr;
    static PlaylistManagementController* GetInstance() { return s_instance; }

    // Raised with the row of a playlist opened (the menu reloads its list).
    engine::Event<int> PlaylistItemClicked;
    engine::Event<const PlaylistItem&> PlaylistItemClickAction;
    engine::Event<SongSelectionType> SongSelectionTypeChanged;
    engine::Event<const PlaylistSong&> PlaylistSongClickAction;

    // What the song panel reads and sets of the panel: the open playlist (-1
    // none), whether playlists (not packs) are listed, the playlist songs are
    // being added to (-1 none), and whether its header and edit keys show.
    int currentPlaylistIndex = -1;
    int currentSongSelectionType = 0;
    int currentAddingSongsSelectedPlaylistIndex = -1;
    bool playlistHeaderShown = false;
    bool editControlsShown = false;
    int currentTypeOfColorButtonSelected = 0;
    engine::Vector3 defaultPencilPosition;
    engine::Vector3 pickerPositionHidden{0, -2000, -2000};

    // The player's playlists, read when the panel is made and written when
    // it goes (the menu scene ends).
    CustomPlaylist userPlaylistList;
    bool scrollListNeedRefresh = false;

    // The open playlist (no songs: none); the cover editor edits this copy.
    PlaylistItem currentSelectedPlaylist;
    const PlaylistItem& SelectedPlaylist() const override { return currentSelectedPlaylist; }

    // --- scene parts (any may be missing) ------------------------------------------------
    engine::GameObject* musicPackWrapper = nullptr;
    engine::GameObject* customSongsWrapper = nullptr;
    engine::GameObject* playlistWrapper = nullptr;
    engine::GameObject* selectionMusicPacks = nullptr;
    engine::GameObject* selectionPlaylists = nullptr;
    engine::GameObject* selectedSongInformation = nullptr;
    engine::GameObject* playlistEditControls = nullptr;
    engine::GameObject* nonStopControls = nullptr;
    engine::Vector3 nonStopRestPosition;
    engine::Vector3 nonStopActivePosition;
    engine::GameObject* musicPackHeader = nullptr;
    engine::GameObject* playlistHeader = nullptr;
    engine::Text* headerTitle = nullptr;
    engine::Image* headerIcon = nullptr;
    engine::Image* headerGradient = nullptr;
    engine::Image* headerTexture = nullptr;
    engine::Text* playlistNameField = nullptr;
    engine::Text* playlistDescriptionField = nullptr;
    engine::GameObject* nameEditIcon = nullptr;
    engine::GameObject* addFavouriteKey = nullptr;
    engine::GameObject* removeFromPlaylistKey = nullptr;
    engine::GameObject* playKeys = nullptr;
    engine::GameObject* selectSongKeys = nullptr;
    engine::GameObject* coverEditor = nullptr;
    CoverEditorParts cover;
    std::vector<std::shared_ptr<engine::Sprite>> Pf_CustomProfileTextureOptionsList;
    std::vector<std::shared_ptr<engine::Sprite>> Cp_CustomProfileIconsOptionsList;
    engine::RecycledList* cellList = nullptr;
    int arrowStepCount = 1;
    // The cell list's arrows: their position follows a refill.
    ListScrollArrows* arrows = nullptr;
    engine::GameObject* keyboardAnchor = nullptr;
    engine::GameObject* deletePrompt = nullptr;
    engine::Text* deletePromptNameLabel = nullptr;

    // --- the panel's keys ----------------------------------------------------------------
    void Interface__SetSongSelectionType(int type);
    void Interface_SetSongSelectionType(int type) { Interface__SetSongSelectionType(type); }
    void Interface__ShowCustomSongs();
    void Interface__HideCustomSongs();
    void Interface__CreateNewPlaylist();
    void Interface__ShowEditPlaylistTitleKeyboard();
    void Interface__ShowEditPlaylistDescriptionKeyboard();
    void Interface__ShowCoverEditionPanel();
    void Interface__OnTypeOfColorSelectedChanged(int index);
    void Interface__ChangeSelectedModifiersProfileTexture(bool increment);
    void Interface__ChangeSelectedModifiersProfileIcon(bool increment);
    void Interface__SaveCoversAndColorsToPlaylist();
    void Interface__ResetSelectedCustomProfileValues(int panelToReturm);
    void Interface__TryDeleteCurrentCustomSelectedPlaylist();
    void Interface__CancelDeletePrompt();
    void Interface__DeleteCurrentSelectedPlaylistFromList();
    void Interface__TryAddSongsToSelectredPlaylist();
    void Interface__OnSongSelectedForPlaylist();
    void Interface__TryDeleteSongFromPlaylist();

    // --- for other parts -----------------------------------------------------------------
    // Opens the playlist at `index` of the list.
    void Interface__OnPlaylistScrollItemClick(int index);
    void SelectPlaylist(int index) { Interface__OnPlaylistScrollItemClick(index); }
    void ShowPlaylistHome();
    void HidePlaylistHeader();
    void TogglePlaylistEditControls(bool flag);
    void SetEditIconsPositions();
    void TryDisplayCorrectRemoveFavoriteButton();
    void ClearScroolCells();
    void RefreshCustomScrollListContent();
    // The keyboard results of the rename and the description.
    void OnTitleEntered(const std::string& text);
    void OnDescriptionEntered(const std::string& text);
    void OnColorSelected(const engine::Color& color);
    // Where the name's edit icon stands now, and the last refill's start item.
    engine::Vector3 editIconPosition;
    int cellListStart = 0;

    // The index of the first song of the open playlist that is this song: by
    // hash when the entry has one, else by lower-cased name and artist; -1
    // when the playlist is fixed, has no songs or lacks the song.
    int GetCurrentSelectedPlaylistSongIndex(const std::string& hash, const std::string& name,
                                            const std::string& artist) const override;
    // The difficulty the open playlist keeps for the song; the current one
    // when no user playlist is open or it lacks the song.
    int GetCurrentSelectedPlaylistSongDifficulty(const std::string& hash, const std::string& name,
                                                 const std::string& artist) const;
    // The kept difficulty of each song of the list shown; none for a fixed playlist.
    std::optional<std::vector<int>> GetCurrentSongsDifficulties() const;

    // Adds (or finds) the playlist of a shared text and opens it.
    static void TryParsinFromStringSingle(const std::string& playlistString);

protected:
    void Awake() override
    {
        s_instance = this;
        engine::SceneSingletons::Register<PlaylistManagementController, SongListPlaylists>(&s_instance);
        LoadPlaylists();
    }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override
    {
        SavePlaylists();
        if (s_instance == this) s_instance = nullptr;
    }
    void LoadPlaylists();
    void SavePlaylists();

private:
    bool OpenIsUserPlaylist() const;
    void SetPlaylistHeader();
    void DrawCoverPreview();
    CoverLook Look() const;
    void RefreshLater();
    void CloseKeyboard();
    int FindSong(const PlaylistItem& playlist, const std::string& hash, const std::string& name,
                 const std::string& artist) const;

    engine::RoutineHandle refreshRoutine;
    PickerSubscription pickerSubscription;
};

}  // namespace orvex
