#pragma once

#include <string>
#include <vector>

#include "state/SessionPlayerBadge.h"

namespace orvex {

// A room player's figures of one play, written at its end and streamed to
// the other players.
struct OrvexSessionStats {
    int score = 0;
    int totalNotes = 0;
    int perfectHits = 0, goodHits = 0, poorHits = 0;
    float puchForceAverage = 0;
    int maxMultiplier = 0;
    int longestStreaak = 0;
    int totalSpecials = 0, specialsComplete = 0;
    int perfectPoints = 0, goodPoints = 0, poorPoints = 0;
    bool wasGameOver = false;
};

// What the game below the rooms knows of a room player: its streamed flags
// and statistics, whether it is this client's own, its nickname and the
// voice mute around a play. OrvexSessionPlayer (the rooms) derives from this;
// the state object, the driver and the score manager read and write it.
class SessionPlayerState : public SessionPlayerBadge {
public:
    // Loaded the stage and waiting for the song to start together.
    bool readyForSync = false;
    // Playing the song of the room (set at the start, for the room lists).
    bool currentlyPlaying = false;
    // Still in the song: the results wait for every player without it.
    bool inGame = false;
    bool isSetAsReady = false;
    int wins = 0;
    OrvexSessionStats sessionStats;

    virtual bool IsLocal() const { return false; }
    virtual std::string Nickname() const { return {}; }
    // The local player only: stops sending its voice for the play, and
    // restores it afterwards unless the player is muted for everyone.
    virtual void ForceMuteMe() {}
    virtual void ForceUnMuteMe() {}

    // Every room player of the scene, in the order they were made.
    static std::vector<SessionPlayerState*> All();
    // This client's own room player, or none.
    static SessionPlayerState* Local();
};

}  // namespace orvex
