#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Graphic;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace orvex {

class MenuKeyLook;
namespace Utils {
class ColorPicker;
}

// What a cover shows: the two gradient colours, the texture and its tint,
// the icon (0: the name's initial) and the colour of icon and initial.
struct CoverLook {
    engine::Color GradientColor1, GradientColor2, TextureColor, TextColor;
    int SelectedTexture = 0;
    int SelectedIconIndex = 0;
    std::string Name;
};

// The cover editor of the playlists and profiles panels: its previews,
// swatches, number labels, colour-type keys and pointer colour picker. Any
// part may be missing.
struct CoverEditorParts {
    engine::Image* gradientPreview = nullptr;
    engine::Image* texturePreview = nullptr;
    engine::Text* initialPreview = nullptr;
    engine::Image* iconPreview = nullptr;
    engine::Graphic* colourSwatches[4] = {nullptr, nullptr, nullptr, nullptr};
    engine::Text* textureNumberLabel = nullptr;
    engine::Text* iconNumberLabel = nullptr;
    Utils::ColorPicker* colorPicker = nullptr;
    MenuKeyLook* colourTypeKeys[4] = {nullptr, nullptr, nullptr, nullptr};

    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;
    void Draw(const CoverLook& look, const Sprites& textures, const Sprites& icons);
    // Marks the key of colour `index` chosen and hands that colour (0 top,
    // 1 bottom, 2 texture, 3 text; any other the top) to the picker, its
    // marker at `pickerPosition` (out of sight).
    void ChooseColour(const CoverLook& look, int index, const engine::Vector3& pickerPosition);
    static std::shared_ptr<engine::Sprite> At(const Sprites& set, int index);
};

namespace cover {

// The colour `index` of a cover names (0 top, 1 bottom, 2 texture, 3 text).
void SetColour(engine::Color& top, engine::Color& bottom, engine::Color& texture, engine::Color& text, int index,
               const engine::Color& colour);
// A random opaque colour: hue, saturation and value each uniform in 0 to 1.
engine::Color RandomOpaqueColor();
// One step over a sprite set: past the last comes 0, before 0 the last.
int Wrap(int value, bool increment, std::size_t count);

}  // namespace cover

// The panel's hold on a picker's ColorSelected while the panel is enabled.
class PickerSubscription {
public:
    void Subscribe(Utils::ColorPicker* picker, std::function<void(const engine::Color&)> handler);
    void Unsubscribe();

private:
    Utils::ColorPicker* m_picker = nullptr;
    std::uint64_t m_token = 0;
};

}  // namespace orvex
