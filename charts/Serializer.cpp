#include "charts/Serializer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>

#include <simdjson.h>

#include "charts/DurationText.h"
#include "charts/TrackInfo.h"
#include "engine/core/BackgroundTask.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/util/Crypto.h"
#include "engine/util/Files.h"
#include "engine/util/Regex.h"
#include "engine/util/Strings.h"
#include "engine/util/Utf.h"
#include "engine/util/ZipArchive.h"
#include "state/ErrorLogWriter.h"
#include "state/OrvexFileManager.h"

namespace orvex {

namespace {

namespace fs = std::filesystem;
using engine::ErrorKind;
using engine::ZipArchive;

// What the reader, the writer and the scan thread share. One lock, held only
// to copy values in or out, never across file work.
struct SharedState {
    std::mutex mutex;
    Serializer* instance = nullptr;  // the started instance
    std::shared_ptr<Chart> chartData;
    std::string currentAudioFileToCompress;
    engine::AudioClipPtr extractedClip;
    std::string pathToUse;
};

SharedState& shared()
{
    static SharedState state;
    return state;
}

// One value of the shared state read or written under its lock.
template <class T>
T ReadShared(const T& value)
{
    std::lock_guard lock(shared().mutex);
    return value;
}

template <class T, class V>
void WriteShared(T& value, V&& with)
{
    std::lock_guard lock(shared().mutex);
    value = std::forward<V>(with);
}

// One read or write at a time: takes IsBusy when it is free, and on every way
// out of a turn that took it clears it (and, for a write, the audio to add).
class BusyTurn {
public:
    explicit BusyTurn(std::atomic<bool>& busy, bool clearAudio = false) : m_busy(busy), m_clearAudio(clearAudio)
    {
        bool idle = false;
        m_taken = busy.compare_exchange_strong(idle, true);
    }
    BusyTurn(const BusyTurn&) = delete;
    BusyTurn& operator=(const BusyTurn&) = delete;
    ~BusyTurn()
    {
        if (!m_taken) return;
        if (m_clearAudio) Serializer::SetCurrentAudioFileToCompress("");
        m_busy.store(false);
    }
    bool Taken() const { return m_taken; }

private:
    std::atomic<bool>& m_busy;
    bool m_clearAudio;
    bool m_taken = false;
};

// Alerts touch the scene, so a read on the scan thread hands them over.
void ShowAlert(Serializer::Alert alert)
{
    auto show = [alert] {
        if (Serializer::alertBanner) {
            Serializer::alertBanner->ShowAlert(alert);
            return;
        }
        engine::Log::Info(alert == Serializer::Alert::FileLoadError ? Serializer::FILE_LOAD_ERROR_TEXT
                                                                    : Serializer::FILE_LOAD_NOT_ADMIN_TEXT);
    };
    if (engine::MainThreadQueue::IsMainThread())
        show();
    else
        engine::MainThreadQueue::Post(show);
}

// The chart entry's bytes as text, the way a text reader that honours byte
// order marks decodes them; invalid UTF-8 becomes U+FFFD, so the hash is the
// hash of the text the game actually reads.
std::string DecodeText(const engine::Bytes& bytes)
{
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 2 && ((at(0) == 0xFF && at(1) == 0xFE) || (at(0) == 0xFE && at(1) == 0xFF))) {
        bool little = at(0) == 0xFF;
        std::u16string units;
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            units.push_back(little ? static_cast<char16_t>(at(i) | (at(i + 1) << 8))
                                   : static_cast<char16_t>((at(i) << 8) | at(i + 1)));
        }
        return engine::utf::toUtf8(units);
    }
    std::size_t skip = bytes.size() >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF ? 3 : 0;
    std::string_view raw(reinterpret_cast<const char*>(bytes.data()) + skip, bytes.size() - skip);
    // Almost every chart is valid UTF-8 already; a vector check says so many
    // times faster than decoding it code point by code point.
    if (simdjson::validate_utf8(raw.data(), raw.size())) return std::string(raw);
    return engine::utf::sanitize(raw);
}

// The same text as DecodeText, seen where the bytes lie when they are UTF-8
// already (almost every chart): a header read needs no copy of its text.
// Otherwise the text is decoded into `decoded` (a UTF-16 mark is no UTF-8).
std::string_view DecodedView(const engine::Bytes& bytes, std::string& decoded)
{
    const std::size_t size = bytes.size();
    const std::size_t skip = size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()) + skip, size - skip);
    if (simdjson::validate_utf8(raw.data(), raw.size())) return raw;
    decoded = DecodeText(bytes);
    return decoded;
}

// Older editors stored each difficulty's crouch walls as bare times; the
// walls are objects now. A chart of that form without the arrays cannot be
// read.
bool MigrateCrouchs(nlohmann::json& chart, std::string& failure)
{
    auto crouchs = chart.find("Crouchs");
    if (crouchs == chart.end() || !crouchs->is_object()) {
        failure = "old-form chart has no \"Crouchs\" object";
        return false;
    }
    nlohmann::json migrated = nlohmann::json::object();
    for (auto difficulty : ALL_TRACK_DIFFICULTIES) {
        std::string key(TrackDifficultyName(difficulty));
        auto values = crouchs->find(key);
        if (values == crouchs->end() || !values->is_array()) {
            failure = "old-form chart has no \"Crouchs\" array for " + key;
            return false;
        }
        nlohmann::json walls = nlohmann::json::array();
        for (const auto& value : *values) walls.push_back({{"time", value}});
        migrated[key] = std::move(walls);
    }
    *crouchs = std::move(migrated);
    return true;
}

// "track.data.json", when it is there and reads cleanly.
std::optional<TrackInfo> ReadTrackInfo(const ZipArchive& zip)
{
    auto bytes = zip.read(Serializer::TRACK_INFO_ENTRY);
    if (!bytes) return std::nullopt;
    TrackInfo info;
    engine::json::ReadReport report;
    if (!engine::json::read(DecodeText(*bytes), info, &report) || !report.problems.empty()) return std::nullopt;
    return info;
}

// The first value that leaves the chart unplayable, or "" when there is none.
// A tempo, offset, time or position that is not a finite number ("NaN" is one
// to the reader) gives notes no one can hit and rail values that overflow the
// score; beat measures need a tempo above zero to give any note a time.
std::string UnplayableValue(const Chart& chart)
{
    auto finite = [](float v) { return std::isfinite(v); };
    auto finitePoint = [&](const std::optional<Point3>& p) { return !p || std::all_of(p->begin(), p->end(), finite); };
    if (!finite(chart.BPM)) return "BPM is not a finite number";
    if (!finite(chart.Offset)) return "Offset is not a finite number";
    if (chart.UsingBeatMeasure && !(chart.BPM > 0)) return "BPM must be above 0 with beat measures";

    std::string bad;
    auto check = [&bad](const char* what, TrackDifficulty difficulty, bool ok) {
        if (!ok && bad.empty())
            bad = std::string(what) + " of " + std::string(TrackDifficultyName(difficulty)) + " is not a finite number";
    };
    for (TrackDifficulty d : ALL_TRACK_DIFFICULTIES) {
        if (chart.Track) {
            if (const auto& notes = *chart.Track->member(d)) {
                for (const auto& [time, list] : *notes) {
                    check("a note time", d, finite(time));
                    for (const Note& note : list) {
                        check("a note position", d, std::all_of(note.Position.begin(), note.Position.end(), finite));
                        if (note.Segments)
                            for (const Note::Point& point : *note.Segments)
                                check("a rail point", d, std::all_of(point.begin(), point.end(), finite));
                    }
                }
            }
        }
        for (const auto* times : {&chart.Effects, &chart.Jumps, &chart.Lights}) {
            if (*times && *(*times)->member(d))
                for (float time : **(*times)->member(d)) check("an event time", d, finite(time));
        }
        auto walls = [&](const auto& set, const char* what) {
            if (!set || !*set->member(d)) return;
            for (const auto& wall : **set->member(d)) check(what, d, finite(wall.time) && finitePoint(wall.position));
        };
        walls(chart.Crouchs, "a crouch wall");
        walls(chart.Slides, "a slide");
        walls(chart.Squares, "a square obstacle");
        walls(chart.Triangles, "a triangle obstacle");
        if (chart.DrumSamples && *chart.DrumSamples->member(d))
            for (const Drum& drum : **chart.DrumSamples->member(d)) check("a drum sample time", d, finite(drum.time));
    }
    if (bad.empty() && chart.Bookmarks && chart.Bookmarks->BookmarksList) {
        for (const Bookmark& mark : *chart.Bookmarks->BookmarksList)
            if (!finite(mark.time)) return "a bookmark time is not a finite number";
    }
    return bad;
}

bool ReadContainer(const std::string& filePath, const std::string& password, Chart& chart, std::string& failure)
{
    auto zip = ZipArchive::open(filePath, ZipArchive::Mode::Read);
    if (!zip) {
        failure = zip.message();
        return false;
    }
    zip->setPassword(password);
    zip->setMaxReadSize(Serializer::limits.chartEntryBytes);
    auto bytes = zip->read(Serializer::CHART_ENTRY);
    if (!bytes) {
        failure = bytes.message();
        return false;
    }
    const std::string text = DecodeText(*bytes);
    // The identity of a custom song is its chart as stored, before migration.
    const std::string hash = engine::crypto::sha256Hex(text);

    auto json = engine::json::parse(text);
    if (!json || !json->is_object()) {
        failure = "\"" + Serializer::CHART_ENTRY + "\" is not a JSON object";
        return false;
    }
    if (text.find("UpdatedWithMovementPositions") == std::string::npos && !MigrateCrouchs(*json, failure)) return false;
    if (text.find("ProductionMode") == std::string::npos) (*json)["ProductionMode"] = true;

    const auto info = ReadTrackInfo(*zip);

    engine::json::ReadReport report;
    engine::json::fromJson(*json, chart, &report);
    if (!report.problems.empty()) {
        failure = "chart text does not map: " + engine::text::join(report.problems, "; ");
        return false;
    }
    if (std::string bad = UnplayableValue(chart); !bad.empty()) {
        failure = "chart cannot be played: " + bad;
        return false;
    }
    chart.LeaderboardHash = hash;
    if (info) chart.DurationInSectonds = static_cast<float>(GetDurationOnSecondsFromString(info->duration));
    return true;
}

// The header of a container by the quick header read; nullopt when the
// container must be read in full, for its answer or for its failure.
std::optional<ChartHeader> ReadContainerHeader(const std::string& filePath, const std::string& password)
{
    auto zip = ZipArchive::open(filePath, ZipArchive::Mode::Read);
    if (!zip) return std::nullopt;
    zip->setPassword(password);
    zip->setMaxReadSize(Serializer::limits.chartEntryBytes);
    auto bytes = zip->read(Serializer::CHART_ENTRY);
    if (!bytes) return std::nullopt;
    std::string decoded;
    const std::string_view text = DecodedView(*bytes, decoded);
    auto header = ReadChartHeader(text);
    if (!header) return std::nullopt;
    // The same hash as the full read's, of the same text.
    header->LeaderboardHash = engine::crypto::sha256Hex(text);
    if (const auto info = ReadTrackInfo(*zip))
        header->DurationInSectonds = static_cast<float>(GetDurationOnSecondsFromString(info->duration));
    return header;
}

bool IsAudioEntry(std::string_view name) { return name.ends_with(".ogg") || name.ends_with(".wav"); }

// The part of an entry name after its last separator: entries are extracted
// flat into the song's folder, whatever folders the name claims.
std::string BaseName(std::string_view name)
{
    auto cut = name.find_last_of("/\\");
    return std::string(cut == std::string_view::npos ? name : name.substr(cut + 1));
}

// Extracts every audio entry into `folder` and returns the path of the last
// one, or "" when the container holds none.
engine::Result<std::string> ExtractAudio(const std::string& zipPath, const std::string& folder,
                                         const std::string& password)
{
    if (auto made = engine::files::createFolders(Serializer::CHART_TEMP_PATH()); !made) return made.error();
    if (auto made = engine::files::createFolders(folder); !made) return made.error();
    auto zip = ZipArchive::open(zipPath, ZipArchive::Mode::Read);
    if (!zip) return zip.error();
    zip->setPassword(password);
    zip->setMaxExtractSize(Serializer::limits.audioEntryBytes);
    std::string last;
    for (const auto& entry : zip->entries()) {
        if (entry.isFolder || !IsAudioEntry(entry.name) || entry.name.find('?') != std::string::npos) continue;
        std::string base = BaseName(entry.name);
        // A name from a user's file must not reach outside the song's folder.
        auto target = engine::files::safeJoin(folder, base);
        if (!target) {
            engine::Log::Warning("Skipped audio entry with an unsafe name in " + zipPath);
            continue;
        }
        if (auto done = zip->extract(entry.name, *target); !done) return done.error();
        last = folder + base;
    }
    return last;
}

std::string PasswordFromEnvironment()
{
    if (const char* value = std::getenv(Serializer::ZIP_PASSWORD_ENV); value && *value) return value;
    if (const char* file = std::getenv(Serializer::ZIP_PASSWORD_FILE_ENV); file && *file) {
        auto text = engine::files::readText(file);
        if (!text) {
            engine::Log::Warning(std::string("Cannot read the archive password file named by ") +
                                 Serializer::ZIP_PASSWORD_FILE_ENV);
            return {};
        }
        auto line = text->substr(0, text->find_first_of("\r\n"));
        return line;
    }
    return {};
}

}  // namespace

// --- scene values --------------------------------------------------------------

void Serializer::SetZipPassword(std::string password) { WriteShared(m_settings.zipPassword, std::move(password)); }

bool Serializer::IsAdminMode() const { return ReadShared(m_settings.isAdminMode); }

void Serializer::SetIsAdminMode(bool value) { WriteShared(m_settings.isAdminMode, value); }

bool Serializer::DoZipEncryption() const { return ReadShared(m_settings.doZipEncryption); }

void Serializer::SetDoZipEncryption(bool value) { WriteShared(m_settings.doZipEncryption, value); }

// --- lifecycle -------------------------------------------------------------------

void Serializer::Awake()
{
    SetPathToUse(OrvexFileManager::GetUserContentSaveFolder("/"));
    std::lock_guard lock(shared().mutex);
    if (m_settings.zipPassword.empty()) m_settings.zipPassword = PasswordFromEnvironment();
}

void Serializer::Start()
{
    {
        std::lock_guard lock(shared().mutex);
        if (!shared().instance) {
            shared().instance = this;
            m_initialized = true;
        }
    }
    if (!m_initialized) {
        engine::Object::Destroy(gameObject());
        return;
    }
    transform()->SetParent(nullptr);
    engine::Object::DontDestroyOnLoad(gameObject());
    SweepUnfinishedExtractions();
}

void Serializer::SweepUnfinishedExtractions()
{
    // An extraction writes ".<name>.tmp-XXXXXX" and renames it when whole, so
    // those names are what a run that died mid-extraction left. Whole
    // extractions stay: the play driver and the room panel reuse them.
    std::error_code ec;
    const fs::path root = CHART_TEMP_PATH();
    if (!fs::is_directory(root, ec)) return;
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(".") && name.find(".tmp-") != std::string::npos && it->is_regular_file(ec))
            fs::remove(it->path(), ec);
    }
}

void Serializer::OnDestroy()
{
    std::lock_guard lock(shared().mutex);
    if (shared().instance == this) shared().instance = nullptr;
}

std::optional<Serializer::Settings> Serializer::InstanceSettings()
{
    std::lock_guard lock(shared().mutex);
    if (!shared().instance) return std::nullopt;
    return shared().instance->m_settings;
}

bool Serializer::Initialized()
{
    std::lock_guard lock(shared().mutex);
    return shared().instance != nullptr;
}

bool Serializer::IsAdmin()
{
    auto settings = InstanceSettings();
    return settings && settings->isAdminMode;
}

// --- static state ------------------------------------------------------------------

std::shared_ptr<Chart> Serializer::ChartData() { return ReadShared(shared().chartData); }

void Serializer::SetChartData(std::shared_ptr<Chart> chart) { WriteShared(shared().chartData, std::move(chart)); }

std::string Serializer::CurrentAudioFileToCompress() { return ReadShared(shared().currentAudioFileToCompress); }

void Serializer::SetCurrentAudioFileToCompress(std::string path)
{
    WriteShared(shared().currentAudioFileToCompress, std::move(path));
}

engine::AudioClipPtr Serializer::ExtractedClip() { return ReadShared(shared().extractedClip); }

std::string Serializer::PathToUse() { return ReadShared(shared().pathToUse); }

void Serializer::SetPathToUse(std::string path) { WriteShared(shared().pathToUse, std::move(path)); }

void Serializer::ResetStatics()
{
    {
        std::lock_guard lock(shared().mutex);
        shared().instance = nullptr;
        shared().chartData.reset();
        shared().currentAudioFileToCompress.clear();
        shared().extractedClip.reset();
        shared().pathToUse.clear();
    }
    s_isBusy = false;
    s_isExtratingClip = false;
    alertBanner = nullptr;
    limits = {};
    s_clipExtratedComplete = false;
}

std::string Serializer::CleanInput(std::string_view text)
{
    static const engine::Regex notAllowed(R"([^\w\.@-])");
    return notAllowed.replace(text, "");
}

// --- reading -----------------------------------------------------------------------

bool Serializer::LoadFronFile(const std::string& filePath, std::shared_ptr<Chart>* loaded, bool* refusedBusy)
{
    if (refusedBusy) *refusedBusy = false;
    auto settings = InstanceSettings();
    if (!settings) {
        engine::Log::Error("Serializer class not initialized");
        return false;
    }
    BusyTurn turn{s_isBusy};
    if (!turn.Taken()) {
        if (refusedBusy) *refusedBusy = true;
        return false;
    }
    return ReadAndPublish(filePath, *settings, loaded);
}

bool Serializer::ReadAndPublish(const std::string& filePath, const Settings& settings, std::shared_ptr<Chart>* loaded)
{
    if (!engine::files::isFile(filePath)) {
        ShowAlert(Alert::FileLoadError);
        return false;
    }

    auto chart = std::make_shared<Chart>();
    std::string failure;
    if (!ReadContainer(filePath, settings.zipPassword, *chart, failure)) {
        ErrorLogWriter::WriteToLogFile("There was an error while extracting " + filePath);
        ErrorLogWriter::WriteToLogFile(failure);
        return false;
    }
    if (chart->IsAdminOnly && !settings.isAdminMode) {
        ShowAlert(Alert::FileLoadNotAdmin);
        SetChartData(nullptr);
        return false;
    }
    chart->FilePath = filePath;
    chart->IsInit = true;
    // Published whole: a reader on another thread sees the old chart or this one.
    SetChartData(chart);
    if (loaded) *loaded = chart;
    return true;
}

std::optional<ChartHeader> Serializer::ReadHeaderAhead(const std::string& filePath)
{
    auto settings = InstanceSettings();
    if (!settings) return std::nullopt;
    return ReadContainerHeader(filePath, settings->zipPassword);
}

bool Serializer::LoadHeaderFromFile(const std::string& filePath, ChartHeader& header, std::shared_ptr<Chart>* fullRead,
                                    bool* refusedBusy, const std::optional<ChartHeader>* readAhead)
{
    if (refusedBusy) *refusedBusy = false;
    if (fullRead) fullRead->reset();
    auto settings = InstanceSettings();
    if (!settings) {
        engine::Log::Error("Serializer class not initialized");
        return false;
    }
    BusyTurn turn{s_isBusy};
    if (!turn.Taken()) {
        if (refusedBusy) *refusedBusy = true;
        return false;
    }

    if (auto quick = readAhead ? *readAhead : ReadContainerHeader(filePath, settings->zipPassword)) {
        // An admin-only chart outside admin mode is refused by the full read.
        if (!quick->IsAdminOnly || settings->isAdminMode) {
            header = std::move(*quick);
            return true;
        }
    }
    std::shared_ptr<Chart> chart;
    if (!ReadAndPublish(filePath, *settings, &chart)) return false;
    header = ChartHeader::FromChart(*chart);
    if (fullRead) *fullRead = std::move(chart);
    return true;
}

// --- writing -----------------------------------------------------------------------

engine::Status Serializer::SerializeToFile(const std::string& pathToSave)
{
    auto settings = InstanceSettings();
    if (!settings) {
        engine::Log::Error("Serializer class not initialized");
        return engine::makeError(ErrorKind::Unsupported, "Serializer class not initialized");
    }
    BusyTurn turn{s_isBusy, /*clearAudio*/ true};
    if (!turn.Taken()) return engine::makeError(ErrorKind::Unsupported, "another chart read or write is running");

    auto chart = ChartData();
    if (!chart) return engine::makeError(ErrorKind::InvalidArgument, "there is no chart to save");

    std::string path = pathToSave;
    if (path.empty()) {
        if (auto made = engine::files::createFolders(CHART_SAVE_PATH()); !made) return made;
        path = CHART_SAVE_PATH() + CleanInput(chart->Name) + "." + CHART_FILE_EXT;
        chart->FilePath = path;
    }
    // A chart that still holds its samples makes a new container; one without
    // updates the container that is there.
    const bool update = engine::files::isFile(path) && !chart->AudioData;
    chart->AudioData.reset();
    // The chart entry is the chart text itself, every key written: readers
    // test the text for "UpdatedWithMovementPositions" and "ProductionMode".
    const std::string text = chart->ToJson();
    const std::string audio = CurrentAudioFileToCompress();

    ZipArchive::WriteOptions options;
    if (settings->doZipEncryption) {
        if (settings->zipPassword.empty()) {
            engine::Log::Warning("No archive password is configured: the container is written unencrypted");
        } else {
            options.password = settings->zipPassword;
        }
    }

    // The archive is written to a temporary file and renamed over `path` on
    // close, so until then the old container stays whole.
    auto zip = ZipArchive::open(path, update ? ZipArchive::Mode::Write : ZipArchive::Mode::Create);
    if (!zip) return zip.error();
    if (auto written = zip->writeText(CHART_ENTRY, text, options); !written) return written;
    if (!audio.empty()) {
        if (update) {
            std::optional<std::string> lastAudio;
            for (const auto& entry : zip->entries()) {
                if (IsAudioEntry(entry.name)) lastAudio = entry.name;
            }
            if (lastAudio) {
                if (auto removed = zip->remove(*lastAudio); !removed) return removed;
            }
        }
        if (auto added = zip->addFile(fs::path(audio).filename().string(), audio, options); !added) return added;
    }
    return zip->close();
}

// --- audio -------------------------------------------------------------------------

void Serializer::GetAudioClipFromZip(const std::string& zipPath, ExtractCallback callback, bool useThread)
{
    s_isExtratingClip = true;
    s_clipExtratedComplete = false;
    if (zipPath.empty() || !engine::files::isFile(zipPath)) return;

    auto settings = InstanceSettings();
    const std::string password = settings ? settings->zipPassword : std::string();
    const std::string folder = CHART_TEMP_PATH() + "/" + fs::path(zipPath).filename().string() + "/";

    if (useThread) {
        // Each request hands its own result to its own callback, on the main thread.
        engine::RunInBackground([zipPath, folder, password, callback] {
            auto extracted = ExtractAudio(zipPath, folder, password);
            std::string path;
            if (extracted)
                path = *extracted;
            else
                engine::Log::Error("Exception on Extract thread " + extracted.message());
            if (callback) engine::MainThreadQueue::Post([callback, path] { callback(path); });
        });
        return;
    }

    auto extracted = ExtractAudio(zipPath, folder, password);
    if (!extracted) {
        ErrorLogWriter::WriteToLogFile("Exception while extractig audio " + extracted.message());
        if (callback) callback("");
        return;
    }
    if (callback) callback(*extracted);
}

engine::Routine Serializer::GetAudioClip(std::string url, bool deleteAfterExtract, std::function<void()> callback)
{
    std::string file = url.starts_with("file://") ? url.substr(7) : url;
    auto task = engine::RunInBackground([file] { return engine::AudioClip::LoadFromFile(file); });
    co_await task;
    if (task->result() && task->result()->ok()) {
        std::lock_guard lock(shared().mutex);
        shared().extractedClip = task->result()->value();
    } else {
        std::string why = task->result() ? task->result()->message() : task->errorMessage();
        engine::Log::Error("Problem opening audio, please check extension " + why);
    }
    if (deleteAfterExtract && engine::files::isFile(file)) engine::files::removeFile(file);
    s_isExtratingClip = false;
    s_clipExtratedComplete = true;
    if (callback) callback();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Serializer);

ENGINE_HOOK("Serializer::alertBanner", orvex::Serializer::alertBanner);
