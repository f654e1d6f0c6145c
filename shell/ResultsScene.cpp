#include "shell/ResultsScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "notes/Game_ScoreSceneController.h"
#include "notes/PartyModeKeyboard.h"
#include "shell/HubScenes.h"
#include "shell/Util_FadeOverlay.h"

namespace orvex {

void RegisterResultsScene()
{
    engine::SceneManager::RegisterScene(Game_ScoreSceneController::SCENE, [] {
        auto* root = engine::GameObject::Create("[GameEnd]");
        auto* keyboardObject = engine::GameObject::Create("PartyModeKeyboard");
        keyboardObject->transform()->SetParent(root->transform());
        auto* backdrop = engine::GameObject::Create("KeyboardWrap");
        backdrop->transform()->SetParent(keyboardObject->transform());
        backdrop->SetActive(false);
        keyboardObject->AddComponent<PartyModeKeyboard>()->wrap = backdrop;
        auto* controller = root->AddComponent<Game_ScoreSceneController>();
        controller->fadeOverlayOUT = MakeFadeOverlay(root, "[FadeOverlayOUT]");
    });
}

}  // namespace orvex
