#pragma once

#include <string>

#include "shell/PreloadSceneManager.h"

namespace orvex {

// Scene names of the loading, title and credits screens.
inline constexpr const char* LOADING_SCENE = "5.Loading";
inline constexpr const char* LOADING_MINI_SCENE = "5.LoadingMini";
inline constexpr const char* LOADING_MINI_STAGE_SCENE = "5.LoadingMiniStage";
inline constexpr const char* TITLE_SCENE = "0.Title";
inline constexpr const char* CREDITS_SCENE = "5.Credits";

// Builds a loading screen into the current scene: the manager and its
// preloader on "[Preloader]", its text fields, an audio source and a fade
// overlay child that starts opaque. `gameScene` is the scene value loaded
// when there is no current song (and always by the mini variant).
PreloadSceneManager* BuildLoadingScreen(PreloadSceneManager::Variant variant, const std::string& gameScene);

// A fade overlay child of `parent` (a canvas and a black image), opaque or clear at start.
Util_FadeOverlay* BuildFadeOverlay(engine::GameObject* parent, bool startOpaque);

class Init_SceneManager;
class Game_CreditsSceneController;

// The title screen (logo, buttons "Start" and "Credits", credits panel, a
// transparent fade overlay, with the scene's rig or a new one for its hands
// and controller buttons) and the credits screen, built into the current
// scene. The credits' controller event source is the first one the scene holds.
Init_SceneManager* BuildTitleScreen();
Game_CreditsSceneController* BuildCreditsScreen();

// Registers the loading, title and credits scenes.
void RegisterShellScreenScenes();

}  // namespace orvex
