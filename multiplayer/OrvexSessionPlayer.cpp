/*
 * Represents one player in a room, with separate paths for the local player and for copies of the
 * others. Awake settles ownership, identity and starting state. Each frame the local copy writes
 * its head and hand poses and runs voice input, while a remote copy updates its speaking flag and
 * visibility; both adjust how the voice is heard. OnSerializeView carries the player's state from
 * the owner to the copies in a fixed order. Controller handlers are attached again at each scene
 * load, and the id bound by the room takes precedence over the one a player sends.
 */
#include "multiplayer/OrvexSessionPlayer.h"

#include "engine/core/CensusEventEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/services/RoomService.h"
#include "engine/ui/RichText.h"
#include "multiplayer/AvatarObservableTransform.h"
#include "multiplayer/MultiplayerAvatarPositionController.h"
#include "multiplayer/MultiplayerRoomController.h"
#include "multiplayer/OrvexSessionStats.h"
#include "multiplayer/SessionPlayerDecalObservable.h"
#include "multiplayer/SessionPlayerScene.h"
#include "state/Game_InfoProvider.h"
#include "state/PlatformStatus.h"
#include "state/RoomEvents.h"
#include "state/RunningSong.h"
#include "state/UserManager.h"

#include <exception>
#include <optional>

namespace orvex {

namespace {

engine::RoomService& Rooms() { return engine::RoomService::Instance(); }

engine::Transform* FoundTransform(const char* name)
{
    engine::GameObject* found = engine::GameObject::Find(name);
    return found ? found->transform() : nullptr;
}

}  // namespace

// Gives 0 when the object has no network view, the same value that Awake takes to mean a view
// without an owner.
int OrvexSessionPlayer::OwnerActorNumber() const
{
    auto* view = gameObject()->GetComponent<engine::NetworkView>();
    return view ? view->ownerActorNumber : 0;
}

SessionStatsRecord* OrvexSessionPlayer::SessionStats() { return sessionStats.get(); }

// Empty when there is no current room or the room does not know the owner. Callers read that as
// "no bound id" and use another source instead of comparing against it.
std::string OrvexSessionPlayer::BoundUserId() const
{
    const engine::Room* room = Rooms().currentRoom();
    const engine::RoomPlayer* owner = room ? room->Player(OwnerActorNumber()) : nullptr;
    return owner ? owner->userId : std::string();
}

void OrvexSessionPlayer::Awake()
{
    auto* view = gameObject()->GetComponent<engine::NetworkView>();
    // A view without an owner says nothing about ownership, so isMine then keeps the value it had
    // before Awake.
    if (view && view->ownerActorNumber != 0) isMine = view->IsMine();
    std::string ownerId;  // a remote copy's owner as the room bound it

    if (isMine) {
        LocalPlayerInstance = this;
        // Installed only if no link is present. The link looks up the local player on each call,
        // so it goes on working when a later player object takes this one's place.
        if (!RoomEventHooks::localPlayer) RoomEventHooks::localPlayer = &ForRoomEvents();
        SetControllersEvents();
        // A player never sees its own simple avatar.
        if (avatarWrap) avatarWrap->SetActive(false);
        if (personalSpacePlatformCollider) personalSpacePlatformCollider->SetActive(true);
        SetMultiplayerDecalData(Game_InfoProvider::s_instance ? Game_InfoProvider::MultiPlayerDecalData()
                                                              : PlayerDecalData{});
    } else {
        const nlohmann::json data = view ? view->instantiationData : nlohmann::json();
        const bool showsPlatformAvatar =
            data.is_array() && data.size() > 1 && data[1].is_boolean() && data[1].get<bool>();
        if (PlatformStatus::CurrentVRPlatform() == PlatformStatus::VRPlatform::OCULUS && showsPlatformAvatar &&
            Game_InfoProvider::ShowOtherOculusAvatars()) {
            // Only the renderers are switched off, which hides the simple avatar beneath the
            // platform avatar while its part objects stay active.
            for (const auto& part : orvexPartsToDisable) {
                if (!part) continue;
                if (auto* r = part->GetComponent<engine::Renderer>()) r->SetEnabled(false);
            }
        }
        if (personalSpacePlatformCollider) personalSpacePlatformCollider->SetActive(false);
        const std::string bound = BoundUserId();
        // The two ids are compared only when both are known. The flag set here is shared with
        // OnSerializeView, so one player's mismatch is logged once and not with each record.
        if (data.is_array() && !data.empty() && data[0].is_string() && !bound.empty() &&
            data[0].get<std::string>() != bound) {
            engine::Log::Warning("rooms: player " + std::to_string(OwnerActorNumber()) + " was made as user \"" +
                                 data[0].get<std::string>() + "\"; the room knows it as \"" + bound + "\"");
            m_reportedIdMismatch = true;
        }
        ownerId = bound;
    }

    // Another player's copy is that player's from the start when the room
    // knows its owner: until its first record it would otherwise carry the
    // local user's id, and its row would read and store our own volume.
    // Otherwise the id the room was joined with: the server bound it, and the
    // events that name this player must carry it, even when the platform's id
    // has come since (it takes effect at the next connection).
    const std::string joinedAs = Rooms().inRoom() ? Rooms().localPlayer().userId : std::string();
    // ownerId is empty for the local player, which then takes the id it joined with, or the
    // platform's id outside a room. A remote copy whose owner the room does not know takes the
    // same route until its first whole record.
    if (!ownerId.empty())
        id = ownerId;
    else
        id = joinedAs.empty() ? UserManager::GetUserID() : joinedAs;
    hasTargetSong = true;
    isMuted = true;
    wins = 0;
    isSetAsReady = inGame = readyForSync = currentlyPlaying = false;
    avatarPositionIndex = -1;
    personalSpaceTransform = personalSpacePlatformCollider ? personalSpacePlatformCollider->transform() : nullptr;
    // Called once the id and the flags hold their starting values, so whatever reads this player
    // during the refresh finds a complete one.
    if (Game_InfoProvider::s_instance) Game_InfoProvider::s_instance->RefreshSessionRooms(this);
    // The object must outlive the change between menu and song scenes, as it holds the player's
    // state for the whole stay in the room.
    engine::Object::DontDestroyOnLoad(gameObject());
}

void OrvexSessionPlayer::OnEnable()
{
    if (engine::Text* label = avatarNickname.get()) {
        const engine::Room* room = Rooms().currentRoom();
        const engine::RoomPlayer* owner = room ? room->Player(OwnerActorNumber()) : nullptr;
        // Another player's name must not restyle this menu.
        label->setText(owner ? engine::RichText::Strip(owner->nickName) : std::string());
    }
    // A zero token means that no hook is attached. The test keeps a second enable from adding
    // another, and OnDisable sets the token back to zero after removing it.
    if (isMine && m_sceneLoaded == 0) {
        m_sceneLoaded = engine::SceneManager::sceneLoaded().Add([this](engine::Scene, engine::LoadSceneMode) {
            // Each scene may log a missing lip sync source once more, and brings its own
            // controller objects to attach to.
            m_lipSyncMissingLogged = false;
            SetControllersEvents();
        });
    }
}

void OrvexSessionPlayer::OnDisable()
{
    if (m_sceneLoaded != 0) {
        engine::SceneManager::sceneLoaded().Remove(m_sceneLoaded);
        m_sceneLoaded = 0;
    }
}

void OrvexSessionPlayer::OnDestroy()
{
    // The handlers capture this object, so they have to go before it does; a button press would
    // otherwise call into a destroyed player.
    RemoveControllerHandlers();
    // Cleared only if it still points here, so a newer local player that has already registered is
    // not lost.
    if (LocalPlayerInstance == this) LocalPlayerInstance = nullptr;
}

// --- offsets and poses ---

engine::Vector3 OrvexSessionPlayer::AvatarHeadPosition() const
{
    return avatarObservable ? avatarObservable->correctPlayerPosHead : engine::Vector3();
}

engine::Vector3 OrvexSessionPlayer::AvatarLeftHandPosition() const
{
    return avatarObservable ? avatarObservable->correctPlayerPosLeftHand : engine::Vector3();
}

engine::Vector3 OrvexSessionPlayer::AvatarRightHandPosition() const
{
    return avatarObservable ? avatarObservable->correctPlayerPosRightHand : engine::Vector3();
}

engine::Vector3 OrvexSessionPlayer::LobbyRoomAdjustPositionOffset() const
{
    // While frozen, the offsets stored at the moment of freezing are used, so changing the room
    // adjustment in the menu does not move the avatar the others see.
    return multiplayerLobbyPositionFrozenForMenu ? lobbyRoomAdjustPositionOffset
                                                 : Game_InfoProvider::RoomAdjustPositionVector();
}

engine::Vector3 OrvexSessionPlayer::LobbyRoomAdjustRotationOffset() const
{
    return multiplayerLobbyPositionFrozenForMenu ? lobbyRoomAdjustRotationOffset
                                                 : Game_InfoProvider::RoomAdjustRotationVector();
}

engine::Vector3 OrvexSessionPlayer::TotalAvatarPositionOffset() const
{
    // With a room adjustment of (1, 0, 0) and a menu offset of (0, 0, 2) the result is (-1, 0, 2).
    return -LobbyRoomAdjustPositionOffset() + activeMenuAvatarOffset;
}

engine::Vector3 OrvexSessionPlayer::TotalAvatarRotationOffset() const { return -LobbyRoomAdjustRotationOffset(); }

// The three tracked transforms are used without a test, so a caller must have found that none is
// null, as both callers do. The offset is applied to positions only; rotations are passed on as
// they are.
void OrvexSessionPlayer::WritePoses()
{
    AvatarObservableTransform* avatar = avatarObservable.get();
    if (!avatar) return;
    const engine::Vector3 offset = TotalAvatarPositionOffset();
    avatar->SetCorrectPlayerPosHead(HDMTransform->position() + offset);
    avatar->SetCorrectPlayerRotHead(HDMTransform->rotation());
    avatar->SetCorrectPlayerPosLeftHand(LeftController->position() + offset);
    avatar->SetCorrectPlayerRotLeftHand(LeftController->rotation());
    avatar->SetCorrectPlayerPosRightHand(RightController->position() + offset);
    avatar->SetCorrectPlayerRotRightHand(RightController->rotation());
}

void OrvexSessionPlayer::FreezeMultiplayerLobbyPositionForMenu(bool freeze)
{
    if (!isMine || inGame || !HDMTransform || !RightController || !LeftController) return;
    // The offsets are stored and the poses written before the flag changes, so a freeze holds the
    // pose of this very moment. Unfreezing takes the same steps, and LateUpdate resumes writing on
    // later frames.
    lobbyRoomAdjustPositionOffset = Game_InfoProvider::RoomAdjustPositionVector();
    lobbyRoomAdjustRotationOffset = Game_InfoProvider::RoomAdjustRotationVector();
    WritePoses();
    multiplayerLobbyPositionFrozenForMenu = freeze;
}

void OrvexSessionPlayer::SetAvatarTransforms()
{
    // A name that is not found leaves a null handle without an exception; LateUpdate calls again
    // each frame until all three are there.
    try {
        HDMTransform = FoundTransform("HeadsetFollower");
        RightController = FoundTransform("RightController");
        LeftController = FoundTransform("LeftController");
    } catch (const std::exception&) {
        if (avatarWrap) avatarWrap->SetActive(false);
    }
}

// --- controllers, lip sync, power-ups ---

void OrvexSessionPlayer::RemoveControllerHandlers()
{
    using Events = engine::VRControllerEvents;
    auto remove = [](engine::Handle<Events>& source, std::vector<Events::ControllerEvent::Token>& tokens) {
        if (Events* e = source.get()) {
            for (std::size_t i = 0; i < tokens.size(); ++i) {
                // The order must match the one in which SetControllersEvents stores its tokens.
                // Tokens 0 to 3 are trigger pressed, trigger released, grip pressed and grip
                // released, so token 2 is removed from GripPressed.
                Events::ControllerEvent* events[] = {&e->TriggerPressed, &e->TriggerReleased, &e->GripPressed,
                                                     &e->GripReleased};
                events[i % 4]->Remove(tokens[i]);
            }
        }
        // The tokens are dropped even when their source is gone, since they mean nothing to the
        // controller attached next.
        tokens.clear();
    };
    remove(rightEvents, m_rightTokens);
    remove(leftEvents, m_leftTokens);
}

void OrvexSessionPlayer::SetControllersEvents()
{
    if (!isMine) return;
    try {
        // Old handlers go first, because this runs in Awake and again at each scene load. If a
        // controller survived the load, a second set would make one press count twice.
        RemoveControllerHandlers();
        engine::GameObject* right = engine::GameObject::Find("RightController");
        engine::GameObject* left = engine::GameObject::Find("LeftController");
        rightEvents = right ? right->GetComponent<engine::VRControllerEvents>() : nullptr;
        leftEvents = left ? left->GetComponent<engine::VRControllerEvents>() : nullptr;
        auto hook = [this](engine::VRControllerEvents* e, bool isRight,
                           std::vector<engine::VRControllerEvents::ControllerEvent::Token>& tokens) {
            if (!e) return;
            // The outer call fixes which button and which direction, and returns the listener
            // itself. A right grip release thus arrives as (true, false, false), first at the
            // player's own handler and then at controllerButton.
            auto handler = [this, isRight](bool trigger, bool pressed) {
                return [this, isRight, trigger, pressed](engine::VRControllerEvents&,
                                                         const engine::ControllerInteractionEventArgs&) {
                    OnControllerButton(isRight, trigger, pressed);
                    controllerButton.Raise(isRight, trigger, pressed);
                };
            };
            tokens.push_back(e->TriggerPressed.Add(handler(true, true)));
            tokens.push_back(e->TriggerReleased.Add(handler(true, false)));
            tokens.push_back(e->GripPressed.Add(handler(false, true)));
            tokens.push_back(e->GripReleased.Add(handler(false, false)));
        };
        hook(rightEvents.get(), true, m_rightTokens);
        hook(leftEvents.get(), false, m_leftTokens);
    } catch (const std::exception&) {
        // Hooked again at the next scene load.
    }
}

void OrvexSessionPlayer::ToggleLipSyncAudio(bool recording)
{
    // The source is searched for only while the handle is empty, so finding it once ends the
    // search until that object is gone.
    if (!LipSyncAudioSource) {
        engine::GameObject* sdk = engine::GameObject::FindWithTag("Avatar2SDK");
        engine::AudioSource* source = sdk ? sdk->GetComponent<engine::AudioSource>() : nullptr;
        if (!source) {
            // Asked each frame: written each frame it grew the log by megabytes an hour.
            if (!m_lipSyncMissingLogged)
                Game_InfoProvider::WriteToLogFile(
                    "Error hooking up SampleInputManager for Oculus Avatar in Start. LipSync likely fail");
            m_lipSyncMissingLogged = true;
            return;
        }
        LipSyncAudioSource = source;
    }
    engine::AudioSource* source = LipSyncAudioSource.get();
    // This is called every frame, so playback is touched only when it differs from the recording
    // state; a source already playing is not started again.
    if (recording && !source->isPlaying())
        source->Play();
    else if (!recording && source->isPlaying())
        source->Stop();
}

void OrvexSessionPlayer::ActivatePowerup()
{
    // A power-up needs a song under way: without a driver the press is ignored, and so it is when
    // no RunningSong is found.
    if (!SessionPlayerScene::DriverUp()) return;
    if (RunningSong* song = engine::SceneSingletons::Find<RunningSong>()) song->ActivatePowerup();
}

namespace {

// Lets room events reach the local player without holding a pointer to it. The player is looked up
// at each call, and when there is none the setters do nothing while the getters give false or an
// empty string.
class LocalPlayerLink : public RoomLocalPlayer {
public:
    bool LocalPlayerReady() const override { return Me() && Me()->isSetAsReady; }
    void SetLocalInGame() override
    {
        if (SessionPlayerState* p = Me()) p->inGame = true;
    }
    void InitStatsData() override
    {
        if (SessionPlayerState* p = Me(); p && p->SessionStats()) p->SessionStats()->InitStatsData();
    }
    void ResetLocalWins() override
    {
        if (SessionPlayerState* p = Me()) p->wins = 0;
    }
    std::string LocalSessionPlayerId() const override { return Me() ? Me()->id : std::string(); }
    void SetGlobalMuted(const std::string& userId, bool muted) override
    {
        if (!Game_InfoProvider::s_instance) return;
        // The loop does not stop at the first match, so each slot with this id is set. On another
        // player's copy the value lasts until the next whole record, which carries the owner's.
        for (const auto& slot : Game_InfoProvider::s_instance->SessionPlayers) {
            if (SessionPlayerState* p = slot.get(); p && p->id == userId) p->globalMuted = muted;
        }
    }

private:
    static SessionPlayerState* Me() { return SessionPlayerScene::LocalSessionPlayer(); }
};

}  // namespace

RoomLocalPlayer& OrvexSessionPlayer::ForRoomEvents()
{
    // The static object lives until the program ends, so the pointer kept in RoomEventHooks stays
    // valid after the player that installed it is destroyed.
    static LocalPlayerLink link;
    return link;
}

// --- each frame ---

void OrvexSessionPlayer::LateUpdate()
{
    if (!Rooms().isConnected()) return;
    if (isMine && !inGame) {
        // When a transform is missing, this frame only searches for it and the poses are written
        // from the next frame on. Transforms lost with a scene are found again in the same way.
        if (!HDMTransform || !RightController || !LeftController) {
            SetAvatarTransforms();
        } else if (!multiplayerLobbyPositionFrozenForMenu) {
            lobbyRoomAdjustPositionOffset = Game_InfoProvider::RoomAdjustPositionVector();
            lobbyRoomAdjustRotationOffset = Game_InfoProvider::RoomAdjustRotationVector();
            WritePoses();
        }
    }
    if (isMine) {
        speaking = voiceView && voiceView->isRecording;
        ToggleLipSyncAudio(speaking);
    } else {
        // A remote copy has no recorder of its own; it takes its speaking state from the voice
        // view's playback, which replaces the streamed value on the next frame.
        speaking = wasSpeaking = voiceView && voiceView->isSpeaking;
        UpdateVisibility();
    }
    // Readiness for sync holds only inside a song, so a value left over from the last one is
    // cleared as soon as inGame is false.
    if (readyForSync && !inGame) readyForSync = false;
    // This return skips everything below it: head audio, the voice step and push-to-talk. Lip sync
    // and visibility have been handled by then and still run.
    if (Game_InfoProvider::s_instance && Game_InfoProvider::VoiceChat() == 1 && SessionPlayerScene::DriverUp()) return;
    UpdateHeadAudio();
    if (isMine) {
        VoiceFrameStep(engine::Time::deltaTime());
        pushToTalk.Raise();
    }
}

namespace {

// Asked only once the cheaper checks pass: remote copies ask every frame.
bool MenuAllowsAvatarView()
{
    const SessionPlayerMenu* menu = engine::SceneSingletons::Find<SessionPlayerMenu>();
    return menu && menu->AllowMultiplayerAvatarView();
}

}  // namespace

void OrvexSessionPlayer::UpdateVisibility()
{
    engine::GameObject* wrap = avatarWrap.get();
    if (!wrap) return;
    // The tests run from left to right, so the search for the menu is skipped unless the menu
    // scene and both controllers are up. Of the two no-go tests, one asks the position controller
    // and the other this player's own flag; either one hides the avatar.
    const bool show = SessionPlayerScene::MenuSceneUp() && MultiplayerRoomController::Instance &&
                      MultiplayerAvatarPositionController::s_instance && MenuAllowsAvatarView() &&
                      !MultiplayerAvatarPositionController::IsInNoGoZone() && !hideFromLobby && !hideAvatar &&
                      !inGame && !isInNoGoZone;
    // The wrap is switched only on a change, as this runs every frame. OculusAvatarObservable also
    // reads its active state before it loads a remote avatar.
    if (wrap->activeSelf() != show) wrap->SetActive(show);
}

void OrvexSessionPlayer::UpdateHeadAudio()
{
    SessionPlayerState* local = SessionPlayerScene::LocalSessionPlayer();
    engine::AudioSource* head = headAudioSource.get();
    if (!local || !head) return;
    // The source's spatialize flag doubles as the record of the present mode, so the setters run
    // once per change. In mixed states, such as the local player in a song while the menu scene is
    // up, neither branch applies and the mode stays as it is.
    const bool menu = SessionPlayerScene::MenuSceneUp();
    if (local->inGame && !menu) {
        // Voices are heard flat during a song.
        if (head->spatialize()) {
            head->setSpatialBlend(0.0f);
            head->setSpatialize(false);
        }
    } else if (!local->inGame && !inGame && menu && !head->spatialize()) {
        // In the menu room they come from the avatar's head.
        head->setSpatialBlend(1.0f);
        head->setSpatialize(true);
    }
}

// --- the stream ---

void OrvexSessionPlayer::OnSerializeView(engine::RoomStream& stream)
{
    // The order and types of these 13 values are the record's format; the reader below takes them
    // in the same sequence, so a change on one side needs the same change on the other.
    if (stream.IsWriting()) {
        stream.SendNext(isSetAsReady);
        stream.SendNext(inGame);
        stream.SendNext(wins);
        stream.SendNext(hasTargetSong);
        stream.SendNext(id);
        // The two mutes are merged here: a player muted only by the room sends true, and the
        // room's part follows again as value 10.
        stream.SendNext(isMuted || globalMuted);
        stream.SendNext(speaking);
        stream.SendNext(readyForSync);
        stream.SendNext(currentlyPlaying);
        stream.SendNext(globalMuted);
        stream.SendNext(hideAvatar);
        stream.SendNext(hideFromLobby);
        stream.SendNext(avatarPositionIndex);
        return;
    }
    // All 13 values are read into temporaries before any field changes, so a short or mistyped
    // record cannot leave the player half updated.
    auto ready = stream.ReceiveNext<bool>();
    auto game = stream.ReceiveNext<bool>();
    auto won = stream.ReceiveNext<int>();
    auto target = stream.ReceiveNext<bool>();
    auto user = stream.ReceiveNext<std::string>();
    auto muted = stream.ReceiveNext<bool>();
    auto talking = stream.ReceiveNext<bool>();
    auto sync = stream.ReceiveNext<bool>();
    auto playing = stream.ReceiveNext<bool>();
    auto roomMuted = stream.ReceiveNext<bool>();
    auto hidden = stream.ReceiveNext<bool>();
    auto lobbyHidden = stream.ReceiveNext<bool>();
    auto platform = stream.ReceiveNext<int>();
    // A record that is not whole changes nothing.
    if (!ready || !game || !won || !target || !user || !muted || !talking || !sync || !playing || !roomMuted ||
        !hidden || !lobbyHidden || !platform)
        return;
    isSetAsReady = *ready;
    inGame = *game;
    wins = *won;
    hasTargetSong = *target;
    const std::string bound = BoundUserId();
    // If the room has bound no id, the streamed one is accepted. Otherwise a differing id is
    // replaced by the bound one with each record, while the warning is written only once.
    if (!bound.empty() && *user != bound) {
        if (!m_reportedIdMismatch) {
            engine::Log::Warning("rooms: player " + std::to_string(OwnerActorNumber()) + " streams user \"" + *user +
                                 "\"; the room knows it as \"" + bound + "\"");
            m_reportedIdMismatch = true;
        }
        id = bound;
    } else {
        id = *user;
    }
    // Value 6 before value 10: the room-wide mute of the last update counts.
    isMuted = *muted || globalMuted;
    speaking = *talking;
    readyForSync = *sync;
    currentlyPlaying = *playing;
    // Stored after isMuted was worked out, so lifting a room mute shows one record late: the first
    // record with both values false still gives false || true, and the next gives false.
    globalMuted = *roomMuted;
    hideAvatar = *hidden;
    hideFromLobby = *lobbyHidden;
    avatarPositionIndex = *platform;
}

std::string OrvexSessionPlayer::Nickname() const
{
    const engine::Room* room = Rooms().currentRoom();
    const engine::RoomPlayer* owner = room ? room->Player(OwnerActorNumber()) : nullptr;
    // Markup is stripped as on the avatar's label, so a name cannot restyle the text it is placed
    // in; an unknown owner gives an empty name.
    return owner ? engine::RichText::Strip(owner->nickName) : std::string();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::OrvexSessionPlayer);
// pushToTalk is raised at the end of LateUpdate, so a listener hears nothing on frames that return
// early, such as while disconnected.
ENGINE_DORMANT_MEMBER_EVENT_HOOK(
    orvex::OrvexSessionPlayer, pushToTalk,
    "an extra listener: the player's own voice step runs push-to-talk each frame, and nothing else listens to it");
ENGINE_DORMANT_MEMBER_EVENT_HOOK(orvex::OrvexSessionPlayer, controllerButton,
                                 "an extra listener: the player's own voice and power-up handlers take the controller "
                                 "buttons, and nothing else listens to them");
