#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

class Util_FadeOverlay;

// A black full-view overlay (canvas and image) under `parent`, transparent
// until its first fade: what a scene builder adds for its fades.
Util_FadeOverlay* MakeFadeOverlay(engine::GameObject* parent, const char* name = "[FadeOverlay]");

// Registers the hub "4.PreloaderRoom" with its loader, and, unless a menu room
// is registered already, the least "1.Room" that lets the scene flow run.
void RegisterHubScenes();

// Builds the hub's objects into the scene being built (the registered builder).
void BuildPreloaderRoom();

}  // namespace orvex
