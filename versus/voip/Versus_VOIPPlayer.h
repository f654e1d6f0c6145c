#pragma once

#include "versus/voip/FifoFloatStream.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

#include <vector>

namespace orvex::Versus::VoIP {

// The voice of one remote versus player.
class Versus_VOIPPlayer : public engine::Behaviour {
public:
    int _voipDelay = 1;
    engine::AudioSource* voipSource = nullptr;
    int _sampleRate = 0;
    bool _voipPlaying = false;
    Utils::FifoFloatStream _voipFragQueue;
    std::vector<float> _voipBuffer;
    int _lastVoipFragIndex = 0;
    int _silentFrames = 0;
    int _voipDelayCounter = 0;

    Versus_VOIPPlayer() = default;
    // A copy starts with its own empty queue.
    Versus_VOIPPlayer(const Versus_VOIPPlayer& other);

    void SetVoIPVolume(float volume);
    // Still talking until 20 silent frames in a row.
    bool IsTalking() const { return _silentFrames < 20; }
};

}  // namespace orvex::Versus::VoIP
