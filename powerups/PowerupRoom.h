#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace orvex {

// A room player as the power-ups see it.
struct PowerupRoomPlayer {
    int actor = 0;
    std::string name;
    int score = 0;
    bool currentlyPlaying = false;
};

// What the power-up manager reads of the room and how it sends event 7.
// The play uses the game's room service and session players; a test can
// put a bare client of the room server behind it.
class PowerupRoom {
public:
    virtual ~PowerupRoom() = default;
    virtual bool ConnectedAndInRoom() const = 0;
    virtual int LocalActor() const = 0;
    // The local room player exists, and whether it is playing now.
    virtual bool HasLocalPlayer() const = 0;
    virtual bool LocalCurrentlyPlaying() const = 0;
    // The room's players in the room's order.
    virtual std::vector<PowerupRoomPlayer> Players() const = 0;
    // Event 7 to everyone, the sender included, reliable and in order.
    virtual bool RaisePowerupEvent(const nlohmann::json& items) = 0;
};

// The game's room: the room service and the session players of the scene.
class SessionPowerupRoom : public PowerupRoom {
public:
    bool ConnectedAndInRoom() const override;
    int LocalActor() const override;
    bool HasLocalPlayer() const override;
    bool LocalCurrentlyPlaying() const override;
    std::vector<PowerupRoomPlayer> Players() const override;
    bool RaisePowerupEvent(const nlohmann::json& items) override;
};

}  // namespace orvex
