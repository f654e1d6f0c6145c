/*
 * Plays one built-in song all the way from the menu, through the hub, into the running stage,
 * using the real library, chart reader and scenes. The run-long objects are built first and the
 * library's scan must finish before a chart can be taken from its cache. The chosen chart goes
 * into CurrentSongState, the menu's fade triggers the load, and the stage copies its inputs from
 * there into PlayInputs. The test keeps the note count and the clip pointer from the menu side and
 * compares them with what the stage ends up playing.
 */
#include "charts/BuiltInSongs.h"
#include "charts/DirectPlay.h"
#include "charts/Game_Track_Kelvo.h"
#include "charts/OrvexsFinder.h"
#include "charts/Serializer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/BackgroundTask.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/services/RoomService.h"
#include "engine/web/WebClient.h"
#include "play/GameControlManager.h"
#include "play/TrackController.h"
#include "shell/Game_TracksLoad.h"
#include "shell/HubScenes.h"
#include "shell/StageScene.h"
#include "shell/Util_FadeOverlay.h"
#include "state/CurrentSongState.h"
#include "state/InfoProviderStatics.h"
#include "state/PlayInputs.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace orvex;

// Seconds per step, so 72 steps are one second of game time and the limits below read as seconds
// times 72.
constexpr double FRAME = 1.0 / 72.0;

// The main road from the menu to a stage with the real pieces: the info
// provider, the container reader, the song library over the packaged
// built-in songs, the hub and the stage scene.
class SongToStageTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();  // the packaged content stays the default
        // Reset here as well as in TearDown, so that statics left by another test in the same
        // process cannot leak in.
        ResetLibrary();
        engine::Log::SetConsoleEnabled(false);
        fs::create_directories(dir / "storage");
        RegisterHubScenes();
        RegisterStageScenes();
        engine::SceneManager::RegisterScene("0.AWarning", [] { engine::GameObject::Create("[Warning]"); });
    }
    void TearDown() override
    {
        // Background tasks may still use the library and the scene objects, so they have to finish
        // before the base class tears those down.
        engine::WaitForBackgroundWork();
        GameTest::TearDown();
        ResetLibrary();
    }
    static void ResetLibrary()
    {
        engine::RoomService::ResetInstance();
        Serializer::ResetStatics();
        OrvexsFinder::ResetStatics();
        PlayInputs::Reset();
    }

    // The run-long objects, as the first scene makes them, with the library's
    // scan run inline.
    static void StartRunLongObjects()
    {
        orvex::InfoProviderStatics::Create();
        engine::GameObject::Create("[Serializer]")->AddComponent<Serializer>();
        auto* object = engine::GameObject::Create("[OrvexsFinder]");
        // Kept inactive until the end of this function: the library must find its settings, songs
        // and clips in place when it starts.
        object->SetActive(false);
        auto* library = object->AddComponent<OrvexsFinder>();
        // Runs the scan on the calling thread, so its progress depends on frames stepped and not
        // on thread timing.
        library->UseThreadForTrackLoad = false;
        library->stageScenes = {DEFAULT_STAGE_SCENE};
        library->mainStageAvailable = {"1.Room"};
        auto songs = BuiltInSongs::AddComponents(*object);
        // A failed ASSERT returns from this helper only, not from the test that called it. The
        // object then stays inactive.
        ASSERT_TRUE(songs.ok()) << songs.message();
        library->ostOrvexFiles = songs->songs;
        for (OSTMiddleware* song : library->ostOrvexFiles) {
            // A temporary chart with just the three fields set here, needed to work out the path
            // of the song's audio file.
            Chart chart;
            chart.Name = song->Name;
            chart.Author = song->Author;
            chart.AudioName = song->AudioName;
            auto clip = engine::AudioClip::LoadFromFile(BuiltInSongs::AudioPath(chart));
            ASSERT_TRUE(clip.ok()) << clip.message();
            // Keys and clips are parallel lists: entry i of one belongs to entry i of the other.
            // Both are pushed together, and only after the clip has loaded, so they cannot drift
            // apart.
            library->dicKeys.push_back(song->OrvexFileName);
            library->OSTAudioFiles.push_back(clip.value());
        }
        object->SetActive(true);
    }

    template <class F>
    static bool StepUntil(F done, int frames)
    {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last. Background work and web requests are drained before stepping,
        // which keeps the number of frames needed independent of the machine's speed. A condition
        // that is always false simply runs the given number of frames.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine::WaitForBackgroundWork();
            engine::WebClient::Default().WaitUntilIdle(std::chrono::seconds(10));
            engine::Runtime::Step(FRAME);
        }
        return done();
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
};

TEST_F(SongToStageTest, BuiltInSongChosenInTheMenuPlaysInTheStageAfterTheHub)
{
    StartRunLongObjects();
    ASSERT_TRUE(StepUntil([] { return OrvexsFinder::FilesLoaded(); }, 72 * 10));
    engine::SceneManager::LoadSceneNow("1.Room");

    // The menu chooses the first built-in song on Normal.
    auto key = OrvexsFinder::GetNameCacheKey("Mirela Voss-Lantern Run");
    ASSERT_TRUE(key);
    std::shared_ptr<Chart> chart = OrvexsFinder::GetFromCache(*key);
    ASSERT_NE(chart, nullptr);
    // A cached chart may be only a summary without its notes; this loads it in full. The result
    // can be null, hence the second check.
    if (!chart->IsInit) chart = DirectPlay::LoadNotInitChart(*chart);
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->Track && chart->Track->Normal);
    // Remembered so the stage's note count can be compared with the menu's at the end.
    const std::size_t normalKeys = chart->Track->Normal->size();
    ASSERT_GT(normalKeys, 0u);

    auto* selected = engine::GameObject::Create("[Selected]")->AddComponent<Game_Track_Kelvo>();
    selected->FillFromChart(*chart);
    selected->m_defaultScene = DEFAULT_STAGE_SCENE;
    selected->m_difficulty = TrackDifficulty::Normal;
    selected->IsCustomSong = false;
    // Comes after the chart's fields and the custom-song flag are filled in, and before ForPlay
    // hands the track on, so that the clip travels with it.
    selected->InitAudioClip();
    ASSERT_TRUE(selected->SongDataIntilialized) << "the built-in clip comes from the library's cache";
    auto* info = orvex::CurrentSongState::Current();
    info->SetTrack(selected->ForPlay());
    // Held to show later that the stage plays this very clip object and not a second copy loaded
    // from disk.
    const engine::AudioClipPtr clip = info->Track;
    ASSERT_NE(clip, nullptr);

    // The menu fades to black and, on its completion, loads the stage through the hub.
    auto* load = engine::Object::FindObjectOfType<Game_TracksLoad>();
    auto* overlay = engine::Object::FindObjectOfType<Util_FadeOverlay>();
    ASSERT_TRUE(load && overlay);
    load->SetPreloaderScene(info->Scene);
    overlay->FadeComplete.Add([load] {
        load->LoadTrack();
        load->ShowLoadedScene();
    });
    std::vector<std::string> scenes;
    // Subscribed after the menu scene has loaded, so the list holds only what follows: first the
    // hub, then the stage.
    engine::SceneManager::sceneLoaded().Add(
        [&](engine::Scene scene, engine::LoadSceneMode) { scenes.push_back(scene.name()); });
    overlay->DoFadeIn(0.5f);

    // Allows ten seconds of game time for the fade, the hub's own load and its short switch delay.
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == DEFAULT_STAGE_SCENE; }, 72 * 10)) << ActiveScene();
    EXPECT_EQ(scenes, (std::vector<std::string>{"4.PreloaderRoom", DEFAULT_STAGE_SCENE}));

    // The stage took the chosen chart and plays the song's clip.
    GameControlManager* driver = GameControlManager::s_instance;
    ASSERT_NE(driver, nullptr);
    // The stage being active does not mean the song has started, so the driver gets up to 20 more
    // seconds to begin playing.
    ASSERT_TRUE(StepUntil([driver] { return driver->isPlaying; }, 72 * 20)) << ActiveScene();
    const PlayInputs& in = PlayInputs::Current();
    EXPECT_EQ(in.name, "Lantern Run");
    EXPECT_EQ(in.playDifficulty, TrackDifficulty::Normal);
    ASSERT_TRUE(in.beats && in.beats->Normal);
    EXPECT_EQ(in.beats->Normal->size(), normalKeys);
    EXPECT_TRUE(driver->trackController->IsChartLoaded());
    engine::AudioSource* song = driver->trackController->Song();
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song->clip(), clip);
    EXPECT_TRUE(song->isPlaying());
    const int before = song->timeSamples();
    // Runs 36 frames, half a second, because isPlaying alone would not show that the playback
    // position moves.
    StepUntil([] { return false; }, 36);
    EXPECT_GT(song->timeSamples(), before) << "the song clock runs";
}

}  // namespace
