#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { Android, LinuxPlayer, WindowsPlayer, OSXPlayer, PS4 };

const char* RuntimePlatformName(RuntimePlatform platform);
// Parses a name as RuntimePlatformName prints it (case-insensitive); false if unknown.
bool ParseRuntimePlatform(const std::string& text, RuntimePlatform& out);

// Where the application's files live, what it runs on, and quitting. Every
// path is a setting (command line first, then environment, then a default), so
// tests and headless runs use their own folders:
//   persistentDataPath   ORVEX_DATA_DIR       internal data folder (settings, records, prefs)
//   dataPath             ORVEX_APP_DATA_DIR   the application's own data (default <data>/app)
//   streamingAssetsPath  ORVEX_CONTENT_DIR    packaged assets (default: the repository's content/)
//   storageRoots         ORVEX_STORAGE_ROOTS  shared-storage roots, ':'-separated (default <data>/storage)
//   platform             ORVEX_PLATFORM       (default Android)
// Without ORVEX_DATA_DIR the data folder is "orvex-<user>/data" under the
// system temporary folder, never a real device path.
class Application {
public:
    struct Settings {
        std::string persistentDataPath;
        std::string dataPath;
        std::string streamingAssetsPath;
        std::vector<std::string> storageRoots;
        RuntimePlatform platform = RuntimePlatform::Android;
        std::string version = "1.0.0";
        std::string productName = "Orvex";
        std::string companyName = "Orvex";
        std::string identifier = "com.orvex.game";
    };

    // The environment's settings, with defaults filled in.
    static Settings FromEnvironment();
    // Replaces the settings (empty paths take their defaults) and makes the
    // data folders.
    static void Configure(const Settings& settings);
    static const Settings& settings();

    static const std::string& persistentDataPath();
    static const std::string& dataPath();
    static const std::string& streamingAssetsPath();
    static const std::vector<std::string>& storageRoots();
    static RuntimePlatform platform();
    static const std::string& version();
    static const std::string& productName();
    static const std::string& companyName();
    static const std::string& identifier();
    static bool isEditor() { return false; }
    static bool isPlaying() { return true; }
    static bool isMobilePlatform();
    static bool isFocused();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Asks to quit: OnApplicationQuit runs at the end of the frame and the
    // runner then stops. A quit guard that answers false refuses the request
    // (every guard is asked); the runner's own stop does not ask them.
    static void Quit();
    // Adds a guard asked at each Quit; the token removes it. An engine reset
    // forgets every guard.
    static int AddQuitGuard(std::function<bool()> wantsToQuit);
    static void RemoveQuitGuard(int token);

    // Back to the environment's settings.
    static void Reset();
};

}  // namespace engine
