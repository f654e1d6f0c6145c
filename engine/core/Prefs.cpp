/*
 * Keeps preferences as one JSON object in memory, loaded by the first access and written back only
 * by Save. Getters and setters go through Values, which does the loading; changes raise a dirty
 * flag that Save checks and lowers after a successful replace.
 */
#include "engine/core/Prefs.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct PrefsState {
    // Empty means not loaded yet, which differs from a loaded object with no keys.
    std::optional<json> values;
    bool dirty = false;
};

PrefsState& state()
{
    static PrefsState s;
    return s;
}

json& Values()
{
    auto& s = state();
    if (s.values) return *s.values;
    // Set before the file is touched, so a missing or unreadable file leaves an empty object and
    // is not tried again until Reset.
    s.values = json::object();
    fs::path file = Prefs::filePath();
    std::error_code ec;
    if (!fs::exists(file, ec)) return *s.values;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad text gives a discarded value, which fails the object test below
    // just as a valid array would.
    json parsed = json::parse(text.str(), nullptr, false);
    if (parsed.is_object()) {
        s.values = std::move(parsed);
    } else {
        Log::Warning("Preferences file " + file.string() + " could not be read; starting empty");
    }
    return *s.values;
}

void Set(const std::string& key, json value)
{
    Values()[key] = std::move(value);
    state().dirty = true;
}

}  // namespace

fs::path Prefs::filePath() { return fs::path(Application::persistentDataPath()) / "prefs.json"; }

int Prefs::GetInt(const std::string& key, int defaultValue)
{
    auto& v = Values();
    auto it = v.find(key);
    return it != v.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) { Set(key, value); }

float Prefs::GetFloat(const std::string& key, float defaultValue)
{
    auto& v = Values();
    auto it = v.find(key);
    // A number stored by SetInt is a JSON integer and gives the default here; 2.0f is written as
    // 2.0 and so stays a float after reloading.
    return it != v.end() && it->is_number_float() ? it->get<float>() : defaultValue;
}

void Prefs::SetFloat(const std::string& key, float value) { Set(key, static_cast<double>(value)); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue)
{
    auto& v = Values();
    auto it = v.find(key);
    return it != v.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool Prefs::HasKey(const std::string& key) { return Values().contains(key); }

void Prefs::DeleteKey(const std::string& key)
{
    if (Values().erase(key) > 0) state().dirty = true;
}

void Prefs::DeleteAll()
{
    Values() = json::object();
    state().dirty = true;
}

bool Prefs::Save()
{
    auto& s = state();
    if (!s.values || !s.dirty) return true;
    fs::path file = filePath();
    fs::path temp = file;
    temp += ".tmp";
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << s.values->dump(2);
        out.flush();
        if (!out) {
            Log::Error("Could not write preferences to " + temp.string());
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        Log::Error("Could not replace " + file.string() + ": " + ec.message());
        return false;
    }
    // Stays raised on the failure paths above, so a later Save tries again.
    s.dirty = false;
    return true;
}

void Prefs::Reset() { state() = PrefsState{}; }

}  // namespace engine
