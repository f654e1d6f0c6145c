#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "charts/Serializer.h"
#include "editor/ChartFiles.h"
#include "editor/Track.h"
#include "editor/TrackTimeline.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "state/Game_InfoProvider.h"

// A BPM slider drag re-times the chart on every step, and a difficulty
// change rebuilds its note objects: both must fit in a frame (goal: 16 ms).

namespace {

namespace fs = std::filesystem;
using orvex::Note;
using orvex::NaVu::TrackTimeline;

// `count` notes a difficulty, one per half beat at 120 BPM, every fourth a
// rail of four points.
std::shared_ptr<orvex::Chart> GeneratedChart(int count)
{
    auto chart = orvex::NaVu::ChartFiles::NewChart("Bench", "Bench", "bench.ogg");
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-0.9f, 0.9f), y(-0.6f, 0.7f);
    for (auto d : {orvex::TrackDifficulty::Easy, orvex::TrackDifficulty::Normal, orvex::TrackDifficulty::Hard,
                   orvex::TrackDifficulty::Expert}) {
        auto& notes = *chart->Track->get(d);
        for (int i = 0; i < count; ++i) {
            const float t = 250.0f * (i + 1);
            Note note(x(random), y(random), TrackTimeline::Depth(t),
                      TrackTimeline::NoteId(t, Note::NoteType::RightHanded, 0), -1, Note::NoteType::RightHanded);
            if (i % 4 == 0) {
                std::vector<Note::Point> rail;
                for (int p = 1; p <= 4; ++p)
                    rail.push_back({x(random), y(random), TrackTimeline::Depth(t + 250.0f * p)});
                note.Segments = std::move(rail);
            }
            notes[t].push_back(std::move(note));
        }
    }
    return chart;
}

void BM_BpmChangeOverFourDifficulties(benchmark::State& state)
{
    auto chart = GeneratedChart(2000);
    float bpm = 120;
    for (auto _ : state) {
        // One slider step up and one back, as a drag goes.
        TrackTimeline::RetimeChart(*chart, TrackTimeline::BeatLength(bpm + 1), TrackTimeline::BeatLength(bpm));
        TrackTimeline::RetimeChart(*chart, TrackTimeline::BeatLength(bpm), TrackTimeline::BeatLength(bpm + 1));
        benchmark::DoNotOptimize(chart->Track->Easy->size());
    }
    state.SetLabel("4 x 2000 notes, a quarter with rails; two steps a round");
}
BENCHMARK(BM_BpmChangeOverFourDifficulties)->Unit(benchmark::kMillisecond);

// The editor over a generated chart, as the start form hands it over.
orvex::NaVu::Track* StartEditor(const fs::path& dir, int notes)
{
    engine::ResetEngine();
    orvex::Game_InfoProvider::ResetStatics();
    orvex::Serializer::ResetStatics();
    engine::Application::Settings s;
    s.persistentDataPath = (dir / "data").string();
    s.storageRoots = {(dir / "storage").string()};
    engine::Application::Configure(s);
    engine::GameObject::Create("[Serializer]")->AddComponent<orvex::Serializer>();
    engine::Runtime::Step(1.0 / 72);
    orvex::Serializer::SetChartData(GeneratedChart(notes));
    auto* track = engine::GameObject::Create("[Track]")->AddComponent<orvex::NaVu::Track>();
    engine::Runtime::Step(1.0 / 72);
    return track;
}

void StopEditor(const fs::path& dir)
{
    engine::ResetEngine();
    orvex::Serializer::ResetStatics();
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

void BM_EditorBpmSliderStep(benchmark::State& state)
{
    const fs::path dir = fs::temp_directory_path() / "orvex-editor-bench";
    auto* track = StartEditor(dir, 2000);
    track->trackDuration = 180;
    bool up = false;
    for (auto _ : state) {
        up = !up;
        track->ChangeChartBPM(track->_BPM + (up ? 1.0f : -1.0f));
        // The replaced beat lines and note objects go at the end of the frame.
        engine::Runtime::Step(1.0 / 72);
    }
    state.SetLabel("one step: 4 x 2000 notes re-timed, a 3-minute track's lines and the shown notes redrawn");
    StopEditor(dir);
}
BENCHMARK(BM_EditorBpmSliderStep)->Unit(benchmark::kMillisecond);

void BM_LoadADifficultyOf3000Notes(benchmark::State& state)
{
    const fs::path dir = fs::temp_directory_path() / "orvex-editor-bench";
    auto* track = StartEditor(dir, 3000);
    bool hard = false;
    for (auto _ : state) {
        hard = !hard;
        track->SetCurrentTrackDifficulty(hard ? orvex::TrackDifficulty::Hard : orvex::TrackDifficulty::Normal);
        // The old objects go at the end of the frame, as in the editor.
        engine::Runtime::Step(1.0 / 72);
    }
    state.SetLabel("3000 notes: objects, upgrade and counting, plus the frame that removes the old ones");
    StopEditor(dir);
}
BENCHMARK(BM_LoadADifficultyOf3000Notes)->Unit(benchmark::kMillisecond);

}  // namespace
