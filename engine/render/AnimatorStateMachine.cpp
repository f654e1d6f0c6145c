/*
 * Runs named states on a clock, moving between them by triggers, direct jumps or reaching a
 * state's end. Every change of state goes through Enter, which resets the time, records history
 * and may run start callbacks. Those callbacks can call back into the machine, so code that
 * continues after one must not rely on earlier references or on the current state.
 */
#include "engine/render/AnimatorStateMachine.h"

#include <algorithm>

namespace engine {
namespace {
// Bounds chains of transitions in one step, so a cycle of triggers cannot hang a frame.
constexpr int MAX_TRANSITIONS_PER_STEP = 16;
}  // namespace

void AnimatorStateMachine::AddState(const std::string& name, float length, const std::string& next)
{
    m_states[name] = {std::max(0.0f, length), next};
    // The first state added becomes the default and is entered at once if nothing is current. A
    // start event registered after that misses this first entry.
    if (m_default.empty()) SetDefaultState(name);
}

void AnimatorStateMachine::AddTransition(const std::string& from, const std::string& trigger, const std::string& to)
{
    m_transitions.push_back({from, trigger, to});
    // A trigger that was already waiting may match the new transition, so it is tried straight
    // away.
    ConsumeTriggers();
}

void AnimatorStateMachine::AddStateEvent(const std::string& state, float normalizedTime, std::function<void()> callback)
{
    m_events.push_back({state, normalizedTime, std::move(callback)});
}

void AnimatorStateMachine::SetDefaultState(const std::string& name)
{
    m_default = name;
    if (m_current.empty()) Enter(name, 0.0f);
}

void AnimatorStateMachine::SetTrigger(const std::string& name)
{
    m_triggers[name] = true;
    ConsumeTriggers();
}

void AnimatorStateMachine::ResetTrigger(const std::string& name) { m_triggers[name] = false; }

bool AnimatorStateMachine::GetTrigger(const std::string& name) const
{
    auto it = m_triggers.find(name);
    return it != m_triggers.end() && it->second;
}

bool AnimatorStateMachine::GetBool(const std::string& name) const
{
    auto it = m_bools.find(name);
    return it != m_bools.end() && it->second;
}

float AnimatorStateMachine::GetFloat(const std::string& name) const
{
    auto it = m_floats.find(name);
    return it == m_floats.end() ? 0.0f : it->second;
}

int AnimatorStateMachine::GetInteger(const std::string& name) const
{
    auto it = m_ints.find(name);
    return it == m_ints.end() ? 0 : it->second;
}

void AnimatorStateMachine::Play(const std::string& state, float normalizedTime)
{
    Enter(state, normalizedTime);
    ConsumeTriggers();
}

void AnimatorStateMachine::Rebind()
{
    // Parameters are cleared before entering the default state, so values set by its start
    // callbacks survive. The history is kept.
    m_triggers.clear();
    m_bools.clear();
    m_floats.clear();
    m_ints.clear();
    m_current.clear();
    if (!m_default.empty()) Enter(m_default, 0.0f);
}

float AnimatorStateMachine::currentStateLength() const
{
    auto it = m_states.find(m_current);
    return it == m_states.end() ? 0.0f : it->second.length;
}

float AnimatorStateMachine::normalizedTime() const
{
    float length = currentStateLength();
    return length > 0.0f ? m_stateTime / length : 0.0f;
}

void AnimatorStateMachine::Enter(const std::string& state, float normalizedTime)
{
    m_current = state;
    // m_current must be set first because the length is looked up through it. At 0.25 of a 2
    // second state the time is 0.5; an untimed or unregistered state always starts at 0 and so
    // runs its start events.
    m_stateTime = std::max(0.0f, normalizedTime) * currentStateLength();
    m_history.push_back(state);
    // Events at the very start run on entry; a jump into the middle skips the ones before it.
    if (m_stateTime <= 0.0f) FireEvents(0.0f, 0.0f, true);
}

bool AnimatorStateMachine::ConsumeTriggers()
{
    bool moved = false;
    for (int step = 0; step < MAX_TRANSITIONS_PER_STEP; ++step) {
        const Transition* chosen = nullptr;
        // Transitions out of the current state win over any-state ones.
        for (int pass = 0; pass < 2 && !chosen; ++pass) {
            for (const Transition& t : m_transitions) {
                bool fromMatches = pass == 0 ? (!t.from.empty() && t.from == m_current) : t.from.empty();
                // Among equal candidates the transition registered first wins.
                if (fromMatches && GetTrigger(t.trigger)) {
                    chosen = &t;
                    break;
                }
            }
        }
        if (!chosen) break;
        m_triggers[chosen->trigger] = false;
        // Copied because a callback run by Enter may add transitions, which can reallocate the
        // vector and leave chosen dangling.
        std::string to = chosen->to;
        Enter(to, 0.0f);
        moved = true;
    }
    return moved;
}

void AnimatorStateMachine::FireEvents(float fromNormalized, float toNormalized, bool includeStart)
{
    // Copy the matching callbacks first: a callback may register more events or change state.
    std::vector<std::function<void()>> due;
    for (const StateEvent& e : m_events) {
        if (e.state != m_current) continue;
        // The start is excluded and the end included, so neighbouring steps do not fire an event
        // twice. In a 2 second state, a step from 0.9 to 1.0 seconds covers 0.45 to 0.5 and fires
        // an event at 0.5; the next step starts just after it.
        bool hit = includeStart ? e.normalizedTime <= 0.0f
                                : e.normalizedTime > fromNormalized && e.normalizedTime <= toNormalized;
        if (hit && e.callback) due.push_back(e.callback);
    }
    for (auto& callback : due) callback();
}

void AnimatorStateMachine::Update(float deltaTime)
{
    ConsumeTriggers();
    // Triggers were handled above, so they still work while time stands still.
    if (m_current.empty() || deltaTime <= 0.0f) return;
    float length = currentStateLength();
    float before = normalizedTime();
    m_stateTime += deltaTime;
    if (length <= 0.0f) return;
    std::string state = m_current;
    // Capping at 1 lets an event at the very end fire when the step overshoots, and a finished
    // state that stays current does not repeat it.
    FireEvents(before, std::min(1.0f, normalizedTime()), false);
    if (m_current != state) return;  // an event moved the state
    auto it = m_states.find(m_current);
    if (it != m_states.end() && m_stateTime >= length && !it->second.next.empty()) {
        // Time past the end is dropped: 1.9 + 0.3 seconds in a 2 second state starts the next one
        // at 0, not 0.2.
        Enter(it->second.next, 0.0f);
        ConsumeTriggers();
    }
}

}  // namespace engine
