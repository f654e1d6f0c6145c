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
#include "bench/support/FileHash.h"
#include "bench/support/ThreadCpu.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "modes/spiral/SpiralArrowManager.h"
#include "modes/spiral/SpiralModeManager.h"
#include "modes/spiral/SpiralObstaclesManager.h"
#include "play/GameControlManager.h"
#include "shell/SpiralStageScene.h"
#include "shell/StageScene.h"
#include "state/Game_InfoProvider.h"

// The logic cost of one frame of a running song, as fast as possible, with a
// dense chart: each iteration is one frame at 72 Hz. The budget of a 120 Hz
// headset is 8.3 ms for everything; the worst frame is a counter. On a loaded
// machine the wall clock also counts the time the thread stood preempted, so
// the goals read the frame's own CPU time (the thread's), the wall beside it.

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

using benchsupport::ThreadCpuMs;

// `notes` notes and a rail for every ten over five minutes: 3,000 is ten notes
// a second and a rail every second.
std::shared_ptr<orvex::NoteMap> DenseChart(int notes)
{
    return orvex::bench::GeneratedChart(
        notes, notes / 10, {.firstNoteMs = 2250, .firstRailMs = 2125, .noteTypes = 2, .railPointStepMs = 100});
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
    song.TrackBeats->Normal =
        !turning ? *DenseChart(notes)
                 : *orvex::bench::GeneratedChart(
                       notes, notes / 100,
                       {.firstNoteMs = 2250, .firstRailMs = 2125, .noteTypes = 2, .railPointStepMs = 100});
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
    if (player) orvex::InstallNotePlayer({.missChance = 1.0, .seed = 5, .pauseAt = {}});
    const double dt = 1.0 / hz;
    const double residentBefore = ResidentMb();
    double worst = 0, worstAt = 0, worstWall = 0, songTime = 0, cpuTotal = 0;
    // The worst 10 s window's mean: a slow stretch must not hide in the song's mean.
    double windowCpu = 0, windowStart = 0, worstWindowMean = 0;
    long frames = 0, windowFrames = 0;
    for (auto _ : state) {
        const double cpuStart = ThreadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        engine::Runtime::Step(dt);
        const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double cpu = ThreadCpuMs() - cpuStart;
        songTime += dt;
        cpuTotal += cpu;
        if (cpu > worst) {
            worst = cpu;
            worstAt = songTime;
        }
        worstWall = std::max(worstWall, wall);
        windowCpu += cpu;
        ++windowFrames;
        if (songTime - windowStart >= 10 - dt / 2) {
            worstWindowMean = std::max(worstWindowMean, windowCpu / static_cast<double>(windowFrames));
            windowCpu = 0;
            windowFrames = 0;
            windowStart = songTime;
        }
        ++frames;
    }
    if (windowFrames > 0) worstWindowMean = std::max(worstWindowMean, windowCpu / static_cast<double>(windowFrames));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    orvex::GameControlManager* driver = orvex::GameControlManager::s_instance;
    // Thread CPU: the frame's own cost; the wall's worst counts preemption too.
    state.counters["mean_cpu_ms"] = frames > 0 ? cpuTotal / static_cast<double>(frames) : 0;
    state.counters["worst_ms"] = worst;
    state.counters["worst_at_s"] = worstAt;
    state.counters["worst_window_mean_ms"] = worstWindowMean;
    state.counters["worst_wall_ms"] = worstWall;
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

// The stage picture a run with a picture folder saves: the main camera's view
// of the playing song at 1920 x 1080, drawn and written as a PNG file.
void BM_StagePicture1920x1080(benchmark::State& state)
{
    Scratch scratch("picturebench");
    engine::Screen::width = 1920;
    engine::Screen::height = 1080;
    if (!StartSong(scratch, 3000, 72)) {
        state.SkipWithError("the song did not start");
        return;
    }
    for (int i = 0; i < 72 * 3; ++i) engine::Runtime::Step(1.0 / 72.0);  // notes come close
    const fs::path file = scratch.dir / "stage.png";
    // The hashes are of the first picture: each one after it draws the fog
    // again over the last one's history, so the last picture would depend
    // on how many the timing took.
    if (!engine::ScreenCapture::CaptureScreenshot(file)) {
        state.SkipWithError("the picture was not written");
        return;
    }
    state.counters["png_kB"] = static_cast<double>(fs::file_size(file)) / 1024.0;
    state.counters["png_hash"] = static_cast<double>(orvex::bench::FileHash(file));
    state.counters["pixel_hash"] = static_cast<double>(orvex::bench::PixelHash(file));
    for (auto _ : state) {
        if (!engine::ScreenCapture::CaptureScreenshot(file)) {
            state.SkipWithError("the picture was not written");
            break;
        }
    }
    engine::ResetEngine();
    orvex::Game_InfoProvider::ResetStatics();
}
BENCHMARK(BM_StagePicture1920x1080)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

// The PNG encoding of a picture alone, over that same stage picture.
void BM_StagePicturePngEncode(benchmark::State& state)
{
    Scratch scratch("picturebench");
    engine::Screen::width = 1920;
    engine::Screen::height = 1080;
    if (!StartSong(scratch, 3000, 72)) {
        state.SkipWithError("the song did not start");
        return;
    }
    for (int i = 0; i < 72 * 3; ++i) engine::Runtime::Step(1.0 / 72.0);
    const std::shared_ptr<engine::Texture2D> picture = engine::ScreenCapture::CaptureScreenshotAsTexture();
    std::size_t bytes = 0;
    for (auto _ : state) bytes = picture->EncodeToPNG().size();
    state.counters["png_kB"] = static_cast<double>(bytes) / 1024.0;
    engine::ResetEngine();
    orvex::Game_InfoProvider::ResetStatics();
}
BENCHMARK(BM_StagePicturePngEncode)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_SongFrameDensity)
    ->Apply([](benchmark::internal::Benchmark* b) { DensityArgs(b, 72); })
    ->ArgNames({"notes", "hz"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SongFrameDensity)
    ->Apply([](benchmark::internal::Benchmark* b) { DensityArgs(b, 120); })
    ->ArgNames({"notes", "hz"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
