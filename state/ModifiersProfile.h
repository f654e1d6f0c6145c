#pragma once

#include "engine/math/Color.h"
#include "engine/util/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

enum class OwnershipLevel : std::int32_t { DEFAULT = 0, CUSTOM = 1 };
enum class GameplayType : std::int32_t { RHYTHM = 0, FORCE = 1 };
enum class VisibilityLevel : std::int32_t { BASICS = 0, EXTRA = 1 };

// A named set of gameplay choices: the gameplay type and one value index per
// modifier (spin, no-fail, obstacles, …), with a cover. The settings record
// keeps the selected one whole; custom profiles are stored one per file. Only
// the members listed in its JSON form are written; the computed note values,
// the storage flag and the colours themselves (kept as strings) are not.
struct ModifiersProfile {
    // Values a profile holds, one per modifier position.
    static constexpr int TOTAL_AMOUNT_MODIFIERS_SUPPORTED = 11;

    orvex::OwnershipLevel OwnershipLevel = orvex::OwnershipLevel::DEFAULT;
    orvex::GameplayType GameplayType = orvex::GameplayType::RHYTHM;
    orvex::VisibilityLevel VisibilityLevel = orvex::VisibilityLevel::BASICS;
    // One value index per modifier position; null in a fresh record.
    std::optional<std::vector<std::int32_t>> ModIndexValue;
    std::int32_t CalculatedBaseNotesValueNormal = 0;
    std::int32_t CalculatedBaseNotesValueSpecial1 = 0;
    std::int32_t CalculatedBaseNotesValueSpecial2 = 0;
    bool InExternalDrive = false;
    std::int32_t SelectedIconIndex = 0;
    std::int32_t SelectedTexture = 0;
    engine::Color GradientColor1;
    engine::Color GradientColor2;
    engine::Color TextColor;
    engine::Color TextureColor;
    std::optional<std::string> Name;
    bool InEditMode = false;
    std::int32_t CurrentIndex = 0;
    std::optional<std::string> GradientColor1String;
    std::optional<std::string> GradientColor2String;
    std::optional<std::string> TextColorString;
    std::optional<std::string> TextureColorString;

    ORVEX_JSON_FIELDS(OwnershipLevel, GameplayType, VisibilityLevel, ModIndexValue, SelectedIconIndex, SelectedTexture,
                      Name, InEditMode, CurrentIndex, GradientColor1String, GradientColor2String, TextColorString,
                      TextureColorString)

    // Same gameplay type and values (and name, with nameCheck); a profile
    // without values equals nothing. Cover and page are not compared.
    bool IsEqual(const ModifiersProfile& target, bool nameCheck) const
    {
        if (!ModIndexValue || !target.ModIndexValue) return false;
        if (nameCheck && Name != target.Name) return false;
        return *ModIndexValue == *target.ModIndexValue && GameplayType == target.GameplayType;
    }
};

}  // namespace orvex
