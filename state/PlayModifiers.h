#pragma once

#include "chartdata/TrackDifficulty.h"
#include "state/ModifierScoring.h"

namespace orvex {

// The modifiers one play runs with. They are read once, when the stage sets
// up, through the state object's accessors, so the tutorial's neutral values
// apply to every one of them (no-fail on, walls off, the rest off), and they
// travel in the play's inputs to the driver and to the score manager. Nothing
// reads the settings record's modifiers while the song plays. Values are the
// ones of a selection with nothing chosen.
struct PlayModifiers {
    int SpeedLevel = 0;  // 0 normal, 1 to 3 faster
    bool OneHandMode = false;
    bool MirrorMode = false;
    bool Obstacles = true;       // walls on
    int GridScale = 0;           // index into the grid scales
    int NotePunchThreshold = 0;  // force level, 0 off
    bool NotLoseMode = false;    // no-fail
    int AccuracityRadius = 0;    // 1 hard precision
    int NoteSize = 0;            // 0 normal, 1 small, 2 big
    int SuddenDeath = 0;
    bool HoloMode = false;
    bool TamselMode = false;  // one miss ends the song
    bool RainbowMode = false;
    int ColliderSizeTest = 0;

    // The selection as the accessors read it now. Needs the state object and
    // its settings record.
    static PlayModifiers FromState();

    // What a hit is worth under these modifiers on the running difficulty.
    // The vanish level is the play's own at the moment of the hit (a power-up
    // may raise it for a while), read as off in the tutorial.
    ModifierScoreInput ScoreInput(TrackDifficulty difficulty, float customDiffSpeed, int vanishMode,
                                  bool tutorial) const;
};

}  // namespace orvex
