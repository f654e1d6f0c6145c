#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class XRRig;
}

namespace orvex {

class MultiplayerAvatarPositionController;

// A one-shot particle object of the lobby's pools: it switches itself off
// once its burst has played, which hands it back to its pool.
class LobbyParticleBurst : public engine::Behaviour {
public:
    float lifetime = 1.0f;

protected:
    void OnEnable() override { m_age = 0.0f; }
    void Update() override;

private:
    float m_age = 0.0f;
};

// Stands the lobby space of a room in a menu scene, as it is outside a room
// (platforms hidden, the single-player clock, exit and platform shown):
// `platformCount` platforms in two wings beside platform 0, which is the spot
// in front of the menus; their badges and hover particles; the teleport and
// no-go particle pools; the personal-space low-pass filter on a listener of
// its own; the rig's head and hands as body colliders. The room panel joins,
// shows, hides and leaves it.
MultiplayerAvatarPositionController* BuildLobbySpace(engine::GameObject* parent, engine::XRRig* rig,
                                                     int platformCount = 10);

}  // namespace orvex
