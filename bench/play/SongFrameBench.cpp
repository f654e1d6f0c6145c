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

#include "app/NotePlayer.h"
#include "bench/play/BenchSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "play/GameControlManager.h"
#include "modes/spiral/SpiralArrowManager.h"
#include "modes/spiral/SpiralModeManager.h"
#include "modes/spiral/SpiralObstaclesManager.h"
#include "shell/SpiralStageScene.h"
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

// `notes` notes and a rail for every ten over five minutes: 3,000 is ten notes
// a second and a rail every second.
std::shared_ptr<orvex::NoteMap> DenseChart(int notes)
{
    return orvex::bench::GeneratedChart(notes, notes / 10, {.firstNoteMs = 2250, .firstRailMs = 2125, .noteTypes = 2,
                                                            .railPointStepMs = 100});
}

// The stage with the chart loaded, stepped at `hz` until the song plays.
bool StartSong(const Scratch& scratch, int notes, double hz, orvex::RotationMode spin = orvex::RotationMode::NONE,
               orvex::SpiralIntensity spiral = orvex::SpiralIntensity::None)
{
    engine::ResetEngine();
    orvex::Game_InfoProvider::ResetStatics();
    engine::Application::Settings s;
    s.persistentDataPath = (scratch.dir / "data").string();
    s.storageRoots = {(scratch.dir / "storage").string()};
    engine::Application::Configure(s);
    orvex::RegisterStageScenes();
    orvex::Game_InfoProvider& song = *orvex::Game_InfoProvider::Create();
    orvex::Game_InfoProvider::SetRotationModeEnabled(spin);
    orvex::Game_InfoProvider::SetSpiralUnlockLevel(4);
    orvex::Game_InfoProvider::SetCurrentSpiralIntensity(spiral);
    const bool turning = spin != orvex::RotationMode::NONE || spiral != orvex::SpiralIntensity::None;
    // The turns come in whole beats of the song's tempo.
    if (turning) song.SongBPMFloat = 120;
    song.SongDataIntilialized = true;
    song.Track = engine::AudioClip::Create("song", 8000 * 310, 1, 8000, false);
    song.DurationOnSeconds = 310;
    song.SavedHeight = 1.7f;
    song.TrackBeats = orvex::Beats{};
    // A rail every second leaves no room for a turn: the spin run has one every ten.
    song.TrackBeats->Normal = !turning
                                  ? *DenseChart(notes)
                                  : *orvex::bench::GeneratedChart(notes, notes / 100,
                                                                  {.firstNoteMs = 2250, .firstRailMs = 2125,
                                                                   .noteTypes = 2, .railPointStepMs = 100});
    song.PlayDifficulty = song.CurrentDifficulty = orvex::TrackDifficulty::Normal;
    engine::SceneManager::LoadSceneNow(spiral != orvex::SpiralIntensity::None ? orvex::SPIRAL_STAGE_SCENE
                                                                              : orvex::DEFAULT_STAGE_SCENE);
    const double dt = 1.0 / hz;
    for (int i = 0; i < static_cast<int>(hz) * 20 &&
                    !(orvex::GameControlManager::s_instance && orvex::GameControlManager::s_instance->isPlaying);
         ++i)
        engine::Runtime::Step(dt);
    // Nobody plays: misses must not end the song before the frames are measured.
    if (orvex::GameControlManager::s_instance) orvex::GameControlManager::s_instance->isOnNotFailMode = true;
    return orvex::GameControlManager::s_instance && orvex::GameControlManager::s_instance->isPlaying;
}

// Each iteration is one frame; with `player`, the runner's simulated player
// drives the orbs, letting every note pass (so the frames differ from the
// unplayed ones by the player's own work only). Counters: the worst frame and the song time it
// came at, memory, and where the driver stands at the end.
void RunFrames(benchmark::State& state, int notes, double hz, bool player = false,
               orvex::RotationMode spin = orvex::RotationMode::NONE,
               orvex::SpiralIntensity spiral = orvex::SpiralIntensity::None)
{
    Scratch scratch("framebench");
    const bool started = StartSong(scratch, notes, hz, spin, spiral);
    if (player) orvex::InstallNotePlayer({.missChance = 1.0, .seed = 5});
    const double dt = 1.0 / hz;
    const double residentBefore = ResidentMb();
    double worst = 0, worstAt = 0, songTime = 0;
    long frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::Runtime::Step(dt);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        songTime += dt;
        if (ms > worst) {
            worst = ms;
            worstAt = songTime;
        }
        ++frames;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    orvex::GameControlManager* driver = orvex::GameControlManager::s_instance;
    state.counters["worst_ms"] = worst;
    state.counters["worst_at_s"] = worstAt;
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    // What the measured frames added: settled notes must not pile up anywhere.
    state.counters["rss_growth_mb"] = ResidentMb() - residentBefore;
    state.counters["active_notes"] = driver ? static_cast<double>(driver->activeListNotes.size()) : -1;
    state.counters["started"] = started;
    state.counters["notes_left"] = driver ? static_cast<double>(driver->notesPool.size()) : -1;
    state.counters["playing"] = driver && driver->isPlaying;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["spin_turns"] = driver ? static_cast<double>(driver->spin.eventsPlayed) : -1;
    state.counters["spin_on"] = driver && driver->SpinModeEnabled();
    if (spiral != orvex::SpiralIntensity::None) {
        const auto* obstacles = orvex::Spiral::SpiralObstaclesManager::s_instance;
        std::size_t pooled = 0;
        if (obstacles)
            for (const auto& [type, queue] : obstacles->obstaclePool) pooled += queue.size();
        state.counters["spiral_obstacles_pooled"] = static_cast<double>(pooled);
        state.counters["spiral_obstacles_spawned"] = obstacles ? obstacles->spawned : -1;
        const auto* manager = orvex::Spiral::SpiralModeManager::s_instance;
        state.counters["spiral_arrows_pooled"] =
            manager && manager->arrowManager ? static_cast<double>(manager->arrowManager->arrowQueue.size()) : -1;
    }
    engine::ResetEngine();
    orvex::Game_InfoProvider::ResetStatics();
}

void BM_RunningSongFrame(benchmark::State& state) { RunFrames(state, 3000, 72); }
// Spin play places every released note and wall again each frame, turned.
void BM_SpinSongFrame(benchmark::State& state) { RunFrames(state, 3000, 72, false, orvex::RotationMode::FULL); }
BENCHMARK(BM_SpinSongFrame)->Iterations(72 * 304)->Unit(benchmark::kMillisecond);
// Spiral play on top of that: 350 pooled guide obstacles, 210 arrows, a
// routine per spawn and the pipe turned each frame (nobody leans: it stays).
void BM_SpiralSongFrame(benchmark::State& state)
{
    RunFrames(state, 3000, 72, false, orvex::RotationMode::NONE, orvex::SpiralIntensity::Wild);
}
BENCHMARK(BM_SpiralSongFrame)->Iterations(72 * 304)->Unit(benchmark::kMillisecond);
// 72 × 30 frames: the first half minute of the song; 72 × 120: two minutes,
// where any cost that grows with the notes already played shows.
BENCHMARK(BM_RunningSongFrame)->Iterations(72 * 30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunningSongFrame)->Iterations(72 * 120)->Unit(benchmark::kMillisecond);

// The whole song (its notes end at 302 s) at each density and headset rate:
// the mean frame must not grow faster than the notes in flight.
void BM_SongFrameDensity(benchmark::State& state)
{
    RunFrames(state, static_cast<int>(state.range(0)), static_cast<double>(state.range(1)));
}
// 304 s of frames: the song plays to its last note (302 s) in every one.
void DensityArgs(benchmark::internal::Benchmark* b, int hz)
{
    for (int notes : {1000, 3000, 10000}) b->Args({notes, hz});
    b->Iterations(static_cast<benchmark::IterationCount>(hz) * 304);
}
// The headless runner's player over the same song: its share of a frame is
// this mean less the unplayed one, over this mean.
void BM_SongFrameWithPlayer(benchmark::State& state)
{
    RunFrames(state, static_cast<int>(state.range(0)), static_cast<double>(state.range(1)), true);
}
BENCHMARK(BM_SongFrameWithPlayer)
    ->Apply([](benchmark::internal::Benchmark* b) { DensityArgs(b, 72); })
    ->ArgNames({"notes", "hz"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_SongFrameDensity)
    ->Apply([](benchmark::internal::Benchmark* b) { DensityArgs(b, 72); })
    ->ArgNames({"notes", "hz"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SongFrameDensity)
    ->Apply([](benchmark::internal::Benchmark* b) { DensityArgs(b, 120); })
    ->ArgNames({"notes", "hz"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
