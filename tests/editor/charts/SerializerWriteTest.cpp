/*
 * Checks what SerializeToFile puts on disk, mostly by opening the result as a zip or loading it
 * again with LoadFronFile. A save takes one of two paths: a chart that still holds AudioData makes
 * a new container, while one without samples updates the existing container and keeps its other
 * entries. The chart and the pending audio file are static state of Serializer, so they must be
 * set before the save, and the pending file is cleared whether the save works or not. A failed
 * save has to leave the old container byte for byte as it was.
 */
#include "tests/editor/charts/SerializerFixture.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/util/Files.h"

namespace charttest {
namespace {

// The smallest text that still reads as a current chart. The name "Kept" tells the old container
// from one written by EditorChart.
const char* CURRENT_TEXT = R"({"Name": "Kept", "UpdatedWithMovementPositions": true, "ProductionMode": true})";

// Builds a chart with values a save must keep, such as notes, crouches and tags, next to ones it
// must drop or the reader must replace: AudioData, LeaderboardHash and IsInit. The caller sets it
// as the shared chart.
std::shared_ptr<Chart> EditorChart()
{
    auto chart = std::make_shared<Chart>();
    chart->Name = "Night Drive: Reprise!";
    chart->Author = "Mirela Voss";
    chart->AudioName = "drive.ogg";
    chart->BPM = 96;
    chart->Track.emplace();
    chart->Track->Normal.emplace();
    (*chart->Track->Normal)[750.5f] = {orvex::Note(0, 1, 0, std::string_view("1")),
                                       orvex::Note(0.5f, 1, 0, std::string_view("2"))};
    chart->Crouchs.emplace();
    chart->Crouchs->Normal = std::vector<orvex::Crouch>{{2000, orvex::Point3{0, 1, 0}, true}};
    // Present but empty, so the round trip also shows that an empty value does not come back as a
    // missing one.
    chart->Bookmarks.emplace();
    chart->Tags = std::vector<std::string>{"editor"};
    // Having samples decides the kind of save. Tests that want an existing container updated reset
    // this field first.
    chart->AudioData = std::vector<float>{0.1f, 0.2f};
    chart->DurationInSectonds = 31;
    // A wrong value on purpose: after loading, the hash must be the one computed from the stored
    // text.
    chart->LeaderboardHash = "stale";
    chart->IsInit = false;
    return chart;
}

TEST_F(SerializerTest, SavedChartReadsBackEqualButForTheFieldsTheReaderSets)
{
    for (bool encrypt : {true, false}) {
        SCOPED_TRACE(encrypt ? "encrypted" : "plain");
        m_serializer->SetDoZipEncryption(encrypt);
        auto chart = EditorChart();
        Serializer::SetChartData(chart);
        auto path = m_tmp / (encrypt ? "aes.orvex" : "plain.orvex");
        ASSERT_TRUE(Serializer::SerializeToFile(path.string()).ok());
        EXPECT_FALSE(chart->AudioData.has_value()) << "the samples are not stored";
        EXPECT_FALSE(Serializer::IsBusy());

        auto zip = engine::ZipArchive::open(path);
        ASSERT_TRUE(zip.ok());
        EXPECT_EQ(zip->find("beatmap.meta.bin")->encrypted, encrypt);
        // The password is passed in both rounds; for the plain entry it must make no difference.
        auto text = zip->readText("beatmap.meta.bin", std::string_view(PASSWORD));
        ASSERT_TRUE(text.ok()) << text.message();
        // Both keys have to be written out. Without the first the reader would take the file for
        // an old chart and migrate it, and without the second any chart would come back as a
        // production chart.
        EXPECT_NE(text->find("UpdatedWithMovementPositions"), std::string::npos);
        EXPECT_NE(text->find("ProductionMode"), std::string::npos);

        // Copied after the save, when the samples are already gone from the chart, so AudioData is
        // empty on both sides of the comparison.
        Chart expected = *chart;
        std::shared_ptr<Chart> back;
        ASSERT_TRUE(Serializer::LoadFronFile(path.string(), &back));
        EXPECT_EQ(back->LeaderboardHash, engine::crypto::sha256Hex(*text));
        EXPECT_EQ(back->FilePath, path.string());
        EXPECT_TRUE(back->IsInit);
        EXPECT_EQ(back->DurationInSectonds, 31.0f);
        // The hash, path and IsInit are set by the reader. They are carried over here so that the
        // final comparison covers all the other fields at once.
        expected.LeaderboardHash = back->LeaderboardHash;
        expected.FilePath = back->FilePath;
        expected.IsInit = true;
        EXPECT_EQ(*back, expected);
    }
}

// With no path given, the file name comes from the chart's name: "Night Drive: Reprise!" loses its
// spaces, colon and exclamation mark. The save also writes the full path back into the chart.
TEST_F(SerializerTest, SaveWithoutPathNamesTheFileAfterTheCleanedName)
{
    auto chart = EditorChart();
    Serializer::SetChartData(chart);
    ASSERT_TRUE(Serializer::SerializeToFile().ok());
    const std::string expected = Serializer::CHART_SAVE_PATH() + "NightDriveReprise.orvex";
    EXPECT_EQ(chart->FilePath, expected);
    EXPECT_TRUE(fs::is_regular_file(content() / "CustomSongs" / "NightDriveReprise.orvex"));
}

// Separators are removed but dots stay, so "../../etc/passwd" becomes "....etcpasswd", which can't
// name another folder. Letters outside ASCII count as word characters, while the long dash does
// not. An empty name stays empty.
TEST(SerializerCleanInput, KeepsWordCharactersDotsAtSignsAndHyphens)
{
    struct Case {
        const char* text;
        const char* cleaned;
    } cases[] = {
        {"Night Drive: Reprise!", "NightDriveReprise"},
        {"a.b@c-d_e", "a.b@c-d_e"},
        {"../../etc/passwd", "....etcpasswd"},
        {"C:\\songs\\x", "Csongsx"},
        {"Été 2024 – ßong", "Été2024ßong"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Serializer::CleanInput(c.text), c.cleaned) << c.text;
}

// Of the two sounds in the container only the last, second.wav, gives way to the new file;
// first.ogg, the cover and the track information stay.
TEST_F(SerializerTest, UpdateReplacesChartAndLastAudioAndKeepsTheRest)
{
    auto path = MakeZip("song.orvex", {{"beatmap.meta.bin", "{}"},
                                       {"track.data.json", R"({"duration": "0:31"})"},
                                       {"first.ogg", "first"},
                                       {"cover.png", "png"},
                                       {"second.wav", "second"}});
    auto audio = m_tmp / "new take.ogg";
    orvex::testing::writeFile(audio, "new audio");
    auto chart = EditorChart();
    // Without this the save would build a new container and the other entries would be lost.
    chart->AudioData.reset();
    Serializer::SetChartData(chart);
    Serializer::SetCurrentAudioFileToCompress(audio.string());
    ASSERT_TRUE(Serializer::SerializeToFile(path.string()).ok());
    EXPECT_EQ(Serializer::CurrentAudioFileToCompress(), "");

    auto names = EntryNames(path);
    // Sorted because the order of entries in the archive is not what is being tested.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"beatmap.meta.bin", "cover.png", "first.ogg", "new take.ogg",
                                               "track.data.json"}));
    auto zip = engine::ZipArchive::open(path);
    zip->setPassword(PASSWORD);
    EXPECT_EQ(zip->readText("new take.ogg").valueOr(""), "new audio");
    EXPECT_TRUE(zip->find("new take.ogg")->encrypted);
    ASSERT_TRUE(Serializer::LoadFronFile(path.string()));
    EXPECT_EQ(Serializer::ChartData()->Name, "Night Drive: Reprise!");
    EXPECT_EQ(Serializer::ChartData()->DurationInSectonds, 31.0f);
}

// The samples make the save start afresh, so the old sound and the cover go. No audio file is
// pending, which leaves the chart as the sole entry.
TEST_F(SerializerTest, ChartWithSamplesMakesANewContainer)
{
    auto path = MakeZip("song.orvex", {{"beatmap.meta.bin", "{}"}, {"old.ogg", "old"}, {"cover.png", "png"}});
    Serializer::SetChartData(EditorChart());
    ASSERT_TRUE(Serializer::SerializeToFile(path.string()).ok());
    EXPECT_EQ(EntryNames(path), (std::vector<std::string>{"beatmap.meta.bin"}));
}

TEST_F(SerializerTest, FailedSaveLeavesTheOldContainerWhole)
{
    struct Case {
        const char* what;
        bool withSamples;  // true: a new container would replace the old one
    } cases[] = {{"update", false}, {"new container", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto path = MakeZip("song.orvex", {{"beatmap.meta.bin", CURRENT_TEXT}, {"old.ogg", "old"}});
        const std::string before = orvex::testing::readFile(path);
        auto chart = EditorChart();
        if (!c.withSamples) chart->AudioData.reset();
        Serializer::SetChartData(chart);
        // The audio file doesn't exist, so the save fails on both paths while the old container is
        // still there to compare.
        Serializer::SetCurrentAudioFileToCompress((m_tmp / "missing.ogg").string());
        auto saved = Serializer::SerializeToFile(path.string());
        EXPECT_FALSE(saved.ok());
        EXPECT_EQ(orvex::testing::readFile(path), before);
        EXPECT_FALSE(Serializer::IsBusy());
        // Cleared after a failure too, so a later save does not trip over the same missing file.
        EXPECT_EQ(Serializer::CurrentAudioFileToCompress(), "");
        // No temporary files are left beside it.
        EXPECT_EQ(engine::files::listFiles(m_tmp.path(), ".orvex").size(), 1u);
        ASSERT_TRUE(Serializer::LoadFronFile(path.string()));
        EXPECT_EQ(Serializer::ChartData()->Name, "Kept");
    }
}

}  // namespace
}  // namespace charttest
