#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

class ObjectTooltip;

// The tool tips of one controller, one per element, as ObjectTooltip children
// named "TriggerTooltip", "GripTooltip", "TouchpadTooltip",
// "ButtonOneTooltip", "ButtonTwoTooltip" and "StartMenuTooltip". Each takes
// its element's text; a tip whose text is empty stays hidden.
class ControllerTooltips : public Behaviour {
public:
    enum class TooltipButtons {
        None,
        TriggerTooltip,
        GripTooltip,
        TouchpadTooltip,
        ButtonOneTooltip,
        ButtonTwoTooltip,
        StartMenuTooltip
    };

    std::string triggerText;
    std::string gripText;
    std::string touchpadText;
    std::string buttonOneText;
    std::string buttonTwoText;
    std::string startMenuText;

    // Gives every tip its text and shows the tips that have one. Runs when the
    // component starts; subclasses may replace it.
    virtual void InitialiseTips();
    void ResetTooltip() { InitialiseTips(); }
    // Shows or hides one element's tip, or all of them with None. A tip without
    // text is never shown.
    void ToggleTips(bool state, TooltipButtons element = TooltipButtons::None);

    // The tip of an element, or null when the controller has none.
    ObjectTooltip* GetTooltip(TooltipButtons element) const;
    bool IsShown(TooltipButtons element) const;
    const std::string& TextOf(TooltipButtons element) const;
    // The element a tip object's name stands for ("ButtonOneTooltip" ->
    // ButtonOneTooltip); None for other names.
    static TooltipButtons ElementOfName(const std::string& objectName);

    ControllerTooltips() = default;
    ControllerTooltips(const ControllerTooltips& other) = default;

protected:
    void Start() override { InitialiseTips(); }
};

}  // namespace engine
