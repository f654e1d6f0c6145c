#pragma once

#include "engine/core/Runtime.h"

namespace orvex {

// The process-wide settings of an online service: made with their defaults on
// first use and put back to them at every engine reset, when `alsoReset` runs
// too for the statics that go with them.
template <class Settings>
Settings& ServiceSettings(void (*alsoReset)())
{
    static Settings settings;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Runtime::AddResetHandler([alsoReset] {
            settings = Settings{};
            alsoReset();
        });
    }
    return settings;
}

}  // namespace orvex
