#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The key-value preferences store: ints, floats and strings by key, kept in
// "prefs.json" in the persistent data folder. It is read on first use; Save()
// writes it (by a temporary file and a rename, so a crash never leaves half a
// file). Reading a key as another type than it was stored gives the default.
// A file that cannot be parsed is logged and treated as empty.
class Prefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file when something changed; false when it could not.
    static bool Save();
    static std::filesystem::path filePath();

    // Forgets what is in memory (unsaved changes too); the next use reads the
    // file of the data folder configured then.
    static void Reset();
};

}  // namespace engine
