/*
 * Looks the player up among the scene singletons on each call and keeps no pointer here.
 */
#include "notes/MissSoundPlayer.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

MissSoundPlayer* MissSoundPlayer::Current() { return engine::SceneSingletons::Find<MissSoundPlayer>(); }

}  // namespace orvex

ENGINE_SEAM(orvex::MissSoundPlayer);
