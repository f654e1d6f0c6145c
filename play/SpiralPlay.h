#pragma once

#include <optional>

#include "notes/PlayDriverView.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace orvex {

class GameControlManager;

// Spiral play: the spiral stage's manager wired at set-up, the events of
// spin playback handed to it, the holders it follows, and the walls a turning
// pipe leaves off.
// The state it works on is the driver's, which keeps the names the stage,
// the menus and the tests reach; the driver forwards its calls here.
class SpiralPlay {
public:
    using AllowedControl = PlayDriverView::AllowedControl;
    explicit SpiralPlay(GameControlManager& driver) : g(driver) {}

    // Set-up on a spiral stage: the manager wired, the turn's anchor and axis
    // taken from it, and spin playback's spiral calls handed to it.
    void SetUpSpiral();
    // Walls that come due while the stage still turns are left off.
    bool SpiralHidesWalls() const;
    // The manager follows the notes holder (its position unwarped).
    void UpdateSpiralPositions(std::optional<float> warp);
    engine::AudioSource* SpiralTrackSong() const;
    std::optional<float> SpiralZWarp() const;

private:
    GameControlManager& g;
};

}  // namespace orvex
