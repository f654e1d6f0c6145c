/*
 * Matches ObjectTooltip children to controller elements by object name, then sets their text and
 * active state from the component's text fields. Nothing is cached: every lookup walks the
 * children again, so a renamed tip is matched by its new name on the next call.
 */
#include "engine/vr/ControllerTooltips.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/vr/ObjectTooltip.h"

namespace engine {

ControllerTooltips::TooltipButtons ControllerTooltips::ElementOfName(const std::string& objectName)
{
    std::string key = objectName;
    // The search is case-sensitive and runs before lowercasing: "ButtonOneTooltip" becomes
    // "buttonone" and a plain "Grip" also matches, while "griptooltip" keeps its suffix and gives
    // None.
    if (const auto at = key.find("Tooltip"); at != std::string::npos) key.erase(at, 7);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    if (key == "trigger") return TooltipButtons::TriggerTooltip;
    if (key == "grip") return TooltipButtons::GripTooltip;
    if (key == "touchpad") return TooltipButtons::TouchpadTooltip;
    if (key == "buttonone") return TooltipButtons::ButtonOneTooltip;
    if (key == "buttontwo") return TooltipButtons::ButtonTwoTooltip;
    if (key == "startmenu") return TooltipButtons::StartMenuTooltip;
    return TooltipButtons::None;
}

const std::string& ControllerTooltips::TextOf(TooltipButtons element) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    switch (element) {
    case TooltipButtons::TriggerTooltip: return triggerText;
    case TooltipButtons::GripTooltip: return gripText;
    case TooltipButtons::TouchpadTooltip: return touchpadText;
    case TooltipButtons::ButtonOneTooltip: return buttonOneText;
    case TooltipButtons::ButtonTwoTooltip: return buttonTwoText;
    case TooltipButtons::StartMenuTooltip: return startMenuText;
    case TooltipButtons::None: break;
    }
    return none;
}

ObjectTooltip* ControllerTooltips::GetTooltip(TooltipButtons element) const
{
    if (element == TooltipButtons::None) return nullptr;
    // When two tips stand for the same element, the first one in child order is returned.
    for (ObjectTooltip* tip : GetComponentsInChildren<ObjectTooltip>(true))
        if (ElementOfName(tip->gameObject()->name()) == element) return tip;
    return nullptr;
}

bool ControllerTooltips::IsShown(TooltipButtons element) const
{
    ObjectTooltip* tip = GetTooltip(element);
    return tip && tip->gameObject()->activeSelf();
}

void ControllerTooltips::InitialiseTips()
{
    for (ObjectTooltip* tip : GetComponentsInChildren<ObjectTooltip>(true)) {
        const TooltipButtons element = ElementOfName(tip->gameObject()->name());
        if (element == TooltipButtons::None) continue;
        const std::string& text = TextOf(element);
        tip->UpdateText(text);
        tip->gameObject()->SetActive(!text.empty());
        // Runs last, once the tip has its new text and is active; tips without text are skipped.
        if (!text.empty()) tip->ResetTooltip();
    }
}

void ControllerTooltips::ToggleTips(bool state, TooltipButtons element)
{
    for (ObjectTooltip* tip : GetComponentsInChildren<ObjectTooltip>(true)) {
        const TooltipButtons e = ElementOfName(tip->gameObject()->name());
        // None as the filter lets every recognised tip through; GripTooltip lets only grip tips
        // through. Children with other names are left alone.
        if (e == TooltipButtons::None || (element != TooltipButtons::None && e != element)) continue;
        // Asking to show a tip whose text is empty deactivates it.
        tip->gameObject()->SetActive(state && !TextOf(e).empty());
    }
}

}  // namespace engine
