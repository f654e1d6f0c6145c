#pragma once

#include "engine/core/Behaviour.h"
#include "state/PowerupRules.h"

namespace engine {
class Transform;
}

namespace orvex {

// Runs the power-ups of one play in a room. The room's power-up rules are
// process-wide statics, its PowerupRules part. The driver makes it when the
// stage sets up; the power-ups themselves come with room play.
class PowerupManager : public engine::Behaviour, public PowerupRules {
public:
    static inline PowerupManager* s_instance = nullptr;

    // Where a collected power-up waits, on the platform.
    engine::Transform* platformPowerupAnchor = nullptr;

    // Seconds of z-warp bonus left, and the stretch of the track while it lasts.
    float zWarpBonusTimeRemaining = 0;
    float zWarpCurrentScale = 1;
    // The z-warp power-up acts on this player.
    bool ZWarpBonusActive() const { return zWarpBonusTimeRemaining > 0; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace orvex
