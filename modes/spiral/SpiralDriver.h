#pragma once

#include <optional>

#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace orvex::Spiral {

// What spiral play reads of the gameplay driver, which lives in the library
// above: the driver implements it and is found through the scene singletons
// (Current) while it lives.
class SpiralDriver {
public:
    virtual ~SpiralDriver() = default;

    // The running driver, or null.
    static SpiralDriver* Current();

    // The pause menu is open.
    virtual bool SpiralPaused() const = 0;
    // The song audio plays.
    virtual bool SpiralSongPlaying() const = 0;
    // Song time in seconds.
    virtual float SpiralPlayTime() const = 0;
    // The yaw that trails the turn by the note lead time (degrees).
    virtual float SpiralDelayedSpin() const = 0;
    virtual bool SpiralGameOver() const = 0;
    // The driver's play toggle: during play it opens the pause menu.
    virtual void SpiralStartGame(bool showPauseMenu) = 0;
    virtual engine::AudioSource* SpiralTrackSong() const = 0;
    // The note speed relative to the base speed.
    virtual float SpiralSpeedLevelFactor() const = 0;
    // The z stretch of the z-warp power-up when it acts on this player in
    // flat power-up play; nothing otherwise.
    virtual std::optional<float> SpiralZWarp() const = 0;
};

// The song's tempo: 120 without the settings object (or without a tempo).
float SpiralSongBpm();

// While the z-warp acts, a guide obstacle or arrow stands at `unspun` with
// its depth stretched like the track's; nothing otherwise.
void FollowZWarp(const SpiralDriver* driver, engine::Transform* object, engine::Vector3 unspun);

}  // namespace orvex::Spiral
