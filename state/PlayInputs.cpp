/*
 * Holds the one process-wide set of play inputs, created on first use, and puts it and
 * readFromState back to defaults on a reset.
 */
#include "state/PlayInputs.h"

#include "engine/core/Runtime.h"

namespace orvex {

PlayInputs& PlayInputs::Current()
{
    static PlayInputs inputs;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Runtime::AddResetHandler([] {
            inputs = PlayInputs{};
            readFromState = true;
        });
    }
    return inputs;
}

void PlayInputs::Reset()
{
    Current() = PlayInputs{};
    readFromState = true;
}

}  // namespace orvex
