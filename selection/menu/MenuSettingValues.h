#pragma once

namespace orvex {

// The settings pages' values as the menu controller shows them: each reads or
// writes the settings object's value of the same meaning, and reads as zero
// (and writes nothing) without it. The controller derives from it, so
// SongSelectionManager::MusicVolume and the rest keep their names; the
// colours being edited are the controller's own and reach the settings only
// through its SaveSystemSettings.
class MenuSettingValues {
public:
    float MusicVolume() const;
    void SetMusicVolume(float value);
    float SFXVolume() const;
    void SetSFXVolume(float value);
    int SFXType() const;
    void SetSFXType(int value);
    bool AllowGlow() const;
    void SetAllowGlow(bool value);
    bool StaticBackground() const;
    void SetStaticBackground(bool value);
    bool DoAutoHeight() const;
    void SetDoAutoHeight(bool value);
    float SavedHeight() const;
    void SetSavedHeight(float value);
    float EyeCenterOffset() const;
    void SetEyeCenterOffset(float value);
    int LatencyOffset() const;
    void SetLatencyOffset(int value);
    float GripScale() const;
    void SetGripScale(float value);
    bool ScaleInMeters() const;
    void SetScaleInMeters(bool value);
    bool ImmersionMode() const;
    void SetImmersionMode(bool value);
    int HitParticles() const;
    void SetHitParticles(int value);
    int PointerController() const;
    void SetPointerController(int value);
    float HapticsIntensity() const;
    void SetHapticsIntensity(float value);
    float HapticsIntensityLine() const;
    void SetHapticsIntensityLine(float value);
    bool OneHandMode() const;
    void SetOneHandMode(bool value);
    bool OrvexIntroEnable() const;
    void SetOrvexIntroEnable(bool value);
    float RoomAdjustX() const;
    void SetRoomAdjustX(float value);
    float RoomAdjustY() const;
    void SetRoomAdjustY(float value);
    float RoomAdjustZ() const;
    void SetRoomAdjustZ(float value);
    float RoomAdjustRotation() const;
    void SetRoomAdjustRotation(float value);

protected:
    ~MenuSettingValues() = default;
};

}  // namespace orvex
