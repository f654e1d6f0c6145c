#pragma once

#include "chartdata/Chart.h"
#include "charts/ChartHeader.h"
#include "charts/FilterListGate.h"
#include "charts/SongCacheDatabase.h"
#include "charts/StageModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace orvex {

class OSTMiddleware;

// A song or stage file the library found: its full path and its file name
// (the key its chart is cached under).
struct OrvexFileEntry {
    std::string FullName;
    std::string Name;
    bool operator==(const OrvexFileEntry&) const = default;
};

// The song library, kept from start-up to quit: the built-in songs, the user's
// song containers of "CustomSongs", the cache of chart headers every song list
// is built from, built-in covers and audio, and the user's custom stages.
//
// Created, it opens the song cache database "OrvexDB", waits for the container
// reader and scans the built-in songs and "CustomSongs" on a background
// thread. Each container's header comes from the memory cache, else from its
// database row, else from the container itself (then a row and a cover file
// are written). The containers a scan must read have their headers read a few
// songs ahead on other threads (Serializer::ReadHeaderAhead); the scan takes
// them in order, holding the reader for each as a read does. After the song scan a routine on the main thread reads the
// custom stage bundles (each once: later starts take their "StagesCache" row),
// closes the database and only then reports FilesLoaded. The library reaches
// that state also when the song scan fails.
//
// Threads: while the song scan runs, other code reads only the progress
// counters and the two state flags (atomics); the song lists and ChartCache
// are the scan's until IsLoadThreadFinished. The caches themselves are locked,
// so the song records may add covers at any time.
class OrvexsFinder : public engine::Behaviour {
public:
    static constexpr const char* SONG_SEARCH_PATTERN = "*.orvex";
    static inline const std::string stages_save_path = "/CustomStages/";
    static inline const std::string STAGE_EXTENSION = ".stagequest";
    static inline const std::string SPIN_STAGE_EXTENSION = ".spinstagequest";
    static inline const std::string STAGE_INFO_ASSET = "CustomStageInfo";
    static constexpr std::size_t EXPERIENCE_TAG_MAX_LENGHT = 16;
    static inline const std::array<std::string, 3> Timeformats = {"m\\:ss", "mm\\:ss", "h\\:mm\\:ss"};
    static inline const std::string dbTableName = SongCacheDatabase::TRACKS_TABLE;
    static inline const std::string dbCustomStagesTableName = SongCacheDatabase::STAGES_TABLE;

    // --- scene values ---------------------------------------------------------
    bool GetFilesOnStart = true;
    // false runs the song scan inside UpdateOrvexsLists.
    bool UseThreadForTrackLoad = true;
    std::vector<OSTMiddleware*> ostOrvexFiles;
    OSTMiddleware* tutorialMiddleWare = nullptr;
    engine::AudioClipPtr tutorialClip;
    // Built-in covers and audio by the built-in charts' file keys; handed to
    // the caches at creation.
    std::vector<std::string> dicKeys;
    std::vector<std::shared_ptr<engine::Texture2D>> OSTTextures;
    std::vector<engine::AudioClipPtr> OSTAudioFiles;
    std::vector<std::string> stageScenes;
    std::vector<std::string> spinStageScene;
    std::vector<std::string> mainStageAvailable;

    // --- process-wide state ---------------------------------------------------
    static inline OrvexsFinder* s_instance = nullptr;

    static bool Initialized() { return s_instance != nullptr; }
    // Both scans have ended.
    static bool FilesLoaded() { return s_instance != nullptr && s_instance->filesLoaded.load(); }
    static bool IsLoadThreadFinished() { return s_instance != nullptr && s_instance->isLoadThreadFinished.load(); }
    static int CurrentLoadedSong() { return s_instance ? s_instance->currentLoadedSong.load() : 0; }
    static int CurrentTotalSongs() { return s_instance ? s_instance->currentTotalSongs.load() : 0; }
    static int CurrentLoadedStage() { return s_instance ? s_instance->currentLoadedStage.load() : 0; }
    static int CurrentTotalStages() { return s_instance ? s_instance->currentTotalStages.load() : 0; }

    // Built-in songs in list order, and the user's containers sorted by file
    // name in the current culture's order. Read once IsLoadThreadFinished.
    static const std::vector<OrvexFileEntry>& OrvexsList() { return s_orvexsList; }
    static const std::vector<OrvexFileEntry>& CustomOrvexsList() { return s_customOrvexsList; }
    // The built-in and the user songs found, as the scan leaves them (tests set them without a scan).
    static void SetOrvexsList(std::vector<OrvexFileEntry> list) { s_orvexsList = std::move(list); }
    static void SetCustomOrvexsList(std::vector<OrvexFileEntry> list) { s_customOrvexsList = std::move(list); }
    static const std::vector<OrvexFileEntry>& CustomStagesList() { return s_customStagesList; }
    static const std::vector<OrvexFileEntry>& CustomSpinStagesList() { return s_customSpinStagesList; }

    // Starts a scan; does nothing when the library is loaded and this is no
    // refresh. A scan still running is stopped first.
    static void UpdateOrvexsLists(bool isRefresh);
    // Forgets the custom songs and scans them again (the built-in ones stay);
    // with deleteCache the database tables and cache folders are emptied first.
    static void RefreshCustomSongs(bool deleteCache);

    // Caches: a value is stored only when its key is absent (the first stays).
    static void AddToCache(const std::string& key, std::shared_ptr<engine::Texture2D> texture);
    static void AddToCache(const std::string& key, engine::AudioClipPtr clip);
    static void AddToCache(const std::string& key, std::shared_ptr<Chart> chart);
    static void AddToCache(const std::string& key, std::shared_ptr<engine::Sprite> sprite);
    static std::shared_ptr<Chart> GetFromCache(const std::string& key);
    // The cached charts of the built-in list, in its order.
    static std::vector<std::shared_ptr<Chart>> CachedBuiltIns();
    static std::shared_ptr<engine::Texture2D> GetTextureFromCache(const std::string& key);
    static std::shared_ptr<engine::Sprite> GetSpriteFromCache(const std::string& key);
    static engine::AudioClipPtr GetAudioFromCache(const std::string& key);
    static bool RemoveFromCache(const std::string& key);
    static void AddStageBundleToCache(const std::string& key, std::shared_ptr<engine::AssetBundle> bundle);
    static std::shared_ptr<engine::AssetBundle> GetStageBundleFromCache(const std::string& key);
    // The file key of the chart with this author and name ("Author-Name").
    static std::optional<std::string> GetNameCacheKey(const std::string& authorAndName);
    static void AddNameCacheKey(const std::string& authorAndName, const std::string& key);
    static std::size_t ChartCacheCount();

    // The paths script mods allow; replaced only while the older song room
    // is not loading its own list (it says so through the gate; none before
    // the room first wakes).
    static void SetSongsToFilter(std::vector<std::string> paths);
    static inline const FilterListGate* filterListGate = nullptr;
    static bool IsOnFilterList(const std::string& path);
    static const std::vector<std::string>& FilterTracks() { return s_filterTracks; }

    static std::string CUSTOM_STAGES_PATH();

    // Every static back to its start value (tests; also run by the engine reset).
    static void ResetStatics();

    // --- instance -------------------------------------------------------------
    std::string PathToUse;
    std::string ImagesCachePath;
    std::string AudioFileCachePath;
    std::shared_ptr<Chart> tutorialOrvex;
    // The custom stages of the last stage scan: normal ones, then spin ones.
    std::vector<StageModel> CustomStagesListCached;

    std::shared_ptr<Chart> TutorialOrvex() const { return tutorialOrvex; }
    // The menu scene to go back to: the one the MenuScene setting picks, the
    // first when the setting is out of range, "" when none is set.
    std::string GetCurrentMainStageSelected() const;
    SongCacheDatabase* Dbcon() { return dbcon.get(); }

    // Opens "OrvexDB" (a failure is logged and leaves the library on its
    // files) and prepares the cache folders, moving an old cover folder.
    void SetDBConnectionAndTable();
    void CloseDBConnection();
    // Empties both tables, closes the connection and deletes both cache folders.
    void DeleteDBCache();
    std::vector<StagesCacheRow> TryGetCustomStageFromDB(const std::string& path);
    void AddCustomStageToDBCache(const StageModel& stage);

    // The header read of one container (or a built-in song already cached):
    // memory cache, else database row, else the container itself. A failure
    // writes "There was a error loading the file <key>. …" and stores nothing.
    void CreateTexAndSprite(const std::string& fileToLoad, const std::string& key, bool calculateHash);

    // The "Author-Name" key of NameCacheKeys.
    static std::string NameKey(const Chart& chart) { return chart.Author + "-" + chart.Name; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // One scan's inputs, made on the main thread before the scan thread starts.
    struct ScanJob {
        bool isRefresh = false;
        std::vector<std::shared_ptr<Chart>> builtIn;  // converted built-in songs
        std::exception_ptr builtInFailure;            // a built-in song that failed to convert
        std::string customSongsPath;
        std::int64_t scanTime = 0;  // unix seconds, the date of rows without one
    };

    engine::Routine WaitForSerializer();
    engine::Routine CustomStagesLoad();
    void StartScan(bool isRefresh);
    void StopScans();
    void FilesLoadThread(ScanJob job);
    // The container's header, waiting while another read holds the reader;
    // nothing when the read failed or the scan is being stopped.
    std::optional<ChartHeader> ReadContainer(const std::string& path);
    // The cached rows by file name for a scan of `songs` songs, or nullopt
    // when each song is better looked up alone.
    std::optional<std::unordered_map<std::string, TracksCacheRow>> ReadTracksTable(std::size_t songs);
    TracksCacheRow RowFromContainer(const ChartHeader& chart, const std::string& key, std::int64_t scanTime) const;
    void WriteCover(const ChartHeader& chart, const std::string& imagePath);
    // Makes the covers written since the last call durable (the scan runs it
    // once, at its end).
    void FlushCovers();
    static std::vector<OrvexFileEntry> ListFiles(const std::string& folder, const std::string& extension);

    std::unique_ptr<SongCacheDatabase> dbcon;
    std::thread eT;
    std::atomic<bool> m_stopScan{false};
    std::int64_t m_scanTime = 0;  // of the scan running inline or on eT
    std::shared_ptr<Chart> m_lastReadChart;
    bool m_coversToFlush = false;  // of the scan running inline or on eT
    // The header read ahead for the song CreateTexAndSprite is given, if any.
    const std::optional<ChartHeader>* m_readAhead = nullptr;
    // The database row the scan looked up for that song (none: no row), if it did.
    std::optional<TracksCacheRow>* m_rowsFound = nullptr;

    std::atomic<int> currentLoadedSong{0};
    std::atomic<int> currentTotalSongs{0};
    std::atomic<int> currentLoadedStage{0};
    std::atomic<int> currentTotalStages{0};
    std::atomic<bool> isLoadThreadFinished{false};
    std::atomic<bool> filesLoaded{false};
    std::atomic<bool> CanStartCustomStagesLoad{false};
    engine::RoutineHandle CustomStagesLoadRoutine;
    // The bundle the stage scan has open, unloaded if the scan is stopped.
    std::shared_ptr<engine::AssetBundle> m_bundleInFlight;
    bool m_isDuplicate = false;

    static inline std::vector<OrvexFileEntry> s_orvexsList;
    static inline std::vector<OrvexFileEntry> s_customOrvexsList;
    static inline std::vector<OrvexFileEntry> s_customStagesList;
    static inline std::vector<OrvexFileEntry> s_customSpinStagesList;
    static inline std::vector<std::string> s_filterTracks;
    static inline std::string s_customStagesPath;

    // Guards the maps below: the scan thread fills the chart cache while the
    // main thread's song records add covers.
    static inline std::mutex s_cacheMutex;
    static inline std::map<std::string, std::shared_ptr<Chart>> s_chartCache;
    static inline std::map<std::string, std::shared_ptr<engine::Sprite>> s_chartSpriteCache;
    static inline std::map<std::string, std::shared_ptr<engine::Texture2D>> s_chartTexCache;
    static inline std::map<std::string, engine::AudioClipPtr> s_chartAudioCache;
    static inline std::map<std::string, std::shared_ptr<engine::AssetBundle>> s_stageBundleCache;
    static inline std::map<std::string, std::string> s_nameCacheKeys;
};

}  // namespace orvex
