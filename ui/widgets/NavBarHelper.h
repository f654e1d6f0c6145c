#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class GameObject;
class Interactable;
}  // namespace engine

namespace orvex {

// A bar of tab keys of which one keeps its focussed look: using a key of the
// bar focuses it and lets the others go. The keys are the animators below
// the wrapper, collected once; each key's NavBarButtonHelper holds its focus.
class NavBarHelper : public engine::Behaviour {
public:
    engine::GameObject* multiButtonWrapperGameObject = nullptr;
    std::vector<engine::Handle<engine::Animator>> buttonAnimators;

    // Collects the keys and makes a use of each focus it.
    void SetButtonListeners();
    // Shows `animator`'s key as the current one of the bar.
    void SetFocus(engine::Animator* animator);

protected:
    void Awake() override;
    // The keys look normal while the bar is away; their focus stays, so the
    // focussed key shows it again when the bar returns.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CollectKeys();
    bool m_collected = false;
    struct Listener {
        engine::Handle<engine::Interactable> key;
        std::uint64_t token;
    };
    std::vector<Listener> m_listeners;
};

}  // namespace orvex
