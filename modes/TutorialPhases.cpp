/*
 * Builds each tutorial phase as data: notes, rails, slides and crouches placed on the track, plus
 * the line, text, praise and end time that go with them. Build takes a start beat and hands a
 * fresh Phase to Basic, which reads a table row and then lays a fixed pattern, or to Drill, which
 * lays one ten-object pattern. Both settle the phase's start beat first, because object positions,
 * keys and the end time are all worked out from it. The builder's id and combo counters run on
 * from one call to the next. FailMessageFor stands apart and only maps a failure to its text and
 * voice.
 */
#include "modes/TutorialPhases.h"

#include <cmath>

namespace orvex::tutorial {

namespace {

using T = Note::NoteType;
// In the patterns below, L and R objects carry combo -1, while O and B objects carry the number
// taken from nextCombo for their section.
constexpr T L = T::LeftHanded;
constexpr T R = T::RightHanded;
constexpr T O = T::OneHandSpecial;
constexpr T B = T::BothHandsSpecial;

// One row of the table, found by using the phase number as index, so moving a row also means
// moving its case in Basic. The length n is counted in objects from the start beat after any push.
struct BasicOpening {
    bool pushed;
    IncentiveType incentive;
    std::optional<Voice> voice;
    const char* textId;
    bool doubles, rails;
    float n;
};

// The course's phases in order: whether a phase is praised and pushed back,
// what it says, its message family and how many objects long it lasts.
constexpr BasicOpening BASIC[] = {
    {false, IncentiveType::Good, Voice::Welcome, "", false, false, 0},
    {false, IncentiveType::Good, Voice::NormalNotesIntro, "tutorialSinglesIntro", false, false, 3},
    {false, IncentiveType::Good, Voice::NormalNotesLeft, "tutorialLeftHandSingle", false, false, 4},
    {true, IncentiveType::Good, Voice::NormalNotesRight, "tutorialRightHandSingle", false, false, 4},
    {true, IncentiveType::Good, Voice::NormalNotesAlternate, "tutorialBothHandsAlternating", false, false, 4},
    {true, IncentiveType::Good, Voice::NormalNotesDouble, "tutorialBothHandsDouble", true, false, 4},
    {true, IncentiveType::Good, Voice::RailsIntro, "tutorialTransitionRails", false, false, 4},
    {false, IncentiveType::Good, Voice::RailLeft, "tutorialLeftHandSingleRail", false, true, 2},
    {true, IncentiveType::Great, Voice::RailRight, "tutorialRightHandSingleRail", false, true, 2},
    {true, IncentiveType::Great, Voice::RailDouble, "tutorialBothHandsDoubleRail", true, true, 2},
    {true, IncentiveType::Great, Voice::SpecialsIntro, "tutorialTransitionSpecials", false, false, 1},
    {false, IncentiveType::Good, Voice::SpecialsOneHand, "tutorialOneHandSpecial", false, false, 5},
    {true, IncentiveType::Perfect, Voice::SpecialsTwoHand, "tutorialTwoHandSpecial", false, false, 5},
    {true, IncentiveType::Perfect, Voice::Walls, "tutorialWalls", false, false, 6},
    {true, IncentiveType::Perfect, Voice::AllTogether, "tutorialFinale", false, false, 1},
    {false, IncentiveType::Good, std::nullopt, "", false, false, 20},
    {true, IncentiveType::Awesome, Voice::WellDone, "tutorialComplete", false, false, 1},
};

}  // namespace

// The flags are those of the phase, not of the object that was missed. Only NormalMiss and
// WrongHand look at them, and NormalMiss ignores rails.
std::optional<FailMessage> FailMessageFor(FailType type, bool doubles, bool rails)
{
    switch (type) {
    case FailType::NormalMiss:
        if (doubles) return FailMessage{"tutorialErrorDoubleNormalMiss", Voice::AimCentersNoteError};
        return FailMessage{"tutorialErrorNormalMiss", Voice::AimCenterNoteError};
    case FailType::WrongHand:
        // The combined case has to come first, since either single test would also match a phase
        // of double rails.
        if (rails && doubles) return FailMessage{"tutorialErrorRailDoubleWrongHand", Voice::MatchEachRailColorError};
        if (rails) return FailMessage{"tutorialErrorRailWrongHand", Voice::MatchRailColorError};
        if (doubles) return FailMessage{"tutorialErrorDoubleWrongHand", Voice::MatchEachNoteColorError};
        return FailMessage{"tutorialErrorWrongHand", Voice::MatchNoteColorError};
    case FailType::OneHandSpecial: return FailMessage{"tutorialErrorOneHandSpecial", Voice::DontChangeHandsError};
    case FailType::TwoHandSpecial: return FailMessage{"tutorialErrorTwoHandSpecial", Voice::KeepHandsCloseError};
    case FailType::Wall: return FailMessage{"tutorialErrorWall", Voice::AvoidWallsError};
    case FailType::Rail: return FailMessage{"tutorialErrorRail", Voice::OffTheRailsError};
    }
    return std::nullopt;
}

// Turns play time into beats, then rounds up in groups of four. At 120 bpm, 3500 ms is beat 7,
// which gives 8, and a delay of 4 makes it 12. A time exactly on a multiple, such as 4000 ms at
// beat 8, stays there.
float PhaseBuilder::StartBeat(float playTimeMs, float delayBeats) const
{
    return std::ceil(m_bpm * (playTimeMs / 1000 / 60) * 0.25f) * 4 + delayBeats;
}

// Here k counts objects from the phase start, and beatsPerObject turns it into beats. Each call
// uses up one id.
Note PhaseBuilder::MakeNote(float k, float gx, float gy, Note::NoteType type, int combo, float startBeat)
{
    const float beat = startBeat + k * m_timing.beatsPerObject;
    return Note(GetX(gx), GetY(gy), GetZ(beat), GetID(), combo, type);
}

// The rail's head is an ordinary note at k, and the nodes become its segments. Node k values count
// from the phase start, not from the head, so a rail at 2 that lasts two objects ends with a node
// at 4.
Note PhaseBuilder::MakeRail(float k, float gx, float gy, Note::NoteType type, int combo, float startBeat,
                            const std::vector<Node>& nodes)
{
    Note rail = MakeNote(k, gx, gy, type, combo, startBeat);
    std::vector<Note::Point> rows;
    for (const Node& n : nodes)
        rows.push_back({GetX(n.gx), GetY(n.gy), GetZ(startBeat + n.k * m_timing.beatsPerObject)});
    rail.Segments = std::move(rows);
    return rail;
}

// Files the notes under the key for object k, next to those already there. The key comes from
// p.startBeat while the notes carry their own depth, so both must be built from the same start
// beat.
void PhaseBuilder::Add(Phase& p, float k, std::vector<Note> notes) const
{
    auto& list = p.track[GetKey(Beat(p, k))];
    for (Note& n : notes) list.push_back(std::move(n));
}

// The slide's kind is kept as a number cast to NoteType. Position holds only depth; x and y stay
// 0.
void PhaseBuilder::AddSlide(Phase& p, float k, int slideType) const
{
    const float beat = Beat(p, k);
    Slide s;
    s.time = GetKey(beat);
    s.slideType = static_cast<Note::NoteType>(slideType);
    s.position = Point3{0, 0, GetZ(beat)};
    s.zRotation = 0;
    s.initialized = false;
    p.slides.push_back(s);
}

void PhaseBuilder::AddCrouch(Phase& p, float k) const
{
    const float beat = Beat(p, k);
    Crouch c;
    c.time = GetKey(beat);
    c.position = Point3{0, 0, GetZ(beat)};
    c.initialized = false;
    p.crouchs.push_back(c);
}

Phase PhaseBuilder::Build(TType type, int phase, float startBeat, bool failedLastPhase)
{
    Phase p;
    p.startBeat = startBeat;
    if (type == TType::Basic)
        Basic(p, phase, failedLastPhase);
    else
        Drill(p, type, phase, failedLastPhase);
    return p;
}

// A phase number outside the table leaves the Phase with just its start beat and an end time of 0.
void PhaseBuilder::Basic(Phase& p, int phase, bool failedLastPhase)
{
    if (phase < 0 || phase >= static_cast<int>(std::size(BASIC))) return;
    const BasicOpening& o = BASIC[phase];
    float delay = 0;
    // The start moves back even after a failure; only the praise and its delay are dropped then.
    if (o.pushed) {
        p.startBeat += m_timing.beatsForIncentive;
        delay = failedLastPhase ? 0 : m_timing.secondsForIncentive;
        if (!failedLastPhase) p.incentive = o.incentive;
    }
    p.voice = o.voice;
    // Phase 0 waits one second whatever happened before. Volume is set in phases 0 and 1 only, and
    // later phases leave it empty.
    p.voiceDelay = phase == 0 ? 1.0f : delay;
    if (phase == 0) p.voiceVolume = 0.8f;
    if (phase == 1) p.voiceVolume = 1.0f;
    p.textId = o.textId;
    p.textDelay = delay;
    p.doubles = o.doubles;
    p.rails = o.rails;
    // Read after the push above. Taken earlier, the notes would lie beatsForIncentive ahead of
    // their keys.
    const float s = p.startBeat;

    auto note = [&](float k, float gx, float gy, Note::NoteType t, int combo = -1) {
        return MakeNote(k, gx, gy, t, combo, s);
    };
    auto one = [&](float k, float gx, float gy, Note::NoteType t, int combo = -1) {
        Add(p, k, {note(k, gx, gy, t, combo)});
    };
    auto leftRail = [&](float k) {
        return MakeRail(k, -2.25f, 0.75f, L, -1, s,
                        {{k + 0.5f, -1.5f, -0.75f}, {k + 1, -2.25f, 0.75f}, {k + 1.5f, -1.5f, -0.75f}});
    };
    auto rightRail = [&](float k) {
        return MakeRail(k, 2.25f, 0.75f, R, -1, s,
                        {{k + 0.5f, 1.5f, -0.75f}, {k + 1, 2.25f, 0.75f}, {k + 1.5f, 1.5f, -0.75f}});
    };

    // Phases without a case (0, 1, 6, 10, 14 and 16) have no objects and just speak for their
    // length.
    switch (phase) {
    case 2:
        one(0, -1.5f, 0.75f, L);
        one(1, 0.75f, 0, L);
        one(2, -0.75f, 1.5f, L);
        one(3, 0.75f, -0.75f, L);
        break;
    case 3:
        one(0, 1.5f, 0.75f, R);
        one(1, -0.75f, 0, R);
        one(2, 0.75f, 1.5f, R);
        one(3, -0.75f, -0.75f, R);
        break;
    case 4:
        one(0, 0.75f, 0, L);
        one(1, 1.5f, 0.75f, R);
        one(2, -1.5f, 0.75f, L);
        one(3, -0.75f, 0, R);
        break;
    case 5:
        Add(p, 0, {note(0, -2.25f, 0.75f, L), note(0, -0.75f, 0.75f, R)});
        Add(p, 1, {note(1, 0.75f, 0.75f, L), note(1, 2.25f, 0.75f, R)});
        Add(p, 2, {note(2, -2.25f, 1.5f, L), note(2, -0.75f, 0, R)});
        Add(p, 3, {note(3, 0.75f, 0, L), note(3, 2.25f, 1.5f, R)});
        break;
    case 7: Add(p, 0, {leftRail(0)}); break;
    case 8: Add(p, 0, {rightRail(0)}); break;
    case 9: Add(p, 0, {leftRail(0), rightRail(0)}); break;
    case 11: {
        const int combo = ++nextCombo;
        one(0, 0, -1.5f, O, combo);
        one(1, -1.5f, 1.5f, O, combo);
        // The rail runs from 2 to 4, and the single notes at 3 and 4 sit exactly on its nodes
        // there, so a changed node needs its note changed too. The two-hand section is laid out
        // the same way.
        Add(p, 2,
            {MakeRail(2, 1.5f, 1.5f, O, combo, s,
                      {{2.5f, 1.5f, 0}, {3, 0, -0.75f}, {3.5f, -1.5f, 0}, {4, -1.5f, 0.75f}})});
        one(3, 0, -0.75f, O, combo);
        one(4, -1.5f, 0.75f, O, combo);
        break;
    }
    case 12: {
        const int combo = ++nextCombo;
        one(0, 0, -1.5f, B, combo);
        one(1, -1.5f, 1.5f, B, combo);
        Add(p, 2,
            {MakeRail(2, 0, -1.5f, B, combo, s, {{2.5f, 1.5f, -1.5f}, {3, 1.5f, 0}, {3.5f, 0, 0}, {4, -1.5f, -1.5f}})});
        one(3, 1.5f, 0, B, combo);
        one(4, -1.5f, -1.5f, B, combo);
        break;
    }
    case 13:
        AddSlide(p, 0, 1);
        AddSlide(p, 1, 4);
        AddCrouch(p, 2);
        AddSlide(p, 3, 2);
        AddSlide(p, 4, 0);
        AddSlide(p, 5, 3);
        break;
    // Two special sections, each with its own combo number. The last node falls at 19, one object
    // before the phase ends at 20.
    case 15: {
        const int a = ++nextCombo;
        one(0, -1.5f, 0.75f, L);
        one(1, 2.25f, -0.75f, L);
        AddSlide(p, 1, 1);
        one(2, 1.5f, 0.75f, R);
        one(3, -2.25f, -0.75f, R);
        AddSlide(p, 3, 0);
        AddSlide(p, 4, 3);
        one(5, 0, 0.75f, O, a);
        one(6, 0, -1.5f, O, a);
        one(7, 0.75f, -2, O, a);
        AddCrouch(p, 7);
        one(8, -1.5f, 0, O, a);
        one(9, 0, 0.75f, O, a);
        // Both rails under the first one's key, the second beginning two
        // objects later.
        Add(p, 10,
            {MakeRail(10, -2.25f, 0.75f, L, -1, s,
                      {{10.5f, -1.5f, -0.75f}, {11, -2.25f, 0.75f}, {11.5f, -0.75f, -0.75f}}),
             MakeRail(12, 2.25f, 0.75f, R, -1, s,
                      {{12.5f, 1.5f, -0.75f}, {13, 2.25f, 0.75f}, {13.5f, 0.75f, -0.75f}})});
        const int b = ++nextCombo;
        one(14, 0, 0, B, b);
        one(15, -1.5f, 0.75f, B, b);
        one(16, 1.5f, 0.75f, B, b);
        Add(p, 17,
            {MakeRail(17, 0, -1.5f, B, b, s,
                      {{17.5f, -1.5f, -1.5f}, {18, -2.25f, 0}, {18.5f, -1.5f, 1.5f}, {19, 0, 2.25f}})});
        break;
    }
    default: break;
    }
    // With default timing at 120 bpm, a pushed four-object phase given beat 8 starts at 10 and
    // ends at beat 14, or 7000 ms.
    p.endMs = GetTimeByMeasure(p.startBeat + o.n * m_timing.beatsPerObject);
}

// There is no upper limit on the phase number: from 2 on, every phase lays the same ten objects
// with a new combo and new ids.
void PhaseBuilder::Drill(Phase& p, TType type, int phase, bool failedLastPhase)
{
    const bool rhythm = type == TType::Rhythm;
    // With no objects, the phase is over as soon as its start beat comes.
    if (phase <= 0) {
        p.endMs = GetTimeByMeasure(p.startBeat);
        return;
    }
    if (phase == 1) {
        p.voice = rhythm ? Voice::RhythmModeIntro : Voice::ForceModeIntro;
        p.textId = rhythm ? "tutorialRhythmIntro" : "tutorialForceIntro";
        p.endMs = GetTimeByMeasure(p.startBeat + m_timing.beatsPerObject);
        return;
    }
    if (phase >= 3) {
        p.startBeat += m_timing.beatsForIncentive;
        // True for phases 3, 7, 11 and so on, so the exit line returns every fourth phase. Praise
        // is never set here, though the start is pushed from phase 3 on.
        if (phase % 4 == 3) {
            p.voice = Voice::ExitThroughMenu;
            p.voiceDelay = failedLastPhase ? 0 : m_timing.secondsForIncentive;
        }
    }
    const float s = p.startBeat;
    const int combo = ++nextCombo;
    auto one = [&](float k, float gx, float gy, Note::NoteType t, int c = -1) {
        Add(p, k, {MakeNote(k, gx, gy, t, c, s)});
    };
    one(0, -2.25f, -1.5f, L);
    one(1, 0.75f, 0.75f, L);
    one(2, -0.75f, 0.75f, R);
    one(3, 2.25f, -1.5f, R);
    one(4, 1, 1, L);
    one(5, -1, 1, R);
    // The two drills differ only in the side of these two notes: rhythm goes left then right,
    // force right then left.
    one(6, rhythm ? -2.0f : 2.0f, 0.75f, B, combo);
    one(7, rhythm ? 1.5f : -1.5f, 0.75f, B, combo);
    one(8, 0, 2.25f, B, combo);
    one(9, 0, -0.75f, B, combo);
    p.endMs = GetTimeByMeasure(p.startBeat + 10 * m_timing.beatsPerObject);
}

}  // namespace orvex::tutorial
