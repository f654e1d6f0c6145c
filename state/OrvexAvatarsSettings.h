#pragma once

#include "engine/util/Json.h"

#include <cstdint>
#include <string>

namespace orvex {

// The avatar options, stored in "Avatars/avatars.settings.bin" in the
// four-space form of the engine's JSON utility.
struct OrvexAvatarsSettings {
    bool SupportAvatar = false;
    bool ShowAvatarMenu = false;
    bool ShowOculusAvatar = false;
    bool ShowOtherOculusAvatars = true;
    bool SpringBonesEnabled = true;
    bool HideInFirtPersonView = false;
    bool FirstCalibratorSettings = true;
    float ArmLengthMlp = 1.3f;
    float LegLengthMlp = 1.0f;
    std::int32_t CameraType = 0;
    // The avatar solver's calibration, kept as the solver wrote it.
    nlohmann::json AvatarLastCalibrationData = nlohmann::json::object();

    ORVEX_JSON_FIELDS(SupportAvatar, ShowAvatarMenu, ShowOculusAvatar, ShowOtherOculusAvatars, SpringBonesEnabled,
                      HideInFirtPersonView, FirstCalibratorSettings, ArmLengthMlp, LegLengthMlp, CameraType,
                      AvatarLastCalibrationData)

    std::string SerializeToJSON() const { return engine::json::write(*this, engine::json::Indent::Four); }
};

}  // namespace orvex
