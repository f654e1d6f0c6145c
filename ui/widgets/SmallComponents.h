#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// One-line behaviours that scenes put on their objects.
namespace orvex::Utils {

// Hides `target` while enabled; shows it again when disabled, unless another
// linked enabler is still active and so still wants it hidden.
class InverseEnabler : public engine::Behaviour {
public:
    engine::GameObject* target = nullptr;
    std::vector<engine::GameObject*> linkedEnablers;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace orvex::Utils

namespace orvex::Util::View {

// Puts an animator back to its resting state whenever the object comes or goes.
class AnimatorReset : public engine::Behaviour {
public:
    std::string resetTriggerName = "normal";
    engine::Animator* targetAnimator = nullptr;  // its own object's animator when not set

protected:
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }

private:
    void Reset();
};

}  // namespace orvex::Util::View

namespace orvex {

// Shows and hides its own object (the multiplayer favourites' tool tips).
class ToolTipBox : public engine::Behaviour {
public:
    void ShowMe();
    void HideMe();
};

// Hides its own object TurnOffAfter seconds after it was enabled.
class Util_AutoTurnOff : public engine::Behaviour {
public:
    float TurnOffAfter = 0.2f;
    bool checkTurnOff = false;
    float currentTurnOffCheck = 0.0f;

    void TurnOffMe();

protected:
    void OnEnable() override;
    void Update() override;
};

// Hides a helper object when the game runs, or only its mesh.
class Util_HideOnRun : public engine::Behaviour {
public:
    bool m_hideGameObject = false;

protected:
    void Awake() override;
};

// Hides what only the engine's editor should show.
class EditorOnlyController : public engine::Behaviour {
public:
    engine::GameObject* wrapper = nullptr;
    bool m_hideWrapperOnBuild = true;

protected:
    void Awake() override;
};

}  // namespace orvex
