#include "multiplayer/PlayerDecalLibrary.h"

#include <mutex>

#include "engine/core/Runtime.h"

namespace orvex {

void PlayerDecalLibrary::SetCustomDecalIsLoaded(bool loaded)
{
    static std::once_flag resettable;
    std::call_once(resettable, [] { engine::Runtime::AddResetHandler([] { s_customDecalIsLoaded = false; }); });
    s_customDecalIsLoaded = loaded;
}

}  // namespace orvex
