#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Color.h"

#include <array>
#include <cstdint>

namespace engine {
class Graphic;
class Selectable;
class Text;
class VRControllerEvents;
struct ControllerInteractionEventArgs;
}  // namespace engine

namespace orvex {

// The touchpad colour picker of the pause menu's colours page. The right
// controller's touchpad gives hue (its angle) and saturation (the distance
// from its centre); held plus and minus keys step hue, saturation and value,
// and a switch turns the three values into red, green and blue and back.
// The menu loads the colour being edited into it, commits its preview and
// reads back the committed colour and whether the player changed anything,
// all through the statics.
//
// Its scene-wide instance is cleared by every scene change, so a scene never
// sees the one of the scene before it.
class Util_ColorPicker : public engine::Behaviour {
public:
    static inline Util_ColorPicker* s_instance = nullptr;

    engine::Text* m_HueFieldLabel = nullptr;
    engine::Text* m_SatFieldLabel = nullptr;
    engine::Text* m_ValFieldLabel = nullptr;
    engine::Text* m_ChangeTypeLabel = nullptr;
    // Found on "RightController" when the scene leaves it unset.
    engine::VRControllerEvents* m_RightControllerEvents = nullptr;
    engine::Graphic* m_ColorPreview = nullptr;  // the colour being edited
    engine::Graphic* m_CurrentColor = nullptr;  // the committed colour
    engine::Text* m_HueField = nullptr;
    engine::Text* m_SatField = nullptr;
    engine::Text* m_ValField = nullptr;
    // The minus and plus keys of the three values, in that order (hue -,
    // hue +, saturation -, ...): a key whose value stands at its bound is
    // greyed, as its press would change nothing.
    std::array<engine::Selectable*, 6> m_StepKeys{};
    // The key that loads the edited kind's default colour, and that colour
    // (the menu sets it as it opens the picker): greyed while the preview
    // already shows it.
    engine::Selectable* m_DefaultKey = nullptr;
    engine::Color m_DefaultColor = engine::Color::white;

    engine::Color PreviewColor = engine::Color::white;

    static constexpr float PICKER_STEP = 0.01f;
    // Seconds between the steps of a held key.
    static constexpr float BUTTON_DELTA = 0.1f;

    bool isInUse = false;
    float lastUseCheck = 0;
    bool lasUseDirection = false;  // true = plus
    int lastUsedProp = 0;          // 0 first value, 1 second, 2 third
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

    // One step of the first, second or third value; the key counts as held
    // (and repeats every BUTTON_DELTA) until PickerUnUsed.
    void SetHue(bool increment);
    void SetSat(bool increment);
    void SetVal(bool increment);
    void PickerUnUsed();
    // HSV ⇄ RGB; the edited colour stays the same.
    void SwitColorSelectorType();

    void RightController_TriggerPressed(engine::VRControllerEvents& sender,
                                        const engine::ControllerInteractionEventArgs& e);
    void RightController_TouchpadAxisChanged(engine::VRControllerEvents& sender,
                                             const engine::ControllerInteractionEventArgs& e);
    // (x, y) the touch point, each in -1..1 with y up; angle in degrees, 0 at
    // the top of the pad, clockwise.
    void ChangedHueSaturation(float x, float y, float angle);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Step(int prop, bool increment);
    void SetColorPreview();
    void ShowValues();
    static void MakeResettable();
    static inline engine::Color s_selectedColor{0, 0, 0, 0};
    static inline bool s_hasChange = false;
    // The controller may go first when the scene is torn down.
    engine::Handle<engine::VRControllerEvents> m_touchpadSource;
    std::uint64_t m_touchpadToken = 0;
};

}  // namespace orvex
