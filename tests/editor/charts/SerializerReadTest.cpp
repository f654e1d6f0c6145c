/*
 * Checks how Serializer turns an .orvex container into a Chart, and how it fails. Most tests build
 * a zip with MakeZip, pass its path to LoadFronFile and then look at four places: the returned
 * flag, the chart behind ChartData, the error log and the dialog component. These are shared
 * state, so a test that expects a refused read to change nothing first puts a known chart in place
 * and compares the pointer afterwards. IsBusy has to be false again after success and failure
 * alike, or the next read would be refused. The duration parser is tested here too, without the
 * fixture.
 */
#include "charts/DurationText.h"
#include "editor/StringVault.h"
#include "tests/editor/charts/SerializerFixture.h"

namespace charttest {
namespace {

// UpdatedWithMovementPositions marks the text as the current form. Without that key it would go
// through the migration of old charts, which fails when there is no Crouchs object. The key
// DurationInSectonds is spelled like the field it fills, so changing one alone would lose the 99
// that later tests rely on.
const std::string CURRENT_CHART =
    R"({"Name": "Lantern Run", "Author": "Mirela Voss", "BPM": 120, "DurationInSectonds": 99,)"
    R"( "UpdatedWithMovementPositions": true, "ProductionMode": false,)"
    R"( "Track": {"Hard": {"500": [{"Id": "1", "ComboId": 0, "Position": [0, 1, 0], "Type": 0, "Direction": 0}]}}})";

// Runs the same chart through a plain and an encrypted container, since both must give the same
// result, the hash included.
TEST_F(SerializerTest, ReadsPlainAndEncryptedContainersAndHashesTheStoredText)
{
    // The UTF-8 byte order mark stands before the JSON in the stored entry, so the reader has to
    // drop it both for parsing and for hashing.
    const std::string bom = "\xEF\xBB\xBF";
    for (bool encrypted : {false, true}) {
        SCOPED_TRACE(encrypted ? "encrypted" : "plain");
        auto path = MakeZip("song.orvex", {{"beatmap.meta.bin", bom + CURRENT_CHART, encrypted},
                                           {"lantern.ogg", "not really audio", encrypted}});
        std::shared_ptr<Chart> loaded;
        ASSERT_TRUE(Serializer::LoadFronFile(path.string(), &loaded));
        ASSERT_NE(loaded, nullptr);
        // Compares pointers: the out parameter and the shared chart are one object, so a change
        // through one shows through the other.
        EXPECT_EQ(Serializer::ChartData(), loaded);
        EXPECT_EQ(loaded->Name, "Lantern Run");
        EXPECT_FALSE(loaded->ProductionMode);
        EXPECT_EQ(loaded->FilePath, path.string());
        EXPECT_TRUE(loaded->IsInit);
        EXPECT_EQ(loaded->DurationInSectonds, 99.0f) << "no track information keeps the chart's own duration";
        // The text as decoded, without its byte order mark.
        EXPECT_EQ(loaded->LeaderboardHash, engine::crypto::sha256Hex(CURRENT_CHART));
        // The reader changes two things here: the JSON key "500" becomes the float key 500.0f, and
        // the stored Id "1" comes back as "Note_1".
        EXPECT_EQ(loaded->Track->get(orvex::TrackDifficulty::Hard)->at(500.0f).at(0).Id(), "Note_1");
        EXPECT_FALSE(Serializer::IsBusy());
    }
    EXPECT_TRUE(ErrorLogLines().empty());
}

// Old charts store crouches as bare times. The migration makes a Crouch of each number, but the
// hash is still taken over the text as stored, so migrating does not alter a chart's
// LeaderboardHash.
TEST_F(SerializerTest, OldFormsAreMigratedButHashedAsStored)
{
    // All six difficulty arrays are given, even the empty ones, because an old chart that lacks
    // some of them counts as unreadable.
    const std::string old = R"({"Name": "Old Tune", "Crouchs": {"Easy": [1000, 2000], "Normal": [], "Hard": [],)"
                            R"( "Expert": [500], "Master": [], "Custom": []}})";
    auto path = MakeZip("old.orvex", {{"beatmap.meta.bin", old, true}});
    ASSERT_TRUE(Serializer::LoadFronFile(path.string()));
    auto chart = Serializer::ChartData();
    ASSERT_TRUE(chart->Crouchs.has_value());
    const auto& easy = *chart->Crouchs->get(orvex::TrackDifficulty::Easy);
    ASSERT_EQ(easy.size(), 2u);
    EXPECT_EQ(easy[0].time, 1000.0f);
    EXPECT_EQ(easy[1].time, 2000.0f);
    // A bare number carries a time and nothing else, so the position stays unset and the crouch is
    // not marked initialized.
    EXPECT_FALSE(easy[0].position.has_value());
    EXPECT_FALSE(easy[0].initialized);
    EXPECT_EQ(chart->Crouchs->get(orvex::TrackDifficulty::Expert)->at(0).time, 500.0f);
    EXPECT_TRUE(chart->ProductionMode) << "a chart without the key is a production chart";
    EXPECT_EQ(chart->LeaderboardHash, engine::crypto::sha256Hex(old));
}

// Accepted are m:ss, mm:ss and h:mm:ss with one or two hour digits. For example 3:25 is 3 * 60 +
// 25 = 205 and 1:02:03 is 3600 + 120 + 3 = 3723. Minutes and seconds end at 59 and hours at 23,
// later parts need two digits, and surrounding spaces are not trimmed. Since "0:00" also gives 0,
// a caller can't tell a zero length from a text that was rejected.
TEST(DurationText, ThreeFormsGiveWholeSecondsAndAnythingElseZero)
{
    struct Case {
        const char* text;
        int seconds;
    } cases[] = {
        {"3:25", 205}, {"03:25", 205}, {"59:59", 3599},   {"1:02:03", 3723},    {"12:00:00", 43200},
        {"0:00", 0},   {"3:5", 0},     {"60:00", 0},      {"3:60", 0},          {"24:00:00", 0},
        {" 3:25", 0},  {"3:25 ", 0},   {"3.25", 0},       {"205", 0},           {"", 0},
        {"-3:25", 0},  {"1:2:03", 0},  {"1:02:03:04", 0}, {"three minutes", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(orvex::GetDurationOnSecondsFromString(c.text), c.seconds) << c.text;
}

// Two outcomes must be kept apart. Once track.data.json reads as JSON with a usable shape, its
// duration wins, even as 0 when the text is no duration or the key is absent. If the entry is
// missing, is broken JSON or holds a number instead of a string, the chart keeps its own 99.
TEST_F(SerializerTest, TrackInformationGivesTheDurationWhenItReads)
{
    struct Case {
        const char* trackInfo;  // nullptr: no entry
        float duration;
    } cases[] = {
        {R"({"name": "x", "duration": "3:25", "bpm": 120, "extra": true})", 205},
        {R"({"duration": "1:02:03"})", 3723},
        {R"({"duration": "about three minutes"})", 0},
        {R"({"name": "no duration"})", 0},
        {nullptr, 99},
        {"{ broken", 99},
        {R"({"duration": 205})", 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trackInfo ? c.trackInfo : "no track.data.json");
        std::vector<Entry> entries{{"beatmap.meta.bin", CURRENT_CHART}};
        // A null pointer stands for a container without the entry, which differs from an entry
        // with bad content.
        if (c.trackInfo) entries.push_back({"track.data.json", c.trackInfo});
        auto path = MakeZip("song.orvex", entries);
        ASSERT_TRUE(Serializer::LoadFronFile(path.string()));
        EXPECT_EQ(Serializer::ChartData()->DurationInSectonds, c.duration);
    }
}

// The same file is read twice and only the mode changes in between, so the refusal can come from
// nothing but the IsAdminOnly flag.
TEST_F(SerializerTest, AdminOnlyChartsLoadOnlyInAdminMode)
{
    const std::string admin = R"({"Name": "Official", "IsAdminOnly": true, "UpdatedWithMovementPositions": true})";
    auto path = MakeZip("official.orvex", {{"beatmap.meta.bin", admin}});
    ASSERT_TRUE(Serializer::IsAdmin());
    ASSERT_TRUE(Serializer::LoadFronFile(path.string()));
    EXPECT_EQ(m_dialogs->shownCount(), 0);

    m_serializer->SetIsAdminMode(false);
    EXPECT_FALSE(Serializer::IsAdmin());
    EXPECT_FALSE(Serializer::LoadFronFile(path.string()));
    // Unlike a missing or unreadable file, a refused admin chart clears the shared chart: the one
    // loaded a few lines above is gone.
    EXPECT_EQ(Serializer::ChartData(), nullptr);
    EXPECT_EQ(m_dialogs->dialogType(), orvex::Navu_DialogManager::DialogType::Alert);
    EXPECT_EQ(m_dialogs->messageText(), "The selected file can't be loaded");
    EXPECT_FALSE(Serializer::IsBusy());
}

// A missing file is told to the user and not to the error log, and the chart already open stays in
// place.
TEST_F(SerializerTest, MissingFileShowsTheAlertAndLogsNothing)
{
    // An empty chart serves as a marker; finding the same pointer later shows that the failed read
    // did not touch it.
    Serializer::SetChartData(std::make_shared<Chart>());
    auto before = Serializer::ChartData();
    EXPECT_FALSE(Serializer::LoadFronFile((m_tmp / "gone.orvex").string()));
    // The banner comes up anew at the end of the frame.
    EXPECT_FALSE(m_dialogs->bannerVisible());
    Frame();
    EXPECT_TRUE(m_dialogs->bannerVisible());
    EXPECT_EQ(m_dialogs->messageText(), "The selected file doesn't exist");
    EXPECT_EQ(Serializer::ChartData(), before);
    EXPECT_FALSE(Serializer::IsBusy());
    EXPECT_TRUE(ErrorLogLines().empty());

    // Without a banner in the scene the alert goes to the console.
    engine::Object::DestroyImmediate(m_dialogs->gameObject());
    // The capture starts after the first failed read, so the text it must find comes from the read
    // without a banner.
    engine::LogCapture capture;
    EXPECT_FALSE(Serializer::LoadFronFile((m_tmp / "gone.orvex").string()));
    EXPECT_TRUE(capture.Contains(engine::LogType::Log, "The selected file doesn't exist"));
}

// Whatever makes a container unreadable, the outcome is the same: two log lines, the first with
// the path and the second with the reason, no alert, and the open chart kept.
TEST_F(SerializerTest, UnreadableContainersLogTwoLinesWithoutAnAlert)
{
    const std::string oldMissingArray = R"({"Name": "x", "Crouchs": {"Easy": [1], "Normal": [], "Hard": []}})";
    struct Case {
        const char* what;
        std::vector<Entry> entries;  // empty: the file is not a zip
    } cases[] = {
        {"not a zip", {}},
        {"no chart entry", {{"track.data.json", R"({"duration": "3:25"})"}}},
        {"not JSON", {{"beatmap.meta.bin", "{ not json"}}},
        {"does not map", {{"beatmap.meta.bin", R"({"UpdatedWithMovementPositions": true, "BPM": "fast"})"}}},
        {"old form without Crouchs", {{"beatmap.meta.bin", R"({"Name": "x"})"}}},
        {"old form missing arrays", {{"beatmap.meta.bin", oldMissingArray}}},
        {"encrypted under another password", {}},
    };
    Serializer::SetChartData(std::make_shared<Chart>());
    auto before = Serializer::ChartData();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is emptied for each case; otherwise the count of two lines would grow from case
        // to case.
        fs::remove(errorLog());
        fs::path path;
        // The label picks how the file is built, so rewording a case in the table without changing
        // these comparisons would send it to the last branch with an empty entry list.
        if (std::string(c.what) == "not a zip") {
            path = m_tmp / "broken.orvex";
            orvex::testing::writeFile(path, "PK but not really a zip");
        } else if (std::string(c.what) == "encrypted under another password") {
            path = MakeZip("other.orvex", {{"beatmap.meta.bin", CURRENT_CHART, true}});
            // The new password stays set for the rest of the loop. This case therefore has to come
            // last, or later encrypted entries would fail for the wrong reason.
            m_serializer->SetZipPassword("some-other-pass");
        } else {
            path = MakeZip("bad.orvex", c.entries);
        }
        EXPECT_FALSE(Serializer::LoadFronFile(path.string()));
        auto lines = ErrorLogLines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "There was an error while extracting " + path.string());
        EXPECT_FALSE(lines[1].empty());
        EXPECT_EQ(lines[1].find("some-other-pass"), std::string::npos) << "the password is never logged";
        EXPECT_EQ(m_dialogs->shownCount(), 0);
        EXPECT_EQ(Serializer::ChartData(), before);
        EXPECT_FALSE(Serializer::IsBusy());
    }
}

TEST_F(SerializerTest, AChartEntryOverTheBoundIsAFailedReadBeforeItIsTakenIntoMemory)
{
    // The same chart reads at the bound and fails one byte under it, in the
    // header scan and in the full read alike.
    auto path = MakeZip("big.orvex", {{"beatmap.meta.bin", CURRENT_CHART}});
    // The bound is inclusive: an entry of exactly this many bytes still reads.
    Serializer::limits.chartEntryBytes = CURRENT_CHART.size();
    EXPECT_TRUE(Serializer::LoadFronFile(path.string()));
    EXPECT_TRUE(Serializer::ReadHeaderAhead(path.string()).has_value());
    EXPECT_TRUE(ErrorLogLines().empty());

    // Clears the chart from the successful read, so that a null pointer at the end proves the
    // failed one stored nothing.
    Serializer::SetChartData(nullptr);
    Serializer::limits.chartEntryBytes = CURRENT_CHART.size() - 1;
    EXPECT_FALSE(Serializer::ReadHeaderAhead(path.string()).has_value());
    EXPECT_FALSE(Serializer::LoadFronFile(path.string()));
    // Both calls above failed, yet the log holds just the pair of lines that one failed load
    // writes.
    const auto lines = ErrorLogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "There was an error while extracting " + path.string());
    EXPECT_NE(lines[1].find("too large"), std::string::npos) << lines[1];
    EXPECT_EQ(Serializer::ChartData(), nullptr);
    EXPECT_EQ(m_dialogs->shownCount(), 0);
}

// Reaches the busy state without threads: the dialog's event fires inside LoadFronFile, and its
// handler tries a second read and a write from there.
TEST_F(SerializerTest, ReadsAndWritesAreRefusedWhileOneRuns)
{
    // The alert of a missing file is shown while the read still holds IsBusy.
    auto path = MakeZip("song.orvex", {{"beatmap.meta.bin", CURRENT_CHART}});
    Serializer::SetChartData(std::make_shared<Chart>());
    auto before = Serializer::ChartData();
    // Starts as true, so a false afterwards shows that the handler ran and its read was refused.
    bool secondRead = true;
    engine::Status write;
    m_dialogs->DialogShown.Add([&](auto, const std::string&) {
        EXPECT_TRUE(Serializer::IsBusy());
        secondRead = Serializer::LoadFronFile(path.string());
        write = Serializer::SerializeToFile((m_tmp / "out.orvex").string());
    });
    EXPECT_FALSE(Serializer::LoadFronFile((m_tmp / "gone.orvex").string()));
    EXPECT_FALSE(secondRead);
    EXPECT_FALSE(write.ok());
    EXPECT_FALSE(fs::exists(m_tmp / "out.orvex"));
    EXPECT_EQ(Serializer::ChartData(), before);
    EXPECT_FALSE(Serializer::IsBusy());
    // The flag was released after the failed read, so the file refused a moment ago now loads.
    EXPECT_TRUE(Serializer::LoadFronFile(path.string()));
}

TEST_F(SerializerTest, ReadOnAnotherThreadHandsItsAlertToTheMainThread)
{
    bool result = true;
    auto task = engine::RunInBackground([&] { result = Serializer::LoadFronFile((m_tmp / "gone.orvex").string()); });
    // The task writes result by reference, so it has to be finished before the test reads the
    // variable.
    engine::WaitForBackgroundWork();
    EXPECT_FALSE(result);
    // The work is done but the alert is still waiting; it appears when the main thread runs its
    // next frame.
    EXPECT_EQ(m_dialogs->shownCount(), 0);
    Frame();
    EXPECT_EQ(m_dialogs->shownCount(), 1);
    EXPECT_EQ(m_dialogs->messageText(), orvex::StringVault::Alert_FileLoadError());
}

// Plain TEST is used because the fixture would create a Serializer. The resets drop what earlier
// tests in the same process may have left.
TEST(SerializerWithoutInstance, RefusesToReadOrWrite)
{
    engine::ResetEngine();
    Serializer::ResetStatics();
    engine::LogCapture capture;
    EXPECT_FALSE(Serializer::LoadFronFile("/nowhere.orvex"));
    EXPECT_FALSE(Serializer::SerializeToFile("/nowhere.orvex").ok());
    EXPECT_FALSE(Serializer::Initialized());
    EXPECT_FALSE(Serializer::IsAdmin());
    // One error for the read and one for the write; the two queries below them answer false
    // without logging.
    EXPECT_EQ(capture.Count(engine::LogType::Error), 2u);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "Serializer class not initialized"));
}

}  // namespace
}  // namespace charttest
