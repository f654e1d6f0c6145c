#include "ui/widgets/SmallComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"

namespace orvex::Utils {

void InverseEnabler::Awake()
{
    if (!target) Destroy(this);
}

void InverseEnabler::OnEnable()
{
    if (target && gameObject()->activeInHierarchy()) target->SetActive(false);
}

void InverseEnabler::OnDisable()
{
    if (!target) return;
    for (engine::GameObject* linked : linkedEnablers)
        if (linked && linked->activeInHierarchy()) return;
    target->SetActive(true);
}

}  // namespace orvex::Utils

namespace orvex::Util::View {

void AnimatorReset::Reset()
{
    engine::Animator* animator = targetAnimator ? targetAnimator : GetComponent<engine::Animator>();
    if (animator) animator->SetTrigger(resetTriggerName);
}

}  // namespace orvex::Util::View

namespace orvex {

void ToolTipBox::ShowMe() { gameObject()->SetActive(true); }

void ToolTipBox::HideMe() { gameObject()->SetActive(false); }

void Util_AutoTurnOff::OnEnable()
{
    checkTurnOff = true;
    currentTurnOffCheck = 0.0f;
}

void Util_AutoTurnOff::Update()
{
    if (!checkTurnOff) return;
    currentTurnOffCheck += engine::Time::deltaTime();
    if (currentTurnOffCheck >= TurnOffAfter) TurnOffMe();
}

void Util_AutoTurnOff::TurnOffMe()
{
    checkTurnOff = false;
    gameObject()->SetActive(false);
}

void Util_HideOnRun::Awake()
{
    if (m_hideGameObject) gameObject()->SetActive(false);
    else if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
}

void EditorOnlyController::Awake()
{
    // The runner is never the engine's editor.
    if (m_hideWrapperOnBuild && wrapper) wrapper->SetActive(false);
}

}  // namespace orvex
