// The session player's talk gate: push-to-talk buttons and their hold, the
// open microphone, the host's room-wide mute, lobby-only voice, the forced
// mute around a song, and the music's dip while others talk.
#include "multiplayer/OrvexSessionPlayer.h"

#include "charts/SongListMenu.h"
#include "engine/core/SceneSingletons.h"
#include "engine/services/RoomService.h"
#include "engine/services/VoiceClient.h"
#include "multiplayer/SessionPlayerScene.h"
#include "state/Game_InfoProvider.h"
#include "state/RunningSong.h"

namespace orvex {

namespace {

// Without a settings object the values a missing settings record gives.
int PushToTalkSetting() { return Game_InfoProvider::s_instance ? Game_InfoProvider::PushToTalk() : 0; }
int PowerupButtonSetting() { return Game_InfoProvider::s_instance ? Game_InfoProvider::ActivatePowerupButton() : 4; }
int VoiceChatSetting() { return Game_InfoProvider::s_instance ? Game_InfoProvider::VoiceChat() : 0; }

// Lobby-only voice leaves the recorder alone while a song's stage is up.
bool LobbyOnlyVoiceInSong() { return VoiceChatSetting() == 1 && SessionPlayerScene::DriverUp(); }

void SetTransmit(bool on) { engine::RoomService::Instance().SetVoiceTransmitEnabled(on); }

// Button codes of both settings: 1 either trigger, 2 either grip, 3 left
// trigger, 4 right trigger.
bool IsLeftTrigger(int code) { return code == 1 || code == 3; }
bool IsRightTrigger(int code) { return code == 1 || code == 4; }
bool IsGrip(int code) { return code == 2; }

}  // namespace

void OrvexSessionPlayer::SetRecorderStatus()
{
    if (!isMine) return;
    if (globalMuted) {
        // The host's mute wins over every button.
        if (voiceView) SetTransmit(false);
        return;
    }
    if (LobbyOnlyVoiceInSong() || !voiceView) return;
    SetTransmit(!(PushToTalkSetting() >= 1 && isMuted));
}

void OrvexSessionPlayer::NormalizeMe()
{
    if (!isMine || !voiceView) return;
    isMuted = true;
    SetTransmit(false);
}

void OrvexSessionPlayer::ForceMuteMe()
{
    if (!isMine || !voiceView) return;
    prevMuteStatus = engine::RoomService::Instance().voiceTransmitEnabled();
    SetTransmit(false);
}

void OrvexSessionPlayer::ForceUnMuteMe()
{
    if (!isMine || !voiceView) return;
    // A room-wide mute set during the song holds.
    SetTransmit(prevMuteStatus && !globalMuted);
}

// --- buttons ---

void OrvexSessionPlayer::OnControllerButton(bool right, bool trigger, bool pressed)
{
    if (trigger) {
        if (pressed)
            right ? OnRightTriggerPressed() : OnLeftTriggerPressed();
        else
            right ? OnRightTriggerRelease() : OnLeftTriggerRelease();
    } else {
        if (pressed)
            right ? OnRightGripPressed() : OnLeftGripPressed();
        else
            right ? OnRightGripReleased() : OnLeftGripReleased();
    }
}

void OrvexSessionPlayer::OnLeftTriggerPressed()
{
    if (!isMine) return;
    if (IsLeftTrigger(PushToTalkSetting())) leftGripDown = true;
    if (IsLeftTrigger(PowerupButtonSetting())) ActivatePowerup();
}

void OrvexSessionPlayer::OnRightTriggerPressed()
{
    if (!isMine) return;
    if (IsRightTrigger(PushToTalkSetting())) rightGripDown = true;
    if (IsRightTrigger(PowerupButtonSetting())) ActivatePowerup();
}

void OrvexSessionPlayer::OnLeftGripPressed()
{
    if (!isMine) return;
    if (IsGrip(PushToTalkSetting())) leftGripDown = true;
    if (IsGrip(PowerupButtonSetting())) ActivatePowerup();
}

void OrvexSessionPlayer::OnRightGripPressed()
{
    if (!isMine) return;
    if (IsGrip(PushToTalkSetting())) rightGripDown = true;
    if (IsGrip(PowerupButtonSetting())) ActivatePowerup();
}

void OrvexSessionPlayer::CloseTalkGate()
{
    isMuted = true;
    SetRecorderStatus();
    lastTriggerHold = 0.0f;
}

// A release closes the gate only when the other side's button is not held,
// so with either trigger or either grip the gate stays open on the other.
// The trigger releases also act on a flag their side's grip set: the two
// share one flag per side.
void OrvexSessionPlayer::OnLeftTriggerRelease()
{
    if (!isMine || !(IsLeftTrigger(PushToTalkSetting()) || leftGripDown)) return;
    if (!rightGripDown) CloseTalkGate();
    leftGripDown = false;
}

void OrvexSessionPlayer::OnRightTriggerRelease()
{
    if (!isMine || !(IsRightTrigger(PushToTalkSetting()) || rightGripDown)) return;
    if (!leftGripDown) CloseTalkGate();
    rightGripDown = false;
}

void OrvexSessionPlayer::OnLeftGripReleased()
{
    if (!isMine || !IsGrip(PushToTalkSetting())) return;
    if (!rightGripDown) CloseTalkGate();
    leftGripDown = false;
}

void OrvexSessionPlayer::OnRightGripReleased()
{
    if (!isMine || !IsGrip(PushToTalkSetting())) return;
    if (!leftGripDown) CloseTalkGate();
    rightGripDown = false;
}

// --- each frame ---

void OrvexSessionPlayer::VoiceFrameStep(float deltaTime)
{
    if (!isMine || LobbyOnlyVoiceInSong()) return;
    const int pushToTalk = PushToTalkSetting();
    if (pushToTalk > 0 && (leftGripDown || rightGripDown) && (isMuted || globalMuted)) {
        // Opens in the first frame the button has been held long enough; the
        // hold keeps counting while the host's mute keeps the gate shut.
        if (lastTriggerHold >= GRIP_HOLD_TIME) {
            isMuted = globalMuted;
            SetRecorderStatus();
        }
        lastTriggerHold += deltaTime;
    }
    if (voiceView && pushToTalk == 0 && (isMuted || globalMuted)) {
        // The open microphone follows the host's mute frame by frame.
        isMuted = globalMuted;
        SetRecorderStatus();
    }
    DuckForOtherSpeakers();
}

// --- the music's dip ---

void OrvexSessionPlayer::FadeMusicForVoice(float volumeFactor) const
{
    // Each fade consults the fade setting itself.
    if (inGame) {
        if (RunningSong* song = engine::SceneSingletons::Find<RunningSong>()) song->FadeSongForVoiceChat(volumeFactor);
    } else if (SongListSortPanel* menu = engine::SceneSingletons::Find<SongListSortPanel>()) {
        menu->FadeSongForVoiceChat(volumeFactor);
    }
}

void OrvexSessionPlayer::OnStartSpeaking()
{
    if (!isMine || isMuted || globalMuted) return;
    FadeMusicForVoice(0.5f);
    fadedMusic = true;
}

void OrvexSessionPlayer::OnStopSpeaking()
{
    if (!isMine || !fadedMusic) return;
    FadeMusicForVoice(1.0f);
    fadedMusic = false;
}

void OrvexSessionPlayer::DuckForOtherSpeakers()
{
    // The music dips while anyone else in the room is heard, whatever this
    // player's own gate: a player on push-to-talk listens with it closed.
    bool othersTalking = false;
    if (Game_InfoProvider::s_instance) {
        for (const auto& slot : Game_InfoProvider::s_instance->SessionPlayers) {
            const SessionPlayerState* p = slot.get();
            if (p && p != this && !p->isMine && p->speaking && !p->globalMuted) othersTalking = true;
        }
    }
    if (othersTalking && !fadedMusic) {
        FadeMusicForVoice(0.5f);
        fadedMusic = true;
    } else if (!othersTalking) {
        OnStopSpeaking();
    }
}

// --- the voice link ---

void SessionVoiceView::Update()
{
    engine::VoiceClient* voice = engine::RoomService::Instance().voice();
    engine::NetworkView* view = networkView.get();
    // The in-process stand-in has no voice: the fields are set from outside.
    if (!voice || !view || view->ownerActorNumber == 0) return;
    if (view->IsMine()) {
        isRecording = voice->isRecording();
        isSpeaking = false;
        return;
    }
    const int actor = view->ownerActorNumber;
    isRecording = false;
    isSpeaking = voice->IsSpeaking(actor);
    engine::AudioSource* source = speakerSource.get();
    if (!source || !voice->isJoined()) return;
    engine::AudioClipPtr clip = voice->StreamClip(actor);
    if (source->clip() != clip) {
        source->setClip(clip);
        source->setLoop(true);
    }
    if (!source->isPlaying()) source->Play();
}

}  // namespace orvex
