#pragma once

#include <optional>

#include "notes/PlayDriverView.h"

namespace engine {
class Transform;
}  // namespace engine

namespace orvex {

class GameControlManager;
class Game_Note;

// The power-up manager of a play and the z-warp power-up's stretch of the
// track outside spin play, with the note power-ups' looks at release.
// The state it works on is the driver's, which keeps the names the stage,
// the menus and the tests reach; the driver forwards its calls here.
class ZWarp {
public:
    using AllowedControl = PlayDriverView::AllowedControl;
    explicit ZWarp(GameControlManager& driver) : g(driver) {}

    void MakePowerupManager();
    std::optional<float> ActiveZWarpScale() const;
    void SetEndMarker(engine::Transform* marker);
    void WarpReleasedNote(Game_Note* note, float w);
    // The warp of the holders' contents outside spin play, and of one released note.
    void WarpActiveObjects(float w);
    void ResetZWarpPowerupScale();
    // The looks of the note power-ups in effect, given to a note at its release.
    void ApplyPowerupLooks(Game_Note* note);

private:
    GameControlManager& g;
};

}  // namespace orvex
