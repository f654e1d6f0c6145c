#pragma once

#include <string>

#include "chartdata/Chart.h"
#include "chartdata/Note.h"

namespace orvex::NaVu {

// The editor's time grid: beat length, beat lines, steps along the track and
// the re-timing of notes when the tempo changes. Times in milliseconds; the
// track runs along +z at 20 units a second.
struct TrackTimeline {
    static constexpr float MS = 1000.0f;
    static constexpr float UsC = 20.0f;
    static constexpr float END_OF_SONG_OFFSET = 5.0f;
    static constexpr float DEFAULT_BPM = 120.0f;
    static constexpr int MIN_FACTOR = 1;
    static constexpr int MAX_FACTOR = 128;
    static constexpr double MAX_LINES = 100000;

    static float Depth(float ms) { return ms / MS * UsC; }
    static float DepthToMs(float depth) { return depth / UsC * MS; }

    // One beat: 60000 / bpm to the nearest whole ms, ties to even.
    static float BeatLength(float bpm);
    // Beat lines along a track of `durationSeconds`: bpm × duration / 60 to
    // the nearest whole number (ties to even), plus one.
    static int LineCount(float bpm, float durationSeconds);
    // A tempo the editor can divide by: a positive finite value, else 120.
    static bool IsUsableBPM(float bpm);

    // The step after `t` (step = K / factor), capped at the last beat line.
    static float NextStep(float t, float beatLength, int factor, int lineCount);
    // The step before `t`: one step back from a step, else down to the step
    // it lies in; not below 0.
    static float PreviousStep(float t, float beatLength, int factor);
    // The nearest step: half a step or more rounds up.
    static float NearestStep(float t, float beatLength, int factor);
    // Down to the step `t` lies in.
    static float FloorStep(float t, float beatLength, int factor);

    // A time of the old beat length at the new one: K_new × t / K_old. Both
    // beat lengths are the whole milliseconds the grid is drawn with, so a
    // note on a step stays on the step (the unrounded old beat would slide it
    // off the grid a little at every tempo change). Times at or below 0 stay.
    static float Retime(float t, float beatLength, float fromBeatLength);

    // The editor's time display "MMm:SSs.mmmms", the offset "SSs.mmmms" and a
    // duration "MM:SS".
    static std::string TimeDisplay(float ms);
    static std::string OffsetDisplay(float ms);
    static std::string DurationDisplay(float seconds);

    // "Note_" + time + type name + index, as the editor names notes.
    static std::string NoteId(float time, Note::NoteType type, int index);
    // The shortest text that reads back as the same float (1500, 1234.5).
    static std::string TimeText(float time);

    // Re-times every difficulty of `chart` from the beat length
    // `fromBeatLength` to `beatLength`: each key, each note's depth and id,
    // and every rail point (its depth is a time from the track's start too).
    static void RetimeChart(Chart& chart, float beatLength, float fromBeatLength);
    static NoteMap RetimeNotes(const NoteMap& notes, float beatLength, float fromBeatLength);
};

// The editor's key repeat: one clock for every repeating key. A held key
// acts once the clock passes `nextKeyHold` (0.5 s from start), then every
// 0.15 s while keys stay held.
struct KeyRepeat {
    float keyHoldDelta = 0.15f;
    float nextKeyHold = 0.5f;
    float keyHoldTime = 0.0f;

    void Tick(float dt) { keyHoldTime += dt; }
    // Asked by a held key: true when it may act now (the clock restarts).
    bool TryAct()
    {
        if (!(keyHoldTime > nextKeyHold)) return false;
        nextKeyHold = keyHoldDelta;
        keyHoldTime = 0.0f;
        return true;
    }
};

}  // namespace orvex::NaVu
