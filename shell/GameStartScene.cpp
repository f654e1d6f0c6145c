/*
 * Runs the first scene's hand-over to the hub as one coroutine, begun in Start and paced by two
 * end-of-frame waits. The preloader and each list may be null, and the step that needs it is then
 * skipped.
 */
#include "shell/GameStartScene.h"

#include "engine/core/CensusEntry.h"
#include "engine/ui/RecycledList.h"
#include "shell/PreloaderController.h"
#include "state/InfoProviderStatics.h"

namespace orvex {

void GameStartScene::Start() { StartCoroutine(StartSequence()); }

engine::Routine GameStartScene::StartSequence()
{
    co_await engine::WaitForEndOfFrame{};
    // Named before the preload starts, so the target is in place however soon the hub comes up.
    InfoProviderStatics::NextSceneToLoad = NEXT_SCENE;
    if (preloaderController) preloaderController->StartPreloadOperation(HUB_SCENE);
    co_await engine::WaitForEndOfFrame{};
    for (engine::RecycledList* list : {targetScrollSongs, targetScrollProfiles, targetScrollPlaylist,
                                       targetScrollMultiplayerRooms, targetScrollMultiplayerPlayers})
        if (list) list->ClearCells();
    ShowNextScene();
}

void GameStartScene::ShowNextScene()
{
    if (preloaderController) preloaderController->ShowPreloadedScene();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::GameStartScene);
