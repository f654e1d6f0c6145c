/*
 * Fades the whole view by tweening an image's alpha together with the headset camera's own fade.
 * Awake finds the parts and sets the starting alpha, and OnEnable binds the canvas to the current
 * headset camera. DoFadeIn and DoFadeOut both go through DoFade, whose end, like that of the
 * out-animation, passes through OnFadeComplete to the listeners.
 */
#include "shell/Util_FadeOverlay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/vr/XR.h"
#include "shell/FadeCamera.h"

#include <memory>
#include <stdexcept>

namespace orvex {

void Util_FadeOverlay::Awake()
{
    // Copied now because IniAnimation later overwrites _outDelay, while the wait must keep the
    // scene's value.
    m_delayEndWait = _outDelay;
    canvasContainer = GetComponentInChildren<engine::Canvas>(true);
    fadeImage = GetComponentInChildren<engine::Image>(true);
    if (fadeImage) {
        engine::Color c = fadeImage->color();
        if (statFromZero) {
            fadeImage->gameObject()->SetActive(false);
            c.a = 0.0f;
        } else {
            c.a = 1.0f;
        }
        fadeImage->setColor(c);
    }
    if (m_animator && !m_clipName.empty()) {
        _audioSource = GetComponent<engine::AudioSource>();
        if (_audioSource) {
            _audioSource->setLoop(false);
            _audioSource->setPlayOnAwake(false);
        }
        m_hasOutAnimation = true;
    }
    // Switched off and on again when the loaded VR set-up changes, so that
    // OnEnable finds the new headset camera.
    engine::XR::RegisterToggleOnSetupChange(this);
}

void Util_FadeOverlay::OnEnable()
{
    engine::Camera* headset = engine::XR::headsetCamera();
    if (!headset) return;
    if (canvasContainer) {
        canvasContainer->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvasContainer->worldCamera = headset;
        canvasContainer->planeDistance = 0.5f;
    }
    fadeCamera = headset->GetComponent<FadeCamera>();
}

void Util_FadeOverlay::OnDestroy() { engine::XR::UnregisterToggleOnSetupChange(this); }

void Util_FadeOverlay::DoFadeIn(float duration)
{
    // Only a negative value selects the overlay's own duration: -1 becomes 3.0 with the default,
    // while 0 stays 0.
    if (duration < 0.0f) duration = m_fadeDuration;
    DoFade(1.0f, duration);
    // The names run opposite ways: the overlay's fade in goes with the camera's FadeOut, and both
    // hide the scene.
    if (fadeCamera) fadeCamera->FadeOut(CAMERA_FADE_SECONDS);
}

void Util_FadeOverlay::DoFadeOut(float duration)
{
    if (duration < 0.0f) duration = m_fadeDuration;
    DoFade(0.0f, duration);
    if (fadeCamera) fadeCamera->FadeIn(CAMERA_FADE_SECONDS);
}

void Util_FadeOverlay::DoFadeOut(FadeCamera& camera) { camera.FadeOut(m_fadeDuration); }

void Util_FadeOverlay::DoFade(float target, float duration)
{
    // One flag per fade: the tween's completion and the failure path share it,
    // so FadeComplete is raised once even if the failure comes after the tween
    // was made.
    auto done = std::make_shared<bool>(false);
    // The tween can outlive the overlay. The handle then yields null and the callbacks do nothing.
    engine::Handle<Util_FadeOverlay> self(this);
    auto complete = [self, done] {
        if (*done) return;
        *done = true;
        if (Util_FadeOverlay* overlay = self.get()) overlay->OnFadeComplete();
    };
    try {
        if (!fadeImage) throw std::runtime_error("the overlay has no fade image");
        // Awake or HideAfterClean may have switched the image off, and the fade would not be seen.
        fadeImage->gameObject()->SetActive(true);
        engine::Tweens::Fade(*fadeImage, target, duration)
            .SetDelay(m_fadeDelay)
            .OnStart([self] {
                if (Util_FadeOverlay* overlay = self.get()) overlay->OnFadeStart();
            })
            .OnComplete(complete);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("DoFade Error ") + e.what());
        // Completes within the DoFade call itself, so listeners must be attached to FadeComplete
        // before a fade is started.
        complete();
    }
}

void Util_FadeOverlay::OnFadeComplete()
{
    FadeComplete.Raise();
    // Checked after raising, because a listener may have switched this object off.
    if (!statFromZero && gameObject()->activeInHierarchy()) StartCoroutine(HideAfterClean());
}

void Util_FadeOverlay::OnFadeStart() { FadeStart.Raise(); }

engine::Routine Util_FadeOverlay::HideAfterClean()
{
    co_await engine::WaitForSeconds{FADE_CLEAN_WAIT};
    if (fadeImage) fadeImage->gameObject()->SetActive(false);
}

void Util_FadeOverlay::IniAnimation()
{
    if (m_animator) m_animator->Play(m_clipName);
    // The wait made at creation keeps its length; this only changes what the
    // property reads.
    _outDelay = 0.5f;
    if (m_sfx && _audioSource) _audioSource->PlayOneShot(m_sfx);
    if (gameObject()->activeInHierarchy()) StartCoroutine(CompleteAfter(m_delayEndWait));
}

engine::Routine Util_FadeOverlay::CompleteAfter(float seconds)
{
    co_await engine::WaitForSeconds{seconds};
    // Goes through the same end as a fade, so derived overlays and the delayed hiding of the image
    // apply here too.
    OnFadeComplete();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_FadeOverlay);
