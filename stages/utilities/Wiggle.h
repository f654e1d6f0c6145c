#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace orvex {

// Out to a random pose and back over animDur seconds, then again to a new one.
class Wiggle : public engine::Behaviour {
public:
    float startTime = 0.0f;
    float animDur = 1.0f;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float posRange = 2.0f;
    bool noZMove = true;
    engine::Vector3 startRot;
    engine::Vector3 endRot;
    float rotRange = 1.0f;
    bool lockRotToZ = false;

    // 2t on the way out, 2(1 - t) on the way back.
    static float OutAndBack(float t) { return t < 0.5f ? 2.0f * t : 2.0f * (1.0f - t); }

protected:
    void Start() override;
    void Update() override;

private:
    void PickNewEnds();
};

}  // namespace orvex
