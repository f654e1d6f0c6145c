#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace orvex {

// The two force gauges of force play: each shows the strength of the last
// punch of its hand against the force level's threshold and drains slowly,
// so the player sees how hard they hit. A gauge's fill is the x scale of its
// mask. Every static call does nothing without gauges in the scene; side 0
// is the left hand, any other the right.
//
// The gauges live beside the orbs that fill them and read the driver's view,
// rather than with the other modes.
class BoxingModeHelper : public engine::Behaviour {
public:
    static inline BoxingModeHelper* s_instance = nullptr;

    engine::SpriteRenderer* leftFillRenderer = nullptr;
    engine::SpriteRenderer* rightFillRenderer = nullptr;
    engine::Transform* leftMaskScaler = nullptr;
    engine::Transform* rightMaskScaler = nullptr;
    float leftPercent = 0, rightPercent = 0;
    engine::Vector3 leftScale{1, 1, 1}, rightScale{1, 1, 1};
    float lastReduceCheck = 0;
    static constexpr float CHECK_INTERVAL = 1;
    static constexpr float REDUCE_STEP = 0.01f;
    float minBoxFill = 0.6f;
    bool ChangeColorsWithIndicators = true;

    static void SetScalePercent(float percent);
    static void SetScalePercent(int side, float percent);
    static float GetScalePercent(int side);
    static void SetFillColors(const engine::Color& leftColor, const engine::Color& rightColor);
    static void RefreshScalers();
    static void HideMe();
    static float MIN_BOXING_FILL();

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Redraw();
    void TakeScales();
    bool m_scalesTaken = false;
};

}  // namespace orvex
