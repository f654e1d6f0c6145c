#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/services/NetworkView.h"
#include "multiplayer/OculusAvatarEvents.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

class ModdedSampleAvatarEntity;
class NameHolderRotateToCamera;
class OrvexSessionPlayer;

// Carries a player's platform avatar to the others in the menu room: the
// owner's copy streams its local entity's packets with the rig's pose; every
// other copy builds a remote entity for that user, places it at the streamed
// pose and feeds it the packets. Nothing happens in songs.
class OculusAvatarObservable : public engine::Behaviour, public engine::StreamObserver, public RemoteAvatarHolder {
public:
    // --- scene values ---
    engine::Handle<engine::GameObject> avatarWrap;
    engine::Handle<engine::GameObject> OculusAvatarObject;
    engine::Handle<OrvexSessionPlayer> sessionPlayer;
    engine::Handle<NameHolderRotateToCamera> nameHolderRotateToCamera;
    engine::Handle<engine::GameObject> remoteAvatarToInstantiate;
    engine::Handle<engine::GameObject> remoteAvatarToInstantiateQuest1;
    engine::Handle<engine::Transform> tempRemoteAvatarSpawnTransform;

    // --- live values ---
    engine::Handle<ModdedSampleAvatarEntity> _localAvatar;
    engine::Handle<ModdedSampleAvatarEntity> remoteAvatar2SampleEntityScript;
    engine::Handle<engine::GameObject> remoteAvatarObject;
    bool AvatarsAreSetUp = false;
    bool avatarHasLoaded = false;
    bool showingOtherOculusAvatars = true;
    std::string testOculusUserdID;
    bool testUsingOculusAvatar = false;
    std::uint64_t OculusUserIDInt = 0;
    const std::vector<std::uint8_t> emptyPacket{0};
    std::optional<std::vector<std::uint8_t>> packetsToReceive = std::vector<std::uint8_t>{0};
    std::optional<std::vector<std::uint8_t>> packetsToSend = std::vector<std::uint8_t>{0};
    float lastStateCheck = 0.0f;
    static constexpr float GAME_STATE_CHECK_INTERVAL = 4.0f;
    bool doStateTimerCheck = true;
    bool vrPlatformIsOculus = true;
    engine::Handle<engine::GameObject> OVRCamera;
    engine::Vector3 oculusAvatarCameraPosition;
    engine::Quaternion oculusAvatarCameraRotation{0, 0, 0, 0};
    engine::Vector3 remoteAvatarPositionTemp;
    engine::Quaternion remoteAvatarRotationTemp{0, 0, 0, 0};
    engine::Handle<engine::NetworkView> pView;

    // The packet, the camera position (3 floats), the camera rotation (4 floats).
    static constexpr int STREAM_ITEMS = 8;
    void OnSerializeView(engine::RoomStream& stream) override;

    void CheckGameStateChange();
    void DestroyRemoteAvatar();
    void MoveRemoteAvatarIntoAvatarWrap() override;
    void MarkAvatarLoaded() override { avatarHasLoaded = true; }
    bool IsUsingOculusAvatar() const { return testUsingOculusAvatar; }
    bool SetUpRunning() const { return static_cast<bool>(m_setupRoutine); }

    // Text that is not an unsigned decimal number reads as 0.
    static std::uint64_t ParseUserId(const std::string& text);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void OnNetworkInstantiate();
    void OnSceneLoaded();
    void RestartSetUp(bool local, bool remote);
    engine::Routine SetUpAvatarsCo(bool local, bool remote);
    bool IsMine() const;
    bool PlayerInGame() const;
    static bool MenuSceneUp();

    engine::RoutineHandle m_setupRoutine;
    engine::Event<engine::Scene, engine::LoadSceneMode>::Token m_sceneToken = 0;
};

// Gives the session player's template its pose stream's holders and remote
// avatar templates.
void DressOculusAvatarObservable(OculusAvatarObservable& observable, engine::GameObject* root, engine::GameObject* wrap,
                                 NameHolderRotateToCamera* nameHolder, OrvexSessionPlayer* player);

}  // namespace orvex
