/*
 * Finds room players by searching the scene's objects on every call, so no list is kept; Local
 * gives null when none is local.
 */
#include "state/SessionPlayerState.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"

namespace orvex {

std::vector<SessionPlayerState*> SessionPlayerState::All()
{
    return engine::Object::FindObjectsOfType<SessionPlayerState>();
}

SessionPlayerState* SessionPlayerState::Local()
{
    for (SessionPlayerState* player : All())
        if (player->IsLocal()) return player;
    return nullptr;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::SessionPlayerState);
