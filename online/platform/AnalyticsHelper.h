#pragma once

#include "engine/services/Analytics.h"

#include <string>

namespace orvex::Data::Analytics {

// Custom events of the game, and the readable names of the scenes a player
// lands in. Every event goes through SendCustomAnalyticsEvent, which logs a
// failing sink and goes on.
class AnalyticsHelper {
public:
    // The last menu scene reported, so a return to the same menu is not
    // reported again.
    static inline std::string currentMainSceneLoaded;

    static void SendCustomAnalyticsEvent(const std::string& eventName, engine::AnalyticsValues values = {});

    // Reports the active scene by the scene table (nothing for a nameless scene).
    static void SendSelectedStageAnalytics();
    // The same for a named scene: the table itself.
    static void SendSceneAnalytics(const std::string& sceneName);

    static void TrySendMainStageSelectedAnalytics(const std::string& sceneName, const std::string& readableName);
    static void TrySendStageSelectedAnalytics(const std::string& readableName);
    static void TrySendExperienceSelectedAnalytics(const std::string& readableName);

    // Tests: forgets the last menu scene.
    static void ResetStatics() { currentMainSceneLoaded.clear(); }
};

}  // namespace orvex::Data::Analytics
