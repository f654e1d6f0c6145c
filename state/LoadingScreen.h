#pragma once

#include <string>

namespace orvex {

// Loads a scene by name behind a loading screen of a chosen look. The scene
// flow offers its loading screens through the one set here; a caller below it
// that finds none, or whose look it lacks, loads the scene itself.
class LoadingScreen {
public:
    virtual ~LoadingScreen() = default;
    // Starts the look and the load behind it; false (nothing started) when
    // there is no such look.
    virtual bool LoadBehind(const std::string& look, const std::string& scene) = 0;

    // The scene flow's loading screens, or null; an engine reset forgets them.
    static LoadingScreen* Current();
    static void SetCurrent(LoadingScreen* screen);
};

}  // namespace orvex
