#pragma once

#include <vector>

namespace engine {
class Text;
}  // namespace engine

namespace orvex {

class Game_PauseMenu;

// The label lists of the pause menu's audio and calibration rows, bound by
// the scene; the menu's row methods write them.
struct PauseBodyRows {
    explicit PauseBodyRows(Game_PauseMenu& menu) : g(menu) {}

    // The sound volume page, in the order of Game_PauseMenu::SoundVolumes().
    std::vector<engine::Text*> m_soundVolumeFields;
    // Position X, Y, Z then rotation X, Y, Z, of the right hand then the left.
    std::vector<engine::Text*> m_orbLabels;

    // The page's row methods: Game_PauseMenu keeps each name and forwards it here.
    void OnSFXChange(bool increment);
    void UpdateSFXText();
    void UpdateMusicVolume(bool increment);
    void UpdateMusicVolumeText();
    void UpdateSFXVolume(bool increment);
    void UpdateSFXVolumeText();
    void UpdateSoundVolume(int index, bool increment);
    void UpdateSFXVolFieldsText();
    void ResetSFXVolValues();
    void CenterOffsetUpdate(bool increment);
    void OnAutoHeightChange();
    void ResetUserHeight();
    // Whether a measure would change the height, its grid scale or (when it
    // clears it) the eye offset: with the head where the height says, it would not.
    static bool MeasureChangesHeight(bool clearsOffset);
    // The room adjustment of one axis (0 X, 1 Y, 2 Z, 3 rotation) as the rows read it.
    static float RoomAdjust(int axis);
    void SetScaleUnit();
    void Interface__OnTrySetPlayAreaScale(bool increment);
    void UpdatePlayAreaSettingMinText();
    void CalibrationInterface_GridHeight();
    void CalibrationInterface_GridWidth();
    void UpdateScaleGridHeightText();
    void UpdateScaleGridWidthText();
    void CalibrationInterface_LatencyOffset(bool increment);
    void CalibrationInterface_LatencyOffset(float latency);
    void UpdateLatencyOffset();
    void UpdateRoomAdjustX(bool increment);
    void UpdateRoomAdjustY(bool increment);
    void UpdateRoomAdjustZ(bool increment);
    void UpdateRoomAdjustRotation(bool increment);
    void ResetRoomAdjust();
    void UpdateRoomAdjustXText();
    void UpdateRoomAdjustYText();
    void UpdateRoomAdjustZText();
    void UpdateRoomAdjustRotationText();
    void UpdateSeatedModeEnabled(bool increment);
    void UpdateSeatedModeHorizontal(bool increment);
    void UpdateSeatedModeVertical(bool increment);
    void UpdateObstacleAdjustment(bool increment);
    void UpdateObstacleAdjustmentVertical(bool increment);
    void ResetSeatedMode();
    void UpdateSeatedModeEnabledText();
    void UpdateSeatedModeHorizontalText();
    void UpdateSeatedModeVerticalText();
    void UpdateObstacleAdjustmentText();
    void TryUpdateOrbPosition(int axis, bool increment, int hand);
    void TryUpdateOrbRotation(int axis, bool increment, int hand);
    void Interface__ResetOrbsPosRot();
    void UpdateOrbsPositionText();
    void GripScaleUpdate(bool increment);
    void TopOffsetUpdate(bool increment);
    void BottomOffsetUpdate(bool increment);
    void LatencyOffsetUpdate(bool increment);
    void UpdatePlayAreaSettingText();

private:
    // Stores the room adjustment of one axis (0 X, 1 Y, 2 Z, 3 rotation).
    void StoreRoomAdjust(int axis, float value);
    Game_PauseMenu& g;
};

}  // namespace orvex
