/*
 * Declares a tiled texture animation for a projector, with one Stop shared by disabling,
 * destruction and outside callers.
 */
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/tween/AnimationCurve.h"
#include "stages/utilities/FlipBookClock.h"

namespace engine {
class Material;
class Projector;
}  // namespace engine

namespace orvex::Assets::Scripts {

class ProjectorTextureAnimation : public engine::Behaviour {
public:
    int TilesX = 4;
    int TilesY = 4;
    int Fps = 30;
    engine::AnimationCurve FrameOverTime = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

    // Both OnDisable and OnDestroy lead here, so it can run more than once for the same component.
    void Stop();

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;
    void OnDestroy() override { Stop(); }

private:
    FlipBookClock m_clock;
    engine::Projector* m_projector = nullptr;
    // Shared ownership: the material lives at least as long as this pointer holds it.
    std::shared_ptr<engine::Material> m_own;
    std::shared_ptr<engine::Material> m_copy;
};

}  // namespace orvex::Assets::Scripts
