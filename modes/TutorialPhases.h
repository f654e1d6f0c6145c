#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chartdata/ChartCollections.h"
#include "chartdata/Note.h"
#include "notes/TutorialSink.h"

namespace orvex::tutorial {

// Which course is played: the seventeen fixed phases, or one of the two
// endless drills.
enum class TType { Basic = 0, Rhythm = 1, Force = 2 };

// What the next failure of a phase tells the player.
using FailType = TutorialFail;

enum class IncentiveType { Good = 0, Great = 1, Perfect = 2, Awesome = 3 };

// Every line the tutorial can speak; the stage holds one clip for each.
enum class Voice {
    Welcome,
    NormalNotesIntro,
    NormalNotesLeft,
    NormalNotesRight,
    NormalNotesAlternate,
    NormalNotesDouble,
    RailsIntro,
    RailLeft,
    RailRight,
    RailDouble,
    SpecialsIntro,
    SpecialsOneHand,
    SpecialsTwoHand,
    Walls,
    AllTogether,
    WellDone,
    RhythmModeIntro,
    ForceModeIntro,
    ExitThroughMenu,
    AimCenterNoteError,
    AimCentersNoteError,
    MatchNoteColorError,
    MatchEachNoteColorError,
    MatchRailColorError,
    MatchEachRailColorError,
    DontChangeHandsError,
    KeepHandsCloseError,
    AvoidWallsError,
    OffTheRailsError,
    SuccessGood,
    SuccessGreat,
    SuccessPerfect,
    SuccessAwesome,
    Count
};

// The stage's pacing of the course. Ours: one object a beat, a bar of rest
// after every phase, and a praised phase begins half a bar later so the
// praise is heard before its first object.
struct Timing {
    float beatsPerObject = 1;
    float beatsAfterPass = 4;
    float beatsAfterFail = 4;
    float secondsForIncentive = 1.5f;
    float beatsForIncentive = 2;
};

// The message and line of a failure, by the phase's message family; none for
// a type outside the table.
struct FailMessage {
    std::string textId;
    Voice voice = Voice::AimCenterNoteError;
};
std::optional<FailMessage> FailMessageFor(FailType type, bool doubles, bool rails);

// One phase as the builders make it: the working chart, where it begins and
// ends, what it says and how its failures are told.
struct Phase {
    NoteMap track;
    std::vector<Crouch> crouchs;
    std::vector<Slide> slides;
    float startBeat = 0;
    float endMs = 0;  // play time at which the phase is over
    bool doubles = false, rails = false;
    std::optional<Voice> voice;
    float voiceDelay = 0;
    std::optional<float> voiceVolume;  // set on the voice source before the line
    std::string textId;                // empty: no instruction
    float textDelay = 0;
    std::optional<IncentiveType> incentive;
};

// Builds the phases of a course on the tempo of the loaded tutorial chart.
// Note ids and special-section numbers keep counting for the whole course, so
// a repeated phase gets new ones.
class PhaseBuilder {
public:
    PhaseBuilder(float bpm, Timing timing) : m_bpm(bpm > 0 ? bpm : 120), m_timing(timing) {}

    // The first beat of a phase begun at `playTimeMs`: the current beat rounded
    // up to the next multiple of four, plus the delay.
    float StartBeat(float playTimeMs, float delayBeats) const;

    // Phase `phase` of the course, from `startBeat`. `failedLastPhase` drops
    // the praise and every delay.
    Phase Build(TType type, int phase, float startBeat, bool failedLastPhase);

    float GetKey(float beat) const { return beat * 64; }
    // Along the track by the key's time (20 units a second), so a note
    // reaches the player when its key is due at any tempo.
    float GetZ(float beat) const { return GetTimeByMeasure(beat) / 1000 * 20; }
    static float GetX(float gx) { return gx * 0.2f + 0.001999974f; }
    static float GetY(float gy) { return gy * 0.2f + 0.00120002f; }
    float GetTimeByMeasure(float beat) const { return 60000 / m_bpm * beat; }
    std::string GetID() { return "TutorialNote" + std::to_string(++nextIDNum); }
    float MsPerLoop() const { return 60000 / m_bpm * 128; }

    int nextIDNum = 0;
    int nextCombo = 0;

private:
    struct Node {
        float k, gx, gy;
    };
    Note MakeNote(float k, float gx, float gy, Note::NoteType type, int combo, float startBeat);
    Note MakeRail(float k, float gx, float gy, Note::NoteType type, int combo, float startBeat,
                  const std::vector<Node>& nodes);
    void Add(Phase& p, float k, std::vector<Note> notes) const;
    void AddSlide(Phase& p, float k, int slideType) const;
    void AddCrouch(Phase& p, float k) const;
    void Basic(Phase& p, int phase, bool failedLastPhase);
    void Drill(Phase& p, TType type, int phase, bool failedLastPhase);
    float Beat(const Phase& p, float k) const { return p.startBeat + k * m_timing.beatsPerObject; }

    float m_bpm;
    Timing m_timing;
};

}  // namespace orvex::tutorial
