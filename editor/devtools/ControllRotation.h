#pragma once

#include "editor/devtools/ControllerTestBase.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace orvex::Tests {

// Tests a controller's roll against a target angle.
class ControllRotation : public ControllerTestBase {
public:
    engine::Handle<engine::Transform> targetAngle;
    engine::Handle<engine::Transform> demoRotator;
    engine::Handle<engine::Renderer> targetRenderer;
    engine::Quaternion steamOffset = engine::Quaternion::identity;
    engine::Color successColor = engine::Color::green;

    // Euler angles in degrees (pitch, yaw, roll), each within 0..360.
    static engine::Vector3 AngleFromQ2(const engine::Quaternion& rotation);
    static float NormalizeAngle(float angle);

protected:
    void FixedUpdate() override;
    void OnTriggerPress() override;
};

}  // namespace orvex::Tests
