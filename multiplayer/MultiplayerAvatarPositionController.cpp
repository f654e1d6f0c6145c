// The platform half of the lobby space: tenancy, teleports, their room
// events, badges on the platforms, joining, hiding and leaving the room.
#include "multiplayer/MultiplayerAvatarPositionController.h"

#include "multiplayer/BeachBall.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/services/RoomService.h"
#include "multiplayer/LobbyParticles.h"
#include "multiplayer/MultiplayerAvatarColliders.h"
#include "multiplayer/MultiplayerAvatarPlatform.h"
#include "multiplayer/OrvexSessionPlayer.h"
#include "multiplayer/TonemappingHelper.h"
#include "state/Game_InfoProvider.h"
#include "state/RoomEvents.h"
#include "state/RoomGlue.h"

#include <algorithm>
#include <exception>

namespace orvex {

namespace {

float Now() { return static_cast<float>(engine::Time::time()); }

void Show(const engine::Handle<engine::GameObject>& object, bool shown)
{
    if (object) object->SetActive(shown);
}

}  // namespace

// --- queries ---

OrvexSessionPlayer* MultiplayerAvatarPositionController::LocalPlayer() const
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    // Null when there is no settings object or when the current state is of another type, so
    // callers check it before use.
    return info ? dynamic_cast<OrvexSessionPlayer*>(info->CurrentSessionPlayerState()) : nullptr;
}

bool MultiplayerAvatarPositionController::IsInNoGoZone()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    SessionPlayerState* local = info ? info->CurrentSessionPlayerState() : nullptr;
    return local && local->isInNoGoZone;
}

// Lists the players whose index is not -1, in the order of SessionPlayers. SinglePlatformStep
// relies on that order to settle who keeps a contested platform.
std::vector<OrvexSessionPlayer*> MultiplayerAvatarPositionController::SeatedPlayers(bool withLocal) const
{
    std::vector<OrvexSessionPlayer*> seated;
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) return seated;
    OrvexSessionPlayer* local = LocalPlayer();
    for (const auto& slot : info->SessionPlayers) {
        auto* player = dynamic_cast<OrvexSessionPlayer*>(slot.get());
        if (!player || player->avatarPositionIndex == -1) continue;
        if (!withLocal && player == local) continue;
        seated.push_back(player);
    }
    return seated;
}

std::vector<OrvexSessionPlayer*> MultiplayerAvatarPositionController::PlayersWithId(const std::string& id) const
{
    std::vector<OrvexSessionPlayer*> found;
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) return found;
    for (const auto& slot : info->SessionPlayers) {
        auto* player = dynamic_cast<OrvexSessionPlayer*>(slot.get());
        if (player && player->id == id) found.push_back(player);
    }
    return found;
}

// Gives null for an index outside the list as well as for an empty slot. Callers can therefore
// pass -1, the "no platform" index, and need to check only the result.
MultiplayerAvatarPlatform* MultiplayerAvatarPositionController::Platform(int index) const
{
    if (index < 0 || index >= platformsCount || index >= static_cast<int>(platforms.size())) return nullptr;
    return platforms[static_cast<std::size_t>(index)].get();
}

bool MultiplayerAvatarPositionController::IsHost() const { return engine::RoomService::Instance().isMasterClient(); }

bool MultiplayerAvatarPositionController::Occupied(int index) const
{
    return std::find(occupiedPlatformsWorking.begin(), occupiedPlatformsWorking.end(), index) !=
           occupiedPlatformsWorking.end();
}

// --- the refresh ---

void MultiplayerAvatarPositionController::UpdatePlatforms()
{
    if (ignoreAvatars || !Game_InfoProvider::s_instance) return;
    const std::vector<OrvexSessionPlayer*> others = SeatedPlayers(false);
    // With no other player seated nothing is refreshed, and the state set directly by
    // ForceTeleport or PlayerLeft stands.
    if (others.empty()) return;
    occupiedPlatformsWorking.clear();
    for (OrvexSessionPlayer* other : others) SinglePlatformStep(*other);
    if (OrvexSessionPlayer* local = LocalPlayer(); local && local->avatarPositionIndex != -1) {
        // Another player claims the local platform: the local player yields.
        if (Occupied(local->avatarPositionIndex))
            CorrectForOverlappingOccupation();
        else
            SinglePlatformStep(*local);
    }
    for (int i = 0; i < platformsCount; ++i) {
        if (MultiplayerAvatarPlatform* platform = Platform(i); platform && !Occupied(i)) platform->SetUnoccupied();
    }
    // Has to follow the loop, because SetUnoccupied opens any platform it frees, platform 0
    // included.
    RecomputePlatformZero();
}

void MultiplayerAvatarPositionController::SinglePlatformStep(OrvexSessionPlayer& player)
{
    const int i = player.avatarPositionIndex;
    if (i < 0 || i >= platformsCount || Occupied(i)) return;  // the first in list order keeps a contested platform
    MultiplayerAvatarPlatform* platform = Platform(i);
    // An unchanged tenant is left alone, so the frequent refresh does not set the same badge again
    // each time.
    if (platform && platform->Tenant() != player.id) {
        platform->SetOccupied(player.id, player.MultiplayerDecalData());
        // The local player's zone comes from its body colliders, never from distance.
        if (&player != LocalPlayer()) CheckPersonalSpace(player, platform->GetPositionNoAdjust());
    }
    occupiedPlatformsWorking.push_back(i);
}

// Platform 0 is open only to the host, and only while the host is not already on it. This
// overrides whatever SetOccupied or SetUnoccupied last wrote to its flag.
void MultiplayerAvatarPositionController::RecomputePlatformZero()
{
    MultiplayerAvatarPlatform* zero = Platform(0);
    if (!zero) return;
    OrvexSessionPlayer* local = LocalPlayer();
    zero->SetTeleportEnabled(IsHost() && (!local || local->avatarPositionIndex != 0));
}

void MultiplayerAvatarPositionController::CorrectForOverlappingOccupation()
{
    OrvexSessionPlayer* local = LocalPlayer();
    if (ignoreAvatars || !local || local->avatarPositionIndex == -1) return;
    // No earlier platform is known before the first move, so a random open one is tried; otherwise
    // the player goes back to where it came from, if that platform is still open.
    if (previousIndex == -1)
        TeleportToRandomOpenPlatform();
    else
        ForceTeleportIgnoreTime(previousIndex);
}

// --- teleports ---

void MultiplayerAvatarPositionController::ForceTeleport(int newIndex)
{
    if (ignoreAvatars) return;
    MultiplayerAvatarPlatform* target = Platform(newIndex);
    OrvexSessionPlayer* local = LocalPlayer();
    if (!target || !local) return;
    if (Now() - lastTeleport < teleportDelay || !target->TeleportEnabled()) return;
    if (newIndex == 0 && !IsHost()) return;

    // Stored before the index changes, as the room event, the particles and the freeing of the old
    // platform all need it. On a first placement it is -1, so no platform is found to leave.
    previousIndex = local->avatarPositionIndex;
    lastTeleport = Now();
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) {
        try {
            info->SendTeleportRoomEvent(newIndex, previousIndex, local->id);
        } catch (const std::exception& e) {
            // The others still learn of the move from the streamed index.
            Game_InfoProvider::WriteToLogFile(std::string("There was an error sending teleport room event ") +
                                              e.what());
        }
    }
    MultiplayerAvatarPlatform* previous = Platform(previousIndex);
    if (previous && teleportParticleManager) teleportParticleManager->TriggerFrom(previous->GetPositionNoAdjust());
    // The clock and the personal space take the unadjusted position; the rig further down takes
    // the one with the room adjustment.
    const engine::Vector3 standing = target->GetPositionNoAdjust();
    if (clockAndExitWrap) clockAndExitWrap->SetPosition(standing);
    if (engine::Transform* space = local->PersonalSpaceTransform()) space->SetPosition(standing);
    target->SetOccupied(local->id, local->MultiplayerDecalData());
    // This also clears a platform that another player has just claimed. The UpdatePlatforms call
    // at the end gives it back, since its empty tenant no longer matches that player's id.
    if (previous) previous->SetUnoccupied();
    // The index must be set before UpdatePlatforms, which would otherwise seat the local player on
    // the old platform again.
    local->avatarPositionIndex = newIndex;
    TeleportRig(target->GetPosition());
    UpdatePlatforms();
}

void MultiplayerAvatarPositionController::ForceTeleportIgnoreTime(int newIndex)
{
    // Moves the last teleport far enough back to pass the delay test. With a delay of 1, a time of
    // 10.0 and a last teleport at 9.5, it becomes 8.0, and ForceTeleport sees 2.0 seconds gone by.
    // The other conditions of ForceTeleport still apply.
    if (Now() - lastTeleport < teleportDelay) lastTeleport = Now() - (teleportDelay + 1.0f);
    ForceTeleport(newIndex);
}

void MultiplayerAvatarPositionController::TeleportToRandomOpenPlatform()
{
    std::vector<int> open;
    // Starts at 1 because platform 0 is kept for the host.
    for (int i = 1; i < platformsCount; ++i) {
        if (MultiplayerAvatarPlatform* platform = Platform(i); platform && platform->TeleportEnabled())
            open.push_back(i);
    }
    if (open.empty()) return;
    // The draw's exclusive end is one short of the count: with two or more
    // open platforms the last of them is never taken (with all open, never
    // platform 7), as players of the room have always seen it.
    const int count = static_cast<int>(open.size());
    // The max keeps the range from being empty: one open platform gives Range(0, 1), which can
    // only yield 0. Three open platforms 2, 4 and 5 give Range(0, 2), so 2 or 4 is taken.
    ForceTeleportIgnoreTime(open[static_cast<std::size_t>(engine::Random::Range(0, std::max(1, count - 1)))]);
}

void MultiplayerAvatarPositionController::TeleportRig(const engine::Vector3& position)
{
    if (teleporter) teleporter->ForceTeleport(position);
}

// --- what the room tells ---

void MultiplayerAvatarPositionController::UpdateAvatarPositionsForEvent(int newIndex, int oldIndex,
                                                                        const std::string& id)
{
    MultiplayerAvatarPlatform* target = Platform(newIndex);
    if (ignoreAvatars || !target) return;
    const std::vector<OrvexSessionPlayer*> movers = PlayersWithId(id);
    if (movers.empty()) return;
    OrvexSessionPlayer* mover = movers.front();
    OrvexSessionPlayer* local = LocalPlayer();
    // The local player steps aside before the mover is seated. ForceTeleport frees the platform it
    // leaves, and done later that would wipe out the mover's tenancy.
    if (local && newIndex == local->avatarPositionIndex && mover != local) CorrectForOverlappingOccupation();
    MultiplayerAvatarPlatform* old = Platform(oldIndex);
    if (teleportParticleManager) {
        if (old) teleportParticleManager->TriggerFrom(old->GetPositionNoAdjust());
        teleportParticleManager->TriggerTo(target->GetPositionNoAdjust());
    }
    target->SetOccupied(id, mover->MultiplayerDecalData());
    if (old) old->SetUnoccupied();
    // Set before UpdatePlatforms, which reads the indices and would otherwise put the mover back
    // on its old platform.
    mover->avatarPositionIndex = newIndex;
    RecomputePlatformZero();
    UpdatePlatforms();
}

// Frees each platform whose tenant id is no longer among the session players. Without a settings
// object no tenant counts as present, so all of them are freed.
void MultiplayerAvatarPositionController::PlayerLeft()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    for (int i = platformsCount - 1; i >= 0; --i) {
        MultiplayerAvatarPlatform* platform = Platform(i);
        if (!platform || platform->Tenant().empty()) continue;
        bool present = false;
        if (info) {
            for (const auto& slot : info->SessionPlayers)
                present = present || (slot.get() && slot->id == platform->Tenant());
        }
        if (!present) platform->SetUnoccupied();
    }
    // Freeing platform 0 opens it to everyone, so its flag is worked out again for the host rule.
    RecomputePlatformZero();
}

void MultiplayerAvatarPositionController::SetAsHost(bool)
{
    OrvexSessionPlayer* local = LocalPlayer();
    // The room service decides who is host, not the argument. The random choice starts at platform
    // 1, so it cannot pick platform 0 again.
    if (!ignoreAvatars && !IsHost() && local && local->avatarPositionIndex == 0) TeleportToRandomOpenPlatform();
}

void MultiplayerAvatarPositionController::HandleDecalDataChangeEvent(const std::string& playerID,
                                                                     const PlayerDecalData& badge)
{
    if (playerID.empty()) return;
    const std::vector<OrvexSessionPlayer*> players = PlayersWithId(playerID);
    if (players.empty()) return;
    // The badge is stored on the player for later platforms and also drawn on the current one. The
    // refresh would not redraw it, as the tenant stays the same.
    players.front()->SetMultiplayerDecalData(badge);
    if (MultiplayerAvatarPlatform* platform = Platform(players.front()->avatarPositionIndex)) platform->SetDecal(badge);
}

// --- joining, hiding and leaving ---

void MultiplayerAvatarPositionController::SetPlatformsShown(bool shown)
{
    for (const auto& platform : platforms) {
        if (!platform) continue;
        if (shown)
            platform->Enable();
        else
            platform->Disable();
    }
    Show(lowerPlatforms, shown && showLowerPlatforms);
    if (clockAndExitWrap) clockAndExitWrap->gameObject()->SetActive(shown);
    Show(snowParticles, shown);
    if (BeachBall* ball = beachBall.get()) shown ? ball->Enable() : ball->Disable();
    // The three sp objects work the other way round: they show while the room's platforms are
    // hidden.
    Show(spClock, !shown);
    Show(spExit, !shown);
    Show(spPlatform, !shown);
}

// Sets up the lobby space once per stay in a room; OnLeaveRoom clears joinedRoom and so allows the
// next call. The local player stays hidden until PlacementRoutine has found it a platform.
void MultiplayerAvatarPositionController::JoinRoom()
{
    if (joinedRoom) return;
    OrvexSessionPlayer* local = LocalPlayer();
    if (local) currentSessionPlayer = local;
    // Leaves before joinedRoom is set, so with avatars ignored neither the platforms nor the
    // routines are started here.
    if (ignoreAvatars) {
        if (local) local->hideAvatar = true;
        return;
    }
    if (local) {
        local->hideAvatar = false;
        if (localPlayerColliderSet) localPlayerColliderSet->SessionPlayer = local;
    }
    joinedRoom = true;
    SetPlatformsShown(true);
    // A platform from an earlier room must not serve as the place to fall back to.
    previousIndex = -1;
    if (toneMapper) toneMapper->Enable();
    // Starts the teleport delay, so ordinary teleports are refused at first. PlacementRoutine runs
    // after 0.5 seconds, inside the 1 second delay, and therefore uses the calls that ignore the
    // time.
    lastTeleport = Now();
    UpdatePlatforms();
    // A placement still waiting from an earlier call would otherwise place the player a second
    // time.
    if (m_placementRoutine) StopCoroutine(m_placementRoutine);
    m_placementRoutine = StartCoroutine(PlacementRoutine());
    if (local) {
        // Nobody sees the player until it is placed.
        local->isInNoGoZone = true;
        local->hideFromLobby = true;
        if (MultiplayerAvatarPlatform* own = Platform(local->avatarPositionIndex); own && clockAndExitWrap)
            clockAndExitWrap->SetPosition(own->GetPositionNoAdjust());
    }
    RestartRoutines();
}

void MultiplayerAvatarPositionController::ReturnRigToPlatform(OrvexSessionPlayer& local)
{
    MultiplayerAvatarPlatform* zero = Platform(0);
    // OnDisableRoom stores the way from platform 0 to the player's own. If they stand at x = 0 and
    // x = 3, the offset is 3 and the rig returns to 0 + 3. A player on platform 0 has a zero
    // offset and takes the second branch, which leads to the same spot.
    if (local.ActiveMenuAvatarOffset() != engine::Vector3() && zero) {
        TeleportRig(zero->GetPosition() + local.ActiveMenuAvatarOffset());
        // Cleared once used, so a later return goes by the player's current platform.
        local.SetActiveMenuAvatarOffset(engine::Vector3());
    } else if (MultiplayerAvatarPlatform* own = Platform(local.avatarPositionIndex)) {
        TeleportRig(own->GetPosition());
    }
}

engine::Routine MultiplayerAvatarPositionController::PlacementRoutine()
{
    co_await engine::WaitForSeconds{PLACEMENT_DELAY};
    // Looked up afresh after the wait, as the session player may have changed or gone in the
    // meantime.
    OrvexSessionPlayer* local = LocalPlayer();
    if (!local) co_return;
    if (local->avatarPositionIndex == -1) {
        if (IsHost())
            ForceTeleportIgnoreTime(0);
        else
            TeleportToRandomOpenPlatform();
        // With nobody else seated, UpdatePlatforms returns before it reaches platform 0, so that
        // platform is closed here directly.
        if (MultiplayerAvatarPlatform* zero = Platform(0)) zero->SetTeleportEnabled(false);
    } else {
        // Back in the menu scene while still in the room.
        ReturnRigToPlatform(*local);
        local->FreezeMultiplayerLobbyPositionForMenu(false);
        lastTeleport = Now();
    }
    // Set only after the move, so the player appears on its platform and not at the place it came
    // from.
    local->isInNoGoZone = false;
    local->hideFromLobby = false;
    if (localPlayerColliderSet) localPlayerColliderSet->SetActive(true);
    RestartRoutines();
}

// Brings the lobby back after OnDisableRoom. It does nothing until JoinRoom has set joinedRoom.
void MultiplayerAvatarPositionController::OnEnableRoom()
{
    if (!joinedRoom) return;
    OrvexSessionPlayer* local = LocalPlayer();
    if (ignoreAvatars) {
        if (local) local->hideAvatar = true;
        return;
    }
    if (local) local->hideAvatar = false;
    SetPlatformsShown(true);
    if (local && local->avatarPositionIndex != -1) {
        ReturnRigToPlatform(*local);
        local->FreezeMultiplayerLobbyPositionForMenu(false);
        if (MultiplayerAvatarPlatform* own = Platform(local->avatarPositionIndex))
            own->SetDecal(local->MultiplayerDecalData());
        lastTeleport = Now();
        if (localPlayerColliderSet) localPlayerColliderSet->SetActive(true);
        local->hideFromLobby = false;
    }
    UpdatePlatforms();
    if (toneMapper) toneMapper->Enable();
    RestartRoutines();
}

void MultiplayerAvatarPositionController::OnDisableRoom()
{
    if (ignoreAvatars) return;
    OrvexSessionPlayer* local = LocalPlayer();
    MultiplayerAvatarPlatform* zero = Platform(0);
    // RoomLeft calls OnLeaveRoom first, which resets the index to -1. In that case no offset is
    // stored and no position is frozen; both are meant for a player who keeps its platform while
    // the lobby is hidden.
    const bool seated = local && local->avatarPositionIndex != -1;
    if (MultiplayerAvatarPlatform* own = seated ? Platform(local->avatarPositionIndex) : nullptr; own && zero)
        local->SetActiveMenuAvatarOffset(own->GetPosition() - zero->GetPosition());
    // In front of the menus; the others keep seeing the player on its platform.
    if (zero) TeleportRig(zero->GetPosition());
    if (seated) local->FreezeMultiplayerLobbyPositionForMenu(true);
    SetPlatformsShown(false);
    if (localPlayerColliderSet) localPlayerColliderSet->SetActive(false);
    StopRoutines();
}

// Ends the stay: all seats are given up, the platforms are freed, and the clock and the local
// personal space go back to platform 0. Hiding the platforms is left to OnDisableRoom.
void MultiplayerAvatarPositionController::OnLeaveRoom()
{
    StopRoutines();
    // StopRoutines does not cover the placement, which could otherwise still seat the player after
    // it has left.
    if (m_placementRoutine) StopCoroutine(m_placementRoutine);
    for (OrvexSessionPlayer* player : SeatedPlayers(true)) player->avatarPositionIndex = -1;
    for (const auto& platform : platforms) {
        if (platform) platform->SetUnoccupied();
    }
    if (MultiplayerAvatarPlatform* zero = Platform(0)) {
        const engine::Vector3 spot = zero->GetPositionNoAdjust();
        if (clockAndExitWrap) clockAndExitWrap->SetPosition(spot);
        if (OrvexSessionPlayer* local = LocalPlayer(); local && local->PersonalSpaceTransform())
            local->PersonalSpaceTransform()->SetPosition(spot);
    }
    joinedRoom = false;
}

// --- routines and life ---

void MultiplayerAvatarPositionController::RestartRoutines()
{
    // Stopping first keeps a second copy of either loop from running beside the old one.
    StopRoutines();
    if (!gameObject()->activeInHierarchy()) return;
    m_personalSpaceCheckRoutine = StartCoroutine(PersonalSpaceRoutine());
    if (!ignoreAvatars) m_platformUpdateRoutine = StartCoroutine(PlatformRoutine());
}

// Leaves the placement routine out on purpose of order: PlacementRoutine itself calls
// RestartRoutines as its last step.
void MultiplayerAvatarPositionController::StopRoutines()
{
    if (m_personalSpaceCheckRoutine) StopCoroutine(m_personalSpaceCheckRoutine);
    if (m_platformUpdateRoutine) StopCoroutine(m_platformUpdateRoutine);
}

engine::Routine MultiplayerAvatarPositionController::PlatformRoutine()
{
    while (gameObject()->activeInHierarchy()) {
        // Waits before the first refresh; JoinRoom and OnEnableRoom have already called
        // UpdatePlatforms themselves.
        co_await engine::WaitForSeconds{PLATFORM_REFRESH_INTERVAL};
        UpdatePlatforms();
    }
}

void MultiplayerAvatarPositionController::Awake()
{
    s_instance = this;
    // The room glue finds it as the lobby space while it is the scene's.
    engine::SceneSingletons::Register<MultiplayerAvatarPositionController, RoomLobbySpace>(&s_instance);
    occupiedPlatformsWorking.clear();
    // Counted once here. If the list changes length later, Platform still checks the real size,
    // but the loops keep to this count.
    platformsCount = static_cast<int>(platforms.size());
    for (const auto& platform : platforms) {
        if (platform) platform->SetUnoccupied();
    }
}

void MultiplayerAvatarPositionController::Start()
{
    if (OrvexSessionPlayer* local = LocalPlayer(); local && local->avatarPositionIndex != -1) {
        currentSessionPlayer = local;
        UpdatePlatforms();
        // Hidden although it already has a platform; PlacementRoutine or OnEnableRoom shows it
        // again once the rig is back in place.
        local->hideFromLobby = true;
    }
}

void MultiplayerAvatarPositionController::OnDestroy()
{
    StopAllCoroutines();
    if (OrvexSessionPlayer* local = LocalPlayer()) local->hideFromLobby = true;
    // A newer controller may have taken over s_instance in its Awake, and that one must not be
    // cleared.
    if (s_instance == this) s_instance = nullptr;
}

void MultiplayerAvatarPositionController::DecalEvent(const std::string& playerId, const nlohmann::json& decal)
{
    if (auto badge = PlayerDecalData::FromRoomValue(decal)) HandleDecalDataChangeEvent(playerId, *badge);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::MultiplayerAvatarPositionController);
