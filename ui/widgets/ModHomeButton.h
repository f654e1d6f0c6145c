#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {
class BoxCollider;
class GameObject;
class Interactable;
}  // namespace engine

namespace orvex::Utils {

// A large key of the home menu: it grows while the pointer is on it and shows
// its particles. It answers only the pointer events bound to DoHover and
// DoOut: a frame after it is enabled its interactable stops taking part.
class ModHomeButton : public engine::Behaviour {
public:
    engine::Vector3 targetScale = engine::Vector3::one;
    float hoverDuration = 0.5f;
    engine::Ease hoverEase = engine::Ease::OutBack;
    float outDuration = 0.5f;
    engine::Ease outEase = engine::Ease::OutQuad;
    engine::GameObject* ParticlesGO = nullptr;
    engine::Interactable* _InteractableObject = nullptr;
    engine::BoxCollider* _BoxCollider = nullptr;

    void DoHover();
    void DoOut();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SwitchInteractableOff();
};

}  // namespace orvex::Utils
