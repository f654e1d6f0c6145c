// The modifier and headset flags that scores carry.
#include "engine/vr/XR.h"
#include "state/Game_InfoProvider.h"
#include "state/HMD.h"
#include "state/LeaderboardModifier.h"
#include "state/ModifierSelection.h"

#include <algorithm>
#include <cctype>

namespace orvex {

namespace {

// DeserializeModifiers walks this table, so its order is the order of the result, and a flag left
// out here would never be read back from a mask.
constexpr LeaderboardModifier ALL_MODIFIERS[] = {
    LeaderboardModifier::Spin90,       LeaderboardModifier::Spin180,        LeaderboardModifier::Spin360,
    LeaderboardModifier::Spin360Plus,  LeaderboardModifier::NoFail,         LeaderboardModifier::NoObstacles,
    LeaderboardModifier::HaloNotes,    LeaderboardModifier::NJS2x,          LeaderboardModifier::NJS3x,
    LeaderboardModifier::SuddenDeath,  LeaderboardModifier::PrismaticNotes, LeaderboardModifier::VanishNotes,
    LeaderboardModifier::SmallNotes,   LeaderboardModifier::BigNotes,       LeaderboardModifier::SpinStyled,
    LeaderboardModifier::SpinWild,     LeaderboardModifier::SeatedMode,     LeaderboardModifier::SpiralMild,
    LeaderboardModifier::SpiralStyled, LeaderboardModifier::SpiralWild,
};

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool Has(std::int32_t mask, LeaderboardModifier flag) { return (mask & static_cast<std::int32_t>(flag)) != 0; }

}  // namespace

// Flags are joined with OR, so duplicates collapse and the order of the list is lost. An empty
// list gives 0.
std::int32_t GetModifiers(const std::vector<LeaderboardModifier>& modifiers)
{
    std::int32_t mask = 0;
    for (LeaderboardModifier m : modifiers) mask |= static_cast<std::int32_t>(m);
    return mask;
}

// Goes back from a mask to a list, in table order rather than the order the flags were given in.
// Bits that match no table entry are dropped without an error.
std::vector<LeaderboardModifier> DeserializeModifiers(std::int32_t raw)
{
    std::vector<LeaderboardModifier> out;
    for (LeaderboardModifier m : ALL_MODIFIERS)
        if ((raw & static_cast<std::int32_t>(m)) == static_cast<std::int32_t>(m)) out.push_back(m);
    return out;
}

std::int32_t HMD::Get()
{
    try {
        // The input devices are asked before the model name, so knuckles controllers give Index
        // whatever headset is reported.
        for (const std::string& device : engine::XR::headset().inputDeviceNames)
            if (Lower(device).find("knuckles") != std::string::npos) return Index;
        return Get(engine::XR::modelName());
    } catch (const std::exception&) {
        // Reached when reading the devices or the model name throws. The fallback is Quest here,
        // while the overload below handles its own exceptions and answers Unknown.
        return Quest;
    }
}

std::int32_t HMD::Get(const std::string& hmdName)
{
    try {
        const std::string name = Lower(hmdName);
        auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
        // The narrower names are tested inside the "vive" branch: "Vive Pro" gives VivePro, "Vive
        // Cosmos" gives Cosmos, and any other vive name gives Vive.
        if (has("vive")) return has("pro") ? VivePro : has("cosmos") ? Cosmos : Vive;
        // An oculus name does not settle the model, so the headset type reported by the runtime
        // decides. Every type other than Quest counts as Quest2.
        if (has("oculus")) return engine::XR::headsetType() == engine::HeadsetType::Quest ? Quest : Quest2;
        if (has("index")) return Index;
        // The name is already in lower case, so an entry of WMRBrands matches only if it is
        // written in lower case.
        for (const char* brand : WMRBrands)
            if (has(brand)) return Windows;
        return Unknown;
    } catch (const std::exception&) {
        return Unknown;
    }
}

// Builds the flags from the current selection. `isUpload` changes two of them: when no-fail is
// listed, and how double speed is judged for a custom chart.
std::vector<LeaderboardModifier> ModifierSelection::GetCurrentModifiersListSelected(bool isUpload)
{
    std::vector<LeaderboardModifier> flags;
    switch (RotationModeEnabled()) {
    case RotationMode::QUARTER: flags.push_back(LeaderboardModifier::Spin90); break;
    case RotationMode::HALF: flags.push_back(LeaderboardModifier::Spin180); break;
    case RotationMode::FULL: flags.push_back(LeaderboardModifier::Spin360); break;
    case RotationMode::PLUS: flags.push_back(LeaderboardModifier::Spin360Plus); break;
    case RotationMode::NONE: break;
    }
    // An upload carries no-fail only when it actually saved the player.
    if (NotLoseMode() && (!isUpload || Instance().WasBailedOut)) flags.push_back(LeaderboardModifier::NoFail);
    if (!Obstacles()) flags.push_back(LeaderboardModifier::NoObstacles);
    if (HoloMode()) flags.push_back(LeaderboardModifier::HaloNotes);
    const int level = SpeedLevel();
    if (level > 0) {
        // Normally only level 1 counts as double speed. On a custom upload the level must exceed
        // CustomDiffSpeed - 1: with a chart speed of 2.0, level 1 fails (1.0 < 1) and level 2
        // passes (1.0 < 2). With 1.0, level 1 passes.
        bool doubled = level == 1;
        // A custom chart's own speed counts: its board's double speed lies above it.
        if (isUpload && Instance().PlayDifficulty == TrackDifficulty::Custom)
            doubled = Instance().CustomDiffSpeed - 1.0f < static_cast<float>(level);
        if (doubled) flags.push_back(LeaderboardModifier::NJS2x);
    }
    if (RainbowMode()) flags.push_back(LeaderboardModifier::PrismaticNotes);
    if (SuddenDeath() > 0) flags.push_back(LeaderboardModifier::SuddenDeath);
    if (NoteSize() == 1) flags.push_back(LeaderboardModifier::SmallNotes);
    if (NoteSize() == 2) flags.push_back(LeaderboardModifier::BigNotes);
    if (Game_InfoProvider::VanishMode > 0) flags.push_back(LeaderboardModifier::VanishNotes);
    // 0 is styled and 1 is wild; other values add no flag, which is why SetModifiersOfChallenge
    // stores 2 for neither. The rotation mode is not consulted here.
    if (Game_InfoProvider::SpinChallengeModeEnabled() == 0) flags.push_back(LeaderboardModifier::SpinStyled);
    if (Game_InfoProvider::SpinChallengeModeEnabled() == 1) flags.push_back(LeaderboardModifier::SpinWild);
    switch (CurrentSpiralIntensity()) {
    case SpiralIntensity::Mild: flags.push_back(LeaderboardModifier::SpiralMild); break;
    case SpiralIntensity::Styled: flags.push_back(LeaderboardModifier::SpiralStyled); break;
    case SpiralIntensity::Wild: flags.push_back(LeaderboardModifier::SpiralWild); break;
    case SpiralIntensity::None: break;
    }
    if (Game_InfoProvider::SeatedModeEnabled()) flags.push_back(LeaderboardModifier::SeatedMode);
    return flags;
}

// Applies a challenge's mask to the selection. A flag missing from the mask switches its setting
// off, so earlier choices do not leak into the challenge. The SeatedMode bit is not read, so the
// seated setting stays as it was.
void ModifierSelection::SetModifiersOfChallenge(int mode, std::int32_t modifiers)
{
    // Modes of 1 and above select Boxing with a punch threshold of 2; 0 and below select Challenge
    // with a threshold of 0.
    const bool force = mode >= 1;
    SetModifiersMode(force ? OrvexSettings::ModifiersMode::Boxing : OrvexSettings::ModifiersMode::Challenge);
    SetAccuracityRadius(0);
    SetColliderSizeTest(0);
    SetNotePunchThreshold(force ? 2 : 0);
    SetNotLoseMode(Has(modifiers, LeaderboardModifier::NoFail));
    // The flag is a negative one: a set bit turns the obstacles off.
    SetObstacles(!Has(modifiers, LeaderboardModifier::NoObstacles));
    SetHoloMode(Has(modifiers, LeaderboardModifier::HaloNotes));
    // Both speed flags lead to level 1, the level that the list above reports as NJS2x.
    SetSpeedLevel(Has(modifiers, LeaderboardModifier::NJS2x) || Has(modifiers, LeaderboardModifier::NJS3x) ? 1 : 0);
    SetRainbowMode(Has(modifiers, LeaderboardModifier::PrismaticNotes));
    SetSuddenDeath(Has(modifiers, LeaderboardModifier::SuddenDeath) ? 1 : 0);
    // Within a group the last flag in ascending value order wins.
    int size = 0;
    if (Has(modifiers, LeaderboardModifier::SmallNotes)) size = 1;
    if (Has(modifiers, LeaderboardModifier::BigNotes)) size = 2;
    SetNoteSize(size);
    Game_InfoProvider::VanishMode = Has(modifiers, LeaderboardModifier::VanishNotes) ? 1 : 0;
    // Each later test overwrites the earlier ones, so a mask with Spin90 and Spin360 ends as FULL.
    RotationMode spin = RotationMode::NONE;
    if (Has(modifiers, LeaderboardModifier::Spin90)) spin = RotationMode::QUARTER;
    if (Has(modifiers, LeaderboardModifier::Spin180)) spin = RotationMode::HALF;
    if (Has(modifiers, LeaderboardModifier::Spin360)) spin = RotationMode::FULL;
    if (Has(modifiers, LeaderboardModifier::Spin360Plus)) spin = RotationMode::PLUS;
    SetRotationModeEnabled(spin);
    // 2 stands for neither styled nor wild.
    int intensity = 2;
    if (Has(modifiers, LeaderboardModifier::SpinStyled)) intensity = 0;
    if (Has(modifiers, LeaderboardModifier::SpinWild)) intensity = 1;
    Game_InfoProvider::SetSpinChallengeModeEnabled(intensity);
    // Same rule as for the rotation: SpiralMild together with SpiralWild ends as Wild.
    SpiralIntensity spiral = SpiralIntensity::None;
    if (Has(modifiers, LeaderboardModifier::SpiralMild)) spiral = SpiralIntensity::Mild;
    if (Has(modifiers, LeaderboardModifier::SpiralStyled)) spiral = SpiralIntensity::Styled;
    if (Has(modifiers, LeaderboardModifier::SpiralWild)) spiral = SpiralIntensity::Wild;
    SetCurrentSpiralIntensity(spiral);
}

}  // namespace orvex
