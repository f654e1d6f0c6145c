/*
 * Measures which registered component types and hooks the game puts to use. MeasureCensus builds
 * scenes and plays runs with recording on and merges the records; ComponentCensus and HookCensus
 * then give each registered entry a standing, and the text functions print these with totals.
 * Engine state belongs to the whole process, so measured builds start from ResetProcess and a
 * temporary folder of their own; without that one build would colour the next. DumpScene uses the
 * same set-up to print one scene's object tree.
 */
#include "app/GameCensus.h"

#include "app/GameScenes.h"
#include "app/SceneRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "state/InfoProviderStatics.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace orvex {

namespace {

using engine::Census;

// A fresh folder for one build or run, removed with it.
class FreshFolder {
public:
    FreshFolder()
    {
        // mkdtemp replaces the X's in the string itself, so `pattern` holds the real name
        // afterwards. On failure the path stays empty and the destructor removes nothing.
        std::string pattern = (std::filesystem::temp_directory_path() / "orvex-census-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_path = pattern;
    }
    ~FreshFolder()
    {
        // With an error code passed in, a failed removal is ignored and does not throw out of the
        // destructor.
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would be a second owner, and the first of the two destroyed would delete the folder
    // under the other.
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Everything back to a process that has just started.
void ResetProcess()
{
    engine::ResetEngine();
    InfoProviderStatics::ResetStatics();
    engine::Log::SetConsoleEnabled(false);
}

// Keeps the caller's settings, such as the content folder, but sends data and storage into the
// temporary folder. The report, screenshots and census output are switched off, so a measured run
// leaves none of them behind.
RunOptions InFolder(const RunOptions& base, const FreshFolder& folder)
{
    RunOptions options = base;
    options.dataDir = (folder.path() / "data").string();
    options.storageRoots = {(folder.path() / "storage").string()};
    options.printReport = false;
    options.screenshotFolder.clear();
    options.censusDir.clear();
    return options;
}

// The first scene, as the game starts, then `name` as the hub loads it.
void BuildAsTheGameDoes(const std::string& name)
{
    // Loading the first scene beforehand puts its kept objects in place for the second. When
    // `name` is the first scene, it is loaded once.
    engine::SceneManager::LoadSceneNow(FirstSceneName());
    if (name != FirstSceneName()) engine::SceneManager::LoadSceneNow(name);
}

// Puts the separator between items only: "a" and "b" with ", " give "a, b", and an empty list
// gives an empty string.
std::string Joined(const std::vector<std::string>& items, const char* separator)
{
    std::string out;
    for (const auto& item : items) {
        if (!out.empty()) out += separator;
        out += item;
    }
    return out;
}

// A name without an entry gives an empty list, just as an empty set does, so callers need only
// test for empty. The items come out sorted and without duplicates, as the set holds them.
std::vector<std::string> Items(const std::map<std::string, std::set<std::string>>& entries, const std::string& name)
{
    auto it = entries.find(name);
    if (it == entries.end()) return {};
    return {it->second.begin(), it->second.end()};
}

// Writes an object before its children, depth first, passing its own path down: a child "Play"
// under "Menu" is printed as "Menu/Play". The transform is left out of the components because it
// belongs to the object itself.
void PrintObject(engine::GameObject* object, const std::string& parent, std::string& out)
{
    const std::string path = parent.empty() ? object->name() : parent + "/" + object->name();
    std::vector<std::string> components;
    for (engine::Component* c : object->GetAllComponents())
        if (c != object->transform()) components.push_back(Census::TypeName(typeid(*c)));
    // Being a template is tested first, so a template is printed as such whatever its active
    // state.
    const char* state = object->isTemplate() ? "template" : object->activeInHierarchy() ? "active" : "inactive";
    out += path + "  " + state;
    if (!components.empty()) out += "  " + Joined(components, ", ");
    out += "\n";
    engine::Transform* t = object->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i) PrintObject(t->GetChild(i)->gameObject(), path, out);
}

}  // namespace

engine::Census::Record ReadCensusRecords(const std::string& dir)
{
    Census::Record merged;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // With the error code, a folder that cannot be opened gives no entries and so an empty record,
    // not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        if (entry.is_regular_file() && entry.path().extension() == ".census") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the merge order the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        merged.Merge(Census::Record::Read(text.str()));
    }
    return merged;
}

engine::Census::Record MeasureCensus(const RunOptions& base, const std::vector<std::string>& recordDirs)
{
    Census::Record total;
    std::string error;
    // One build or run from a fresh process and fresh folders, recorded.
    auto measure = [&](const std::function<void(RunOptions&)>& adjust, const std::function<void(RunOptions&)>& run) {
        // The reset comes before recording, so what it does is not counted. The folder lives until
        // the end of the call, after the run has finished and its record is merged.
        ResetProcess();
        FreshFolder folder;
        RunOptions options = InFolder(base, folder);
        // Applied after InFolder, so the choices for this run win over the cleared defaults.
        adjust(options);
        Census::StartRecording();
        run(options);
        Census::StopRecording();
        total.Merge(Census::record());
    };

    std::vector<std::string> scenes;
    {
        // This preparation is not recorded; it only supplies the scene names, copied so that they
        // outlast later resets. Each name is then built twice, once for each tuning setting: 10
        // scenes give 20 builds.
        ResetProcess();
        FreshFolder folder;
        if (PrepareGame(InFolder(base, folder), error)) scenes = engine::SceneManager::sceneNames();
    }
    // Each scene as a player meets it, and as a developer does who asks for
    // every tuning panel.
    for (const char* tuning : {"", "spiral,powerups"})
        for (const std::string& name : scenes)
            measure([&](RunOptions& o) { o.tuningPanels = tuning; },
                    [&](RunOptions& o) {
                        // The scenes are loaded but no frames are stepped here; the runs further
                        // down do that. The shutdown still falls within the recording.
                        if (PrepareGame(o, error)) BuildAsTheGameDoes(name);
                        engine::Runtime::Shutdown();
                    });

    // The developer scenes a run opens, each for a frame.
    for (const std::string& name : DeveloperRunSceneNames())
        measure(
            [&](RunOptions& o) {
                o.scene.scene = name;
                o.frames = 1;
            },
            [&](RunOptions& o) { RunGame(o, error); });

    // The runner's own runs: a built-in song start-up to results, in plain
    // and in spiral play, and the basic tutorial.
    struct Run {
        const char* song;
        const char* spiral;
        const char* tutorial;
    };
    for (const Run& run : {Run{"Lantern Run", "", ""}, Run{"Lantern Run", "styled", ""}, Run{"", "", "basic"}})
        measure(
            [&](RunOptions& o) {
                o.launch.song = run.song;
                o.launch.spiral = run.spiral;
                o.launch.tutorial = run.tutorial;
                // Twenty minutes of game time as a frame count: at 72 Hz, 72 * 60 * 20 = 86400
                // frames.
                o.frameGuard = static_cast<std::int64_t>(o.hz * 60 * 20);
            },
            [&](RunOptions& o) { RunGame(o, error); });
    // `total` is a value of this function, so clearing the engine does not affect it.
    ResetProcess();

    for (const std::string& dir : recordDirs) total.Merge(ReadCensusRecords(dir));
    return total;
}

std::vector<ComponentCensusLine> ComponentCensus(const engine::Census::Record& record)
{
    std::vector<ComponentCensusLine> lines;
    for (const Census::ComponentType& type : Census::ComponentTypes()) {
        ComponentCensusLine line{type.library, type.name, ComponentStanding::Unplaced, {}, type.dormant};
        // The order of the tests is the order of precedence: placed in a scene, then added at run
        // time, then dormant. A type with a dormant reason that turns up in a scene is listed as
        // placed and still carries the reason.
        if (auto placed = Items(record.placed, type.name); !placed.empty()) {
            line.standing = ComponentStanding::Placed;
            line.where = std::move(placed);
        } else if (auto added = Items(record.addedBy, type.name); !added.empty()) {
            line.standing = ComponentStanding::AddedAtRunTime;
            line.where = std::move(added);
        } else if (!type.dormant.empty()) {
            line.standing = ComponentStanding::Dormant;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<HookCensusLine> HookCensus(const engine::Census::Record& record)
{
    std::vector<HookCensusLine> lines;
    for (const Census::Hook& hook : Census::Hooks()) {
        HookCensusLine line{hook.library, hook.name, HookStanding::Unset, {}, hook.dormant};
        // Evidence of use wins here too: a hook that was set counts as set even if it has a
        // dormant reason.
        if (auto setBy = Items(record.setBy, hook.name); !setBy.empty()) {
            line.standing = HookStanding::Set;
            line.setBy = std::move(setBy);
        } else if (!hook.dormant.empty()) {
            line.standing = HookStanding::Dormant;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string ComponentCensusText(const engine::Census::Record& record)
{
    std::string out;
    // Indexed by the value of ComponentStanding, so its size and the order of the totals below
    // depend on the order of that enum: 0 is placed, 3 is unplaced.
    int counts[4] = {};
    for (const ComponentCensusLine& line : ComponentCensus(record)) {
        ++counts[static_cast<int>(line.standing)];
        out += line.library + " " + line.name + " ";
        switch (line.standing) {
        case ComponentStanding::Placed: out += "placed " + Joined(line.where, ","); break;
        case ComponentStanding::AddedAtRunTime: out += "added-by " + Joined(line.where, ","); break;
        case ComponentStanding::Dormant: out += "dormant " + line.dormant; break;
        case ComponentStanding::Unplaced: out += "unplaced"; break;
        }
        out += "\n";
    }
    out += "components: " + std::to_string(counts[0]) + " placed, " + std::to_string(counts[1]) +
           " added at run time, " + std::to_string(counts[2]) + " dormant, " + std::to_string(counts[3]) +
           " unplaced\n";
    // These come after the totals and are not part of them, since the loop above goes through
    // registered types only.
    for (const std::string& name : record.unregistered) out += "unregistered " + name + "\n";
    return out;
}

std::string HookCensusText(const engine::Census::Record& record)
{
    std::string out;
    // Indexed by HookStanding, whose order differs from the component one: 0 is set, 1 dormant, 2
    // unset.
    int counts[3] = {};
    for (const HookCensusLine& line : HookCensus(record)) {
        ++counts[static_cast<int>(line.standing)];
        out += line.library + " " + line.name + " ";
        switch (line.standing) {
        case HookStanding::Set: out += "set-by " + Joined(line.setBy, ","); break;
        case HookStanding::Dormant: out += "dormant " + line.dormant; break;
        case HookStanding::Unset: out += "unset"; break;
        }
        out += "\n";
    }
    out += "hooks: " + std::to_string(counts[0]) + " set, " + std::to_string(counts[1]) + " dormant, " +
           std::to_string(counts[2]) + " unset\n";
    return out;
}

bool DumpScene(const RunOptions& base, const std::string& name, std::string& out, std::string& error)
{
    ResetProcess();
    FreshFolder folder;
    if (!PrepareGame(InFolder(base, folder), error)) return false;
    // Tested only after PrepareGame, which has to run before the scene names can be asked for. The
    // error lists the names that would have worked.
    if (!engine::SceneManager::HasScene(name)) {
        error = "no scene '" + name + "' (" + Joined(engine::SceneManager::sceneNames(), ", ") + ")";
        ResetProcess();
        return false;
    }
    BuildAsTheGameDoes(name);
    // Assigned, not appended, so earlier contents of `out` are dropped; on the failure paths above
    // it is left alone.
    out = "scene " + name + "\n";
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        PrintObject(root, "", out);
    out += "kept across loads\n";
    for (engine::GameObject* root : engine::SceneManager::GetKeepScene().GetRootGameObjects())
        PrintObject(root, "", out);
    // Comes after the printing, which walks pointers to objects in the live scenes.
    engine::Runtime::Shutdown();
    ResetProcess();
    return true;
}

}  // namespace orvex
