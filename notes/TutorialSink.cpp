/*
 * Looks the tutorial up afresh at each call and keeps no pointer here.
 */
#include "notes/TutorialSink.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

TutorialSink* TutorialSink::Current() { return engine::SceneSingletons::Find<TutorialSink>(); }

}  // namespace orvex

ENGINE_SEAM(orvex::TutorialSink);
