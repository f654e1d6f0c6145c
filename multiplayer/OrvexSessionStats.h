#pragma once

#include "engine/core/Behaviour.h"
#include "engine/services/NetworkView.h"
#include "state/SessionStatsRecord.h"

namespace orvex {

// A room player's song statistics on its networked object: the owner's copy
// writes the fourteen values on every send (twelve 32-bit integers, the punch
// average as a float in sixth place, the game-over flag last); every other
// copy reads all fourteen. A record that is not whole is not taken.
class OrvexSessionStats : public engine::Behaviour, public engine::StreamObserver, public SessionStatsRecord {
public:
    void OnSerializeView(engine::RoomStream& stream) override;

    static constexpr int STREAM_ITEMS = 14;
};

}  // namespace orvex
