/*
 * Opens and closes an animated panel, keeping its open state in a flag that changes even when no
 * animator is set, and hooks up its two buttons at start.
 */
#include "powerups/PowerupIncompatibleModsPanel.h"

#include "engine/core/CensusEntry.h"
#include "engine/render/Animator.h"
#include "engine/ui/Selectable.h"

namespace orvex {

void PowerupIncompatibleModsPanel::Show()
{
    if (animator) animator->Play("Show");
    active = true;
}

void PowerupIncompatibleModsPanel::Hide()
{
    if (animator) animator->Play("Hide");
    active = false;
}

void PowerupIncompatibleModsPanel::Toggle()
{
    if (active)
        Hide();
    else
        Show();
}

void PowerupIncompatibleModsPanel::Start()
{
    // Either button may be left unset; it is then skipped.
    if (disablePowerupsButton) disablePowerupsButton->onClick.AddListener([this] { DisablePowerupsAction(); });
    if (disableModsButton) disableModsButton->onClick.AddListener([this] { DisableModsAction(); });
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::PowerupIncompatibleModsPanel);
