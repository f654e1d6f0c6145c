#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Image;
}

namespace orvex::Spiral {

// The small display of spiral play that shows how far the head leans and
// how wide the dead zone is: a pointer that tilts with the lean and two arcs
// that fill with the dead zone.
class SpiralCentralityIndicator : public engine::Behaviour {
public:
    engine::Transform* playerPoint = nullptr;
    engine::Image* arcLeft = nullptr;
    engine::Image* arcRight = nullptr;
    float deadzoneScale = 1;
    float deadzoneArcCap = 0.125f;
    float playerOffsetScale = -180;  // degrees per metre
    float playerOffsetCap = 45;      // degrees

    void SetDeadzone(float deadzone);
    void SetPlayerOffset(float playerOffset);
};

}  // namespace orvex::Spiral
