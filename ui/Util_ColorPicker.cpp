/*
 * Edits a colour as three numbers, either HSV or RGB, and keeps the preview, the committed colour
 * and the on-screen fields in step. Touchpad moves, key steps and mode switches change h, s and v
 * and then call the private SetColorPreview, which rebuilds PreviewColor from them and marks a
 * change. The public static overload works the other way, from a given colour to the three
 * numbers, and clears the mark. SetColorAction commits the preview to a static that outlives the
 * picker.
 */
#include "ui/Util_ColorPicker.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include <fmt/format.h>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/vr/VRControllerEvents.h"

namespace orvex {

namespace {

// Up to two decimals, without trailing zeros ("0.##").
std::string Short(float value)
{
    std::string text = fmt::format("{:.2f}", value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // 0.50 becomes "0.5" and 1.00 becomes "1". The point stops the zero stripping, so 10.00 keeps
    // its "10".
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative such as -0.001 formats as "-0.00" and would otherwise show as "-0".
    return text == "-0" ? "0" : text;
}

void Paint(engine::Graphic* swatch, const engine::Color& color)
{
    if (swatch) swatch->setColor(color);
}

void Write(engine::Text* label, const char* text)
{
    if (label) label->setText(text);
}

}  // namespace

// The setters call this as well as Awake, because the statics can be written before any picker
// exists. The flag keeps the handler from being added twice.
void Util_ColorPicker::MakeResettable()
{
    static std::once_flag resettable;
    std::call_once(resettable, [] {
        engine::Runtime::AddResetHandler([] {
            s_selectedColor = engine::Color(0, 0, 0, 0);
            s_hasChange = false;
        });
    });
}

engine::Color Util_ColorPicker::SelectedColor() { return s_selectedColor; }

void Util_ColorPicker::SetSelectedColor(const engine::Color& color)
{
    MakeResettable();
    s_selectedColor = color;
}

bool Util_ColorPicker::HasChange() { return s_hasChange; }

void Util_ColorPicker::SetHasChange(bool changed)
{
    MakeResettable();
    s_hasChange = changed;
}

void Util_ColorPicker::Awake()
{
    MakeResettable();
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
}

void Util_ColorPicker::OnEnable()
{
    if (!m_RightControllerEvents)
        if (engine::GameObject* right = engine::GameObject::Find("RightController"))
            m_RightControllerEvents = right->GetComponent<engine::VRControllerEvents>();
    // An existing source means the listener is already on; adding it again would handle each touch
    // twice.
    if (!m_RightControllerEvents || m_touchpadSource) return;
    m_touchpadSource = m_RightControllerEvents;
    m_touchpadToken =
        m_RightControllerEvents->TouchpadAxisChanged.Add(this, &Util_ColorPicker::RightController_TouchpadAxisChanged);
}

void Util_ColorPicker::OnDisable()
{
    // The handle gives null when the controller has gone first, and there is then nothing to
    // remove.
    if (engine::VRControllerEvents* source = m_touchpadSource.get())
        source->TouchpadAxisChanged.Remove(m_touchpadToken);
    // Cleared so that the next OnEnable subscribes again.
    m_touchpadSource = nullptr;
}

void Util_ColorPicker::OnDestroy()
{
    if (s_instance == this) s_instance = nullptr;
    m_HueFieldLabel = m_SatFieldLabel = m_ValFieldLabel = m_ChangeTypeLabel = nullptr;
    m_HueField = m_SatField = m_ValField = nullptr;
    m_ColorPreview = m_CurrentColor = nullptr;
}

void Util_ColorPicker::RightController_TouchpadAxisChanged(engine::VRControllerEvents&,
                                                           const engine::ControllerInteractionEventArgs& e)
{
    ChangedHueSaturation(e.touchpadAxis.x, e.touchpadAxis.y, e.touchpadAngle);
}

void Util_ColorPicker::RightController_TriggerPressed(engine::VRControllerEvents&,
                                                      const engine::ControllerInteractionEventArgs&)
{
    SetColorAction();
}

void Util_ColorPicker::ChangedHueSaturation(float x, float y, float angle)
{
    // The pad's angle starts at the top; the hue starts at its right edge.
    float theta = angle - 90.0f;
    // The top of the pad, angle 0, gives -90, wraps to 270 and becomes hue 0.75; the right edge,
    // angle 90, gives hue 0.
    if (theta < 0) theta += 360.0f;
    h = theta / 360.0f;
    // A square stick reaches past the unit circle in its corners; a
    // saturation above 1 would turn channels negative.
    s = std::min(1.0f, std::sqrt(x * x + y * y));
    SetColorPreview();
}

void Util_ColorPicker::Step(int prop, bool increment)
{
    float* values[] = {&h, &s, &v};
    // prop indexes the array unchecked, so it must be 0, 1 or 2.
    float& value = *values[prop];
    // The value stops at its bounds and does not wrap, hue included: 0.995 plus a step gives
    // exactly 1. ShowValues relies on those exact bounds to grey the keys.
    value = std::clamp(value + (increment ? PICKER_STEP : -PICKER_STEP), 0.0f, 1.0f);
    // These three fields let Update repeat the same step while the key is held.
    isInUse = true;
    lasUseDirection = increment;
    lastUsedProp = prop;
    SetColorPreview();
}

void Util_ColorPicker::SetHue(bool increment) { Step(0, increment); }
void Util_ColorPicker::SetSat(bool increment) { Step(1, increment); }
void Util_ColorPicker::SetVal(bool increment) { Step(2, increment); }

void Util_ColorPicker::PickerUnUsed()
{
    isInUse = false;
    // Emptied so that the next press waits a full interval before its first repeat.
    lastUseCheck = 0;
}

void Util_ColorPicker::Update()
{
    if (!isInUse) return;
    // The press itself has already made one step, so this handles only the repeats, at most one a
    // frame however long the frame was.
    if (lastUseCheck >= BUTTON_DELTA) {
        lastUseCheck = 0;
        Step(lastUsedProp, lasUseDirection);
    }
    lastUseCheck += engine::Time::deltaTime();
}

void Util_ColorPicker::SwitColorSelectorType()
{
    if (COLOR_SELECTOR_TYPE == 1) {
        COLOR_SELECTOR_TYPE = 0;
        // In RGB mode h, s and v hold red, green and blue, so the conversion starts from
        // PreviewColor.
        engine::Color::RGBToHSV(PreviewColor, h, s, v);
        Write(m_HueFieldLabel, "HUE");
        Write(m_SatFieldLabel, "saturation");
        Write(m_ValFieldLabel, "Brightness");
        Write(m_ChangeTypeLabel, "change TO RGB");
    } else {
        COLOR_SELECTOR_TYPE = 1;
        // The result is held in a local because h, s and v are both its input and the place it
        // goes: (0, 1, 1) becomes (1, 0, 0).
        const engine::Color rgb = engine::Color::HSVToRGB(h, s, v);
        h = rgb.r, s = rgb.g, v = rgb.b;
        Write(m_HueFieldLabel, "Red");
        Write(m_SatFieldLabel, "Green");
        Write(m_ValFieldLabel, "Blue");
        Write(m_ChangeTypeLabel, "Change To HSV");
    }
    SetColorPreview();
}

void Util_ColorPicker::SetColorPreview()
{
    SetHasChange(true);
    PreviewColor = COLOR_SELECTOR_TYPE == 1 ? engine::Color(h, s, v, 1) : engine::Color::HSVToRGB(h, s, v);
    PreviewColor.a = 1;
    Paint(m_ColorPreview, PreviewColor);
    ShowValues();
}

void Util_ColorPicker::SetColorPreview(const engine::Color& colorTarget, bool wasReset)
{
    Util_ColorPicker* picker = s_instance;
    if (!picker) return;
    picker->PreviewColor = colorTarget;
    Paint(picker->m_ColorPreview, colorTarget);
    // A reset changes only the preview, so the committed colour and its swatch stay until the
    // player commits.
    if (!wasReset) {
        SetSelectedColor(colorTarget);
        Paint(picker->m_CurrentColor, colorTarget);
    }
    if (picker->COLOR_SELECTOR_TYPE == 1) {
        picker->h = colorTarget.r, picker->s = colorTarget.g, picker->v = colorTarget.b;
    } else {
        engine::Color::RGBToHSV(colorTarget, picker->h, picker->s, picker->v);
    }
    picker->ShowValues();
    // The private SetColorPreview is not used here, as it would mark the loaded colour as a change
    // by the player.
    SetHasChange(false);
}

void Util_ColorPicker::SetColorActionStatic()
{
    if (s_instance) s_instance->SetColorAction();
}

void Util_ColorPicker::SetColorAction()
{
    SetSelectedColor(PreviewColor);
    Paint(m_CurrentColor, PreviewColor);
}

void Util_ColorPicker::ShowValues()
{
    if (m_HueField) m_HueField->setText(Short(h));
    if (m_SatField) m_SatField->setText(Short(s));
    if (m_ValField) m_ValField->setText(Short(v));
    const float values[] = {h, s, v};
    for (std::size_t i = 0; i < m_StepKeys.size(); ++i) {
        // Two keys share each value: keys 0 and 1 read h, 2 and 3 read s, 4 and 5 read v. Key 3 is
        // thus the plus key of s, enabled while s is below 1.
        const float value = values[i / 2];
        if (m_StepKeys[i]) m_StepKeys[i]->setInteractable(i % 2 == 0 ? value > 0.0f : value < 1.0f);
    }
    if (m_DefaultKey) m_DefaultKey->setInteractable(!(PreviewColor == m_DefaultColor));
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_ColorPicker);
