#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/tween/TextTween.h"
#include "engine/tween/Tween.h"
#include "shell/PreloaderController.h"
#include "shell/Util_FadeOverlay.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace orvex {

class Game_InfoProvider;

// A terminal-style loading screen: lines type themselves with a scramble and
// a click for every change, a progress line "LOADING SYSTEM n%" is retyped on
// every progress report, and a blinking prompt asks for a key once the scene
// is loaded. It sits on the object of a PreloaderController and has a
// Util_FadeOverlay among its children; when that overlay's fade completes the
// loaded scene is shown.
//
// The held load stops at 90 % until it is shown, and PreloadComplete comes
// only after that, so the screen treats a held 90 % report as loaded (as the
// hub does): it types the prompt and fades to black, and the fade's end shows
// the scene. Waiting for PreloadComplete before fading would never finish.
//
// The full screen also types the song about to be played and the play tips;
// the mini variants (below) show the progress line and the prompt only.
class PreloadSceneManager : public engine::Behaviour {
public:
    enum class Variant { Full, Mini, MiniStage };

    std::string m_loadingText = "LOADING SYSTEM";
    std::string m_loadCompleteTextWait = "_";
    std::string m_loadCompleteText = "LOADING COMPLETE. PRESS ANY KEY TO CONTINUE";
    std::string m_artistText = "ARTIST:";
    std::string m_songText = "SONG:";
    std::string m_difficultyText = "DIFFICULTY:";
    std::string m_BPMText = "BPM:";
    std::string m_TimeText = "Duration:";
    std::string m_separatorText = ">";
    std::string m_endText = "../";
    std::string m_tips = "1- HIT BLUE NOTES WITH ANY OF YOUR HANDS\n"
                         "2- HIT GREEN NOTES WITH ONE HAND TO COMPLETE THE COMBO\n"
                         "3- HIT ORANGE NOTES WITH BOTH HANDS TO COMPLETE THE COMBO";

    engine::Text* m_loadingField = nullptr;
    engine::Text* m_loadCompleteField = nullptr;
    engine::Text* m_artistField = nullptr;
    engine::Text* m_songField = nullptr;
    engine::Text* m_difficultyField = nullptr;
    engine::Text* m_tipsField = nullptr;
    engine::Text* m_BPMField = nullptr;
    engine::Text* m_DurationField = nullptr;

    float m_textAnimationDuration = 2.0f;
    float m_blinkInterval = 0.2f;
    engine::ScrambleMode m_animationType = engine::ScrambleMode::All;

    engine::AudioClipPtr m_textAnimationClip;
    engine::AudioClipPtr m_loadProgressClip;  // kept for scene data; not played
    engine::AudioClipPtr m_loadCompleteClip;
    engine::AudioClipPtr m_buttonPressClip;

    float waitBeforeText = 0.5f;
    std::string gameScene;

    std::string artistName = "Dummy Artist";
    std::string songName = "Song Name";
    std::string songDifficulty = "Easy";
    std::string songBPM = "120";
    std::string songDuration = "3:02";

    // Bound to the controllers' buttons: once the load is complete, fades to
    // black (the fade's end shows the loaded scene).
    void OnAnyButtonPress();

    Variant variant() const { return m_variant; }
    bool controllersActive() const { return m_controllersActive; }
    engine::AudioSource* audioSource() const { return m_audioSource; }
    PreloaderController* preloaderController() const { return m_preloader.get(); }
    Util_FadeOverlay* fadeOverlay() const { return m_fadeOverlay.get(); }
    int nextTip() const { return m_nextTip; }

protected:
    explicit PreloadSceneManager(Variant variant) : m_variant(variant) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

public:
    PreloadSceneManager() : PreloadSceneManager(Variant::Full) {}

private:
    engine::Tween MakeTyping(engine::Text* field, const std::string& text, float duration);
    engine::Tween UpdateProgress();
    void OnPreloadProgress();
    void OnPreloadComplete();
    void OnFadeComplete();

    Variant m_variant;
    engine::Handle<PreloaderController> m_preloader;
    engine::Handle<Util_FadeOverlay> m_fadeOverlay;
    Game_InfoProvider* m_infoProvider = nullptr;
    engine::AudioSource* m_audioSource = nullptr;
    engine::Color _defaultColor;
    bool m_controllersActive = false;
    bool m_completing = false;
    std::string prevText;
    engine::Text* currentField = nullptr;
    int m_nextTip = 0;
    std::uint64_t m_progressToken = 0, m_completeToken = 0, m_fadeToken = 0;
};

// Progress line and prompt only; loads its own scene value.
class PreloadSceneManagerMini : public PreloadSceneManager {
public:
    PreloadSceneManagerMini() : PreloadSceneManager(Variant::Mini) {}
};

// Progress line and prompt only; loads the current song's stage.
class PreloadSceneManagerMiniStage : public PreloadSceneManager {
public:
    PreloadSceneManagerMiniStage() : PreloadSceneManager(Variant::MiniStage) {}
};

}  // namespace orvex
