#include "shell/ResultsScene.h"

#include "charts/DirectPlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "notes/Game_ScoreSceneController.h"
#include "online/AchievementsController.h"
#include "online/platform/SceneAnalyticsReport.h"
#include "shell/HubScenes.h"
#include "shell/LeaderboardPanelLinks.h"
#include "shell/Util_FadeOverlay.h"

namespace orvex {

void RegisterResultsScene()
{
    // The random way on draws a song itself; the selected challenge's way on
    // is linked by the scene's board panel.
    Game_ScoreSceneController::playRandomTrack = DirectPlay::PlayRandomTrack;
    Game_ScoreSceneController::unlockAchievement = AchievementsController::UnlockAchievement;
    engine::SceneManager::RegisterScene(Game_ScoreSceneController::SCENE, [] {
        auto* root = engine::GameObject::Create("[GameEnd]");
        Data::Analytics::SceneAnalyticsReport::Place(root);
        auto* anchor = engine::GameObject::CreateChild(root, "KeyboardAnchor");
        auto* controller = root->AddComponent<Game_ScoreSceneController>();
        controller->keyboardAnchor = anchor;
        controller->fadeOverlayOUT = MakeFadeOverlay(root, "[FadeOverlayOUT]");
        Game_ScoreSceneController::MakeRoomRows(*controller, root);
        PlaceResultsLeaderboardPanel(root);
    });
}

}  // namespace orvex
