#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace orvex {

class Game_PauseMenu;

// The labels and keys of the pause menu's graphics, interface, room-look and
// colours rows, bound by the scene; the menu's row methods write them.
struct PauseGraphicsRows {
    explicit PauseGraphicsRows(Game_PauseMenu& menu) : g(menu) {}

    // The screen sizes' entry of the current screen (the nearest when none fits).
    static int ScreenSizeOfScreen();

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

    // The page's row methods: Game_PauseMenu keeps each name and forwards it here.
    void UpdateScreenResolutionText(bool increment);
    void UpdateScreenResolutionText();
    void UpdateHitEffectMode(bool increment);
    void UpdateHitEffectText();
    void UpdateImmersonMode();
    void UpdateImmersionText();
    void UpdateAllowGlow(bool increase);
    void UpdateGlowText();
    void SetLightsIntensity(bool increment);
    void UpdateLightsIntensity();
    void Interface__UpdateLanguage(bool increment);
    void UpdateLanguageText();
    void Interface__TryChangeTexQuality(bool increase);
    void Interface__TryChangeAntiAliasing(bool increase);
    void Interface__TryChangeAnisoLevel(bool increase);
    void Interface__TrySoftParticles(bool increase);
    void Interface__TryWallsIntesity(bool increase);
    void Interface__TryShowCosmeticWalls(bool increase);
    void Interface__TryResetGraphicsSettings();
    void UpdateAdvancedGraphicsSettingsTest();
    void Interface__OnTrySetDisplayFrecuency(bool increment);
    void UpdateDipslayFrecuencyText();
    void UpdateAllowFlash();
    void UpdateAllowFlashText();
    void GraphicsInterface_NoteSpawnEffect();
    void UpdateSpawnEffectText();
    void Interface__UpdateMissNoteParticles(bool increase);
    void Interface__UpdateHitObstacleParticle(bool increase);
    void UpdateMissParticlesText();
    void UpdateShowTimeRemainingStage();
    void UpdateShowTimeRemainingPractice();
    void UpdateShowTimeRemainingStageText();
    void UpdateShowTimeRemainingPracticeText();
    void ToggleHudFlag(int index);
    void UpdateInterfaceDisplayText();
    void UpdateStaticBackground();
    void UpdateStaticBackgroundText();
    void SetMenuScene(bool increment);
    void ReloadMenuRoom();
    void UpdateMenuSceneText();
    void Interface__OnContrastCorridorChanged();
    void UpdateContrastCorridorText();
    void SetOtherOculusAvatars(bool increment);
    void UpdateOtherAvatarsText();
    void UpdateOrvexIntro();
    void UpdateOrvexIntroText();
    void UpdateCameraTypeText();
    void UpdateColorsPreviews();
    void ResetAllColor();
    void OpenColorPicker(int targetPicker);
    void OnColorPicked();
    void ClosePicker();
    void ResetPicker();
    void DoSwapColors();

private:
    // The picker takes its first colour a frame after it opens.
    engine::Routine LoadPickerNextFrame(engine::Color start);
    // The default colour of a note kind numbered as the menu's currentColorPicker.
    engine::Color DefaultColour(int picker) const;
    Game_PauseMenu& g;
};

}  // namespace orvex
