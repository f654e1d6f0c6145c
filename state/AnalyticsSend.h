#pragma once

#include "engine/services/Analytics.h"

#include <string>

namespace orvex {

// The one way a custom event leaves the game, onto the engine's analytics
// sink. A sink that fails is logged to the error log and the game goes on:
// no event is worth a broken play. The online layer's AnalyticsHelper sends
// through it; layers below the online services call it directly.
void SendAnalyticsEvent(const std::string& name, engine::AnalyticsValues values = {});

}  // namespace orvex
