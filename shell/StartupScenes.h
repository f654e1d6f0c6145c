#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

// The first scene "0.Start" (the objects that live for the whole run, and
// the hand-over to "0.AWarning"), the start-up scene "0.AWarning" and the
// menu rooms "1.Room" and "1.Room 2" as the least their scene managers need;
// the menu's panels fill the rooms in later. Also registers the hub.
void RegisterStartupScenes();

// The first scene's name.
inline constexpr const char* FIRST_SCENE = "0.Start";
inline constexpr const char* WARNING_SCENE = "0.AWarning";

// Builds, into the scene being built, the run-long objects: "[InfoProvider]",
// the container reader, the song library with the packaged built-in songs and
// the mod host with its initializer.
void BuildPersistentObjects();

class Util_ModsAdmin;
// The mods menu panel "[ModsMenu]" under `parent` (or at the scene root): its
// row template, the row parent and the page, empty-list and loading objects.
Util_ModsAdmin* BuildModsMenu(engine::GameObject* parent);

}  // namespace orvex
