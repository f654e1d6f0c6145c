#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/AnimatorStateMachine.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

// What GetCurrentAnimatorStateInfo reports about the current state.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool IsName(const std::string& state) const { return name == state; }
};

// An animation controller on an object: named parameters, triggers and a
// current state, driven by the state table in `stateMachine()` (see
// AnimatorStateMachine: the game registers the states and transitions it
// relies on). Each frame it advances the state by the frame time × speed.
//
// Deactivating the object resets the controller to its default state and
// clears the parameters when it is activated again, as the engine does,
// unless keepAnimatorStateOnDisable is set.
class Animator : public Behaviour {
public:
    AnimatorStateMachine& stateMachine() { return m_machine; }
    const AnimatorStateMachine& stateMachine() const { return m_machine; }

    void SetTrigger(const std::string& name) { m_machine.SetTrigger(name); }
    void ResetTrigger(const std::string& name) { m_machine.ResetTrigger(name); }
    bool GetTrigger(const std::string& name) const { return m_machine.GetTrigger(name); }
    void SetBool(const std::string& name, bool value) { m_machine.SetBool(name, value); }
    bool GetBool(const std::string& name) const { return m_machine.GetBool(name); }
    void SetFloat(const std::string& name, float value) { m_machine.SetFloat(name, value); }
    float GetFloat(const std::string& name) const { return m_machine.GetFloat(name); }
    void SetInteger(const std::string& name, int value) { m_machine.SetInteger(name, value); }
    int GetInteger(const std::string& name) const { return m_machine.GetInteger(name); }

    // Plays `state` from `normalizedTime`; the layer is accepted and ignored (one layer).
    void Play(const std::string& state, int layer = -1, float normalizedTime = 0.0f);
    // No blending headless: the same as Play.
    void CrossFade(const std::string& state, float transitionDuration, int layer = -1, float normalizedTime = 0.0f);
    void Rebind() { m_machine.Rebind(); }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    const std::string& currentStateName() const { return m_machine.currentState(); }

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;
    bool applyRootMotion = false;

    // Advances by `deltaTime` seconds before speed (what Update does with the frame time).
    void Advance(float deltaTime) { m_machine.Update(deltaTime * speed); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    AnimatorStateMachine m_machine;
    bool m_resetOnEnable = false;
};

}  // namespace engine
