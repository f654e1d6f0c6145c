/*
 * Keeps a text field showing either the wall clock or the current play time. LateUpdate adds up
 * frame time and calls Refresh when the interval has passed; Refresh picks the text by
 * currentTimeDisplay, 0 for the clock and above 0 for the play time. Enable takes that choice from
 * InfoProviderStatics and OnDestroy writes it back, so it outlives the object. Headset mount and
 * input focus events request a refresh as well.
 */
#include "ui/widgets/CurrentTimeHelper.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/vr/XR.h"
#include "state/CurrentSongState.h"
#include "state/InfoProviderStatics.h"
#include "state/Strings.h"

#include <memory>

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/smpdtfmt.h>

namespace orvex::Utils {

namespace {

// A culture that writes its short times with a day period is a 12-hour one.
bool HasAmDesignator(const icu::Locale& locale)
{
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
    if (!simple) return false;
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    // Letters inside quotes are literal text, not fields: h:mm a counts as 12-hour, while an a
    // between quotes does not.
    bool quoted = false;
    for (int32_t i = 0; i < pattern.length(); ++i) {
        UChar c = pattern.charAt(i);
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && (c == u'a' || c == u'b' || c == u'B'))
            return true;
    }
    return false;
}

}  // namespace

// The device locale decides between 12 and 24 hours, the culture how the text is written: five
// past three in the afternoon gives 03:05 with a day period, or 15:05. The pattern handed back
// spells the day period tt, where ICU needs a, and is set even when the format fails and the
// result is empty.
std::string CurrentTimeHelper::FormatClock(UDate when, const icu::Locale& device, const icu::Locale& culture,
                                           const icu::TimeZone& zone, std::string* pattern)
{
    const bool twelveHours = HasAmDesignator(device);
    if (pattern) *pattern = twelveHours ? "hh:mm tt" : "HH:mm";
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString(twelveHours ? "hh:mm a" : "HH:mm"), culture, status);
    if (U_FAILURE(status)) return {};
    format.setTimeZone(zone);
    icu::UnicodeString text;
    format.format(when, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

void CurrentTimeHelper::Enable()
{
    currentTimeDisplay = InfoProviderStatics::CurrentTimeDisplayType;
    if (SessionLabel) SessionLabel->SetActive(currentTimeDisplay > 0);
    // A token that is already set means the handler is in place, so a repeated Enable doesn't add
    // it twice.
    if (!m_mounted) m_mounted = engine::XR::HMDMounted().Add([this] { RequestRefresh(); });
    if (!m_focus) m_focus = engine::XR::InputFocusAcquired().Add([this] { RequestRefresh(); });
}

void CurrentTimeHelper::TogleTimeDisplay()
{
    RequestRefresh();
    if (currentTimeDisplay == 0) {
        currentTimeDisplay = 1;
        if (SessionLabel) SessionLabel->SetActive(true);
    } else {
        currentTimeDisplay = 0;
        if (SessionLabel) SessionLabel->SetActive(false);
        UPDATE_INTERLVAL = 1.0f;
    }
}

void CurrentTimeHelper::LateUpdate()
{
    // A value of -1 makes a refresh due at once, whatever the interval.
    if (lastUpdate == -1.0f || lastUpdate >= UPDATE_INTERLVAL) {
        lastUpdate = 0.0f;
        Refresh();
    }
    lastUpdate += engine::Time::smoothDeltaTime();
}

void CurrentTimeHelper::Refresh()
{
    if (timeField) timeField->gameObject()->SetActive(false);
    std::string text;
    if (currentTimeDisplay > 0) {
        text = CurrentSongState::CurrentPlayTimeSTR();
    } else {
        const UDate when = now ? now() : icu::Calendar::getNow();
        std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
        text = FormatClock(when, icu::Locale::getDefault(), Strings::GetCultureLocale(), *zone, &formatter);
        // While the interval is below normal, each clock refresh counts; the one past
        // CYCLES_TO_NORMAL_INTERVAL switches to the normal interval and resets the count.
        if (UPDATE_INTERLVAL < NORMAL_INTERVAL && ++currentTimeCycle > CYCLES_TO_NORMAL_INTERVAL) {
            UPDATE_INTERLVAL = NORMAL_INTERVAL;
            currentTimeCycle = 0;
        }
    }
    if (timeField) {
        timeField->setText(text);
        timeField->gameObject()->SetActive(true);
    }
}

void CurrentTimeHelper::OnDestroy()
{
    InfoProviderStatics::CurrentTimeDisplayType = currentTimeDisplay;
    // Both handlers capture this, so they have to go before the object does.
    if (m_mounted) engine::XR::HMDMounted().Remove(m_mounted);
    if (m_focus) engine::XR::InputFocusAcquired().Remove(m_focus);
}

}  // namespace orvex::Utils

ENGINE_COMPONENT(orvex::Utils::CurrentTimeHelper);
