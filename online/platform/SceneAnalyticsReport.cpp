/*
 * Registers SceneAnalyticsReport, whose code is in its header, as an engine component.
 */
#include "online/platform/SceneAnalyticsReport.h"
#include "engine/core/CensusEntry.h"

ENGINE_COMPONENT(orvex::Data::Analytics::SceneAnalyticsReport);
