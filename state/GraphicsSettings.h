#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

// The advanced graphics options as the pause menu offers them, and the rules
// that turn them into engine quality settings, the headset refresh rate and
// the news prompt. Labels are string ids of the localised string table.
class GraphicsSettings {
public:
    static constexpr std::array<const char*, 4> texQualityLabels{"valueLow", "valueNorm", "valueHigh", "valueMax"};
    static constexpr std::array<const char*, 3> antiAlisingLabels{"valueOFF", "value2X", "value4X"};
    static constexpr std::array<int, 3> antiAliasingValues{0, 2, 4};
    static constexpr std::array<const char*, 3> anisotropicFilteringLabels{"valueOFF", "valuePerTex", "valueForOn"};
    static constexpr std::array<const char*, 4> glowLevelLabels{"valueOFF", "valueLow", "valueMedium", "valueHigh"};
    static constexpr std::array<int, 4> wallsIntensityValues{1000, 500, 200, 50};
    static constexpr std::array<const char*, 4> showPowerUpsSendingUserNameLabels{
        "valueOFF", "powerUpsBoth", "powerUpsOnSend", "powerUpsOnReceive"};

    // Texture mip limit: 3 for the lowest quality, 0 for the highest.
    static int TextureMipLimit(int texQuality);
    // An anti-aliasing choice outside the table is stored back as 1 (2x).
    static int RepairedAntiAliasing(int antiAliasing);
    static int GetAntiAliasingValue(int antiAliasing);
    // 0 disabled, 1 per texture, 2 forced on.
    static int GetAnisoLevelValue(int anisoLevel);
    static int GetWallsIntensityValue(int intensity);

    // The label id of a table entry, "" for an index off the table (the menu
    // then shows nothing rather than reading past the table).
    template <std::size_t N>
    static std::string Label(const std::array<const char*, N>& labels, int index)
    {
        if (index < 0 || index >= static_cast<int>(N)) return {};
        return labels[static_cast<std::size_t>(index)];
    }
    static std::string OnOffLabel(int value) { return value > 0 ? "valueON" : "valueOFF"; }

    // The walls intensity the graphics reset picks: 1 on the first standalone
    // headset, which is the slowest, 3 everywhere else.
    static int DefaultWallsIntensity(int headsetType);
    static constexpr int FIRST_STANDALONE_HEADSET = 8;

    // The refresh-rate index to use. Nothing chosen yet (below 0): the last
    // rate that rounds to 72 or 90 Hz, else the first; a choice past the list
    // becomes the last entry. Returns -1 for an empty list.
    static int ChooseDisplayFrequency(int selected, const std::vector<float>& rates);

    // Whether the news prompt may show: not before the game was opened twice;
    // at once if it never showed; otherwise when more than 29 whole days lie
    // between the day it last showed and today (both local, in ticks).
    static bool ShowNewsPrompt(int timesOpened, std::int64_t lastNewsPromptTicks, std::int64_t nowTicks);
};

}  // namespace orvex
