/*
 * Keeps the chosen index of a dropdown within its options and copies the chosen text and image
 * into the caption whenever the choice or the list changes through these methods.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::Set(int v, bool sendCallback)
{
    // With three options, 7 becomes 2 and -1 becomes 0. The empty list is handled apart because
    // std::clamp needs an upper bound no lower than 0.
    int clamped = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (clamped == m_value) {
        RefreshShownValue();
        return;
    }
    // The value and the caption change before the event, so listeners already see the new choice.
    m_value = clamped;
    RefreshShownValue();
    if (sendCallback) onValueChanged.Invoke(m_value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const std::string& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more)
{
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    options.clear();
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue()
{
    // The list is public and may have shrunk since the last choice, so an index out of range shows
    // a blank caption.
    const OptionData* shown =
        m_value >= 0 && m_value < static_cast<int>(options.size()) ? &options[static_cast<size_t>(m_value)] : nullptr;
    if (Text* t = captionText.get()) t->setText(shown ? shown->text : "");
    if (Image* img = captionImage.get()) {
        img->setSprite(shown ? shown->image : nullptr);
        img->SetEnabled(shown && shown->image);
    }
}

void Dropdown::Show()
{
    if (isActiveAndEnabled() && IsInteractable()) m_expanded = true;
}

void Dropdown::Hide() { m_expanded = false; }

void Dropdown::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != InputButton::Left) return;
    if (m_expanded)
        Hide();
    else
        Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

}  // namespace engine
