/*
 * Looks the suit effects up in the scene at each call and keeps no pointer.
 */
#include "notes/NoteSuitHaptics.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

NoteSuitHaptics* NoteSuitHaptics::Current() { return engine::SceneSingletons::Find<NoteSuitHaptics>(); }

}  // namespace orvex

ENGINE_SEAM(orvex::NoteSuitHaptics);
