/*
 * Sets the two sub-mode keys from the stored choice; a sub-mode other than 0 counts as the
 * challenge, and with either key missing neither is touched.
 */
#include "ui/pause/AutoEnablerButtons.h"

#include "engine/core/CensusEntry.h"
#include "state/ModifierSelection.h"
#include "ui/widgets/VRTKButtonHelper.h"

namespace orvex {

void AutoEnablerButtons::OnEnable()
{
    if (!normal || !challenge) return;
    // Sub-mode 0 is the normal one.
    const bool normalChosen = ModifierSelection::ModfierSubMode() == 0;
    if (normalChosen) {
        normal->SetInactive();
        challenge->SetActive();
    } else {
        normal->SetActive();
        challenge->SetInactive();
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::AutoEnablerButtons);
