#include "versus/Room.h"

#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "state/UserManager.h"

namespace orvex::Versus {
namespace {

// The level's choice into the settings. Values outside the two enumerations
// come from another machine and would index the game's tables past their
// end, so those two keep the current choice.
void ApplyLevel(const Types::BaseLevel& level)
{
    if (!InfoProviderStatics::ImAlive() || !InfoProviderRecords::Current()->orvexSettings) return;
    const Types::Modifiers& m = level.Modifiers;
    using Mode = OrvexSettings::ModifiersMode;
    if (m.ModifierMode >= static_cast<int>(Mode::None) && m.ModifierMode <= static_cast<int>(Mode::BoxingNormal))
        ModifierSelection::SetModifiersMode(static_cast<Mode>(m.ModifierMode));
    ModifierSelection::SetAccuracityRadius(m.Accuracity);
    ModifierSelection::SetNotePunchThreshold(m.Punch);
    ModifierSelection::SetNotLoseMode(m.Fail > 0);
    ModifierSelection::SetNoteSize(m.NoteSize);
    ModifierSelection::SetSpeedLevel(m.Speed);
    ModifierSelection::SetObstacles(m.Obstacles < 1);
    InfoProviderSettings::SetObstaclesReaction(m.ObstReaction);
    InfoProviderSettings::SetDirectionalNotes(m.Directional < 1);
    ModifierSelection::SetMirrorMode(m.Mirror > 0);
    ModifierSelection::SetHoloMode(m.Holo > 0);
    ModifierSelection::SetTamselMode(m.Tamsel > 0);
    ModifierSelection::SetRainbowMode(m.Rainbow > 0);
    ModifierSelection::SetSuddenDeath(m.Sudden);
    ModifierSelection::SetColliderSizeTest(m.ColliderSize);
    if (level.Difficulty >= static_cast<int>(TrackDifficulty::Easy) &&
        level.Difficulty <= static_cast<int>(TrackDifficulty::NONE))
        InfoProviderSession::Current()->CurrentDifficulty = static_cast<TrackDifficulty>(level.Difficulty);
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
