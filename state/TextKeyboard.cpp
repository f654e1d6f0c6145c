/*
 * Holds the keyboard interface's ENGINE_SEAM entry; the header carries the rest.
 */
#include "state/TextKeyboard.h"

#include "engine/core/CensusEntry.h"

ENGINE_SEAM(orvex::TextKeyboard);
