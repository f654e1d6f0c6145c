#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "state/PlayerDecalData.h"

#include <string>

namespace orvex {

class PlayerDecal;

// One numbered platform of the room's lobby space. A player stands on it
// (its tenant, by user id) and its badge shows on it; a taken platform can
// not be teleported to.
class MultiplayerAvatarPlatform : public engine::Behaviour {
public:
    // --- scene values ---
    engine::Handle<engine::GameObject> wrap;
    engine::Handle<engine::GameObject> hoverParticlesWrap;
    engine::Handle<engine::GameObject> validHoverParticles;
    engine::Handle<engine::GameObject> invalidHoverParticles;
    engine::Handle<PlayerDecal> decal;
    // Where a player stands; the wrap's transform when the scene leaves it unset.
    engine::Handle<engine::Transform> platformTransform;

    const std::string& Tenant() const { return tenant; }
    void SetTenant(std::string value) { tenant = std::move(value); }
    bool TeleportEnabled() const { return teleportEnabled; }
    void SetTeleportEnabled(bool value) { teleportEnabled = value; }
    const PlayerDecalData& DecalData() const { return decalData; }
    void SetDecalData(const PlayerDecalData& value) { decalData = value; }
    engine::Transform* PlatformTransform();

    // An empty tenant is ignored.
    void SetOccupied(const std::string& newTenant, const PlayerDecalData& badge);
    void SetUnoccupied();
    void SetDecal(const PlayerDecalData& badge);
    void Enable();
    void Disable();
    void ShowHover(bool show);

    // The rig is teleported to GetPosition (the room adjustment added);
    // particles, the clock, volumes and distance tests use the unadjusted one.
    engine::Vector3 GetPosition();
    engine::Vector3 GetPositionNoAdjust();
    engine::Vector3 GetLocalAngles();

private:
    PlayerDecalData decalData;
    std::string tenant;
    bool teleportEnabled = true;
};

}  // namespace orvex
