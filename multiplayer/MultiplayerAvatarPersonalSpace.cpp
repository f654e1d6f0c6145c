// The personal-space half of the lobby space: the distance test of other
// players, the local player's no-go zone and its effects.
#include "multiplayer/LobbyParticles.h"
#include "multiplayer/MultiplayerAvatarPlatform.h"
#include "multiplayer/MultiplayerAvatarPositionController.h"
#include "multiplayer/OrvexSessionPlayer.h"
#include "multiplayer/TonemappingHelper.h"
#include "state/InfoProviderStatics.h"

namespace orvex {

// Tests each seated player's head and hands against its platform and flips the player's no-go
// state when the result changes. PersonalSpaceRoutine feeds the players other than the local one
// to CheckPersonalSpace, which calls ExitGoZone or EnterGoZone. Both return at once when
// isInNoGoZone already holds the wanted value, so the effects fire on a change and not on every
// pass. The "go zone" is the area around the platform, so ExitGoZone sets the flag and EnterGoZone
// clears it.
void MultiplayerAvatarPositionController::CheckPersonalSpace(OrvexSessionPlayer& player,
                                                             const engine::Vector3& platformPosition)
{
    bool outside = false;
    for (const engine::Vector3& part :
         {player.AvatarHeadPosition(), player.AvatarLeftHandPosition(), player.AvatarRightHandPosition()}) {
        // Only the horizontal offset counts: a raised hand is still on the platform.
        const float dx = part.x - platformPosition.x;
        const float dz = part.z - platformPosition.z;
        // Squares are compared, so no root is needed. Offsets of 0.6 and 0.9 give 0.36 + 0.81 =
        // 1.17, above 1, so that part is outside; 0.5 and 0.5 give 0.5, inside. One part outside
        // is enough.
        outside = outside || dx * dx + dz * dz > PERSONAL_SPACE_RADIUS * PERSONAL_SPACE_RADIUS;
    }
    if (outside)
        ExitGoZone(player);
    else
        EnterGoZone(player);
}

void MultiplayerAvatarPositionController::ExitGoZone(OrvexSessionPlayer& player)
{
    if (player.isInNoGoZone) return;
    player.isInNoGoZone = true;
    if (noGoZoneDisintegrationParticleManager)
        noGoZoneDisintegrationParticleManager->TriggerDisintegrate(player.AvatarHeadPosition());
    // The flag and the particles above apply to whichever player changed; the colour and
    // noGoZonePS belong to the local player's own view.
    if (&player != LocalPlayer() || !InfoProviderStatics::s_instance) return;
    if (toneMapper && !toneMapper->Desaturated()) toneMapper->Desaturate();
    if (noGoZonePS) noGoZonePS->emission.enabled = true;
}

void MultiplayerAvatarPositionController::EnterGoZone(OrvexSessionPlayer& player)
{
    if (!player.isInNoGoZone) return;
    player.isInNoGoZone = false;
    if (noGoZoneDisintegrationParticleManager)
        noGoZoneDisintegrationParticleManager->TriggerIntegrate(player.AvatarHeadPosition());
    if (&player != LocalPlayer() || !InfoProviderStatics::s_instance) return;
    if (toneMapper && toneMapper->Desaturated()) toneMapper->Saturate();
    if (noGoZonePS) noGoZonePS->emission.enabled = false;
}

void MultiplayerAvatarPositionController::TriggerDisintegrationEffectForEvent(bool isIntegration,
                                                                              const engine::Vector3& position)
{
    // Particles only: every client finds the others' zone by distance itself.
    if (!noGoZoneDisintegrationParticleManager) return;
    if (isIntegration)
        noGoZoneDisintegrationParticleManager->TriggerIntegrate(position);
    else
        noGoZoneDisintegrationParticleManager->TriggerDisintegrate(position);
}

engine::Routine MultiplayerAvatarPositionController::PersonalSpaceRoutine()
{
    while (gameObject()->activeInHierarchy()) {
        // Handles, not raw pointers, are kept across the waits; each is read again after a wait,
        // and an empty one is skipped.
        std::vector<engine::Handle<OrvexSessionPlayer>> seated;
        for (OrvexSessionPlayer* player : SeatedPlayers(false)) seated.emplace_back(player);
        // One player a frame, then a pause before the next pass.
        for (const auto& handle : seated) {
            OrvexSessionPlayer* player = handle.get();
            if (!player) continue;
            if (MultiplayerAvatarPlatform* platform = Platform(player->avatarPositionIndex)) {
                CheckPersonalSpace(*player, platform->GetPositionNoAdjust());
                co_await engine::NextFrame{};
            }
        }
        // This wait also runs when nobody is seated; without it the loop would spin without ever
        // yielding.
        co_await engine::WaitForSeconds{PERSONAL_SPACE_INTERVAL};
    }
}

}  // namespace orvex
