#pragma once

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "stages/EasingFunction.h"

namespace orvex {

// Muffles what the local player hears while it stands in the lobby's no-go
// zone: the listener's low-pass filter closes and opens in eased ramps.
class TonemappingHelper : public engine::Behaviour {
public:
    static constexpr float OPEN_CUTOFF = 22000.0f;
    static constexpr float CLOSED_CUTOFF = 5000.0f;
    static constexpr float CUTOFF_SPAN = 17000.0f;

    // --- scene values: the headset rig's listener filter and the desktop simulator's ---
    engine::Handle<engine::AudioLowPassFilter> lowPassFilterOVR;
    engine::Handle<engine::AudioLowPassFilter> lowPassFilterSimulator;
    float desaturateDelay = 0.01f;
    float saturateDelay = 0.01f;
    float desaturateDuration = 1.0f;
    float saturateDuration = 1.0f;
    EasingFunction::Ease desaturateEasing = EasingFunction::Ease::EaseInCubic;
    EasingFunction::Ease saturateEasing = EasingFunction::Ease::EaseOutCubic;

    // --- live values ---
    engine::Handle<engine::AudioLowPassFilter> lowPassFilter;
    bool initiated = false;

    bool Desaturated() const { return desaturated; }
    // Chooses the filter that is present and active.
    void Enable();
    // Closes the filter (the no-go zone entered) or opens it again; a new
    // ramp replaces a running one from the cutoff it reached.
    void Desaturate();
    void Saturate();

    // Where a ramp starts: the filter's own cutoff read back on the ramp's
    // 0..1 scale, so a ramp never jumps.
    static float RampStart(float cutoff);

protected:
    void Awake() override;

private:
    bool CanRamp() const;
    engine::Routine Ramp(bool open);

    bool desaturated = false;
    EasingFunction::Function m_closeCurve = nullptr;
    EasingFunction::Function m_openCurve = nullptr;
    engine::RoutineHandle m_ramp;
};

}  // namespace orvex
