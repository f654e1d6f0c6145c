#include "state/Game_InfoProvider.h"

#include "engine/audio/AudioListener.h"
#include "engine/tween/Tweens.h"

namespace orvex {

// The graphics and sound options live in DisplayAndAudioOptions; the mute
// fades stay here, for they hold the object's own tween.

void Game_InfoProvider::MuteAllAudio()
{
    m_muteTween.Kill(false);
    try {
        m_muteTween = engine::Tweens::FromTo([] { return engine::AudioListener::volume(); },
                                             [](float v) { engine::AudioListener::setVolume(v); }, 1.0f, 0.0f, 0.5f)
                          .SetTarget(engine::Tweens::ListenerTarget());
    } catch (...) {
        engine::AudioListener::setVolume(0.0f);
    }
}

void Game_InfoProvider::UnmuteAllAudio()
{
    m_muteTween.Kill(false);
    try {
        m_muteTween = engine::Tweens::FromTo([] { return engine::AudioListener::volume(); },
                                             [](float v) { engine::AudioListener::setVolume(v); }, 0.0f, 1.0f, 0.8f)
                          .SetDelay(0.5f)
                          .SetTarget(engine::Tweens::ListenerTarget());
    } catch (...) {
        engine::AudioListener::setVolume(1.0f);
    }
}

}  // namespace orvex
