#pragma once

#include "engine/services/StoreTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvex {

// The unlock states of the store's achievements, by API name, as the store
// answered them. It only reads: nothing here unlocks anything at the store.
// The platform manager makes one at start-up (none on an arcade build).
class Util_AchievementsManager {
public:
    static constexpr const char* SONGS_3_KEY = "3_SONGS_COMPLETE";
    static constexpr const char* SONGS_5_KEY = "5_SONGS_COMPLETE";
    static constexpr const char* SONGS_COMPLETED_STAT = "SONGS_COMPLETED";
    static constexpr const char* SONGS_PERFECT_STAT = "PERFECT_SONGS";
    static constexpr const char* SONGS_MAXCOMBO_STAT = "MAX_COMBO";

    using Completion = std::function<void(bool)>;

    explicit Util_AchievementsManager(bool debug) : debugMode(debug) {}

    bool DebugMode() const { return debugMode; }

    // The headset store is asked; a Steam build never answers; any other
    // platform answers locked at once and keeps that.
    void CheckForAchievementsUpdates(const std::string& ApiName, Completion OnComplete);
    // The store's reply to one asked name. An error reply changes nothing and
    // calls nothing; a reply without the name answers locked without caching.
    void OnProgressReply(const std::string& ApiName,
                         const engine::PlatformReply<std::vector<engine::AchievementProgress>>& reply,
                         const Completion& OnComplete);

    bool IsUnlocked(const std::string& ApiName) const;
    bool IsResultOnCache(const std::string& ApiName) const { return resultsCache.count(ApiName) > 0; }
    void AddToCache(const std::string& ApiName, bool value) { resultsCache[ApiName] = value; }

    void DebugMessage(const std::string& msg) const;
    void OnSteamStatsError(const std::string& msg);

    std::map<std::string, bool> resultsCache;
    bool debugMode = false;
    bool steamAchievementsReady = false;
    bool userHadSteamAchievements = true;

private:
    // A reply that arrives after the manager is gone is dropped.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace orvex
