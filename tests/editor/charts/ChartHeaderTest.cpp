/*
 * Checks that reading just a chart's header gives the same result as reading the whole chart, for
 * every form of chart text tried here. Most tests zip a chart text into the fixture's temporary
 * folder and read it both ways, through LoadFronFile and LoadHeaderFromFile, then compare the
 * headers or, for bad charts, the error log lines. Both reads go through one static Serializer, so
 * its ChartData, its busy state and the log file carry over from one read to the next, and tests
 * that look at them set or clear them first. The last test drives the header read from a pool of
 * workers and matches each future to its path by index.
 */
#include "charts/ChartHeader.h"
#include "charts/BuiltInSongs.h"
#include "charts/HeaderReadPool.h"
#include "tests/editor/charts/SerializerFixture.h"

#include <algorithm>

namespace charttest {
namespace {

using orvex::ChartHeader;

// The packaged songs of the source tree.
fs::path PackagedSongs() { return fs::path(ORVEX_SOURCE_DIR) / "content" / "songs"; }

// One well-formed note that both readers accept. Tests wrap it in a list under a time key; since
// times are counted and not notes, putting it twice under "500" still makes one time.
const std::string NOTE = R"({"Id": "1", "ComboId": 0, "Position": [0.5, 1, 0], "Type": 0, "Direction": 0})";

// Relies on the base fixture for MakeZip, the error log helpers, the temporary folder and the
// m_serializer and m_dialogs objects; it adds only the double read.
class ChartHeaderTest : public SerializerTest {
protected:
    // The header of the container by the full read (ChartData is set) and by
    // the header read; `quick` tells whether the header read did without the
    // full reader.
    struct Reads {
        // The flags start false and a failed read leaves its flag so. Check both before comparing
        // the headers, because full stays a default ChartHeader when the full read fails.
        bool fullOk = false;
        ChartHeader full;
        bool headerOk = false;
        ChartHeader header;
        bool quick = false;
    };

    // Runs the full read first, then the header read on the same container. It asserts nothing
    // itself, so each caller decides which outcome it expects.
    Reads ReadBoth(const fs::path& path)
    {
        Reads reads;
        std::shared_ptr<Chart> chart;
        reads.fullOk = Serializer::LoadFronFile(path.string(), &chart);
        if (reads.fullOk) reads.full = ChartHeader::FromChart(*chart);
        std::shared_ptr<Chart> fullRead;
        // The last argument receives the chart if the header read had to fall back on the full
        // reader, and stays null otherwise. That is the one sign from outside of which way was
        // taken.
        reads.headerOk = Serializer::LoadHeaderFromFile(path.string(), reads.header, &fullRead);
        // A failed header read leaves fullRead null too, as the test of unmappable charts checks,
        // so headerOk must be part of the condition or a failure would count as a quick read.
        reads.quick = reads.headerOk && !fullRead;
        return reads;
    }
};

TEST_F(ChartHeaderTest, TheHeaderReadEqualsTheFullReadOfBuiltInCharts)
{
    auto* holder = engine::GameObject::Create("[OST]");
    auto components = orvex::BuiltInSongs::AddComponents(*holder, PackagedSongs());
    ASSERT_TRUE(components.ok()) << components.message();
    std::vector<orvex::OSTMiddleware*> all = components->songs;
    all.push_back(components->tutorial);
    for (auto* component : all) {
        auto chart = component->GetOSTChart();
        SCOPED_TRACE(chart->Name);
        // The chart text is written out from the chart in memory by ToJson, so the test also
        // covers the layout the program's own writer produces. The quick read is expected to
        // manage it without falling back.
        auto path = MakeZip("built-in.orvex", {{"beatmap.meta.bin", chart->ToJson(), true},
                                               {"track.data.json", R"({"duration": "2:05"})"}});
        Reads reads = ReadBoth(path);
        ASSERT_TRUE(reads.fullOk);
        ASSERT_TRUE(reads.headerOk);
        EXPECT_TRUE(reads.quick);
        EXPECT_EQ(reads.header, reads.full);
        // Two empty headers would also be equal. Requiring at least one note time over the six
        // difficulties shows that the comparison above had real content.
        int times = 0;
        for (int n : reads.header.NoteTimes) times += n;
        EXPECT_GT(times, 0);
    }
    EXPECT_TRUE(ErrorLogLines().empty());
}

TEST_F(ChartHeaderTest, TheHeaderReadEqualsTheFullReadOfEveryForm)
{
    // Has no braces, so each case adds "{" before it and a comma after it. Without
    // UpdatedWithMovementPositions a text is taken as the old form, which needs a full set of
    // Crouchs arrays; a case that merely forgot the key would fail for that reason.
    const std::string current = R"("UpdatedWithMovementPositions": true, "ProductionMode": true)";
    // A hundred whole times from -3000 up, one of them written again as
    // "-0" and one as "1000.0", two more with fractions, in the byte order
    // of their keys as a writer that sorts its keys puts them.
    const std::string manyTimes = [] {
        // Makes 104 keys but 102 times: i = 24 gives "0", the same time as "-0", and i = 32 gives
        // "1000", the same as "1000.0". The case below expects 102.
        std::vector<std::string> keys = {"-0", "1000.0", "-2.5", "7.25"};
        for (int i = 0; i < 100; ++i) keys.push_back(std::to_string(i * 125 - 3000));
        // Byte order is not number order: "-0" comes first of all, "0" only after every negative
        // key, and "1000" before "125". Equal times can thus lie far apart, and a count that
        // compares neighbours alone would come out as 103.
        std::sort(keys.begin(), keys.end());
        std::string notes;
        for (const std::string& key : keys) notes += (notes.empty() ? "\"" : ", \"") + key + "\": [" + NOTE + "]";
        return notes;
    }();
    struct Case {
        const char* what;
        std::string text;
        // False marks text the quick read hands over to the full reader: keys that match only when
        // case is ignored, a non-finite value, and comments. The header must still be right in
        // those cases.
        bool quick;  // the header read needs no full read
        // Distinct times per difficulty, with Easy, Normal, Hard, Expert and Master at 0 to 4.
        // Empty and null lists count as well. Times are compared as floats: in the case of other
        // spellings "1,000", "1000" and "0001000" are one time, and so are "16777216" and
        // "16777217", which leaves 6 of 9 keys.
        std::array<int, 6> noteTimes;
    } cases[] = {
        {"rails, chords and the other collections",
         "{" + current +
             R"(, "Name": "Rails", "Author": "A", "Beatmapper": "B", "BPM": 128.5, "ModifiedTime": 1700000000,)"
             R"( "ArtworkBytes": "AAEC", "Track": {"Easy": {"500": [)" +
             NOTE + "," + NOTE +
             R"(], "750.5": [{"Id": "2", "Segments": [[0, 1, 0.5], [1, 1, 1, 9]], "Type": 1}]},)"
             R"( "Hard": {"100": []}, "Custom": null},)"
             R"( "Crouchs": {"Easy": [{"time": 900, "position": [0, 1, 0], "initialized": true}]},)"
             R"( "Slides": {"Hard": [{"time": 1, "slideType": 2, "zRotation": 45}]}, "Lights": {"Easy": [1, 2.5]},)"
             R"( "Squares": {"Easy": [{"time": 3}]}, "DrumSamples": {"Easy": [{"time": 3, "playType": 1, "audio": "k"}]},)"
             R"( "Bookmarks": {"BookmarksList": [{"time": 4, "name": "drop"}]}, "Tags": ["x", null], "Unknown": {"any": [1, "two"]}})",
         true,
         {2, 0, 1, 0, 0, 0}},
        {"beat-measure keys, one time written two ways",
         "{" + current + R"(, "UsingBeatMeasure": true, "BPM": 90, "Track": {"Normal": {"64": [)" + NOTE +
             R"(], "64.0": [)" + NOTE + R"(], "128": null, "1e2": []}}})",
         true,
         {0, 3, 0, 0, 0, 0}},
        {"time keys in other spellings, one time among them twice",
         "{" + current + R"(, "Track": {"Easy": {"1,000": [)" + NOTE +
             R"(], "1000": [], ".5": [], "5.": [], "+2": [], "3e-50": [],)"
             R"( "0001000": [], "16777216": [], "16777217": []}}})",
         true,
         {6, 0, 0, 0, 0, 0}},
        {"note fields in any order, whole numbers written as floats, other keys of a field's length",
         "{" + current +
             R"(, "Track": {"Hard": {"7": [{"Type": 1.0, "Tipe": "x", "Xd": [1], "Direction": null,)"
             R"( "Segments": null, "Position": null, "ComboId": 2e0, "Id": null, "Positiom": 3, "Segment": 4}]}}})",
         true,
         {0, 0, 1, 0, 0, 0}},
        {"many times out of order, negative ones and zero written two ways among them",
         "{" + current + R"(, "Track": {"Expert": {)" + manyTimes + "}}}",
         true,
         {0, 0, 0, 102, 0, 0}},
        {"a note field matched by case",
         "{" + current + R"(, "Track": {"Easy": {"1": [{"ComboID": 3}]}}})",
         false,
         {1, 0, 0, 0, 0, 0}},
        {"old crouch form, migrated",
         R"({"Name": "Old", "Crouchs": {"Easy": [1000, 2000], "Normal": [], "Hard": [null],)"
         R"( "Expert": [5], "Master": [], "Custom": [], "Other": "dropped"},)"
         R"( "Track": {"Master": {"5": [)" +
             NOTE + "]}}}",
         true,
         {0, 0, 0, 0, 1, 0}},
        {"no ProductionMode",
         R"({"UpdatedWithMovementPositions": false, "Name": "No Mode", "IsAdminOnly": false})",
         true,
         {0, 0, 0, 0, 0, 0}},
        {"repeated keys: the last wins",
         "{" + current +
             R"(, "Name": "First", "Name": "Last", "BPM": 1, "BPM": null,)"
             R"( "Track": {"Easy": {"1": []}}, "Track": {"Hard": {"1": [], "2": []}, "Hard": {"3": []}}})",
         true,
         {0, 0, 1, 0, 0, 0}},
        {"chart-text duration, numbers in other spellings",
         "{" + current +
             R"(, "DurationInSectonds": 95.5, "ModifiedTime": 17e8, "AudioFrecuency": 44100.0, "BPM": 12e1})",
         true,
         {0, 0, 0, 0, 0, 0}},
        {"a non-finite value where the reader keeps it",
         "{" + current + R"(, "CustomDifficultySpeed": "Infinity"})",
         false,
         {0, 0, 0, 0, 0, 0}},
        {"keys matched by case",
         "{" + current + R"(, "name": "Lower", "TRACK": {"easy": {"1": [{"id": "3", "position": [1]}]}}})",
         false,
         {1, 0, 0, 0, 0, 0}},
        {"comments",
         "{" + current + R"(, /* a note */ "Name": "Commented" // trailing
                                       })",
         false,
         {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto path = MakeZip("song.orvex", {{"beatmap.meta.bin", c.text}});
        Reads reads = ReadBoth(path);
        ASSERT_TRUE(reads.fullOk) << ErrorLogLines().back();
        ASSERT_TRUE(reads.headerOk);
        EXPECT_EQ(reads.quick, c.quick);
        EXPECT_EQ(reads.header, reads.full);
        // Equality alone would pass if both reads miscounted in the same way, so the counts are
        // also held to numbers worked out by hand.
        EXPECT_EQ(reads.header.NoteTimes, c.noteTimes);
        // The hash covers the chart text as it stands, comments and repeated keys included, and
        // not the values read from it. Any change of spacing or key order in the text therefore
        // gives another hash.
        EXPECT_EQ(reads.header.LeaderboardHash, engine::crypto::sha256Hex(c.text));
    }
    EXPECT_TRUE(ErrorLogLines().empty());
}

TEST_F(ChartHeaderTest, TheHeaderReadHashesAndReadsTheTextTheFullReadDecodes)
{
    const std::string text =
        R"({"UpdatedWithMovementPositions": true, "Name": "Tune", "Track": {"Easy": {"1": [)" + NOTE + "]}}}";
    auto utf16 = [&text](bool little) {
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        // Widening each char with a zero byte is valid UTF-16 only because the text is plain
        // ASCII: 'N' becomes 4E 00 or 00 4E. The braces matter, as they list two chars, where
        // parentheses would ask for a count and a char.
        for (char c : text) bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
        return bytes;
    };
    std::string broken = text;
    // Swaps four bytes for four, T, FF, n and e, inside a string value. The JSON around it stays
    // intact, so the bad byte is the only thing under test.
    broken.replace(broken.find("Tune"), 4, "T\xFFne");  // no UTF-8
    const struct {
        const char* what;
        std::string bytes;
        std::string decoded;
    } cases[] = {
        {"UTF-8", text, text},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + text, text},
        {"UTF-16, little end first", utf16(true), text},
        {"UTF-16, big end first", utf16(false), text},
        {"a byte that is no UTF-8", broken, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reads reads = ReadBoth(MakeZip("song.orvex", {{"beatmap.meta.bin", c.bytes}}));
        ASSERT_TRUE(reads.fullOk);
        ASSERT_TRUE(reads.headerOk);
        EXPECT_TRUE(reads.quick);
        EXPECT_EQ(reads.header, reads.full);
        // The case with the stray byte names no decoded text, so it is held only to agreement
        // between the two reads. The others must hash as the plain text does, so neither a byte
        // order mark nor the encoding may change the hash.
        if (!c.decoded.empty()) {
            EXPECT_EQ(reads.header.LeaderboardHash, engine::crypto::sha256Hex(c.decoded));
        }
        EXPECT_EQ(reads.header.NoteTimes, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
    }
}

TEST_F(ChartHeaderTest, AChartThatDoesNotMapFailsTheHeaderReadWithTheFullReadersLines)
{
    // Cases that aim at one bad value carry UpdatedWithMovementPositions, so that they fail for
    // that value and not in the migration of the old form. A new case needs the key for the same
    // reason.
    const char* cases[][2] = {
        {"not JSON", "{ not json"},
        {"an empty chart text", ""},
        {"a lone surrogate escape", R"({"UpdatedWithMovementPositions": true, "Artwork": "\udc00x"})"},
        {"a string for a number", R"({"UpdatedWithMovementPositions": true, "BPM": "fast"})"},
        {"a wrong kind under a key matched by case", R"({"UpdatedWithMovementPositions": true, "bpm": "fast"})"},
        {"a number for a list", R"({"UpdatedWithMovementPositions": true, "Lights": {"Easy": 5}})"},
        {"a float too large for a float", R"({"UpdatedWithMovementPositions": true, "Lights": {"Easy": [1e39]}})"},
        {"a fraction for an integer", R"({"UpdatedWithMovementPositions": true, "SortOrder": 1.5})"},
        {"an integer beyond 32 bits", R"({"UpdatedWithMovementPositions": true, "AudioChannels": 3000000000})"},
        {"a time key that is no number", R"({"UpdatedWithMovementPositions": true, "Track": {"Easy": {"soon": []}}})"},
        {"a null note", R"({"UpdatedWithMovementPositions": true, "Track": {"Easy": {"1": [null]}}})"},
        {"a note position of text",
         R"({"UpdatedWithMovementPositions": true, "Track": {"Easy": {"1": [{"Position": ["x"]}]}}})"},
        {"a note type with a fraction",
         R"({"UpdatedWithMovementPositions": true, "Track": {"Easy": {"1": [{"Type": 1.5}]}}})"},
        {"a combo id beyond 32 bits",
         R"({"UpdatedWithMovementPositions": true, "Track": {"Easy": {"1": [{"ComboId": -3000000000}]}}})"},
        {"a note id of a number", R"({"UpdatedWithMovementPositions": true, "Track": {"Easy": {"1": [{"Id": 5}]}}})"},
        {"a rail point of text",
         R"({"UpdatedWithMovementPositions": true, "Track": {"Easy": {"1": [{"Segments": [[0, "y"]]}]}}})"},
        {"a wall that is no record", R"({"UpdatedWithMovementPositions": true, "Crouchs": {"Hard": [7]}})"},
        {"a bookmark name of a number",
         R"({"UpdatedWithMovementPositions": true, "Bookmarks": {"BookmarksList": [{"name": 1}]}})"},
        // Values that map but leave the chart unplayable.
        {"a tempo of NaN", R"({"UpdatedWithMovementPositions": true, "BPM": "NaN"})"},
        {"an infinite offset", R"({"UpdatedWithMovementPositions": true, "Offset": "-Infinity"})"},
        {"beat measures at tempo 0", R"({"UpdatedWithMovementPositions": true, "UsingBeatMeasure": true})"},
        {"beat measures at a negative tempo",
         R"({"UpdatedWithMovementPositions": true, "BPM": -90, "UsingBeatMeasure": true})"},
        {"an infinite note time", R"({"UpdatedWithMovementPositions": true, "Track": {"Easy": {"Infinity": []}}})"},
        {"a note position of NaN",
         R"({"UpdatedWithMovementPositions": true, "Track": {"Easy": {"1": [{"Position": [0, "NaN", 2]}]}}})"},
        {"a rail point of NaN",
         R"({"UpdatedWithMovementPositions": true, "Track": {"Easy": {"1": [{"Segments": [[0, 1, "NaN"]]}]}}})"},
        {"a light at NaN", R"({"UpdatedWithMovementPositions": true, "Lights": {"Master": ["NaN"]}})"},
        {"a wall at an infinite place",
         R"({"UpdatedWithMovementPositions": true, "Squares": {"Hard": [{"time": 1, "position": [0, "Infinity", 0]}]}})"},
        {"old form without Crouchs", R"({"Name": "x"})"},
        {"old form missing arrays", R"({"Name": "x", "Crouchs": {"Easy": [1], "Normal": [], "Hard": []}})"},
        {"old form with a wall time of text",
         R"({"Crouchs": {"Easy": ["late"], "Normal": [], "Hard": [], "Expert": [], "Master": [], "Custom": []}})"},
    };
    auto before = std::make_shared<Chart>();
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        auto path = MakeZip("bad.orvex", {{"beatmap.meta.bin", text}});
        // Set anew for each case, so that the pointer comparison at the end of the loop shows that
        // neither failed read replaced or cleared the current chart.
        Serializer::SetChartData(before);
        // The log must hold the lines of one read at a time; it is removed again before the header
        // read, or the comparison would see four lines against two.
        fs::remove(errorLog());
        EXPECT_FALSE(Serializer::LoadFronFile(path.string()));
        const auto fullLines = ErrorLogLines();
        // One line names the container and the other gives the reason. An assert is used because
        // comparing the logs proves nothing if the full read logged too little.
        ASSERT_EQ(fullLines.size(), 2u);

        fs::remove(errorLog());
        ChartHeader header;
        std::shared_ptr<Chart> fullRead;
        EXPECT_FALSE(Serializer::LoadHeaderFromFile(path.string(), header, &fullRead));
        EXPECT_EQ(ErrorLogLines(), fullLines);
        // Even when the full reader was consulted, a refused chart must not be handed out, since a
        // caller takes a non-null pointer as a chart it can use.
        EXPECT_EQ(fullRead, nullptr);
        EXPECT_EQ(Serializer::ChartData(), before);
        EXPECT_FALSE(Serializer::IsBusy());
    }
}

TEST_F(ChartHeaderTest, TextNestedDeeperThanTheFullReaderGoesFailsBothReads)
{
    // Under a key neither reader keeps: the quick read must not vouch for a
    // chart the full read refuses.
    for (std::size_t depth : {std::size_t{128}, std::size_t{129}, std::size_t{5000}}) {
        SCOPED_TRACE(depth);
        // The outer object is one level and the brackets add depth - 1 more, so the text is nested
        // exactly depth levels. At 128 that is one object and 127 arrays, the deepest text
        // accepted; 129 is the first refused.
        const std::string text = R"({"UpdatedWithMovementPositions": true, "Extra": )" + std::string(depth - 1, '[') +
                                 std::string(depth - 1, ']') + "}";
        Reads reads = ReadBoth(MakeZip("deep.orvex", {{"beatmap.meta.bin", text}}));
        EXPECT_EQ(reads.fullOk, depth <= 128);
        EXPECT_EQ(reads.headerOk, reads.fullOk);
        if (reads.fullOk) {
            EXPECT_EQ(reads.header, reads.full);
        }
    }
}

TEST_F(ChartHeaderTest, AnUnplayableChartIsRefusedWithTheReasonInTheReadersLines)
{
    // The tempo is NaN and beat measures are on as well, yet one reason is expected in the log,
    // the one about BPM.
    auto path =
        MakeZip("nan.orvex",
                {{"beatmap.meta.bin", R"({"UpdatedWithMovementPositions": true, "BPM": "NaN", "UsingBeatMeasure": true,
        "Track": {"Easy": {"1": [{"Id": "1", "Position": [0, 1, 1]}]}}})"}});
    EXPECT_FALSE(Serializer::LoadFronFile(path.string()));
    EXPECT_EQ(ErrorLogLines(), (std::vector<std::string>{"There was an error while extracting " + path.string(),
                                                         "chart cannot be played: BPM is not a finite number"}));
}

TEST_F(ChartHeaderTest, TheHeaderReadLeavesChartDataAloneAndHoldsTheReader)
{
    auto path =
        MakeZip("song.orvex", {{"beatmap.meta.bin", R"({"UpdatedWithMovementPositions": true, "Name": "Quick"})"}});
    auto before = std::make_shared<Chart>();
    Serializer::SetChartData(before);
    ChartHeader header;
    std::shared_ptr<Chart> fullRead;
    ASSERT_TRUE(Serializer::LoadHeaderFromFile(path.string(), header, &fullRead));
    EXPECT_EQ(header.Name, "Quick");
    EXPECT_EQ(fullRead, nullptr);
    EXPECT_EQ(Serializer::ChartData(), before);

    // The alert of a missing file is shown while the read still holds the
    // reader: a header read then is refused as busy.
    bool refused = false;
    bool busy = false;
    // The handler runs inside the failing LoadFronFile call, as the flags are checked right after
    // it returns. It asks for the good container, so the refusal cannot come from the file; busy
    // tells it apart from a chart that failed to read.
    m_dialogs->DialogShown.Add([&](auto, const std::string&) {
        refused = !Serializer::LoadHeaderFromFile(path.string(), header, nullptr, &busy);
    });
    EXPECT_FALSE(Serializer::LoadFronFile((m_tmp / "missing.orvex").string()));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(busy);
    EXPECT_FALSE(Serializer::IsBusy());
}

TEST_F(ChartHeaderTest, AnAdminOnlyChartOutsideAdminModeIsRefusedAsByTheFullRead)
{
    auto path = MakeZip("official.orvex",
                        {{"beatmap.meta.bin", R"({"UpdatedWithMovementPositions": true, "IsAdminOnly": true})"}});
    m_serializer->SetIsAdminMode(false);
    // A non-null chart is put in place so that the null expected below can only come from the
    // refusal. Here the current chart is cleared, unlike after a chart that does not map, which
    // leaves it alone.
    Serializer::SetChartData(std::make_shared<Chart>());
    ChartHeader header;
    EXPECT_FALSE(Serializer::LoadHeaderFromFile(path.string(), header));
    EXPECT_EQ(Serializer::ChartData(), nullptr);
    Frame();
    EXPECT_EQ(m_dialogs->shownCount(), 1);

    m_serializer->SetIsAdminMode(true);
    // The same container now loads, which shows that the mode alone caused the refusal.
    ASSERT_TRUE(Serializer::LoadHeaderFromFile(path.string(), header));
    EXPECT_TRUE(header.IsAdminOnly);
}

// The scan's readers: results come back per request whatever worker read
// them, a container that cannot be read gives no header, and a pool that is
// torn down with requests still queued neither hangs nor reads them.
TEST_F(ChartHeaderTest, HeaderReadersAnswerEachRequestWithItsOwnContainer)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 24; ++i) {
        const std::string name = "Song " + std::to_string(i);
        paths.push_back(
            MakeZip("song" + std::to_string(i) + ".orvex",
                    {{"beatmap.meta.bin", R"({"UpdatedWithMovementPositions": true, "Name": ")" + name + "\"}"}})
                .string());
    }
    paths.push_back((m_tmp / "missing.orvex").string());
    {
        // Three workers share 25 requests, so reads can finish in another order than they were
        // asked for. Names are checked by index to catch an answer that reaches the wrong future.
        orvex::HeaderReadPool readers(3);
        EXPECT_FALSE(readers.Running()) << "no worker before the first song to read";
        ASSERT_TRUE(readers.Start());
        std::vector<std::future<std::optional<ChartHeader>>> results;
        for (const std::string& path : paths) results.push_back(readers.Read(path));
        // Stops one short of the end because the last path is the missing container, which is
        // checked separately below.
        for (std::size_t i = 0; i + 1 < paths.size(); ++i) {
            auto header = results[i].get();
            ASSERT_TRUE(header) << paths[i];
            EXPECT_EQ(header->Name, "Song " + std::to_string(i));
        }
        // The future must still be fulfilled, with an empty optional; a broken promise or an
        // exception would make get() throw and fail the test.
        EXPECT_FALSE(results.back().get());
    }
    {
        orvex::HeaderReadPool readers(1);
        ASSERT_TRUE(readers.Start());
        // One worker gets all 25 requests and the futures are dropped at once, so the pool has to
        // cope with answers nobody waits for while its destructor runs at the closing brace.
        for (const std::string& path : paths) (void)readers.Read(path);
    }  // leaves at once, with requests queued
}

}  // namespace
}  // namespace charttest
