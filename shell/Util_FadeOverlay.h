#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "state/SceneFade.h"

#include <string>

namespace engine {
class Animator;
class AudioSource;
class Canvas;
class Image;
}  // namespace engine

namespace orvex {

class FadeCamera;

// Hides scene changes, restarts and the end of a song behind a fade of the
// whole view to black. A full-view image (the first Image under the overlay)
// on the first Canvas under it, whose alpha is tweened, paired with the
// headset camera's FadeCamera. Scene managers hang their next step on
// FadeComplete.
//
// "Fade in" takes the view to black (image alpha 1); "fade out" reveals the
// scene. A negative duration means the overlay's own (`m_fadeDuration`).
// FadeComplete (of its SceneFade part) is raised exactly once per fade, also
// when the fade cannot start, so the caller's next step always runs.
class Util_FadeOverlay : public engine::Behaviour, public SceneFade {
public:
    // Scene values, set before Awake.
    float m_fadeDuration = 3.0f;
    float m_fadeDelay = 0.0f;  // before every fade starts
    // True: starts transparent and hidden. False: starts opaque, and the
    // image is hidden again 0.2 s after each fade ends.
    bool statFromZero = true;
    bool doAutoInit = true;  // kept for scene data; nothing reads it
    engine::Animator* m_animator = nullptr;
    std::string m_clipName;
    engine::AudioClipPtr m_sfx;
    float _outDelay = 0.0f;

    engine::Canvas* canvasContainer = nullptr;
    engine::Image* fadeImage = nullptr;
    FadeCamera* fadeCamera = nullptr;  // the headset camera's, found when enabled

    float FadeDuration() const { return m_fadeDuration; }
    float outDelay() const { return _outDelay; }
    engine::AudioSource* audioSource() const { return _audioSource; }
    bool hasOutAnimation() const { return m_hasOutAnimation; }

    // To black over `duration` (negative: the overlay's own); the camera fade
    // always takes one second.
    void DoFadeIn(float duration = -1.0f) override;
    // Reveals the scene over `duration`.
    void DoFadeOut(float duration = -1.0f) override;
    // Only the given camera's fade to the colour, over the overlay's duration.
    void DoFadeOut(FadeCamera& camera);
    void DoFade(float target, float duration);
    // Plays the out-animation with its sound; FadeComplete follows its delay.
    void IniAnimation();

    static constexpr float FADE_CLEAN_WAIT = 0.2f;
    static constexpr float CAMERA_FADE_SECONDS = 1.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Extension points: a derived overlay may act before or instead of raising.
    virtual void OnFadeComplete();
    virtual void OnFadeStart();

private:
    engine::Routine HideAfterClean();
    engine::Routine CompleteAfter(float seconds);

    engine::AudioSource* _audioSource = nullptr;
    bool m_hasOutAnimation = false;
    float m_delayEndWait = 0.0f;  // the out-animation's wait, fixed at creation
};

}  // namespace orvex
