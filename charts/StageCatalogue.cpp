/*
 * Holds only the ENGINE_SEAM entry for the abstract stage catalogue.
 */
#include "charts/StageCatalogue.h"

#include "engine/core/CensusEntry.h"

ENGINE_SEAM(orvex::StageCatalogue);
