/*
 * Reads and writes the player's grid scale, room offset, controller orbs and seated play in the
 * shared Game_InfoProvider state. Grid scale and orb arrays live in its Settings(), the room and
 * seated values in the object itself. Orb values pass through BodyAdjustments, and setting them
 * moves nothing in the scene until SetControllersOrbsPositions() is called. Some getters test
 * s_instance and give a neutral value when it is null, while the setters go through Self() or
 * Settings().
 */
#include "state/BodyPlacement.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
#include "state/Game_InfoProvider.h"
#include "state/RunningSong.h"

namespace orvex {

namespace {

// The state object; its Settings() and Self() are open to this part.
using Info = Game_InfoProvider;

}  // namespace

// --- grid scale ----------------------------------------------------------------------

int BodyPlacement::GridScale() { return Info::TutorialMode ? 0 : Info::Settings().GridScale; }
// Stored in tutorial mode too, although GridScale() goes on answering 0 there.
void BodyPlacement::SetGridScale(int value) { Info::Settings().GridScale = value; }

// Stores the scale for the saved height but answers through GridScale(). For a height of 1.70 the
// setting becomes 1, and the result is 1 in normal play and 0 in the tutorial.
int BodyPlacement::SetGridScaleToUserHeight()
{
    SetGridScale(BodyAdjustments::GridScaleForHeight(Info::Self().SavedHeight));
    return GridScale();
}

// --- room adjustment -----------------------------------------------------------------

engine::Vector3 BodyPlacement::RoomAdjustPositionVector()
{
    const Game_InfoProvider* self = Info::s_instance;
    if (!self) return {};
    // Negated, so the result is the opposite of the stored adjustment: a RoomAdjustX of 0.3 gives
    // -0.3.
    return {-self->RoomAdjustX, -self->RoomAdjustY, -self->RoomAdjustZ};
}

engine::Vector3 BodyPlacement::RoomAdjustRotationVector()
{
    const Game_InfoProvider* self = Info::s_instance;
    if (!self) return {};
    // Only the heading can be adjusted, with its sign turned as for the position; X and Z stay 0
    // so the room remains level.
    return {0.0f, -self->RoomAdjustRotation, 0.0f};
}

engine::Quaternion BodyPlacement::RoomAdjustRotationQuaternion()
{
    return engine::Quaternion::Euler(RoomAdjustRotationVector());
}

// --- controller orbs -------------------------------------------------------------------

engine::Vector3 BodyPlacement::ControllersOrbsPositionRight()
{
    Game_InfoProvider& self = Info::Self();
    // The member is refreshed from the settings array on every read, so the array decides. After
    // setting X to 0.08 the member holds 0.08 until this read brings it to the limit of 0.05.
    self.m_controllersOrbsPositionRight =
        BodyAdjustments::ReadOrbPosition(Info::Settings().ControllersOrbsPosition, false);
    return self.m_controllersOrbsPositionRight;
}
void BodyPlacement::SetControllersOrbsPositionRight(const engine::Vector3& value)
{
    OrvexSettings& settings = Info::Settings();
    Info::Self().m_controllersOrbsPositionRight = value;
    // Touches elements 0..2 only, so the left hand's stored values survive.
    BodyAdjustments::WriteOrb(settings.ControllersOrbsPosition, false, value, BodyAdjustments::DEFAULT_ORB_POSITIONS);
}

engine::Vector3 BodyPlacement::ControllersOrbsPositionLeft()
{
    Game_InfoProvider& self = Info::Self();
    // The left hand's half of the same array, elements 3..5, is read and clamped in the same way.
    self.m_controllersOrbsPositionLeft =
        BodyAdjustments::ReadOrbPosition(Info::Settings().ControllersOrbsPosition, true);
    return self.m_controllersOrbsPositionLeft;
}
void BodyPlacement::SetControllersOrbsPositionLeft(const engine::Vector3& value)
{
    OrvexSettings& settings = Info::Settings();
    Info::Self().m_controllersOrbsPositionLeft = value;
    BodyAdjustments::WriteOrb(settings.ControllersOrbsPosition, true, value, BodyAdjustments::DEFAULT_ORB_POSITIONS);
}

engine::Vector3 BodyPlacement::ControllersOrbsRotationRight()
{
    Game_InfoProvider& self = Info::Self();
    // Each angle is held to 0..360 here, whatever the setter stored.
    self.m_controllersOrbsRotationRight =
        BodyAdjustments::ReadOrbRotation(Info::Settings().ControllersOrbsRotation, false);
    return self.m_controllersOrbsRotationRight;
}
void BodyPlacement::SetControllersOrbsRotationRight(const engine::Vector3& value)
{
    OrvexSettings& settings = Info::Settings();
    Info::Self().m_controllersOrbsRotationRight = value;
    // The rotation defaults matter for the other hand: when the array is empty, the left half is
    // filled with 180, 180, 90, where the position defaults would leave it at zero angles.
    BodyAdjustments::WriteOrb(settings.ControllersOrbsRotation, false, value, BodyAdjustments::DEFAULT_ORB_ROTATIONS);
}

engine::Vector3 BodyPlacement::ControllersOrbsRotationLeft()
{
    Game_InfoProvider& self = Info::Self();
    self.m_controllersOrbsRotationLeft =
        BodyAdjustments::ReadOrbRotation(Info::Settings().ControllersOrbsRotation, true);
    return self.m_controllersOrbsRotationLeft;
}
void BodyPlacement::SetControllersOrbsRotationLeft(const engine::Vector3& value)
{
    OrvexSettings& settings = Info::Settings();
    Info::Self().m_controllersOrbsRotationLeft = value;
    BodyAdjustments::WriteOrb(settings.ControllersOrbsRotation, true, value, BodyAdjustments::DEFAULT_ORB_ROTATIONS);
}

namespace {

void PlaceOrb(engine::Transform* indicator, const engine::Vector3& position, const engine::Vector3& rotation)
{
    // A holder may have no orb to place for a hand; that hand is then skipped.
    if (!indicator) return;
    // Both values are relative to the indicator's parent, so the offset holds however the parent
    // moves.
    indicator->SetLocalPosition(position);
    indicator->SetLocalEulerAngles(rotation);
}

}  // namespace

// Gives every ControllerOrbsHolder in the scene its stored left and right orb pose. The setters
// above only store, so call this after them. The values come through the getters and are therefore
// the clamped ones.
void BodyPlacement::SetControllersOrbsPositions()
{
    engine::SceneSingletons::ForEach<ControllerOrbsHolder>([](const ControllerOrbsHolder* holder) {
        PlaceOrb(holder->OrbToPlace(true), ControllersOrbsPositionLeft(), ControllersOrbsRotationLeft());
        PlaceOrb(holder->OrbToPlace(false), ControllersOrbsPositionRight(), ControllersOrbsRotationRight());
    });
}

// --- seated play -------------------------------------------------------------------------

bool BodyPlacement::SeatedModeEnabled() { return Info::s_instance ? Info::s_instance->seatedModeEnabled : false; }
// Leaves the stored vertical value alone, so it counts again once the mode is switched back on.
void BodyPlacement::SetSeatedModeEnabled(bool value) { Info::Self().seatedModeEnabled = value; }

float BodyPlacement::SeatedModeVertical()
{
    const Game_InfoProvider& self = Info::Self();
    return BodyAdjustments::SeatedModeVertical(self.seatedModeEnabled, self.seatedModeVertical);
}
void BodyPlacement::SetSeatedModeVertical(float value) { Info::Self().seatedModeVertical = value; }

float BodyPlacement::SeatedModeHorizontalScale()
{
    // Relative to the default of 1.76: a horizontal value of 0.88 gives 0.5.
    return BodyAdjustments::SeatedModeHorizontalScale(Info::SeatedModeHorizontal());
}
float BodyPlacement::SeatedModeVerticalScale()
{
    // Goes through the getter and not the stored field, so the scale is 1 while seated mode is
    // off. When it is on, a stored 0.99 gives 0.75.
    return BodyAdjustments::SeatedModeVerticalScale(SeatedModeVertical());
}

float BodyPlacement::SeatedModeHorizontalObstacleAdjustment()
{
    // Without a state object the adjustment is 0, which as an offset changes nothing.
    return Info::s_instance ? Info::s_instance->seatedModeHorizontalObstacleAdjustment : 0.0f;
}
void BodyPlacement::SetSeatedModeHorizontalObstacleAdjustment(float value)
{
    Info::Self().seatedModeHorizontalObstacleAdjustment = value;
}
float BodyPlacement::SeatedModeVerticalObstacleAdjustment()
{
    return Info::s_instance ? Info::s_instance->seatedModeVerticalObstacleAdjustment : 0.0f;
}
void BodyPlacement::SetSeatedModeVerticalObstacleAdjustment(float value)
{
    Info::Self().seatedModeVerticalObstacleAdjustment = value;
}

}  // namespace orvex

ENGINE_SEAM(orvex::ControllerOrbsHolder);
ENGINE_SEAM(orvex::RunningSong);
