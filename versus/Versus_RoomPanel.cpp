#include "versus/Versus_RoomPanel.h"
#include "engine/core/CensusEntry.h"

ENGINE_COMPONENT(orvex::Versus_RoomPanel);
