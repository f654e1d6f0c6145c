#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "shell/mods/OrvexModApi.h"

// The game's script-mod package: a view of the mods folder, and loading and
// unloading of one mod's shared library. Listing reads only each mod's
// "mod.json"; no mod code runs until a mod is loaded by name.
namespace orvex::mods {

// What a mod's "mod.json" says of it.
struct ModInfo {
    std::string name;
    std::string author;
    std::string description;
    std::string library;  // file name of its shared library, inside its folder
    std::filesystem::path folder;
    // Why the mod must not be loaded though its manifest reads (another
    // folder carries its name); empty when it may be.
    std::string refusal;
};

// The mods found in one folder, one per sub-folder with a readable
// "mod.json" naming a library, ordered by folder name. The list of enabled
// mods holds names, so two folders of one name are both refused: neither
// can be told to be the one the user enabled.
class ModDirectory {
public:
    static constexpr const char* MANIFEST_FILE = "mod.json";

    explicit ModDirectory(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return m_folder; }
    const std::vector<ModInfo>& mods() const { return m_mods; }
    bool HasMods() const { return !m_mods.empty(); }
    // The folder of the first mod of that name; empty when none has it.
    // A refused mod is still found (the menu shows it with its refusal).
    std::filesystem::path GetModPath(const std::string& name) const;
    const ModInfo* FindMod(const std::string& name) const;

private:
    std::filesystem::path m_folder;
    std::vector<ModInfo> m_mods;
};

// A loaded (or failed) mod: its library and the types it registered.
// The instances made from its types must be released before Unload, since
// their code lives in the library.
class LoadedMod {
public:
    LoadedMod() = default;
    ~LoadedMod();
    LoadedMod(const LoadedMod&) = delete;
    LoadedMod& operator=(const LoadedMod&) = delete;

    bool IsLoaded() const { return m_library != nullptr; }
    // Cleared just before unloading, so nothing new is made from its types.
    bool IsActivated() const { return IsLoaded() && m_activated; }
    bool IsLoading() const { return m_loading; }
    const std::string& LoadMessage() const { return m_message; }
    const std::vector<ModType>& Types() const { return m_types; }

    void Deactivate() { m_activated = false; }
    // Closes the library; its types are gone afterwards.
    void Unload();

    // Reads the mod folder's manifest, opens the library and calls its entry
    // point. Never throws: a failure gives a handle that is not loaded and
    // says why in LoadMessage. Only a regular file whose real path lies in
    // the mod's folder is opened, and never a mod whose name another folder
    // beside it carries too.
    static std::shared_ptr<LoadedMod> Load(const std::filesystem::path& modFolder);
    // A handle that is not loaded and says why (a mod refused unopened).
    static std::shared_ptr<LoadedMod> Refused(std::string why);

private:
    friend class ModLoadOperation;
    void* m_library = nullptr;
    bool m_activated = false;
    bool m_loading = false;
    std::string m_message;
    std::vector<ModType> m_types;
};

// An asynchronous load: the library opens on a later frame, on the main
// thread (mod code never runs elsewhere), then `completed` is raised.
class ModLoadOperation : public engine::AsyncOperation {
public:
    bool success() const { return m_result && m_result->IsLoaded(); }
    const std::string& statusText() const { return m_status; }
    const std::shared_ptr<LoadedMod>& result() const { return m_result; }

    static std::shared_ptr<ModLoadOperation> Start(const std::filesystem::path& modFolder);

private:
    std::string m_status;
    std::shared_ptr<LoadedMod> m_result;
};

}  // namespace orvex::mods
