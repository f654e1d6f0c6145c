#pragma once

#include "engine/core/Routine.h"

namespace orvex {

class Game_PauseMenu;

// What the pause menu shows around its pages when it opens: page 0's buttons
// for single play, a networked room or a lost connection, the practice
// header, the non-stop bar, the song and version lines; and the order in
// which the rows' labels are refreshed.
struct PauseFrame {
    explicit PauseFrame(Game_PauseMenu& menu) : g(menu) {}

    void ShowNonStopBarParts();
    void ShowPracticeHeader();
    // The buttons of page 0 and of the game over: single play, a networked room
    // (forfeit) or the disconnection notice.
    void ShowPauseVariant();
    void WriteSongLine();
    void WriteVersionLine();
    // Fills the menu's m_labelRefreshers with the rows' refreshers, in order.
    void MakeLabelRefreshers();
    // After the page change's wait: hides the page shown, shows the one asked for
    // (the room has none of its own: asking for it closes the menu) and the bars
    // and tabs that go with it.
    engine::Routine PanelSwitch(int target);

private:
    Game_PauseMenu& g;
};

}  // namespace orvex
