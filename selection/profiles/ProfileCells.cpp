/*
 * Fills the cells of the profiles panel: the setters store the ids they are given and show the
 * localised texts on whichever labels are present. A row keeps its modified and interactable flags
 * apart and lights its border only while both hold, so these setters may be called in any order.
 */
#include "selection/profiles/ProfileCells.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "selection/menu/MenuKeyLook.h"
#include "state/LocalisedText.h"

namespace orvex {

namespace {
// An empty id clears the label without a lookup.
void Show(engine::Text* label, const std::string& id)
{
    if (label) label->setText(id.empty() ? std::string() : LocalisedText::GetString(id));
}
}  // namespace

void ModifierRowCell::SetModifiersTextValues(const std::string& name, const std::string& valueName,
                                             const std::string& text)
{
    nameId = name;
    valueNameId = valueName;
    valueText = text;
    Show(nameLabel, name);
    Show(valueLabel, valueName);
    // The points text is shown as it comes; it is not a label id.
    if (valueTextLabel) valueTextLabel->setText(text);
}

void ModifierRowCell::SetModified()
{
    modified = true;
    if (border) border->SetActive(interactable);
}

void ModifierRowCell::SetUnmodified()
{
    modified = false;
    if (border) border->SetActive(false);
}

void ModifierRowCell::SetInteractable(bool value)
{
    interactable = value;
    if (keyLook) {
        if (value)
            keyLook->SetActive();
        else
            keyLook->SetInactive();
    }
    if (border) border->SetActive(value && modified);
}

void CustomProfileModifierIcon::SetModifiersTextValues(const std::string& name, const std::string& valueName)
{
    nameId = name;
    valueNameId = valueName;
    Show(nameLabel, name);
    Show(valueLabel, valueName);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::CustomProfileModifierIcon);
ENGINE_COMPONENT(orvex::ModifierRowCell);
