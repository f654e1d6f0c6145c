#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch. Clicking flips it; isOn set from code raises
// onValueChanged when the value changes (SetIsOnWithoutNotify does not).
// In a group, turning one on turns the others off; without allowSwitchOff
// the last toggle that is on cannot be turned off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    WidgetEvent<bool> onValueChanged;
    Handle<Graphic> graphic;  // the check mark, shown while on

    bool isOn() const { return m_isOn; }
    void setIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return m_group.get(); }
    void setGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void InternalToggle();
    void ShowGraphic();

    bool m_isOn = false;
    Handle<ToggleGroup> m_group;
};

// Keeps at most one of its toggles on (exactly one without allowSwitchOff,
// once one is on).
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle of the group off (with their callbacks when asked).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    // Without allowSwitchOff, makes sure one toggle is on: the first one when none is.
    void EnsureValidState();
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Turns every toggle off; allowed even without allowSwitchOff.
    void SetAllTogglesOff(bool sendCallback = true);
    const std::vector<Toggle*>& toggles() const { return m_toggles; }

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    std::vector<Toggle*> m_toggles;
};

}  // namespace engine
