/*
 * Listens to an interactable's events, with one component turning touch, grab and use into
 * controller vibration and another tinting the materials in its hierarchy while the object is
 * touched. Both subscribe in Awake, keep the tokens in the order of subscription and remove them
 * by index in OnDestroy. The highlighter collects materials and their colours at its first use and
 * writes those colours back when the touch ends.
 */
#include "ui/widgets/InteractionHelpers.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/vr/VRControllerEvents.h"
#include "engine/vr/XR.h"

#include <string>

namespace orvex {

namespace {

// The hand of a controller object (or of a laser's controller).
engine::HandSide HandOf(engine::GameObject* controller)
{
    if (!controller) return engine::HandSide::Right;
    // The events component decides when there is one; otherwise the name does. "LeftHand" gives
    // Left, while "lefthand" gives Right, because the search is case-sensitive.
    if (auto* events = controller->GetComponentInParent<engine::VRControllerEvents>()) return events->hand;
    return controller->name().find("Left") != std::string::npos ? engine::HandSide::Left : engine::HandSide::Right;
}

}  // namespace

// --- Util_InteractHaptics ---

void Util_InteractHaptics::Awake()
{
    if (!interactable) interactable = GetComponent<engine::Interactable>();
    if (!interactable) return;
    // Remembers the object actually subscribed to, so that OnDestroy removes the tokens there even
    // if interactable has been reassigned since.
    m_listened = interactable;
    using Args = const engine::InteractableEventArgs&;
    m_tokens.push_back(interactable->InteractableObjectTouched.Add(
        [this](engine::Interactable&, Args e) { HapticsOnTouch(e.interactingObject); }));
    m_tokens.push_back(interactable->InteractableObjectGrabbed.Add(
        [this](engine::Interactable&, Args e) { HapticsOnGrab(e.interactingObject); }));
    m_tokens.push_back(interactable->InteractableObjectUsed.Add(
        [this](engine::Interactable&, Args e) { HapticsOnUse(e.interactingObject); }));
}

void Util_InteractHaptics::OnDestroy()
{
    // The token list is empty when Awake found no interactable. The indexes repeat the order of
    // the Add calls, so an added event means changing the count and the indexes here too.
    if (engine::Interactable* listened = m_listened.get(); listened && m_tokens.size() == 3) {
        listened->InteractableObjectTouched.Remove(m_tokens[0]);
        listened->InteractableObjectGrabbed.Remove(m_tokens[1]);
        listened->InteractableObjectUsed.Remove(m_tokens[2]);
    }
    m_tokens.clear();
}

void Util_InteractHaptics::HapticsOnTouch(engine::GameObject* controller)
{
    // A strength of zero or less turns off the pulse for this event alone.
    if (strengthOnTouch > 0.0f)
        engine::XR::TriggerHapticPulse(HandOf(controller), strengthOnTouch, durationOnTouch, intervalOnTouch);
}

void Util_InteractHaptics::HapticsOnGrab(engine::GameObject* controller)
{
    if (strengthOnGrab > 0.0f)
        engine::XR::TriggerHapticPulse(HandOf(controller), strengthOnGrab, durationOnGrab, intervalOnGrab);
}

void Util_InteractHaptics::HapticsOnUse(engine::GameObject* controller)
{
    if (strengthOnUse > 0.0f)
        engine::XR::TriggerHapticPulse(HandOf(controller), strengthOnUse, durationOnUse, intervalOnUse);
}

// --- Util_InteractObjectHighlighter ---

void Util_InteractObjectHighlighter::Awake()
{
    if (!interactable) interactable = GetComponent<engine::Interactable>();
    if (!interactable) return;
    m_listened = interactable;
    using Args = const engine::InteractableEventArgs&;
    m_tokens.push_back(interactable->InteractableObjectTouched.Add(
        [this](engine::Interactable&, Args) { Highlight(touchHighlightColor); }));
    m_tokens.push_back(
        interactable->InteractableObjectUntouched.Add([this](engine::Interactable&, Args) { Unhighlight(); }));
}

void Util_InteractObjectHighlighter::OnDestroy()
{
    if (engine::Interactable* listened = m_listened.get(); listened && m_tokens.size() == 2) {
        listened->InteractableObjectTouched.Remove(m_tokens[0]);
        listened->InteractableObjectUntouched.Remove(m_tokens[1]);
    }
    m_tokens.clear();
}

bool Util_InteractObjectHighlighter::PrepareHighlighter()
{
    if (!m_prepared) {
        // Set before the search, so a hierarchy without materials is searched once and not at
        // every touch; the result is then false.
        m_prepared = true;
        for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
            std::shared_ptr<engine::Material> material = renderer->material();
            // The colour must be stored before the first tint, or the highlight colour would be
            // kept as the original.
            if (material)
                m_originals.push_back({engine::Handle<engine::Renderer>(renderer), material, material->color()});
        }
    }
    return !m_originals.empty();
}

void Util_InteractObjectHighlighter::Highlight(engine::Color color)
{
    const bool hasHighlighter = PrepareHighlighter();
    // A colour with alpha 0 means no highlight: instead of tinting, the call restores the stored
    // colours if CanUnhighlight allows it.
    if (hasHighlighter && color.a > 0.0f) {
        for (const Original& original : m_originals)
            if (original.renderer) original.material->setColor(color);
        m_highlighted = true;
    } else if (CanUnhighlight) {
        Unhighlight();
    }
}

void Util_InteractObjectHighlighter::Unhighlight()
{
    if (!PrepareHighlighter() || !CanUnhighlight) return;
    for (const Original& original : m_originals)
        if (original.renderer) original.material->setColor(original.color);
    m_highlighted = false;
}

void Util_InteractObjectHighlighter::ResetHighlighter()
{
    if (!PrepareHighlighter() || !CanUnhighlight) return;
    // Colours go back before the list is cleared; otherwise the next PrepareHighlighter would
    // store the tint as the original colour.
    Unhighlight();
    // The renderers are taken again at the next highlight: a prop may have changed its looks.
    m_originals.clear();
    m_prepared = false;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_InteractHaptics);
ENGINE_COMPONENT(orvex::Util_InteractObjectHighlighter);
ENGINE_COMPONENT(orvex::Util_GestureInteractableObject);
