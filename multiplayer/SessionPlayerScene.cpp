/*
 * Tells which scene is up by looking for an object that belongs to it, and keeps no state of its
 * own between calls.
 */
#include "multiplayer/SessionPlayerScene.h"

#include "charts/SongListMenu.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/SceneSingletons.h"
#include "state/Game_InfoProvider.h"
#include "state/RunningSong.h"

namespace orvex {

bool SessionPlayerScene::MenuSceneUp() { return engine::SceneSingletons::Find<SongListSortPanel>() != nullptr; }

bool SessionPlayerScene::DriverUp() { return engine::SceneSingletons::Find<RunningSong>() != nullptr; }

SessionPlayerState* SessionPlayerScene::LocalSessionPlayer()
{
    // Null when no provider exists, so callers must test the result.
    return Game_InfoProvider::s_instance ? Game_InfoProvider::s_instance->CurrentSessionPlayerState() : nullptr;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::SessionVoiceView);

ENGINE_SEAM(orvex::SessionPlayerMenu);
