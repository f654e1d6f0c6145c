#pragma once

namespace orvex {

// Lets the versus mode read the menu's selected song (its host hands the
// name to the versus server). Called when the song selection wakes.
void RegisterVersusSongSelection();

}  // namespace orvex
