#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/vr/Interactable.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace orvex {

// A prop's controller feedback: touching, grabbing and using it pulse the
// controller that does it. The settings are the prop's own; nothing runs
// when the prop starts or each frame.
class Util_InteractHaptics : public engine::Behaviour {
public:
    float strengthOnTouch = 0.2f, durationOnTouch = 0.05f, intervalOnTouch = 0.05f;
    float strengthOnGrab = 0.5f, durationOnGrab = 0.1f, intervalOnGrab = 0.05f;
    float strengthOnUse = 0.5f, durationOnUse = 0.1f, intervalOnUse = 0.05f;
    engine::Interactable* interactable = nullptr;  // the one on this object when not set

    void HapticsOnTouch(engine::GameObject* controller);
    void HapticsOnGrab(engine::GameObject* controller);
    void HapticsOnUse(engine::GameObject* controller);

protected:
    void Awake() override;
    void Start() override {}
    void Update() override {}
    void OnDestroy() override;

private:
    // The one listened to: it may go before this component does.
    engine::Handle<engine::Interactable> m_listened;
    std::vector<engine::Interactable::InteractableEvent::Token> m_tokens;
};

// A prop's highlight: its renderers take the highlight colour while it is
// touched and their own colours back after. With CanUnhighlight off the
// highlight stays once given.
class Util_InteractObjectHighlighter : public engine::Behaviour {
public:
    bool CanUnhighlight = true;
    engine::Color touchHighlightColor{1.0f, 0.62f, 0.1f, 1.0f};
    engine::Interactable* interactable = nullptr;  // the one on this object when not set

    void ResetHighlighter();
    void Highlight(engine::Color color);
    void Unhighlight();
    bool Highlighted() const { return m_highlighted; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Takes the renderers and their own colours the first time.
    bool PrepareHighlighter();
    struct Original {
        engine::Handle<engine::Renderer> renderer;
        std::shared_ptr<engine::Material> material;
        engine::Color color;
    };
    std::vector<Original> m_originals;
    bool m_prepared = false;
    bool m_highlighted = false;
    engine::Handle<engine::Interactable> m_listened;
    std::vector<engine::Interactable::InteractableEvent::Token> m_tokens;
};

// An interactable that a hand gesture brings up (the hand menu): a touch is
// an ordinary touch.
class Util_GestureInteractableObject : public engine::Interactable {
public:
    void StartTouching(engine::GameObject* touchingObject) override { OnInteractableObjectTouched(touchingObject); }

protected:
    void OnInteractableObjectTouched(engine::GameObject* touchingObject)
    {
        Interactable::StartTouching(touchingObject);
    }
};

}  // namespace orvex
