#pragma once

namespace orvex {

class Game_InfoProvider;

// On the first entry into the menu of a process, a due news prompt opens the
// news panel in front of the player instead of the home panel; its Continue
// opens the home panel afterwards. True when the panel was told to open.
bool ForceNewsPromptOpen(const Game_InfoProvider* info);

}  // namespace orvex
