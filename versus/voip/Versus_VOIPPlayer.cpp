/*
 * Copies a remote player's voice state and sets its volume.
 */
#include "versus/voip/Versus_VOIPPlayer.h"
#include "engine/core/CensusEntry.h"

namespace orvex::Versus::VoIP {

// The queue is left out because its mutex and unique_ptr blocks cannot be copied. voipSource is
// copied as a pointer, so both players share one source; a new field must be added here by hand.
Versus_VOIPPlayer::Versus_VOIPPlayer(const Versus_VOIPPlayer& other)
    : engine::Behaviour(other),
      _voipDelay(other._voipDelay),
      voipSource(other.voipSource),
      _sampleRate(other._sampleRate),
      _voipPlaying(other._voipPlaying),
      _voipBuffer(other._voipBuffer),
      _lastVoipFragIndex(other._lastVoipFragIndex),
      _silentFrames(other._silentFrames),
      _voipDelayCounter(other._voipDelayCounter)
{
}

void Versus_VOIPPlayer::SetVoIPVolume(float volume)
{
    if (voipSource && voipSource->volume() != volume) voipSource->setVolume(volume);
}

}  // namespace orvex::Versus::VoIP

ENGINE_DORMANT_COMPONENT(orvex::Versus::VoIP::Versus_VOIPPlayer, "part of the dormant versus mode");
