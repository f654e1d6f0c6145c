/*
 * Registers an empty component as dormant; no code runs here.
 */
#include "modes/spiral/SpinPredictions.h"
#include "engine/core/CensusEntry.h"

ENGINE_DORMANT_COMPONENT(orvex::Spiral::SpinPredictions,
                         "an empty component without behaviour; nothing in the game uses it");
