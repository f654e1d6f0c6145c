#include "charts/SongCacheDatabase.h"

#include "engine/util/NumberText.h"

#include <stdexcept>

namespace orvex {

namespace sql = engine::sqlite;

namespace {

sql::Database OpenWithTables(const std::filesystem::path& file)
{
    sql::Database db(file);
    db.exec("CREATE TABLE IF NOT EXISTS TracksCache ("
            "id INTEGER PRIMARY KEY AUTOINCREMENT, file_name TEXT, song_name TEXT, author TEXT, beatmapper TEXT, "
            "bpm NUMERIC, image_file TEXT, leaderboard_hash TEXT, notes_count TEXT, duration NUMERIC, "
            "date_created INTEGER);"
            "CREATE TABLE IF NOT EXISTS StagesCache ("
            "id INTEGER PRIMARY KEY AUTOINCREMENT, file_name TEXT, stage_name TEXT, author TEXT, image_file TEXT, "
            "is_sping INTEGER, experience_tag TEXT, date_created INTEGER);"
            // Each song of a scan looks its row up by file name; without an index
            // every lookup reads the whole table. Not unique: duplicate rows stay
            // possible and come back in insertion order, as before.
            "CREATE INDEX IF NOT EXISTS TracksCache_file_name ON TracksCache (file_name);"
            "CREATE INDEX IF NOT EXISTS StagesCache_file_name ON StagesCache (file_name);");
    return db;
}

// Numbers are read back through their text, so a value some other writer
// stored as text still reads; one that is no number reads 0.
float FloatColumn(const sql::Statement& row, int column)
{
    return engine::text::tryParseFloat(row.getText(column)).value_or(0.0f);
}

std::int64_t Int64Column(const sql::Statement& row, int column, const char* name)
{
    const std::string text = row.getText(column);
    if (auto value = engine::text::tryParseInt64(text)) return *value;
    throw std::runtime_error(std::string("the cached ") + name + " \"" + text + "\" is not an integer");
}

// A row of the tracks table, by position after the id, in the order the
// table was made.
TracksCacheRow TrackRow(const sql::Statement& statement)
{
    TracksCacheRow row;
    row.file_name = statement.getText(1);
    row.song_name = statement.getText(2);
    row.author = statement.getText(3);
    row.beatmapper = statement.getText(4);
    row.bpm = FloatColumn(statement, 5);
    row.image_file = statement.getText(6);
    row.leaderboard_hash = statement.getText(7);
    row.notes_count = statement.getText(8);
    row.duration = FloatColumn(statement, 9);
    row.date_created = Int64Column(statement, 10, "date");
    return row;
}

}  // namespace

SongCacheDatabase::SongCacheDatabase(const std::filesystem::path& file)
    : m_db(OpenWithTables(file)),
      m_findTrack(m_db.prepare("SELECT * FROM TracksCache WHERE file_name = :file_name")),
      m_insertTrack(m_db.prepare(
          "INSERT INTO TracksCache (file_name, song_name, author, beatmapper, bpm, image_file, leaderboard_hash, "
          "notes_count, duration, date_created) VALUES (:file_name, :song_name, :author, :beatmapper, :bpm, "
          ":image_file, :leaderboard_hash, :notes_count, :duration, :date_created)")),
      m_findStage(m_db.prepare("SELECT * FROM StagesCache WHERE file_name = :file_name")),
      m_insertStage(m_db.prepare(
          "INSERT INTO StagesCache (file_name, stage_name, author, image_file, is_sping, experience_tag, "
          "date_created) VALUES (:file_name, :stage_name, :author, :image_file, :is_sping, :experience_tag, "
          ":date_created)"))
{
}

SongCacheDatabase::~SongCacheDatabase()
{
    if (!m_inBatch) return;
    try {
        EndBatch();
    } catch (const sql::Error&) {
        // The rows of an unfinished batch are only a cache; they are read again next time.
    }
}

std::vector<TracksCacheRow> SongCacheDatabase::FindTracks(std::string_view fileName)
{
    m_findTrack.reset();
    m_findTrack.bind(":file_name", fileName);
    std::vector<TracksCacheRow> rows;
    while (m_findTrack.step()) rows.push_back(TrackRow(m_findTrack));
    m_findTrack.reset();
    return rows;
}

std::int64_t SongCacheDatabase::CountTracks()
{
    auto count = m_db.prepare("SELECT COUNT(*) FROM TracksCache");
    return count.step() ? count.getInt64(0) : 0;
}

std::vector<TracksCacheRow> SongCacheDatabase::AllTracks()
{
    // In insertion order, as FindTracks gives the rows of one name.
    auto all = m_db.prepare("SELECT * FROM TracksCache ORDER BY id");
    std::vector<TracksCacheRow> rows;
    while (all.step()) rows.push_back(TrackRow(all));
    return rows;
}

void SongCacheDatabase::InsertTrack(const TracksCacheRow& row)
{
    m_insertTrack.reset();
    m_insertTrack.bind(":file_name", row.file_name)
        .bind(":song_name", row.song_name)
        .bind(":author", row.author)
        .bind(":beatmapper", row.beatmapper)
        .bind(":bpm", row.bpm)
        .bind(":image_file", row.image_file)
        .bind(":leaderboard_hash", row.leaderboard_hash)
        .bind(":notes_count", row.notes_count)
        .bind(":duration", row.duration)
        .bind(":date_created", row.date_created);
    m_insertTrack.run();
    m_insertTrack.reset();
}

std::vector<StagesCacheRow> SongCacheDatabase::FindStages(std::string_view bundlePath)
{
    m_findStage.reset();
    m_findStage.bind(":file_name", bundlePath);
    std::vector<StagesCacheRow> rows;
    while (m_findStage.step()) {
        StagesCacheRow row;
        row.file_name = m_findStage.getText(1);
        row.stage_name = m_findStage.getText(2);
        row.author = m_findStage.getText(3);
        row.image_file = m_findStage.getText(4);
        row.is_sping = static_cast<int>(Int64Column(m_findStage, 5, "spin flag"));
        row.experience_tag = m_findStage.getText(6);
        row.date_created = Int64Column(m_findStage, 7, "date");
        rows.push_back(std::move(row));
    }
    m_findStage.reset();
    return rows;
}

void SongCacheDatabase::InsertStage(const StagesCacheRow& row)
{
    m_insertStage.reset();
    m_insertStage.bind(":file_name", row.file_name)
        .bind(":stage_name", row.stage_name)
        .bind(":author", row.author)
        .bind(":image_file", row.image_file)
        .bind(":is_sping", row.is_sping)
        .bind(":experience_tag", row.experience_tag)
        .bind(":date_created", row.date_created);
    m_insertStage.run();
    m_insertStage.reset();
}

void SongCacheDatabase::DeleteAll()
{
    m_db.exec("DELETE FROM TracksCache");
    m_db.exec("DELETE FROM StagesCache");
}

void SongCacheDatabase::BeginBatch()
{
    if (m_inBatch) return;
    m_db.exec("BEGIN");
    m_inBatch = true;
}

void SongCacheDatabase::EndBatch()
{
    if (!m_inBatch) return;
    m_inBatch = false;
    try {
        m_db.exec("COMMIT");
    } catch (const sql::Error&) {
        // Leave no transaction open behind a failed commit (a failed insert
        // may already have rolled it back, so this one may fail too).
        try {
            m_db.exec("ROLLBACK");
        } catch (const sql::Error&) {
        }
        throw;
    }
}

std::optional<std::array<int, 6>> SongCacheDatabase::ParseNotesCount(std::string_view text)
{
    std::array<int, 6> counts{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const std::size_t comma = text.find(',', start);
        const bool last = i + 1 == counts.size();
        // Exactly six: the last count ends the text, the others end at a comma.
        if (last != (comma == std::string_view::npos)) return std::nullopt;
        const std::string_view part = text.substr(start, last ? std::string_view::npos : comma - start);
        auto value = engine::text::tryParseInt(part);
        if (!value) return std::nullopt;
        counts[i] = *value;
        start = comma + 1;
    }
    return counts;
}

std::string SongCacheDatabase::JoinNotesCount(const std::array<int, 6>& counts)
{
    std::string text;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(counts[i]);
    }
    return text;
}

}  // namespace orvex
