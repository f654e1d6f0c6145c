/*
 * Looks up the menu's music through the scene singletons anew on each call.
 */
#include "state/MenuMusicHooks.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

MenuMusic* MenuMusic::Current() { return engine::SceneSingletons::Find<MenuMusic>(); }

}  // namespace orvex

ENGINE_SEAM(orvex::MenuMusic);
