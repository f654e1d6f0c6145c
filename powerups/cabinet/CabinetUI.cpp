/*
 * Registers the marker component, which adds no behaviour of its own.
 */
#include "powerups/cabinet/CabinetUI.h"

#include "engine/core/CensusEntry.h"

ENGINE_COMPONENT(orvex::Cabinet::CabinetUI);
