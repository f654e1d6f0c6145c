#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/services/NetworkView.h"
#include "engine/ui/Text.h"
#include "engine/vr/VRControllerEvents.h"
#include "state/SessionPlayerState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class AvatarObservableTransform;
class OrvexSessionStats;
class RoomLocalPlayer;
class SessionPlayerDecalObservable;
class SessionVoiceView;

// The networked player of a room, one per member on every client, made from
// the template "OrvexSessionPlayer" and kept across scene loads. The owner's
// copy streams its room state (13 values); every other copy reads it. It
// carries the player's simple avatar, statistics, badge stream, head audio
// and personal-space volumes.
//
// A remote copy's user id is the one the room bound to its owner: a streamed
// id (or an instantiation id) that differs is replaced by it, with one log line.
class OrvexSessionPlayer : public SessionPlayerState, public engine::StreamObserver {
public:
    // This client's own player while it exists.
    static inline OrvexSessionPlayer* LocalPlayerInstance = nullptr;

    // --- scene values of the template ---
    engine::Handle<OrvexSessionStats> sessionStats;
    engine::Handle<SessionVoiceView> voiceView;
    engine::Handle<AvatarObservableTransform> avatarObservable;
    engine::Handle<engine::GameObject> avatarWrap;
    engine::Handle<engine::Text> avatarNickname;
    engine::Handle<engine::GameObject> personalSpacePlatformCollider;
    engine::Handle<engine::Collider> personalSpaceCollider;
    engine::Handle<engine::Collider> personalSpaceInnerCollider;
    engine::Handle<SessionPlayerDecalObservable> decalDataObservable;
    engine::Handle<engine::AudioSource> headAudioSource;
    std::vector<engine::Handle<engine::GameObject>> orvexPartsToDisable;

    // --- live values ---
    bool wasSpeaking = false;
    bool fadedMusic = false;
    bool multiplayerLobbyPositionFrozenForMenu = false;
    engine::Handle<engine::Transform> personalSpaceTransform;
    engine::Vector3 activeMenuAvatarOffset;
    engine::Vector3 lobbyRoomAdjustPositionOffset;
    engine::Vector3 lobbyRoomAdjustRotationOffset;
    engine::Handle<engine::VRControllerEvents> rightEvents;
    engine::Handle<engine::VRControllerEvents> leftEvents;
    bool leftGripDown = false;
    bool rightGripDown = false;
    static constexpr float GRIP_HOLD_TIME = 0.25f;
    float lastTriggerHold = 0.0f;
    bool prevMuteStatus = false;
    engine::Handle<engine::Transform> HDMTransform;
    engine::Handle<engine::Transform> RightController;
    engine::Handle<engine::Transform> LeftController;
    engine::Handle<engine::AudioSource> LipSyncAudioSource;

    // --- the own copy's steps, for listeners beside its own handlers ---
    // The push-to-talk step, each frame, after the voice step.
    engine::Event<> pushToTalk;
    // A controller button, after the player's own handlers: right or left
    // hand, trigger or grip, pressed or released.
    engine::Event<bool, bool, bool> controllerButton;

    int OwnerActorNumber() const override;
    SessionStatsRecord* SessionStats() override;
    engine::AudioSource* HeadAudioSource() const { return headAudioSource.get(); }
    engine::Transform* PersonalSpaceTransform() const { return personalSpaceTransform.get(); }
    engine::Collider* PersonalSpaceCollider() const { return personalSpaceCollider.get(); }
    engine::Collider* PersonalSpaceInnerCollider() const { return personalSpaceInnerCollider.get(); }
    const engine::Vector3& ActiveMenuAvatarOffset() const { return activeMenuAvatarOffset; }
    void SetActiveMenuAvatarOffset(const engine::Vector3& v) { activeMenuAvatarOffset = v; }
    bool MultiplayerLobbyPositionFrozenForMenu() const { return multiplayerLobbyPositionFrozenForMenu; }
    void SetMultiplayerLobbyPositionFrozenForMenu(bool v) { multiplayerLobbyPositionFrozenForMenu = v; }

    engine::Vector3 AvatarHeadPosition() const;
    engine::Vector3 AvatarLeftHandPosition() const;
    engine::Vector3 AvatarRightHandPosition() const;
    // The stored offsets while frozen, the live room adjustment otherwise.
    engine::Vector3 LobbyRoomAdjustPositionOffset() const;
    void SetLobbyRoomAdjustPositionOffset(const engine::Vector3& v) { lobbyRoomAdjustPositionOffset = v; }
    engine::Vector3 LobbyRoomAdjustRotationOffset() const;
    void SetLobbyRoomAdjustRotationOffset(const engine::Vector3& v) { lobbyRoomAdjustRotationOffset = v; }
    engine::Vector3 TotalAvatarPositionOffset() const;
    engine::Vector3 TotalAvatarRotationOffset() const;

    // Own copy, not in a song, rig known: takes the offsets and writes the
    // poses now, then keeps `freeze`. Otherwise nothing changes.
    void FreezeMultiplayerLobbyPositionForMenu(bool freeze);
    // Own copy: hooks the trigger and grip handlers on both controllers again.
    void SetControllersEvents();
    // Finds "HeadsetFollower", "RightController" and "LeftController".
    void SetAvatarTransforms();
    void ToggleLipSyncAudio(bool recording);
    void ActivatePowerup();

    // --- room voice (OrvexSessionPlayerVoice.cpp); each acts on the own copy only ---
    // The local player only: muted, and its microphone no longer sent to the room.
    void NormalizeMe();
    // Brings the recorder's transmit switch in line with the talk gate.
    void SetRecorderStatus();
    // The music dips while the player talks (factor 0.5) and comes back after.
    void OnStartSpeaking();
    void OnStopSpeaking();
    // The talk buttons (by the push-to-talk setting) and the power-up
    // button (by the power-up button setting).
    void OnLeftTriggerPressed();
    void OnRightTriggerPressed();
    void OnLeftGripPressed();
    void OnRightGripPressed();
    void OnLeftTriggerRelease();
    void OnRightTriggerRelease();
    void OnLeftGripReleased();
    void OnRightGripReleased();
    // The last step of the frame update: the push-to-talk hold and the open
    // microphone, and the dip of the music while other players talk.
    void VoiceFrameStep(float deltaTime);

    // What the room events ask of the local player (its readiness, in-game
    // mark, statistics reset, wins and id, and the room-wide mute of a
    // player). It holds nothing and reads the settings object's table when
    // called, so one serves every copy; the first own copy that wakes hands
    // it over unless one is there.
    static RoomLocalPlayer& ForRoomEvents();

    // The 13 values, in order.
    void OnSerializeView(engine::RoomStream& stream) override;
    static constexpr int STREAM_ITEMS = 13;

    std::string Nickname() const override;
    void ForceMuteMe() override;
    void ForceUnMuteMe() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    // The user id the room bound to this copy's owner; empty when unknown.
    std::string BoundUserId() const;
    void WritePoses();
    void RemoveControllerHandlers();
    void UpdateVisibility();
    void UpdateHeadAudio();
    void OnControllerButton(bool right, bool trigger, bool pressed);
    void CloseTalkGate();
    void FadeMusicForVoice(float volumeFactor) const;
    void DuckForOtherSpeakers();

    std::uint64_t m_sceneLoaded = 0;
    // The missing lip-sync source is told once a scene, not each frame.
    bool m_lipSyncMissingLogged = false;
    std::vector<engine::VRControllerEvents::ControllerEvent::Token> m_rightTokens;
    std::vector<engine::VRControllerEvents::ControllerEvent::Token> m_leftTokens;
    bool m_reportedIdMismatch = false;
};

}  // namespace orvex
