/*
 * Runs the song library against real files in a temporary folder: containers are written, the
 * engine is booted, and frames are stepped until the library reports itself loaded. The song scan
 * turns each container into a cached header and a database row, then the stage scan follows and
 * the connection closes. A second Boot keeps the files and drops the memory, which is how the
 * tests tell a header read from its row from one read from its container. The remaining tests
 * cover broken input, refreshes, and scans that share the container reader with the main thread.
 */
#include "charts/OrvexsFinder.h"

#include "charts/OSTMiddleware.h"
#include "charts/Serializer.h"
#include "charts/SongCacheDatabase.h"
#include "charts/StageModel.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/util/Collator.h"
#include "engine/util/Crypto.h"
#include "engine/util/ZipArchive.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

namespace {

namespace fs = std::filesystem;
using orvex::Chart;
using orvex::OrvexFileEntry;
using orvex::OrvexsFinder;
using orvex::SongCacheDatabase;
using orvex::testing::readFile;
using orvex::testing::writeFile;

constexpr std::int64_t SCAN_TIME = 1700000000;  // the wall clock of every test start

// The cover is compared byte for byte and need not decode as an image.
const std::string COVER_BYTES = "\x89PNG\r\n\x1a\n not really a picture";

Chart SongChart(const std::string& name, const std::string& author = "The Quiet Lanterns")
{
    Chart chart;
    chart.Name = name;
    chart.Author = author;
    chart.Beatmapper = "Juno Vale";
    chart.BPM = 128.5f;
    // Lies before SCAN_TIME, so a header's date tells whether it came from the chart or from the
    // clock at the scan.
    chart.ModifiedTime = 1600000000;
    chart.UpdatedWithMovementPositions = true;
    chart.ProductionMode = true;
    chart.Tags = std::vector<std::string>{};
    chart.ArtworkBytes = engine::crypto::base64Encode(engine::asBytes(COVER_BYTES));
    chart.Track = orvex::Beats{};
    // Easy: a chord at 1000 and a note at 2000 (two note times, three notes);
    // Expert: one note; the others have no notes at all.
    chart.Track->Easy = orvex::NoteMap{{1000.0f, {orvex::Note(0, 1, 0, "1"), orvex::Note(1, 1, 0, "2")}},
                                       {2000.0f, {orvex::Note(0, 1, 0, "3")}}};
    chart.Track->Expert = orvex::NoteMap{{500.0f, {orvex::Note(0, 1, 0, "4")}}};
    return chart;
}

// The default duration "3:25" is what the header gives back as 205 seconds (3 * 60 + 25). An
// ASSERT here leaves just this helper: the test is marked as failed, but the caller goes on.
void WriteContainer(const fs::path& file, const Chart& chart, const std::string& duration = "3:25")
{
    auto zip = engine::ZipArchive::open(file, engine::ZipArchive::Mode::Create);
    ASSERT_TRUE(zip) << zip.message();
    ASSERT_TRUE(zip->writeText("beatmap.meta.bin", chart.ToJson()));
    ASSERT_TRUE(zip->writeText("track.data.json", "{\"duration\":\"" + duration + "\"}"));
    ASSERT_TRUE(zip->write("song.ogg", engine::asBytes("OggS and some audio")));
    ASSERT_TRUE(zip->close());
}

// A built-in song as the scene holds it.
orvex::OSTMiddleware* BuiltInSong(const std::string& key, const std::string& name = "Paper Moons", bool withTags = true)
{
    auto* song = engine::GameObject::Create(key)->AddComponent<orvex::OSTMiddleware>();
    song->Name = name;
    song->Author = "Orvex Band";
    song->OrvexFileName = key;
    // A built-in song without a tag list cannot be converted and ends the scan, which
    // AFailedScanStillReachesLoadedWithTheSongsReadBeforeIt uses on purpose.
    if (withTags) song->Tags = std::vector<std::string>{};
    return song;
}

std::vector<std::string> Names(const std::vector<OrvexFileEntry>& entries)
{
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.Name);
    return names;
}

// Every test starts the game as it starts on the headset, in a temporary
// folder: the shell, the container reader, then the library.
class OrvexsFinderTest : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }
    void TearDown() override
    {
        engine::ResetEngine();
        // The locale is global to the process, so it is put back for whatever test comes next.
        engine::Collator::setCurrentLocale("");
    }

    // A fresh start of the process: only the files stay.
    void Boot()
    {
        // The old engine state goes first, as everything below sets up the new start. Boot may be
        // called several times in one test; the folders it creates are left alone when they
        // already exist.
        engine::ResetEngine();
        engine::Application::Settings settings;
        settings.persistentDataPath = (dir / "data").string();
        settings.streamingAssetsPath = (dir / "assets").string();
        settings.storageRoots = {(dir / "sdcard").string()};
        fs::create_directories(dir / "sdcard");
        engine::Application::Configure(settings);
        engine::Time::SetWallClock(engine::Time::TimePoint(std::chrono::seconds(SCAN_TIME)));
        engine::Collator::setCurrentLocale("");
        orvex::InfoProviderStatics::Create();
        // The reader is only added here. It starts with the first frame, so a library created
        // after Boot cannot scan before a Step.
        engine::GameObject::Create("[Serializer]")->AddComponent<orvex::Serializer>();
        fs::create_directories(songs());
    }

    // These paths mirror the layout the library uses under the storage root. Boot creates the
    // songs folder alone; tests that need stages or covers beforehand make those folders
    // themselves.
    fs::path userContent() const { return dir / "sdcard" / "OrvexTullasUC"; }
    fs::path songs() const { return userContent() / "CustomSongs"; }
    fs::path stages() const { return userContent() / "CustomStages"; }
    fs::path covers() const { return userContent() / ".ImagesCache"; }
    fs::path database() const { return userContent() / "OrvexDB"; }

    OrvexsFinder* CreateLibrary(bool threaded = true, std::vector<orvex::OSTMiddleware*> builtIn = {},
                                bool scanOnStart = true)
    {
        auto* object = engine::GameObject::Create("[OrvexsFinder]");
        object->SetActive(false);  // the scene's values are in place before it wakes
        auto* finder = object->AddComponent<OrvexsFinder>();
        finder->GetFilesOnStart = scanOnStart;
        finder->UseThreadForTrackLoad = threaded;
        finder->ostOrvexFiles = std::move(builtIn);
        // Activating wakes the library, which opens the database at once: Dbcon() is already set
        // when this helper returns.
        object->SetActive(true);
        return finder;
    }

    // Frames until the library reports itself loaded; the scan thread gets
    // a generous while.
    bool RunUntilLoaded()
    {
        // The limit uses the real clock. Engine time moves by 1/72 s per Step however long a scan
        // on another thread takes, so it could not bound the wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!OrvexsFinder::FilesLoaded()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::Runtime::Step(1.0 / 72.0);
        }
        return true;
    }

    OrvexsFinder* StartLibrary(bool threaded = true, std::vector<orvex::OSTMiddleware*> builtIn = {})
    {
        OrvexsFinder* finder = CreateLibrary(threaded, std::move(builtIn));
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value. After
        // a timeout the test therefore goes on with a library that is not loaded.
        EXPECT_TRUE(RunUntilLoaded());
        return finder;
    }

    std::string ErrorLog() const { return readFile(dir / "data" / "ErrorLog.txt"); }

    orvex::testing::TempDir dir;
};

// --- headers through the database ------------------------------------------------------

TEST_F(OrvexsFinderTest, HeaderGoesFromFileToRowAndReadsBackEqualWithoutOpeningTheContainer)
{
    // Quotes and statement text in the title show that the row stores it as a plain value: a
    // statement pieced together from strings would break on it.
    Chart chart = SongChart("It's \"Quoted\"; DROP TABLE TracksCache;--");
    chart.IsAdminOnly = true;  // loads, as the reader is in admin mode, but a header is never admin-only
    WriteContainer(songs() / "quoted.orvex", chart);
    // The hash is taken over the exact JSON text that WriteContainer puts into the file, so the
    // chart must not change between the two calls. It serves as leaderboard hash and as the
    // cover's file name.
    const std::string hash = engine::crypto::sha256Hex(chart.ToJson());

    StartLibrary();
    std::shared_ptr<Chart> first = OrvexsFinder::GetFromCache("quoted.orvex");
    ASSERT_TRUE(first);
    EXPECT_EQ(orvex::Serializer::ChartData(), nullptr);  // the scan's last read is let go
    // A copy by value, since Boot throws the caches away and the next start builds a new header to
    // compare with.
    const Chart fromFile = *first;

    EXPECT_EQ(fromFile.Name, chart.Name);
    EXPECT_EQ(fromFile.Author, chart.Author);
    EXPECT_EQ(fromFile.Beatmapper, chart.Beatmapper);
    EXPECT_EQ(fromFile.BPM, chart.BPM);
    EXPECT_EQ(fromFile.LeaderboardHash, hash);
    EXPECT_EQ(fromFile.OrvexFileName, "quoted.orvex");
    EXPECT_EQ(fromFile.ModifiedTime, chart.ModifiedTime);
    EXPECT_EQ(fromFile.DurationInSectonds, 205.0f);
    EXPECT_EQ(fs::path(fromFile.FilePath), songs() / "quoted.orvex");
    EXPECT_EQ(fs::path(fromFile.ImageURI), covers() / (hash + ".png"));
    EXPECT_EQ(fromFile.TotalEasyNotes, 2);  // note times, not notes
    EXPECT_EQ(fromFile.TotalExpertNotes, 1);
    EXPECT_EQ(fromFile.TotalNormalNotes, 0);
    EXPECT_FALSE(fromFile.IsAdminOnly);
    EXPECT_FALSE(fromFile.IsInit);
    EXPECT_TRUE(fromFile.ArtworkBytes.empty());
    EXPECT_FALSE(fromFile.Track.has_value());
    EXPECT_EQ(readFile(covers() / (hash + ".png")), COVER_BYTES);

    // The row holds the title as it is, one value per column.
    {
        // The block closes this connection before the next start opens the same database.
        SongCacheDatabase db(database());
        auto rows = db.FindTracks("quoted.orvex");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].song_name, chart.Name);
        // One number per difficulty. Easy is first with two note times and Expert fourth with one;
        // the difficulties without notes count as 0.
        EXPECT_EQ(rows[0].notes_count, "2,0,0,1,0,0");
    }

    // Next start: the container no longer opens, yet its header is there.
    writeFile(songs() / "quoted.orvex", "this is no zip any more");
    Boot();
    StartLibrary();
    std::shared_ptr<Chart> second = OrvexsFinder::GetFromCache("quoted.orvex");
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, fromFile);
    // The file is no longer a container, so opening it would have left this message in the log.
    // Its absence shows that the row alone was used.
    EXPECT_EQ(ErrorLog().find("There was an error while extracting"), std::string::npos) << ErrorLog();
}

TEST_F(OrvexsFinderTest, RowsAreNeverUpdatedAndTheLastOfDuplicateRowsWins)
{
    WriteContainer(songs() / "song.orvex", SongChart("Old Title"));
    StartLibrary();

    // The user replaces the container under the same name: the cached header stays.
    WriteContainer(songs() / "song.orvex", SongChart("New Title"));
    Boot();
    StartLibrary();
    // The file's name decides whether a row is used; its content is not compared. A container
    // replaced under the same name needs a refresh with cache deletion, as a later test shows.
    EXPECT_EQ(OrvexsFinder::GetFromCache("song.orvex")->Name, "Old Title");

    // Two rows for one file: the one read last gives the header.
    {
        SongCacheDatabase db(database());
        // A copy of the stored row with another title, so the two rows share one file name. The
        // table accepts that, and the header takes its title from the one inserted last.
        orvex::TracksCacheRow row = db.FindTracks("song.orvex").at(0);
        row.song_name = "Second Row";
        db.InsertTrack(row);
    }
    Boot();
    StartLibrary();
    EXPECT_EQ(OrvexsFinder::GetFromCache("song.orvex")->Name, "Second Row");
}

TEST_F(OrvexsFinderTest, CachesKeepTheFirstValueForAKey)
{
    // Two files with one author and title: the name key keeps the first file.
    WriteContainer(songs() / "a.orvex", SongChart("Same Song"));
    WriteContainer(songs() / "b.orvex", SongChart("Same Song"));
    StartLibrary();
    // Both files yield the key "author-title". The first one scanned claims it, while b.orvex
    // still has its own header under its file name.
    EXPECT_EQ(OrvexsFinder::GetNameCacheKey("The Quiet Lanterns-Same Song"), "a.orvex");
    EXPECT_TRUE(OrvexsFinder::GetFromCache("b.orvex"));

    auto first = std::make_shared<Chart>(SongChart("First"));
    OrvexsFinder::AddToCache("k", first);
    OrvexsFinder::AddToCache("k", std::make_shared<Chart>(SongChart("Second")));
    EXPECT_EQ(OrvexsFinder::GetFromCache("k"), first);
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    // Charts and textures are separate caches picked by the argument's type, so both can use the
    // key "k" without touching each other.
    OrvexsFinder::AddToCache("k", texture);
    OrvexsFinder::AddToCache("k", std::make_shared<engine::Texture2D>(4, 4));
    EXPECT_EQ(OrvexsFinder::GetTextureFromCache("k"), texture);
    // The result tells whether there was anything to remove.
    EXPECT_TRUE(OrvexsFinder::RemoveFromCache("k"));
    EXPECT_FALSE(OrvexsFinder::RemoveFromCache("k"));
    EXPECT_EQ(OrvexsFinder::GetTextureFromCache("k"), texture);  // only charts are removed
}

TEST_F(OrvexsFinderTest, CoversAreWrittenOncePerHashAndChartsWithoutArtworkWriteNone)
{
    Chart chart = SongChart("Shared");
    const std::string hash = engine::crypto::sha256Hex(chart.ToJson());
    // Same chart text in two containers: one hash, one cover file, and a
    // cover already there is kept as it is.
    WriteContainer(songs() / "one.orvex", chart);
    WriteContainer(songs() / "two.orvex", chart);
    Chart bare = SongChart("Bare");
    // Without artwork the JSON differs from the other charts', so this chart has a hash and a
    // cover name of its own, and no file is made for it.
    bare.ArtworkBytes.clear();
    WriteContainer(songs() / "bare.orvex", bare);
    fs::create_directories(covers());
    // Known content is put in place before the scan, so an overwrite by either container would
    // show.
    writeFile(covers() / (hash + ".png"), "written before");

    StartLibrary();
    EXPECT_EQ(readFile(covers() / (hash + ".png")), "written before");
    EXPECT_EQ(OrvexsFinder::GetFromCache("one.orvex")->ImageURI, OrvexsFinder::GetFromCache("two.orvex")->ImageURI);
    // The header names a cover file that never gets written.
    std::shared_ptr<Chart> bareHeader = OrvexsFinder::GetFromCache("bare.orvex");
    ASSERT_TRUE(bareHeader);
    EXPECT_FALSE(fs::exists(bareHeader->ImageURI));
    // The one file is the shared cover; a file for the bare chart would make it two.
    std::size_t coverFiles = 0;
    for ([[maybe_unused]] const auto& file : fs::directory_iterator(covers())) ++coverFiles;
    EXPECT_EQ(coverFiles, 1u);
}

TEST_F(OrvexsFinderTest, DateOfARowIsTheChartsTimeOrTheFirstScanForAChartWithout)
{
    Chart undated = SongChart("Undated");
    // A time of 0 counts as no date, and the row takes the wall clock of the scan instead.
    undated.ModifiedTime = 0;
    WriteContainer(songs() / "undated.orvex", undated);
    WriteContainer(songs() / "dated.orvex", SongChart("Dated"));
    StartLibrary();
    EXPECT_EQ(OrvexsFinder::GetFromCache("undated.orvex")->ModifiedTime, SCAN_TIME);
    EXPECT_EQ(OrvexsFinder::GetFromCache("dated.orvex")->ModifiedTime, 1600000000);

    // A later start reads the stored date, not its own clock.
    Boot();
    // Set after Boot, because Boot puts the clock back to SCAN_TIME. The hour's difference would
    // show if the song were dated anew.
    engine::Time::SetWallClock(engine::Time::TimePoint(std::chrono::seconds(SCAN_TIME + 3600)));
    StartLibrary();
    EXPECT_EQ(OrvexsFinder::GetFromCache("undated.orvex")->ModifiedTime, SCAN_TIME);
}

TEST_F(OrvexsFinderTest, ARowWithBadCountsIsSkippedWithItsLogLine)
{
    WriteContainer(songs() / "bad.orvex", SongChart("Bad Counts"));
    WriteContainer(songs() / "good.orvex", SongChart("Good"));
    {
        SongCacheDatabase db(fs::path(userContent()) / "OrvexDB");
        orvex::TracksCacheRow row;
        row.file_name = "bad.orvex";
        row.song_name = "Bad Counts";
        // Three counts where a row holds six, so it cannot be read. The container itself is fine,
        // but it does not serve as a fallback: once a row exists for the file, the song gets its
        // header from the row or not at all.
        row.notes_count = "1,2,3";
        db.InsertTrack(row);
    }
    StartLibrary();
    EXPECT_FALSE(OrvexsFinder::GetFromCache("bad.orvex"));
    EXPECT_TRUE(OrvexsFinder::GetFromCache("good.orvex"));
    EXPECT_NE(ErrorLog().find("There was a error loading the file bad.orvex. "), std::string::npos) << ErrorLog();
    // The list comes from the folder and not from the headers, so the song stays listed without
    // one.
    EXPECT_EQ(Names(OrvexsFinder::CustomOrvexsList()), (std::vector<std::string>{"bad.orvex", "good.orvex"}));
}

TEST_F(OrvexsFinderTest, ARowWhoseDateDoesNotReadFailsThatSongAloneAndTheOthersComeFromTheirRows)
{
    WriteContainer(songs() / "a.orvex", SongChart("A"));
    WriteContainer(songs() / "b.orvex", SongChart("B"));
    WriteContainer(songs() / "c.orvex", SongChart("C"));
    StartLibrary();
    {
        engine::sqlite::Database raw(database());
        // Written through a plain connection, which puts a text where the library expects an
        // integer date.
        raw.run("UPDATE TracksCache SET date_created = 'soon' WHERE file_name = ?", "b.orvex");
    }
    // The other rows are enough: their containers are not opened again.
    writeFile(songs() / "a.orvex", "this is no zip any more");
    writeFile(songs() / "c.orvex", "this is no zip any more");
    Boot();
    StartLibrary();
    EXPECT_EQ(OrvexsFinder::GetFromCache("a.orvex")->Name, "A");
    EXPECT_EQ(OrvexsFinder::GetFromCache("c.orvex")->Name, "C");
    EXPECT_FALSE(OrvexsFinder::GetFromCache("b.orvex"));
    EXPECT_NE(ErrorLog().find("There was a error loading the file b.orvex. the cached date \"soon\" is not an integer"),
              std::string::npos)
        << ErrorLog();
    // Opening the damaged a.orvex would have logged its name, so this shows that one bad row does
    // not send the other songs back to their files.
    EXPECT_EQ(ErrorLog().find("a.orvex"), std::string::npos) << ErrorLog();
    EXPECT_EQ(Names(OrvexsFinder::CustomOrvexsList()), (std::vector<std::string>{"a.orvex", "b.orvex", "c.orvex"}));
}

// Two threads are made to meet in a fixed order through the log callback. The main thread's read
// logs that its file doesn't exist while it holds the reader; the callback then starts the scan
// and blocks until the scan thread logs that it is waiting. Only after that does the read return
// and free the reader.
TEST_F(OrvexsFinderTest, ASongIsNotLostWhileAnotherReadHoldsTheReader)
{
    WriteContainer(songs() / "song.orvex", SongChart("Waited For"));
    CreateLibrary(true, {}, /*scanOnStart=*/false);
    // The scan needs a started reader, and that takes one frame.
    engine::Runtime::Step(1.0 / 72.0);  // the reader starts
    ASSERT_TRUE(orvex::Serializer::Initialized());

    // A read on the main thread holds the reader (it is showing its alert)
    // while the scan starts, and lets go only once the scan has had to wait.
    std::mutex mutex;
    std::condition_variable changed;
    bool scanWaited = false;
    bool scanStarted = false;
    auto token = engine::Log::AddCallback([&](const std::string& message, const std::string&, engine::LogType) {
        if (message.find("waits for the container reader") != std::string::npos) {
            std::lock_guard lock(mutex);
            scanWaited = true;
            changed.notify_all();
            return;
        }
        // Other messages are ignored, and scanStarted keeps a repeated message from starting a
        // second scan.
        if (message.find("doesn't exist") == std::string::npos || scanStarted) return;
        scanStarted = true;
        OrvexsFinder::UpdateOrvexsLists(false);
        std::unique_lock lock(mutex);
        // Waiting releases the mutex, so the callback on the scan thread can take it and set the
        // flag. The predicate covers a signal that came before the wait. If the scan never has to
        // wait, the 30 seconds run out and the check on scanWaited fails.
        changed.wait_for(lock, std::chrono::seconds(30), [&] { return scanWaited; });
    });
    EXPECT_FALSE(orvex::Serializer::LoadFronFile((dir / "missing.orvex").string()));
    // The callback refers to locals of this test, so it is removed before they go out of scope.
    engine::Log::RemoveCallback(token);
    ASSERT_TRUE(scanStarted);
    EXPECT_TRUE(scanWaited);

    ASSERT_TRUE(RunUntilLoaded());
    ASSERT_TRUE(OrvexsFinder::GetFromCache("song.orvex"));
    EXPECT_EQ(OrvexsFinder::GetFromCache("song.orvex")->Name, "Waited For");
}

TEST_F(OrvexsFinderTest, AnAwaitedScanIsTakenAtTheFirstLateUpdateAfterItBegan)
{
    for (int i = 0; i < 20; ++i)
        WriteContainer(songs() / ("song" + std::to_string(i) + ".orvex"), SongChart("Song " + std::to_string(i)));
    CreateLibrary(true, {}, /*scanOnStart=*/false);
    engine::Runtime::Step(1.0 / 72.0);  // the reader starts
    // With this set, a frame waits for the background work, so a single Step is enough to see the
    // finished scan. The other tests step until loaded.
    engine::Runtime::SetAwaitBackgroundWork(true);

    OrvexsFinder::UpdateOrvexsLists(false);
    EXPECT_FALSE(OrvexsFinder::FilesLoaded());
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_TRUE(OrvexsFinder::IsLoadThreadFinished());
    EXPECT_EQ(OrvexsFinder::CustomOrvexsList().size(), 20u);
    // Without stages the stage scan that follows ends in the same LateUpdate.
    EXPECT_TRUE(OrvexsFinder::FilesLoaded());
}

// --- the database and its folders ---------------------------------------------------

TEST_F(OrvexsFinderTest, ADatabaseThatCannotOpenLeavesTheLibraryOnItsFiles)
{
    // SQLite cannot open a folder as a database file, so the connection fails. Headers then come
    // straight from the containers.
    fs::create_directories(database());  // a folder where the database file should be
    WriteContainer(songs() / "song.orvex", SongChart("From The File"));
    OrvexsFinder* finder = StartLibrary();
    EXPECT_NE(ErrorLog().find("There was a error on SetDBConnectionAndTable: "), std::string::npos) << ErrorLog();
    EXPECT_EQ(finder->Dbcon(), nullptr);
    ASSERT_TRUE(OrvexsFinder::GetFromCache("song.orvex"));
    EXPECT_EQ(OrvexsFinder::GetFromCache("song.orvex")->Name, "From The File");
}

TEST_F(OrvexsFinderTest, OldCacheFoldersAreMigratedWhenTheDatabaseOpens)
{
    // Both folders carry their names without the leading dot. The covers move to the dotted folder
    // with their content, and neither old name is left.
    fs::create_directories(userContent() / "ImagesCache");
    writeFile(userContent() / "ImagesCache" / "abc.png", "old cover");
    fs::create_directories(userContent() / "tempExt" / "x.orvex");
    writeFile(userContent() / "tempExt" / "x.orvex" / "song.ogg", "old audio");

    StartLibrary();
    EXPECT_EQ(readFile(covers() / "abc.png"), "old cover");
    EXPECT_FALSE(fs::exists(userContent() / "ImagesCache"));
    EXPECT_FALSE(fs::exists(userContent() / "tempExt"));
}

TEST_F(OrvexsFinderTest, TheConnectionClosesAfterTheStageScanAndReopensOnARefresh)
{
    OrvexsFinder* finder = CreateLibrary();
    // Still open before the first frame. It stays so through the song and the stage scan, as both
    // read and write rows.
    EXPECT_NE(finder->Dbcon(), nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(finder->Dbcon(), nullptr);

    // A song added later gets its row through the reopened connection.
    WriteContainer(songs() / "later.orvex", SongChart("Later"));
    OrvexsFinder::RefreshCustomSongs(false);
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(finder->Dbcon(), nullptr);
    // The library has closed its connection by now, so the row is looked up through one of the
    // test's own.
    SongCacheDatabase db(database());
    EXPECT_EQ(db.FindTracks("later.orvex").size(), 1u);
}

// --- the song scan ---------------------------------------------------------------------

TEST_F(OrvexsFinderTest, CustomSongsAreListedInCultureOrder)
{
    // Written in an order that matches neither the alphabet nor the byte values, so the expected
    // order has to come from sorting.
    for (const char* name : {"zeta", "Beta", "Émile", "alpha2", "Alpha"})
        WriteContainer(songs() / (std::string(name) + ".orvex"), SongChart(name));
    writeFile(songs() / "notes.txt", "not a song");
    StartLibrary();
    // Byte order would put "Beta" before "alpha2" and "Émile" last.
    EXPECT_EQ(Names(OrvexsFinder::CustomOrvexsList()),
              (std::vector<std::string>{"Alpha.orvex", "alpha2.orvex", "Beta.orvex", "Émile.orvex", "zeta.orvex"}));
    // The text file is in neither count.
    EXPECT_EQ(OrvexsFinder::CurrentTotalSongs(), 5);
    EXPECT_EQ(OrvexsFinder::CurrentLoadedSong(), 5);
}

// A song is a regular file, or a link to one, whose name ends with the
// extension in any letter case; its entry is its path and its file name.
TEST_F(OrvexsFinderTest, TheScanListsRegularFilesAndLinksToThemByTheExtensionInAnyCase)
{
    WriteContainer(songs() / "plain.orvex", SongChart("Plain"));
    WriteContainer(songs() / "LOUD.ORVEX", SongChart("Loud"));
    WriteContainer(dir / "elsewhere.orvex", SongChart("Linked"));
    // The link is listed under its own name and path although its target lies outside the songs
    // folder. The dangling link and the folder below also end with the extension, but neither
    // leads to a regular file.
    fs::create_symlink(dir / "elsewhere.orvex", songs() / "linked.orvex");
    fs::create_symlink(dir / "missing.orvex", songs() / "dangling.orvex");
    fs::create_directories(songs() / "folder.orvex");
    writeFile(songs() / "plain.orvex.bak", "a copy");
    // A name that consists of the extension still ends with it, so the file is listed; it holds no
    // container and gives no header.
    writeFile(songs() / ".orvex", "only the extension");
    StartLibrary();

    const std::string folder = orvex::Serializer::CHART_SAVE_PATH();
    // The save path may or may not end with a slash, and the expected entries need exactly one.
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    std::vector<OrvexFileEntry> expected;
    for (const char* name : {".orvex", "linked.orvex", "LOUD.ORVEX", "plain.orvex"})
        expected.push_back({prefix + name, name});
    EXPECT_EQ(OrvexsFinder::CustomOrvexsList(), expected);
    EXPECT_EQ(OrvexsFinder::GetFromCache("linked.orvex")->Name, "Linked");
    EXPECT_EQ(OrvexsFinder::GetFromCache("LOUD.ORVEX")->FilePath, prefix + "LOUD.ORVEX");
}

TEST_F(OrvexsFinderTest, ABrokenContainerStaysListedWithoutAHeaderAndTheScanGoesOn)
{
    writeFile(songs() / "a-broken.orvex", "PK but not really");
    WriteContainer(songs() / "b-fine.orvex", SongChart("Fine"));
    StartLibrary();
    EXPECT_EQ(Names(OrvexsFinder::CustomOrvexsList()), (std::vector<std::string>{"a-broken.orvex", "b-fine.orvex"}));
    EXPECT_FALSE(OrvexsFinder::GetFromCache("a-broken.orvex"));
    EXPECT_TRUE(OrvexsFinder::GetFromCache("b-fine.orvex"));
    const std::string log = ErrorLog();
    EXPECT_NE(log.find("There was an error while extracting"), std::string::npos) << log;
    // The reader reports the broken file and the scan takes it as a song without a header. The
    // loader's own message belongs to rows that fail to read, so it must not appear here.
    EXPECT_EQ(log.find("There was a error loading the file"), std::string::npos) << log;
    // Nothing is cached for it, so the next start tries the file again.
    SongCacheDatabase db(database());
    EXPECT_TRUE(db.FindTracks("a-broken.orvex").empty());
}

TEST_F(OrvexsFinderTest, ASongWhoseChartEntryIsOverTheBoundIsNotReadNorCached)
{
    // The padded title alone makes the chart entry more than 100 KiB, twice the bound set below.
    WriteContainer(songs() / "a-big.orvex", SongChart("Big" + std::string(100 * 1024, '!')));
    WriteContainer(songs() / "b-fine.orvex", SongChart("Fine"));
    // The limits are static and would leak into later tests. A destructor restores them even when
    // an ASSERT leaves the test early.
    struct RestoreLimits {
        ~RestoreLimits() { orvex::Serializer::limits = {}; }
    } restore;
    orvex::Serializer::limits.chartEntryBytes = 50 * 1024;  // the fine chart is far smaller
    StartLibrary();
    EXPECT_FALSE(OrvexsFinder::GetFromCache("a-big.orvex"));
    EXPECT_TRUE(OrvexsFinder::GetFromCache("b-fine.orvex"));
    const std::string log = ErrorLog();
    const auto line = log.find("There was an error while extracting ");
    ASSERT_NE(line, std::string::npos) << log;
    // Cuts out the one log line, from the message to the next line break, so that the file's name
    // has to stand in the same line as the error.
    EXPECT_NE(log.substr(line, log.find('\n', line) - line).find("CustomSongs/a-big.orvex"), std::string::npos) << log;
    EXPECT_NE(log.find("too large"), std::string::npos) << log;
    SongCacheDatabase db(database());
    EXPECT_TRUE(db.FindTracks("a-big.orvex").empty());
}

TEST_F(OrvexsFinderTest, WithoutACustomSongsFolderTheBuiltInSongsAreListed)
{
    orvex::OSTMiddleware* song = BuiltInSong("papermoons.orvex");
    song->_easyBeats = std::vector<orvex::OSTMiddleware::SimpleBeat>{};

    CreateLibrary(true, {song});
    // Nothing has been stepped since CreateLibrary, so the scan has not looked at the folder yet.
    // Boot created it, which is why it is removed this late.
    fs::remove_all(songs());  // gone before the scan looks
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(Names(OrvexsFinder::OrvexsList()), std::vector<std::string>{"papermoons.orvex"});
    EXPECT_TRUE(OrvexsFinder::CustomOrvexsList().empty());
    // The total counts custom songs; the built-in one is not part of it.
    EXPECT_EQ(OrvexsFinder::CurrentTotalSongs(), 0);
    std::shared_ptr<Chart> builtIn = OrvexsFinder::GetFromCache("papermoons.orvex");
    ASSERT_TRUE(builtIn);
    EXPECT_TRUE(builtIn->IsInit);  // the whole chart, not a header
    EXPECT_EQ(builtIn->FilePath, "papermoons.orvex");
    EXPECT_EQ(OrvexsFinder::GetNameCacheKey("Orvex Band-Paper Moons"), "papermoons.orvex");
}

TEST_F(OrvexsFinderTest, AFailedScanStillReachesLoadedWithTheSongsReadBeforeIt)
{
    orvex::OSTMiddleware* skipped = BuiltInSong("skipped.orvex", "Skipped");
    // A built-in song with this flag is passed over without ending the scan, unlike the broken one
    // after it.
    skipped->RemoveFromBuild = true;
    WriteContainer(songs() / "custom.orvex", SongChart("Custom"));

    // A built-in song without its tags cannot be converted: the scan ends there.
    StartLibrary(true, {BuiltInSong("first.orvex", "First"), skipped, BuiltInSong("broken.orvex", "Broken", false)});
    // "First" was converted before the failure and stays. The custom song is lost to this scan
    // because the folder comes after the built-in songs. The library still counts as loaded, so
    // the game does not wait forever.
    EXPECT_EQ(Names(OrvexsFinder::OrvexsList()), std::vector<std::string>{"first.orvex"});
    EXPECT_TRUE(OrvexsFinder::CustomOrvexsList().empty());  // the scan ended before the folder
    EXPECT_NE(ErrorLog().find("There was a error on load thread "), std::string::npos) << ErrorLog();
    EXPECT_TRUE(OrvexsFinder::IsLoadThreadFinished());
}

// --- stages and the state machine ------------------------------------------------------

class OrvexsFinderStagesTest : public OrvexsFinderTest {
protected:
    void WriteStage(const fs::path& file, const std::string& name, const std::string& tag)
    {
        // The bundle holds one object with a CustomStageInfo component. It has no field for the
        // spin kind, so the library has to take that from elsewhere than the bundle's content.
        engine::AssetBundleBuilder builder;
        builder.AddObject(
            "CustomStageInfo",
            {{"name", "CustomStageInfo"},
             {"components",
              {{{"type", "CustomStageInfo"}, {"StageName", name}, {"Author", "Kestrel"}, {"ExperienceTag", tag}}}}});
        ASSERT_TRUE(builder.Write(file));
    }

    static std::vector<std::string> StageNames(const OrvexsFinder& finder)
    {
        std::vector<std::string> names;
        for (const orvex::StageModel& stage : finder.CustomStagesListCached) names.push_back(stage.name);
        return names;
    }
};

TEST_F(OrvexsFinderStagesTest, SongScanThenStageScanThenLoadedWithRowsReusedOnTheNextStart)
{
    fs::create_directories(stages());
    WriteStage(stages() / "neon.stagequest", "Neon Hall", "experience-neon-hall-long");
    WriteStage(stages() / "whirl.spinstagequest", "Whirl", "experience-whirl");
    // Counts as a stage file, so the total and the loaded count both reach 3, yet it yields no
    // entry and the list ends with two.
    writeFile(stages() / "broken.stagequest", "no bundle");
    WriteContainer(songs() / "song.orvex", SongChart("Song"));

    // The scan inline, so every step is a frame the test can look at.
    OrvexsFinder* finder = CreateLibrary(false);
    EXPECT_FALSE(OrvexsFinder::IsLoadThreadFinished());
    EXPECT_FALSE(OrvexsFinder::FilesLoaded());
    // One frame is enough because the scan runs on the main thread. The song scan is done after
    // it, while the library is not loaded until the stage scan has finished too.
    engine::Runtime::Step(1.0 / 72.0);  // the reader starts; the song scan runs
    EXPECT_TRUE(OrvexsFinder::IsLoadThreadFinished());
    EXPECT_FALSE(OrvexsFinder::FilesLoaded());
    EXPECT_TRUE(OrvexsFinder::GetFromCache("song.orvex"));
    EXPECT_EQ(OrvexsFinder::CurrentTotalStages(), 3);
    ASSERT_TRUE(RunUntilLoaded());

    ASSERT_EQ(StageNames(*finder), (std::vector<std::string>{"Neon Hall", "Whirl"}));
    const orvex::StageModel neon = finder->CustomStagesListCached[0];  // copies: the next start destroys this library
    // The tag in the bundle is "experience-neon-hall-long"; "experience-neon-" is its first 16
    // characters, the last hyphen included.
    EXPECT_EQ(neon.ExperienceTag, "experience-neon-");                 // cut to 16 characters
    EXPECT_EQ(neon.author, "Kestrel");
    EXPECT_TRUE(neon.isCustomStage);
    EXPECT_FALSE(neon.IsSpingStage);
    // A stage read from its bundle has no date yet. The scan time goes into the row, so the same
    // stage carries SCAN_TIME once it is read from there on the next start.
    EXPECT_EQ(neon.createdDate, 0);
    EXPECT_EQ(fs::path(neon.BundeAssetRoute), stages() / "neon.stagequest");
    const orvex::StageModel whirl = finder->CustomStagesListCached[1];
    // The bundles are built alike, so the difference comes from the file's extension,
    // ".spinstagequest".
    EXPECT_TRUE(whirl.IsSpingStage);
    // The bundle's tag "experience-whirl" is not taken over for this stage, so code that reads the
    // list must cope with an empty tag.
    EXPECT_EQ(whirl.ExperienceTag, "");
    EXPECT_EQ(OrvexsFinder::CurrentLoadedStage(), 3);

    // The next start takes both from their rows: the bundles are not opened.
    writeFile(stages() / "neon.stagequest", "damaged since");
    writeFile(stages() / "whirl.spinstagequest", "damaged since");
    Boot();
    finder = StartLibrary();
    ASSERT_EQ(StageNames(*finder), (std::vector<std::string>{"Neon Hall", "Whirl"}));
    EXPECT_EQ(finder->CustomStagesListCached[0].ExperienceTag, "experience-neon-");
    EXPECT_EQ(finder->CustomStagesListCached[0].createdDate, SCAN_TIME);
    EXPECT_TRUE(finder->CustomStagesListCached[1].IsSpingStage);
    SongCacheDatabase db(database());
    // Stage rows are looked up by the bundle's full path, while song rows use the file name.
    EXPECT_EQ(db.FindStages(neon.BundeAssetRoute).size(), 1u);  // no second row
}

TEST_F(OrvexsFinderStagesTest, WithoutStagesTheStageScanEndsAtOnce)
{
    fs::remove_all(stages());
    OrvexsFinder* finder = StartLibrary(false);
    EXPECT_TRUE(finder->CustomStagesListCached.empty());
    EXPECT_TRUE(OrvexsFinder::CustomStagesList().empty());
    EXPECT_EQ(OrvexsFinder::CurrentTotalStages(), 0);

    // Loaded: asking again without a refresh does nothing.
    WriteContainer(songs() / "new.orvex", SongChart("New"));
    // The new container is on disk but the call returns without a scan, so the list stays empty.
    // RefreshCustomSongs is the way to pick up files added after loading.
    OrvexsFinder::UpdateOrvexsLists(false);
    EXPECT_TRUE(OrvexsFinder::FilesLoaded());
    EXPECT_TRUE(OrvexsFinder::CustomOrvexsList().empty());
}

TEST_F(OrvexsFinderTest, RefreshForgetsOnlyTheCustomSongs)
{
    orvex::OSTMiddleware* song = BuiltInSong("papermoons.orvex");
    WriteContainer(songs() / "b.orvex", SongChart("B"));
    WriteContainer(songs() / "gone.orvex", SongChart("Gone"));
    StartLibrary(true, {song});
    // Kept so the check after the refresh can compare pointers: the cache must still hold the very
    // same chart, not an equal one converted again.
    std::shared_ptr<Chart> builtIn = OrvexsFinder::GetFromCache("papermoons.orvex");

    fs::remove(songs() / "gone.orvex");
    WriteContainer(songs() / "a.orvex", SongChart("A"));
    OrvexsFinder::RefreshCustomSongs(false);
    // The refresh takes the loaded state back at once, before any frame. Without that,
    // RunUntilLoaded would return immediately and the lists would be checked too early.
    EXPECT_FALSE(OrvexsFinder::FilesLoaded());
    ASSERT_TRUE(RunUntilLoaded());

    EXPECT_EQ(Names(OrvexsFinder::CustomOrvexsList()), (std::vector<std::string>{"a.orvex", "b.orvex"}));
    EXPECT_FALSE(OrvexsFinder::GetFromCache("gone.orvex"));
    EXPECT_TRUE(OrvexsFinder::GetFromCache("a.orvex"));
    EXPECT_EQ(OrvexsFinder::GetFromCache("papermoons.orvex"), builtIn);
    EXPECT_EQ(Names(OrvexsFinder::OrvexsList()), std::vector<std::string>{"papermoons.orvex"});
}

TEST_F(OrvexsFinderTest, RefreshWithCacheDeletionEmptiesBothTablesAndBothFolders)
{
    WriteContainer(songs() / "song.orvex", SongChart("Old Title"));
    WriteContainer(songs() / "gone.orvex", SongChart("Gone"));
    OrvexsFinder* finder = StartLibrary();
    {
        SongCacheDatabase db(database());
        // A row for a bundle that does not exist. The stage scan would not touch it, so its
        // absence later shows that the whole table was emptied.
        db.InsertStage({"/nowhere/old.stagequest", "Old", "", "", 0, "", 1});
    }
    writeFile(covers() / "stale.png", "stale");
    fs::create_directories(userContent() / ".tempExt" / "song.orvex");

    fs::remove(songs() / "gone.orvex");
    // With the old row still in place the header would keep "Old Title", so reading "New Title"
    // below shows that the row went before the scan.
    WriteContainer(songs() / "song.orvex", SongChart("New Title"));
    OrvexsFinder::RefreshCustomSongs(true);
    ASSERT_TRUE(RunUntilLoaded());

    // The replaced container is read anew; nothing of the old cache is left.
    EXPECT_EQ(OrvexsFinder::GetFromCache("song.orvex")->Name, "New Title");
    EXPECT_FALSE(fs::exists(covers() / "stale.png"));
    EXPECT_FALSE(fs::exists(userContent() / ".tempExt"));
    EXPECT_TRUE(fs::is_directory(covers()));  // made again for the new covers
    // Deleting the cache needs the database as well; the connection is closed again once the
    // refresh has loaded.
    EXPECT_EQ(finder->Dbcon(), nullptr);
    SongCacheDatabase db(database());
    EXPECT_TRUE(db.FindTracks("gone.orvex").empty());
    EXPECT_TRUE(db.FindStages("/nowhere/old.stagequest").empty());
    EXPECT_EQ(db.FindTracks("song.orvex").size(), 1u);
}

TEST_F(OrvexsFinderTest, TheMenuSceneToGoBackToFollowsTheSettingAndFallsBackToTheFirst)
{
    OrvexsFinder* finder = CreateLibrary(true, {}, /*scanOnStart=*/false);
    // The list of scenes is still empty here, and the result is an empty name instead of an access
    // past its end.
    EXPECT_EQ(finder->GetCurrentMainStageSelected(), "");
    finder->mainStageAvailable = {"1.Room", "1.Room 2"};
    // The setting is an index into the list of two: 0 and 1 pick their entry, while 2 and -1 lie
    // outside and fall back to the first.
    const struct {
        int setting;
        const char* scene;
    } cases[] = {{0, "1.Room"}, {1, "1.Room 2"}, {2, "1.Room"}, {-1, "1.Room"}};
    for (const auto& c : cases) {
        orvex::InfoProviderSettings::SetMenuScene(c.setting);
        EXPECT_EQ(finder->GetCurrentMainStageSelected(), c.scene) << c.setting;
    }
}

TEST_F(OrvexsFinderTest, ASecondLibraryDestroysItselfAndTheFirstKeepsItsState)
{
    WriteContainer(songs() / "song.orvex", SongChart("Song"));
    OrvexsFinder* first = StartLibrary();
    // A handle compares equal to null once its object is destroyed. A raw pointer would keep its
    // old address and could not show that.
    engine::Handle<engine::GameObject> second(engine::GameObject::Create("[OrvexsFinder] copy"));
    second->AddComponent<OrvexsFinder>();
    // The copy has to go through a frame before it is gone. The static state must still belong to
    // the first library, which is why the cached song is checked too.
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(OrvexsFinder::s_instance, first);
    EXPECT_TRUE(second == nullptr);
    EXPECT_TRUE(OrvexsFinder::FilesLoaded());
    EXPECT_TRUE(OrvexsFinder::GetFromCache("song.orvex"));
}

}  // namespace
