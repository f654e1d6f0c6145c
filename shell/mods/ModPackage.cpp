/*
 * Turns mod folders on disk into a checked list, and one chosen folder into an open library with
 * its registered types. Listing and loading share the same manifest reader and duplicate check, so
 * both apply the same rules. A load goes through manifest, sibling names, real path, library,
 * entry point and interface version in that order, and the first failure ends it with a message in
 * place of an exception. Types have to be dropped before their library is closed, and the code
 * keeps that order when it unloads.
 */
#include "shell/mods/ModPackage.h"

#include <dlfcn.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/util/Files.h"

namespace orvex::mods {

namespace fs = std::filesystem;

namespace {

// A missing member and one of another type both give "", so a manifest with a number for its
// author still reads.
std::string stringMember(const nlohmann::json& j, const char* key)
{
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Reads a manifest; false when it is unreadable or names no usable library.
bool readManifest(const fs::path& folder, ModInfo& info, std::string& why)
{
    auto text = engine::files::readText(folder / ModDirectory::MANIFEST_FILE);
    if (!text) {
        why = "no readable " + std::string(ModDirectory::MANIFEST_FILE) + ": " + text.message();
        return false;
    }
    // Parsing with exceptions turned off yields a discarded value on bad text, which the next line
    // tests along with valid JSON that is no object, such as a list.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        why = std::string(ModDirectory::MANIFEST_FILE) + " is not a JSON object";
        return false;
    }
    info.name = stringMember(j, "name");
    info.author = stringMember(j, "author");
    info.description = stringMember(j, "description");
    info.library = stringMember(j, "library");
    info.folder = folder;
    // The folder name stands in for a missing name, and so takes part in the duplicate check: an
    // unnamed mod in folder "a" clashes with another that calls itself "a".
    if (info.name.empty()) info.name = folder.filename().string();
    // The library must be a file of the mod's own folder: a manifest may not
    // point the loader at code elsewhere on the device.
    if (!engine::files::safeJoin(folder, info.library)) {
        why = "library \"" + info.library + "\" is not a file name inside the mod folder";
        return false;
    }
    return true;
}

// Every readable manifest of the sub-folders of `folder`, by folder name.
std::vector<ModInfo> readManifests(const fs::path& folder, bool logSkipped)
{
    std::vector<ModInfo> found;
    auto folders = engine::files::listFolders(folder);
    // Sorting fixes the order whatever the file system returns, which also settles which of two
    // equal names FindMod meets first.
    std::sort(folders.begin(), folders.end());
    for (const auto& sub : folders) {
        ModInfo info;
        std::string why;
        // A failed read may leave info partly filled; it is local to this pass and is discarded.
        if (readManifest(sub, info, why))
            found.push_back(std::move(info));
        else if (logSkipped)
            engine::Log::Warning("Mod folder " + sub.string() + " skipped: " + why);
    }
    return found;
}

// For the name "X" in folders a and b the text ends in "more than one folder: a b".
std::string duplicateRefusal(const std::string& name, const std::vector<fs::path>& folders)
{
    std::string text = "the mod name \"" + name + "\" is carried by more than one folder:";
    for (const auto& f : folders) text += " " + f.filename().string();
    return text;
}

// Marks every mod whose name another one carries too.
void refuseDuplicates(std::vector<ModInfo>& mods)
{
    for (auto& m : mods) {
        std::vector<fs::path> folders;
        // The inner loop meets the mod itself as well, so one folder is the normal count and two
        // or more mean a clash. Each mod of the clash gets the same text, since none is preferred.
        for (const auto& other : mods)
            if (other.name == m.name) folders.push_back(other.folder);
        if (folders.size() > 1) m.refusal = duplicateRefusal(m.name, folders);
    }
}

// The library's real path, when it is a regular file inside the mod's real folder.
std::optional<fs::path> libraryInside(const fs::path& modFolder, const fs::path& library, std::string& why)
{
    std::error_code ec;
    // Both paths are resolved through symbolic links before they are compared; a link inside the
    // folder that leads elsewhere therefore shows its real target.
    const fs::path realFolder = fs::canonical(modFolder, ec);
    if (ec) {
        why = "the mod folder cannot be resolved: " + ec.message();
        return std::nullopt;
    }
    const fs::path real = fs::canonical(library, ec);
    if (ec || !fs::is_regular_file(real, ec)) {
        why = "library \"" + library.filename().string() + "\" is not a regular file";
        return std::nullopt;
    }
    // From /m/a, the file /m/a/x.so is "x.so" and passes, while /m/ab/x.so is "../ab/x.so" and is
    // refused. A plain text prefix test would have taken the second for a child of the first.
    const auto rel = real.lexically_relative(realFolder);
    if (rel.empty() || *rel.begin() == "..") {
        why = "library \"" + library.filename().string() + "\" lies outside the mod folder";
        return std::nullopt;
    }
    return real;
}

}  // namespace

ModDirectory::ModDirectory(fs::path folder) : m_folder(std::move(folder))
{
    // The whole list is read before duplicates are marked, because a clash shows only when all
    // names are known.
    m_mods = readManifests(m_folder, true);
    refuseDuplicates(m_mods);
}

const ModInfo* ModDirectory::FindMod(const std::string& name) const
{
    // The pointer leads into m_mods, so it must not outlive this directory.
    for (const auto& m : m_mods)
        if (m.name == name) return &m;
    return nullptr;
}

fs::path ModDirectory::GetModPath(const std::string& name) const
{
    const ModInfo* m = FindMod(name);
    return m ? m->folder : fs::path();
}

LoadedMod::~LoadedMod() { Unload(); }

void LoadedMod::Unload()
{
    // Types go before dlclose because their code lives in the library. The null handle left behind
    // makes a second call, such as the destructor's, harmless.
    m_activated = false;
    m_types.clear();
    if (m_library) {
        dlclose(m_library);
        m_library = nullptr;
    }
}

std::shared_ptr<LoadedMod> LoadedMod::Load(const fs::path& modFolder)
{
    auto mod = std::make_shared<LoadedMod>();
    ModInfo info;
    if (!readManifest(modFolder, info, mod->m_message)) return mod;
    // Checked again here, not only when listing: a load started from the menu
    // must not open a mod whose name another folder took since.
    const fs::path own = modFolder.has_filename() ? modFolder : modFolder.parent_path();  // "Mods/a/" is "Mods/a"
    // The siblings include the mod's own folder, so its name is refused only if a second folder
    // has it. Logging is off, since unreadable neighbours do not concern this load.
    auto siblings = readManifests(own.parent_path(), false);
    refuseDuplicates(siblings);
    for (const auto& m : siblings) {
        if (m.name == info.name && !m.refusal.empty()) {
            mod->m_message = m.refusal;
            return mod;
        }
    }
    // The joined path can be dereferenced because readManifest has already rejected a library name
    // that safeJoin refuses for this folder.
    auto library = libraryInside(modFolder, *engine::files::safeJoin(modFolder, info.library), mod->m_message);
    if (!library) return mod;
    // RTLD_NOW makes an unresolved function fail here with a message and not later at its first
    // call; RTLD_LOCAL keeps the mod's symbols from resolving those of libraries opened
    // afterwards.
    void* handle = dlopen(library->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* err = dlerror();
        mod->m_message = err ? err : "the library could not be opened";
        return mod;
    }
    auto entry = reinterpret_cast<ModEntryPoint>(dlsym(handle, ORVEX_MOD_ENTRY_POINT));
    if (!entry) {
        dlclose(handle);
        mod->m_message = std::string("the library exports no ") + ORVEX_MOD_ENTRY_POINT;
        return mod;
    }
    ModRegistry registry;
    try {
        entry(registry);
    } catch (const std::exception& e) {
        registry.types.clear();
        dlclose(handle);
        mod->m_message = std::string(ORVEX_MOD_ENTRY_POINT) + " failed: " + e.what();
        return mod;
    } catch (...) {
        registry.types.clear();
        dlclose(handle);
        mod->m_message = std::string(ORVEX_MOD_ENTRY_POINT) + " failed";
        return mod;
    }
    // The version matters only when types were registered; a mod that registers none loads
    // whatever version it reports.
    if (!registry.types.empty() && registry.apiVersion != ORVEX_MOD_API_VERSION) {
        registry.types.clear();
        dlclose(handle);
        mod->m_message = "built for mod interface version " + std::to_string(registry.apiVersion) + ", the game has " +
                         std::to_string(ORVEX_MOD_API_VERSION);
        return mod;
    }
    // The handle is stored only after the checks have passed. From here LoadedMod owns it, and its
    // destructor closes it.
    mod->m_library = handle;
    mod->m_activated = true;
    mod->m_types = std::move(registry.types);
    mod->m_message = "Loaded";
    return mod;
}

std::shared_ptr<LoadedMod> LoadedMod::Refused(std::string why)
{
    auto mod = std::make_shared<LoadedMod>();
    mod->m_message = std::move(why);
    return mod;
}

std::shared_ptr<ModLoadOperation> ModLoadOperation::Start(const fs::path& modFolder)
{
    auto op = std::make_shared<ModLoadOperation>();
    // A placeholder keeps result() non-null and reporting IsLoading until the queued load runs.
    op->m_result = std::make_shared<LoadedMod>();
    op->m_result->m_loading = true;
    // The queue holds only a weak reference, so the caller must keep the operation; if it is
    // dropped before its turn, the mod is never opened.
    std::weak_ptr<ModLoadOperation> weak = op;
    engine::MainThreadQueue::Post([weak, modFolder] {
        auto self = weak.lock();
        if (!self) return;
        // The placeholder is replaced, not updated, so result() has to be read again after
        // completion. Result and status are both set before MarkDone, so whoever it notifies finds
        // them ready.
        self->m_result = LoadedMod::Load(modFolder);
        self->m_status = self->m_result->LoadMessage();
        self->MarkDone();
    });
    return op;
}

}  // namespace orvex::mods
