#pragma once

#include "engine/math/Vector3.h"
#include "engine/services/RoomService.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace orvex {

// The room's wire format for the whole game: what each room event carries
// (items in order, with their types), the custom room properties and the
// options every room is made with.
namespace RoomKeys {
inline constexpr const char* LastTrack = "com.orvex.lastTrack";
inline constexpr const char* IsPlaying = "com.orvex.isPlaying";
inline constexpr const char* EstimateTime = "com.orvex.estimateTime";
inline constexpr const char* HostUsername = "com.orvex.hostUsername";
inline constexpr const char* RoomLevel = "com.orvex.RoomLevel";
inline constexpr const char* BannedPlayers = "com.orvex.bannedPlayers";
inline constexpr const char* MutedPlayers = "com.orvex.mutedPlayers";
inline constexpr const char* PowerupsActive = "com.orvex.PowerupsActive";
}  // namespace RoomKeys

// The codes only the room's master may raise; receivers drop them from
// anyone else.
inline const std::set<std::uint8_t> kHostOnlyRoomEvents{1, 2, 3, 5, 6, 8, 9, 12};

// The badge's custom type code in room events.
inline constexpr std::uint8_t kDecalTypeCode = 0;

// The power-up switches that event 8 carries after the mode flag.
struct PowerupSwitches {
    bool scoreMultiplier = false;
    int scoreMultiplierBonus = 0;
    bool vanishNotes = false;
    bool zWarp = false;
    bool shieldPowerup = false;
    bool colorPowerup = false;
    bool prismatic = false;
    bool zorbits = false;
    bool smol = false;
    bool enbiggen = false;
};

namespace RoomEvents {

// Event 1: the song hand-over, 21 items from the sender's settings.
nlohmann::json SelectedTrackItems(const std::string& trackName, const std::string& trackAuthor,
                                  const std::string& leaderboardHash, bool forceStageExperienceOnPlay);
// The switches as the room's power-up rules hold them now: what the host's
// event 8 sends and every receiver's event 8 writes back.
PowerupSwitches CurrentPowerupSwitches();
// Event 8: the power-up mode and the switches, 11 items.
nlohmann::json SelectedPowerupsItems(bool powerupModeEnabled, const PowerupSwitches& switches);
// Event 7: 6 items; "Andromeda" stands for a sender not among the placements.
nlohmann::json PowerupActivatedItems(int powerupType, int senderActor, int senderPlacement, int targetActor,
                                     const std::string& senderNickname);

// Event 8 as the room's players apply it: while connected and in a room,
// the mode and the ten switches at once (a missing or mistyped item changes
// nothing, clears the local player's ready flag and is logged), and the host
// stores whether power-ups are on in the room; outside a room it disconnects.
void HandleSelectedPowerupsData(const nlohmann::json& items);

// "com.orvex.RoomLevel" for a received difficulty: 2 for 3 and 4, else 1.
int RoomLevelFor(int difficulty);

// Every room the game makes or joins-or-makes: at most 10 players, user ids
// published, the four listed keys in their order.
engine::RoomOptions MakeRoomOptions(bool isVisible);

// Code 2 at the menu, once a song start was asked: without a selected song
// or unless the local player is set as ready, only its statistics reset;
// otherwise the start counter opens, the player is in game and its
// statistics reset (all on the main thread), and the room learns the song's
// length and that it plays.
void ReceiveTryLevelStart(const std::string& selectedSongName, int songDurationSeconds);

}  // namespace RoomEvents

// The local room player as the room events reach it: its readiness and
// in-game mark at a song start (code 2), its statistics reset, its wins
// (event 3), its id (a ban, event 5) and the room-wide mute of any player
// (event 9). Each acts on the settings object's table, whose local entry is
// the one the room was joined with; with no entry nothing changes.
// OrvexSessionPlayer (multiplayer) answers with its stateless link
// (OrvexSessionPlayer::ForRoomEvents) and hands it over when the first own
// copy wakes; the room makes that copy from the template "OrvexSessionPlayer"
// once the menu room's lobby joins a room. Main thread only.
class RoomLocalPlayer {
public:
    virtual ~RoomLocalPlayer() = default;
    virtual bool LocalPlayerReady() const = 0;
    virtual void SetLocalInGame() = 0;
    virtual void InitStatsData() = 0;
    virtual void ResetLocalWins() = 0;
    // Empty while the table has no local entry.
    virtual std::string LocalSessionPlayerId() const = 0;
    virtual void SetGlobalMuted(const std::string& userId, bool muted) = 0;
};

// The play's power-up manager as event 7 reaches it: whether it runs, and
// the event with the actor the room says sent it (it throws for items it
// cannot read; the receiver logs that). PowerupManager (powerups; the driver
// of every stage scene makes one and starts it for a room play with
// power-ups on) answers with its stateless link (PowerupManager::ForRoom),
// which reads the current manager when called: its start hands the link over,
// and the current manager takes it back when it goes. Main thread only.
class RoomPowerups {
public:
    virtual ~RoomPowerups() = default;
    virtual bool PowerupManagerActive() const = 0;
    virtual void ReceivePowerupEvent(const nlohmann::json& items, int senderActor) = 0;
};

// What the receivers of room events hand on to parts of the game that come
// later (the driver is found in the scene, state/RoomDriver.h, as are the
// room panel, the lobby space and the menu, state/RoomGlue.h's RoomPanelView,
// RoomLobbySpace and RoomMenu). Each is null until that part hands itself
// over; an event whose receiver is missing is dropped.
struct RoomEventHooks {
    // See RoomLocalPlayer: kept once handed over, as it holds nothing.
    static inline RoomLocalPlayer* localPlayer = nullptr;
    // See RoomPowerups.
    static inline RoomPowerups* powerups = nullptr;

    static void Reset();
};

}  // namespace orvex
