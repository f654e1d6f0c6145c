/*
 * Holds the settings and running state of a tiled texture animation, whose current frame is kept
 * by a FlipBookClock and read through currentFrame().
 */
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/tween/AnimationCurve.h"
#include "stages/utilities/FlipBookClock.h"

namespace engine {
class Material;
}  // namespace engine

namespace orvex::Assets::Scripts {

class UvAnimation : public engine::Behaviour {
public:
    int TilesX = 4;
    int TilesY = 4;
    int Fps = 30;
    int StartFrameOffset = 0;
    bool IsLoop = true;
    bool IsReverse = false;
    bool IsBump = false;
    float StartDelay = 0.0f;
    engine::AnimationCurve FrameOverTime = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

    int currentFrame() const { return m_clock.Frame(); }

protected:
    void OnEnable() override;
    // Only the flag falls here; the clock, the material and the remaining delay keep their values.
    void OnDisable() override { m_running = false; }
    void Update() override;
    void OnDestroy() override;

private:
    void Show(int frame);

    FlipBookClock m_clock;
    // Shared ownership keeps the material alive for as long as this component refers to it.
    std::shared_ptr<engine::Material> m_material;
    float m_delayLeft = 0.0f;
    bool m_running = false;
};

}  // namespace orvex::Assets::Scripts
