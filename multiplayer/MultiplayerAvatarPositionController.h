#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/vr/Teleporter.h"
#include "state/PlayerDecalData.h"
#include "state/RoomGlue.h"

#include <string>
#include <vector>

namespace orvex {

class BeachBall;

class MultiplayerAvatarColliders;
class MultiplayerAvatarPlatform;
class NoGoZoneDisintegrationParticleManager;
class OrvexSessionPlayer;
class TeleportParticleManager;
class TonemappingHelper;

// The menu scene's lobby space in a room: the numbered platforms every
// player stands on (platform 0 is the host's), teleports between them and
// their room event 10, the badges on them, and each player's personal space
// (leaving it hides the player's avatar; for the local player it also
// muffles the sound). Every client keeps the same picture of who stands
// where from the streamed platform indices and the events.
class MultiplayerAvatarPositionController : public engine::Behaviour, public RoomLobbySpace {
public:
    // The last one created.
    static inline MultiplayerAvatarPositionController* s_instance = nullptr;

    // --- scene values ---
    bool ignoreAvatars = false;
    bool showLowerPlatforms = false;
    engine::Handle<engine::Teleporter> teleporter;
    std::vector<engine::Handle<MultiplayerAvatarPlatform>> platforms;
    engine::Handle<TeleportParticleManager> teleportParticleManager;
    engine::Handle<NoGoZoneDisintegrationParticleManager> noGoZoneDisintegrationParticleManager;
    engine::Handle<engine::Transform> clockAndExitWrap;
    engine::Handle<engine::GameObject> spClock;
    engine::Handle<engine::GameObject> spExit;
    engine::Handle<engine::GameObject> spPlatform;
    engine::Handle<engine::GameObject> lowerPlatforms;
    engine::Handle<engine::GameObject> snowParticles;
    // Shown with the platforms.
    engine::Handle<BeachBall> beachBall;
    engine::Handle<engine::ParticleSystem> noGoZonePS;
    engine::Handle<TonemappingHelper> toneMapper;
    engine::Handle<MultiplayerAvatarColliders> localPlayerColliderSet;

    // --- live values ---
    int platformsCount = 0;
    bool joinedRoom = false;
    float lastTeleport = 0.0f;
    float teleportDelay = 1.0f;
    int previousIndex = -1;
    std::vector<int> occupiedPlatformsWorking;
    engine::Handle<OrvexSessionPlayer> currentSessionPlayer;

    static constexpr float PLATFORM_REFRESH_INTERVAL = 0.1f;
    static constexpr float PERSONAL_SPACE_INTERVAL = 0.1f;
    static constexpr float PLACEMENT_DELAY = 0.5f;
    // A hand or the head this far to the side of its platform (metres) leaves the personal space.
    static constexpr float PERSONAL_SPACE_RADIUS = 1.0f;

    engine::Teleporter* Teleporter() const { return teleporter.get(); }
    bool JoinedRoom() const { return joinedRoom; }
    void SetJoinedRoom(bool joined) { joinedRoom = joined; }
    // The settings object and the local session player exist and the local player is in the no-go zone.
    static bool IsInNoGoZone();

    // --- the platforms ---
    void JoinRoom();
    void OnEnableRoom();
    void OnDisableRoom();
    void OnLeaveRoom();
    // The room glue's calls: joining turns the room's platforms on; leaving
    // also turns them off.
    void RoomEntered() override { OnEnableRoom(); }
    void RoomLeft() override
    {
        OnLeaveRoom();
        OnDisableRoom();
    }
    // Only the new host hears event 4; a non-host on platform 0 moves off it.
    void BecameHost() override { SetAsHost(true); }
    void TeleportEvent(int newIndex, int oldIndex, const std::string& userId) override
    {
        UpdateAvatarPositionsForEvent(newIndex, oldIndex, userId);
    }
    void DisintegrateEvent(bool isIntegration, const engine::Vector3& position) override
    {
        TriggerDisintegrationEffectForEvent(isIntegration, position);
    }
    void BallIdEvent(int ballId) override { AllocateBallIDForEvent(ballId); }
    // A badge that does not read as one changes nothing.
    void DecalEvent(const std::string& playerId, const nlohmann::json& decal) override;
    void PlayerLeft();
    void ForceTeleport(int newIndex);
    void ForceTeleportIgnoreTime(int newIndex);
    void TeleportToRandomOpenPlatform();
    void CorrectForOverlappingOccupation();
    void UpdateAvatarPositionsForEvent(int newIndex, int oldIndex, const std::string& id);
    void AllocateBallIDForEvent(int ballID) { (void)ballID; }
    void HandleDecalDataChangeEvent(const std::string& playerID, const PlayerDecalData& badge);
    void SetAsHost(bool isHost);
    void UpdatePlatforms();

    // --- personal space ---
    void CheckPersonalSpace(OrvexSessionPlayer& player, const engine::Vector3& platformPosition);
    void ExitGoZone(OrvexSessionPlayer& player);
    void EnterGoZone(OrvexSessionPlayer& player);
    void TriggerDisintegrationEffectForEvent(bool isIntegration, const engine::Vector3& position);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    OrvexSessionPlayer* LocalPlayer() const;
    std::vector<OrvexSessionPlayer*> SeatedPlayers(bool withLocal) const;
    std::vector<OrvexSessionPlayer*> PlayersWithId(const std::string& id) const;
    MultiplayerAvatarPlatform* Platform(int index) const;
    bool IsHost() const;
    bool Occupied(int index) const;
    void SinglePlatformStep(OrvexSessionPlayer& player);
    void RecomputePlatformZero();
    void SetPlatformsShown(bool shown);
    // The rig back on its platform (or at platform 0 plus the offset kept while the panel was hidden).
    void ReturnRigToPlatform(OrvexSessionPlayer& local);
    void TeleportRig(const engine::Vector3& position);
    void RestartRoutines();
    void StopRoutines();
    engine::Routine PlacementRoutine();
    engine::Routine PlatformRoutine();
    engine::Routine PersonalSpaceRoutine();

    engine::RoutineHandle m_personalSpaceCheckRoutine;
    engine::RoutineHandle m_platformUpdateRoutine;
    engine::RoutineHandle m_placementRoutine;
};

}  // namespace orvex
