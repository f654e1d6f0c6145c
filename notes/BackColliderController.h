#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace orvex {

// An invisible trigger behind the player that hides the note objects (tag
// `m_targetTag`) entering or leaving it. It counts neither hit nor miss.
class BackColliderController : public engine::Behaviour {
public:
    std::string m_targetTag = "Note";

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

// A controller's note collider: hides a note object (tag `m_noteTag`) it
// touches and gives that hand a short pulse. Nothing is scored.
class ControllerNoteCollider : public engine::Behaviour {
public:
    static constexpr float PULSE_STRENGTH = 0.5f, PULSE_DURATION = 0.2f, PULSE_INTERVAL = 0.05f;

    std::string m_noteTag = "Note";
    bool leftHand = false;  // which controller it sits on

    void DisableNote(engine::GameObject* note);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace orvex
