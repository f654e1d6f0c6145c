#pragma once

namespace orvex {

// Registers the hub "4.PreloaderRoom" with its loader, and, unless a menu room
// is registered already, the least "1.Room" that lets the scene flow run.
void RegisterHubScenes();

// Builds the hub's objects into the scene being built (the registered builder).
void BuildPreloaderRoom();

}  // namespace orvex
