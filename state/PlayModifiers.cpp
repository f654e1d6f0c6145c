/*
 * Takes one snapshot of the chosen modifiers and turns it into the input for scoring. FromState
 * fills every field through static accessors; ScoreInput then works from those stored values and
 * adds what the caller knows at the time of the hit: difficulty, custom speed and vanish level.
 */
#include "state/PlayModifiers.h"

#include "state/BodyPlacement.h"
#include "state/ModifierSelection.h"

namespace orvex {

PlayModifiers PlayModifiers::FromState()
{
    PlayModifiers m;
    m.SpeedLevel = ModifierSelection::SpeedLevel();
    m.OneHandMode = ModifierSelection::OneHandMode();
    m.MirrorMode = ModifierSelection::MirrorMode();
    m.Obstacles = ModifierSelection::Obstacles();
    m.GridScale = BodyPlacement::GridScale();
    m.NotePunchThreshold = ModifierSelection::NotePunchThreshold();
    m.NotLoseMode = ModifierSelection::NotLoseMode();
    m.AccuracityRadius = ModifierSelection::AccuracityRadius();
    m.NoteSize = ModifierSelection::NoteSize();
    m.SuddenDeath = ModifierSelection::SuddenDeath();
    m.HoloMode = ModifierSelection::HoloMode();
    m.TamselMode = ModifierSelection::TamselMode();
    m.RainbowMode = ModifierSelection::RainbowMode();
    m.ColliderSizeTest = ModifierSelection::ColliderSizeTest();
    return m;
}

ModifierScoreInput PlayModifiers::ScoreInput(TrackDifficulty difficulty, float customDiffSpeed, int vanishMode,
                                             bool tutorial) const
{
    ModifierScoreInput in;
    in.notLoseMode = NotLoseMode;
    in.obstacles = Obstacles;
    in.speedLevel = SpeedLevel;
    in.rainbowMode = RainbowMode;
    in.noteSize = NoteSize;
    // In the tutorial a vanish level of 2 is passed on as 0.
    in.vanishMode = tutorial ? 0 : vanishMode;
    // The custom speed is passed for every difficulty; this flag tells whether the chart is a
    // Custom one.
    in.customDifficulty = difficulty == TrackDifficulty::Custom;
    in.customDiffSpeed = customDiffSpeed;
    // The song runs with the note size it was set up with: this one.
    in.driverNoteSize = NoteSize;
    return in;
}

}  // namespace orvex
