#pragma once

#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace orvex {

// The labels and keys of the pause menu's graphics, interface, room-look and
// colours rows, bound by the scene; the menu's row methods write them.
struct PauseGraphicsRows {
    engine::Text* m_screenResolutionText = nullptr;
    engine::Text* m_hitEffectText = nullptr;
    engine::Text* m_immersionText = nullptr;
    engine::Text* m_glowText = nullptr;
    engine::Text* m_lightsIntensityText = nullptr;
    engine::Text* m_languageText = nullptr;
    // Texture, anti-aliasing, anisotropic, soft particles, wall intensity, cosmetic walls.
    std::vector<engine::Text*> m_advancedGraphicsFields;

    engine::Text* m_refreshRateText = nullptr;
    engine::Text* m_allowFlashText = nullptr;
    engine::Text* m_spawnEffectText = nullptr;
    engine::Text* m_missParticlesText = nullptr;
    engine::Text* m_obstacleParticlesText = nullptr;
    engine::Text* m_timeRemainingStageText = nullptr;
    engine::Text* m_timeRemainingPracticeText = nullptr;
    // The heads-up display toggles, in the order of Game_PauseMenu::HudFlags().
    std::vector<engine::Text*> m_interfaceDisplayFields;

    engine::Text* m_staticBackgroundText = nullptr;
    engine::Text* m_menuSceneText = nullptr;
    engine::Text* m_contrastCorridorText = nullptr;
    engine::Text* m_otherAvatarsText = nullptr;
    engine::Text* m_orvexIntroText = nullptr;
    engine::Text* m_cameraTypeText = nullptr;

    // The four keys that open the picker and the swap key: greyed while the
    // picker shows (they wait for it to close), and the swap key in the menu
    // room too, where the colours panel beside it swaps the room's colours.
    std::vector<engine::Button*> m_colorPickerKeys;
    engine::Button* m_swapColorsKey = nullptr;
};

}  // namespace orvex
