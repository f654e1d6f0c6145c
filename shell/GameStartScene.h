#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class RecycledList;
}

namespace orvex {

class PreloaderController;

// The scene component of the game's first scene: at the end of its first
// frame it names "0.AWarning" as the hub's next scene and preloads the hub;
// one frame later it empties the cell pools of the menu's recycled lists that
// the scene holds (so no cell of a list outlives it) and lets the hub switch.
class GameStartScene : public engine::Behaviour {
public:
    static constexpr const char* NEXT_SCENE = "0.AWarning";
    static constexpr const char* HUB_SCENE = "4.PreloaderRoom";

    PreloaderController* preloaderController = nullptr;
    engine::RecycledList* targetScrollSongs = nullptr;
    engine::RecycledList* targetScrollProfiles = nullptr;
    engine::RecycledList* targetScrollPlaylist = nullptr;
    engine::RecycledList* targetScrollMultiplayerRooms = nullptr;
    engine::RecycledList* targetScrollMultiplayerPlayers = nullptr;
    bool waitForAppOutOfBackground = false;  // scene data; nothing reads it

    void ShowNextScene();

protected:
    void Start() override;

private:
    engine::Routine StartSequence();
};

}  // namespace orvex
