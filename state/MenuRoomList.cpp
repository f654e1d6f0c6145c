/*
 * Hands the room list interface to the engine's seam macro.
 */
#include "state/MenuRoomList.h"

#include "engine/core/CensusEntry.h"

ENGINE_SEAM(orvex::MenuRoomList);
