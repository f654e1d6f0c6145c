#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/AnimationCurve.h"

namespace orvex::Assets::Scripts {

// Shakes its object about its start position for LifeTime seconds.
class Dumper : public engine::Behaviour {
public:
    engine::AnimationCurve DumpingOverTime = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float Fps = 30.0f;
    float LifeTime = 4.0f;

    void StopEffect();

protected:
    void Start() override;
    void OnDestroy() override { StopEffect(); }

private:
    engine::Routine Shake();
    engine::RoutineHandle m_routine;
};

}  // namespace orvex::Assets::Scripts
