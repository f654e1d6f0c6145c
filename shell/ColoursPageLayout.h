#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/widgets/VRKey.h"

namespace engine {
class GameObject;
class Texture;
}  // namespace engine

namespace orvex {

namespace Utils {
class ColorPicker;
class ColorsPanelController;
}  // namespace Utils

// The pointer colour picker as every panel that edits a colour shows it,
// under `parent` as "ColorPicker": the colour image (x -0.3 to 0.1, y -0.1
// to 0.1 about the picker's place) with its tagged collider, the keys of the
// typed entry at its right (to x 0.37) and the typed code and the chosen
// colour's swatch under it (to y -0.18). The owner places it.
struct PointerPicker {
    Utils::ColorPicker* picker = nullptr;
    VRKey typeKey;   // opens the keyboard for a typed code
    VRKey closeKey;  // closes it
};
PointerPicker BuildPointerColorPicker(engine::GameObject* parent, const std::string& typeLabel = "Color RGB",
                                      const std::string& closeLabel = "Close");

// The note textures we ship: plain, striped and ringed, white so the note's
// colour tints them.
std::vector<std::shared_ptr<engine::Texture>> AuthoredNoteTextures();

// The colours page's panel under `parent`: the three sub-panels with their
// tabs, colour keys and pointer pickers, the group resets, opacity, chroma,
// swap and texture keys, and the spinning preview note.
Utils::ColorsPanelController* BuildColorsPanel(engine::GameObject* parent);
// The note texture page under `parent`: the four sample notes, the wall and
// its rim, the prompts and the texture keys.
void BuildTexturesPreview(engine::GameObject* parent);
// The badge page's editor on `page` (inactive until shown): the preview
// badge, the layer keys, the sprite, season, rotation and scale steps, the
// three toggles, the badge image to point at, the colour picker, Apply and Cancel.
void BuildDecalPanel(engine::GameObject* page);

}  // namespace orvex
