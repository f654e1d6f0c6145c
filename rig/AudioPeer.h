#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
}

namespace orvex {

// The spectrum analyser of an audio-driven object: which source it listens
// to. (The analysis itself comes with the stage's music reactions.)
class AudioPeer : public engine::Behaviour {
public:
    engine::AudioSource* spectrumAudioSource = nullptr;
};

}  // namespace orvex
