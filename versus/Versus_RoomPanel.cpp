/*
 * Marks the versus room view as a dormant component.
 */
#include "versus/Versus_RoomPanel.h"
#include "engine/core/CensusEntry.h"

ENGINE_DORMANT_COMPONENT(orvex::Versus_RoomPanel, "part of the dormant versus mode");
