#include "ui/Util_ColorPicker.h"

#include <mutex>
#include <string>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace orvex {

namespace {

// Up to two decimals, without trailing zeros ("0.##").
std::string Short(float value)
{
    std::string text = fmt::format("{:.2f}", value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

void Paint(engine::Graphic* swatch, const engine::Color& color)
{
    if (swatch) swatch->setColor(color);
}

}  // namespace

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

void Util_ColorPicker::OnDestroy()
{
    if (s_instance == this) s_instance = nullptr;
}

void Util_ColorPicker::SetColorPreview(const engine::Color& colorTarget, bool wasReset)
{
    Util_ColorPicker* picker = s_instance;
    if (!picker) return;
    picker->PreviewColor = colorTarget;
    Paint(picker->m_ColorPreview, colorTarget);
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
}

}  // namespace orvex
