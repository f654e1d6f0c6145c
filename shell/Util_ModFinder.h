#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "shell/ModHostRoom.h"
#include "shell/mods/ModPackage.h"
#include "shell/mods/OrvexModApi.h"

namespace orvex {

struct Chart;
class Game_PauseMenu;

// One live mod instance on its own child object of the mod host. Destroying
// the object releases the instance (with the mod's code, so before the
// library closes).
class ModProxy : public engine::Behaviour {
public:
    const mods::ModInstance& instance() const { return m_instance; }
    const std::string& modName() const { return m_modName; }
    void Attach(std::string modName, mods::ModInstance instance);
    // Deletes the instance now; the object may linger until the frame ends.
    void Release();

protected:
    void OnDestroy() override { Release(); }

private:
    std::string m_modName;
    mods::ModInstance m_instance;
};

// The instances of one mod, per interface. Copies of a record share them.
struct ModInterfacesProxys {
    std::vector<engine::Handle<ModProxy>> orvexEvents;
    std::vector<engine::Handle<ModProxy>> orvexInteractions;
    std::vector<engine::Handle<ModProxy>> orvexInfo;
    std::vector<engine::Handle<ModProxy>> orvexTwitchEvents;
};

// What the host keeps of one installed mod.
struct ModItemHelper {
    std::optional<mods::ModInfo> modInfo;
    std::shared_ptr<mods::LoadedMod> loadedHost;  // null: never loaded
    std::shared_ptr<ModInterfacesProxys> proxys;  // null until instances were made
    std::string modObjectName;                    // "[name]"
    bool LoadedTracksCalled = false;
    bool LoadedStagesCalled = false;
    bool UiCanvasSetCalled = false;
};

// The mod names that load at start ("autoload.json": {"Mods": [...]}).
struct AutoLoadMods {
    std::vector<std::string> Mods;
    void Add(const std::string& name);
    void Remove(const std::string& name);
    bool Contains(const std::string& name) const;
    std::string SerializeToJSON() const;
    // Unreadable text (not JSON, or no object with a "Mods" array) gives an
    // empty list, and `readable` false when given.
    static AutoLoadMods FromJSON(const std::string& text, bool* readable = nullptr);
};

// A built-in stage as the mods see it listed.
struct Game_StageEntry {
    std::string stageName;
    std::string scene;
};

// The script-mod host: finds the installed mods in the mods folder, loads the
// ones the user enabled, puts one instance per implemented interface of each
// mod type on a child object, and calls them by operation name. The first
// instance stays across scene loads; later copies destroy themselves.
//
// Only mods on the autoload list load at start, and those get no hand-over
// calls; a mod switched on later in the mods menu gets them through
// UpdateItemRef. A mod that throws ends the by-name call it was in; the error
// is logged and the game goes on.
class Util_ModFinder : public engine::Behaviour {
public:
    static constexpr const char* MODS_FOLDER = "Mods";
    static constexpr const char* AUTO_LOAD_MODS_FILE = "autoload.json";

    static inline Util_ModFinder* s_instance = nullptr;
    static inline int LookupIndex = 0;

    // Event payloads; nothing in the game fills them yet, so they hold empty values.
    static inline mods::TrackData trackData;
    static inline mods::PointsData pointsData;
    static inline mods::SongFinishedData songFinishedData;
    static inline mods::GameOverCallback gameOverCallback;

    // The menu room and its song finder, handed over by the room's mod host
    // links when the room wakes (none before; cleared with the reset of the
    // host's statics).
    static inline ModHostRoom* room = nullptr;

    bool parseCommandLine = true;

    static std::vector<ModItemHelper>* InstalledMods();
    static const mods::ModDirectory* ModDirectory();
    static AutoLoadMods* AutoloadModsList();
    static ModItemHelper GetModByIndex(int index);
    static void UpdateItemRef(const ModItemHelper& newRef);

    static void CallProxyMethodsEvents(const std::string& methodName);
    static void CallProxyMethodsInfo(const std::string& methodName);
    // A pause menu's callModsInfo calls the info methods of the loaded mods
    // (its saved settings tell them of the note colours).
    static void LinkPauseMenu(Game_PauseMenu& menu);
    static void CallProxyMethodsInteractions(const std::string& methodName);
    static void CallProxyMethodsTwitchEvents(const std::string& methodName);

    // The mods folder: the application's data folder + "/../Mods".
    static std::string ModsFolderPath();
    // The four colours handed to mods (driver, else room, else white).
    static std::array<mods::ModColor, 4> SelectedColors();
    // Forgets every static (tests; a new run).
    static void ResetStatics();

    const std::vector<mods::StageData>& StagesForProxy() const { return stagesForProxy; }
    const std::vector<Game_StageEntry>& InstalledStages() const { return installedStages; }
    // The track list handed to mods, built once from the song finder's charts.
    const std::vector<mods::TrackData>& TracksForProxy();

    // The callbacks handed to interaction instances.
    void SetVRTKCanvasComponent(void* target);
    void playCallback(int track, int stage, int difficulty);
    void refreshCallback(std::function<void()> onComplete, bool openMenu);
    void setSelectedSong(int index);
    void filterCallback(std::vector<std::string> tracks, std::function<void()> onComplete, bool openMenu);
    void SendChatCallback(std::string message);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FindInstalledMods();
    void CreateInstances(ModItemHelper& record, bool startHandOver);
    void ReleaseInstances(const std::string& modName);
    engine::Handle<ModProxy> CreateProxy(const std::string& objectName, const std::string& modName,
                                         const mods::ModType& type);
    engine::Routine EventsHandOver(engine::Handle<ModProxy> proxy);
    engine::Routine InteractionsHandOver(engine::Handle<ModProxy> proxy);
    engine::Routine InfoHandOver(engine::Handle<ModProxy> proxy);
    template <class Fn>
    static void CallEach(const char* callName, std::vector<engine::Handle<ModProxy>> ModInterfacesProxys::*list,
                         Fn&& fn);

    std::string modDirectoryPath;
    std::unique_ptr<mods::ModDirectory> modDirectory;
    std::optional<std::vector<std::shared_ptr<Chart>>> installedTracks;
    std::optional<std::vector<mods::TrackData>> tracksForProxy;
    std::vector<Game_StageEntry> installedStages;
    float pointFiveWait = 0.5f;
    float InteractionEWait = 0.8f;
    std::vector<ModItemHelper> installedMods;
    std::vector<mods::StageData> stagesForProxy;
    std::unique_ptr<AutoLoadMods> autoloadMods;
    // Pending hand-over routines per mod, stopped when the mod unloads.
    std::map<std::string, std::vector<engine::RoutineHandle>> handOvers;
};

// Starts the script-mod package when its scene starts. The package needs no
// start-up of its own here; the component keeps the scene's flag.
class Util_uModInitializer : public engine::Behaviour {
public:
    bool parseCommandLine = true;
    bool started() const { return m_started; }

protected:
    void Start() override { m_started = true; }

private:
    bool m_started = false;
};

}  // namespace orvex
