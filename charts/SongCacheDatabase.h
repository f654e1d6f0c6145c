#pragma once

#include "engine/util/Sqlite.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

// One row of "TracksCache": the header of one song container, as the song
// library lists it without opening the container again.
struct TracksCacheRow {
    std::string file_name;  // the container's file name, the chart key
    std::string song_name;
    std::string author;
    std::string beatmapper;
    float bpm = 0.0f;
    std::string image_file;  // full path of the cached cover
    std::string leaderboard_hash;
    std::string notes_count;        // six counts joined by ",": Easy … Custom
    float duration = 0.0f;          // whole seconds
    std::int64_t date_created = 0;  // unix seconds

    bool operator==(const TracksCacheRow&) const = default;
};

// One row of "StagesCache": what a custom stage bundle holds, so the bundle is
// opened only once.
struct StagesCacheRow {
    std::string file_name;  // the bundle's full path
    std::string stage_name;
    std::string author;
    std::string image_file;
    int is_sping = 0;  // 1 for a spin stage
    std::string experience_tag;
    std::int64_t date_created = 0;

    bool operator==(const StagesCacheRow&) const = default;
};

// The song cache database "OrvexDB" of the user content folder: one header row
// per song container and one row per custom stage bundle. Rows are only ever
// inserted; a lookup returns every row for a file name in insertion order (the
// caller keeps the last), and both tables are emptied together.
//
// Every value goes in as a bound parameter. Table names are fixed here, never
// taken from outside. Errors are engine::sqlite::Error exceptions, which the
// song library catches around each task, logs, and goes on from the files.
// One thread at a time.
class SongCacheDatabase {
public:
    static constexpr const char* DB_FILE_NAME = "OrvexDB";
    static constexpr const char* TRACKS_TABLE = "TracksCache";
    static constexpr const char* STAGES_TABLE = "StagesCache";

    // Opens the file (made when missing) and creates both tables when absent.
    explicit SongCacheDatabase(const std::filesystem::path& file);

    std::vector<TracksCacheRow> FindTracks(std::string_view fileName);
    // Every row, in the order FindTracks gives the rows of one name; throws
    // as FindTracks does when a row does not read.
    std::vector<TracksCacheRow> AllTracks();
    std::int64_t CountTracks();
    void InsertTrack(const TracksCacheRow& row);

    std::vector<StagesCacheRow> FindStages(std::string_view bundlePath);
    void InsertStage(const StagesCacheRow& row);

    // Deletes every row of both tables.
    void DeleteAll();

    // Groups the inserts of a scan into one commit: a commit per song would
    // wait on the disk a thousand times for a large library. Inserts made
    // inside a batch are kept only once it ends; EndBatch also runs when a
    // batch is still open as the database closes.
    void BeginBatch();
    void EndBatch();

    // "6,0,12,…" → the six counts; nothing when the text does not hold
    // exactly six decimal integers.
    static std::optional<std::array<int, 6>> ParseNotesCount(std::string_view text);
    static std::string JoinNotesCount(const std::array<int, 6>& counts);

    ~SongCacheDatabase();
    SongCacheDatabase(const SongCacheDatabase&) = delete;
    SongCacheDatabase& operator=(const SongCacheDatabase&) = delete;

private:
    engine::sqlite::Database m_db;
    // Prepared once: a scan looks up and inserts a row per song.
    engine::sqlite::Statement m_findTrack;
    engine::sqlite::Statement m_insertTrack;
    engine::sqlite::Statement m_findStage;
    engine::sqlite::Statement m_insertStage;
    bool m_inBatch = false;
};

}  // namespace orvex
