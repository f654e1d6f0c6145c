/*
 * Tests how a song's audio is unpacked from its zip container into a temporary folder and how a
 * clip is loaded from a file. Most tests build a container with MakeZip, pass it to
 * GetAudioClipFromZip and compare the path given to the callback with the files on disk. A direct
 * call runs the callback before it returns; a threaded one needs WaitForBackgroundWork and then a
 * Frame. An empty path reports that no audio was found or that extraction failed.
 */
#include "tests/editor/charts/SerializerFixture.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/util/Files.h"

#include <chrono>
#include <optional>

namespace charttest {
namespace {

// Every regular file under `folder`, relative to it.
std::vector<std::string> FilesUnder(const fs::path& folder)
{
    // A folder that was never created counts as empty; the directory iterator would throw on it.
    std::vector<std::string> out;
    if (!fs::exists(folder)) return out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (e.is_regular_file()) out.push_back(fs::relative(e.path(), folder).generic_string());
    }
    // Directory iteration has no fixed order, so sorting is what allows a comparison with a
    // written-out list.
    std::sort(out.begin(), out.end());
    return out;
}

class SerializerAudioTest : public SerializerTest {
protected:
    std::string SongFolder(const std::string& container) const
    {
        // The folder is named after the container file with its extension, and the closing slash
        // lets callers append an entry name directly.
        return Serializer::CHART_TEMP_PATH() + "/" + container + "/";
    }
};

TEST_F(SerializerAudioTest, ExtractsOnlyAudioEntriesAndHandsOverTheLastOne)
{
    // Two entries qualify, and both are encrypted. "what?.ogg" is skipped, and "LOUD.OGG" too
    // because the extension is matched with its case.
    auto path = MakeZip("song.orvex", {{"beatmap.meta.bin", "{}"},
                                       {"intro.ogg", "intro", true},
                                       {"cover.png", "png"},
                                       {"what?.ogg", "skipped"},
                                       {"LOUD.OGG", "wrong case"},
                                       {"main.wav", "main", true}});
    std::vector<std::string> handed;
    Serializer::GetAudioClipFromZip(path.string(), [&](const std::string& p) { handed.push_back(p); });
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], SongFolder("song.orvex") + "main.wav");
    EXPECT_EQ(orvex::testing::readFile(handed[0]), "main");
    // The intro is unpacked as well, although only the last audio entry reaches the callback.
    EXPECT_EQ(FilesUnder(content() / ".tempExt"),
              (std::vector<std::string>{"song.orvex/intro.ogg", "song.orvex/main.wav"}));
    // Unpacking alone does not finish the job: these flags change over only when GetAudioClip has
    // loaded a clip, as the last test shows.
    EXPECT_TRUE(Serializer::IsExtratingClip());
    EXPECT_FALSE(Serializer::ClipExtratedComplete());
}

TEST_F(SerializerAudioTest, ThreadedExtractionsEachCompleteOnTheMainThreadWithTheirOwnResult)
{
    auto first = MakeZip("first.orvex", {{"a.ogg", "a"}});
    auto second = MakeZip("second.orvex", {{"b.wav", "b"}});
    auto silent = MakeZip("silent.orvex", {{"beatmap.meta.bin", "{}"}});
    // An unset optional means the callback never ran, while an empty string means it ran without a
    // result. The checks below rely on this difference.
    std::optional<std::string> a, b, none;
    bool offMainThread = false;
    // Each callback writes into the optional it was made for, so all three must live until Frame
    // has delivered the results.
    auto keep = [&](std::optional<std::string>& slot) {
        return [&](const std::string& p) {
            offMainThread = offMainThread || !engine::MainThreadQueue::IsMainThread();
            slot = p;
        };
    };
    Serializer::GetAudioClipFromZip(first.string(), keep(a), true);
    Serializer::GetAudioClipFromZip(second.string(), keep(b), true);
    Serializer::GetAudioClipFromZip(silent.string(), keep(none), true);
    // The workers are done after this line, so values still unset prove that delivery waits for a
    // frame and not for the extraction.
    engine::WaitForBackgroundWork();
    EXPECT_FALSE(a || b || none) << "results wait for the main thread's frame";
    Frame();
    EXPECT_FALSE(offMainThread);
    EXPECT_EQ(a, SongFolder("first.orvex") + "a.ogg");
    EXPECT_EQ(b, SongFolder("second.orvex") + "b.wav");
    EXPECT_EQ(none, "") << "no audio entry hands over nothing, not the container";
}

TEST_F(SerializerAudioTest, NoContainerMeansNoCallback)
{
    int calls = 0;
    Serializer::GetAudioClipFromZip("", [&](const std::string&) { ++calls; });
    Serializer::GetAudioClipFromZip((m_tmp / "gone.orvex").string(), [&](const std::string&) { ++calls; }, true);
    // A threaded callback could arrive only after both steps, so without them a count of zero
    // would prove nothing.
    engine::WaitForBackgroundWork();
    Frame();
    EXPECT_EQ(calls, 0);
}

TEST_F(SerializerAudioTest, BrokenContainerHandsOverTheEmptyText)
{
    auto path = m_tmp / "broken.orvex";
    // The file exists but can't be read as a zip. Unlike a missing container, this one does run
    // the callback, with an empty path.
    orvex::testing::writeFile(path, "not a zip at all");
    std::optional<std::string> direct, threaded;
    Serializer::GetAudioClipFromZip(path.string(), [&](const std::string& p) { direct = p; });
    EXPECT_EQ(direct, "");
    auto lines = ErrorLogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("Exception while extractig audio")) << lines[0];

    // Capturing starts after the direct call, so only the message of the threaded one can match.
    engine::LogCapture capture;
    Serializer::GetAudioClipFromZip(
        path.string(), [&](const std::string& p) { threaded = p; }, true);
    engine::WaitForBackgroundWork();
    Frame();
    EXPECT_EQ(threaded, "");
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "Exception on Extract thread "));
}

TEST_F(SerializerAudioTest, AnAudioEntryOverTheBoundFailsAndLeavesNothingBehind)
{
    // The bound is inclusive: 64 bytes pass and 65 are refused.
    Serializer::limits.audioEntryBytes = 64;
    auto atBound = MakeZip("fits.orvex", {{"beatmap.meta.bin", "{}"}, {"song.ogg", std::string(64, 'a')}});
    auto over = MakeZip("over.orvex", {{"beatmap.meta.bin", "{}"}, {"song.ogg", std::string(65, 'b'), true}});
    std::optional<std::string> fits, refused;
    Serializer::GetAudioClipFromZip(atBound.string(), [&](const std::string& p) { fits = p; });
    Serializer::GetAudioClipFromZip(over.string(), [&](const std::string& p) { refused = p; });
    EXPECT_EQ(fits, SongFolder("fits.orvex") + "song.ogg");
    EXPECT_EQ(refused, "");
    const auto lines = ErrorLogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("larger than 64 bytes"), std::string::npos) << lines[0];
    // No part of the refused entry remains, not even a temporary file. Only regular files are
    // listed, so an empty folder would go unnoticed.
    EXPECT_EQ(FilesUnder(content() / ".tempExt"), (std::vector<std::string>{"fits.orvex/song.ogg"}));
}

TEST_F(SerializerAudioTest, AStartSweepsUnfinishedExtractionsAndKeepsWholeOnes)
{
    const fs::path song = content() / ".tempExt" / "song.orvex";
    fs::create_directories(song);
    orvex::testing::writeFile(song / "main.ogg", "whole");
    // An unfinished extraction is known by its whole name pattern, a leading dot plus ".tmp-" and
    // an ending. The next file has only the dot and must stay.
    orvex::testing::writeFile(song / ".main.ogg.tmp-Ab12Cd", "cut short");
    orvex::testing::writeFile(song / ".hidden-but-mine.ogg", "not an extraction's");
    // The sweep belongs to the start, and the fixture's Serializer has already started, so a new
    // one takes its place. m_serializer must not be used after this.
    engine::Object::DestroyImmediate(m_serializer->gameObject());
    engine::GameObject::Create("[Serializer]")->AddComponent<Serializer>();
    Frame();
    ASSERT_TRUE(Serializer::Initialized());
    EXPECT_EQ(FilesUnder(content() / ".tempExt"),
              (std::vector<std::string>{"song.orvex/.hidden-but-mine.ogg", "song.orvex/main.ogg"}));
}

TEST_F(SerializerAudioTest, HostileEntryNamesStayInsideTheSongFolder)
{
    // Only the last part of each name is kept, whether it is split by slashes or backslashes, so
    // "deep/nested/inner.ogg" lands as "inner.ogg".
    auto path = MakeZip("evil.orvex", {{"../../../escape.ogg", "1"},
                                       {"/tmp/absolute.ogg", "2"},
                                       {"..\\..\\back.wav", "3"},
                                       {"deep/nested/inner.ogg", "4"}});
    std::optional<std::string> handed;
    Serializer::GetAudioClipFromZip(path.string(), [&](const std::string& p) { handed = p; });
    EXPECT_EQ(handed, SongFolder("evil.orvex") + "inner.ogg");
    // The listing covers all roots, not just the song folder. Followed literally,
    // "../../../escape.ogg" would climb past .tempExt and OrvexTullasUC and show up as
    // "0/escape.ogg".
    EXPECT_EQ(FilesUnder(m_tmp.path() / "roots"),
              (std::vector<std::string>{
                  "0/OrvexTullasUC/.tempExt/evil.orvex/absolute.ogg", "0/OrvexTullasUC/.tempExt/evil.orvex/back.wav",
                  "0/OrvexTullasUC/.tempExt/evil.orvex/escape.ogg", "0/OrvexTullasUC/.tempExt/evil.orvex/inner.ogg"}));
    EXPECT_FALSE(fs::exists(m_tmp / "escape.ogg"));
}

TEST_F(SerializerAudioTest, GetAudioClipLoadsTheFileAndCanDeleteIt)
{
    // A tiny WAV: 8 frames of silence, mono, 8 kHz, 16 bit.
    std::string wav = "RIFF";
    // WAV stores numbers with the low byte first. Shifting gives that order whatever the byte
    // order of the machine.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        for (int i = 0; i < 2; ++i) wav.push_back(static_cast<char>(v >> (8 * i)));
    };
    // The size counts everything after this field: 36 bytes of remaining header plus 16 bytes of
    // samples.
    u32(36 + 16);
    wav += "WAVEfmt ";
    // The format block has 16 bytes: PCM, one channel, 8000 frames a second, 8000 * 2 = 16000
    // bytes a second, 2 bytes a frame and 16 bits a sample.
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    wav += "data";
    // 8 frames of 2 bytes each make 16 bytes of data.
    u32(16);
    wav += std::string(16, '\0');
    auto file = m_tmp / "clip.wav";
    orvex::testing::writeFile(file, wav);

    bool called = false;
    m_serializer->StartCoroutine(m_serializer->GetAudioClip(file.string(), true, [&] { called = true; }));
    // The clip decodes on a worker; frames run until the routine has it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!called && std::chrono::steady_clock::now() < deadline) Frame();
    // The time limit makes a clip that never arrives fail here instead of hanging the run.
    ASSERT_TRUE(called);
    ASSERT_NE(Serializer::ExtractedClip(), nullptr);
    EXPECT_EQ(Serializer::ExtractedClip()->samples(), 8);
    EXPECT_TRUE(Serializer::ClipExtratedComplete());
    EXPECT_FALSE(Serializer::IsExtratingClip());
    // The true passed to GetAudioClip asks for the source file to be removed after loading.
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace charttest
