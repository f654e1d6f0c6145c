#pragma once

#include "engine/math/Vector3.h"
#include "engine/services/RoomService.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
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

// What the receivers of room events hand on to parts of the game that come
// later (power-ups, session players; the driver is found in the scene,
// state/RoomDriver.h, as are the room panel, the lobby space and the menu,
// state/RoomGlue.h's RoomPanelView, RoomLobbySpace and RoomMenu). Each
// is empty until that part sets it; an event whose receiver is missing is
// dropped.
struct RoomEventHooks {
    std::function<void()> resetLocalWins;
    std::function<std::string()> localSessionPlayerId;
    std::function<bool()> driverHasPowerupManager;
    std::function<void(const nlohmann::json& items, int senderActor)> receivePowerupEvent;
    std::function<void(const std::string& userId, bool muted)> setGlobalMuted;
    // Code 2 at the menu: whether the local session player is set as ready,
    // then (after the menu's start counter) the in-game mark and the
    // statistics reset.
    std::function<bool()> localPlayerReady;
    std::function<void()> setLocalInGame;
    std::function<void()> initStatsData;

    static RoomEventHooks& Get();
    static void Reset();
};

}  // namespace orvex
