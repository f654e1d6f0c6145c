#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace orvex {

// The life bar of the running song. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
//
// A left and a right bar always show the same life: the driver passes the
// share of allowed fails used up, the bars show what is left (clamped to
// 0–1) and blink from half the life down. Every static call does nothing
// without a life bar in the scene.
class LifeBarHelper : public engine::Behaviour {
public:
    static inline LifeBarHelper* s_instance = nullptr;

    engine::SpriteRenderer* leftFillRenderer = nullptr;
    engine::SpriteRenderer* rightFillRenderer = nullptr;
    engine::Transform* leftMaskScaler = nullptr;
    engine::Transform* rightMaskScaler = nullptr;
    engine::Color lifeDangerColor = engine::Color::red;
    float blinkDuration = 0.3f;
    float leftPercent = 1, rightPercent = 1;
    engine::Vector3 leftScale{1, 1, 1}, rightScale{1, 1, 1};
    bool animating = false;

    static void SetScalePercent(float percent);
    static void DoBlink();
    static void RefreshScalers();
    static void HideMe();
    static float GetScalePercent(int side);
    void ClearBlink();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TakeScales();
    bool m_scalesTaken = false;
};

}  // namespace orvex
