/*
 * Flips an on/off widget and keeps the toggles of a group mutually exclusive. Clicks and submits
 * go through InternalToggle into Set, which stores the state, lets the group overrule it, updates
 * the graphic and then raises the event. A group holds plain pointers to its registered toggles,
 * so a toggle leaves the list on disable, on destroy and on a change of group.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::setGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = m_group.get()) old->UnregisterToggle(this);
    m_group = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (m_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* g = m_group.get()) {
        g->RegisterToggle(this);
        if (m_isOn) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::OnDisable()
{
    if (ToggleGroup* g = m_group.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy()
{
    if (ToggleGroup* g = m_group.get()) g->UnregisterToggle(this);
}

void Toggle::Set(bool value, bool sendCallback)
{
    if (m_isOn == value) return;
    // Stored before the group is asked, so AnyTogglesOn counts this toggle as already off.
    // Switching off the only lit toggle then finds none on, m_isOn returns to true, and the last
    // test (true against the requested false) raises no event.
    m_isOn = value;
    ToggleGroup* g = m_group.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The last toggle of a group that must keep one on refuses to go off.
        if (m_isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            m_isOn = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    ShowGraphic();
    if (m_isOn == value && sendCallback) onValueChanged.Invoke(m_isOn);
}

void Toggle::ShowGraphic()
{
    if (Graphic* g = graphic.get()) g->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::InternalToggle()
{
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    setIsOn(!m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void ToggleGroup::RegisterToggle(Toggle* toggle)
{
    if (toggle && std::find(m_toggles.begin(), m_toggles.end(), toggle) == m_toggles.end()) m_toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(m_toggles, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback)
{
    // Listeners may register or unregister toggles and so change m_toggles; looping over a copy
    // keeps the iterators valid.
    std::vector<Toggle*> others = m_toggles;
    for (Toggle* t : others) {
        if (t == toggle || !t->m_isOn) continue;
        t->m_isOn = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::EnsureValidState()
{
    if (!allowSwitchOff && !AnyTogglesOn() && !m_toggles.empty()) m_toggles.front()->setIsOn(true);
    std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        // The first in registration order wins when several are on.
        Toggle* keep = on.front();
        NotifyToggleOn(keep);
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(m_toggles.begin(), m_toggles.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> out;
    for (Toggle* t : m_toggles)
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const
{
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    bool old = allowSwitchOff;
    // While this is false, Set would turn the last toggle back on.
    allowSwitchOff = true;
    std::vector<Toggle*> all = m_toggles;
    for (Toggle* t : all) t->Set(false, sendCallback);
    allowSwitchOff = old;
}

}  // namespace engine
