#pragma once

#include "state/SessionPlayerBadge.h"

namespace orvex {

// The networked player of a room. The settings object hands every new badge of
// the local player to the current session player (its SessionPlayerBadge part).
class OrvexSessionPlayer : public SessionPlayerBadge {
public:
    // This client's own player while it exists.
    static inline OrvexSessionPlayer* LocalPlayerInstance = nullptr;

    // This client owns the player (set before Awake, as the network makes it).
    bool isMine = false;
    // Its voice is not heard in the room.
    bool isMuted = false;

    // The local player only: muted, and its microphone no longer sent to the room.
    void NormalizeMe();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace orvex
