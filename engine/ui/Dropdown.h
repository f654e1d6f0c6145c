#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class Text;

// A choice among options, each a text and an optional image. `value` is the
// index of the chosen option, clamped to the options (0 with none); the
// caption text and image show it after RefreshShownValue (setting value does
// that). The open list is only a flag here: Show/Hide, and clicking toggles it.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    WidgetEvent<int> onValueChanged;
    std::vector<OptionData> options;
    Handle<Text> captionText;
    Handle<Image> captionImage;

    int value() const { return m_value; }
    void setValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }

    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void ClearOptions();
    void RefreshShownValue();

    bool isExpanded() const { return m_expanded; }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Set(int v, bool sendCallback);

    int m_value = 0;
    bool m_expanded = false;
};

}  // namespace engine
