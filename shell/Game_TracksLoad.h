#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace orvex {

class PreloaderController;

// The menu room's loader of the next scene. With the info provider it stores
// the target in NextSceneToLoad and preloads the hub; without it there is no
// hub hand-over, so it preloads the target itself. Either way the load is held
// until ShowLoadedScene.
class Game_TracksLoad : public engine::Behaviour {
public:
    static constexpr const char* HUB_SCENE = "4.PreloaderRoom";

    PreloaderController* m_loadController = nullptr;

    const std::string& PreloaderScene() const { return m_preloaderScene; }
    void SetPreloaderScene(std::string scene) { m_preloaderScene = std::move(scene); }

    void LoadTrack();
    void ShowLoadedScene();

private:
    std::string m_preloaderScene;
};

}  // namespace orvex
