#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "stages/utilities/Vector3andSpace.h"

namespace orvex::Utils {

// Rides along with the track: its forward speed is the running song's note speed.
class AutoMoveAndRotate : public engine::Behaviour {
public:
    Vector3andSpace moveUnitsPerSecond;
    Vector3andSpace rotateDegreesPerSecond;
    bool ignoreTimescale = false;
    float m_LastRealTime = 0.0f;

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace orvex::Utils
