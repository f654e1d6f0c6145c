/*
 * Drives song records through audio loading, note and obstacle counting, clip caching and chart
 * tags, then checks how a provider collects records from an object tree. Loading is asynchronous:
 * InitAudioClip may start a background extraction whose answer reaches the record in a frame step,
 * and a web request then reads the extracted file. Tests therefore wait for the workers and step
 * the runtime before they look at the flags. Engine state and the statics of Serializer and
 * OrvexsFinder outlive a single test, so the fixtures reset what they use before and after.
 */
#include "charts/CustomSongClipsCache.h"
#include "charts/Game_Track.h"
#include "charts/Game_TrackProvider.h"
#include "charts/Game_Track_Kelvo.h"
#include "charts/OrvexsFinder.h"
#include "charts/Serializer.h"
#include "engine/core/Application.h"
#include "engine/core/BackgroundTask.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/util/ZipArchive.h"
#include "engine/web/WebClient.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace orvex;

// A mono 16-bit WAV of `seconds` of silence at 8 kHz.
void WriteWav(const fs::path& file, int seconds)
{
    // Two bytes per mono 16-bit frame: 2 seconds give 16000 frames and 32000 bytes.
    const std::uint32_t rate = 8000, frames = rate * static_cast<std::uint32_t>(seconds), bytes = frames * 2;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Integers are written in host byte order, which matches the little-endian fields of WAV on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte prefix: a 44-byte header minus 8, plus the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // A 16-byte format chunk follows: PCM, one channel, sample rate, bytes per second, bytes per
    // frame, bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    std::string silence(bytes, '\0');
    out.write(silence.data(), silence.size());
}

std::string ReadBytes(const fs::path& file)
{
    // Binary mode keeps the archive entry byte for byte equal to the file. A file that can't be
    // opened gives an empty string.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// 100 samples at 100 Hz, so a one-second clip. The cache tests tell clips apart by name alone.
engine::AudioClipPtr Clip(const std::string& name) { return engine::AudioClip::Create(name, 100, 1, 100, false); }

// Gives each test its own folder and clean global state, with helpers that build containers and
// carry a load to its end.
class SongRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        Serializer::ResetStatics();
        OrvexsFinder::ResetStatics();
        engine::Application::Settings s;
        s.persistentDataPath = (dir / "data").string();
        engine::Application::Configure(s);
        Serializer::SetPathToUse(dir.path().string());
    }
    void TearDown() override
    {
        // Workers must finish first, or one could still use the engine or the statics while they
        // are reset. The folder is a member, so it outlives this call.
        engine::WaitForBackgroundWork();
        engine::ResetEngine();
        Serializer::ResetStatics();
        OrvexsFinder::ResetStatics();
    }
    template <class T>
    T* Record()
    {
        return engine::GameObject::Create("Record")->AddComponent<T>();
    }
    // Where the container reader extracts the audio of `container`.
    static fs::path ExtractFolder(const std::string& container)
    {
        // The folder carries the container's full file name, extension included: "song.orvex"
        // extracts into a folder called "song.orvex".
        return fs::path(Serializer::CHART_TEMP_PATH()) / container;
    }
    // A song container under "CustomSongs", with a 2 s audio entry `audioEntry` when given.
    fs::path Container(const std::string& name, const std::string& audioEntry) const
    {
        fs::path path = dir / "CustomSongs" / name;
        fs::create_directories(path.parent_path());
        auto zip = engine::ZipArchive::open(path, engine::ZipArchive::Mode::Create);
        EXPECT_TRUE(zip.ok());
        EXPECT_TRUE(zip->writeText(Serializer::CHART_ENTRY, "{}").ok());
        if (!audioEntry.empty()) {
            // The WAV is a scratch file outside the container, and each call overwrites it.
            WriteWav(dir / "audio.wav", 2);
            EXPECT_TRUE(zip->writeText(audioEntry, ReadBytes(dir / "audio.wav")).ok());
        }
        // A zip's directory is written at its end, so the container has to be closed before a
        // reader can open it.
        EXPECT_TRUE(zip->close().ok());
        return path;
    }
    // The extraction thread finishes and its answer reaches the main thread.
    static void FinishExtraction()
    {
        // The order matters: stepping before the worker is done would deliver nothing, and the
        // record would still be loading.
        engine::WaitForBackgroundWork();
        engine::Runtime::Step(1.0 / 72.0);
    }
    // Frames until the record's load ends: the file is read on the web
    // client's worker, so each frame first lets it finish what it holds.
    static void RunUntilIdle(SongRecord* r)
    {
        // 720 frames are 10 simulated seconds. The bound lets a load that never ends fail the
        // assertions that follow, not hang the test run.
        for (int i = 0; i < 720 && r->SongIsLoading; ++i) {
            engine::WebClient::Default().WaitUntilIdle(std::chrono::seconds(10));
            engine::Runtime::Step(1.0 / 72.0);
        }
    }
    orvex::testing::TempDir dir;
};

TEST_F(SongRecordTest, DurationShowsMinutesAndSecondsOnly)
{
    struct Case {
        int seconds;
        const char* text;
    };
    // Hours are dropped, not carried into the minutes: 3725 s is 1 h 2 min 5 s and shows "02:05".
    for (Case c : {Case{0, "00:00"}, Case{65, "01:05"}, Case{3725, "02:05"}, Case{3599, "59:59"}})
        EXPECT_EQ(SongRecord::GetDurationFormated(c.seconds), c.text);
}

TEST_F(SongRecordTest, FileUrlEscapesEachSegment)
{
    // Slashes stay as separators, while '#' and '%' must be escaped, or a URL parser would take
    // them for a fragment and an escape sequence.
    EXPECT_EQ(SongRecord::FileUrl("/a b/#1%/x.ogg"), "file:///a%20b/%231%25/x.ogg");
    // Only the base name of the chart's entry counts; the container's own folder holds it.
    EXPECT_EQ(SongRecord::ExtractedAudioPath("/t", "/s/My Song.orvex", "../../etc/x.ogg"), "/t/My Song.orvex/x.ogg");
    // A backslash separates folders too, so a chart written with Windows paths still yields just
    // y.wav.
    EXPECT_EQ(SongRecord::ExtractedAudioPath("/t", "/s/a.orvex", "dir\\..\\y.wav"), "/t/a.orvex/y.wav");
    // A name with no usable base name gives an empty path, not the folder itself.
    EXPECT_EQ(SongRecord::ExtractedAudioPath("/t", "/s/a.orvex", ".."), "");
    EXPECT_EQ(SongRecord::ExtractedAudioPath("/t", "/s/a.orvex", ""), "");
}

TEST_F(SongRecordTest, ExtractedAudioInAnAwkwardlyNamedContainerLoads)
{
    auto* r = Record<Game_Track>();
    r->m_name = "Song";
    r->FilePath = (dir / "CustomSongs" / "A #1 100%.orvex").string();
    r->SongDataName = "sub/../track.wav";
    // The container itself is not created. Its audio is placed where extraction would leave it, so
    // InitAudioClip can go straight to the request. "sub/../track.wav" counts only as track.wav.
    WriteWav(ExtractFolder("A #1 100%.orvex") / "track.wav", 3);
    std::vector<std::string> loaded;
    r->AudioClipIsLoaded.Add([&](std::string name) { loaded.push_back(name); });
    r->InitAudioClip();
    EXPECT_TRUE(r->SongIsLoading);
    RunUntilIdle(r);
    ASSERT_TRUE(r->SongDataIntilialized);
    ASSERT_NE(r->SongClip(), nullptr);
    EXPECT_EQ(r->DurationOnSeconds, 3);
    EXPECT_EQ(r->TrackDuration(), "00:03");
    EXPECT_EQ(loaded, std::vector<std::string>{"Song"});
}

TEST_F(SongRecordTest, AudioLoadStateMachine)
{
    auto* r = Record<Game_Track>();
    r->m_name = "Song";
    r->SongDataName = "track.wav";
    int raised = 0;
    r->AudioClipIsLoaded.Add([&](std::string) { ++raised; });

    // A container without audio: the extraction hands back "", both flags end false.
    r->FilePath = Container("silent.orvex", "").string();
    r->InitAudioClip();
    EXPECT_TRUE(r->SongIsLoading);
    FinishExtraction();
    EXPECT_FALSE(r->SongIsLoading);
    EXPECT_FALSE(r->SongDataIntilialized);
    EXPECT_EQ(raised, 0);

    // An inactive record ignores the extraction's answer and stays loading;
    // three more calls clear it without starting anything.
    r->FilePath = Container("song.orvex", "track.wav").string();
    r->InitAudioClip();
    // Deactivated after the extraction starts and before its answer is delivered, so the answer
    // meets an inactive record.
    r->gameObject()->SetActive(false);
    FinishExtraction();
    // Reactivating does not bring the missed answer back: the record still counts as loading.
    r->gameObject()->SetActive(true);
    EXPECT_TRUE(r->SongIsLoading);
    // The first two calls leave the flag set and the third clears it, so a lost answer can't block
    // the record for good.
    for (int i = 1; i <= 3; ++i) {
        r->InitAudioClip();
        EXPECT_EQ(r->SongIsLoading, i < 3) << i;
    }
    EXPECT_FALSE(r->SongDataIntilialized);

    // The next call finds the audio the extraction left in the song's folder.
    ASSERT_TRUE(fs::is_regular_file(ExtractFolder("song.orvex") / "track.wav"));
    r->InitAudioClip();
    EXPECT_TRUE(r->SongIsLoading);
    RunUntilIdle(r);
    EXPECT_TRUE(r->SongDataIntilialized);
    EXPECT_EQ(r->DurationOnSeconds, 2);
    EXPECT_EQ(raised, 1);

    // A request that fails (the extracted file is gone) fails the load, nothing raised.
    fs::remove(ExtractFolder("song.orvex") / "track.wav");
    // SongDataIntilialized is still true from the load before, so the failed one must also take it
    // back to false.
    r->InitAudioClip();
    RunUntilIdle(r);
    EXPECT_FALSE(r->SongIsLoading);
    EXPECT_FALSE(r->SongDataIntilialized);
    EXPECT_EQ(raised, 1);
}

TEST_F(SongRecordTest, ExtractionThroughTheReaderOpensOnlyTheEntrysBaseName)
{
    // The chart names its audio with a path; the reader extracts the entry
    // under its base name into the song's own folder, and that is what loads.
    auto* r = Record<Game_Track_Kelvo>();
    r->IsCustomSong = true;
    r->FilePath = Container("My #2 50%.orvex", "inner/track.wav").string();
    // The chart's path and the archive's "inner/track.wav" differ, and only the base name they
    // share links them.
    r->SongDataName = "../../inner/track.wav";
    r->InitAudioClip();
    // Two waits are needed: the first delivers the extraction's answer, which starts the request,
    // and the second runs that request to its end.
    FinishExtraction();
    RunUntilIdle(r);
    ASSERT_TRUE(r->SongDataIntilialized);
    // Both paths are normalised, so differences in spelling such as doubled separators don't
    // count.
    EXPECT_EQ(fs::path(r->mediaFilePath).lexically_normal(),
              (ExtractFolder("My #2 50%.orvex") / "track.wav").lexically_normal());
    EXPECT_EQ(r->DurationOnSeconds, 2);
}

TEST_F(SongRecordTest, NoteAndObstacleCounts)
{
    NoteMap notes;
    // Keys are times in milliseconds and each holds a list. Totals count notes, not keys, so these
    // two keys make 3.
    notes[100.0f] = {Note{}, Note{}};
    notes[5000.0f] = {Note{}};
    Beats beats;
    beats.Easy = notes;
    // A single note here exposes a wrong choice of difficulty: it would give 1 where Easy gives 3.
    beats.Hard = NoteMap{{1.0f, {Note{}}}};
    Crouchs crouchs;
    crouchs.Easy = std::vector<Crouch>(3);
    Slides slides;
    slides.Easy = std::vector<Slide>(2);
    Squares squares;
    squares.Easy = std::vector<Square>(4);
    Triangles triangles;
    triangles.Easy = std::vector<Triangle>(1);

    auto* plain = Record<Game_Track>();
    auto* selected = Record<Game_Track_Kelvo>();
    for (SongRecord* r : {static_cast<SongRecord*>(plain), static_cast<SongRecord*>(selected)}) {
        r->TrackBeats = beats;
        r->TrackCrouchs = crouchs;
        r->TrackSlides = slides;
        r->TrackSquares = squares;
        r->TrackTriangles = triangles;
        r->m_difficulty = TrackDifficulty::NONE;  // outside 1..5 counts Easy
    }
    EXPECT_EQ(plain->GetCurrentObstaclesTotal(), 5);
    // The selected record adds all four kinds, 3 crouches + 2 slides + 4 squares + 1 triangle =
    // 10, while the plain one stops at 5.
    EXPECT_EQ(selected->GetCurrentObstaclesTotal(), 10);

    // The plain record caches until IntTrackData.
    EXPECT_EQ(plain->GetCurrentNotesTotal(), 3);
    // This key held two notes, so a fresh count would be 1. Still reading 3 proves the cached
    // total is used.
    plain->TrackBeats->Easy->erase(100.0f);
    EXPECT_EQ(plain->GetCurrentNotesTotal(), 3);
    plain->IntTrackData();
    EXPECT_EQ(plain->GetCurrentNotesTotal(), 1);

    // The selected record counts only notes before the audio's end, and -1 while unknown.
    EXPECT_EQ(selected->GetCurrentNotesTotal(), -1);
    // The end is exclusive: 5 s is 5000 ms, so the note at 5000 is left out and the two at 100
    // remain. At 6 s all 3 count.
    selected->DurationOnSeconds = 5;
    EXPECT_EQ(selected->GetCurrentNotesTotal(), 2);
    selected->DurationOnSeconds = 6;
    EXPECT_EQ(selected->GetCurrentNotesTotal(), 3);
    // Beat measure at 120 BPM: key 256 is 2000 ms, key 768 is 6000 ms.
    selected->UsingBeatMeasure = true;
    // At 120 BPM a beat lasts 500 ms and spans 64 key units: 256 is 4 beats or 2000 ms, 768 is 12
    // beats or 6000 ms. With a 6 s song the second note falls exactly on the end and is not
    // counted.
    selected->SongBPMFloat = 120.0f;
    selected->TrackBeats->Easy = NoteMap{{256.0f, {Note{}}}, {768.0f, {Note{}}}};
    EXPECT_EQ(selected->GetCurrentNotesTotal(), 1);
}

TEST_F(SongRecordTest, ClipCacheEvictsTheOldestAndKeepsClipsOthersHold)
{
    CustomSongClipsCache cache;
    std::vector<engine::AudioClipPtr> clips;
    // Five clips fill the cache, so the next new key has to push one out.
    for (int i = 0; i < 5; ++i) {
        clips.push_back(Clip("c" + std::to_string(i)));
        cache.Add("s" + std::to_string(i), clips.back());
    }
    // The weak pointer observes the clip without keeping it alive, which lets the test see when
    // the last owner lets go.
    std::weak_ptr<engine::AudioClip> first = clips[0];
    engine::AudioClipPtr playing = clips[0];  // the play state still holds it
    // From here on only the cache and `playing` own clips, so an eviction can really free one.
    clips.clear();
    EXPECT_EQ(cache.Get("s4")->name(), "c4");  // renewed
    cache.Add("s5", Clip("c5"));
    EXPECT_EQ(cache.size(), 5u);
    EXPECT_FALSE(cache.Contains("s0"));
    EXPECT_FALSE(first.expired()) << "the play state's clip is never freed under it";
    playing.reset();
    EXPECT_TRUE(first.expired());

    // Re-adding a cached path keeps the cached clip and hands it back.
    auto again = Clip("other");
    // The clip passed in is ignored for a known path, so a caller has to go on with the returned
    // clip, not its own.
    EXPECT_EQ(cache.Add("s5", again)->name(), "c5");

    // Among equal lifetimes the first in the map's order goes.
    CustomSongClipsCache ties;
    for (const char* k : {"b", "a", "c", "d", "e"}) ties.Add(k, Clip(k));
    // By insertion alone "b" would go first. After each key has been renewed it is "a" that
    // leaves.
    for (const char* k : {"a", "b", "c", "d", "e"}) ties.Get(k);
    ties.Add("f", Clip("f"));
    EXPECT_FALSE(ties.Contains("a"));
    EXPECT_TRUE(ties.Contains("b"));
}

TEST_F(SongRecordTest, RevisitingACachedCustomSongMakesNoRequest)
{
    auto* r = Record<Game_Track_Kelvo>();
    r->IsCustomSong = true;
    const fs::path audio = dir / "a.wav";
    WriteWav(audio, 2);
    // SetClipFromRequest is called directly here, without InitAudioClip, so the test sets the
    // loading flag itself. RunUntilIdle returns at once when it is false.
    r->SongIsLoading = true;
    r->SetClipFromRequest(audio.string());
    RunUntilIdle(r);
    auto firstClip = r->SongClip();
    ASSERT_NE(firstClip, nullptr);
    fs::remove(audio);  // a second request would now fail
    r->SongIsLoading = true;
    r->SetClipFromRequest(audio.string());
    EXPECT_FALSE(r->SongIsLoading) << "served in the first step, no wait";
    EXPECT_TRUE(r->SongDataIntilialized);
    EXPECT_EQ(r->SongClip(), firstClip);

    // Destroying the record drops the cache but not a clip someone else plays.
    std::weak_ptr<engine::AudioClip> weak = firstClip;
    // `firstClip` still holds a share, so the clip has to survive the record and its cache.
    engine::Object::DestroyImmediate(r->gameObject());
    EXPECT_FALSE(weak.expired());
}

TEST_F(SongRecordTest, BuiltInSongTakesItsClipThroughTheNameKeys)
{
    auto* r = Record<Game_Track_Kelvo>();
    r->m_name = "Demo";
    r->m_author = "Us";
    // 32000 samples at 8000 Hz last 4 seconds, hence "00:04" below.
    auto clip = engine::AudioClip::Create("demo", 8000 * 4, 1, 8000, false);
    std::vector<std::string> loaded;
    r->AudioClipIsLoaded.Add([&](std::string name) { loaded.push_back(name); });

    r->InitAudioClip();  // no key entry: nothing happens
    EXPECT_FALSE(r->SongDataIntilialized);
    EXPECT_TRUE(loaded.empty());

    // The lookup takes two steps: "author-name" leads to a file key, and that key leads to the
    // clip. Both entries have to exist.
    OrvexsFinder::AddNameCacheKey("Us-Demo", "demo-file");
    OrvexsFinder::AddToCache("demo-file", clip);
    // No frame is stepped afterwards: a cached built-in clip is taken, and its event raised,
    // within the call.
    r->InitAudioClip();
    EXPECT_TRUE(r->SongDataIntilialized);
    EXPECT_EQ(r->SongClip(), clip);
    EXPECT_EQ(r->TrackDuration(), "00:04");
    EXPECT_EQ(loaded, std::vector<std::string>{"Demo"});
}

TEST_F(SongRecordTest, ExperienceTagOfTheChartCountsCharactersForACustomSong)
{
    auto* r = Record<Game_Track_Kelvo>();
    struct Case {
        std::vector<std::string> tags;
        bool custom;
        bool expected;
    };
    // The tag may stand anywhere in the list and its case doesn't matter. For custom songs 16
    // characters pass and 17 fail, counted as characters, not UTF-8 bytes.
    const Case cases[] = {
        {{}, false, false},
        {{"pop", "Experience-abc"}, true, true},
        {{"experience-abcdef"}, true, false},          // 17 characters
        {{"experience-abcdef"}, false, true},          // a built-in song has no limit
        {{"experience-\u00f1and\u00fa"}, true, true},  // 16 characters in 18 bytes
        {{"experience-\u00f1and\u00fas"}, true, false},
    };
    for (const Case& c : cases) {
        Chart chart;
        chart.Name = "Song";
        chart.Tags = c.tags;
        // One record is refilled for each case, so the new tags must replace the old ones. If they
        // piled up, "Experience-abc" would turn the next case true.
        r->FillFromChart(chart);
        // Set after filling, so the length limit has to be applied when IsExperience is asked, not
        // while the chart is read.
        r->IsCustomSong = c.custom;
        EXPECT_EQ(r->IsExperience(), c.expected) << (c.tags.empty() ? "" : c.tags.back());
    }
}

}  // namespace

namespace {

// Builds a small object tree under a provider, with one sleeve per name, to test how records are
// found and sleeves are shown.
class TrackProviderTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetEngine(); }
    void TearDown() override { engine::ResetEngine(); }

    // provider / Sleeve i / Holder i / record, and beside the holder a "[Display Layer]".
    Game_TrackProvider* Build(const std::vector<std::string>& names, bool initOnAwake = true)
    {
        auto* root = engine::GameObject::Create("[Provider]");
        // The root stays inactive while the tree grows, so the provider's Awake waits for
        // SetActive(true) below. By then the records are in place and m_InitOnAwake has its final
        // value.
        root->SetActive(false);
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto* sleeve = engine::GameObject::Create("Sleeve " + std::to_string(i));
            sleeve->transform()->SetParent(root->transform(), false);
            auto* layer = engine::GameObject::Create("[Display Layer]");
            layer->transform()->SetParent(sleeve->transform(), false);
            auto* holder = engine::GameObject::Create("Holder");
            holder->transform()->SetParent(sleeve->transform(), false);
            auto* record = engine::GameObject::Create("Record");
            record->transform()->SetParent(holder->transform(), false);
            record->AddComponent<Game_Track>()->m_name = names[i];
            if (i == 1) record->SetActive(false);  // inactive records count too
        }
        auto* provider = root->AddComponent<Game_TrackProvider>();
        provider->m_InitOnAwake = initOnAwake;
        root->SetActive(true);
        return provider;
    }
};

TEST_F(TrackProviderTest, CollectsRecordsInHierarchyOrderAndHidesTheirSleeves)
{
    Game_TrackProvider* p = Build({"A", "B", "A", "C"});
    ASSERT_EQ(p->GetTotalTracks(), 4);
    EXPECT_EQ(p->tracksRenderers.size(), 4u);
    EXPECT_EQ(p->GetTrackByIndex(1)->TrackName(), "B");
    EXPECT_EQ(p->GetTrackByName("A"), p->GetTrackByIndex(0)) << "the first of two with one name";
    EXPECT_EQ(p->GetTrackByName("a"), nullptr);
    EXPECT_EQ(p->GetGameObjectByIndex(2, false), p->GetTrackByIndex(2)->gameObject());
    // With true the call returns the sleeve, two levels above the record; with false it returns
    // the record's own object.
    engine::GameObject* sleeve = p->GetGameObjectByIndex(2, true);
    ASSERT_NE(sleeve, nullptr);
    EXPECT_EQ(sleeve->name(), "Sleeve 2");
    EXPECT_FALSE(sleeve->activeSelf()) << "arranged: every sleeve starts hidden";

    // The valid indices are 0 to 3, so these are the nearest values outside on either side.
    for (int bad : {-1, 4}) {
        EXPECT_THROW(p->GetTrackByIndex(bad), std::out_of_range) << bad;
        EXPECT_THROW(p->GetGameObjectByIndex(bad, true), std::out_of_range) << bad;
        EXPECT_THROW(p->GetRendererByTrackIndex(bad), std::out_of_range) << bad;
    }

    // The visible sleeve is the first whose display layer shows.
    EXPECT_EQ(p->GetGameObjectByVisibilty(), nullptr);
    // Sleeve 3 is shown before sleeve 1, so finding "Sleeve 1" proves that hierarchy order
    // decides, not the order of activation.
    p->GetGameObjectByIndex(3, true)->SetActive(true);
    p->GetGameObjectByIndex(1, true)->SetActive(true);
    engine::GameObject* shown = p->GetGameObjectByVisibilty();
    ASSERT_NE(shown, nullptr);
    // The returned object is the display layer, so the sleeve is its parent.
    EXPECT_EQ(shown->transform()->parent()->gameObject()->name(), "Sleeve 1");
}

TEST_F(TrackProviderTest, GivenListIsTakenAsItIs)
{
    Game_TrackProvider* p = Build({"A", "B"}, false);
    EXPECT_EQ(p->GetTotalTracks(), 0);
    // Searching with true includes inactive records, and "B" is one. Passing just one of the two
    // shows that the provider takes the list and does not search its children.
    std::vector<Game_Track*> list = {engine::Object::FindObjectsOfType<Game_Track>(true).back()};
    p->InitProvider(&list);
    ASSERT_EQ(p->GetTotalTracks(), 1);
    EXPECT_EQ(p->GetTrackByIndex(0), list[0]);
}

}  // namespace
