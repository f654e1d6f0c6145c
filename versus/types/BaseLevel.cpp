/*
 * Takes a snapshot of the player's current modifier settings as plain ints, from two settings
 * sources; later changes to the settings do not reach it.
 */
#include "versus/types/BaseLevel.h"

#include "state/InfoProviderSettings.h"
#include "state/ModifierSelection.h"

namespace orvex::Versus::Types {

Modifiers Modifiers::Create()
{
    Modifiers m;
    m.ModifierMode = static_cast<std::int32_t>(ModifierSelection::ModifiersMode());
    m.Accuracity = ModifierSelection::AccuracityRadius();
    m.Punch = ModifierSelection::NotePunchThreshold();
    // Holds 1 when NotLoseMode() is true, whatever the field name alone may suggest.
    m.Fail = ModifierSelection::NotLoseMode() ? 1 : 0;
    m.NoteSize = ModifierSelection::NoteSize();
    m.Speed = ModifierSelection::SpeedLevel();
    // Inverted, like Directional below: walls switched on give 0, switched off give 1. Code that
    // reads these fields has to invert them again.
    m.Obstacles = ModifierSelection::Obstacles() ? 0 : 1;
    m.ObstReaction = InfoProviderSettings::ObstaclesReaction();
    m.Directional = InfoProviderSettings::DirectionalNotes() ? 0 : 1;
    m.Mirror = ModifierSelection::MirrorMode() ? 1 : 0;
    m.Sudden = ModifierSelection::SuddenDeath();
    m.Holo = ModifierSelection::HoloMode() ? 1 : 0;
    m.Tamsel = ModifierSelection::TamselMode() ? 1 : 0;
    m.Rainbow = ModifierSelection::RainbowMode() ? 1 : 0;
    m.ColliderSize = ModifierSelection::ColliderSizeTest();
    return m;
}

}  // namespace orvex::Versus::Types
