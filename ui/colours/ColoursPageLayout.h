#pragma once

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Texture;
}  // namespace engine

namespace orvex {

namespace Utils {
class ColorsPanelController;
}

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
