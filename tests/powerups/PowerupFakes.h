/*
 * Replaces the game side of the power-ups with fixed answers: a play state the test can switch and
 * four note colours, while the calls worth checking are counted or stored and the others do
 * nothing.
 */
#pragma once

#include "powerups/PowerupDriver.h"

#include <vector>

namespace powerupstest {

// The driver as the power-ups see it, counting what they ask of it.
struct FakeDriver : orvex::PowerupDriver {
    bool running = true;
    int haptics = 0;
    std::vector<std::vector<engine::Color>> colors;
    bool PowerupPlayRunning() const override { return running; }
    std::vector<engine::Color> PlayerNoteColors() const override
    {
        return {engine::Color::red, engine::Color::blue, engine::Color::green, engine::Color::yellow};
    }
    // Keeps every list in call order, so colors.back() is what was applied last and can be
    // compared with PlayerNoteColors().
    void ApplyNoteColors(const std::vector<engine::Color>& c) override { colors.push_back(c); }
    void SetColorPowerup(bool) override {}
    void SetVanishPowerup(bool) override {}
    void SetPrismaticPowerup(bool) override {}
    void SetSmolPowerup(bool) override {}
    void SetEnbiggenPowerup(bool) override {}
    void ActivateScoreMultiplierReward() override {}
    void ResetZWarpPowerupScale() override {}
    void TriggerPowerupAttackHaptics() override { ++haptics; }
    int missileHits = 0;
    void MissileHitHead(engine::Transform*) override { ++missileHits; }
};

}  // namespace powerupstest
