#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"
#include "state/PauseMenuView.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace orvex {

// The pause and settings menu of a stage. Its scene-wide instance is
// cleared by every scene change, so a scene never sees the one of the scene
// before it.
//
// Today it holds two pages: page 0 with Resume, Restart and Exit, and the
// game-over page with Restart and Exit. Its buttons are widgets on a
// world-space canvas that the hands' laser pointers click; each raises its
// event for the driver. Shown on the game-over page the menu stays open:
// UnPause does nothing until the stage is left.
class Game_PauseMenu : public engine::Behaviour, public PauseMenuView {
public:
    static inline Game_PauseMenu* s_instance = nullptr;

    // --- scene values ---
    engine::GameObject* menuRoot = nullptr;      // shown while open
    std::vector<engine::GameObject*> panels;     // by page index
    engine::Button* resumeButton = nullptr;
    engine::Button* restartButton = nullptr;
    engine::Button* exitButton = nullptr;
    engine::Button* gameOverRestartButton = nullptr;
    engine::Button* gameOverExitButton = nullptr;

    void Pause(bool gameOver, int jumpToPanel) override;
    void UnPause() override;
    void ChangeSelectedPanel(int newPanelIndex) override;
    bool onGameOverState() const { return m_gameOver; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(bool open);
    bool m_gameOver = false;
};

}  // namespace orvex
