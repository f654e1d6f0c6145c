#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class BoxCollider;
class Interactable;
}  // namespace engine

namespace orvex {

// Back to "Out" whenever a key comes back, its collider on and no hand on it.
class Util_ResetAnimator : public engine::Behaviour {
public:
    engine::Animator* _animator = nullptr;
    engine::Interactable* _InteractableObject = nullptr;
    engine::BoxCollider* _BoxCollider = nullptr;
    std::string m_ResetAnimation = "Out";

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace orvex
