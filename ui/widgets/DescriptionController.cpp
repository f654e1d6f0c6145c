/*
 * Runs the panel on two chained waits: the out routine fires "Out" and starts the hide routine,
 * which deactivates the panel. Showing, hiding at once and starting a new fade each cancel both
 * waits first, so an old timer cannot hide a text that was just shown.
 */
#include "ui/widgets/DescriptionController.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"

namespace orvex::Utils {

void DescriptionController::ShowDescription(const std::string& StringID)
{
    if (panel && !panel->activeSelf()) panel->SetActive(true);
    StopRoutines();
    std::string text = InfoProviderStatics::ImAlive() ? LocalisedText::GetString(StringID) : std::string();
    if (text.empty()) text = StringID;
    if (descriptionField) descriptionField->setText(text);
    // onOut starts true and becomes true again once a fade has begun. Moving to another key within
    // outWait finds it false, so the text changes without a second "Hover".
    if (onOut) {
        onOut = false;
        if (animator) animator->SetTrigger("Hover");
    }
}

void DescriptionController::HideDescriptionQuick()
{
    StopRoutines();
    if (panel) panel->SetActive(false);
}

void DescriptionController::DoOutAnimation()
{
    StopRoutines();
    m_outRoutine = StartCoroutine(OutRoutine());
}

void DescriptionController::StopRoutines()
{
    StopCoroutine(m_outRoutine);
    StopCoroutine(m_hideRoutine);
}

engine::Routine DescriptionController::OutRoutine()
{
    co_await engine::WaitForSeconds{outWait};
    if (animator) animator->SetTrigger("Out");
    m_hideRoutine = StartCoroutine(HideRoutine());
    onOut = true;
}

engine::Routine DescriptionController::HideRoutine()
{
    co_await engine::WaitForSeconds{hideWait};
    if (panel) panel->SetActive(false);
}

}  // namespace orvex::Utils

ENGINE_COMPONENT(orvex::Utils::DescriptionController);
