#pragma once

namespace orvex {

// The menu room's music as the things in the room that play their own (the
// arcade cabinet) stop it and give it back. The menu's song selection
// (selection/, above the cabinet's library) implements it and registers as
// it; without a menu nothing is stopped or resumed. Found through the scene
// singletons, so a call reads the menu of that moment.
class MenuMusic {
public:
    virtual ~MenuMusic() = default;
    static MenuMusic* Current();

    virtual void StopBgAudio() = 0;
    virtual void PlayBgAudio() = 0;
};

}  // namespace orvex
