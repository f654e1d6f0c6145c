/*
 * Keeps a key's animator and optional face in step with its focussed flag. Focus and Unfocus set
 * the flag and apply the look at once; LateUpdate applies it again each frame, which brings back
 * an animator that something else has moved on.
 */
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
    // A call on an inactive key, or with maintainFocus off, is dropped whole: the flag does not
    // change either.
    if (!gameObject()->activeInHierarchy() || !maintainFocus) return;
    focussed = true;
    if (animator && animator->currentStateName() != FOCUSSED) animator->Play(FOCUSSED);
    ShowFocusOnFace();
}

void NavBarButtonHelper::Unfocus()
{
    if (!gameObject()->activeInHierarchy() || !maintainFocus) return;
    focussed = false;
    // NORMAL is set as a trigger, not played as a state, so the way back goes through the
    // animator's own transitions.
    if (animator && animator->currentStateName() != NORMAL) animator->SetTrigger(NORMAL);
    ShowFocusOnFace();
}

void NavBarButtonHelper::ShowFocusOnFace()
{
    if (!face) return;
    // The face's own colour is whatever it had before the first mark.
    if (!m_restColourKnown) {
        m_restColour = face->color();
        m_restColourKnown = true;
    }
    const engine::Color wanted = focussed && maintainFocus ? litColour : m_restColour;
    if (!(face->color() == wanted)) face->setColor(wanted);
}

void NavBarButtonHelper::AddFocusState(engine::Animator* target)
{
    if (!target) return;
    target->stateMachine().AddState(FOCUSSED);
    target->stateMachine().AddTransition("", FOCUSSED, FOCUSSED);
}

void NavBarButtonHelper::LateUpdate()
{
    ShowFocusOnFace();
    if (!animator) return;
    if (focussed && maintainFocus) {
        if (animator->currentStateName() != FOCUSSED) animator->Play(FOCUSSED);
    } else if (animator->currentStateName() == FOCUSSED) {
        // Reached also when maintainFocus is turned off on a focussed key, although its flag is
        // still true.
        animator->SetTrigger(NORMAL);
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::NavBarButtonHelper);
