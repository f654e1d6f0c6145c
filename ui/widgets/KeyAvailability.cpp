/*
 * Compares the predicate's answer with the state last shown, on enabling and in each late update,
 * and touches the key's helper and Selectable only when the two differ.
 */
#include "ui/widgets/KeyAvailability.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "ui/widgets/VRTKButtonHelper.h"

namespace orvex::Utils {

KeyAvailability* KeyAvailability::On(engine::GameObject* key, std::function<bool()> available)
{
    auto* component = key->AddComponent<KeyAvailability>();
    component->available = std::move(available);
    component->Refresh();
    return component;
}

void KeyAvailability::Refresh()
{
    // Without a predicate the key counts as available.
    const int now = !available || available() ? 1 : 0;
    // From the starting -1 the first answer differs whichever it is, so it is applied.
    if (now == m_shown) return;
    m_shown = now;
    if (auto* helper = gameObject()->GetComponent<VRTKButtonHelper>()) {
        if (now)
            helper->SetActive();
        else
            helper->SetInactive();
    }
    if (auto* selectable = gameObject()->GetComponent<engine::Selectable>()) selectable->setInteractable(now == 1);
}

}  // namespace orvex::Utils

ENGINE_COMPONENT(orvex::Utils::KeyAvailability);
