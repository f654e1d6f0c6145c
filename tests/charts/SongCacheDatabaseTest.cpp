/*
 * Checks SongCacheDatabase against real SQLite files in a temporary folder. Rows go in through the
 * insert calls and come back by file name, and the results are compared whole or by single fields.
 * Where a test is about what survives on disk, an inner scope destroys the first connection and a
 * second one opens the same path. One test builds a table by raw SQL instead, to supply values the
 * class would not write itself.
 */
#include "charts/SongCacheDatabase.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using orvex::SongCacheDatabase;
using orvex::StagesCacheRow;
using orvex::TracksCacheRow;

// Only the file name and title vary, so a test can rebuild the expected row from the same two
// arguments and compare whole rows with ==.
TracksCacheRow Row(std::string fileName, std::string title)
{
    TracksCacheRow row;
    row.file_name = std::move(fileName);
    row.song_name = std::move(title);
    row.author = "The Quiet Lanterns";
    row.beatmapper = "mapper";
    row.bpm = 128.25f;
    row.image_file = "/uc//.ImagesCache/abc.png";
    row.leaderboard_hash = "abc";
    row.notes_count = "1,2,3,4,5,6";
    row.duration = 205.0f;
    row.date_created = 1700000000;
    return row;
}

TEST(SongCacheDatabaseTest, TextThatLooksLikeSqlRoundTripsAsPlainValues)
{
    orvex::testing::TempDir dir;
    const std::vector<std::string> titles = {
        "It's \"Quoted\"; DROP TABLE TracksCache;--",
        "' OR '1'='1",
        "Ünïcødé 曲名",
        "",
    };
    {
        SongCacheDatabase db(dir / "OrvexDB");
        for (std::size_t i = 0; i < titles.size(); ++i)
            db.InsertTrack(Row("song" + std::to_string(i) + ".orvex", titles[i]));
    }
    SongCacheDatabase db(dir / "OrvexDB");  // rows live in the file, not in the connection
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const std::string key = "song" + std::to_string(i) + ".orvex";
        auto rows = db.FindTracks(key);
        // The size check must stop the test, because indexing rows[0] of an empty vector is
        // undefined.
        ASSERT_EQ(rows.size(), 1u) << titles[i];
        EXPECT_EQ(rows[0], Row(key, titles[i]));
    }
    // A key that is an injection attempt matches nothing rather than everything.
    EXPECT_TRUE(db.FindTracks("' OR '1'='1").empty());
}

TEST(SongCacheDatabaseTest, FractionalNumbersReadBackAsTheFloatsWritten)
{
    orvex::testing::TempDir dir;
    SongCacheDatabase db(dir / "OrvexDB");
    TracksCacheRow row = Row("a.orvex", "A");
    // 0.1f has no exact decimal form, but widening a float to SQLite's 8-byte REAL and narrowing
    // it again gives the same float, so exact equality is a fair demand.
    row.bpm = 0.1f;
    // A column with NUMERIC affinity stores a whole value such as 3723.0 as an integer, so reading
    // must give a float from either storage class.
    row.duration = 3723.0f;
    // Cut to a signed 32-bit integer this would read back as -192522496.
    row.date_created = 4102444800;  // past 2^31
    db.InsertTrack(row);
    EXPECT_EQ(db.FindTracks("a.orvex").at(0), row);
}

TEST(SongCacheDatabaseTest, DuplicateRowsComeBackInInsertionOrder)
{
    orvex::testing::TempDir dir;
    SongCacheDatabase db(dir / "OrvexDB");
    db.InsertTrack(Row("same.orvex", "First"));
    db.InsertTrack(Row("other.orvex", "Other"));
    // file_name is not a unique key: a second insert adds a row and does not replace the first.
    db.InsertTrack(Row("same.orvex", "Second"));
    auto rows = db.FindTracks("same.orvex");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].song_name, "First");
    EXPECT_EQ(rows[1].song_name, "Second");
}

TEST(SongCacheDatabaseTest, StageRowsRoundTripAndDeleteAllEmptiesBothTables)
{
    orvex::testing::TempDir dir;
    SongCacheDatabase db(dir / "OrvexDB");
    // The values follow the member order of StagesCacheRow, so swapping two text members there
    // would shift them here without a compile error.
    StagesCacheRow stage{"/uc/CustomStages/neon.spinstagequest", "Neon; Hall", "O'Brien", "", 1, "", 1700000001};
    db.InsertStage(stage);
    db.InsertTrack(Row("a.orvex", "A"));
    ASSERT_EQ(db.FindStages(stage.file_name), std::vector<StagesCacheRow>{stage});

    db.DeleteAll();
    EXPECT_TRUE(db.FindStages(stage.file_name).empty());
    EXPECT_TRUE(db.FindTracks("a.orvex").empty());
}

TEST(SongCacheDatabaseTest, BatchedInsertsAreKeptWhenTheBatchEndsOrTheDatabaseCloses)
{
    orvex::testing::TempDir dir;
    {
        SongCacheDatabase db(dir / "OrvexDB");
        db.BeginBatch();
        db.InsertTrack(Row("a.orvex", "A"));
        EXPECT_EQ(db.FindTracks("a.orvex").size(), 1u);  // visible to the scan itself
        db.EndBatch();
        // This batch is left open on purpose. SQLite rolls back a transaction that is still open
        // when its connection closes, so keeping b.orvex depends on the database object ending its
        // batch as it is destroyed.
        db.BeginBatch();
        db.InsertTrack(Row("b.orvex", "B"));
    }
    SongCacheDatabase db(dir / "OrvexDB");
    EXPECT_EQ(db.FindTracks("a.orvex").size(), 1u);
    EXPECT_EQ(db.FindTracks("b.orvex").size(), 1u);
}

TEST(SongCacheDatabaseTest, NotesCountNeedsExactlySixIntegers)
{
    struct Case {
        const char* text;
        // nullopt rejects the text as a whole. Six zeros are a valid count, so they can't double
        // as the error value.
        std::optional<std::array<int, 6>> counts;
    } cases[] = {
        {"1,2,3,4,5,6", std::array<int, 6>{1, 2, 3, 4, 5, 6}},
        {"0,0,0,0,0,0", std::array<int, 6>{}},
        {"10,0,250,0,0,7", std::array<int, 6>{10, 0, 250, 0, 0, 7}},
        {"1,2,3,4,5", std::nullopt},
        {"1,2,3,4,5,6,7", std::nullopt},
        {"1,2,3,4,5,", std::nullopt},
        {"1,2,x,4,5,6", std::nullopt},
        {"1.5,2,3,4,5,6", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SongCacheDatabase::ParseNotesCount(c.text), c.counts) << c.text;
    // Joining is the inverse of parsing: no spaces and no trailing comma, which the parser would
    // reject.
    EXPECT_EQ(SongCacheDatabase::JoinNotesCount({3, 0, 12, 40, 0, 1}), "3,0,12,40,0,1");
}

TEST(SongCacheDatabaseTest, NumbersStoredAsTextThatIsNoNumberReadAsZero)
{
    orvex::testing::TempDir dir;
    {
        engine::sqlite::Database raw(dir / "OrvexDB");
        // The table exists before SongCacheDatabase opens the file, so opening has to accept it as
        // it is and keep its rows.
        raw.exec("CREATE TABLE TracksCache (id INTEGER PRIMARY KEY AUTOINCREMENT, file_name TEXT, song_name TEXT, "
                 "author TEXT, beatmapper TEXT, bpm NUMERIC, image_file TEXT, leaderboard_hash TEXT, notes_count TEXT, "
                 "duration NUMERIC, date_created INTEGER)");
        // NUMERIC affinity leaves 'fast' as text because it can't be converted, and duration is
        // NULL. Both must read as 0 without losing the row or its valid date_created of 5.
        raw.run("INSERT INTO TracksCache (file_name, bpm, duration, date_created) VALUES (?, 'fast', NULL, 5)",
                "x.orvex");
    }
    SongCacheDatabase db(dir / "OrvexDB");
    auto rows = db.FindTracks("x.orvex");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].bpm, 0.0f);
    EXPECT_EQ(rows[0].duration, 0.0f);
    EXPECT_EQ(rows[0].date_created, 5);
}

TEST(SongCacheDatabaseTest, AFolderInPlaceOfTheFileFailsToOpen)
{
    orvex::testing::TempDir dir;
    std::filesystem::create_directories(dir / "OrvexDB");
    // The error has to come from the constructor, as no query is made here.
    EXPECT_THROW(SongCacheDatabase(dir / "OrvexDB"), engine::sqlite::Error);
}

}  // namespace
