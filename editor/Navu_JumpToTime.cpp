/*
 * Splits the editing time into the minute and second pickers and sizes the minute picker to the
 * track. Either picker may be absent.
 */
#include "editor/Navu_JumpToTime.h"

#include "engine/core/CensusEntry.h"
#include <cmath>

namespace orvex {

Navu_JumpToTime* Navu_JumpToTime::s_instance = nullptr;

void Navu_JumpToTime::Awake() { s_instance = this; }

void Navu_JumpToTime::OnDestroy()
{
    if (s_instance == this) s_instance = nullptr;
}

int Navu_JumpToTime::MinuteLength(float trackDurationSeconds)
{
    // Under the default rounding mode halves go to the even number: 150 s is 2.5, rounds to 2 and
    // gives 3 values.
    return static_cast<int>(std::nearbyint(trackDurationSeconds / 60.0f)) + 1;
}

void Navu_JumpToTime::Open(float trackDurationSeconds, float editingTimeMs)
{
    // Fractions of a second are dropped: 125900 ms becomes 125, shown as 2 and 5.
    const int total = static_cast<int>(editingTimeMs / 1000.0f);
    if (m_minutePicker) {
        m_minutePicker->SetLenght(MinuteLength(trackDurationSeconds));
        m_minutePicker->SetPickerValue(total / 60);
    }
    if (m_secondPicker) m_secondPicker->SetPickerValue(total % 60);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Navu_JumpToTime);
