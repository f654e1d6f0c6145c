#include "versus/types/BaseLevel.h"

#include "state/Game_InfoProvider.h"

namespace orvex::Versus::Types {

Modifiers Modifiers::Create()
{
    using G = Game_InfoProvider;
    Modifiers m;
    m.ModifierMode = static_cast<std::int32_t>(G::ModifiersMode());
    m.Accuracity = G::AccuracityRadius();
    m.Punch = G::NotePunchThreshold();
    m.Fail = G::NotLoseMode() ? 1 : 0;
    m.NoteSize = G::NoteSize();
    m.Speed = G::SpeedLevel();
    m.Obstacles = G::Obstacles() ? 0 : 1;
    m.ObstReaction = G::ObstaclesReaction();
    m.Directional = G::DirectionalNotes() ? 0 : 1;
    m.Mirror = G::MirrorMode() ? 1 : 0;
    m.Sudden = G::SuddenDeath();
    m.Holo = G::HoloMode() ? 1 : 0;
    m.Tamsel = G::TamselMode() ? 1 : 0;
    m.Rainbow = G::RainbowMode() ? 1 : 0;
    m.ColliderSize = G::ColliderSizeTest();
    return m;
}

}  // namespace orvex::Versus::Types
