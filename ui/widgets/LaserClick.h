#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Interactable;
struct InteractableEventArgs;
}  // namespace engine

namespace orvex {

// The laser's use of a key clicks the widget Button on the key's object, so
// panels that bind their buttons' clicks work the same under the laser. It
// binds itself when it wakes, so a copy of the key binds its own button.
class LaserClick : public engine::Behaviour {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Click(engine::Interactable& sender, const engine::InteractableEventArgs& e);
    engine::Interactable* m_interactable = nullptr;
};

}  // namespace orvex
