/*
 * Drives the title screen and the credits scene, both of which leave through a fade whose
 * FadeComplete event starts the scene change. On the title screen a controller button sets
 * m_isStarted and begins the fade; its completion names the menu scene as next, preloads the hub,
 * and shows it a second later. The credits scene loads its menu scene directly. Subscriptions are
 * kept as tokens and removed in OnDestroy, while OnEnable may run many times in between.
 */
#include "shell/Init_SceneManager.h"

#include "charts/DirectPlay.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/vr/Input.h"
#include "engine/vr/VRControllerEvents.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRRig.h"
#include "shell/PreloaderController.h"
#include "shell/Util_FadeOverlay.h"
#include "state/InfoProviderStatics.h"

namespace orvex {

namespace {

// Without a group this returns an empty tween of the same length, so callers can insert the result
// unchecked and a sequence keeps its timing.
engine::Tween fadeGroup(engine::CanvasGroup* group, float alpha, float duration)
{
    if (!group) return engine::Tweens::DelayedCall(duration, [] {});
    return engine::Tweens::Fade(*group, alpha, duration);
}

engine::Tween fadeSprite(engine::SpriteRenderer* sprite, float alpha, float duration)
{
    if (!sprite) return engine::Tweens::DelayedCall(duration, [] {});
    // The tween reads and writes through a handle, so a sprite destroyed midway gives 0 and is not
    // written to.
    engine::Handle<engine::SpriteRenderer> h(sprite);
    return engine::Tweens::To([h] { return h ? h->color.a : 0.0f; },
                              [h](float a) {
                                  if (h) h.get()->color.a = a;
                              },
                              alpha, duration)
        .SetTarget(sprite)
        .SetLink(h);
}

}  // namespace

// --- title screen ---

void Init_SceneManager::Awake()
{
    m_preloader = GetComponent<PreloaderController>();
    m_audioSource = GetComponent<engine::AudioSource>();
    if (m_audioSource) {
        m_audioSource->setPlayOnAwake(false);
        m_audioSource->setLoop(false);
    }
    // Added in Awake, not OnEnable, so switching the object off and on does not add a second
    // subscription.
    if (m_fadeOverlay) m_fadeToken = m_fadeOverlay->FadeComplete.Add([this] { OnFadeComplete(); });
    if (m_creditsContainer) m_creditsContainer->SetActive(false);
    // Switched off and on again when the VR set-up changes, so OnEnable takes
    // the new rig's camera and hands; without a rig nothing would switch it on.
    if (engine::XR::isSetupLoaded() || engine::Object::FindObjectOfType<engine::XRRig>()) {
        // Remembers the registration, so OnDestroy undoes it only if it was made.
        m_followsSetup = true;
        engine::XR::RegisterToggleOnSetupChange(this);
    }
}

void Init_SceneManager::OnEnable()
{
    headSetCamera = engine::XR::headsetCamera();
    _leftHandController = engine::XR::controllerObject(engine::HandSide::Left);
    _rightHandController = engine::XR::controllerObject(engine::HandSide::Right);
    m_buttons.clear();
    // The argument true takes in inactive children; the container is switched off further down, so
    // on a later enable its texts may be inactive.
    if (m_buttonsContainer) m_buttons = m_buttonsContainer->GetComponentsInChildren<engine::Text>(true);
    using E = engine::VRControllerEvents;
    // Once: a set-up change enables the screen again.
    const bool subscribed = !m_buttonTokens.empty();
    // The flag is taken before the loop: testing the token list inside it would skip the left
    // controller as soon as the right one had filled the list.
    for (auto* events : {m_controllerEventsR, m_controllerEventsL}) {
        if (!events || subscribed) continue;
        for (auto member : {&E::ButtonOnePressed, &E::ButtonTwoPressed, &E::TriggerPressed, &E::GripPressed})
            m_buttonTokens.push_back({engine::Handle<E>(events), member,
                                      (events->*member).Add([this](E&, const auto&) { OnControllerButton(); })});
    }
    if (m_orvexLogo) m_orvexLogo->SetActive(true);
    if (m_creditsGroup) m_creditsGroup->alpha = 0.0f;
    if (m_buttonsGroup) m_buttonsGroup->alpha = 0.0f;
    if (m_creditsContainer) m_creditsContainer->SetActive(false);
    if (m_buttonsContainer) m_buttonsContainer->SetActive(false);
    StartCoroutine(ActivateButtons());
}

// OnEnable starts ActivateButtons afresh, so a wait left running here would show the buttons twice
// after a toggle.
void Init_SceneManager::OnDisable() { StopAllCoroutines(); }

void Init_SceneManager::OnDestroy()
{
    if (m_followsSetup) engine::XR::UnregisterToggleOnSetupChange(this);
    if (m_fadeOverlay) m_fadeOverlay->FadeComplete.Remove(m_fadeToken);
    // The events object may be destroyed before this screen, so each is reached through its handle
    // and skipped if gone.
    for (auto& sub : m_buttonTokens)
        if (auto* e = sub.events.get()) (e->*sub.event).Remove(sub.token);
    m_buttonTokens.clear();
}

engine::Routine Init_SceneManager::ActivateButtons()
{
    co_await engine::WaitForSeconds{m_activateButtonsAfter};
    if (m_buttonsContainer) {
        m_buttonsContainer->SetActive(true);
        fadeGroup(m_buttonsGroup, 1.0f, 0.5f);
    }
    // A press can arrive during the wait above. m_isStarted is then true, and the buttons and
    // hands must stay off while the screen fades.
    m_buttonsActive = !m_isStarted;
    if (!m_buttons.empty()) SetSelectedButton(0, false);
    SetHandsActive(!m_isStarted);
}

void Init_SceneManager::SetSelectedButton(int index, bool playSound)
{
    const int count = static_cast<int>(m_buttons.size());
    if (count == 0) return;
    // The selection wraps round: with three buttons, index 3 becomes 0 and -1 becomes 2.
    if (index >= count) index = 0;
    if (index < 0) index = count - 1;
    // The old index is checked against the count because OnEnable rebuilds the list and may leave
    // it shorter.
    if (m_currentButtonIndex >= 0 && m_currentButtonIndex < count && m_currentButtonIndex != index) {
        auto* old = m_buttons[static_cast<std::size_t>(m_currentButtonIndex)];
        // The selected button's pulse loops without end, so it has to be killed before the rest
        // colour can settle.
        engine::Tweens::Kill(old);
        engine::Tweens::ColorTo(*old, m_restColor, m_colorDuration);
        old->setText(prevBTNText);
    }
    // Choosing the current button again stops here; going on would save the marked text as the
    // original and put the marker on twice.
    if (m_currentButtonIndex == index) return;
    m_currentButtonIndex = index;
    auto* button = m_buttons[static_cast<std::size_t>(index)];
    prevBTNText = button->text();
    button->setText(m_buttonMarker + prevBTNText);
    engine::Handle<engine::Text> h(button);
    engine::Tweens::ColorTo(*button, m_selectedColor, m_colorDuration).OnComplete([this, h] {
        checkAxis = true;
        // Then the selected button pulses between its two colours.
        if (h) engine::Tweens::ColorTo(*h.get(), m_restColor, m_colorDuration).SetLoops(-1, engine::LoopType::Yoyo);
    });
    if (playSound && m_audioSource && m_buttonSelectClip) m_audioSource->PlayOneShot(m_buttonSelectClip);
}

void Init_SceneManager::OnControllerButton() { OnActionButtonPressed(); }

void Init_SceneManager::OnActionButtonPressed()
{
    // Pressing once is final: with several buttons on two controllers subscribed, later presses
    // must not restart the fade or the sound.
    if (m_isStarted) return;
    if (m_audioSource && m_buttonPressClip) m_audioSource->PlayOneShot(m_buttonPressClip);
    // Set before the fade starts, because OnFadeComplete ignores completions while it is false.
    m_isStarted = true;
    m_buttonsActive = false;
    m_selectedScene = m_GameScene;
    if (m_fadeOverlay) m_fadeOverlay->DoFadeIn(-1.0f);
    if (m_BGMSource) engine::Tweens::Volume(*m_BGMSource, 0.0f, m_fadeOutBGMTime);
    SetHandsActive(false);
}

void Init_SceneManager::OnFadeComplete()
{
    if (!m_isStarted) return;  // the scene's own reveal fade
    InfoProviderStatics::NextSceneToLoad = DirectPlay::MenuSceneName();
    if (!m_preloader) return;
    // If the preload throws, the error is logged and the delayed switch is never scheduled, so
    // nothing tries to show a hub that did not load.
    try {
        m_preloader->StartPreloadOperation(HUB_SCENE);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Title screen could not load the hub: ") + e.what());
        return;
    }
    StartCoroutine(ShowPreloadedAfter(1.0f));
}

engine::Routine Init_SceneManager::ShowPreloadedAfter(float seconds)
{
    co_await engine::WaitForSeconds{seconds};
    if (m_preloader) m_preloader->ShowPreloadedScene();
}

// Toggles between the title buttons and the credits. The panel coming in is activated before its
// fade and the one going out is deactivated after it, so both are visible during the cross-fade;
// calls made meanwhile are dropped.
void Init_SceneManager::SwitchPanels()
{
    if (m_animating) return;
    m_animating = true;
    // The direction comes from the credits container's active state; with no container it counts
    // as going to the credits.
    const bool toCredits = !m_creditsContainer || !m_creditsContainer->activeSelf();
    auto sequence = engine::Tweens::NewSequence();
    if (toCredits) {
        if (m_creditsContainer) m_creditsContainer->SetActive(true);
        // All three fades start at time 0 and last 0.5 s, so they run together and the sequence
        // completes after 0.5 s, even if a target is null.
        sequence.Insert(0, fadeSprite(m_orvexLogoSprite, 0.0f, 0.5f));
        sequence.Insert(0, fadeGroup(m_buttonsGroup, 0.0f, 0.5f));
        sequence.Insert(0, fadeGroup(m_creditsGroup, 1.0f, 0.5f));
    } else {
        if (m_buttonsContainer) m_buttonsContainer->SetActive(true);
        sequence.Insert(0, fadeSprite(m_orvexLogoSprite, 1.0f, 0.5f));
        sequence.Insert(0, fadeGroup(m_buttonsGroup, 1.0f, 0.5f));
        sequence.Insert(0, fadeGroup(m_creditsGroup, 0.0f, 0.5f));
    }
    engine::Handle<Init_SceneManager> self(this);
    sequence.OnComplete([this, self, toCredits] {
        // The handle is tested before any member is touched, since the screen may be destroyed
        // while the sequence runs.
        if (!self) return;
        if (toCredits && m_buttonsContainer) m_buttonsContainer->SetActive(false);
        if (!toCredits && m_creditsContainer) m_creditsContainer->SetActive(false);
        m_animating = false;
    });
}

void Init_SceneManager::Update()
{
    // Keyboard control works in the editor only. Stepping past either end is left to
    // SetSelectedButton, which wraps the index.
    if (!engine::Application::isEditor()) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::DownArrow)) SetSelectedButton(m_currentButtonIndex + 1, true);
    if (engine::Input::GetKeyDown(engine::KeyCode::UpArrow)) SetSelectedButton(m_currentButtonIndex - 1, true);
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) OnActionButtonPressed();
}

void Init_SceneManager::SetHandsActive(bool active)
{
    if (_leftHandController) _leftHandController->SetActive(active);
    if (_rightHandController) _rightHandController->SetActive(active);
}

// --- credits ---

void Game_CreditsSceneController::Awake()
{
    m_preloader = GetComponent<PreloaderController>();
    m_fadeOverlay = gameObject()->GetComponentInChildren<Util_FadeOverlay>(true);
    // A second reference held as a handle, so OnDestroy can tell whether the events object still
    // exists before removing the token.
    m_events = m_controllerEvents;
    if (m_controllerEvents)
        m_buttonToken = m_controllerEvents->ButtonOnePressed.Add(
            [this](engine::VRControllerEvents&, const auto&) { OnButtonOnePressed(); });
    if (m_fadeOverlay)
        m_fadeToken = m_fadeOverlay->FadeComplete.Add([this] {
            // The scene changes only when the fade completes, so the button handler itself loads
            // nothing and the screen is covered by then.
            if (m_preloader) m_preloader->LoadScene(m_menuScene.c_str());
        });
    m_audioSource = GetComponent<engine::AudioSource>();
    if (m_audioSource) {
        m_audioSource->setLoop(false);
        m_audioSource->setPlayOnAwake(false);
    }
}

void Game_CreditsSceneController::OnButtonOnePressed()
{
    if (m_audioSource && m_buttonPressClip) m_audioSource->PlayOneShot(m_buttonPressClip);
    if (m_fadeOverlay) m_fadeOverlay->DoFadeIn(-1.0f);
}

void Game_CreditsSceneController::OnDestroy()
{
    if (auto* e = m_events.get()) e->ButtonOnePressed.Remove(m_buttonToken);
    if (m_fadeOverlay) m_fadeOverlay->FadeComplete.Remove(m_fadeToken);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_CreditsSceneController);
ENGINE_COMPONENT(orvex::Init_SceneManager);
