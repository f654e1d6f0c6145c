#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "state/BodyAdjustments.h"

#include <array>

namespace orvex {

// Where the player and the play sit for this body and room, as
// Game_InfoProvider keeps it: the note-grid scale, the room adjustment, the
// hit orbs' offsets on the controllers and seated play. Game_InfoProvider
// derives from it, so Game_InfoProvider::GridScale is the same call and
// s_instance->m_controllersOrbsPositionRight the same field; code that needs
// only these includes this header instead of the whole state object. The rules
// behind the values are BodyAdjustments'; the bodies
// (state/BodyPlacement.cpp) read the instance and its settings record.
//
// The statics throw engine::MissingReferenceError without the instance (and
// the settings record, for the grid scale and the orbs), except those that
// say what they read then.
class BodyPlacement {
public:
    static constexpr const std::array<float, 6>& HEIGHT_TO_GRIDSCALE = BodyAdjustments::HEIGHT_TO_GRIDSCALE;
    static constexpr const std::array<float, 6>& GRID_SCALES = BodyAdjustments::GRID_SCALES;

    // Index into GRID_SCALES; 0 while TutorialMode is set.
    static int GridScale();
    static void SetGridScale(int value);
    // Sets GridScale from SavedHeight and returns it as read afterwards.
    static int SetGridScaleToUserHeight();

    // The zero vector without the instance.
    static engine::Vector3 RoomAdjustPositionVector();
    static engine::Vector3 RoomAdjustRotationVector();
    static engine::Quaternion RoomAdjustRotationQuaternion();

    // Reads clamp each element (positions to ±MAX_ORB_POSITION, rotations to
    // 0..MAX_ORB_ROTATION) and keep the clamped copy; the stored array keeps
    // what was written until a setter writes it.
    static engine::Vector3 ControllersOrbsPositionRight();
    static void SetControllersOrbsPositionRight(const engine::Vector3& value);
    static engine::Vector3 ControllersOrbsPositionLeft();
    static void SetControllersOrbsPositionLeft(const engine::Vector3& value);
    static engine::Vector3 ControllersOrbsRotationRight();
    static void SetControllersOrbsRotationRight(const engine::Vector3& value);
    static engine::Vector3 ControllersOrbsRotationLeft();
    static void SetControllersOrbsRotationLeft(const engine::Vector3& value);
    engine::Vector3 m_controllersOrbsPositionRight;
    engine::Vector3 m_controllersOrbsPositionLeft;
    engine::Vector3 m_controllersOrbsRotationRight;
    engine::Vector3 m_controllersOrbsRotationLeft;
    // Places the orb indicators of the menu's calibration preview and of the
    // running song.
    static void SetControllersOrbsPositions();

    // False without the instance.
    static bool SeatedModeEnabled();
    static void SetSeatedModeEnabled(bool value);
    static float SeatedModeHorizontalDefault() { return BodyAdjustments::seatedModeHorizontalDefault; }
    static float SeatedModeVerticalDefault() { return BodyAdjustments::seatedModeVerticalDefault; }
    // The stored value while seated mode is on, the default otherwise.
    static float SeatedModeVertical();
    static void SetSeatedModeVertical(float value);
    static float SeatedModeHorizontalScale();
    static float SeatedModeVerticalScale();
    // 0 without the instance.
    static float SeatedModeHorizontalObstacleAdjustment();
    static void SetSeatedModeHorizontalObstacleAdjustment(float value);
    static float SeatedModeVerticalObstacleAdjustment();
    static void SetSeatedModeVerticalObstacleAdjustment(float value);
};

}  // namespace orvex
