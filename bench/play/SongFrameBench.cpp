#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "notes/Game_ScoreManager.h"
#include "play/GameControlManager.h"
#include "play/StageScene.h"
#include "shell/Game_InfoProvider.h"

// The logic cost of one frame of a running song, as fast as possible, with a
// dense chart: each iteration is one frame at 72 Hz. The budget of a 120 Hz
// headset is 8.3 ms for everything; the worst frame is a counter.

namespace {

namespace fs = std::filesystem;

struct Scratch {
    fs::path dir = fs::temp_directory_path() / ("orvex-framebench-" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(dir); }
    ~Scratch()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// Ten notes a second and a rail every second, for five minutes.
std::shared_ptr<orvex::NoteMap> DenseChart()
{
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> x(-0.6f, 0.6f), y(0.9f, 1.6f);
    auto map = std::make_shared<orvex::NoteMap>();
    const float songMs = 300000;
    const int notes = 3000, rails = 300;
    for (int i = 0; i < notes; ++i) {
        float ms = std::floor(songMs * i / notes) + 2250;
        auto type = static_cast<orvex::Note::NoteType>(i % 2);
        (*map)[ms].push_back(orvex::Note(x(random), y(random), ms / 1000 * 20, std::to_string(i), -1, type));
    }
    for (int i = 0; i < rails; ++i) {
        float ms = std::floor(songMs * i / rails) + 2125;
        orvex::Note rail(x(random), y(random), ms / 1000 * 20, "r" + std::to_string(i), -1,
                         static_cast<orvex::Note::NoteType>(i % 2));
        std::vector<orvex::Note::Point> points;
        for (int k = 0; k < 8; ++k) points.push_back({x(random), y(random), (ms + k * 100) / 1000 * 20});
        rail.Segments = points;
        (*map)[ms].push_back(rail);
    }
    return map;
}

void BM_RunningSongFrame(benchmark::State& state)
{
    Scratch scratch;
    engine::ResetEngine();
    orvex::Game_InfoProvider::ResetStatics();
    engine::Application::Settings s;
    s.persistentDataPath = (scratch.dir / "data").string();
    s.storageRoots = {(scratch.dir / "storage").string()};
    engine::Application::Configure(s);
    orvex::RegisterStageScenes();
    orvex::Game_InfoProvider& song = *orvex::Game_InfoProvider::Create();
    song.SongDataIntilialized = true;
    song.Track = engine::AudioClip::Create("song", 8000 * 310, 1, 8000, false);
    song.DurationOnSeconds = 310;
    song.SavedHeight = 1.7f;
    song.TrackBeats = orvex::Beats{};
    song.TrackBeats->Normal = *DenseChart();
    song.PlayDifficulty = song.CurrentDifficulty = orvex::TrackDifficulty::Normal;
    engine::SceneManager::LoadSceneNow(orvex::DEFAULT_STAGE_SCENE);
    const double dt = 1.0 / 72.0;
    for (int i = 0; i < 72 * 20 && !(orvex::GameControlManager::s_instance && orvex::GameControlManager::s_instance->isPlaying); ++i)
        engine::Runtime::Step(dt);
    // Nobody plays: misses must not end the song before the frames are measured.
    if (orvex::GameControlManager::s_instance) orvex::GameControlManager::s_instance->isOnNotFailMode = true;
    engine::GameObject::Create("Score")->AddComponent<orvex::Game_ScoreManager>()->m_gameController =
        orvex::GameControlManager::s_instance;

    const bool started = orvex::GameControlManager::s_instance && orvex::GameControlManager::s_instance->isPlaying;
    double worst = 0;
    long frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::Runtime::Step(dt);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, ms);
        ++frames;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["worst_ms"] = worst;
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["started"] = started;
    state.counters["notes_left"] = orvex::GameControlManager::s_instance
                                       ? static_cast<double>(orvex::GameControlManager::s_instance->notesPool.size())
                                       : -1;
    state.counters["playing"] = orvex::GameControlManager::s_instance && orvex::GameControlManager::s_instance->isPlaying;
    state.counters["frames"] = static_cast<double>(frames);
    engine::ResetEngine();
    orvex::Game_InfoProvider::ResetStatics();
}
// 72 × 30 frames: the first half minute of the song.
BENCHMARK(BM_RunningSongFrame)->Iterations(72 * 30)->Unit(benchmark::kMillisecond);

}  // namespace
