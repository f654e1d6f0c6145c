/*
 * Checks how a chart's notes, crouches and squares become a list of SpinEvents, with times in
 * milliseconds and no engine running. Init loads the limits from a context, and Chart::Run hands a
 * complete chart to CalculateSpinEvents. Other tests fill the calculator's own containers and call
 * a single series check, for which bpm is set by hand and HandleObjectData has to follow a change
 * of the objects. The finishing tests skip the search and start from a written list of events.
 */
#include "modes/SpinCalculator.h"

#include <gtest/gtest.h>

namespace {

using orvex::Note;
using orvex::SpinEvent;
using SpinControl::SpinCalculator;
using SpinControl::SpinCalculatorContext;

SpinCalculatorContext SpinPlay(int rotationMode, int intensity = 0)
{
    // A context in which the settings object and the driver both exist. The wall lead of 10000 ms
    // differs from the 3500 ms that applies without a driver, so a test can tell which one was
    // taken.
    SpinCalculatorContext c;
    c.stateAlive = true;
    c.rotationMode = rotationMode;
    c.intensity = intensity;
    c.driverExists = true;
    c.driverWallLeadTime = 10000;
    return c;
}

Note At(float x, Note::NoteType type = Note::NoteType::RightHanded)
{
    Note n(x, 0, 0, std::string_view{}, -1, type);
    return n;
}

// Owns the containers that Run passes by address. The keys must stay sorted and hold a time once,
// however many notes share it.
struct Chart {
    orvex::NoteMap notes;
    std::vector<float> keys;
    std::vector<orvex::Crouch> crouches;
    std::vector<orvex::Square> squares;

    void Add(float key, Note note)
    {
        // Asked before notes[key] is touched, because that access creates the entry and the key
        // would then be left out.
        if (notes.find(key) == notes.end()) keys.push_back(key);
        notes[key].push_back(std::move(note));
        std::sort(keys.begin(), keys.end());
    }
    // The result is a reference, so the calculator must stay alive while it is read.
    const std::vector<SpinEvent>& Run(SpinCalculator& calc, float bpm = 120, bool beats = false)
    {
        return calc.CalculateSpinEvents(beats, bpm, &notes, &keys, &crouches, nullptr, &squares, nullptr);
    }
};

TEST(SpinCalculatorUnits, BeatKeysWholeBeatsAndMagnitudes)
{
    SpinCalculator calc;
    calc.Init(SpinPlay(2));
    calc.bpm = 120;
    // At 120 bpm a beat lasts 500 ms and counts 64 measure units. UnitToMS is static and needs no
    // tempo: one of its units is 50 ms, so 40 make 2000.
    EXPECT_FLOAT_EQ(calc.GetTimeByMeasure(64), 500);
    EXPECT_FLOAT_EQ(calc.GetBeatMeasureByTime(500), 64);
    EXPECT_FLOAT_EQ(SpinCalculator::UnitToMS(40), 2000);
    // 1700 ms hold 3.4 beats; the fraction is cut off and 3 x 500 = 1500 remain.
    const float d = calc.WholeBeats(1700);
    EXPECT_FLOAT_EQ(d, 1500);
    EXPECT_TRUE(calc.Qualifies(d));
    EXPECT_FLOAT_EQ(calc.Magnitude(d, 1), 1);
    // Less than a beat never qualifies; a tempo of 0 gives no whole beats at all.
    EXPECT_FALSE(calc.Qualifies(calc.WholeBeats(499)));
    calc.bpm = 0;
    EXPECT_FALSE(calc.Qualifies(calc.WholeBeats(5000)));
}

TEST(SpinCalculatorTables, InitReadsTheCellOfAmountAndIntensity)
{
    // Rotation mode and intensity together pick the cell. Among these cases tilts belong to mode 4
    // alone, which also raises the minimum vertical duration above 3000 ms.
    struct Case {
        int rotation, intensity;
        float minPerEvent, between, maxPerEvent, minVertical;
        bool verticals;
    } cases[] = {
        {1, 0, 1500, 3500, 4500, 3000, false},   // QUARTER Styled
        {2, 1, 500, 2000, 2500, 3000, false},    // HALF Wild
        {3, 2, 4500, 2500, 18000, 3000, false},  // FULL Mild
        {4, 0, 1500, 2500, 8000, 4500, true},    // PLUS Styled
        {4, 2, 4500, 2500, 18000, 6000, true},   // PLUS Mild
    };
    for (const Case& c : cases) {
        SpinCalculator calc;
        calc.Init(SpinPlay(c.rotation, c.intensity));
        // A failure is labelled with both numbers: 42 means rotation 4, intensity 2.
        SCOPED_TRACE(c.rotation * 10 + c.intensity);
        EXPECT_FLOAT_EQ(calc.minMillisecondsPerEvent, c.minPerEvent);
        EXPECT_FLOAT_EQ(calc.minMillisecondsBetweenEvents, c.between);
        EXPECT_FLOAT_EQ(calc.maxMillisecondsPerEvent, c.maxPerEvent);
        EXPECT_FLOAT_EQ(calc.minVerticalDuration, c.minVertical);
        EXPECT_EQ(calc.includeVerticals, c.verticals);
        EXPECT_FLOAT_EQ(calc.VerticalDegreesInterval(), c.verticals ? 7.5f : 0.0f);
        EXPECT_FLOAT_EQ(calc.MaxVerticalSpin(), c.verticals ? 30.0f : 0.0f);
        EXPECT_FLOAT_EQ(calc.wallTimeOffset, 10000);
    }
    // Without the settings object the working values stay as they were.
    SpinCalculator calc;
    // Mode 4 would switch tilts on if the tables were read, so includeVerticals staying false
    // shows that they were not.
    SpinCalculatorContext dead = SpinPlay(4);
    dead.stateAlive = false;
    dead.driverExists = false;
    calc.Init(dead);
    EXPECT_FLOAT_EQ(calc.minMillisecondsPerEvent, 0);
    EXPECT_FALSE(calc.includeVerticals);
    EXPECT_FLOAT_EQ(calc.wallTimeOffset, 3500);
}

TEST(SpinCalculatorSeries, TightNotesMakeOneEventLeadingTheNotes)
{
    SpinCalculator calc;
    calc.Init(SpinPlay(3));
    Chart chart;
    // Notes every 150 ms from 8000 to 9800 ms, moving right: one clockwise
    // series of 1800 ms, three whole beats at 120 bpm.
    for (int i = 0; i <= 12; ++i) chart.Add(8000.0f + 150.0f * i, At(-0.5f + 0.05f * i));
    const auto& spins = chart.Run(calc);
    ASSERT_FALSE(spins.empty());
    // The turn starts 3500 ms ahead of the first note, at 4500 ms. Its length is the 1800 ms of
    // the series cut to whole beats, 3 x 500 = 1500.
    EXPECT_FLOAT_EQ(spins.front().time, 8000 - 3500);
    EXPECT_FLOAT_EQ(spins.front().duration, 1500);
    EXPECT_FLOAT_EQ(spins.front().magnitude, 1);
    EXPECT_TRUE(spins.front().clockwise);
    EXPECT_FALSE(spins.front().neutralDirection);
}

TEST(SpinCalculatorSeries, NothingStartsBeforeTheObjectsCanBeReleased)
{
    // The same series at 6500 ms would have to start its turn before the
    // notes before it could be shown; walls need twice their 10 s lead.
    // A series of exactly three beats starts a turn at 7000 ms, not at 6900 ms.
    for (float start : {6900.0f, 7000.0f}) {
        // The limit is twice the 3500 ms lead, so 7000 ms just passes and 6900 ms does not. Eleven
        // notes 150 ms apart span exactly 1500 ms, which leaves no length to spare.
        SpinCalculator calc;
        calc.Init(SpinPlay(3));
        calc.bpm = 120;
        for (int i = 0; i <= 10; ++i) {
            calc.notes[start + 150.0f * i].push_back(At(0.05f * i));
            calc.sortedNotesKeys.push_back(start + 150.0f * i);
        }
        // Prepares what the series checks work on, so it comes after the containers are filled and
        // before the check.
        calc.HandleObjectData();
        calc.CheckTightNoteSeries(1);
        EXPECT_EQ(calc.spins.size(), start < 7000 ? 0u : 1u) << start;
    }

    SpinCalculator walls;
    walls.Init(SpinPlay(3));
    Chart crouches;
    // Twelve crouches span 1650 ms, enough for three beats, so it is their start at 15000 ms,
    // under the limit of 20000 ms, that rules them out.
    for (int i = 0; i < 12; ++i) crouches.crouches.push_back({15000.0f + 150.0f * i, std::nullopt, false});
    crouches.Add(40000, At(0));
    walls.HandleObjectData();
    walls.crouches = crouches.crouches;
    walls.notes = crouches.notes;
    walls.sortedNotesKeys = crouches.keys;
    walls.bpm = 120;
    walls.HandleObjectData();
    walls.CheckObstacleSeries(1);
    EXPECT_TRUE(walls.spins.empty());
    for (auto& c : crouches.crouches) c.time += 10000;  // 25000 ms on
    // The calculator holds a copy, so the shifted crouches have to be assigned and prepared again.
    walls.crouches = crouches.crouches;
    walls.HandleObjectData();
    walls.CheckObstacleSeries(1);
    ASSERT_EQ(walls.spins.size(), 1u);
    // 25000 ms less the wall lead of 10000 ms. The crouches name no side to turn to, hence the
    // neutral direction.
    EXPECT_FLOAT_EQ(walls.spins[0].time, 15000);
    EXPECT_TRUE(walls.spins[0].neutralDirection);
}

TEST(SpinCalculatorSeries, ACosmeticWallStartsNoSeries)
{
    SpinCalculator calc;
    calc.Init(SpinPlay(3));
    calc.bpm = 120;
    calc.notes[60000].push_back(At(0));
    calc.sortedNotesKeys = {60000};
    // A square well off to the side is scenery; the same series in the middle counts.
    for (float x : {2.5f, 0.0f}) {
        // Squares are cleared between the rounds but spins are not. The position off to the side
        // has to come first, since it must find and leave the list empty.
        calc.squares.clear();
        for (int i = 0; i < 12; ++i) calc.squares.push_back({30000.0f + 150.0f * i, orvex::Point3{x, 0, 0}, 0, false});
        calc.HandleObjectData();
        calc.CheckObstacleSeries(1);
        EXPECT_EQ(calc.spins.empty(), x != 0.0f) << x;
    }
}

TEST(SpinCalculatorFinishing, ProximityRemovesCloseEventsButKeepsTheCutParts)
{
    SpinCalculator calc;
    calc.Init(SpinPlay(3));  // 2500 ms between events
    // Fields in order: clockwise, time, magnitude, potentialVertical, duration, neutralDirection,
    // the mark of a cut part, and a flag that stays false here.
    calc.spins = {
        {true, 1000, 1, false, 2000, false, false, false},
        {true, 4000, 1, false, 2000, false, false, false},  // starts 1000 ms after the first ended: removed
        {true, 6000, 1, false, 1000, false, false, false},  // 3000 after the first's end: kept
        {true, 7500, 1, false, 1000, false, true, false},   // part of a cut event, too close to the kept one
        {true, 10000, 1, false, 1000, false, true, false},  // parts of one cut event
        {false, 11000, 1, false, 1000, false, true, false},
    };
    // The gap runs from the end of the last event kept. The event at 6000 is therefore measured
    // from 3000, not from the removed event's end at 6000. The one at 7500 goes despite its mark,
    // since the event kept before it is no cut part; the one at 11000 stays with a gap of 0
    // because both are parts.
    calc.CheckSpinProximity();
    std::vector<float> times;
    for (const SpinEvent& e : calc.spins) times.push_back(e.time);
    EXPECT_EQ(times, (std::vector<float>{1000, 6000, 10000, 11000}));
}

TEST(SpinCalculatorFinishing, NeutralsTurnBackTowardsRest)
{
    SpinCalculator calc;
    calc.Init(SpinPlay(3));
    calc.spins = {
        {true, 0, 2, false, 1500, false, false, false},
        {true, 5000, 1, false, 1500, true, false, false},     // net +2: counter-clockwise
        {false, 10000, 1, false, 1500, true, false, false},   // net +1: counter-clockwise
        {true, 15000, 1, false, 1500, true, false, false},    // net 0: not below rest, so counter-clockwise
        {false, 20000, 3, false, 1500, false, false, false},  // net -1, then -4
        {false, 25000, 1, false, 1500, true, false, false},   // net -4: clockwise
    };
    // The running sum includes the directions just assigned and goes 2, 1, 0, -1, -4, -3, so
    // changing one event can turn later neutrals round. The clockwise value that a neutral comes
    // with is overwritten.
    calc.AssignDirectionToNeutrals();
    std::vector<bool> cw;
    for (const SpinEvent& e : calc.spins) cw.push_back(e.clockwise);
    EXPECT_EQ(cw, (std::vector<bool>{true, false, false, false, false, true}));
}

TEST(SpinCalculatorFinishing, ExcessTiltsAreDroppedInPlus)
{
    SpinCalculator calc;
    calc.Init(SpinPlay(4));
    // Nine of the ten events are tilt candidates, and seven of them may remain.
    for (int i = 0; i < 10; ++i) calc.spins.push_back({true, 1000.0f * i, 1, i > 0, 500, false, false, false});
    calc.ReduceExcessVerticals();
    int verticals = 0;
    for (const SpinEvent& e : calc.spins) verticals += e.potentialVertical;
    EXPECT_EQ(verticals, 7);
    EXPECT_TRUE(calc.spins[1].potentialVertical);  // the first candidate stays
}

TEST(SpinCalculatorSpiral, LongSpansAreCutAtTheDirectionChanges)
{
    SpinCalculator calc;
    SpinCalculatorContext c = SpinPlay(0);
    c.spiral = true;
    c.spiralTuning.MaxMillisecondsBeforeDirectionChange = 4000;
    c.spiralTuning.ApproximateMillisecondsPerSpinInterval = 1000;
    calc.Init(c);
    // Spiral play reports 2 although the rotation mode in the context is 0.
    EXPECT_EQ(calc.spinModeTypeToInt(), 2);
    // 9000 / 4000 = 2.25, and the span becomes two parts of 4500 ms, each with magnitude 2 out of
    // the 5. The second starts at 20000 + 4500 and turns the other way; both carry the cut mark.
    calc.CreateSpinEvent(true, true, false, 20000, 5, 9000);
    ASSERT_EQ(calc.spins.size(), 2u);
    EXPECT_EQ(calc.spins[0], (SpinEvent{true, 20000, 2, false, 4500, false, true, false}));
    EXPECT_EQ(calc.spins[1], (SpinEvent{false, 24500, 2, false, 4500, false, true, false}));
    calc.spins.clear();
    calc.CreateSpinEvent(false, true, false, 20000, 5, 3000);
    EXPECT_TRUE(calc.spins.empty());
}

TEST(SpinCalculatorSeries, ARailZigzagStartsNoSameTypeSeriesButLaterRailsStill)
{
    SpinCalculator calc;
    calc.Init(SpinPlay(3));
    calc.bpm = 120;
    Note zig = At(0);
    // The third number of a point counts units of 50 ms: 230 x 50 = 11500 ms, the rail's end. Its
    // x goes left, right and left again, which rules the rail out.
    zig.Segments = std::vector<Note::Point>{{0, 0, 200}, {-0.3f, 0, 210}, {0.3f, 0, 220}, {0.1f, 0, 230}};
    Note straight = At(0);
    straight.Segments = std::vector<Note::Point>{{0, 0, 500}, {-0.3f, 0, 530}};
    calc.notes[10000].push_back(zig);       // a rail to 11500 ms that zigzags
    calc.notes[25000].push_back(straight);  // a rail to 26500 ms turning left
    // The zigzag comes first, so the event from the second rail shows that a rejected rail does
    // not end the search.
    calc.sortedNotesKeys = {10000, 25000};
    calc.HandleObjectData();
    calc.CheckSameNoteSeries(1);
    ASSERT_EQ(calc.spins.size(), 1u);
    EXPECT_FLOAT_EQ(calc.spins[0].time, 25000 - 3500);
    EXPECT_TRUE(calc.spins[0].clockwise);
}

}  // namespace
