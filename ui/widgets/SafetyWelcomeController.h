#pragma once

#include "engine/core/Behaviour.h"
#include "selection/menu/MenuScreens.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace orvex {

// The full-screen notices over a common background: a welcome notice, a
// health and safety notice with two comfort switches (moving background,
// flashing lights), and a water-break reminder. Its static operations do
// nothing while no controller exists.
//
// A scene singleton: its instance is cleared by every scene change.
class SafetyWelcomeController : public engine::Behaviour, public MenuNoticeLayers {
public:
    static inline SafetyWelcomeController* s_instance = nullptr;

    engine::GameObject* backgroundLayer = nullptr;
    engine::GameObject* welcomeLayer = nullptr;
    engine::GameObject* healthLayer = nullptr;
    engine::GameObject* waterBreakLayer = nullptr;
    engine::Text* staticBackgroundField = nullptr;
    engine::Text* lightsEffectsField = nullptr;

    static void ToggleLayersOff();
    static void ShowWelcome();
    static void ShowHealth();
    static void ShowWaterBreak();

    void ToggleLayersOffWrap() { ToggleLayersOff(); }
    void SetStaticBackground();
    void SetFlashLights();

    void HideNoticeLayers() override { ToggleLayersOff(); }
    void ShowWaterBreakNotice() override { ShowWaterBreak(); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace orvex
