/*
 * Keeps one platform's tenant, badge and teleport flag in step and works out where players and
 * effects are placed on it. SetOccupied closes the platform to teleports and SetUnoccupied opens
 * it again; ShowHover reads the same flag to pick the valid or the invalid particles. The position
 * and angle getters all go through PlatformTransform, which remembers the wrap's transform after
 * the first call.
 */
#include "multiplayer/MultiplayerAvatarPlatform.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "multiplayer/PlayerDecal.h"
#include "state/BodyPlacement.h"

namespace orvex {

engine::Transform* MultiplayerAvatarPlatform::PlatformTransform()
{
    if (!platformTransform && wrap) platformTransform = wrap->transform();
    return platformTransform.get();
}

void MultiplayerAvatarPlatform::SetOccupied(const std::string& newTenant, const PlayerDecalData& badge)
{
    if (newTenant.empty()) return;
    tenant = newTenant;
    SetDecal(badge);
    teleportEnabled = false;
}

void MultiplayerAvatarPlatform::SetUnoccupied()
{
    tenant.clear();
    teleportEnabled = true;
    // Only the display is turned off; decalData keeps the last badge.
    if (decal) decal->Disable();
}

void MultiplayerAvatarPlatform::SetDecal(const PlayerDecalData& badge)
{
    decalData = badge;
    if (decal) decal->SetAll(badge.enabled, badge.background, badge.backIcon, badge.frontIcon, badge.rim);
}

void MultiplayerAvatarPlatform::Enable()
{
    if (wrap) wrap->SetActive(true);
}

void MultiplayerAvatarPlatform::Disable()
{
    if (wrap) wrap->SetActive(false);
}

void MultiplayerAvatarPlatform::ShowHover(bool show)
{
    if (hoverParticlesWrap) hoverParticlesWrap->SetActive(show);
    // The choice is made at the time of the call, so a later change of teleportEnabled shows at
    // the next ShowHover.
    if (validHoverParticles) validHoverParticles->SetActive(show && teleportEnabled);
    if (invalidHoverParticles) invalidHoverParticles->SetActive(show && !teleportEnabled);
}

engine::Vector3 MultiplayerAvatarPlatform::GetPosition()
{
    return GetPositionNoAdjust() + BodyPlacement::RoomAdjustPositionVector();
}

engine::Vector3 MultiplayerAvatarPlatform::GetPositionNoAdjust()
{
    engine::Transform* t = PlatformTransform();
    return t ? t->position() : engine::Vector3();
}

engine::Vector3 MultiplayerAvatarPlatform::GetLocalAngles()
{
    engine::Transform* t = PlatformTransform();
    engine::Transform* parent = t ? t->parent() : nullptr;
    // The rotation comes from the parent's local angles, not from the standing point itself;
    // without a parent only the room adjustment is left.
    return (parent ? parent->localEulerAngles() : engine::Vector3()) + BodyPlacement::RoomAdjustRotationVector();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::MultiplayerAvatarPlatform);
