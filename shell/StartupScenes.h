#pragma once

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
// the container reader and the song library with the packaged built-in songs.
void BuildPersistentObjects();

}  // namespace orvex
