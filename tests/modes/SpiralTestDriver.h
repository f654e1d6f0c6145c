#pragma once

#include <optional>

#include "engine/core/SceneSingletons.h"
#include "modes/spiral/SpiralDriver.h"

namespace spiraltest {

// The driver as spiral play sees it, with every value a test sets.
class FakeSpiralDriver : public orvex::Spiral::SpiralDriver {
public:
    static inline FakeSpiralDriver* s_instance = nullptr;

    bool paused = false, playing = true, gameOver = false;
    float playTime = 100, delayedSpin = 0, speedFactor = 1;
    std::optional<float> zWarp;
    int startGameCalls = 0;

    // Registered as the running driver until the engine reset.
    void Register()
    {
        s_instance = this;
        engine::SceneSingletons::Register<FakeSpiralDriver, orvex::Spiral::SpiralDriver>(&s_instance);
    }

    bool SpiralPaused() const override { return paused; }
    bool SpiralSongPlaying() const override { return playing; }
    float SpiralPlayTime() const override { return playTime; }
    float SpiralDelayedSpin() const override { return delayedSpin; }
    bool SpiralGameOver() const override { return gameOver; }
    // The play toggle: during play it opens the pause menu.
    void SpiralStartGame(bool) override
    {
        ++startGameCalls;
        paused = true;
    }
    engine::AudioSource* SpiralTrackSong() const override { return nullptr; }
    float SpiralSpeedLevelFactor() const override { return speedFactor; }
    std::optional<float> SpiralZWarp() const override { return zWarp; }
};

}  // namespace spiraltest
