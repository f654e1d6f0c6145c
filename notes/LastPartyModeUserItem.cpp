/*
 * Binds one name button to its action: Init stores the name and the callback and hooks the
 * button's use event, and OnUse later hands the stored name to that callback.
 */
#include "notes/LastPartyModeUserItem.h"

#include "engine/core/CensusEntry.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"

namespace orvex {

void LastPartyModeUserItem::Init(const std::string& name, std::function<void(const std::string&)> callback)
{
    username = name;
    if (engine::Text* text = label.get()) text->setText(name);
    LoadCallback = std::move(callback);
    engine::Interactable* button = interactable.get();
    if (!button) return;
    // Init can run again on the same item; without the clear, one press would reach OnUse once per
    // Init.
    button->InteractableObjectUsed.Clear();
    button->InteractableObjectUsed.Add(this, &LastPartyModeUserItem::OnUse);
}

void LastPartyModeUserItem::OnUse(engine::Interactable&, const engine::InteractableEventArgs&)
{
    if (LoadCallback) LoadCallback(username);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::LastPartyModeUserItem);
