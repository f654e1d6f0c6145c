#pragma once

#include "engine/core/Behaviour.h"
#include "stages/cameras/CameraLocationTracker.h"

namespace orvex {

// Keeps its distance from the centre in step with the screen's shape.
class AspectRatioFix : public engine::Behaviour {
public:
    float initialAspect = 1.5f;

protected:
    void Awake() override;
    void Update() override;

private:
    void Fix();
    float m_startX = 0.0f;
    LevelLoadClock m_clock;
};

}  // namespace orvex
