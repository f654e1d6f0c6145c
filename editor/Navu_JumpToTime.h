#pragma once

#include "editor/kit/Picker.h"
#include "engine/core/Behaviour.h"

namespace orvex {

// The jump-to-time window: a minute and a second picker set to the editing
// time when it opens; accepting jumps the editor there.
class Navu_JumpToTime : public engine::Behaviour {
public:
    static Navu_JumpToTime* s_instance;

    Picker* m_minutePicker = nullptr;
    Picker* m_secondPicker = nullptr;

    // The minute picker covers the track: round(duration / 60) + 1 values.
    static int MinuteLength(float trackDurationSeconds);
    void Open(float trackDurationSeconds, float editingTimeMs);
    int minutes() const { return m_minutePicker ? m_minutePicker->PickerValue() : 0; }
    int seconds() const { return m_secondPicker ? m_secondPicker->PickerValue() : 0; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace orvex
