/*
 * Handles switching the local microphone's listening state.
 */
#include "versus/voip/Versus_VOIPListener.h"

#include "engine/audio/Microphone.h"
#include "engine/core/CensusEntry.h"

#include <algorithm>

namespace orvex::Versus::VoIP {

void Versus_VOIPListener::SetIsListening(bool value)
{
    // Only a change from off to on moves the position; repeating true changes nothing.
    if (!_isListening && value && recordingBuffer) {
        index += 3;
        const int behind = engine::Microphone::GetPosition("") - static_cast<int>(recordingBuffer->size());
        // Early in a recording the difference is negative, so it starts at 0.
        lastPos = std::max(0, behind);
    }
    _isListening = value;
}

}  // namespace orvex::Versus::VoIP

ENGINE_DORMANT_COMPONENT(orvex::Versus::VoIP::Versus_VOIPListener, "part of the dormant versus mode");
