#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

struct Chart;

// The chat-bot shell. Only its pause hooks act: they hold and release the
// drone swarm around the pause menu.
class TwitchBot : public engine::Behaviour {
public:
    static inline TwitchBot* s_instance = nullptr;

    static void PauseMenuStart();
    static void PauseMenuEnd();
    // A drone was removed; the bot does nothing with it.
    static void InvaderDestoryed() {}

protected:
    void Awake() override { engine::SceneSingletons::Register(&s_instance); }

    // --- the chat-bot shell ----------------------------------------------------
    // The game joins no chat: every command, queue and event operation is
    // empty or answers its fixed value, and nothing here opens a connection.
public:
    enum class SpeedType { timewarp = 0, speed = 1, superspeed = 2 };

    struct SearchResult {
        const Chart* Song = nullptr;
        bool Found = false;
        bool Duplicate = false;
        SearchResult(const Chart* song, bool found, bool duplicate) : Song(song), Found(found), Duplicate(duplicate) {}
    };

    // A viewer's last use of each command.
    struct TwitchViewer {
        std::string Name;
        float LastTimewarp = 0, LastSpeed = 0, LastSuperSpeed = 0, LastColor = 0, LastRainbow = 0, LastZorbits = 0,
              LastRequest = 0;
    };

    static inline bool active = false;
    static inline bool debugZorbits = false;
    static inline bool speedRunning = false;
    static inline bool colorRunning = false;
    static inline bool rainbowRunning = false;
    static inline bool warpEnabled = false;
    static inline bool speedEnabled = false;
    static inline bool superEnabled = false;
    static inline bool colorEnabled = false;
    static inline bool rainbowEnabled = false;
    static inline std::int32_t zorbitsMode = 0;
    static inline engine::RoutineHandle speedRoutine;
    static inline engine::RoutineHandle colorRoutine;
    static inline engine::RoutineHandle rainbowRoutine;
    static inline engine::WaitForSeconds twentyWait{20.0f};
    static inline engine::WaitForSeconds tenWait{10.0f};
    static inline float enableReloadPeriod = 0.5f;
    static inline std::int32_t bitsPool = 0;
    static inline std::optional<std::vector<const Chart*>> currentInstalledSongs;
    static inline std::optional<std::vector<engine::Color>> defaultColors;

    bool waitForOrvexsLoad = false;
    bool isPrismaticModEnable = false;

    static TwitchBot* GetInstance() { return s_instance; }
    static bool Active() { return active; }
    static bool IsPrismaticModEnable() { return s_instance && s_instance->isPrismaticModEnable; }
    static void SetIsPrismaticModEnable(bool value)
    {
        if (s_instance) s_instance->isPrismaticModEnable = value;
    }

    void RefreshSongList() {}
    void SaveSongsList() {}
    static void ReloadFilter() {}
    static void ReloadEnabled() {}
    static void StartRegularEnableReload() {}
    SearchResult SearchSongsByName(const std::string& /*fullname*/, const std::vector<const Chart*>& /*availableSongs*/)
    {
        return SearchResult(nullptr, false, false);
    }
    std::vector<const Chart*> GetSongsInQueue() { return {}; }
    static void QueueAdd(const Chart* /*song*/, bool /*duplicate*/, const std::string& /*twitchName*/) {}
    static void QueueTop(const Chart* /*song*/, bool /*duplicate*/, const std::string& /*twitchName*/) {}
    static void QueueRemove(const Chart* /*song*/, bool /*duplicate*/) {}
    static void QueueRemove(const std::string& /*songName*/) {}
    static void QueueRemove(int /*index*/) {}
    static void QueueClear() {}
    static void RainbowCommand(const std::string& /*name*/, bool /*isModerator*/, bool /*isStreamer*/) {}
    static void ColorCommand(const std::string& /*name*/, bool /*isModerator*/, bool /*isStreamer*/) {}
    static void SpeedCommand(SpeedType /*speed*/, const std::string& /*name*/, bool /*isModerator*/,
                             bool /*isStreamer*/)
    {
    }
    static void ZorbitsCommand(int /*bits*/, const std::string& /*name*/, const std::string& /*command*/,
                               bool /*isModerator*/, bool /*isStreamer*/)
    {
    }
    static void AddInvaderCommand(const std::string& /*name*/, bool /*printRequired*/) {}
    static void PrintRequiredBits(int /*count*/) {}
    static int GetRequiredBits(int /*count*/) { return -1; }
    static std::vector<float> GetColors(int /*hues*/, float /*mindistance*/) { return {}; }
    static void ResetRainbowMode() {}
    static void ResetColors() {}
    static void ResetFlags() {}
    static void SceneLoaded() {}
    static void SendChatMessage(const std::string& /*message*/) {}
    static void SetFeature(const std::vector<std::string>& /*arguments*/, bool /*isModerator*/, bool /*isStreamer*/) {}
    // Routines that only wait; nothing starts them.
    static engine::Routine ResetRainbow(float duration);
    static engine::Routine ResetColor(float duration);
    static engine::Routine ResetSpeed(float duration);
    static engine::Routine RegularEnableReload();

    // Tests: the statics as the class first had them.
    static void ResetStatics();

protected:
    // The first bot is kept across scene loads; a later one removes itself.
    void Start() override;
};

}  // namespace orvex
