#pragma once

#include "versus/voip/SpeexCodex.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <optional>
#include <vector>

namespace orvex::Versus::VoIP {

// The local microphone of the versus mode. Capture and sending are not part
// of this build: recording starts and stops nothing.
class Versus_VOIPListener : public engine::Behaviour {
public:
    engine::AudioClipPtr recording;
    std::optional<std::vector<float>> recordingBuffer;
    std::vector<float> resampleBuffer;
    SpeexCodex encoder;
    int lastPos = 0;
    int index = 0;
    int inputFreq = 0;

    void StartRecording() {}
    void StopRecording() {}

    bool IsListening() const { return _isListening; }
    // Turning listening on skips what the microphone heard meanwhile: the
    // read position jumps to one buffer behind the microphone, and the
    // fragment numbers move on so players drop what they still wait for.
    void SetIsListening(bool value);

private:
    bool _isListening = false;
};

}  // namespace orvex::Versus::VoIP
