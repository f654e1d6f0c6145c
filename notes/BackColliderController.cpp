/*
 * Two trigger components that deactivate tagged objects on contact, one of them with a haptic
 * pulse for its hand. Both test the tag on entry and on exit.
 */
#include "notes/BackColliderController.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/vr/XR.h"

namespace orvex {

void BackColliderController::Awake()
{
    if (auto* mesh = GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
}

void BackColliderController::OnTriggerEnter(engine::Collider& other)
{
    if (other.gameObject()->CompareTag(m_targetTag)) other.gameObject()->SetActive(false);
}

// Covers a tagged object that is still active as it leaves, for instance one enabled while already
// inside.
void BackColliderController::OnTriggerExit(engine::Collider& other)
{
    if (other.gameObject()->CompareTag(m_targetTag)) other.gameObject()->SetActive(false);
}

// Does not test the tag itself; the trigger handlers do that first. A direct caller must pass a
// non-null object.
void ControllerNoteCollider::DisableNote(engine::GameObject* note)
{
    note->SetActive(false);
    engine::XR::TriggerHapticPulse(leftHand ? engine::HandSide::Left : engine::HandSide::Right, PULSE_STRENGTH,
                                   PULSE_DURATION, PULSE_INTERVAL);
}

void ControllerNoteCollider::OnTriggerEnter(engine::Collider& other)
{
    if (other.gameObject()->CompareTag(m_noteTag)) DisableNote(other.gameObject());
}

void ControllerNoteCollider::OnTriggerExit(engine::Collider& other)
{
    if (other.gameObject()->CompareTag(m_noteTag)) DisableNote(other.gameObject());
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::BackColliderController);
ENGINE_COMPONENT(orvex::ControllerNoteCollider);
