#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "bench/play/BenchSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "play/GameControlManager.h"
#include "shell/StageScene.h"
#include "state/Game_InfoProvider.h"

// The logic cost of one frame of a running song, as fast as possible, with a
// dense chart: each iteration is one frame at 72 Hz. The budget of a 120 Hz
// headset is 8.3 ms for everything; the worst frame is a counter.

namespace {

namespace fs = std::filesystem;

// Resident memory now, in MB (Linux).
double ResidentMb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

using orvex::bench::Scratch;

// Ten notes a second and a rail every second, for five minutes.
std::shared_ptr<orvex::NoteMap> DenseChart()
{
    return orvex::bench::GeneratedChart(3000, 300, {.firstNoteMs = 2250, .firstRailMs = 2125, .noteTypes = 2,
                                                    .railPointStepMs = 100});
}

void BM_RunningSongFrame(benchmark::State& state)
{
    Scratch scratch("framebench");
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

    const bool started = orvex::GameControlManager::s_instance && orvex::GameControlManager::s_instance->isPlaying;
    const double residentBefore = ResidentMb();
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
    // What the measured frames added: settled notes must not pile up anywhere.
    state.counters["rss_growth_mb"] = ResidentMb() - residentBefore;
    state.counters["active_notes"] = orvex::GameControlManager::s_instance
                                         ? static_cast<double>(orvex::GameControlManager::s_instance->activeListNotes.size())
                                         : -1;
    state.counters["started"] = started;
    state.counters["notes_left"] = orvex::GameControlManager::s_instance
                                       ? static_cast<double>(orvex::GameControlManager::s_instance->notesPool.size())
                                       : -1;
    state.counters["playing"] = orvex::GameControlManager::s_instance && orvex::GameControlManager::s_instance->isPlaying;
    state.counters["frames"] = static_cast<double>(frames);
    engine::ResetEngine();
    orvex::Game_InfoProvider::ResetStatics();
}
// 72 × 30 frames: the first half minute of the song; 72 × 120: two minutes,
// where any cost that grows with the notes already played shows.
BENCHMARK(BM_RunningSongFrame)->Iterations(72 * 30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunningSongFrame)->Iterations(72 * 120)->Unit(benchmark::kMillisecond);

}  // namespace
