#pragma once

#include "engine/math/Vector3.h"

namespace orvex {

class GameControlManager;

// The player's placement: the eye offsets and the room adjustment from the
// settings, the standing height measured over the first frames and the track
// raised to it, and the walls' positions in seated play. The state it works
// on is the driver's, which keeps the names the stage, the menus and the
// tests reach; the driver forwards its calls here.
class PlayerPlacement {
public:
    explicit PlayerPlacement(GameControlManager& driver) : g(driver) {}

    void SetOffsetValues();
    // Shifts and turns the rig roots by the player's room adjustment.
    void AdjustRoom();
    // The reset-height action: the follower height becomes the standing height.
    void QuickStandingUpdate();
    // Seated play pushes walls away from the centre by H sideways and V up or
    // down (a centre wall on the line is lifted by 2 V); z stays.
    static engine::Vector3 SeatedObstaclePosition(int kind, engine::Vector3 pos, float h, float v);
    engine::Vector3 AdjustObstaclePositionForSeatedMode(int kind, engine::Vector3 pos) const;
    engine::Vector3 CalcObstPosition(float timeMs, engine::Vector3 pos) const;
    void GetStandingHeightMedian();
    void UpdateTrackOffset();

private:
    GameControlManager& g;
};

}  // namespace orvex
