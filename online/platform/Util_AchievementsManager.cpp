/*
 * Asks the platform's store for an achievement's state and caches the answer by API name.
 * CheckForAchievementsUpdates picks the route by platform; on the headset store the reply arrives
 * in OnProgressReply, which fills resultsCache and then answers the caller from it through
 * IsUnlocked.
 */
#include "online/platform/Util_AchievementsManager.h"

#include "engine/core/Log.h"
#include "engine/services/StorePlatform.h"
#include "state/PlatformStatus.h"

#include <fmt/format.h>

namespace orvex {

void Util_AchievementsManager::CheckForAchievementsUpdates(const std::string& ApiName, Completion OnComplete)
{
    switch (PlatformStatus::CurrentVRPlatform()) {
    case PlatformStatus::VRPlatform::OCULUS:
        engine::StorePlatform::Instance().GetAchievementProgressByName(
            {ApiName}, [this, alive = std::weak_ptr<bool>(m_alive), ApiName,
                        OnComplete = std::move(OnComplete)](const auto& reply) {
                // Tested before the captured this is used; the weak pointer expires together with
                // the manager.
                if (alive.expired()) return;
                OnProgressReply(ApiName, reply, OnComplete);
            });
        return;
    // OnComplete is dropped uncalled here, so a caller must not wait for it.
    case PlatformStatus::VRPlatform::STEAM:
        // The PC store's achievements are not read: the entry stays uncached.
        return;
    default:
        AddToCache(ApiName, false);
        if (OnComplete) OnComplete(false);
        return;
    }
}

void Util_AchievementsManager::OnProgressReply(
    const std::string& ApiName, const engine::PlatformReply<std::vector<engine::AchievementProgress>>& reply,
    const Completion& OnComplete)
{
    if (reply.IsError()) return;
    // An empty list is cached as locked. A list that lacks the name leaves the cache alone, so
    // OnComplete then gets an earlier answer, or false if there is none.
    if (reply.data.empty()) AddToCache(ApiName, false);
    // Every matching entry is taken, so the last one of a repeated name holds.
    for (const engine::AchievementProgress& entry : reply.data) {
        if (entry.name != ApiName) continue;
        AddToCache(ApiName, entry.isUnlocked);
        DebugMessage(fmt::format("{0} achivement is unlocked? {1} Total count {2}", entry.name,
                                 entry.isUnlocked ? "True" : "False", entry.count));
    }
    if (OnComplete) OnComplete(IsUnlocked(ApiName));
}

bool Util_AchievementsManager::IsUnlocked(const std::string& ApiName) const
{
    // Unknown and locked both give false; IsResultOnCache tells them apart.
    auto it = resultsCache.find(ApiName);
    return it != resultsCache.end() && it->second;
}

void Util_AchievementsManager::DebugMessage(const std::string& msg) const
{
    if (debugMode) engine::Log::Info(msg);
}

void Util_AchievementsManager::OnSteamStatsError(const std::string& msg)
{
    steamAchievementsReady = false;
    userHadSteamAchievements = false;
    engine::Log::Error(msg);
}

}  // namespace orvex
