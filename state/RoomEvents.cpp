#include "state/RoomEvents.h"

#include "state/Game_InfoProvider.h"

#include "engine/core/MainThreadQueue.h"

namespace orvex {

namespace RoomEvents {

nlohmann::json SelectedTrackItems(const std::string& trackName, const std::string& trackAuthor,
                                  const std::string& leaderboardHash, bool forceStageExperienceOnPlay)
{
    using G = Game_InfoProvider;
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
    return nlohmann::json::array({powerupModeEnabled, s.scoreMultiplier, s.scoreMultiplierBonus, s.vanishNotes, s.zWarp,
                                  s.shieldPowerup, s.colorPowerup, s.prismatic, s.zorbits, s.smol, s.enbiggen});
}

nlohmann::json PowerupActivatedItems(int powerupType, int senderActor, int senderPlacement, int targetActor,
                                     const std::string& senderNickname)
{
    return nlohmann::json::array({powerupType, senderActor, senderPlacement, targetActor, false,
                                  senderNickname.empty() ? std::string("Andromeda") : senderNickname});
}

int RoomLevelFor(int difficulty) { return difficulty == 3 || difficulty == 4 ? 2 : 1; }

engine::RoomOptions MakeRoomOptions(bool isVisible)
{
    engine::RoomOptions options;
    options.maxPlayers = Game_InfoProvider::maxNetPlayers;
    options.isVisible = isVisible;
    options.isOpen = true;
    options.publishUserId = true;
    options.lobbyKeys = {RoomKeys::IsPlaying, RoomKeys::RoomLevel, RoomKeys::BannedPlayers, RoomKeys::HostUsername};
    return options;
}

void ReceiveTryLevelStart(const std::string& selectedSongName, int songDurationSeconds)
{
    const auto& hooks = RoomEventHooks::Get();
    const bool ready = hooks.localPlayerReady && hooks.localPlayerReady();
    if (selectedSongName.empty() || !ready) {
        engine::MainThreadQueue::Post([] {
            if (auto& h = RoomEventHooks::Get(); h.initStatsData) h.initStatsData();
        });
        return;
    }
    engine::MainThreadQueue::Post([] {
        auto& h = RoomEventHooks::Get();
        if (h.openGameStartCounter) h.openGameStartCounter();
        if (h.setLocalInGame) h.setLocalInGame();
        if (h.initStatsData) h.initStatsData();
    });
    // Two updates: the length is in the room before it reads as playing.
    engine::RoomService::Instance().SetRoomProperties({{RoomKeys::EstimateTime, songDurationSeconds}});
    engine::RoomService::Instance().SetRoomProperties({{RoomKeys::IsPlaying, true}});
}

}  // namespace RoomEvents

RoomEventHooks& RoomEventHooks::Get()
{
    static RoomEventHooks hooks;
    return hooks;
}

void RoomEventHooks::Reset() { Get() = RoomEventHooks{}; }

}  // namespace orvex
