#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "bench/play/BenchSupport.h"
#include "charts/BuiltInSongs.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "play/GameControlManager.h"
#include "play/TrackController.h"
#include "powerups/PowerupCalculator.h"
#include "shell/StageScene.h"
#include "state/Game_InfoProvider.h"

// The track build makes every note and rail object before the song starts,
// while the player looks at a dark view: how long does that take?

namespace {

namespace fs = std::filesystem;

// From the build, not from __FILE__: a compiler cache may make that relative.
fs::path ContentDir() { return fs::path(ORVEX_CONTENT_DIR); }

using orvex::bench::GeneratedChart;
using orvex::bench::Scratch;

void ConfigureEngine(const Scratch& scratch)
{
    engine::ResetEngine();
    orvex::Game_InfoProvider::ResetStatics();
    engine::Application::Settings s;
    s.persistentDataPath = (scratch.dir / "data").string();
    s.storageRoots = {(scratch.dir / "storage").string()};
    s.streamingAssetsPath = ContentDir().string();
    engine::Application::Configure(s);
}

// The built-in difficulty with the most notes, as the chart's note map.
std::shared_ptr<orvex::NoteMap> DensestShippedChart(const Scratch& scratch, std::string* label, float* bpm,
                                                    bool* beatMeasure)
{
    ConfigureEngine(scratch);
    auto* holder = engine::GameObject::Create("[Songs]");
    auto components = orvex::BuiltInSongs::AddComponents(*holder);
    std::shared_ptr<orvex::NoteMap> best = std::make_shared<orvex::NoteMap>();
    std::size_t bestCount = 0;
    if (!components) return best;
    for (const auto& chart : orvex::BuiltInSongs::GetCharts(components->songs)) {
        if (!chart || !chart->Track) continue;
        for (auto d : orvex::ALL_TRACK_DIFFICULTIES) {
            const orvex::NoteMap* notes = chart->Track->get(d);
            if (!notes) continue;
            std::size_t count = 0;
            for (const auto& [key, list] : *notes) count += list.size();
            if (count > bestCount) {
                bestCount = count;
                *best = *notes;
                *bpm = chart->BPM;
                *beatMeasure = chart->UsingBeatMeasure;
                *label = chart->Name + " " + std::string(orvex::TrackDifficultyName(d)) + " " + std::to_string(count) +
                         " notes";
            }
        }
    }
    return best;
}

// One iteration: a fresh stage set up to the moment the view fades in, then
// the build itself, timed.
void BuildTrack(benchmark::State& state, const std::shared_ptr<orvex::NoteMap>& notes, const Scratch& scratch,
                float bpm = 120, bool beatMeasure = false, orvex::RotationMode spin = orvex::RotationMode::NONE)
{
    std::size_t created = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ConfigureEngine(scratch);
        orvex::RegisterStageScenes();
        // The chosen song as the menu leaves it in the state object.
        orvex::Game_InfoProvider& song = *orvex::Game_InfoProvider::Create();
        orvex::Game_InfoProvider::SetRotationModeEnabled(spin);
        song.SongDataIntilialized = true;
        song.Track = engine::AudioClip::Create("song", 8000 * 310, 1, 8000, false);
        song.DurationOnSeconds = 310;
        song.SavedHeight = 1.7f;
        song.TrackBeats = orvex::Beats{};
        song.TrackBeats->Normal = *notes;
        song.PlayDifficulty = song.CurrentDifficulty = orvex::TrackDifficulty::Normal;
        song.SongBPMFloat = bpm;
        song.UsingBeatMeasure = beatMeasure;
        engine::SceneManager::LoadSceneNow(orvex::DEFAULT_STAGE_SCENE);
        orvex::TrackController* track = orvex::GameControlManager::s_instance->trackController;
        state.ResumeTiming();

        track->InitChart();

        state.PauseTiming();
        created = orvex::GameControlManager::s_instance->notesPool.size();
        engine::ResetEngine();
        orvex::Game_InfoProvider::ResetStatics();
        state.ResumeTiming();
    }
    state.counters["notes"] = static_cast<double>(created);
}

// What the built track holds: a song of 10,000 notes (a tenth of them rails)
// built before it starts, as it plays. Counters: the heap the build added per
// note, and the process's peak (scripts/bench.sh runs this alone for it).
void BM_TrackBuildMemory10000Notes(benchmark::State& state)
{
    Scratch scratch("trackbench");
    const auto notes = GeneratedChart(9000, 1000);
    double perNote = 0, heapMb = 0;
    std::size_t created = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ConfigureEngine(scratch);
        orvex::RegisterStageScenes();
        orvex::Game_InfoProvider& song = *orvex::Game_InfoProvider::Create();
        song.SongDataIntilialized = true;
        song.Track = engine::AudioClip::Create("song", 8000 * 310, 1, 8000, false);
        song.DurationOnSeconds = 310;
        song.SavedHeight = 1.7f;
        song.TrackBeats = orvex::Beats{};
        song.TrackBeats->Normal = *notes;
        song.PlayDifficulty = song.CurrentDifficulty = orvex::TrackDifficulty::Normal;
        engine::SceneManager::LoadSceneNow(orvex::DEFAULT_STAGE_SCENE);
        orvex::TrackController* track = orvex::GameControlManager::s_instance->trackController;
        const std::size_t before = mallinfo2().uordblks;
        state.ResumeTiming();

        track->InitChart();

        state.PauseTiming();
        created = orvex::GameControlManager::s_instance->notesPool.size();
        const double added = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
        heapMb = added / (1024.0 * 1024.0);
        perNote = created ? added / 1024.0 / static_cast<double>(created) : 0;
        engine::ResetEngine();
        orvex::Game_InfoProvider::ResetStatics();
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["notes"] = static_cast<double>(created);
    state.counters["kB_per_note"] = perNote;
    state.counters["heap_mb"] = heapMb;
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_TrackBuildMemory10000Notes)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_TrackBuildDensestShipped(benchmark::State& state)
{
    Scratch scratch("trackbench");
    std::string label;
    float bpm = 120;
    bool beatMeasure = false;
    auto notes = DensestShippedChart(scratch, &label, &bpm, &beatMeasure);
    state.SetLabel(label);
    BuildTrack(state, notes, scratch, bpm, beatMeasure);
}
BENCHMARK(BM_TrackBuildDensestShipped)->Unit(benchmark::kMillisecond);

void BM_TrackBuildGenerated3000Notes300Rails(benchmark::State& state)
{
    Scratch scratch("trackbench");
    BuildTrack(state, GeneratedChart(3000, 300), scratch);
}
BENCHMARK(BM_TrackBuildGenerated3000Notes300Rails)->Unit(benchmark::kMillisecond)->Repetitions(3);

// Spin play adds the turns of the chart to the build, and their proximity
// checks are quadratic in the events: the same chart with the most turns.
void BM_TrackBuildGenerated3000Notes300RailsSpinPlus(benchmark::State& state)
{
    Scratch scratch("trackbench");
    BuildTrack(state, GeneratedChart(3000, 300), scratch, 120, false, orvex::RotationMode::PLUS);
}
BENCHMARK(BM_TrackBuildGenerated3000Notes300RailsSpinPlus)->Unit(benchmark::kMillisecond);

// Power-up mode adds the host analysis to the build, while the player waits
// for the track: the same chart with 400 walls, the added time alone.
void BM_TrackBuildPowerupHosts3000Notes300Rails400Walls(benchmark::State& state)
{
    const auto notes = GeneratedChart(3000, 300);
    std::vector<float> keys;
    for (const auto& [key, list] : *notes) keys.push_back(key);
    std::vector<orvex::Crouch> crouchs;
    std::vector<orvex::Square> squares;
    for (int i = 0; i < 400; ++i) {
        const float ms = 300000.0f * static_cast<float>(i) / 400 + 60;
        if (i % 2)
            crouchs.push_back(orvex::Crouch{ms, orvex::Point3{0, 0, 0}});
        else
            squares.push_back(orvex::Square{ms, orvex::Point3{i % 4 ? 0.0f : 1.6f, 0, 0}});
    }
    std::size_t hosts = 0;
    for (auto _ : state) {
        orvex::PowerupCalculator calculator(300, false, 120, *notes, keys, {&crouchs, nullptr, &squares, nullptr},
                                            engine::RandomGenerator(1));
        hosts = calculator.GetPowerupHostsFlatCount().size();
        benchmark::DoNotOptimize(hosts);
    }
    state.counters["hosts"] = static_cast<double>(hosts);
}
BENCHMARK(BM_TrackBuildPowerupHosts3000Notes300Rails400Walls)->Unit(benchmark::kMicrosecond);

}  // namespace
