/*
 * Turns menu choices into engine values, the refresh-rate index and the decision to show the news
 * prompt. The functions keep no state and work only from their arguments and the tables in the
 * class.
 */
#include "state/GraphicsSettings.h"

#include "engine/math/Mathf.h"
#include "engine/util/DateTime.h"

namespace orvex {

int GraphicsSettings::TextureMipLimit(int texQuality)
{
    // The limit runs opposite to quality: with four labels, choice 1 gives 4 - 1 - 1 = 2. Expects
    // a choice from 0 to 3.
    return static_cast<int>(texQualityLabels.size()) - 1 - texQuality;
}

int GraphicsSettings::RepairedAntiAliasing(int antiAliasing)
{
    return (antiAliasing < 0 || antiAliasing > 2) ? 1 : antiAliasing;
}

int GraphicsSettings::GetAntiAliasingValue(int antiAliasing)
{
    if (antiAliasing < 0 || antiAliasing >= static_cast<int>(antiAliasingValues.size())) return 0;
    return antiAliasingValues[static_cast<std::size_t>(antiAliasing)];
}

int GraphicsSettings::GetAnisoLevelValue(int anisoLevel)
{
    if (anisoLevel == 2) return 2;
    if (anisoLevel == 1) return 1;
    return 0;
}

int GraphicsSettings::GetWallsIntensityValue(int intensity)
{
    // Choice 0 gives 1000 and choice 3 gives 50; an index off the table gives 0.
    if (intensity < 0 || intensity >= static_cast<int>(wallsIntensityValues.size())) return 0;
    return wallsIntensityValues[static_cast<std::size_t>(intensity)];
}

int GraphicsSettings::DefaultWallsIntensity(int headsetType) { return headsetType == FIRST_STANDALONE_HEADSET ? 1 : 3; }

int GraphicsSettings::ChooseDisplayFrequency(int selected, const std::vector<float>& rates)
{
    const int count = static_cast<int>(rates.size());
    if (selected < 0) {
        selected = 0;
        for (int i = 0; i < count; ++i) {
            const int hz = engine::Mathf::RoundToInt(rates[static_cast<std::size_t>(i)]);
            // There is no break, so a later match wins: rates of 72, 80, 90 and 120 give index 2.
            if (hz == 72 || hz == 90) selected = i;
        }
    }
    // Also covers the empty list, where count - 1 is -1.
    if (selected >= count) selected = count - 1;
    return selected;
}

bool GraphicsSettings::ShowNewsPrompt(int timesOpened, std::int64_t lastNewsPromptTicks, std::int64_t nowTicks)
{
    using engine::text::DateTime;
    if (timesOpened < 2) return false;
    if (lastNewsPromptTicks < 1) return true;
    // Dividing down to whole days first makes the time of day irrelevant: from day 100, day 129 is
    // still too early and day 130 shows the prompt.
    const std::int64_t lastDay = DateTime::fromTicks(lastNewsPromptTicks).ticks() / DateTime::TICKS_PER_DAY;
    const std::int64_t today = DateTime::fromTicks(nowTicks).ticks() / DateTime::TICKS_PER_DAY;
    return today - lastDay > 29;
}

}  // namespace orvex
