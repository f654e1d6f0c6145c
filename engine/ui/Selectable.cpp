/*
 * Keeps three flags (pointer inside, pointer down, selected) that the event callbacks set, and
 * derives from them the one state that picks the widget's looks. A callback changes its flag and
 * calls EvaluateAndTransition, which hands the derived state to DoStateTransition; LateUpdate does
 * the same when the derived state has drifted from the shown one. Enabled widgets also sit in a
 * shared list that allSelectables reads. Button adds a click and submit path that ends in onClick.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
// The list holds plain pointers and owns nothing: OnEnable adds a widget and OnDisable takes it
// out. Being a function static, it is built on first use, whatever the order of static
// initialisation.
std::vector<Selectable*>& Registered()
{
    static std::vector<Selectable*> list;
    return list;
}
}  // namespace

// Copies the settings only. The pointer, selection and shown-state members keep their defaults, so
// a copy doesn't start out pressed or selected because its source was.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      transition(other.transition),
      colors(other.colors),
      spriteState(other.spriteState),
      animationTriggers(other.animationTriggers),
      targetGraphic(other.targetGraphic),
      m_interactable(other.m_interactable)
{
}

void Selectable::Awake()
{
    if (!targetGraphic.get()) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable()
{
    auto& list = Registered();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    EventSystem* es = EventSystem::current();
    // OnDisable cleared this flag, so it is read afresh: the object may already be the selection,
    // with no OnSelect to say so.
    m_hasSelection = es && es->currentSelectedGameObject() == gameObject();
    EvaluateAndTransition(true);
}

void Selectable::OnDisable()
{
    std::erase(Registered(), this);
    m_pointerInside = m_pointerDown = m_hasSelection = false;
    // Called directly because EvaluateAndTransition does nothing on a widget that isn't active and
    // enabled.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::LateUpdate()
{
    if (currentSelectionState() != m_shownState) EvaluateAndTransition();
}

std::vector<Selectable*> Selectable::allSelectables()
{
    std::vector<Selectable*> out;
    for (Selectable* s : Registered())
        if (s->isActiveAndEnabled()) out.push_back(s);
    return out;
}

// Setting the value it already has does nothing, so neither the selection nor the looks are
// touched.
void Selectable::setInteractable(bool value)
{
    if (m_interactable == value) return;
    m_interactable = value;
    if (!value) {
        // A widget that can no longer be used gives up the selection.
        EventSystem* es = EventSystem::current();
        if (es && es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return m_interactable && CanvasGroup::AllowsInteraction(gameObject()); }

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.get()); }

Animator* Selectable::animator() const { return gameObject()->GetComponent<Animator>(); }

// The order of the tests is the priority. A selected widget with the pointer held on it reads
// Pressed; on release it reads Selected, not Highlighted, though the pointer is still over it.
SelectionState Selectable::currentSelectionState() const
{
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pointerDown) return SelectionState::Pressed;
    if (m_hasSelection) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant)
{
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), instant);
}

// An override must call this one: m_shownState is set only here, and if it stayed behind,
// LateUpdate would start the transition again each frame.
void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    m_shownState = state;
    Color tint = colors.normalColor;
    // Stays null for Normal, so a sprite swap back to Normal clears the override.
    std::shared_ptr<Sprite> sprite;
    const std::string* trigger = &animationTriggers.normalTrigger;
    switch (state) {
    case SelectionState::Highlighted:
        tint = colors.highlightedColor;
        sprite = spriteState.highlightedSprite;
        trigger = &animationTriggers.highlightedTrigger;
        break;
    case SelectionState::Pressed:
        tint = colors.pressedColor;
        sprite = spriteState.pressedSprite;
        trigger = &animationTriggers.pressedTrigger;
        break;
    case SelectionState::Selected:
        tint = colors.selectedColor;
        sprite = spriteState.selectedSprite;
        trigger = &animationTriggers.selectedTrigger;
        break;
    case SelectionState::Disabled:
        tint = colors.disabledColor;
        sprite = spriteState.disabledSprite;
        trigger = &animationTriggers.disabledTrigger;
        break;
    case SelectionState::Normal: break;
    }
    switch (transition) {
    case SelectableTransition::ColorTint:
        if (Graphic* g = targetGraphic.get())
            g->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
        break;
    case SelectableTransition::SpriteSwap:
        if (Image* img = image()) img->overrideSprite = sprite;
        break;
    case SelectableTransition::Animation:
        if (Animator* a = animator(); a && a->isActiveAndEnabled() && !trigger->empty()) {
            // Clears all five triggers first, so that one set earlier and not yet consumed can't
            // fire after the new state's.
            for (const std::string* t : {&animationTriggers.normalTrigger, &animationTriggers.highlightedTrigger,
                                         &animationTriggers.pressedTrigger, &animationTriggers.selectedTrigger,
                                         &animationTriggers.disabledTrigger})
                a->ResetTrigger(*t);
            a->SetTrigger(*trigger);
        }
        break;
    case SelectableTransition::None: break;
    }
}

void Selectable::Select()
{
    EventSystem* es = EventSystem::current();
    // A selection change already under way must not start another from inside its own callbacks.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    m_pointerInside = true;
    EvaluateAndTransition();
}

// Leaves m_pointerDown alone, so a widget held down still reads Pressed when the pointer slides
// off it.
void Selectable::OnPointerExit(PointerEventData&)
{
    m_pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button != InputButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when not interactable; the state reads Disabled until interaction is allowed
    // again, then Pressed if the button is still held.
    m_pointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    if (eventData.button != InputButton::Left) return;
    m_pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&)
{
    m_hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&)
{
    m_hasSelection = false;
    EvaluateAndTransition();
}

// Shared end of click and submit, so both obey the same test of being enabled and interactable.
void Button::Press()
{
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace engine
