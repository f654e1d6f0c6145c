/*
 * Supplies the scene builders for the hub and a minimal menu room, along with the fade overlay
 * that scenes can add. RegisterHubScenes only stores the builders under their scene names; the
 * objects are made when a builder runs.
 */
#include "shell/HubScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "shell/Game_TracksLoad.h"
#include "shell/MiniPreloader.h"
#include "shell/PreloaderController.h"
#include "shell/Util_FadeOverlay.h"

namespace orvex {

Util_FadeOverlay* MakeFadeOverlay(engine::GameObject* parent, const char* name)
{
    auto* overlayObject = engine::GameObject::CreateChild(parent, name);
    auto* canvasObject = engine::GameObject::CreateChild(overlayObject, "Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* imageObject = engine::GameObject::CreateChild(canvasObject, "Fade");
    imageObject->AddComponent<engine::Image>()->setColor(engine::Color::black);
    // The overlay component goes on last, when the canvas and image are in place, so whatever it
    // looks up on creation can be found.
    return overlayObject->AddComponent<Util_FadeOverlay>();
}

void BuildPreloaderRoom()
{
    auto* root = engine::GameObject::Create("[Preloader]");
    auto* wrap = engine::GameObject::Create("PreloaderWrap");
    // The wrap sits under the preloader root, while the rig made next stays a root object of its
    // own.
    wrap->transform()->SetParent(root->transform(), false);
    auto* rig = engine::GameObject::Create("[Oculus]");
    auto* controller = root->AddComponent<PreloaderController>();
    auto* loader = root->AddComponent<Utils::MiniPreloader>();
    loader->preloader = controller;
    loader->preloaderWrap = wrap;
    loader->roomAdjustOculus = rig;
}

void RegisterHubScenes()
{
    // Registered before the menu check below, whose early return would otherwise leave the hub
    // out.
    engine::SceneManager::RegisterScene("4.PreloaderRoom", BuildPreloaderRoom);
    // The menu room's own builder wins, whichever registers first.
    if (engine::SceneManager::HasScene("1.Room")) return;
    engine::SceneManager::RegisterScene("1.Room", [] {
        auto* root = engine::GameObject::Create("[MenuRoot]");
        auto* controller = root->AddComponent<PreloaderController>();
        auto* load = root->AddComponent<Game_TracksLoad>();
        // LoadTrack and ShowLoadedScene do nothing while this pointer is null.
        load->m_loadController = controller;
        MakeFadeOverlay(root);
    });
}

}  // namespace orvex
