#include "modes/spiral/SpinPredictions.h"
#include "engine/core/CensusEntry.h"

ENGINE_COMPONENT(orvex::Spiral::SpinPredictions);
