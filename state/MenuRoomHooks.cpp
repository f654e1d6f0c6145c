/*
 * Hands the three menu room interfaces to the engine's seam macro.
 */
#include "state/MenuRoomHooks.h"

#include "engine/core/CensusEntry.h"

ENGINE_SEAM(orvex::MenuRoomPanel);
ENGINE_SEAM(orvex::MenuAvatarTextures);
ENGINE_SEAM(orvex::PowerupPanelView);
