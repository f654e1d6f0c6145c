#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Collider;  // defined by engine/physics

// A component the runtime calls. Override the callbacks you need:
// - Awake: once, when the component first lives on an active object (for the
//   objects of a loaded scene: all Awakes, then all OnEnables, before any Start).
// - OnEnable / OnDisable: each time it becomes active and enabled, or stops being.
// - Start: once, before its first Update (or FixedUpdate).
// - Update, then (after every Update and the routines) LateUpdate, each frame;
//   FixedUpdate each physics step.
// - OnDestroy: when torn down, if Awake ran.
// - OnApplicationQuit, OnApplicationFocus(bool), and the trigger contacts.
// Within a phase, components run in creation order. An exception thrown from a
// callback is logged (type Exception) and the frame goes on.
//
// Disabling a behaviour stops its Update calls but not its routines;
// deactivating or destroying its object stops both.
class Behaviour : public Component {
public:
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a routine on this behaviour: it runs to its first wait inside this
    // call. Refused (with an error, null handle) when the object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& routine);
    void StopAllCoroutines();
    // Calls `fn` after `delay` seconds of scaled time (at least a frame later),
    // or then every `rate` seconds. They run as routines of this behaviour, so
    // they stop with its object, and with CancelInvoke.
    void Invoke(std::function<void()> fn, float delay);
    void InvokeRepeating(std::function<void()> fn, float delay, float rate);
    void CancelInvoke();
    bool IsInvoking() const;

protected:
    Behaviour() { m_isBehaviour = true; }
    Behaviour(const Behaviour& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class detail::World;
    friend class detail::RoutineScheduler;
    static Routine InvokeAfter(std::function<void()> fn, float delay);
    static Routine InvokeEvery(std::function<void()> fn, float delay, float rate);

    // Made with the first Invoke: most behaviours never call one.
    std::vector<RoutineHandle>& invokes()
    {
        if (!m_invokes) m_invokes = std::make_unique<std::vector<RoutineHandle>>();
        return *m_invokes;
    }
    std::unique_ptr<std::vector<RoutineHandle>> m_invokes;
    std::uint32_t m_routineCount = 0;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enableState = false;  // OnEnable delivered and not yet undone
    bool m_started = false;
    bool m_silenced = false;     // destroyed itself in Awake: no further callbacks
    bool m_startQueued = false;  // waits in the runtime's list of Starts to run
    std::uint32_t m_slot = 0;    // place in the runtime's creation-order list
};

enum class TriggerMessage { Enter, Stay, Exit };

// Delivers a trigger contact to every enabled behaviour of `target` (with the
// runner's exception handling). Objects that are destroyed, inactive or
// templates get nothing. Physics calls this for both objects of a contact.
void SendTriggerMessage(GameObject& target, TriggerMessage message, Collider& other);

}  // namespace engine

#include "engine/core/GameObject.h"
