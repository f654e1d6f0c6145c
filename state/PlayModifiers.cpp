#include "state/PlayModifiers.h"

#include "state/Game_InfoProvider.h"

namespace orvex {

PlayModifiers PlayModifiers::FromState()
{
    using G = Game_InfoProvider;
    PlayModifiers m;
    m.SpeedLevel = G::SpeedLevel();
    m.OneHandMode = G::OneHandMode();
    m.MirrorMode = G::MirrorMode();
    m.Obstacles = G::Obstacles();
    m.GridScale = G::GridScale();
    m.NotePunchThreshold = G::NotePunchThreshold();
    m.NotLoseMode = G::NotLoseMode();
    m.AccuracityRadius = G::AccuracityRadius();
    m.NoteSize = G::NoteSize();
    m.SuddenDeath = G::SuddenDeath();
    m.HoloMode = G::HoloMode();
    m.TamselMode = G::TamselMode();
    m.RainbowMode = G::RainbowMode();
    m.ColliderSizeTest = G::ColliderSizeTest();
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
    in.vanishMode = tutorial ? 0 : vanishMode;
    in.customDifficulty = difficulty == TrackDifficulty::Custom;
    in.customDiffSpeed = customDiffSpeed;
    // The song runs with the note size it was set up with: this one.
    in.driverNoteSize = NoteSize;
    return in;
}

}  // namespace orvex
