#pragma once

#include "engine/core/Behaviour.h"
#include "selection/menu/MenuKeyLook.h"

namespace engine {
class Animator;
class BoxCollider;
class Interactable;
}  // namespace engine

namespace orvex::Utils {

// The state of a 3D key (normal, hovered, pressed, inactive) shown through its
// animator, with its collider off while inactive so the laser passes through.
// Panels call SetActive and SetInactive to show which choices are available.
class VRTKButtonHelper : public engine::Behaviour, public MenuKeyLook {
public:
    static constexpr const char* NORMAL = "Normal";
    static constexpr const char* HOVER = "Hover";
    static constexpr const char* OUT = "Out";
    static constexpr const char* PRESSED = "Pressed";
    static constexpr const char* DISABLED = "Disabled";

    engine::Animator* animator = nullptr;
    engine::Interactable* _InteractableObject = nullptr;  // the one on this object when not set
    engine::BoxCollider* _BoxCollider = nullptr;          // likewise
    bool resedOnLoad = false;
    bool isInactive = false;
    bool RemoveColiderOnInactive = true;
    // Asks for one check of the look after a second (keys switched back on in a list).
    bool checkForActive = false;
    float checkTimer = 0.0f;

    void SetInactive() override;
    // Only while inactive.
    void SetActive() override;
    void SetActiveAndCheck() override
    {
        SetActive();
        checkForActive = true;
    }
    void TriggerHover();
    void TriggerOut();
    void TriggerPressed();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Fire(const char* trigger);
    bool InState(const char* state) const;
};

}  // namespace orvex::Utils
