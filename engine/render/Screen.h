/*
 * Holds the display's size, mode and related values as static variables that the whole program
 * shares without locking. SetResolution changes the size and both full-screen values together
 * after checking them, whereas a direct write to a field has no check. Screenshots take their size
 * from width and height, and the engine's reset handler calls Reset().
 */
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class FullScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };
enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

// The headless screen: its size and mode are data the game sets
// (SetResolution) and reads; nothing is shown. Reset() restores 1920×1080.
struct Screen {
    static inline int width = 1920;
    static inline int height = 1080;
    static inline float dpi = 96.0f;
    static inline bool fullScreen = true;
    static inline FullScreenMode fullScreenMode = FullScreenMode::FullScreenWindow;
    static inline int sleepTimeout = -2;  // -1 never sleep, -2 system setting
    static inline ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    static inline int refreshRate = 60;
    // Plain data: SetResolution does not look sizes up here, so it also accepts ones that are not
    // listed.
    static inline std::vector<Resolution> resolutions{{1280, 720, 60}, {1920, 1080, 60}, {2560, 1440, 60}};

    static Resolution currentResolution() { return {width, height, refreshRate}; }

    // Sizes below 1 pixel are refused (the engine ignores them too).
    static void SetResolution(int w, int h, bool full, int preferredRefreshRate = 0)
    {
        // True selects the full-screen window, never the exclusive mode; that takes the other
        // overload.
        SetResolution(w, h, full ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed, preferredRefreshRate);
    }
    static void SetResolution(int w, int h, FullScreenMode mode, int preferredRefreshRate = 0)
    {
        // Tested before the first assignment, so a refused call changes nothing, the mode and
        // refresh rate included.
        if (w < 1 || h < 1) return;
        width = w;
        height = h;
        fullScreenMode = mode;
        fullScreen = mode != FullScreenMode::Windowed;
        // Zero or a negative rate keeps the current one.
        if (preferredRefreshRate > 0) refreshRate = preferredRefreshRate;
    }

    // Repeats the initialisers above, so a changed default has to be changed in both places.
    static void Reset()
    {
        width = 1920;
        height = 1080;
        dpi = 96.0f;
        fullScreen = true;
        fullScreenMode = FullScreenMode::FullScreenWindow;
        sleepTimeout = -2;
        orientation = ScreenOrientation::LandscapeLeft;
        refreshRate = 60;
        resolutions = {{1280, 720, 60}, {1920, 1080, 60}, {2560, 1440, 60}};
    }
};

}  // namespace engine
