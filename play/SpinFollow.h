#pragma once

#include <memory>

#include "notes/PlayDriverView.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

namespace orvex {

class GameControlManager;
class Game_Note;
struct SpinEvent;

// Spin play: set-up of the turning track, its events from the track
// controller, the emitter, score display and power-up parents that follow its
// yaw, and the lists of released notes and walls.
// The state it works on is the driver's, which keeps the names the stage,
// the menus and the tests reach; the driver forwards its calls here.
class SpinFollow {
public:
    using AllowedControl = PlayDriverView::AllowedControl;
    explicit SpinFollow(GameControlManager& driver) : g(driver) {}

    void SetUpSpin();
    std::shared_ptr<engine::AudioClip> TrackClip() const;
    void EnqueueSpinEvent(const SpinEvent& e);
    void CompleteSpinSetup();
    void AddNoteToSpinList(Game_Note* note);
    void RemoveNoteFromSpinList(Game_Note* note);
    void AddWallToSpinList(engine::Transform* wall, float wallTime);
    void PauseSpinTweens();
    // The emitter, its trail, the score display and the power-up parents follow the yaw.
    void FollowSpin();

private:
    GameControlManager& g;
};

}  // namespace orvex
