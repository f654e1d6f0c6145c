#include "editor/TrackTimeline.h"
#include "editor/Metronome.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using orvex::Chart;
using orvex::Note;
using orvex::NoteMap;
using orvex::NaVu::TrackTimeline;

TEST(TrackTimeline, BeatLengthAndLineCountRoundToTheNearestWhole)
{
    struct Case {
        float bpm;
        float beat;
    };
    for (auto c : {Case{120, 500}, Case{7, 8571}, Case{180, 333}, Case{250, 240}, Case{96, 625}}) {
        EXPECT_EQ(TrackTimeline::BeatLength(c.bpm), c.beat) << c.bpm;
    }
    EXPECT_EQ(TrackTimeline::LineCount(120, 65), 131);
    EXPECT_EQ(TrackTimeline::LineCount(90, 1), 3);   // 1.5 rounds to even 2
    EXPECT_EQ(TrackTimeline::LineCount(150, 1), 3);  // 2.5 rounds to even 2
    for (float bad : {0.0f, -120.0f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        EXPECT_FALSE(TrackTimeline::IsUsableBPM(bad));
    }
    EXPECT_TRUE(TrackTimeline::IsUsableBPM(7));
    EXPECT_EQ(TrackTimeline::LineCount(1e30f, 60), 100001);  // an absurd tempo draws a bounded track
}

TEST(TrackTimeline, StepsMoveByTheSubdivisionAndStopAtTheLastLine)
{
    const float k = 500;  // 120 BPM
    const int lines = 5;  // last line at 2000 ms
    EXPECT_EQ(TrackTimeline::NextStep(0, k, 1, lines), 500);
    EXPECT_EQ(TrackTimeline::NextStep(730, k, 1, lines), 1000);
    EXPECT_EQ(TrackTimeline::NextStep(1900, k, 1, lines), 2000);
    EXPECT_EQ(TrackTimeline::NextStep(2000, k, 1, lines), 2000);
    EXPECT_FLOAT_EQ(TrackTimeline::NextStep(0, k, 128, lines), 500.0f / 128);
    EXPECT_EQ(TrackTimeline::PreviousStep(1000, k, 1), 500);
    EXPECT_EQ(TrackTimeline::PreviousStep(730, k, 1), 500);
    EXPECT_EQ(TrackTimeline::PreviousStep(200, k, 1), 0);
    EXPECT_EQ(TrackTimeline::PreviousStep(0, k, 4), 0);
    EXPECT_EQ(TrackTimeline::PreviousStep(250, k, 4), 125);
    // A stop mid-step: 30 % rounds down, half a step rounds up.
    EXPECT_EQ(TrackTimeline::NearestStep(1150, k, 1), 1000);
    EXPECT_EQ(TrackTimeline::NearestStep(1250, k, 1), 1500);
    EXPECT_EQ(TrackTimeline::FloorStep(1499, k, 1), 1000);
}

TEST(TrackTimeline, KeyRepeatSharesOneRateAndWaitsHalfASecondAtFirst)
{
    orvex::NaVu::KeyRepeat repeat;
    int acts = 0;
    // Frames of 1/16 s, one key held all along.
    for (int frame = 0; frame < 16; ++frame) {
        repeat.Tick(1.0f / 16);
        if (repeat.TryAct()) ++acts;
    }
    // 0.5625 s: the first act; then every 0.1875 s (the first frame past 0.15): 0.75, 0.9375.
    EXPECT_EQ(acts, 3);
}

TEST(TrackTimeline, NoteIdsUseTheShortestTimeText)
{
    EXPECT_EQ(TrackTimeline::TimeDisplay(83456.7f), "01m:23s.456ms");
    EXPECT_EQ(TrackTimeline::OffsetDisplay(1205), "01s.205ms");
    EXPECT_EQ(TrackTimeline::DurationDisplay(65.9f), "01:05");
    EXPECT_EQ(TrackTimeline::NoteId(1500, Note::NoteType::LeftHanded, 3), "Note_1500LeftHanded3");
    EXPECT_EQ(TrackTimeline::NoteId(1234.5f, Note::NoteType::BothHandsSpecial, 0), "Note_1234.5BothHandsSpecial0");
}

// A chart at 120 BPM: a note on beat 2 of Easy, a rail on beat 4 of Hard
// whose points lie on beats 5 and 6.
Chart TwoDifficultyChart()
{
    Chart chart;
    chart.BPM = 120;
    chart.Track.emplace();
    chart.Track->Easy.emplace();
    chart.Track->Hard.emplace();
    chart.Track->Expert.emplace();
    Note plain(0.3f, 0.1f, TrackTimeline::Depth(1000), "x", -1, Note::NoteType::LeftHanded);
    (*chart.Track->Easy)[1000].push_back(plain);
    Note rail(0.0f, 0.0f, TrackTimeline::Depth(2000), "y", -1, Note::NoteType::RightHanded);
    rail.Segments =
        std::vector<Note::Point>{{0.1f, 0.2f, TrackTimeline::Depth(2500)}, {0.2f, 0.3f, TrackTimeline::Depth(3000)}};
    (*chart.Track->Hard)[2000].push_back(rail);
    (*chart.Track->Hard)[0].push_back(Note(0, 0, 0, "z", -1, Note::NoteType::RightHanded));
    return chart;
}

TEST(TrackTimeline, ATempoChangeKeepsEveryDifficultyAndRailOnItsBeats)
{
    Chart chart = TwoDifficultyChart();
    // 120 -> 60 BPM: every beat twice as long.
    TrackTimeline::RetimeChart(chart, TrackTimeline::BeatLength(60), TrackTimeline::BeatLength(120));

    ASSERT_EQ(chart.Track->Easy->size(), 1u);
    const auto& [easyKey, easyNotes] = *chart.Track->Easy->begin();
    EXPECT_EQ(easyKey, 2000);
    EXPECT_FLOAT_EQ(easyNotes[0].Position[2], TrackTimeline::Depth(2000));
    EXPECT_FLOAT_EQ(easyNotes[0].Position[0], 0.3f);
    EXPECT_EQ(easyNotes[0].Id(), "Note_2000LeftHanded0");

    const auto& hard = *chart.Track->Hard;
    ASSERT_EQ(hard.count(0), 1u);  // a key at 0 stays
    ASSERT_EQ(hard.count(4000), 1u);
    const Note& rail = hard.at(4000)[0];
    EXPECT_FLOAT_EQ(rail.Position[2], TrackTimeline::Depth(4000));
    ASSERT_TRUE(rail.Segments);
    EXPECT_FLOAT_EQ((*rail.Segments)[0][2], TrackTimeline::Depth(5000));
    EXPECT_FLOAT_EQ((*rail.Segments)[1][2], TrackTimeline::Depth(6000));
    EXPECT_FLOAT_EQ((*rail.Segments)[1][0], 0.2f);
    EXPECT_TRUE(chart.Track->Expert->empty());
}

TEST(TrackTimeline, NotesOnStepsStayOnTheGridThroughManyTempoChanges)
{
    // A slider drag re-times at every whole BPM it passes. A note on a step
    // (a beat, or 1/2 .. 1/128 of one) must stay exactly on that step of the
    // new grid each time, or a later click on its step misses it.
    struct OnStep {
        int beats;  // whole beats, then
        int steps;  // steps of 1/factor beat
        int factor;
    };
    const OnStep notes[] = {{1, 0, 1}, {2, 77, 128}, {3, 1, 2}, {7, 3, 4}, {12, 5, 8}, {60, 1, 2}};
    const float tempi[] = {120, 121, 122, 123, 124, 125, 131, 97, 96, 200, 60, 7, 120};

    auto expected = [](const OnStep& n, float k) { return n.beats * k + n.steps * (k / n.factor); };
    Chart chart;
    chart.Track.emplace();
    chart.Track->Easy.emplace();
    const float first = TrackTimeline::BeatLength(tempi[0]);
    for (const OnStep& n : notes) {
        (*chart.Track->Easy)[expected(n, first)].push_back(
            Note(0.1f, 0, TrackTimeline::Depth(expected(n, first)), "n", -1, Note::NoteType::LeftHanded));
    }
    for (std::size_t i = 1; i < std::size(tempi); ++i) {
        const float from = TrackTimeline::BeatLength(tempi[i - 1]);
        const float k = TrackTimeline::BeatLength(tempi[i]);
        TrackTimeline::RetimeChart(chart, k, from);
        ASSERT_EQ(chart.Track->Easy->size(), std::size(notes)) << tempi[i];
        auto it = chart.Track->Easy->begin();
        for (const OnStep& n : notes) {
            EXPECT_EQ(it->first, expected(n, k)) << "BPM " << tempi[i] << ", beat " << n.beats;
            EXPECT_EQ(it->second[0].Position[2], TrackTimeline::Depth(expected(n, k)));
            ++it;
        }
    }
    // Back at 120 BPM after the round trip: where the notes began.
    EXPECT_EQ(chart.Track->Easy->begin()->first, 500);
    EXPECT_EQ(chart.Track->Easy->begin()->second[0].Id(), "Note_500LeftHanded0");
}

class MetronomeTest : public orvex::testing::GameTest {};

TEST_F(MetronomeTest, TicksOnTheClampedBeatAndBuildsASquareWave)
{
    using orvex::NaVu::Utils::Metronome;
    struct Case {
        int bpm;
        int heldBpm;
        float interval;
    };
    for (auto c : {Case{120, 120, 0.5f}, Case{7, 40, 1.5f}, Case{250, 218, 0.275f}}) {
        auto* go = engine::GameObject::Create("Metronome");
        go->AddComponent<engine::AudioSource>();
        auto* metronome = go->AddComponent<Metronome>();
        metronome->SetBpm(c.bpm);
        EXPECT_EQ(metronome->bpm(), c.heldBpm);
        EXPECT_FLOAT_EQ(Metronome::TickInterval(metronome->bpm()), c.interval);
        engine::Runtime::Step(1.0 / 64);
        metronome->Play(0);
        // Frames of 1/64 s for four intervals: four ticks.
        const int frames = static_cast<int>(std::ceil(c.interval * 64 * 4)) + 1;
        for (int i = 0; i < frames; ++i) engine::Runtime::Step(1.0 / 64);
        EXPECT_EQ(metronome->tickCount(), 4) << c.bpm;
        metronome->Stop();
        EXPECT_EQ(metronome->lastTick(), 0);
        engine::Object::DestroyImmediate(go);
    }

    auto* go = engine::GameObject::Create("Metronome");
    auto* metronome = go->AddComponent<Metronome>();
    engine::Runtime::Step(1.0 / 64);
    auto clip = metronome->TickClip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "MetronomeTick");
    EXPECT_EQ(clip->samples(), 5512);
    EXPECT_EQ(clip->frequency(), 176384);
    EXPECT_TRUE(clip->isStreamed());
    // 440 Hz at 2756 samples a second: about 6.26 samples a period.
    EXPECT_EQ(Metronome::TickSample(1), 1.0f);
    EXPECT_EQ(Metronome::TickSample(4), -1.0f);
    EXPECT_EQ(Metronome::TickSample(7), 1.0f);
}

}  // namespace
