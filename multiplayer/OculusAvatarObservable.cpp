/*
 * Streams the owner's avatar packets and rig pose, and rebuilds that avatar on the other copies.
 * Awake settles the platform and display flags, then reads the user id and avatar choice from the
 * instantiation data. A check about every four seconds starts the set-up coroutine or clears state
 * as the player enters or leaves a song; the coroutine links the local entity on the owner's copy
 * and spawns a remote one elsewhere. Update refreshes the pose that OnSerializeView writes.
 * AvatarsAreSetUp is shared by these steps and keeps a finished set-up from running twice.
 */
#include "multiplayer/OculusAvatarObservable.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/services/AvatarService.h"
#include "engine/services/RoomService.h"
#include "multiplayer/Avatar2Enabler.h"
#include "multiplayer/ModdedSampleAvatarEntity.h"
#include "multiplayer/NameHolderRotateToCamera.h"
#include "multiplayer/OrvexSessionPlayer.h"
#include "multiplayer/SessionPlayerScene.h"
#include "state/InfoProviderSettings.h"
#include "state/PlatformStatus.h"

#include <charconv>

namespace orvex {

std::uint64_t OculusAvatarObservable::ParseUserId(const std::string& text)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The parse stops at the first character that is not a digit, so "12a" yields 12 with ptr
    // short of end and is refused. A number too large for 64 bits sets ec and is refused as well.
    if (ec != std::errc() || ptr != end || text.empty()) return 0;
    return value;
}

bool OculusAvatarObservable::IsMine() const
{
    const engine::NetworkView* view = pView.get();
    // Awake asks for ownership before OnNetworkInstantiate has filled pView, so the view is looked
    // up on the object until then.
    if (!view) view = gameObject()->GetComponent<engine::NetworkView>();
    return view && view->IsMine();
}

bool OculusAvatarObservable::PlayerInGame() const
{
    const OrvexSessionPlayer* player = sessionPlayer.get();
    return player && player->inGame;
}

bool OculusAvatarObservable::MenuSceneUp() { return SessionPlayerScene::MenuSceneUp(); }

void OculusAvatarObservable::Awake()
{
    if (PlatformStatus::CurrentVRPlatform() != PlatformStatus::VRPlatform::OCULUS) {
        doStateTimerCheck = false;
        vrPlatformIsOculus = false;
    }
    showingOtherOculusAvatars = InfoProviderSettings::ShowOtherOculusAvatars();
    // With the display setting off, a remote copy is shut down through the same flags as on
    // another platform. The owner's copy stays active, so its avatar still reaches the others.
    if (!showingOtherOculusAvatars && !IsMine()) {
        doStateTimerCheck = false;
        vrPlatformIsOculus = false;
        testUsingOculusAvatar = false;
    }
    // Copies wake once the room has given them their view and data.
    OnNetworkInstantiate();
}

void OculusAvatarObservable::OnEnable()
{
    m_sceneToken =
        engine::SceneManager::sceneLoaded().Add([this](engine::Scene, engine::LoadSceneMode) { OnSceneLoaded(); });
}

void OculusAvatarObservable::OnDisable() { engine::SceneManager::sceneLoaded().Remove(m_sceneToken); }

void OculusAvatarObservable::OnSceneLoaded()
{
    // With the display setting off, the owner's copy leaves here too; its timed check then stays
    // on across scenes and clears the set-up itself once the player is in a song.
    if (!vrPlatformIsOculus || !showingOtherOculusAvatars) return;
    if (MenuSceneUp()) {
        doStateTimerCheck = true;
    } else {
        doStateTimerCheck = false;
        // Cleared on leaving the menu, because the set-up coroutine ends at once while this is
        // still true.
        AvatarsAreSetUp = false;
    }
}

void OculusAvatarObservable::OnNetworkInstantiate()
{
    if (!vrPlatformIsOculus) return;
    pView = gameObject()->GetComponent<engine::NetworkView>();
    const nlohmann::json data = pView ? pView->instantiationData : nlohmann::json();
    if (!data.is_array() || data.empty()) {
        testOculusUserdID = "0";
        testUsingOculusAvatar = false;
        return;
    }
    testOculusUserdID = data[0].is_string() ? data[0].get<std::string>() : std::string();
    // The id in the data is the sender's own claim: the one the room bound
    // to the owner wins.
    if (const engine::Room* room = engine::RoomService::Instance().currentRoom()) {
        if (const engine::RoomPlayer* owner = room->Player(pView->ownerActorNumber); owner && !owner->userId.empty())
            testOculusUserdID = owner->userId;
    }
    // The data is an array of the user id as text and a flag for the platform avatar. Given ["42",
    // true] the avatar is used; ["42"] alone, or a second item that is not a boolean, leaves it
    // off.
    testUsingOculusAvatar = data.size() > 1 && data[1].is_boolean() && data[1].get<bool>();
    if (!testUsingOculusAvatar) return;
    if (NameHolderRotateToCamera* tag = nameHolderRotateToCamera.get()) tag->nameTagYOffset = 0.4f;
    OculusUserIDInt = ParseUserId(testOculusUserdID);
    if (AvatarsAreSetUp) return;
    // Only the owner's copy starts here. A remote copy is started by the timed check, which also
    // wants the menu scene and an active avatar wrap.
    if (IsMine()) RestartSetUp(true, false);
}

void OculusAvatarObservable::RestartSetUp(bool local, bool remote)
{
    // At most one set-up runs at a time: an older one may still be waiting for the local avatar,
    // and finishing later it would write the same handles. On an inactive object nothing starts,
    // and the timed check can ask again.
    if (m_setupRoutine) StopCoroutine(m_setupRoutine);
    m_setupRoutine = {};
    if (!gameObject()->activeInHierarchy()) return;
    m_setupRoutine = StartCoroutine(SetUpAvatarsCo(local, remote));
}

engine::Routine OculusAvatarObservable::SetUpAvatarsCo(bool local, bool remote)
{
    const bool noData = !pView || !pView->instantiationData.is_array() || pView->instantiationData.empty();
    if (AvatarsAreSetUp || noData) {
        // Each way out of the coroutine empties the handle, since SetUpRunning reads it to tell
        // whether a set-up is under way.
        m_setupRoutine = {};
        co_return;
    }
    const bool mine = IsMine();
    // The owner's copy has no avatar to build: it waits, frame by frame, until the enabler reports
    // its avatar loaded, then keeps handles to the camera rig and to the entity whose packets it
    // will record.
    if (local && mine && testUsingOculusAvatar) {
        while (!(Avatar2Enabler::instance && Avatar2Enabler::instance->Avatar2Loaded())) co_await engine::NextFrame{};
        OVRCamera = engine::GameObject::FindWithTag("OVRCameraRig");
        engine::GameObject* avatar = Avatar2Enabler::instance->GetLocalAvatar2();
        _localAvatar = avatar ? avatar->GetComponentInChildren<ModdedSampleAvatarEntity>(true) : nullptr;
        AvatarsAreSetUp = true;
    }
    if (mine) {
        m_setupRoutine = {};
        co_return;
    }
    // The song state and the existing object are tested here again, so a request made twice does
    // not spawn a second avatar.
    if (remote && testUsingOculusAvatar && !PlayerInGame() && !remoteAvatarObject) {
        if (OculusAvatarObject) OculusAvatarObject->SetActive(true);
        engine::GameObject* original = engine::AvatarPlatform::Default().firstGenerationQuest
                                           ? remoteAvatarToInstantiateQuest1.get()
                                           : remoteAvatarToInstantiate.get();
        engine::Transform* spawn = tempRemoteAvatarSpawnTransform.get();
        if (original && spawn) {
            remoteAvatarObject = engine::Object::Instantiate(original, spawn->position(), spawn->rotation(), spawn);
            remoteAvatar2SampleEntityScript =
                remoteAvatarObject->GetComponentInChildren<ModdedSampleAvatarEntity>(true);
            // The holder and isLocal are set before the load is requested, because the load's
            // second success reads both to choose between the local and the remote path.
            for (auto* events : remoteAvatarObject->GetComponentsInChildren<OculusAvatarEvents>(true))
                events->oculusAvatarObservable = this;
            if (ModdedSampleAvatarEntity* entity = remoteAvatar2SampleEntityScript.get()) {
                entity->isLocal = false;
                entity->LoadRemoteUserCdnAvatar(OculusUserIDInt);
            }
            // Set only when an avatar was spawned. With no template or spawn point it stays false,
            // and the timed check tries again.
            AvatarsAreSetUp = true;
        }
    }
    m_setupRoutine = {};
}

void OculusAvatarObservable::LateUpdate()
{
    if (!doStateTimerCheck) return;
    // The sum is tested before this frame's time is added, so a check runs on the frame after it
    // reaches 4 seconds. It then restarts from zero and the excess is dropped.
    if (lastStateCheck >= GAME_STATE_CHECK_INTERVAL) {
        lastStateCheck = 0.0f;
        CheckGameStateChange();
    }
    lastStateCheck += engine::Time::smoothDeltaTime();
}

void OculusAvatarObservable::CheckGameStateChange()
{
    if (!testUsingOculusAvatar) return;
    if (IsMine()) {
        if (PlayerInGame()) {
            // Dropping the entity handle makes the branch below run the set-up again once the song
            // is over and the menu scene is up.
            _localAvatar = nullptr;
            AvatarsAreSetUp = false;
        } else if (!_localAvatar && MenuSceneUp()) {
            RestartSetUp(true, false);
        }
        return;
    }
    if (remoteAvatarObject) {
        if (PlayerInGame()) {
            DestroyRemoteAvatar();
            AvatarsAreSetUp = false;
        }
        return;
    }
    // An active wrap is required because OrvexSessionPlayer switches it off for players who are
    // not to be seen; their avatar is not loaded until they show.
    if (!PlayerInGame() && MenuSceneUp() && avatarWrap && avatarWrap->activeInHierarchy()) RestartSetUp(false, true);
}

void OculusAvatarObservable::Update()
{
    OrvexSessionPlayer* player = sessionPlayer.get();
    if (!IsMine() || PlayerInGame() || !OVRCamera) return;
    // While the lobby position is frozen, the last pose is kept and goes on being sent.
    if (player && player->multiplayerLobbyPositionFrozenForMenu) return;
    engine::Transform* rig = OVRCamera->transform();
    // The offset takes out the room adjustment and adds the menu offset. A rig at (1, 0, 2) with a
    // room adjustment of (0.5, 0, 0) and no menu offset is sent as (0.5, 0, 2).
    oculusAvatarCameraPosition = rig->position() + (player ? player->TotalAvatarPositionOffset() : engine::Vector3());
    oculusAvatarCameraRotation = rig->rotation();
}

void OculusAvatarObservable::OnSerializeView(engine::RoomStream& stream)
{
    // Each side decides from its own flags; the segment is this component's
    // alone, so a reader that takes nothing leaves the next component in step.
    if (!vrPlatformIsOculus || !testUsingOculusAvatar) return;
    OrvexSessionPlayer* player = sessionPlayer.get();
    const bool frozen = player && player->multiplayerLobbyPositionFrozenForMenu;
    if (stream.IsWriting()) {
        ModdedSampleAvatarEntity* local = _localAvatar.get();
        if (local && local->LoadState() == engine::AvatarEntity::LOAD_SUCCESS && local->HasJoints())
            packetsToSend = local->RecordStreamData(engine::AvatarStreamLod::Low);
        // One packet is sent even when nothing was recorded or the position is frozen, so the
        // record keeps its 8 items: 1 packet, 3 position floats and 4 rotation floats. Without a
        // new recording, the previous packet goes out again.
        if (!packetsToSend || frozen) packetsToSend = emptyPacket;
        stream.SendNext(nlohmann::json::binary(*packetsToSend));
        const engine::Vector3& p = oculusAvatarCameraPosition;
        const engine::Quaternion& r = oculusAvatarCameraRotation;
        for (float v : {p.x, p.y, p.z, r.x, r.y, r.z, r.w}) stream.SendNext(v);
        return;
    }
    if (stream.Count() < STREAM_ITEMS) return;
    try {
        auto packet = stream.ReceiveNext<nlohmann::json>();
        if (packet && packet->is_binary())
            packetsToReceive = std::vector<std::uint8_t>(packet->get_binary());
        else
            packetsToReceive.reset();
        float v[7];
        for (float& f : v) {
            auto read = stream.ReceiveNext<float>();
            // The pose is stored only after all seven floats are read, so a bad item leaves the
            // last pose in place. The packet has been taken by then and can still be applied
            // below.
            if (!read) throw std::runtime_error("avatar pose item is not a number");
            f = *read;
        }
        remoteAvatarPositionTemp = engine::Vector3(v[0], v[1], v[2]);
        remoteAvatarRotationTemp = engine::Quaternion(v[3], v[4], v[5], v[6]);
        if (remoteAvatarObject) {
            remoteAvatarObject->transform()->SetPosition(remoteAvatarPositionTemp);
            remoteAvatarObject->transform()->SetRotation(remoteAvatarRotationTemp);
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "OculusAvatarObservable");
    }
    // Packets are applied only to an entity that is loaded and has joints; until then each
    // arriving packet just replaces the one before it.
    ModdedSampleAvatarEntity* remote = remoteAvatar2SampleEntityScript.get();
    if (packetsToReceive && remoteAvatarObject && !packetsToReceive->empty() && remote &&
        remote->LoadState() == engine::AvatarEntity::LOAD_SUCCESS && remote->HasJoints())
        remote->ApplyStreamData(*packetsToReceive);
}

void OculusAvatarObservable::DestroyRemoteAvatar()
{
    // The owner's copy is left out, as its avatar belongs to Avatar2Enabler and is only referenced
    // from here.
    if (IsMine() || !remoteAvatarObject) return;
    engine::Destroy(remoteAvatarObject.get());
    remoteAvatarObject = nullptr;
    remoteAvatar2SampleEntityScript = nullptr;
    AvatarsAreSetUp = false;
    avatarHasLoaded = false;
}

void OculusAvatarObservable::MoveRemoteAvatarIntoAvatarWrap()
{
    if (!remoteAvatarObject) {
        engine::Log::Info(
            "Unable to move remote avatar from temp position to avatar wrap as remote avatar does not exist");
        return;
    }
    // Called from the entity's second success, so the avatar loads under the spawn point first and
    // then moves under the holder that the set-up switched on.
    if (OculusAvatarObject) remoteAvatarObject->transform()->SetParent(OculusAvatarObject->transform(), true);
}

}  // namespace orvex

namespace orvex {

void DressOculusAvatarObservable(OculusAvatarObservable& observable, engine::GameObject* root, engine::GameObject* wrap,
                                 NameHolderRotateToCamera* nameHolder, OrvexSessionPlayer* player)
{
    using engine::GameObject;
    // Both templates are built alike and marked as not local from the start. The events component
    // sits beside the entity because its Awake looks for the entity on its own object.
    auto makeRemoteTemplate = [](const char* name) {
        GameObject* t = GameObject::CreateTemplate(name);
        auto* entity = t->AddComponent<ModdedSampleAvatarEntity>();
        entity->isLocal = false;
        t->AddComponent<OculusAvatarEvents>();
        return t;
    };
    GameObject* holder = GameObject::CreateChild(root, "OculusAvatar");
    // The holder stays inactive until a remote avatar is set up for this player.
    holder->SetActive(false);
    GameObject* spawn = GameObject::CreateChild(root, "RemoteAvatarSpawn");
    observable.avatarWrap = wrap;
    observable.OculusAvatarObject = holder;
    observable.sessionPlayer = player;
    observable.nameHolderRotateToCamera = nameHolder;
    observable.tempRemoteAvatarSpawnTransform = spawn->transform();
    observable.remoteAvatarToInstantiate = makeRemoteTemplate("RemoteAvatar2");
    observable.remoteAvatarToInstantiateQuest1 = makeRemoteTemplate("RemoteAvatar2Quest1");
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::OculusAvatarObservable);
