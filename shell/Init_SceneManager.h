#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/vr/VRControllerEvents.h"

namespace engine {
class AudioSource;
class Camera;
class CanvasGroup;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace orvex {

class PreloaderController;
class Util_FadeOverlay;

// The title screen: the logo alone for m_activateButtonsAfter seconds, then
// the button panel. Any controller button starts the game once: a click, the
// fade to black and the music fading out; the fade's end sends the hub on to
// the menu scene of the MenuScene setting. SwitchPanels toggles between the
// buttons and the credits panel.
class Init_SceneManager : public engine::Behaviour {
public:
    Util_FadeOverlay* m_fadeOverlay = nullptr;
    Util_FadeOverlay* m_fadeOverlayMainScr = nullptr;  // kept for scene data
    engine::VRControllerEvents* m_controllerEventsR = nullptr;
    engine::VRControllerEvents* m_controllerEventsL = nullptr;
    engine::GameObject* m_buttonsContainer = nullptr;
    engine::Color m_selectedColor = engine::Color::blue;
    engine::Color m_restColor = engine::Color::white;
    float m_colorDuration = 0.5f;
    std::string m_buttonMarker = ">";
    engine::AudioClipPtr m_buttonPressClip;
    engine::AudioClipPtr m_buttonSelectClip;
    engine::AudioSource* m_BGMSource = nullptr;
    float m_fadeOutBGMTime = 3.0f;
    std::string m_GameScene = "1.Room";
    engine::SpriteRenderer* m_orvexLogoSprite = nullptr;
    engine::GameObject* m_orvexLogo = nullptr;
    engine::CanvasGroup* m_buttonsGroup = nullptr;
    engine::GameObject* m_creditsContainer = nullptr;
    engine::CanvasGroup* m_creditsGroup = nullptr;
    float m_activateButtonsAfter = 15.0f;
    // Taken from the rig of the loaded VR set-up each time the screen is enabled.
    engine::GameObject* _leftHandController = nullptr;
    engine::GameObject* _rightHandController = nullptr;
    engine::Camera* headSetCamera = nullptr;

    void SetSelectedButton(int index, bool playSound);
    void OnActionButtonPressed();
    void SwitchPanels();

    bool isStarted() const { return m_isStarted; }
    bool buttonsActive() const { return m_buttonsActive; }
    int currentButtonIndex() const { return m_currentButtonIndex; }
    const std::string& selectedScene() const { return m_selectedScene; }
    const std::vector<engine::Text*>& buttons() const { return m_buttons; }
    engine::AudioSource* audioSource() const { return m_audioSource; }

    static constexpr const char* HUB_SCENE = "4.PreloaderRoom";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Routine ActivateButtons();
    engine::Routine ShowPreloadedAfter(float seconds);
    void OnControllerButton();
    void OnFadeComplete();
    void SetHandsActive(bool active);

    PreloaderController* m_preloader = nullptr;
    engine::AudioSource* m_audioSource = nullptr;
    std::vector<engine::Text*> m_buttons;
    int m_currentButtonIndex = -1;
    std::string prevBTNText;
    std::string m_selectedScene;
    bool m_isStarted = false;
    bool m_buttonsActive = false;
    bool m_animating = false;
    bool checkAxis = false;
    std::uint64_t m_fadeToken = 0;
    struct ButtonSubscription {
        engine::Handle<engine::VRControllerEvents> events;
        engine::VRControllerEvents::ControllerEvent engine::VRControllerEvents::*event;
        std::uint64_t token;
    };
    std::vector<ButtonSubscription> m_buttonTokens;
    bool m_followsSetup = false;
};

// The credits scene: each button-one press fades to black, and the fade's
// end loads the menu room at once.
class Game_CreditsSceneController : public engine::Behaviour {
public:
    engine::VRControllerEvents* m_controllerEvents = nullptr;
    engine::AudioClipPtr m_buttonPressClip;
    std::string m_menuScene = "1.Room";

    void OnButtonOnePressed();
    engine::AudioSource* audioSource() const { return m_audioSource; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    PreloaderController* m_preloader = nullptr;
    Util_FadeOverlay* m_fadeOverlay = nullptr;
    engine::AudioSource* m_audioSource = nullptr;
    engine::Handle<engine::VRControllerEvents> m_events;
    std::uint64_t m_buttonToken = 0, m_fadeToken = 0;
};

}  // namespace orvex
