#pragma once

#include <string>

namespace orvex {

// The live copies of the settings on Game_InfoProvider: copied in from the
// settings record at creation (SetSettingsDefaults) and back on Save. The
// facade derives from it, so Game_InfoProvider::s_instance->MusicVolume is
// this field; code that reads only these includes this header and reaches the
// instance's copies through Current().
class InfoProviderLiveSettings {
public:
    static constexpr float seatedModeHorizontalDefault = 1.76f;
    static constexpr float seatedModeVerticalDefault = 1.32f;

    // The instance's live settings; null while there is no instance.
    static InfoProviderLiveSettings* Current();

    int tip = 0;
    int SFXEnabled = 1;
    bool GlichEnabled = false;
    float CenterOffset = 0.0f;
    float TopOffset = 0.0f;
    float BottomOffset = 0.0f;
    bool UseSongTime = false;
    float MusicVolume = 0.0f;
    float SFXVolume = 0.0f;
    float RenderViewportScale = 0.0f;
    bool AllowGlow = false;
    bool SwitchControllColors = false;
    bool ImmersionMode = false;
    int LinesQuality = 0;
    bool StaticBackground = false;
    float GripScale = 0.0f;
    int ScaleUnit = 0;
    float SavedHeight = 0.0f;
    bool AutoHeight = false;
    std::string DefaultIndicatorColorLeft;
    std::string DefaultIndicatorColorRight;
    std::string OneHandSpecialIndicatorColor;
    std::string TwoHandSpecialIndicatorColor;
    bool LineColorFill = false;
    float RoomAdjustX = 0.0f;
    float RoomAdjustY = 0.0f;
    float RoomAdjustZ = 0.0f;
    float RoomAdjustRotation = 0.0f;
    bool showTimeRemainingStage = true;
    bool showTimeRemainingPractice = false;
    bool seatedModeEnabled = false;
    float seatedModeHorizontal = seatedModeHorizontalDefault;
    float seatedModeVertical = seatedModeVerticalDefault;
    float seatedModeVerticalObstacleAdjustment = 0.25f;
    float seatedModeHorizontalObstacleAdjustment = 0.25f;
    bool bHapticsEnabled = false;
    int spiralUnlockLevel = 1;
    int spiralHighestLevelAnimated = 0;
    int spiralHighestLevelAnimatedCheck = 0;
    bool showSpiralTutorialPanel = true;
    bool arcadeGiftOpened = false;
    bool showMultiPlayerDecal = true;
    int showSinglePlayerDecal = 1;
    int currentLanguageIndex = 0;
};

}  // namespace orvex
