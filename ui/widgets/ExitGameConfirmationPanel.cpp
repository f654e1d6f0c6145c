/*
 * Ties two buttons to one active flag: showing and hiding play the matching animation and set the
 * flag, and both button actions check it before they hide the panel or ask the menu manager to
 * quit.
 */
#include "ui/widgets/ExitGameConfirmationPanel.h"

#include "engine/core/CensusEntry.h"
#include "engine/render/Animator.h"
#include "engine/ui/Selectable.h"
#include "selection/menu/SongSelectionManager.h"

namespace orvex {

void ExitGameConfirmationPanel::Start()
{
    if (cancelButton) cancelButton->onClick.AddListener([this] { CancelAction(); });
    if (confirmButton) confirmButton->onClick.AddListener([this] { ConfirmAction(); });
}

void ExitGameConfirmationPanel::Show()
{
    // The animator is optional. The flag changes without one too, so the buttons follow the flag
    // and not the animation's progress.
    if (animator) animator->Play("Show");
    active = true;
}

void ExitGameConfirmationPanel::Hide()
{
    if (animator) animator->Play("Hide");
    active = false;
}

void ExitGameConfirmationPanel::CancelAction()
{
    if (active) Hide();
}

void ExitGameConfirmationPanel::ConfirmAction()
{
    if (active && SongSelectionManager::s_instance) SongSelectionManager::s_instance->QuitGame();
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::ExitGameConfirmationPanel,
                         "the home menu confirms its exit through the menu's exit prompt; which key would toggle this "
                         "panel is scene data we do not have");
