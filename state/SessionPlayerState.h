#pragma once

#include "state/SessionPlayerBadge.h"
#include "state/SessionStatsRecord.h"

#include <string>
#include <vector>

namespace orvex {

// What every part of the game may read and write of a room player's
// networked object (OrvexSessionPlayer, in the rooms library, derives from
// it): its streamed room state, whose object it is and its statistics.
// The settings object's session-player table holds these.
class SessionPlayerState : public SessionPlayerBadge {
public:
    // --- the room state every copy streams (own copy writes, others read) ---
    bool isSetAsReady = false;
    bool inGame = false;
    int wins = 0;
    bool hasTargetSong = true;
    std::string id;
    // The local talk gate: true while the player is not talking.
    bool isMuted = false;
    bool speaking = false;
    bool readyForSync = false;
    bool currentlyPlaying = false;
    bool globalMuted = false;
    bool hideAvatar = false;
    bool hideFromLobby = false;
    int avatarPositionIndex = -1;
    // Not streamed: the lobby's no-go zone.
    bool isInNoGoZone = false;

    // This client owns the object (set before Awake, as the network makes it).
    bool isMine = false;
    // The room actor that owns the object; 0 when it was not made by the room.
    virtual int OwnerActorNumber() const { return 0; }
    // The player's statistics; none on an object without them.
    virtual SessionStatsRecord* SessionStats() { return nullptr; }
    const SessionStatsRecord* SessionStats() const { return const_cast<SessionPlayerState*>(this)->SessionStats(); }
    // The statistics' score; 0 for an object without statistics.
    int StatsScore() const { return SessionStats() ? SessionStats()->score : 0; }

    virtual bool IsLocal() const { return isMine; }
    virtual std::string Nickname() const { return {}; }
    // The local player only: stops sending its voice for the play, and
    // restores it afterwards unless the player is muted for everyone.
    virtual void ForceMuteMe() {}
    virtual void ForceUnMuteMe() {}

    // Every room player of the scene, in the order they were made.
    static std::vector<SessionPlayerState*> All();
    // This client's own room player, or none.
    static SessionPlayerState* Local();

    bool IsSetAsReady() const { return isSetAsReady; }
    void SetIsSetAsReady(bool v) { isSetAsReady = v; }
    bool InGame() const { return inGame; }
    void SetInGame(bool v) { inGame = v; }
    int Wins() const { return wins; }
    void SetWins(int v) { wins = v; }
    bool HasTargetSong() const { return hasTargetSong; }
    void SetHasTargetSong(bool v) { hasTargetSong = v; }
    const std::string& Id() const { return id; }
    void SetId(std::string v) { id = std::move(v); }
    bool Speaking() const { return speaking; }
    void SetSpeaking(bool v) { speaking = v; }
    bool ReadyForSync() const { return readyForSync; }
    void SetReadyForSync(bool v) { readyForSync = v; }
    bool CurrentlyPlaying() const { return currentlyPlaying; }
    void SetCurrentlyPlaying(bool v) { currentlyPlaying = v; }
    bool GlobalMuted() const { return globalMuted; }
    void SetGlobalMuted(bool v) { globalMuted = v; }
    int AvatarPositionIndex() const { return avatarPositionIndex; }
    void SetAvatarPositionIndex(int v) { avatarPositionIndex = v; }
    bool HideAvatar() const { return hideAvatar; }
    void SetHideAvatar(bool v) { hideAvatar = v; }
    bool IsInNoGoZone() const { return isInNoGoZone; }
    void SetIsInNoGoZone(bool v) { isInNoGoZone = v; }
    bool HideFromLobby() const { return hideFromLobby; }
    void SetHideFromLobby(bool v) { hideFromLobby = v; }

    // Reads the gate or the room-wide mute. Writing false reopens the gate
    // only as far as the room-wide mute allows.
    bool Muted() const { return isMuted || globalMuted; }
    void SetMuted(bool muted) { isMuted = muted ? true : globalMuted; }
};

}  // namespace orvex
