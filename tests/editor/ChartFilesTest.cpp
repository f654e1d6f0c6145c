/*
 * These tests save charts through ChartFiles into real containers on disk, then reopen them or
 * read their entries back to compare. The fixture makes a chart with decoded audio and one rail on
 * Hard, so a round trip can check song data, samples and notes together. The first tests cover a
 * new chart and a second save of an opened one. The later ones cover refused saves, which must
 * leave what is on disk untouched, and the separate results Open gives for containers it cannot
 * fully load.
 */
#include "tests/editor/charts/SerializerFixture.h"

#include "editor/ChartFiles.h"
#include "editor/NotePlacement.h"
#include "editor/TrackTimeline.h"
#include "engine/util/Files.h"

#include <fstream>
#include <iterator>

namespace charttest {
namespace {

using orvex::NaVu::ChartFiles;
using orvex::NaVu::TrackTimeline;

// Reads the whole file in binary mode, so bytes compare exactly with no line-end translation. The
// empty iterator marks the end of the stream. A file that cannot be opened yields an empty string,
// not an error.
std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test builds its own charts, and a test that needs a file on disk first saves one or makes a
// small zip.
class ChartFilesTest : public SerializerTest {
protected:
    fs::path Ogg() const { return fs::path(ORVEX_SOURCE_DIR) / "content/songs/Mirela Voss-Lantern Run/audio.ogg"; }

    // A new chart from the start form with its audio decoded and a rail on Hard.
    std::shared_ptr<Chart> MadeChart()
    {
        // The title has spaces, a colon and an exclamation mark on purpose: the saved file must be
        // named NightDriveReprise, with only the letters kept.
        auto chart = ChartFiles::NewChart("Night Drive: Reprise!", "Mirela Voss", "audio.ogg");
        // EXPECT is used because gtest's ASSERT macros return without a value, which does not
        // compile in a function that returns a chart.
        EXPECT_TRUE(ChartFiles::DecodeAudioInto(Ogg().string(), *chart).ok());
        // The rail is filed under time 1000 and its depth comes from that same time. Its one
        // segment ends at the depth of 2500, so the note has segment data for the round trip to
        // compare.
        orvex::Note rail(0.1f, 0.2f, TrackTimeline::Depth(1000), "r", -1, orvex::Note::NoteType::RightHanded);
        rail.Segments = std::vector<orvex::Note::Point>{{0.2f, 0.2f, TrackTimeline::Depth(2500)}};
        (*chart->Track->Hard)[1000].push_back(rail);
        return chart;
    }
};

TEST_F(ChartFilesTest, ANewChartSavesWithItsAudioAndReopensWithIt)
{
    auto chart = MadeChart();
    ASSERT_TRUE(chart->AudioData);
    // Counted before the save, so the later checks can tell whether saving emptied or changed the
    // samples held in memory.
    const auto samples = chart->AudioData->size();
    ASSERT_GT(samples, 0u);

    // The action takes the BPM and offset as arguments. 128 and 250 must reach the file, since the
    // reopened chart is checked for both.
    ASSERT_TRUE(ChartFiles::SaveChartAction(*chart, 128, 250, Ogg().string()).ok());
    const fs::path saved = content() / "CustomSongs" / "NightDriveReprise.orvex";
    EXPECT_EQ(fs::path(chart->FilePath), saved);
    EXPECT_EQ(chart->AudioData->size(), samples) << "the editor keeps its samples";
    // The banner comes up at the end of a frame, so one frame runs before the dialog is checked.
    Frame();
    EXPECT_EQ(m_dialogs->messageText(), "Chart Saved!");

    auto zip = engine::ZipArchive::open(saved);
    ASSERT_TRUE(zip.ok());
    // The audio entry is read with the container's password and must match the source file byte
    // for byte, so the save stores the original file, not a new encoding of the decoded samples.
    auto audio = zip->readText("audio.ogg", std::string_view(PASSWORD));
    ASSERT_TRUE(audio.ok()) << audio.message();
    const std::string original = Bytes(Ogg());
    EXPECT_EQ(*audio, original);

    std::shared_ptr<Chart> back;
    // ASSERT stops the test here on failure, because the lines below dereference the reopened
    // chart.
    ASSERT_EQ(ChartFiles::Open(saved.string(), back), ChartFiles::OpenResult::Opened);
    EXPECT_EQ(back->BPM, 128);
    EXPECT_EQ(back->Offset, 250);
    EXPECT_EQ(back->EditorVersion, "1.1-alpha.3");
    EXPECT_EQ(back->FilePath, saved.string());
    ASSERT_TRUE(back->AudioData);
    EXPECT_EQ(back->AudioData->size(), samples);
    EXPECT_EQ(back->AudioChannels, chart->AudioChannels);
    EXPECT_EQ(back->AudioFrecuency, chart->AudioFrecuency);
    EXPECT_EQ(back->Track->Hard->at(1000)[0].Segments, chart->Track->Hard->at(1000)[0].Segments);
}

// A save into an existing container is an update: new chart data goes in while the audio and
// unrelated entries stay. The second save passes no audio path, so the audio found afterwards can
// only be the entry already there.
TEST_F(ChartFilesTest, AnOpenedChartSavesIntoItsOwnContainerAndKeepsItsOtherEntries)
{
    auto chart = MadeChart();
    ASSERT_TRUE(ChartFiles::Save(*chart, Ogg().string()).ok());
    const fs::path saved = chart->FilePath;
    {
        // Entries another tool added: they stay through the editor's saves.
        auto zip = engine::ZipArchive::open(saved, engine::ZipArchive::Mode::Write);
        ASSERT_TRUE(zip.ok());
        ASSERT_TRUE(zip->writeText("track.data.json", R"({"duration": "0:42"})", {}).ok());
        // Closing is checked so that a failed write shows up here. The archive is also finished
        // before Open reads the same path.
        ASSERT_TRUE(zip->close().ok());
    }
    std::shared_ptr<Chart> opened;
    ASSERT_EQ(ChartFiles::Open(saved.string(), opened), ChartFiles::OpenResult::Opened);
    (*opened->Track->Easy)[500].push_back(
        orvex::Note(0, 0, TrackTimeline::Depth(500), "e", -1, orvex::Note::NoteType::LeftHanded));
    ASSERT_TRUE(ChartFiles::Save(*opened, "").ok());

    auto names = EntryNames(saved);
    EXPECT_NE(std::find(names.begin(), names.end(), "track.data.json"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "audio.ogg"), names.end());
    std::shared_ptr<Chart> again;
    ASSERT_EQ(ChartFiles::Open(saved.string(), again), ChartFiles::OpenResult::Opened);
    // The size counts times, not notes: the one note added at 500 makes one entry.
    EXPECT_EQ(again->Track->Easy->size(), 1u);
    // The duration comes from the added entry: "0:42" is read as 42 seconds.
    EXPECT_EQ(again->DurationInSectonds, 42.0f);
}

TEST_F(ChartFilesTest, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    auto chart = MadeChart();
    ASSERT_TRUE(ChartFiles::Save(*chart, Ogg().string()).ok());
    // The container turned into something that is no archive: the update cannot open it.
    {
        // The temporary stream truncates the file and closes at the end of the statement, so the
        // bytes are on disk before the save runs.
        std::ofstream(chart->FilePath, std::ios::binary) << "not a zip";
    }
    Frame();
    // The count is taken after a frame, so a banner still waiting from earlier is not mistaken for
    // the one the failed save must raise.
    const int shown = m_dialogs->shownCount();
    EXPECT_FALSE(ChartFiles::SaveChartAction(*chart, 120, 0, "").ok());
    Frame();
    EXPECT_EQ(m_dialogs->shownCount(), shown + 1);
    EXPECT_EQ(m_dialogs->dialogType(), orvex::Navu_DialogManager::DialogType::Alert);
    EXPECT_EQ(m_dialogs->messageText(), "Save was aborted");
    EXPECT_EQ(Bytes(chart->FilePath), "not a zip");

    // A new chart of the same name would replace that song: refused, the song kept.
    const std::string before = Bytes(chart->FilePath);
    // Same title, but a fresh chart with no FilePath, so it counts as new and its name collides
    // with the existing file.
    auto sameName = MadeChart();
    EXPECT_FALSE(ChartFiles::Save(*sameName, Ogg().string()).ok());
    EXPECT_EQ(Bytes(chart->FilePath), before);
    // A refused save must not assign a path. Otherwise the next save would treat the chart as one
    // that already owns that file.
    EXPECT_TRUE(sameName->FilePath.empty());
    // Nothing of "?!" is left once the punctuation is dropped, so there is no file name to save
    // under.
    auto unnamed = ChartFiles::NewChart("?!", "A", "audio.ogg");
    EXPECT_FALSE(ChartFiles::Save(*unnamed, Ogg().string()).ok());

    // A new chart without an audio file is refused before anything is written.
    auto fresh = ChartFiles::NewChart("Fresh", "A", "");
    EXPECT_FALSE(ChartFiles::Save(*fresh, "").ok());
    EXPECT_FALSE(fs::exists(content() / "CustomSongs" / "Fresh.orvex"));
}

// Three results are told apart: readable data with no audio entry, an audio entry that does not
// decode, and a path where no file exists. After all three, the output pointer must be null.
TEST_F(ChartFilesTest, OpeningTellsAContainerWithoutAudioFromOneWhoseAudioIsBroken)
{
    const std::string text = R"({"Name": "Silent", "BPM": 120, "UpdatedWithMovementPositions": true})";
    std::shared_ptr<Chart> out;
    EXPECT_EQ(ChartFiles::Open(MakeZip("silent.orvex", {{"beatmap.meta.bin", text}}).string(), out),
              ChartFiles::OpenResult::NoAudio);
    EXPECT_EQ(
        ChartFiles::Open(MakeZip("broken.orvex", {{"beatmap.meta.bin", text}, {"song.ogg", "garbage"}}).string(), out),
        ChartFiles::OpenResult::AudioUnreadable);
    EXPECT_EQ(ChartFiles::Open((m_tmp / "none.orvex").string(), out), ChartFiles::OpenResult::Unreadable);
    EXPECT_EQ(out, nullptr);
}

}  // namespace
}  // namespace charttest
