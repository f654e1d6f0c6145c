#include "versus/Room.h"

#include "state/Game_InfoProvider.h"
#include "state/UserManager.h"

namespace orvex::Versus {
namespace {

// The level's choice into the settings. Values outside the two enumerations
// come from another machine and would index the game's tables past their
// end, so those two keep the current choice.
void ApplyLevel(const Types::BaseLevel& level)
{
    using G = Game_InfoProvider;
    if (!G::ImAlive() || !G::s_instance->orvexSettings) return;
    const Types::Modifiers& m = level.Modifiers;
    using Mode = OrvexSettings::ModifiersMode;
    if (m.ModifierMode >= static_cast<int>(Mode::None) && m.ModifierMode <= static_cast<int>(Mode::BoxingNormal))
        G::SetModifiersMode(static_cast<Mode>(m.ModifierMode));
    G::SetAccuracityRadius(m.Accuracity);
    G::SetNotePunchThreshold(m.Punch);
    G::SetNotLoseMode(m.Fail > 0);
    G::SetNoteSize(m.NoteSize);
    G::SetSpeedLevel(m.Speed);
    G::SetObstacles(m.Obstacles < 1);
    G::SetObstaclesReaction(m.ObstReaction);
    G::SetDirectionalNotes(m.Directional < 1);
    G::SetMirrorMode(m.Mirror > 0);
    G::SetHoloMode(m.Holo > 0);
    G::SetTamselMode(m.Tamsel > 0);
    G::SetRainbowMode(m.Rainbow > 0);
    G::SetSuddenDeath(m.Sudden);
    G::SetColliderSizeTest(m.ColliderSize);
    if (level.Difficulty >= static_cast<int>(TrackDifficulty::Easy) &&
        level.Difficulty <= static_cast<int>(TrackDifficulty::NONE))
        G::s_instance->CurrentDifficulty = static_cast<TrackDifficulty>(level.Difficulty);
}

}  // namespace

bool Room::IsHost() const { return OwnerID == UserManager::GetUserID(); }

void Room::UpdateState(const Types::BaseRoom& room)
{
    SetClients(room.Clients());
    State = room.State;
    Level = room.Level;
    Password = room.Password;
    if (const Types::BaseClient* owner = room.Owner(); owner && owner->ID != OwnerID) OwnerID = owner->ID;
    // A room without a level has nothing to play yet.
    if (Level) ApplyLevel(*Level);
    OnStateChanged.Raise();
}

}  // namespace orvex::Versus
