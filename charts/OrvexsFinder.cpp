#include "charts/OrvexsFinder.h"

#include <unordered_map>

#include "charts/HeaderReadPool.h"

#include "charts/CustomStageInfo.h"
#include "charts/OSTMiddleware.h"
#include "charts/Serializer.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/util/Collator.h"
#include "engine/util/Crypto.h"
#include "engine/util/Files.h"
#include "engine/util/Utf.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderSettings.h"
#include "state/OrvexFileManager.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <stdexcept>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvex {

namespace files = engine::files;
namespace fs = std::filesystem;

namespace {

// Inserts of one scan are committed this many songs at a time: a commit per
// song waits on the disk each time, and one commit for the whole scan would
// lose every row of a scan cut short.
constexpr int SONGS_PER_COMMIT = 64;

// How many songs ahead of the scan their headers are read, by as many
// workers: the scan's own step per song is a small part of the read.
constexpr std::size_t READ_AHEAD = 8;

// Header readers for the cores this process may run on, the scan's own
// thread left one: held to a single core, the scan reads each song itself
// rather than hand it to threads that only take turns with it.
std::size_t HeaderReaders()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return READ_AHEAD;
    const auto cores = static_cast<std::size_t>(CPU_COUNT(&allowed));
    return std::min(READ_AHEAD, cores > 1 ? cores - 1 : 0);
}

std::int64_t UnixSecondsNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(engine::Time::UtcNow().time_since_epoch()).count();
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    if (suffix.size() > text.size()) return false;
    text = text.substr(text.size() - suffix.size());
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(text.begin(), text.end(), suffix.begin(), [&](char a, char b) { return lower(a) == lower(b); });
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Keeps the scan's database inserts grouped, and closes the group however the
// scan ends. A failing commit costs only cache rows: log it and go on.
// `beforeLastCommit` runs before the commit that closes the group.
class InsertBatch {
public:
    InsertBatch(SongCacheDatabase* db, std::function<void()> beforeLastCommit)
        : m_db(db),
          m_beforeLastCommit(std::move(beforeLastCommit))
    {
        Run(&SongCacheDatabase::BeginBatch);
    }
    ~InsertBatch()
    {
        m_beforeLastCommit();
        Run(&SongCacheDatabase::EndBatch);
    }
    void Split()
    {
        Run(&SongCacheDatabase::EndBatch);
        Run(&SongCacheDatabase::BeginBatch);
    }

private:
    void Run(void (SongCacheDatabase::*step)())
    {
        if (!m_db) return;
        try {
            (m_db->*step)();
        } catch (const std::exception& e) {
            ErrorLogWriter::WriteToLogFile(std::string("There was a error on the songs cache: ") + e.what());
        }
    }
    SongCacheDatabase* m_db;
    std::function<void()> m_beforeLastCommit;
};

// Writes a cache file whole under its name (through a temporary file and a
// rename) without waiting for the disk: the caller flushes a group at once.
engine::Status WriteCacheFile(const std::string& path, engine::ByteView data)
{
    const fs::path target(path);
    std::string tempName = ".";
    tempName += target.filename().string();
    tempName += ".part";
    tempName += std::to_string(::getpid());
    const fs::path temp = target.parent_path() / tempName;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return engine::makeError(engine::ErrorKind::Io, "cannot create " + temp.string() + ": " + std::strerror(errno));
    const auto* at = reinterpret_cast<const char*>(data.data());
    std::size_t left = data.size();
    bool ok = true;
    while (ok && left > 0) {
        const ssize_t written = ::write(fd, at, left);
        if (written < 0 && errno == EINTR) continue;
        ok = written > 0;
        if (ok) {
            at += written;
            left -= static_cast<std::size_t>(written);
        }
    }
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return engine::makeError(engine::ErrorKind::Io, "cannot write " + path + ": " + std::strerror(err));
    }
    return {};
}

}  // namespace

// --- caches ------------------------------------------------------------------------

void OrvexsFinder::AddToCache(const std::string& key, std::shared_ptr<engine::Texture2D> texture)
{
    std::lock_guard lock(s_cacheMutex);
    s_chartTexCache.emplace(key, std::move(texture));
}

void OrvexsFinder::AddToCache(const std::string& key, engine::AudioClipPtr clip)
{
    std::lock_guard lock(s_cacheMutex);
    s_chartAudioCache.emplace(key, std::move(clip));
}

void OrvexsFinder::AddToCache(const std::string& key, std::shared_ptr<Chart> chart)
{
    std::lock_guard lock(s_cacheMutex);
    s_chartCache.emplace(key, std::move(chart));
}

void OrvexsFinder::AddToCache(const std::string& key, std::shared_ptr<engine::Sprite> sprite)
{
    std::lock_guard lock(s_cacheMutex);
    s_chartSpriteCache.emplace(key, std::move(sprite));
}

namespace {

template <class Map>
typename Map::mapped_type Find(std::mutex& mutex, const Map& map, const std::string& key)
{
    std::lock_guard lock(mutex);
    auto it = map.find(key);
    return it != map.end() ? it->second : typename Map::mapped_type{};
}

}  // namespace

std::vector<std::shared_ptr<Chart>> OrvexsFinder::CachedBuiltIns()
{
    std::vector<std::shared_ptr<Chart>> charts;
    for (const auto& entry : OrvexsList())
        if (auto chart = GetFromCache(entry.Name)) charts.push_back(std::move(chart));
    return charts;
}

std::shared_ptr<Chart> OrvexsFinder::GetFromCache(const std::string& key)
{
    return Find(s_cacheMutex, s_chartCache, key);
}

std::shared_ptr<engine::Texture2D> OrvexsFinder::GetTextureFromCache(const std::string& key)
{
    return Find(s_cacheMutex, s_chartTexCache, key);
}

std::shared_ptr<engine::Sprite> OrvexsFinder::GetSpriteFromCache(const std::string& key)
{
    return Find(s_cacheMutex, s_chartSpriteCache, key);
}

engine::AudioClipPtr OrvexsFinder::GetAudioFromCache(const std::string& key)
{
    return Find(s_cacheMutex, s_chartAudioCache, key);
}

bool OrvexsFinder::RemoveFromCache(const std::string& key)
{
    std::lock_guard lock(s_cacheMutex);
    return s_chartCache.erase(key) > 0;
}

void OrvexsFinder::AddStageBundleToCache(const std::string& key, std::shared_ptr<engine::AssetBundle> bundle)
{
    std::lock_guard lock(s_cacheMutex);
    s_stageBundleCache.emplace(key, std::move(bundle));
}

std::shared_ptr<engine::AssetBundle> OrvexsFinder::GetStageBundleFromCache(const std::string& key)
{
    return Find(s_cacheMutex, s_stageBundleCache, key);
}

std::optional<std::string> OrvexsFinder::GetNameCacheKey(const std::string& authorAndName)
{
    std::lock_guard lock(s_cacheMutex);
    auto it = s_nameCacheKeys.find(authorAndName);
    if (it == s_nameCacheKeys.end()) return std::nullopt;
    return it->second;
}

void OrvexsFinder::AddNameCacheKey(const std::string& authorAndName, const std::string& key)
{
    std::lock_guard lock(s_cacheMutex);
    s_nameCacheKeys.emplace(authorAndName, key);
}

std::size_t OrvexsFinder::ChartCacheCount()
{
    std::lock_guard lock(s_cacheMutex);
    return s_chartCache.size();
}

// The record-player room's song finder, whose own load this must not disturb,
// answers the gate; without a gate the list is always replaced.
void OrvexsFinder::SetSongsToFilter(std::vector<std::string> paths)
{
    // A list half built from the old filter would mix two mods' choices.
    if (filterListGate && filterListGate->FilterListBusy()) return;
    s_filterTracks = std::move(paths);
}

bool OrvexsFinder::IsOnFilterList(const std::string& path)
{
    return std::find(s_filterTracks.begin(), s_filterTracks.end(), path) != s_filterTracks.end();
}

std::string OrvexsFinder::CUSTOM_STAGES_PATH()
{
    if (s_customStagesPath.empty() && s_instance) s_customStagesPath = s_instance->PathToUse + "/" + stages_save_path;
    return s_customStagesPath;
}

void OrvexsFinder::ResetStatics()
{
    s_instance = nullptr;
    s_orvexsList.clear();
    s_customOrvexsList.clear();
    s_customStagesList.clear();
    s_customSpinStagesList.clear();
    s_filterTracks.clear();
    filterListGate = nullptr;
    s_customStagesPath.clear();
    std::lock_guard lock(s_cacheMutex);
    s_chartCache.clear();
    s_chartSpriteCache.clear();
    s_chartTexCache.clear();
    s_chartAudioCache.clear();
    s_stageBundleCache.clear();
    s_nameCacheKeys.clear();
}

// --- life ----------------------------------------------------------------------------

void OrvexsFinder::Awake()
{
    if (s_instance && s_instance != this) {
        m_isDuplicate = true;
        Destroy(gameObject());
        return;
    }
    static bool resetRegistered = false;
    if (!resetRegistered) {
        engine::Runtime::AddResetHandler(&OrvexsFinder::ResetStatics);
        resetRegistered = true;
    }

    ResetStatics();
    s_instance = this;
    CustomStagesListCached.clear();

    for (std::size_t i = 0; i < dicKeys.size(); ++i) {
        if (i < OSTTextures.size()) AddToCache(dicKeys[i], OSTTextures[i]);
        if (i < OSTAudioFiles.size()) AddToCache(dicKeys[i], OSTAudioFiles[i]);
    }
    // The caches own them now.
    OSTTextures.clear();
    OSTAudioFiles.clear();

    PathToUse = OrvexFileManager::GetUserContentSaveFolder("/");
    OrvexFileManager::InitDefaultFiles();
    SetDBConnectionAndTable();

    if (GetFilesOnStart) StartCoroutine(WaitForSerializer());
    DontDestroyOnLoad(gameObject());
}

std::string OrvexsFinder::GetCurrentMainStageSelected() const
{
    if (mainStageAvailable.empty()) return {};
    const int index = InfoProviderSettings::MenuScene();
    if (index >= 0 && static_cast<std::size_t>(index) < mainStageAvailable.size())
        return mainStageAvailable[static_cast<std::size_t>(index)];
    return mainStageAvailable.front();
}

void OrvexsFinder::OnDestroy()
{
    if (m_isDuplicate) return;
    StopScans();
    CloseDBConnection();
    if (s_instance == this) s_instance = nullptr;
}

engine::Routine OrvexsFinder::WaitForSerializer()
{
    while (!Serializer::Initialized()) co_await engine::NextFrame{};
    try {
        if (tutorialMiddleWare) tutorialOrvex = tutorialMiddleWare->GetOSTChart();
    } catch (const std::exception& e) {
        // A broken tutorial must not keep the whole library from loading.
        ErrorLogWriter::WriteToLogFile(std::string("There was a error converting the tutorial ") + e.what());
    }
    UpdateOrvexsLists(false);
}

// --- scanning ------------------------------------------------------------------------

void OrvexsFinder::UpdateOrvexsLists(bool isRefresh)
{
    OrvexsFinder* self = s_instance;
    if (!self) return;
    if (self->filesLoaded && !isRefresh) return;
    self->StartScan(isRefresh);
}

void OrvexsFinder::RefreshCustomSongs(bool deleteCache)
{
    OrvexsFinder* self = s_instance;
    if (!self) return;
    // A scan still running would write the lists and the database this clears.
    self->StopScans();
    self->filesLoaded = false;
    self->isLoadThreadFinished = false;
    {
        std::lock_guard lock(s_cacheMutex);
        for (const OrvexFileEntry& entry : s_customOrvexsList) s_chartCache.erase(entry.Name);
    }
    s_customOrvexsList.clear();
    if (deleteCache) self->DeleteDBCache();
    UpdateOrvexsLists(true);
}

void OrvexsFinder::StopScans()
{
    if (CustomStagesLoadRoutine.running()) StopCoroutine(CustomStagesLoadRoutine);
    CustomStagesLoadRoutine = {};
    if (m_bundleInFlight) {
        m_bundleInFlight->Unload(true);
        m_bundleInFlight.reset();
    }
    if (eT.joinable()) {
        m_stopScan = true;
        eT.join();
    }
    m_stopScan = false;
}

void OrvexsFinder::StartScan(bool isRefresh)
{
    // Only one scan at a time: two would share the database connection and
    // the lists. The old one stops at its next file.
    StopScans();
    filesLoaded = false;
    isLoadThreadFinished = false;
    CanStartCustomStagesLoad = false;

    if (isRefresh && !dbcon) SetDBConnectionAndTable();

    s_customStagesList = ListFiles(CUSTOM_STAGES_PATH(), STAGE_EXTENSION);
    s_customSpinStagesList = ListFiles(CUSTOM_STAGES_PATH(), SPIN_STAGE_EXTENSION);

    ScanJob job;
    job.isRefresh = isRefresh;
    job.customSongsPath = Serializer::CHART_SAVE_PATH();
    m_scanTime = UnixSecondsNow();
    if (!isRefresh) {
        // The built-in songs are scene components: they are read here, on the
        // main thread, and the scan thread gets the finished charts.
        try {
            for (OSTMiddleware* song : ostOrvexFiles) {
                if (!song || song->RemoveFromBuild) continue;
                job.builtIn.push_back(song->GetOSTChart());
            }
        } catch (...) {
            job.builtInFailure = std::current_exception();
        }
    }

    if (!UseThreadForTrackLoad) {
        FilesLoadThread(std::move(job));
        return;
    }
    eT = std::thread(&OrvexsFinder::FilesLoadThread, this, std::move(job));
}

std::vector<OrvexFileEntry> OrvexsFinder::ListFiles(const std::string& folder, const std::string& extension)
{
    // The regular files (links followed) whose names end with the extension,
    // in any letter case, sorted by path. Read with the system's listing: a
    // path object per file, split into its parts and joined again, cost more
    // than all the rest of a warm start of a large library.
    std::vector<OrvexFileEntry> entries;
    if (folder.empty() || !files::isFolder(folder)) return entries;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return entries;
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == ".." || !EndsWithIgnoringCase(name, extension)) continue;
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            regular = ::fstatat(::dirfd(dir), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
        }
        if (regular) entries.push_back({prefix + entry->d_name, std::string(name)});
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const OrvexFileEntry& a, const OrvexFileEntry& b) { return a.FullName < b.FullName; });
    return entries;
}

void OrvexsFinder::FilesLoadThread(ScanJob job)
{
    std::vector<OrvexFileEntry> builtIn;
    std::vector<OrvexFileEntry> custom;
    // Whatever was read stays listed, also when the scan fails part-way.
    auto publish = [&] {
        std::stable_sort(custom.begin(), custom.end(),
                         [collator = engine::Collator::current()](const auto& a, const auto& b) {
                             return collator->less(a.Name, b.Name);
                         });
        if (!job.isRefresh) s_orvexsList = std::move(builtIn);
        s_customOrvexsList = std::move(custom);
    };

    try {
        if (!job.isRefresh) {
            for (const std::shared_ptr<Chart>& chart : job.builtIn) {
                AddToCache(chart->OrvexFileName, chart);
                AddNameCacheKey(NameKey(*chart), chart->OrvexFileName);
                // A built-in song has no file of its own: its entry is its key.
                builtIn.push_back({chart->OrvexFileName, chart->OrvexFileName});
                CreateTexAndSprite(chart->OrvexFileName, chart->OrvexFileName, false);
                ++currentLoadedSong;
            }
            if (job.builtInFailure) std::rethrow_exception(job.builtInFailure);
        }
        currentLoadedSong = 0;

        if (files::isFolder(job.customSongsPath)) {
            std::vector<OrvexFileEntry> found = ListFiles(job.customSongsPath, "." + Serializer::CHART_FILE_EXT);
            currentTotalSongs = static_cast<int>(found.size());
            InsertBatch batch(dbcon.get(), [this] { FlushCovers(); });
            // The songs that need their container have their headers read
            // a few songs ahead on other cores; the scan takes them in order.
            HeaderReadPool readers(HeaderReaders());
            std::deque<std::future<std::optional<ChartHeader>>> ahead;
            std::size_t nextAhead = 0;
            // The row lookup of each song, kept for CreateTexAndSprite.
            std::vector<std::optional<std::optional<TracksCacheRow>>> rows(found.size());
            std::optional<std::unordered_map<std::string, TracksCacheRow>> table = ReadTracksTable(found.size());
            auto needsRead = [this, &rows, &found, &table](std::size_t at) {
                if (GetFromCache(found[at].Name)) return false;
                if (!dbcon) return true;
                std::optional<TracksCacheRow> row;
                if (table) {
                    if (auto it = table->find(found[at].Name); it != table->end()) row = std::move(it->second);
                } else {
                    try {
                        for (TracksCacheRow& one : dbcon->FindTracks(found[at].Name))
                            if (!one.file_name.empty()) row = std::move(one);  // the last row read wins
                    } catch (const std::exception&) {
                        // CreateTexAndSprite looks again, meets the failure and logs it.
                        return false;
                    }
                }
                const bool none = !row;
                rows[at].emplace(std::move(row));
                return none;
            };
            std::vector<bool> readAhead(found.size(), false);
            int sinceCommit = 0;
            for (std::size_t i = 0; i < found.size(); ++i) {
                const OrvexFileEntry& entry = found[i];
                if (m_stopScan) break;
                for (; nextAhead < found.size() && nextAhead < i + READ_AHEAD; ++nextAhead) {
                    // Without a worker to spare the scan reads each song itself.
                    if (!needsRead(nextAhead) || !readers.Start()) continue;
                    ahead.push_back(readers.Read(found[nextAhead].FullName));
                    readAhead[nextAhead] = true;
                }
                std::optional<std::optional<ChartHeader>> header;
                if (readAhead[i]) {
                    try {
                        header.emplace(ahead.front().get());
                    } catch (const std::exception&) {
                        header.reset();  // read again, by the scan itself
                    }
                    ahead.pop_front();
                }
                custom.push_back(entry);
                m_readAhead = header ? &*header : nullptr;
                m_rowsFound = rows[i] ? &*rows[i] : nullptr;
                CreateTexAndSprite(entry.FullName, entry.Name, false);
                m_readAhead = nullptr;
                m_rowsFound = nullptr;
                ++currentLoadedSong;
                if (++sinceCommit == SONGS_PER_COMMIT) {
                    batch.Split();
                    sinceCommit = 0;
                }
            }
        }
        publish();
        isLoadThreadFinished = true;
    } catch (const std::exception& e) {
        engine::Log::Error("There was a error on load thread");
        ErrorLogWriter::WriteToLogFile(std::string("There was a error on load thread ") + e.what());
        publish();
        filesLoaded = false;
        isLoadThreadFinished = true;
    }

    // The scan's last read is of no use to anyone now; let it go, unless the
    // main thread has read a chart of its own since.
    if (std::shared_ptr<Chart> last = std::move(m_lastReadChart)) {
        engine::MainThreadQueue::Post([last] {
            if (Serializer::ChartData() == last) Serializer::SetChartData(nullptr);
        });
    }
    CanStartCustomStagesLoad = true;
}

std::optional<std::unordered_map<std::string, TracksCacheRow>> OrvexsFinder::ReadTracksTable(std::size_t songs)
{
    // One read of the table costs less than a look-up per song, unless the
    // table keeps many more songs than the folder holds now.
    if (!dbcon) return std::nullopt;
    try {
        if (dbcon->CountTracks() > 2 * static_cast<std::int64_t>(songs) + 64) return std::nullopt;
        std::vector<TracksCacheRow> rows = dbcon->AllTracks();
        std::unordered_map<std::string, TracksCacheRow> table;
        table.reserve(rows.size());
        for (TracksCacheRow& row : rows) {
            std::string name = row.file_name;
            if (!name.empty()) table.insert_or_assign(std::move(name), std::move(row));  // the last row read wins
        }
        return table;
    } catch (const std::exception&) {
        // A row that does not read: each song looks its rows up itself, so the
        // failure is logged for that song alone.
        return std::nullopt;
    }
}

std::optional<ChartHeader> OrvexsFinder::ReadContainer(const std::string& path)
{
    for (bool waited = false;; waited = true) {
        ChartHeader header;
        std::shared_ptr<Chart> chart;
        bool busy = false;
        if (Serializer::LoadHeaderFromFile(path, header, &chart, &busy, m_readAhead)) {
            // Only a chart that needed the full reader was published.
            if (chart) m_lastReadChart = std::move(chart);
            return header;
        }
        // Another read or a save holds the reader: wait for it instead of
        // dropping the song. On the main thread nothing could end that wait.
        if (!busy || m_stopScan || engine::MainThreadQueue::IsMainThread()) return std::nullopt;
        if (!waited) engine::Log::Info("The song scan waits for the container reader to read " + path);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TracksCacheRow OrvexsFinder::RowFromContainer(const ChartHeader& chart, const std::string& key,
                                              std::int64_t scanTime) const
{
    // Distinct note times, not notes: a chord counts once.
    const std::array<int, 6>& counts = chart.NoteTimes;
    TracksCacheRow row;
    row.file_name = key;
    row.song_name = chart.Name;
    row.author = chart.Author;
    row.beatmapper = chart.Beatmapper;
    row.bpm = chart.BPM;
    row.image_file = ImagesCachePath + chart.LeaderboardHash + ".png";
    row.leaderboard_hash = chart.LeaderboardHash;
    row.notes_count = SongCacheDatabase::JoinNotesCount(counts);
    row.duration = chart.DurationInSectonds;
    row.date_created = chart.ModifiedTime < 1 ? scanTime : chart.ModifiedTime;
    return row;
}

void OrvexsFinder::WriteCover(const ChartHeader& chart, const std::string& imagePath)
{
    // One file per chart hash: the first container with that hash writes it.
    if (chart.ArtworkBytes.empty() || !files::isFolder(ImagesCachePath) || files::isFile(imagePath)) return;
    auto bytes = engine::crypto::base64Decode(chart.ArtworkBytes);
    // Waiting for the disk on every cover cost more than reading the song:
    // the scan flushes its covers once, at its end. A cover is complete under
    // its name or absent; only a power loss during the scan can lose one.
    engine::Status written =
        bytes ? WriteCacheFile(imagePath, engine::ByteView(*bytes)) : engine::Status(bytes.error());
    if (written) m_coversToFlush = true;
    // The song is listed all the same; it shows no cover.
    if (!written)
        ErrorLogWriter::WriteToLogFile("There was a error writing the cover " + imagePath + ". " + written.message());
}

void OrvexsFinder::FlushCovers()
{
    if (!m_coversToFlush) return;
    m_coversToFlush = false;
    // One flush of the file system for all of them, not a wait per file.
    int folder = ::open(ImagesCachePath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::syncfs(folder);
    ::close(folder);
}

void OrvexsFinder::CreateTexAndSprite(const std::string& fileToLoad, const std::string& key, bool /*calculateHash*/)
{
    try {
        if (std::shared_ptr<Chart> cached = GetFromCache(key)) {
            if (cached->FilePath.empty()) cached->FilePath = fileToLoad;
            return;
        }

        std::optional<TracksCacheRow> row;
        if (m_rowsFound) {
            row = std::move(*m_rowsFound);  // looked up by the scan already
        } else if (dbcon) {
            for (TracksCacheRow& found : dbcon->FindTracks(key))
                if (!found.file_name.empty()) row = std::move(found);  // the last row read wins
        }
        if (!row) {
            std::optional<ChartHeader> chart = ReadContainer(fileToLoad);
            if (!chart) return;  // the reader has said why
            row = RowFromContainer(*chart, key, m_scanTime);
            if (dbcon) dbcon->InsertTrack(*row);
            WriteCover(*chart, row->image_file);
        }

        auto counts = SongCacheDatabase::ParseNotesCount(row->notes_count);
        if (!counts) throw std::runtime_error("the note counts \"" + row->notes_count + "\" are not six integers");

        // The row is this song's alone now: its texts move into the header.
        auto header = std::make_shared<Chart>();
        header->Name = std::move(row->song_name);
        header->Author = std::move(row->author);
        header->Beatmapper = std::move(row->beatmapper);
        header->LeaderboardHash = std::move(row->leaderboard_hash);
        header->BPM = row->bpm;
        header->OrvexFileName = key;
        header->ModifiedTime = row->date_created;
        header->FilePath = fileToLoad;
        header->ImageURI = ReplaceAll(std::move(row->image_file), "/ImagesCache/", "/.ImagesCache/");
        header->IsAdminOnly = false;
        header->DurationInSectonds = row->duration;
        header->TotalEasyNotes = (*counts)[0];
        header->TotalNormalNotes = (*counts)[1];
        header->TotalHardNotes = (*counts)[2];
        header->TotalExpertNotes = (*counts)[3];
        header->TotalMasterNotes = (*counts)[4];
        header->TotalCustomNotes = (*counts)[5];
        header->IsInit = false;
        AddNameCacheKey(NameKey(*header), key);
        AddToCache(key, std::move(header));
    } catch (const std::exception& e) {
        ErrorLogWriter::WriteToLogFile("There was a error loading the file " + key + ". " + e.what());
    }
}

void OrvexsFinder::LateUpdate()
{
    // An awaited run takes the scan's lists at the first LateUpdate after the
    // scan began, however long the files take to read.
    if (engine::Runtime::awaitsBackgroundWork() && eT.joinable()) eT.join();
    if (!isLoadThreadFinished || !CanStartCustomStagesLoad.exchange(false)) return;
    // The thread has done its last step; collect it.
    if (eT.joinable()) eT.join();
    if (CustomStagesLoadRoutine.running()) StopCoroutine(CustomStagesLoadRoutine);
    currentLoadedStage = 0;
    currentTotalStages = static_cast<int>(s_customStagesList.size() + s_customSpinStagesList.size());
    CustomStagesListCached.clear();
    CustomStagesLoadRoutine = StartCoroutine(CustomStagesLoad());
}

engine::Routine OrvexsFinder::CustomStagesLoad()
{
    CustomStageInfo::RegisterBundleReader();
    for (const bool spin : {false, true}) {
        // A copy: a refresh replaces the lists.
        const std::vector<OrvexFileEntry> list = spin ? s_customSpinStagesList : s_customStagesList;
        for (const OrvexFileEntry& entry : list) {
            const std::string path = entry.FullName;
            if (path.empty()) continue;
            ++currentLoadedStage;

            if (dbcon) {
                std::vector<StagesCacheRow> rows = TryGetCustomStageFromDB(path);
                if (!rows.empty()) {
                    const StagesCacheRow& row = rows.back();
                    StageModel stage;
                    stage.isCustomStage = true;
                    stage.BundeAssetRoute = row.file_name;
                    stage.name = row.stage_name;
                    stage.author = row.author;
                    stage.imagePath = row.image_file;
                    stage.IsSpingStage = row.is_sping > 0;
                    stage.ExperienceTag = spin ? std::string() : row.experience_tag;
                    stage.createdDate = row.date_created;
                    CustomStagesListCached.push_back(std::move(stage));
                    continue;
                }
            }

            auto bundleRequest = engine::AssetBundle::LoadFromFileAsync(path);
            co_await bundleRequest;
            std::shared_ptr<engine::AssetBundle> bundle = bundleRequest->assetBundle;
            if (!bundle) continue;
            m_bundleInFlight = bundle;

            // A bundle without its info object is listed by its file name.
            StageModel stage;
            stage.name = fs::path(path).stem().string();
            auto infoRequest = bundle->LoadAssetAsync(STAGE_INFO_ASSET);
            co_await infoRequest;
            if (engine::GameObject* object = infoRequest->asset.object()) {
                if (auto* info = object->GetComponent<CustomStageInfo>()) {
                    stage.name = info->StageName;
                    stage.author = info->Author;
                    stage.ExperienceTag =
                        engine::utf::substringUtf16(info->ExperienceTag, 0, EXPERIENCE_TAG_MAX_LENGHT);
                }
            }
            stage.isCustomStage = true;
            stage.BundeAssetRoute = path;
            if (spin) stage.ExperienceTag.clear();
            stage.imagePath.clear();
            stage.IsSpingStage = spin;
            stage.createdDate = 0;
            AddCustomStageToDBCache(stage);
            bundle->Unload(true);
            m_bundleInFlight.reset();
            CustomStagesListCached.push_back(std::move(stage));
        }
    }
    CloseDBConnection();
    filesLoaded = true;
    co_await engine::NextFrame{};
}

// --- database ------------------------------------------------------------------------

void OrvexsFinder::SetDBConnectionAndTable()
{
    try {
        dbcon = std::make_unique<SongCacheDatabase>(PathToUse + "/" + SongCacheDatabase::DB_FILE_NAME);
    } catch (const std::exception& e) {
        ErrorLogWriter::WriteToLogFile(std::string("There was a error on SetDBConnectionAndTable: ") + e.what());
        CloseDBConnection();
    }
    try {
        ImagesCachePath = PathToUse + "/.ImagesCache/";
        AudioFileCachePath = PathToUse + "/.tempExt";
        const std::string oldImages = PathToUse + "/ImagesCache/";
        if (files::isFolder(oldImages))
            fs::rename(fs::path(oldImages).parent_path(), fs::path(ImagesCachePath).parent_path());
        const std::string oldAudio = PathToUse + "/tempExt";
        if (files::isFolder(oldAudio)) {
            if (auto removed = files::removeFolder(oldAudio); !removed) throw std::runtime_error(removed.message());
        }
        if (auto made = files::createFolders(ImagesCachePath); !made) throw std::runtime_error(made.message());
    } catch (const std::exception& e) {
        ErrorLogWriter::WriteToLogFile(std::string("There was a error on ImagesCachePath set: ") + e.what());
    }
}

void OrvexsFinder::CloseDBConnection() { dbcon.reset(); }

void OrvexsFinder::DeleteDBCache()
{
    try {
        if (!dbcon) dbcon = std::make_unique<SongCacheDatabase>(PathToUse + "/" + SongCacheDatabase::DB_FILE_NAME);
        dbcon->DeleteAll();
        CloseDBConnection();
        for (const std::string& folder : {ImagesCachePath, AudioFileCachePath}) {
            if (folder.empty()) continue;
            if (auto removed = files::removeFolder(folder); !removed) throw std::runtime_error(removed.message());
        }
    } catch (const std::exception& e) {
        ErrorLogWriter::WriteToLogFile(std::string("There was a error on DeleteDBCache: ") + e.what());
        CloseDBConnection();
    }
}

std::vector<StagesCacheRow> OrvexsFinder::TryGetCustomStageFromDB(const std::string& path)
{
    if (!dbcon) return {};
    try {
        return dbcon->FindStages(path);
    } catch (const std::exception& e) {
        // The bundle is read instead, as if it had no row.
        ErrorLogWriter::WriteToLogFile(std::string("There was a error on TryGetCustomStageFromDB: ") + e.what());
        return {};
    }
}

void OrvexsFinder::AddCustomStageToDBCache(const StageModel& stage)
{
    if (!dbcon) return;
    try {
        dbcon->InsertStage({stage.BundeAssetRoute, stage.name, stage.author, stage.imagePath,
                            stage.IsSpingStage ? 1 : 0, stage.ExperienceTag, UnixSecondsNow()});
    } catch (const std::exception& e) {
        ErrorLogWriter::WriteToLogFile(std::string("There was a error on AddCustomStageToDBCache: ") + e.what());
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::OrvexsFinder);

ENGINE_HOOK("OrvexsFinder::filterListGate", orvex::OrvexsFinder::filterListGate);
