#include "ui/widgets/NavBarButtonHelper.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace orvex {

void NavBarButtonHelper::Awake()
{
    if (!animator) animator = GetComponent<engine::Animator>();
}

void NavBarButtonHelper::Focus()
{
    if (!gameObject()->activeInHierarchy() || !maintainFocus) return;
    focussed = true;
    if (animator && animator->currentStateName() != FOCUSSED) animator->Play(FOCUSSED);
}

void NavBarButtonHelper::Unfocus()
{
    if (!gameObject()->activeInHierarchy() || !maintainFocus) return;
    focussed = false;
    if (animator && animator->currentStateName() != NORMAL) animator->SetTrigger(NORMAL);
}

void NavBarButtonHelper::AddFocusState(engine::Animator* target)
{
    if (!target) return;
    target->stateMachine().AddState(FOCUSSED);
    target->stateMachine().AddTransition("", FOCUSSED, FOCUSSED);
}

void NavBarButtonHelper::LateUpdate()
{
    if (!animator) return;
    if (focussed && maintainFocus) {
        if (animator->currentStateName() != FOCUSSED) animator->Play(FOCUSSED);
    } else if (animator->currentStateName() == FOCUSSED) {
        animator->SetTrigger(NORMAL);
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::NavBarButtonHelper);
