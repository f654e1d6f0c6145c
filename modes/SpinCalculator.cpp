/*
 * Works out when the play area should spin during a song, from the times of its notes, rails and
 * walls. Init must run first: it clears old data and picks the thresholds for the rotation mode
 * and intensity, or the spiral tuning. CalculateSpinEvents then copies the song data, builds
 * sorted time lists and runs four passes at different time scales, each adding events to spins. An
 * accepted event blocks later candidates near it, so the order of passes and checks decides
 * priority. At the end the events are sorted, thinned out, given directions and limited in
 * verticals.
 */
#include "modes/SpinCalculator.h"

#include <algorithm>
#include <cmath>

#include "notes/SpinWallHelper.h"

namespace SpinControl {

namespace {

using orvex::Note;

// Halves go to the even integer, as all spin arithmetic rounds.
float RoundHalfEven(float v) { return std::nearbyint(v); }

// The match is exact, which works because the lists are filled with the same computed times that
// are looked up. The list must be sorted.
bool Contains(const std::vector<float>& sorted, float value)
{
    return std::binary_search(sorted.begin(), sorted.end(), value);
}

// Callers test this before reading front() or back() of the segments.
bool HasRail(const Note& note) { return note.Segments && !note.Segments->empty(); }

// One row of a table: Styled, Wild, Mild.
using Row = std::array<float, 3>;
// Flattens four rotation rows of three intensities into one array, with a cell at row * 3 +
// column. The Wild value of the half row sits at 1 * 3 + 1 = 4.
SpinCalculator::Table Rows(Row quarter, Row half, Row full, Row plus)
{
    SpinCalculator::Table t{};
    const Row rows[] = {quarter, half, full, plus};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) t[r * 3 + c] = rows[r][c];
    return t;
}
SpinCalculator::Table Same(Row row) { return Rows(row, row, row, row); }

// Clockwise counts as positive, so summing these gives the net turn.
float SignedMagnitude(const orvex::SpinEvent& e) { return e.clockwise ? e.magnitude : -e.magnitude; }

}  // namespace

// Times are in milliseconds. Only the last row has vertical degrees, matching Init, which allows
// verticals for rotation mode 4 alone.
SpinCalculator::SpinCalculator()
{
    SpinMinMillisecondsPerEvent = Same({1500, 500, 4500});
    SpinMinMillisecondsPerEmptyEvent = Same({1500, 1000, 4500});
    SpinMinMillisecondsBetweenEvents =
        Rows({3500, 3500, 3500}, {3000, 2000, 3000}, {2500, 1000, 2500}, {2500, 2000, 2500});
    SpinMaxMillisecondsPerEvent =
        Rows({4500, 2000, 18000}, {4500, 2500, 18000}, {6000, 2000, 18000}, {8000, 8000, 18000});
    SpinMaxMillisecondsGapInSeries = Same({500, 500, 1500});
    SpinMaxMillisecondsGapInSeriesShort = Same({200, 200, 600});
    SpinApproximateMillisecondsPerSpinInterval = Same({1500, 500, 4500});
    SpinMinGapAfterRail = Same({2000, 2000, 2000});
    SpinMixedSpinsEnabled.fill(true);
    SpinVerticalDegreesInterval = Rows({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {7.5f, 7.5f, 7.5f});
    SpinMaxVerticalSpin = Rows({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {30, 30, 30});
    SpinMinVerticalDuration = Rows({3000, 3000, 3000}, {3000, 3000, 3000}, {3000, 3000, 3000}, {4500, 3000, 6000});
}

// Gives the table row, or -1 when no rotation applies. Callers must test for -1 before indexing. A
// spiral without a rotation mode of its own uses the full row.
int SpinCalculator::spinModeTypeToInt() const
{
    switch (m_context.rotationMode) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    default: return m_context.spiral ? 2 : -1;
    }
}

void SpinCalculator::Init(const SpinCalculatorContext& context)
{
    m_context = context;
    notes.clear();
    sortedNotesKeys.clear();
    crouches.clear(), slides.clear(), squares.clear(), triangles.clear();
    for (auto* list : {&sortedCrouchTimes, &sortedSlideTimes, &sortedSquareTimes, &sortedTriangleTimes,
                       &sortedWallTimes, &sortedObjectTimes, &sortedAdjustedObjectTimes, &railStartTimes,
                       &invalidSpinStartTimes, &invalidRailSpinTimes})
        list->clear();
    spins.clear();
    railCount = notesCount = crouchCount = slideCount = squareCount = triangleCount = wallCount = 0;
    usingBeatMeasure = false;
    bpm = 0;

    // Without live state, or with neither a spiral nor a rotation row, the thresholds keep the
    // values they had before.
    if (context.stateAlive) {
        const int row = spinModeTypeToInt();
        // The clamp keeps an unexpected intensity inside its row; without it, a 3 would read the
        // first cell of the next row.
        const int column = std::clamp(context.intensity, 0, 2);
        const SpiralTuning& s = context.spiralTuning;
        if (context.spiral) {
            minMillisecondsPerEvent = s.MinMillisecondsPerEvent;
            minMillisecondsPerEmptyEvent = s.MinMillisecondsPerEmptyEvent;
            minMillisecondsBetweenEvents = s.MinMillisecondsBetweenEvents;
            maxMillisecondsPerEvent = s.MaxMillisecondsPerEvent;
            maxMillisecondsGapInSeries = s.MaxMillisecondsGapInSeries;
            maxMillisecondsGapInSeriesShort = s.MaxMillisecondsGapInSeriesShort;
            approximateMillisecondsPerSpinInterval = s.ApproximateMillisecondsPerSpinInterval;
            minGapAfterRail = 2000;
            mixedSpinsEnabled = true;
            minVerticalDuration = 0;
        } else if (row >= 0) {
            const int cell = row * 3 + column;
            minMillisecondsPerEvent = SpinMinMillisecondsPerEvent[cell];
            minMillisecondsPerEmptyEvent = SpinMinMillisecondsPerEmptyEvent[cell];
            minMillisecondsBetweenEvents = SpinMinMillisecondsBetweenEvents[cell];
            maxMillisecondsPerEvent = SpinMaxMillisecondsPerEvent[cell];
            maxMillisecondsGapInSeries = SpinMaxMillisecondsGapInSeries[cell];
            maxMillisecondsGapInSeriesShort = SpinMaxMillisecondsGapInSeriesShort[cell];
            approximateMillisecondsPerSpinInterval = SpinApproximateMillisecondsPerSpinInterval[cell];
            minGapAfterRail = SpinMinGapAfterRail[cell];
            mixedSpinsEnabled = SpinMixedSpinsEnabled[cell];
            minVerticalDuration = SpinMinVerticalDuration[cell];
        }
    }
    // Walls share the notes' lead time unless a driver supplies its own.
    wallTimeOffset = noteTimeOffset;
    if (context.driverExists) wallTimeOffset = context.driverWallLeadTime;
    includeVerticals = context.stateAlive && context.rotationMode == 4;
}

float SpinCalculator::VerticalDegreesInterval() const
{
    const int row = spinModeTypeToInt();
    return row < 0 ? 0.0f : SpinVerticalDegreesInterval[row * 3 + std::clamp(m_context.intensity, 0, 2)];
}

float SpinCalculator::MaxVerticalSpin() const
{
    const int row = spinModeTypeToInt();
    return row < 0 ? 0.0f : SpinMaxVerticalSpin[row * 3 + std::clamp(m_context.intensity, 0, 2)];
}

// A beat is 64 units: at 120 bpm, 64 units last 500 ms. The tempo must not be 0.
// GetBeatMeasureByTime is the inverse, turning 500 ms back into 64.
float SpinCalculator::GetTimeByMeasure(float beat) const { return beat * 60.0f / bpm * 0.015625f * 1000.0f; }
float SpinCalculator::GetBeatMeasureByTime(float ms) const { return ms / 1000.0f * 64.0f * bpm / 60.0f; }
// Twenty units make a second, so 40 units are 2000 ms.
float SpinCalculator::UnitToMS(float unit) { return unit / 20.0f * 1000.0f; }

// Rounds a span down to full beats. At 120 bpm, 1300 ms is 2.6 beats, which becomes 2 beats or
// 1000 ms.
float SpinCalculator::WholeBeats(float span) const
{
    // Without a tempo no span has a whole beat (and 0/0 would give NaN).
    if (!(bpm > 0)) return 0;
    return GetTimeByMeasure(std::floor(GetBeatMeasureByTime(span) * 0.015625f) * 64.0f);
}

// Asks for at least one full beat, so the 0 that WholeBeats returns for a short span or a missing
// tempo never becomes an event.
bool SpinCalculator::Qualifies(float wholeBeats) const { return bpm > 0 && GetBeatMeasureByTime(wholeBeats) >= 64.0f; }

// Counts the spin intervals that fit, with at least one. For an interval of 1500 ms, a span of
// 4000 ms gives 2 at scale 1 and 5 at scale 0.5.
float SpinCalculator::Magnitude(float span, float m) const
{
    return std::max(std::floor(span / (approximateMillisecondsPerSpinInterval * m)), 1.0f);
}

bool SpinCalculator::TooEarlyForSpiral(float t) const
{
    // A spiral leaves the opening of the song alone, for twice the time before a direction change.
    return Spiral() && t < 2.0f * m_context.spiralTuning.MaxMillisecondsBeforeDirectionChange;
}

// ---------------------------------------------------------------- the calculation

const std::vector<orvex::SpinEvent>& SpinCalculator::CalculateSpinEvents(
    bool beatMeasure, float tempo, const orvex::NoteMap* noteMap, const std::vector<float>* keys,
    const std::vector<orvex::Crouch>* crouchList, const std::vector<orvex::Slide>* slideList,
    const std::vector<orvex::Square>* squareList, const std::vector<orvex::Triangle>* triangleList)
{
    usingBeatMeasure = beatMeasure;
    bpm = tempo;
    // A null list keeps what is already held, which is nothing right after Init. The keys must be
    // in ascending order, because the checks stop at the first one out of reach.
    if (noteMap) notes = *noteMap;
    if (keys) sortedNotesKeys = *keys;
    if (crouchList) crouches = *crouchList;
    if (slideList) slides = *slideList;
    if (squareList) squares = *squareList;
    if (triangleList) triangles = *triangleList;
    HandleObjectData();

    // The scale stretches the length limits: normal spins claim their places first, then the slow
    // and very slow ones, and the half-scale pass fills what is left. Changing the order changes
    // which events win.
    RunFullPass(1);
    if (!(Spiral() && m_context.spiralTuning.DisableSlowSpins)) RunFullPass(3);
    if (!(Spiral() && m_context.spiralTuning.DisableVerySlowSpins)) RunFullPass(5);
    RunFullPass(0.5f);
    // The passes append in their own order, while the steps below expect events in time order.
    std::stable_sort(spins.begin(), spins.end(),
                     [](const SpinEvent& a, const SpinEvent& b) { return a.time < b.time; });

    CheckSpinProximity();
    AssignDirectionToNeutrals();
    if (includeVerticals) ReduceExcessVerticals();
    return spins;
}

// Builds the time lists that the checks search. Walls and notes are merged twice, once at their
// own times and once moved earlier by their lead times, which is when a spin for them would start.
void SpinCalculator::HandleObjectData()
{
    const SpinWallHelper helper;
    sortedCrouchTimes.clear(), sortedSlideTimes.clear(), sortedSquareTimes.clear(), sortedTriangleTimes.clear();
    auto collect = [&](const auto& walls, std::vector<float>& out) {
        for (const auto& wall : walls) {
            // A wall off to the side of the play area is scenery: no series starts on it.
            if (wall.position && helper.IsCosmetic(wall)) continue;
            out.push_back(Ms(wall.time));
        }
        std::sort(out.begin(), out.end());
    };
    collect(crouches, sortedCrouchTimes);
    collect(slides, sortedSlideTimes);
    collect(squares, sortedSquareTimes);
    collect(triangles, sortedTriangleTimes);
    crouchCount = static_cast<int>(sortedCrouchTimes.size());
    slideCount = static_cast<int>(sortedSlideTimes.size());
    squareCount = static_cast<int>(sortedSquareTimes.size());
    triangleCount = static_cast<int>(sortedTriangleTimes.size());
    notesCount = static_cast<int>(sortedNotesKeys.size());

    sortedWallTimes.clear();
    for (const auto* list : {&sortedCrouchTimes, &sortedSlideTimes, &sortedSquareTimes, &sortedTriangleTimes})
        sortedWallTimes.insert(sortedWallTimes.end(), list->begin(), list->end());
    std::sort(sortedWallTimes.begin(), sortedWallTimes.end());
    wallCount = static_cast<int>(sortedWallTimes.size());

    sortedObjectTimes = sortedWallTimes;
    sortedAdjustedObjectTimes.clear();
    for (float w : sortedWallTimes) sortedAdjustedObjectTimes.push_back(w - wallTimeOffset);
    for (float key : sortedNotesKeys) {
        sortedObjectTimes.push_back(Ms(key));
        sortedAdjustedObjectTimes.push_back(Ms(key) - noteTimeOffset);
    }
    std::sort(sortedObjectTimes.begin(), sortedObjectTimes.end());
    std::sort(sortedAdjustedObjectTimes.begin(), sortedAdjustedObjectTimes.end());
    objectCount = static_cast<int>(sortedObjectTimes.size());
    // A repeated calculation must not find the events of the previous one, as they would block new
    // candidates.
    spins.clear();
}

// Rail data comes first because the checks read its lists, whose limits depend on the scale. The
// checks run from note series to empty stretches, so a gap is only filled with what the earlier
// ones left free.
void SpinCalculator::RunFullPass(float m)
{
    HandleRailData(m);
    CheckTightNoteSeries(m);
    CheckSameNoteSeries(m);
    CheckObstacleSeries(m);
    CheckEmptySection(m);
}

namespace {

// The pointer leads into the map itself and holds only while that entry stays. A key without an
// entry gives null.
const std::vector<Note>* NotesAt(const orvex::NoteMap& notes, float key)
{
    auto it = notes.find(key);
    return it == notes.end() ? nullptr : &it->second;
}

// The third coordinate of the last segment is the rail's end, counted from the start of the song
// like the note times. The note must have a rail.
float RailEnd(const Note& note) { return SpinCalculator::UnitToMS(note.Segments->back()[2]); }

// The greatest rail end of the notes at a key, 0 when none has a rail.
float GreatestRailEnd(const std::vector<Note>* list)
{
    float c = 0;
    if (!list) return c;
    for (const Note& n : *list)
        if (HasRail(n)) c = std::max(c, RailEnd(n));
    return c;
}

}  // namespace

void SpinCalculator::HandleRailData(float m)
{
    // Spirals ignore these restrictions: the lists stay empty after Init, so the later lookups
    // find nothing.
    if (Spiral()) return;
    invalidSpinStartTimes.clear();
    invalidRailSpinTimes.clear();
    railStartTimes.clear();
    const size_t count = sortedNotesKeys.size();
    size_t cursor = 0;
    for (size_t i = 0; i < count; ++i) {
        const float b = Ms(sortedNotesKeys[i]);
        const float c = GreatestRailEnd(NotesAt(notes, sortedNotesKeys[i]));
        if (c <= 0) continue;
        // The pause after a rail grows with the rail's length and is capped at minGapAfterRail, so
        // a short rail bars less time after it.
        const float after = c + std::min(minGapAfterRail, (c - b) * minGapAfterRailFactor);
        railStartTimes.push_back(b);
        // A wall between the start of the rail and the end of its pause bars a spin on the rail,
        // and the wall cannot start one either.
        for (float w : sortedWallTimes) {
            if (w < b) continue;
            if (w > after) break;
            invalidRailSpinTimes.push_back(b);
            invalidSpinStartTimes.push_back(w);
        }
        // A rail longer than the longest event at this scale cannot be covered by one spin.
        if (c - b > maxMillisecondsPerEvent * m) invalidRailSpinTimes.push_back(b);
        // Suppose a rail runs from 1000 to 3000 ms and its pause ends at 4000. A plain note at
        // 2000 only loses the right to start a spin. A plain note at 3500 falls into the pause and
        // also bars the rail, as does another rail starting anywhere up to 4000.
        for (; cursor < count; ++cursor) {
            const float g = Ms(sortedNotesKeys[cursor]);
            if (g <= b) continue;
            const std::vector<Note>* at = NotesAt(notes, sortedNotesKeys[cursor]);
            const bool railAtJ = at && std::any_of(at->begin(), at->end(), HasRail);
            if (g <= after && railAtJ) {
                invalidRailSpinTimes.push_back(b);
            } else if (g > after) {
                break;
            } else if (g >= c) {
                invalidRailSpinTimes.push_back(b);
            }
            invalidSpinStartTimes.push_back(g);
        }
    }
    // Contains uses a binary search, so the lists must be sorted before the checks run. Duplicates
    // do no harm.
    std::sort(invalidSpinStartTimes.begin(), invalidSpinStartTimes.end());
    std::sort(invalidRailSpinTimes.begin(), invalidRailSpinTimes.end());
    std::sort(railStartTimes.begin(), railStartTimes.end());
}

// Looks for runs of notes that follow each other closely, whatever their type, and lays one spin
// over each run. The start key gives the direction if it holds a rail, otherwise the first two
// keys do.
void SpinCalculator::CheckTightNoteSeries(float m)
{
    bool clockwise = false;
    const size_t count = sortedNotesKeys.size();
    for (size_t a = 0; a < count; ++a) {
        const float lastTime = Ms(sortedNotesKeys.back());
        const std::vector<Note>* atA = NotesAt(notes, sortedNotesKeys[a]);
        if (!atA || atA->empty()) continue;
        const float t = Ms(sortedNotesKeys[a]);
        if (TooEarlyForSpiral(t) || Contains(invalidSpinStartTimes, t) || Contains(invalidRailSpinTimes, t)) continue;

        bool neutral = false, first = true;
        float end = t;
        // A lone note whose rail starts at another x gives the direction: towards a larger x is
        // clockwise. Chords and rails starting straight ahead leave it neutral, to be settled by
        // AssignDirectionToNeutrals.
        for (const Note& n : *atA) {
            if (!HasRail(n)) continue;
            end = std::max(end, RailEnd(n));
            const float railX = n.Segments->front()[0];
            first = false;
            if (atA->size() == 1 && n.Position[0] != railX)
                clockwise = n.Position[0] <= railX;
            else
                neutral = true;
        }

        // Finds the first wall at or after the start; without one, the last note's time stands in
        // for it.
        auto wall = std::lower_bound(sortedWallTimes.begin(), sortedWallTimes.end(), t);
        const float nextWall = wall != sortedWallTimes.end() ? *wall : lastTime;
        // Where spins may not mix notes and walls, there must be room for a shortest event before
        // the next wall.
        if (!mixedSpinsEnabled && nextWall - t < minMillisecondsPerEvent * m) continue;

        size_t last = a;
        for (size_t j = a + 1; j < count; ++j) {
            const float h = Ms(sortedNotesKeys[j]);
            // The gap is measured from the end of the latest rail or note, so a long rail keeps
            // the series going. The length limit counts from the first note.
            if (h > end + maxMillisecondsGapInSeriesShort * m || h - t > maxMillisecondsPerEvent * m ||
                (!mixedSpinsEnabled && nextWall <= h) || Contains(invalidRailSpinTimes, h))
                break;
            const std::vector<Note>* atJ = NotesAt(notes, sortedNotesKeys[j]);
            end = std::max(end, GreatestRailEnd(atJ));
            end = std::max(h, end);
            if (first && atJ && !atJ->empty()) {
                // Only the first pair sets the direction: moving from x = 0 to x = 1 is clockwise.
                // Equal positions or a chord on either key make it neutral.
                const float xa = atA->front().Position[0], xj = atJ->front().Position[0];
                neutral = atA->size() > 1 || atJ->size() > 1 ? true : xa == xj;
                clockwise = xa <= xj;
            }
            first = false;
            last = j;
        }

        // The event starts one note lead time before the first note, and that start must itself
        // lie at least one lead time into the song.
        const float d = WholeBeats(end - t);
        if (!Qualifies(d) || d < minMillisecondsPerEvent * m || !ValidateNewSpinProximity(t - noteTimeOffset, d, m) ||
            t - 2 * noteTimeOffset < 0)
            continue;
        bool vertical = true;
        if (nextWall < t + d) {
            if (!mixedSpinsEnabled) continue;
            // A wall under the spin rules out a vertical one, even where mixing is allowed.
            vertical = false;
        }
        if (ValidateWallProximity(t, d)) {
            CreateSpinEvent(vertical && d >= minVerticalDuration && includeVerticals, clockwise, neutral,
                            t - noteTimeOffset, Magnitude(d, m), d);
            // Continues after the series, so its notes do not start another event. If no event was
            // made, the next key is tried as a start.
            a = last;
        }
    }
}

// Looks for runs of single notes of one type that keep moving the same way. It allows longer gaps
// than the tight series, since it uses the full gap limit.
void SpinCalculator::CheckSameNoteSeries(float m)
{
    bool clockwise = false;
    const size_t count = sortedNotesKeys.size();
    for (size_t a = 0; a < count; ++a) {
        const std::vector<Note>* atA = NotesAt(notes, sortedNotesKeys[a]);
        if (!atA || atA->size() != 1) continue;
        const Note& note = atA->front();
        const float t = Ms(sortedNotesKeys[a]);
        if (TooEarlyForSpiral(t) || Contains(invalidSpinStartTimes, t) || Contains(invalidRailSpinTimes, t)) continue;
        const float lastTime = Ms(sortedNotesKeys.back());

        // Each note is judged on its own rail: a zigzag earlier in the
        // step does not bar later rails.
        bool valid = true;
        bool undetermined = true;
        float end = t;
        if (HasRail(note)) {
            const auto& rail = *note.Segments;
            end = RailEnd(note);
            if (rail.size() < 2 || rail.front()[0] != note.Position[0]) {
                clockwise = note.Position[0] <= rail.front()[0];
                undetermined = false;
            } else {
                // The first change in x sets the direction, and a turn back afterwards makes the
                // rail unusable as a start. Points with equal x decide nothing.
                for (size_t p = 1; p < rail.size(); ++p) {
                    const float x = rail[p][0], prev = rail[p - 1][0];
                    if (x == prev) continue;
                    if (x < prev) {
                        if (!undetermined && !clockwise) valid = false;
                        clockwise = true;
                    } else {
                        if (!undetermined && clockwise) valid = false;
                        if (undetermined) clockwise = false;
                    }
                    undetermined = false;
                }
            }
            if (!valid) continue;
        }

        auto wall = std::lower_bound(sortedWallTimes.begin(), sortedWallTimes.end(), t);
        const float nextWall = wall != sortedWallTimes.end() ? *wall : lastTime;
        if (!mixedSpinsEnabled && nextWall - t < minMillisecondsPerEvent * m) continue;

        size_t last = a;
        float previousX = note.Position[0];
        for (size_t j = a + 1; j < count; ++j) {
            const float h = Ms(sortedNotesKeys[j]);
            const std::vector<Note>* atJ = NotesAt(notes, sortedNotesKeys[j]);
            if (h > end + maxMillisecondsGapInSeries * m || h - t > maxMillisecondsPerEvent * m ||
                (!mixedSpinsEnabled && nextWall <= h) || Contains(invalidRailSpinTimes, h) || !atJ ||
                atJ->size() != 1 || atJ->front().Type != note.Type)
                break;
            const Note& next = atJ->front();
            if (HasRail(next)) end = std::max(end, RailEnd(next));
            end = std::max(h, end);
            const float x = next.Position[0];
            bool stop = false;
            // A move against the direction already set ends the series before this note joins it;
            // equal positions neither set nor break it.
            if (x < previousX) {
                if (!undetermined && clockwise)
                    stop = true;
                else
                    clockwise = false, undetermined = false;
            } else if (x > previousX) {
                if (!undetermined && !clockwise)
                    stop = true;
                else
                    clockwise = true, undetermined = false;
            }
            if (stop) break;
            previousX = x;
            last = j;
        }

        const float d = WholeBeats(end - t);
        if (!Qualifies(d) || d < minMillisecondsPerEvent * m || t - 2 * noteTimeOffset < 0) continue;
        bool vertical = true;
        if (nextWall < t + d) {
            if (!mixedSpinsEnabled) continue;
            vertical = false;
        }
        if (!ValidateNewSpinProximity(t - noteTimeOffset, d, m) || !ValidateWallProximity(t, d)) continue;
        // The event is never neutral, so AssignDirectionToNeutrals leaves its direction alone.
        CreateSpinEvent(vertical && d >= minVerticalDuration && includeVerticals, clockwise, false, t - noteTimeOffset,
                        Magnitude(d, m), d);
        a = last;
    }
}

// Groups walls that follow each other closely before the next note and lays a neutral, level spin
// over them. A lone wall spans 0 ms and so gives no event. The start is moved by the walls' own
// lead time.
void SpinCalculator::CheckObstacleSeries(float m)
{
    if (wallCount < 1) return;
    float fallback = sortedWallTimes.back();
    std::vector<float> noteTimes;
    noteTimes.reserve(sortedNotesKeys.size());
    for (float key : sortedNotesKeys) noteTimes.push_back(Ms(key));
    const size_t count = sortedWallTimes.size();
    for (size_t i = 0; i < count; ++i) {
        const float w = sortedWallTimes[i];
        if (Contains(invalidSpinStartTimes, w) || Contains(invalidRailSpinTimes, w)) continue;
        auto note = std::lower_bound(noteTimes.begin(), noteTimes.end(), w);
        const float nextNote = note != noteTimes.end() ? *note : fallback;
        if (w > nextNote - minMillisecondsPerEvent * m) return;

        float end = w;
        size_t last = i;
        for (size_t k = i + 1; k < count; ++k) {
            const float time = sortedWallTimes[k];
            if (time >= nextNote || time > w + maxMillisecondsPerEvent * m ||
                time > sortedWallTimes[k - 1] + maxMillisecondsGapInSeriesShort * m)
                break;
            end = time;
            last = k;
        }
        fallback = nextNote;
        const float d = WholeBeats(end - w);
        // The rounded length must also end no later than the next note, so the spin does not run
        // into it.
        if (Qualifies(d) && d >= minMillisecondsPerEvent * m && ValidateNewSpinProximity(w - wallTimeOffset, d, m) &&
            w - 2 * wallTimeOffset >= 0 && w + d <= nextNote) {
            CreateSpinEvent(false, false, true, w - wallTimeOffset, Magnitude(d, m), d);
            i = last;
        }
    }
}

// Fills pauses between neighbouring objects with neutral spins. Two objects are needed to form a
// pause, so the stretches before the first and after the last are left alone.
void SpinCalculator::CheckEmptySection(float m)
{
    if (objectCount < 2) return;
    for (int i = 0; i + 1 < objectCount; ++i) {
        const float o = sortedObjectTimes[i];
        if (TooEarlyForSpiral(o) || Contains(railStartTimes, o) || Contains(invalidSpinStartTimes, o) ||
            Contains(invalidRailSpinTimes, o))
            continue;
        const float gap = sortedObjectTimes[i + 1] - o;
        // Caps the event at a number of spin intervals, so a very long pause gets a limited spin
        // at its start instead of one across its whole length.
        const float cap = maxIntervalsPerEmptyEvent * (approximateMillisecondsPerSpinInterval * m);
        const float d = WholeBeats(std::min(gap, cap));
        if (Qualifies(d) && d >= minMillisecondsPerEmptyEvent * m &&
            ValidateNewSpinProximity(sortedAdjustedObjectTimes[i], d, m))
            CreateSpinEvent(false, false, true, sortedAdjustedObjectTimes[i], Magnitude(d, m), d);
    }
}

// Rejects a candidate that overlaps an accepted event or leaves too little pause on either side.
// With a pause of 2500 ms, an event at 10000 lasting 2000 blocks starts from 10000 up to, but not
// including, 14500. A candidate of 1000 ms at 7000 fails as well, since 7000 + 1000 + 2500 passes
// 10000. The pause is not scaled with the pass, and all events are scanned because they are not
// sorted yet.
bool SpinCalculator::ValidateNewSpinProximity(float time, float d, float) const
{
    for (const SpinEvent& s : spins) {
        if (time >= s.time && time < s.time + s.duration + minMillisecondsBetweenEvents) return false;
        if (time <= s.time && s.time < time + d + minMillisecondsBetweenEvents) return false;
    }
    return true;
}

// A wall exactly at the start or at the end also counts as a conflict. Where mixing is allowed,
// walls do not matter here.
bool SpinCalculator::ValidateWallProximity(float time, float d) const
{
    if (mixedSpinsEnabled || wallCount < 1) return true;
    auto wall = std::lower_bound(sortedWallTimes.begin(), sortedWallTimes.end(), time);
    return wall == sortedWallTimes.end() || *wall > time + d;
}

void SpinCalculator::CreateSpinEvent(bool vertical, bool clockwise, bool neutral, float time, float magnitude, float d)
{
    // Spirals drop the vertical flag, so their events are always level.
    if (Spiral()) {
        CreateSpiralEvent(clockwise, neutral, time, magnitude, d);
        return;
    }
    spins.push_back({clockwise, time, magnitude, vertical, d, neutral, false, false});
}

// Cuts the event into equal pieces that alternate in direction. For d = 10000 and c = 4000, n is 2
// and each piece lasts 5000 ms; a magnitude of 5 becomes floor(2.5) = 2 per piece. Rounding n down
// means a piece is never shorter than c. An event shorter than c is dropped, and c = 0 keeps it
// whole.
void SpinCalculator::CreateSpiralEvent(bool clockwise, bool neutral, float time, float magnitude, float d)
{
    const float c = m_context.spiralTuning.MaxMillisecondsBeforeDirectionChange;
    float n = 1;
    if (c != 0) {
        n = std::floor(d / c);
        if (n < 1) return;
    }
    const float part = d / n;
    const int parts = static_cast<int>(n);
    for (int i = 0; i < parts; ++i) {
        const bool cw = i % 2 == 0 ? clockwise : !clockwise;
        spins.push_back({cw, time + part * static_cast<float>(i), std::max(std::floor(magnitude / n), 1.0f), false,
                         part, neutral, parts != 1, false});
    }
}

// Goes through the events in time order and drops each one that starts too soon after an earlier
// kept event. Dropped events no longer count, so one removal does not cause the next. Pieces of
// split spirals may follow each other directly, which is why two flagged events are not compared.
void SpinCalculator::CheckSpinProximity()
{
    std::vector<bool> marked(spins.size(), false);
    for (size_t i = 1; i < spins.size(); ++i) {
        for (size_t k = i; k-- > 0;) {
            if ((spins[i].ignoreProximityCheck && spins[k].ignoreProximityCheck) || marked[k]) continue;
            if (spins[i].time < spins[k].time + spins[k].duration + minMillisecondsBetweenEvents) {
                marked[i] = true;
                break;
            }
        }
    }
    // Removing by index is removing by value here: equal events are interchangeable.
    std::vector<SpinEvent> kept;
    kept.reserve(spins.size());
    for (size_t i = 0; i < spins.size(); ++i)
        if (!marked[i]) kept.push_back(spins[i]);
    spins = std::move(kept);
}

// Turns each neutral event against the net turn so far, so that the player is brought back towards
// the starting direction. After +2, a neutral event of 3 goes counterclockwise and leaves -1; the
// next neutral one then goes clockwise. A net of 0 gives counterclockwise, and the first event
// keeps its direction.
void SpinCalculator::AssignDirectionToNeutrals()
{
    if (spins.size() < 2) return;
    float net = RoundHalfEven(SignedMagnitude(spins.front()));
    for (size_t i = 1; i < spins.size(); ++i) {
        SpinEvent& e = spins[i];
        if (e.neutralDirection) {
            e.clockwise = net < 0;
            e.initialized = false;
        }
        net = RoundHalfEven(net + SignedMagnitude(e));
    }
}

// Limits verticals once they outnumber half of all events by two or more, and takes away half of
// the surplus. With 10 events and 9 candidates the surplus is 9 - 5 = 4, so 2 become level. The
// first event is not counted among the candidates.
void SpinCalculator::ReduceExcessVerticals()
{
    std::vector<SpinEvent> v;
    for (size_t i = 1; i < spins.size(); ++i)
        if (spins[i].potentialVertical) v.push_back(spins[i]);
    const int n = static_cast<int>(v.size());
    const int excess = n - static_cast<int>(spins.size()) / 2;
    if (n <= 1 || excess < 2) return;
    std::vector<std::pair<float, SpinEvent>> pairs;
    for (int k = 1; k < n; ++k) {
        // Candidates are ranked by the midpoint between their neighbours' times, and the last one
        // by the time before it. The first in v only serves as a neighbour and is never demoted.
        const float key = k + 1 < n ? (v[k - 1].time + v[k + 1].time) * 0.5f : v[k - 1].time;
        pairs.emplace_back(key, v[k]);
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int p = 0; p < excess / 2 && p < static_cast<int>(pairs.size()); ++p) {
        // The pairs hold copies, so the event itself is found again in spins by its start time.
        auto it = std::find_if(spins.begin(), spins.end(),
                               [&](const SpinEvent& e) { return e.time == pairs[p].second.time; });
        if (it == spins.end()) continue;
        it->potentialVertical = false;
        it->initialized = false;
    }
}

}  // namespace SpinControl
