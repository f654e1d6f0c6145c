#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/vr/XRTypes.h"

namespace orvex::ArcwellGUI {

// The laser of a controller on a curved interface: a beam along the
// controller's forward axis and a dot where it meets something. It registers
// with the InputModule, which asks it each frame whether its press button went
// down or up, and shortens the beam to what the pointer hits.
class ControllerBase : public engine::Behaviour {
public:
    static constexpr float DEFAULT_LENGTH = 100.0f;
    static inline const char* LASER_SHADER = "ArcwellGUI/LaserPointer";

    float laserThickness = 0.002f;
    float laserHitScale = 0.02f;
    bool laserOn = true;
    engine::Color color{0.0f, 0.5019608f, 1.0f, 0.0f};
    engine::Handle<engine::GameObject> hitPoint;  // the dot
    engine::Handle<engine::GameObject> pointer;   // the beam

    virtual void Initialize() {}
    virtual void OnEnterControl(engine::GameObject*) {}
    virtual void OnExitControl(engine::GameObject*) {}
    // The press button went down (up) in this frame.
    virtual bool ButtonDown() = 0;
    virtual bool ButtonUp() = 0;
    // Ignored when negative; otherwise the smaller of it and a limit set this frame.
    virtual void LimitLaserDistance(float distance);

    float distanceLimit() const { return _distanceLimit; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float _distanceLimit = 0.0f;
};

// The laser of the one headset family and of the other: both point and hover
// but never press, as their buttons are the headset runtime's to report.
class OVRController : public ControllerBase {
public:
    bool ButtonDown() override { return false; }
    bool ButtonUp() override { return false; }
};

class ViveController : public ControllerBase {
public:
    bool ButtonDown() override { return false; }
    bool ButtonUp() override { return false; }
};

// A laser that presses with the trigger of one of the runtime's controllers,
// so a simulated player (or a test) can press through it.
class TriggerController : public ControllerBase {
public:
    engine::HandSide hand = engine::HandSide::Right;
    bool ButtonDown() override;
    bool ButtonUp() override;
};

}  // namespace orvex::ArcwellGUI
