#pragma once

namespace orvex {

// The note-miss sound as the notes ask for it. The hit-sound player (rig/)
// implements it and registers as it, so a missed note reaches it from this
// library, below the player's.
class MissSoundPlayer {
public:
    virtual ~MissSoundPlayer() = default;
    // `handType` is the missed note's type (0 right, 1 left, 2 and 3 specials).
    virtual void PlayMissSound(int handType) = 0;
    // The scene's player, or null.
    static MissSoundPlayer* Current();
};

}  // namespace orvex
