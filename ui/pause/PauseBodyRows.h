#pragma once

#include <vector>

namespace engine {
class Text;
}  // namespace engine

namespace orvex {

// The label lists of the pause menu's audio and calibration rows, bound by
// the scene; the menu's row methods write them.
struct PauseBodyRows {
    // The sound volume page, in the order of Game_PauseMenu::SoundVolumes().
    std::vector<engine::Text*> m_soundVolumeFields;
    // Position X, Y, Z then rotation X, Y, Z, of the right hand then the left.
    std::vector<engine::Text*> m_orbLabels;
};

}  // namespace orvex
