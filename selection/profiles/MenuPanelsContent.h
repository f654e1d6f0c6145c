#pragma once

#include "selection/menu/SingleModifier.h"
#include "state/ModifiersProfile.h"

#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace orvex {

// What the menu room's playlists and profiles panels are set with: the
// eleven modifier rows (at the positions of a profile's values), the
// default profiles, the cover textures and icons, and the colour image the
// cover editors pick from. All of it is ours; the scene builder hands it out.
namespace MenuPanelsContent {

std::vector<SingleModifier> ModifierRows();
std::vector<ModifiersProfile> DefaultProfiles();
// Eleven cover textures (0 plain) and twenty-one icons (0 the name's initial).
std::vector<std::shared_ptr<engine::Sprite>> CoverTextures();
std::vector<std::shared_ptr<engine::Sprite>> CoverIcons();
// Hue across, saturation up: the picker's colour image, clamped at its edges.
std::shared_ptr<engine::Sprite> PickerColours();

}  // namespace MenuPanelsContent

}  // namespace orvex
