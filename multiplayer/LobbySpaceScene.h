#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/vr/LaserPointer.h"

#include <vector>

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

// The rig's laser pointers over the lobby's platforms: pointing at a
// platform shows its hover particles (valid or not, as its teleport allows),
// and selecting it teleports the local player there.
class LobbyPlatformPointer : public engine::Behaviour {
public:
    engine::Handle<MultiplayerAvatarPositionController> lobby;
    std::vector<engine::Handle<engine::LaserPointer>> pointers;
    // Each platform's pointer target, by platform index.
    std::vector<engine::Handle<engine::GameObject>> targets;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int PlatformOf(const engine::GameObject* target) const;
    void Hover(const engine::GameObject* target, bool show);

    std::vector<engine::LaserPointer::PointerEvent::Token> m_tokens;
};

}  // namespace orvex
