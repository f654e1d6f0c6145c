#pragma once

namespace engine {
class Transform;
}

namespace orvex {

// A pair of controller orbs that the player's orb offsets place: the menu's
// calibration preview and the running song's orbs. Each holder is a scene
// singleton found through engine::SceneSingletons; SetControllersOrbsPositions
// places the orbs of every holder there is.
class ControllerOrbsHolder {
public:
    virtual ~ControllerOrbsHolder() = default;
    // The orb of that hand to place now; null when it is missing or not shown.
    virtual engine::Transform* OrbToPlace(bool left) const = 0;
};

// What the state object asks of the song a stage is playing. The gameplay
// driver is the one kind; while it lives it is found through
// engine::SceneSingletons, and no song plays while none is found.
class RunningSong : public ControllerOrbsHolder {
public:
    // The note size the song was set up with: 0 normal, 1 small, 2 big.
    virtual int SetUpNoteSize() const = 0;
    // A room player's controller button asks for the held power-up.
    virtual void ActivatePowerup() {}
    // Others talking in a room: the song's music dips to `volumeFactor`
    // (1 brings it back), as far as the fade setting allows.
    virtual void FadeSongForVoiceChat(float volumeFactor) { (void)volumeFactor; }
};

}  // namespace orvex
