#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Color.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

namespace orvex {

// The touchpad colour picker of the pause menu's colours page. The menu loads
// the colour being edited into it, commits its preview and reads back the
// committed colour and whether the player changed anything, all through the
// statics. The touchpad and the hue, saturation and value buttons come with
// the colours pages.
//
// Its scene-wide instance is cleared by every scene change, so a scene never
// sees the one of the scene before it.
class Util_ColorPicker : public engine::Behaviour {
public:
    static inline Util_ColorPicker* s_instance = nullptr;

    static constexpr float PICKER_STEP = 0.01f;

    engine::Graphic* m_ColorPreview = nullptr;  // the colour being edited
    engine::Graphic* m_CurrentColor = nullptr;  // the committed colour
    engine::Text* m_HueField = nullptr;
    engine::Text* m_SatField = nullptr;
    engine::Text* m_ValField = nullptr;

    engine::Color PreviewColor = engine::Color::white;
    // Hue, saturation and value of the preview (red, green and blue in RGB mode).
    float h = 0, s = 0, v = 1;
    // 0 HSV, 1 RGB.
    unsigned COLOR_SELECTOR_TYPE = 0;

    // The committed colour; (0, 0, 0, 0) until something is committed.
    static engine::Color SelectedColor();
    static void SetSelectedColor(const engine::Color& color);
    // The player changed the preview since the menu last loaded a colour.
    static bool HasChange();
    static void SetHasChange(bool changed);

    // Loads `colorTarget` into the picker: the preview, and the committed
    // colour too unless it is a reset. Clears HasChange. Nothing without a picker.
    static void SetColorPreview(const engine::Color& colorTarget, bool wasReset);
    // Commits the preview. HasChange stays as it is.
    static void SetColorActionStatic();
    void SetColorAction();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowValues();
    static void MakeResettable();
    static inline engine::Color s_selectedColor{0, 0, 0, 0};
    static inline bool s_hasChange = false;
};

}  // namespace orvex
