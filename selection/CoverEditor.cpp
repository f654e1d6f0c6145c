/*
 * Draws a cover's look into whichever editor parts exist, and holds the colour and index steps
 * that go with it. One index addresses the four colours in the swatches, the keys, ChooseColour
 * and SetColour, so their order must change in all of them together. PickerSubscription carries
 * the picker's chosen colour to a handler and holds at most one subscription at a time.
 */
#include "selection/CoverEditor.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "selection/colour/ColorPicker.h"
#include "selection/menu/MenuKeyLook.h"
#include "state/UserItemFiles.h"

namespace orvex {

std::shared_ptr<engine::Sprite> CoverEditorParts::At(const Sprites& set, int index)
{
    // An index outside the set yields no sprite instead of a read past the end.
    return index >= 0 && index < static_cast<int>(set.size()) ? set[static_cast<std::size_t>(index)] : nullptr;
}

void CoverEditorParts::Draw(const CoverLook& look, const Sprites& textures, const Sprites& icons)
{
    if (gradientPreview) {
        // Made on the first draw and reused, so later draws only set its two colours.
        if (!gradientPreview->material)
            gradientPreview->material = std::make_shared<engine::Material>("Unlit/LinearGradient");
        gradientPreview->material->SetColor("_TopColor", look.GradientColor1);
        gradientPreview->material->SetColor("_BottomColor", look.GradientColor2);
    }
    if (texturePreview) {
        texturePreview->setSprite(At(textures, look.SelectedTexture));
        texturePreview->setColor(look.TextureColor);
    }
    if (initialPreview) {
        initialPreview->setText(useritems::Cut(look.Name, 1));
        initialPreview->setColor(look.TextColor);
        // Icon 0 stands for the initial, so this label and the icon below are never switched on
        // together.
        initialPreview->gameObject()->SetActive(look.SelectedIconIndex == 0);
    }
    const engine::Color colours[4] = {look.GradientColor1, look.GradientColor2, look.TextureColor, look.TextColor};
    for (int i = 0; i < 4; ++i)
        if (colourSwatches[i]) colourSwatches[i]->setColor(colours[i]);
    if (textureNumberLabel) textureNumberLabel->setText(std::to_string(look.SelectedTexture + 1));
    if (iconNumberLabel) iconNumberLabel->setText(std::to_string(look.SelectedIconIndex + 1));
    if (iconPreview) {
        iconPreview->setSprite(At(icons, look.SelectedIconIndex));
        iconPreview->setColor(look.TextColor);
        iconPreview->gameObject()->SetActive(look.SelectedIconIndex != 0);
    }
}

void CoverEditorParts::ChooseColour(const CoverLook& look, int index, const engine::Vector3& pickerPosition)
{
    // An index outside 0 to 3 leaves all the keys active while the picker gets the top colour.
    for (int i = 0; i < 4; ++i) {
        if (!colourTypeKeys[i]) continue;
        if (i == index)
            colourTypeKeys[i]->SetInactive();
        else
            colourTypeKeys[i]->SetActive();
    }
    const engine::Color colour = index == 1   ? look.GradientColor2
                                 : index == 2 ? look.TextureColor
                                 : index == 3 ? look.TextColor
                                              : look.GradientColor1;
    if (colorPicker) colorPicker->UpdateSelectedColorAndPos(colour, pickerPosition);
}

namespace cover {

void SetColour(engine::Color& top, engine::Color& bottom, engine::Color& texture, engine::Color& text, int index,
               const engine::Color& colour)
{
    switch (index) {
    case 0: top = colour; break;
    case 1: bottom = colour; break;
    case 2: texture = colour; break;
    case 3: text = colour; break;
    // An unknown index changes nothing, whereas ChooseColour falls back on the top colour.
    default: break;
    }
}

engine::Color RandomOpaqueColor()
{
    const float h = engine::Random::value();
    const float s = engine::Random::value();
    const float v = engine::Random::value();
    engine::Color color = engine::Color::HSVToRGB(h, s, v, false);
    color.a = 1.0f;
    return color;
}

int Wrap(int value, bool increment, std::size_t count)
{
    // An empty set has no last index to wrap to, so the value stays.
    if (count == 0) return value;
    const int n = static_cast<int>(count);
    // With 5 sprites, 4 steps up to 0 and 0 steps down to 4; an out-of-range 9 lands on 0 either
    // way.
    const int next = value + (increment ? 1 : -1);
    if (next >= n) return 0;
    if (next < 0) return n - 1;
    return next;
}

}  // namespace cover

void PickerSubscription::Subscribe(Utils::ColorPicker* picker, std::function<void(const engine::Color&)> handler)
{
    // Dropped first even when the new picker is null, so an old handler does not go on firing.
    Unsubscribe();
    if (!picker) return;
    m_picker = picker;
    m_token = picker->ColorSelected.Add(
        [handler = std::move(handler)](const engine::Color& color, const engine::Vector3&) { handler(color); });
}

void PickerSubscription::Unsubscribe()
{
    if (m_picker && m_token) m_picker->ColorSelected.Remove(m_token);
    m_picker = nullptr;
    m_token = 0;
}

}  // namespace orvex
