/*
 * Tweens the key's scale and switches its particles as the pointer comes and goes, and puts both
 * back to rest at once when the key is disabled. Each enabling turns the collider on and, a frame
 * later, the interactable off.
 */
#include "ui/widgets/ModHomeButton.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "engine/vr/Interactable.h"

namespace orvex::Utils {

namespace {
void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}
}  // namespace

void ModHomeButton::Start()
{
    SetActive(ParticlesGO, false);
    if (!_InteractableObject) _InteractableObject = gameObject()->GetComponent<engine::Interactable>();
    if (!_BoxCollider) _BoxCollider = gameObject()->GetComponent<engine::BoxCollider>();
}

void ModHomeButton::OnEnable()
{
    // Looked up here as well, so enabling does not depend on Start having run.
    if (!_BoxCollider) _BoxCollider = gameObject()->GetComponent<engine::BoxCollider>();
    if (_BoxCollider) _BoxCollider->SetEnabled(true);
    StartCoroutine(SwitchInteractableOff());
}

engine::Routine ModHomeButton::SwitchInteractableOff()
{
    co_await engine::NextFrame{};
    if (!_InteractableObject) _InteractableObject = gameObject()->GetComponent<engine::Interactable>();
    if (_InteractableObject) {
        // Ends what is under way while the interactable is still enabled, then switches it off.
        _InteractableObject->ForceStopInteracting();
        _InteractableObject->SetEnabled(false);
    }
}

void ModHomeButton::DoHover()
{
    // A shrink still running would pull the scale against the new growth, so it is killed first.
    engine::Tweens::Kill(transform());
    engine::Tweens::Scale(*transform(), targetScale, hoverDuration).SetEase(hoverEase);
    SetActive(ParticlesGO, true);
}

void ModHomeButton::DoOut()
{
    engine::Tweens::Kill(transform());
    engine::Tweens::Scale(*transform(), engine::Vector3::one, outDuration).SetEase(outEase);
    SetActive(ParticlesGO, false);
}

void ModHomeButton::OnDisable()
{
    // Killed before the scale is set, or a running tween could overwrite it.
    engine::Tweens::Kill(transform());
    transform()->SetLocalScale(engine::Vector3::one);
    SetActive(ParticlesGO, false);
}

}  // namespace orvex::Utils

ENGINE_COMPONENT(orvex::Utils::ModHomeButton);
