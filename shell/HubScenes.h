#pragma once

namespace orvex {

// Registers the hub "4.PreloaderRoom" with its loader, and the least menu room
// "1.Room" that lets the scene flow run until the menu room fills it.
void RegisterHubScenes();

// Builds the hub's objects into the scene being built (the registered builder).
void BuildPreloaderRoom();

}  // namespace orvex
