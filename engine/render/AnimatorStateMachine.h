#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The state table and parameters behind an Animator, with no scene attached.
//
// Scenes describe their animation controllers; here the game (or a test)
// registers the part it relies on: states with an optional length and a state
// that follows when it ends, transitions "from state X on trigger T go to Y"
// (an empty `from` means any state), and events at a point of a state.
//
// Parameters need no declaration: setting one creates it, reading an unknown
// one gives false or 0. A trigger stays set until a transition consumes it or
// it is reset, as the engine's triggers do, so a trigger set in a state that
// has no use for it fires once a state that has becomes current.
class AnimatorStateMachine {
public:
    struct Transition {
        std::string from;  // "" = any state
        std::string trigger;
        std::string to;
    };

    // Registration.
    void AddState(const std::string& name, float length = 0.0f, const std::string& next = "");
    void AddTransition(const std::string& from, const std::string& trigger, const std::string& to);
    // `callback` runs once each time `state` passes `normalizedTime` (0 runs on entry).
    void AddStateEvent(const std::string& state, float normalizedTime, std::function<void()> callback);
    void SetDefaultState(const std::string& name);

    // Parameters.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { m_bools[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { m_floats[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { m_ints[name] = value; }
    int GetInteger(const std::string& name) const;

    // Jumps to `state` at once (normalised time `normalizedTime`), whether or not it is registered.
    void Play(const std::string& state, float normalizedTime = 0.0f);
    // Returns to the default state and clears every parameter.
    void Rebind();

    // Advances the current state by `deltaTime` seconds (already scaled by speed):
    // fires pending triggers, state events, and moves on when a timed state ends.
    void Update(float deltaTime);

    const std::string& currentState() const { return m_current; }
    bool IsInState(const std::string& name) const { return m_current == name; }
    float stateTime() const { return m_stateTime; }
    // Seconds into the state over its length; 1 and beyond once a timed state is done, 0 for untimed ones.
    float normalizedTime() const;
    float currentStateLength() const;
    const std::vector<std::string>& stateHistory() const { return m_history; }

private:
    struct StateInfo {
        float length = 0.0f;
        std::string next;
    };
    struct StateEvent {
        std::string state;
        float normalizedTime = 0.0f;
        std::function<void()> callback;
    };

    void Enter(const std::string& state, float normalizedTime);
    bool ConsumeTriggers();
    void FireEvents(float fromNormalized, float toNormalized, bool includeStart);

    std::map<std::string, StateInfo> m_states;
    std::vector<Transition> m_transitions;
    std::vector<StateEvent> m_events;
    std::map<std::string, bool> m_triggers;
    std::map<std::string, bool> m_bools;
    std::map<std::string, float> m_floats;
    std::map<std::string, int> m_ints;
    std::string m_default;
    std::string m_current;
    float m_stateTime = 0.0f;
    std::vector<std::string> m_history;
};

}  // namespace engine
