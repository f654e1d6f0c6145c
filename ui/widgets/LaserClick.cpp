/*
 * Turns each use of the object's Interactable into a pointer click on its Button, subscribed from
 * Awake until OnDestroy.
 */
#include "ui/widgets/LaserClick.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/vr/Interactable.h"

namespace orvex {

void LaserClick::Awake()
{
    m_interactable = GetComponent<engine::Interactable>();
    if (m_interactable) m_interactable->InteractableObjectUsed.Add(this, &LaserClick::Click);
}

void LaserClick::OnDestroy()
{
    if (m_interactable) m_interactable->InteractableObjectUsed.Remove(this, &LaserClick::Click);
}

void LaserClick::Click(engine::Interactable&, const engine::InteractableEventArgs&)
{
    // Looked up at each use, so a button added after waking is found; without one the use does
    // nothing.
    if (auto* button = GetComponent<engine::Button>()) {
        engine::PointerEventData click;
        button->OnPointerClick(click);
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::LaserClick);
