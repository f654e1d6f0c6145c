#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace orvex {

// A text that flies forward: a copy of the element grows, comes towards the
// viewer and fades in and out, then goes.
class Util_ForwardEffect : public engine::Behaviour {
public:
    static inline Util_ForwardEffect* s_instance = nullptr;
    static constexpr float DESTROY_DELAY = 0.2f;

    float m_moveFactor = 5.0f;
    float m_moveDuration = 1.0f;
    float m_scaleFactor = 5.0f;
    float m_scaleDuration = 1.0f;
    float m_fadeDuration = 1.0f;
    float m_startOpacity = 0.5f;
    engine::Ease m_transitionInEase = engine::Ease::OutQuad;

    // Nothing while no effect is in the scene.
    static void DoForwardEffect(engine::GameObject* element);
    static void DoOutEffect(engine::GameObject* element, engine::Text* textElement);

protected:
    void Start() override;
};

}  // namespace orvex
