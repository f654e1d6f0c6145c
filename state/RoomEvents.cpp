/*
 * Builds the item arrays that room events carry and applies the received power-up settings and
 * song start. The arrays have no keys, so sender and receiver agree by index alone, and a
 * builder's order cannot change without its reader. Power-up switches travel from PowerupRules
 * through PowerupSwitches into an array, and HandleSelectedPowerupsData takes them back the same
 * way. The local player is reached through a hook that may be null, and the menu is looked up in
 * the scene, so both are tested before use.
 */
#include "state/RoomEvents.h"

#include "state/Game_InfoProvider.h"
#include "state/PowerupRules.h"
#include "state/RoomGlue.h"
#include "state/SessionPlayerState.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneSingletons.h"

#include <stdexcept>

namespace orvex {

namespace RoomEvents {

nlohmann::json SelectedTrackItems(const std::string& trackName, const std::string& trackAuthor,
                                  const std::string& leaderboardHash, bool forceStageExperienceOnPlay)
{
    using G = Game_InfoProvider;
    // The track name is item 0, but the author is item 14, the leaderboard hash 19 and the stage
    // flag 20; the settings fill the places between. The casts send those settings as plain
    // integers.
    return nlohmann::json::array({
        trackName,
        G::CurrentStage(),
        static_cast<int>(G::CurrentDifficultyS()),
        static_cast<int>(G::ModifiersMode()),
        G::AccuracityRadius(),
        G::NotePunchThreshold(),
        G::ColliderSizeTest(),
        G::HoloMode(),
        G::NotLoseMode(),
        G::SpeedLevel(),
        G::NoteSize(),
        G::Obstacles(),
        G::SuddenDeath(),
        G::RainbowMode(),
        trackAuthor,
        G::VanishMode,
        static_cast<int>(G::RotationModeEnabled()),
        G::SpinChallengeModeEnabled(),
        static_cast<int>(G::CurrentSpiralIntensity()),
        leaderboardHash,
        forceStageExperienceOnPlay,
    });
}

nlohmann::json SelectedPowerupsItems(bool powerupModeEnabled, const PowerupSwitches& s)
{
    // Item 2, the bonus, is the only number; the other ten are booleans. Two swapped booleans
    // would still pass the receiver's type checks and set the wrong switches.
    return nlohmann::json::array({powerupModeEnabled, s.scoreMultiplier, s.scoreMultiplierBonus, s.vanishNotes, s.zWarp,
                                  s.shieldPowerup, s.colorPowerup, s.prismatic, s.zorbits, s.smol, s.enbiggen});
}

nlohmann::json PowerupActivatedItems(int powerupType, int senderActor, int senderPlacement, int targetActor,
                                     const std::string& senderNickname)
{
    // Item 4 is always false here. An empty nickname is replaced, so item 5 is never an empty
    // string.
    return nlohmann::json::array({powerupType, senderActor, senderPlacement, targetActor, false,
                                  senderNickname.empty() ? std::string("Andromeda") : senderNickname});
}

PowerupSwitches CurrentPowerupSwitches()
{
    // Filled by position, so this list must follow the member order of PowerupSwitches; the
    // compiler would accept two booleans in the wrong order.
    return PowerupSwitches{PowerupRules::scoreMultiplier,
                           PowerupRules::scoreMultiplierBonus,
                           PowerupRules::vanishNotes,
                           PowerupRules::zWarp,
                           PowerupRules::shieldPowerup,
                           PowerupRules::colorPowerup,
                           PowerupRules::prismatic,
                           PowerupRules::zorbits,
                           PowerupRules::smol,
                           PowerupRules::enbiggen};
}

void HandleSelectedPowerupsData(const nlohmann::json& items)
{
    engine::RoomService& rooms = engine::RoomService::Instance();
    if (!rooms.isConnected() || !rooms.inRoom()) {
        rooms.Disconnect();
        return;
    }
    try {
        // Indexing a const JSON array past its end is undefined, so the bound is tested first and
        // a short array becomes an exception for the handler below.
        const auto item = [&](std::size_t i) -> const nlohmann::json& {
            if (!items.is_array() || i >= items.size()) throw std::runtime_error("no item " + std::to_string(i));
            return items[i];
        };
        const auto flag = [&](std::size_t i) {
            if (!item(i).is_boolean()) throw std::runtime_error("item " + std::to_string(i) + " is not a bool");
            return item(i).get<bool>();
        };
        // JSON integers pass, but 3.0 is a floating-point value and does not.
        if (!item(2).is_number_integer()) throw std::runtime_error("item 2 is not an int32");
        // Read every item before writing any, so a bad array changes nothing.
        const bool on = flag(0);
        // Braced initialisers are evaluated from left to right and match the members by position,
        // so the indices mirror SelectedPowerupsItems.
        const PowerupSwitches s{
            flag(1), item(2).get<int>(), flag(3), flag(4), flag(5), flag(6), flag(7), flag(8), flag(9), flag(10)};
        Game_InfoProvider::SetPowerupModeEnabled(on ? PowerupMode::Flat : PowerupMode::None);
        PowerupRules::scoreMultiplier = s.scoreMultiplier;
        PowerupRules::scoreMultiplierBonus = s.scoreMultiplierBonus;
        PowerupRules::vanishNotes = s.vanishNotes;
        PowerupRules::zWarp = s.zWarp;
        PowerupRules::shieldPowerup = s.shieldPowerup;
        PowerupRules::colorPowerup = s.colorPowerup;
        PowerupRules::prismatic = s.prismatic;
        PowerupRules::zorbits = s.zorbits;
        PowerupRules::smol = s.smol;
        PowerupRules::enbiggen = s.enbiggen;
        // Every player applies the switches, but only the master writes the shared room property.
        if (rooms.isMasterClient()) rooms.SetRoomProperties({{RoomKeys::PowerupsActive, on}});
    } catch (const std::exception& e) {
        if (SessionPlayerState* me = SessionPlayerState::Local()) me->isSetAsReady = false;
        Game_InfoProvider::WriteToLogFile(std::string("There was a error setting multiplayer room powerups data ") +
                                          e.what());
    }
}

// Equality binds tighter than ||, and || tighter than the conditional: difficulty 4 gives 2, while
// 2 and 5 give 1.
int RoomLevelFor(int difficulty) { return difficulty == 3 || difficulty == 4 ? 2 : 1; }

engine::RoomOptions MakeRoomOptions(bool isVisible)
{
    engine::RoomOptions options;
    options.maxPlayers = Game_InfoProvider::maxNetPlayers;
    options.isVisible = isVisible;
    options.isOpen = true;
    options.publishUserId = true;
    // The other room keys, such as EstimateTime and PowerupsActive, are not in this list.
    options.lobbyKeys = {RoomKeys::IsPlaying, RoomKeys::RoomLevel, RoomKeys::BannedPlayers, RoomKeys::HostUsername};
    return options;
}

void ReceiveTryLevelStart(const std::string& selectedSongName, int songDurationSeconds)
{
    const RoomLocalPlayer* me = RoomEventHooks::localPlayer;
    // A missing local player counts as not ready, so the start is then dropped and no room
    // property is set.
    const bool ready = me && me->LocalPlayerReady();
    if (selectedSongName.empty() || !ready) {
        // The task reads the hook again when it runs instead of capturing `me`, because Reset may
        // have cleared it by then.
        engine::MainThreadQueue::Post([] {
            if (RoomLocalPlayer* local = RoomEventHooks::localPlayer) local->InitStatsData();
        });
        return;
    }
    engine::MainThreadQueue::Post([] {
        // The menu and the local player are tested separately: without a menu the counter is
        // skipped, yet the player is still marked as in game.
        if (RoomMenu* menu = engine::SceneSingletons::Find<RoomMenu>()) menu->OpenMultiplayerGameStartCounter();
        if (RoomLocalPlayer* local = RoomEventHooks::localPlayer) {
            local->SetLocalInGame();
            local->InitStatsData();
        }
    });
    // Two updates: the length is in the room before it reads as playing.
    engine::RoomService::Instance().SetRoomProperties({{RoomKeys::EstimateTime, songDurationSeconds}});
    engine::RoomService::Instance().SetRoomProperties({{RoomKeys::IsPlaying, true}});
}

}  // namespace RoomEvents

// Clears the pointers without deleting anything, as the hooks do not own what they point to. Until
// a part hands itself over again, code that tests these pointers skips it.
void RoomEventHooks::Reset()
{
    localPlayer = nullptr;
    powerups = nullptr;
}

}  // namespace orvex

// Outside the namespace, hence the fully qualified names.
ENGINE_HOOK("RoomEventHooks::localPlayer", orvex::RoomEventHooks::localPlayer);
ENGINE_HOOK("RoomEventHooks::powerups", orvex::RoomEventHooks::powerups);
