/*
 * Opens and closes the pause menu, switches its pages and turns button clicks into resume, restart
 * and exit events. Pause records whether the play is over, and that flag then holds the menu on
 * the game-over page and makes UnPause do nothing.
 */
#include "ui/Game_PauseMenu.h"

#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Selectable.h"

namespace orvex {

void Game_PauseMenu::Awake()
{
    // Awake runs for each menu instance, but the reset handler must be added only once per
    // process.
    static std::once_flag resettable;
    std::call_once(resettable, [] { engine::Runtime::AddResetHandler([] { ReestartRequired = false; }); });
    s_instance = this;
    engine::SceneSingletons::Register<Game_PauseMenu, PauseMenuView>(&s_instance);
    auto raise = [](engine::Button* button, engine::Event<>* event) {
        if (button) button->onClick.AddListener([event] { event->Raise(); });
    };
    raise(resumeButton, &GameResume);
    raise(restartButton, &GameRestart);
    raise(exitButton, &GameExit);
    raise(gameOverRestartButton, &GameRestart);
    raise(gameOverExitButton, &GameExit);
    Show(false);
}

void Game_PauseMenu::OnDestroy()
{
    if (s_instance == this) s_instance = nullptr;
}

void Game_PauseMenu::Pause(bool gameOver, int jumpToPanel)
{
    // Spin tweens and the practice page come with those plays.
    ReestartRequired = false;
    // Set before ChangeSelectedPanel, which reads it to override the requested page.
    m_gameOver = gameOver;
    Show(true);
    // A negative jumpToPanel means page 0.
    ChangeSelectedPanel(gameOver ? GAME_OVER_PANEL : (jumpToPanel >= 0 ? jumpToPanel : 0));
}

void Game_PauseMenu::UnPause()
{
    if (!isPaused || m_gameOver) return;
    Show(false);
}

void Game_PauseMenu::ChangeSelectedPanel(int newPanelIndex)
{
    // The game-over page is the only one a failed-out play may show.
    if (m_gameOver) newPanelIndex = GAME_OVER_PANEL;
    currentPanel = newPanelIndex;
    // An index that matches no panel hides them all.
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (panels[i]) panels[i]->SetActive(static_cast<int>(i) == newPanelIndex);
}

void Game_PauseMenu::Show(bool open)
{
    isPaused = open;
    if (menuRoot) menuRoot->SetActive(open);
}

}  // namespace orvex
