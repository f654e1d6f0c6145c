#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class BoxCollider;
class GameObject;
class Interactable;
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

namespace orvex::Utils::YUR {

// The fitness overlay's key: without a connection, touching it says so.
class OpenYURUI : public engine::Behaviour {
public:
    static inline OpenYURUI* s_instance = nullptr;
    engine::GameObject* NoInternetMessage = nullptr;
    engine::Interactable* interactable = nullptr;  // its own when not set

    void PresentDash() {}
    static void CloseYurtWindows() {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowNoInternet(bool show);
    std::uint64_t m_touched = 0, m_untouched = 0;
};

}  // namespace orvex::Utils::YUR

namespace orvex::Util::PS4::Visibility {

// Hides its object on the console platform when asked to.
class PS4Visibility : public engine::Behaviour {
public:
    bool ItemIsVisibleWhenOnPlayStationEnvt = false;

protected:
    void Awake() override;
};

class PS4TransformFix : public engine::Behaviour {
public:
    engine::Vector3 PS4Position;
};

}  // namespace orvex::Util::PS4::Visibility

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

// A widget the pointer hits only while its object is active in the scene.
class IgnoreUiRaycastWhenInactive : public engine::Behaviour, public engine::ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint, engine::Camera* eventCamera) override;
};

class AnalyticsUI : public engine::Behaviour {};
class OnScreenLog : public engine::Behaviour {};

}  // namespace orvex
