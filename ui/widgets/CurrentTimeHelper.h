#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <functional>
#include <string>

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/utypes.h>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace orvex::Utils {

// The clock on the menu wall: the local time, or the play time since the
// game started. It rewrites itself once a minute, and at once when the
// headset is put on or gets the input focus back. Coming back from the
// play-time display it follows the seconds for a few refreshes first, so the
// change shows.
class CurrentTimeHelper : public engine::Behaviour {
public:
    static constexpr int CYCLES_TO_NORMAL_INTERVAL = 4;
    static constexpr float NORMAL_INTERVAL = 60.0f;

    engine::Text* timeField = nullptr;
    engine::GameObject* SessionLabel = nullptr;  // shown in play-time mode
    float UPDATE_INTERLVAL = NORMAL_INTERVAL;
    float lastUpdate = -1.0f;    // -1: refresh at the next frame
    int currentTimeDisplay = 0;  // 0 clock, 1 play time
    std::string formatter;
    int currentTimeCycle = 0;
    // The wall time in ICU milliseconds (the system clock unless a test sets it).
    std::function<UDate()> now;

    // 24-hour "HH:mm" when the device's culture shows no AM/PM, else "hh:mm tt";
    // the text is written in the game's culture.
    static std::string FormatClock(UDate when, const icu::Locale& device, const icu::Locale& culture,
                                   const icu::TimeZone& zone, std::string* pattern = nullptr);

    void Enable();
    void TogleTimeDisplay();
    void RequestRefresh() { lastUpdate = -1.0f; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override
    {
        if (hasFocus) RequestRefresh();
    }

private:
    void Refresh();

    engine::Event<>::Token m_mounted = 0, m_focus = 0;
};

}  // namespace orvex::Utils
