#pragma once

#include "chartdata/TrackDifficulty.h"
#include "engine/core/Behaviour.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Texture2D;
class Transform;
}  // namespace engine

namespace orvex {

struct Chart;
class Game_InfoProvider;
class Game_StagesProvider;
class RecordRoomHost;
class Room_SleeveArranger;
class SongBoardPanel;

// The record-player room's own song list: the built-in songs the library
// lists (only charts marked as built-in), then the user's songs, each file
// once; a mod's filter list narrows both. The sliders index it, the search
// keyboard and the mods search it. While a build runs (and 0.5 s after the
// first) the room refuses to be used.
class Util_SongFinder : public engine::Behaviour {
public:
    static inline Util_SongFinder* s_instance = nullptr;
    static constexpr float FINAL_WAIT = 0.5f;

    // --- scene values ---
    Room_SleeveArranger* m_sleeveArranger = nullptr;
    RecordRoomHost* m_sceneManager = nullptr;
    engine::GameObject* m_loaderDisplay = nullptr;
    engine::Transform* m_loaderBar = nullptr;
    engine::GameObject* SongsModifier = nullptr;
    engine::GameObject* LeaderboardPanel = nullptr;
    SongBoardPanel* leaderboardController = nullptr;
    Game_StagesProvider* m_stagesProvider = nullptr;
    // Shows the modifiers panel's sub-panel of the current play mode.
    std::function<void()> modifiersSetActivePanel;

    // --- state ---
    std::map<std::string, std::string> tracksVaultPointers;  // song name -> first file key
    bool isChached = false;
    std::vector<std::shared_ptr<Chart>> trackList;
    std::vector<std::shared_ptr<Chart>> filterList;
    TrackDifficulty selectedDifficulty = TrackDifficulty::Easy;
    bool isCompletedDefault = false, isCompletedCustom = false, deleteComplete = false;
    bool loadComplete = false;
    Game_InfoProvider* infoProvider = nullptr;
    std::function<void()> onRefreshComplete;
    bool openMenuOnRefresh = true;

    // --- statics (none or false without a finder) ---
    static const std::vector<std::shared_ptr<Chart>>* TrackList()
    {
        return s_instance ? &s_instance->trackList : nullptr;
    }
    static const std::map<std::string, std::string>* TracksVaultPointers()
    {
        return s_instance ? &s_instance->tracksVaultPointers : nullptr;
    }
    static bool LoadComplete() { return s_instance && s_instance->loadComplete; }
    static void SetLoadComplete(bool value)
    {
        if (s_instance) s_instance->loadComplete = value;
    }
    static bool OpenMenuOnRefresh() { return s_instance && s_instance->openMenuOnRefresh; }
    static bool IsInitialized() { return s_instance != nullptr; }

    static void StartLoad();
    void RefreshSongsList();
    void FillArranger();
    void AddChartToHolder(const std::string& fileToLoad, const std::string& key, bool checkAdmin);
    // A rebuild (the mod host's, after it changed the filter list): nothing
    // until the list is built.
    static void DoListRefresh(std::function<void()> completeCallback, bool openMenu);
    void RefreshAction();

    // The songs whose name, author or mapper contains the text (lower-cased); all for "".
    static std::vector<std::shared_ptr<Chart>> SearchSongs(const std::string& search);
    // Selects the first song named so, or by an author containing the text; 0 without a match.
    static int SearchSong(const std::string& search);
    static void SetCurrentSong(int index);

    static void ShowModifiers();
    static void CloseModifiers();
    static void ShowLeaderBoards();
    static void HideLeaderBoards();
    static void InitLeaderboard();
    static void RefreshLeaderBoard();
    void OnPackTitleClick();
    // The pack jump from a stored song index: the built-in songs come in groups.
    static int PackJumpTarget(int currentVinyl);

    static std::string UseWhere(const std::string& dirtyString);
    std::shared_ptr<engine::Texture2D> GetChartTex(const std::string& SrpiteBase64);
    void SetProgress(float current, float total);
    void ToggleFavorite() {}
    void AddStageToHolder(const std::string& /*path*/) {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine FinishAfterWait();
    // Set while the library scans on its own thread: its lists are the scan's until it is done.
    bool m_waitForLibrary = false;
};

}  // namespace orvex
