/*
 * Hosts script mods: finds them in the mods folder, loads those on the autoload list and passes
 * calls between them and the game. Each mod instance is owned by a ModProxy on a child object of
 * the host. Game code calls the CallProxyMethods functions with a method name, and CallEach
 * carries the call to the proxies in the matching list. In the other direction, mods hold
 * callbacks that refresh, filter or select songs through the room. On destruction the instances
 * are released and the autoload list is written before the mod libraries are unloaded.
 */
#include "shell/Util_ModFinder.h"

#include <nlohmann/json.hpp>

#include "chartdata/Chart.h"
#include "charts/OrvexsFinder.h"
#include "engine/core/Application.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/util/Files.h"
#include "engine/util/NumberText.h"
#include "play/GameControlManager.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/OrvexSettings.h"
#include "ui/pause/Game_PauseMenu.h"

namespace orvex {

namespace fs = std::filesystem;

namespace {

// Patterns for the proxies' object names. ReleaseInstances finds a mod's proxies by these names,
// so creation and release must use the same ones.
constexpr const char* EVENTS_PROXY = "[{0}-EventsProxy]";
constexpr const char* INTERACTIONS_PROXY = "[{0}-InteractionsProxy]";
constexpr const char* INFO_PROXY = "[{0}-InfoProxy]";

std::string proxyName(const char* pattern, const std::string& modName)
{
    std::string s = pattern;
    // Puts the mod's name in place of the mark: "[{0}-InfoProxy]" with "Echo" gives
    // "[Echo-InfoProxy]". The pattern must contain the mark, since the result of find is used
    // unchecked and replace throws on a position past the end.
    s.replace(s.find("{0}"), 3, modName);
    return s;
}

mods::ModColor toModColor(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

const char* modeName(OrvexSettings::ModifiersMode mode)
{
    switch (mode) {
    case OrvexSettings::ModifiersMode::None: return "NONE";
    case OrvexSettings::ModifiersMode::Normal: return "NORMAL";
    case OrvexSettings::ModifiersMode::Boxing: return "BOXING";
    case OrvexSettings::ModifiersMode::Challenge: return "CHALLENGE";
    case OrvexSettings::ModifiersMode::BossFight: return "BOSSFIGHT";
    case OrvexSettings::ModifiersMode::BoxingNormal: return "BOXINGNORMAL";
    }
    // Reached only by a value outside the enumerators, which then reads like None.
    return "NONE";
}

// Runs one call into a mod. Returns false (after logging) when the mod threw.
template <class Fn>
bool guarded(const char* callName, Fn&& fn)
{
    // Stops a mod's exception here, so that it cannot unwind through the engine or a coroutine.
    // The second handler is for mods that throw something not derived from std::exception.
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(callName) + " script Exception " + e.what());
    } catch (...) {
        engine::Log::Error(std::string(callName) + " script Exception (unknown error)");
    }
    return false;
}

// Outlives the single host, so that a host created later does not register the reset handler
// again.
bool registeredReset = false;

// The selected song index; without the state object (tests, early start) 0.
int currentVinyl() { return InfoProviderStatics::ImAlive() ? InfoProviderSettings::CurrentVinyl() : 0; }

}  // namespace

// --- ModProxy ---

void ModProxy::Attach(std::string modName, mods::ModInstance instance)
{
    // A proxy owns at most one instance; the one it held is given back before the new one is
    // taken.
    Release();
    m_modName = std::move(modName);
    m_instance = instance;
}

void ModProxy::Release()
{
    if (!m_instance.object) return;
    // The member is cleared before the mod's release function runs. A second Release, or one made
    // from within that function, then finds no object and returns, so the instance is released
    // once.
    auto instance = m_instance;
    m_instance = {};
    guarded("Release", [&] { instance.release(instance.object); });
}

// --- AutoLoadMods ---

void AutoLoadMods::Add(const std::string& name)
{
    // A name already listed is left where it is, so enabling a mod twice adds one entry.
    if (!Contains(name)) Mods.push_back(name);
}

void AutoLoadMods::Remove(const std::string& name)
{
    for (auto it = Mods.begin(); it != Mods.end(); ++it)
        if (*it == name) {
            // Erasing invalidates the iterator, so the loop must not go on after it.
            Mods.erase(it);
            return;
        }
}

bool AutoLoadMods::Contains(const std::string& name) const
{
    for (const auto& m : Mods)
        if (m == name) return true;
    return false;
}

std::string AutoLoadMods::SerializeToJSON() const
{
    // Writes an object with one "Mods" array, the same shape that FromJSON accepts.
    nlohmann::json j = nlohmann::json::object();
    j["Mods"] = Mods;
    return j.dump(4);
}

// Reads the list without throwing and tells through `readable` whether the text had the right
// shape. {"Mods": []} is readable and empty, while a bare [] is not readable. Entries that are not
// strings are skipped: {"Mods": ["A", 5, "B"]} gives A and B.
AutoLoadMods AutoLoadMods::FromJSON(const std::string& text, bool* readable)
{
    AutoLoadMods list;
    if (readable) *readable = false;
    // The last argument turns exceptions off: broken text comes back as a discarded value, which
    // the next line tests.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return list;
    auto it = j.find("Mods");
    if (it == j.end() || !it->is_array()) return list;
    if (readable) *readable = true;
    for (const auto& name : *it)
        if (name.is_string()) list.Mods.push_back(name.get<std::string>());
    return list;
}

// --- statics ---

std::vector<ModItemHelper>* Util_ModFinder::InstalledMods()
{
    // The pointer leads into the host, so it is valid only as long as the host lives; without a
    // host it is null.
    return s_instance ? &s_instance->installedMods : nullptr;
}
const mods::ModDirectory* Util_ModFinder::ModDirectory()
{
    return s_instance ? s_instance->modDirectory.get() : nullptr;
}
// Changes made through this pointer reach the file when the host is destroyed.
AutoLoadMods* Util_ModFinder::AutoloadModsList() { return s_instance ? s_instance->autoloadMods.get() : nullptr; }

// Returns a copy, or an empty record when there is no host or the index is out of range. The copy
// shares its proxy lists with the stored record.
ModItemHelper Util_ModFinder::GetModByIndex(int index)
{
    if (!s_instance || index < 0 || static_cast<std::size_t>(index) >= s_instance->installedMods.size()) return {};
    return s_instance->installedMods[static_cast<std::size_t>(index)];
}

// The folder lies beside the data folder, one level up from it.
std::string Util_ModFinder::ModsFolderPath() { return engine::Application::dataPath() + "/../" + MODS_FOLDER; }

// Drops whatever a finished run left in the statics, so that the next run neither reaches old
// objects nor reports old song data. It only forgets the host and does not destroy it.
void Util_ModFinder::ResetStatics()
{
    s_instance = nullptr;
    LookupIndex = 0;
    trackData = {};
    pointsData = {};
    songFinishedData = {};
    gameOverCallback = nullptr;
    room = nullptr;
}

// Later sources overwrite earlier ones: white first, then the room's colours if it has any, then
// those of the running game. The order of the four is left hand, right hand, one-hand special,
// two-hand special.
std::array<mods::ModColor, 4> Util_ModFinder::SelectedColors()
{
    std::array<mods::ModColor, 4> colors{};  // white
    if (room)
        if (auto roomColors = room->RoomColors())
            for (std::size_t i = 0; i < 4; ++i) colors[i] = toModColor((*roomColors)[i]);
    if (GameControlManager::ImActive()) {
        auto* g = GameControlManager::s_instance;
        colors = {toModColor(g->m_defaultIndicatorColorLeft), toModColor(g->m_defaultIndicatorColorRight),
                  toModColor(g->m_OneHandSpecialIndicatorColor), toModColor(g->m_TwoHandSpecialIndicatorColor)};
    }
    return colors;
}

// Builds the mods' view of the song list on first use and keeps it. There are two caches, the
// room's charts and their converted form; a refresh or a filter must drop both, or mods would go
// on seeing the old list. The returned reference points into the cache and ends with it.
const std::vector<mods::TrackData>& Util_ModFinder::TracksForProxy()
{
    if (!installedTracks) installedTracks = room ? room->TrackList() : std::vector<std::shared_ptr<Chart>>{};
    if (!tracksForProxy) {
        // The mode is the player's current selection, not a property of the song, so every track
        // in the list carries the same one. Without settings it stays None.
        auto mode = OrvexSettings::ModifiersMode::None;
        if (InfoProviderStatics::s_instance && InfoProviderRecords::Current()->orvexSettings)
            mode = InfoProviderRecords::Current()->orvexSettings->SelModsMode;
        std::vector<mods::TrackData> list;
        for (const auto& chart : *installedTracks) {
            if (!chart) continue;
            mods::TrackData t;
            t.name = chart->Name;
            t.artist = chart->Author;
            t.bpm = engine::text::toString(chart->BPM);
            t.beatmapper = chart->Beatmapper;
            t.mode = modeName(mode);
            // The list marks built-in songs here, as the song list provider does.
            t.isCustomSong = chart->IsAdminOnly;
            t.filePath = chart->FilePath;
            list.push_back(std::move(t));
        }
        tracksForProxy = std::move(list);
    }
    return *tracksForProxy;
}

// --- callbacks handed to mods ---

void Util_ModFinder::SetVRTKCanvasComponent(void* /*target*/)
{
    // Mods draw no canvases of their own in this game: there is no object of
    // theirs to make usable with the controllers.
}

// Mods may call this, but a play request has no effect.
void Util_ModFinder::playCallback(int, int, int) {}

void Util_ModFinder::refreshCallback(std::function<void()> onComplete, bool openMenu)
{
    // The songs are read again first, then both caches are dropped, and only then does the room
    // rebuild its list. A call to TracksForProxy after that starts from the new songs.
    OrvexsFinder::RefreshCustomSongs(false);
    installedTracks.reset();
    tracksForProxy.reset();
    if (room) room->DoListRefresh(std::move(onComplete), openMenu);
}

void Util_ModFinder::setSelectedSong(int index)
{
    if (room) room->SetCurrentSong(index);
}

void Util_ModFinder::filterCallback(std::vector<std::string> tracks, std::function<void()> onComplete, bool openMenu)
{
    // Same order as a refresh: the filter has to be in place before the room rebuilds its list.
    OrvexsFinder::SetSongsToFilter(tracks);
    installedTracks.reset();
    tracksForProxy.reset();
    if (room) room->DoListRefresh(std::move(onComplete), openMenu);
}

// Handed to mods as their chat callback; a message given to it is dropped.
void Util_ModFinder::SendChatCallback(std::string) {}

// --- life ---

void Util_ModFinder::Awake()
{
    if (s_instance) {
        // Only the surplus component goes. Its OnDestroy sees that it is not the host and leaves
        // the mods and the autoload file alone.
        Destroy(this);
        return;
    }
    if (!registeredReset) {
        registeredReset = true;
        engine::Runtime::AddResetHandler([] { Util_ModFinder::ResetStatics(); });
    }
    s_instance = this;
    // Has to exist before the search below, which fills it from the file and asks it which mods to
    // load.
    autoloadMods = std::make_unique<AutoLoadMods>();
    FindInstalledMods();
    const std::pair<const char*, const char*> stages[] = {
        {"Amber Horizon", "01.Stage"},          {"The Drowned Avenue", "02.Stage"}, {"Orvex Harbor", "03.Stage"},
        {"Past the Obsidian Door", "04.Stage"}, {"Static Bloom", "05.Stage"},       {"Neon Meridian", "06.Stage"},
    };
    for (const auto& [name, scene] : stages) {
        // The two lists hold the same stages with the fields in opposite order: name then scene
        // for the game, scene then name for the mods.
        installedStages.push_back({name, scene});
        stagesForProxy.push_back({scene, name});
    }
    // The host and the proxies below it must outlive scene changes, because mods are told about
    // rooms and stages across them.
    DontDestroyOnLoad(gameObject());
}

namespace {

// The list is rewritten when the host goes: an unreadable one is copied aside
// first, so the user's list can still be mended by hand.
void KeepUnreadableAutoload(const fs::path& autoload, const std::string& why)
{
    std::string line =
        "The mods' autoload list " + autoload.string() + " could not be read (" + why + "): no mod loads at start";
    // The copy is made right away, while the file still has its old content. Whether or not it
    // succeeds, the outcome goes into the same message.
    auto kept = engine::files::keepUnreadableCopy(autoload);
    line +=
        kept ? "; its bytes are kept in " + kept->filename().string() : "; no copy could be kept: " + kept.message();
    engine::Log::Error(line);
    ErrorLogWriter::WriteToLogFile(line);
}

}  // namespace

// Fills the mod list once, at the host's creation. Each mod found gets a record, even one that is
// refused, not enabled or fails to load, so that the menu can list it.
void Util_ModFinder::FindInstalledMods()
{
    modDirectoryPath = ModsFolderPath();
    if (!engine::files::isFolder(modDirectoryPath)) {
        // A folder that cannot be made is logged, and the search goes on.
        auto made = engine::files::createFolders(modDirectoryPath);
        if (!made) engine::Log::Error("Could not create the mods folder " + modDirectoryPath + ": " + made.message());
    }
    fs::path autoload = fs::path(modDirectoryPath) / AUTO_LOAD_MODS_FILE;
    // A missing file is no error: the list stays empty and no mod is loaded at the start.
    if (engine::files::isFile(autoload)) {
        auto text = engine::files::readText(autoload);
        bool readable = false;
        if (text) *autoloadMods = AutoLoadMods::FromJSON(*text, &readable);
        // Covers both failures, a file that could not be read and text without a list of mods; the
        // message tells them apart.
        if (!readable) KeepUnreadableAutoload(autoload, text ? "it holds no list of mods" : text.message());
    }
    installedMods.clear();
    modDirectory = std::make_unique<mods::ModDirectory>(modDirectoryPath);
    if (!modDirectory->HasMods()) return;
    for (const auto& info : modDirectory->mods()) {
        ModItemHelper record;
        record.modInfo = info;
        record.modObjectName = "[" + info.name + "]";
        if (!info.refusal.empty()) {
            // Shown as not loadable, enabled or not, so the user sees why.
            engine::Log::Error("Mod " + info.name + " is not loaded: " + info.refusal);
            record.loadedHost = mods::LoadedMod::Refused(info.refusal);
        } else if (autoloadMods->Contains(info.name)) {
            // A mod that is neither refused nor on the list gets no host here, so its code is not
            // loaded.
            record.loadedHost = mods::LoadedMod::Load(info.folder);
            if (record.loadedHost->IsLoaded())
                CreateInstances(record, false);
            else
                engine::Log::Error("Mod " + info.name + " could not be loaded: " + record.loadedHost->LoadMessage());
        }
        installedMods.push_back(std::move(record));
    }
}

// Returns an empty handle when the mod throws or gives no object. The instance is created first,
// so a failure leaves no empty game object behind.
engine::Handle<ModProxy> Util_ModFinder::CreateProxy(const std::string& objectName, const std::string& modName,
                                                     const mods::ModType& type)
{
    mods::ModInstance instance;
    if (!guarded("CreateInstance", [&] { instance = type.create(); }) || !instance.object) return {};
    auto* go = engine::GameObject::Create(objectName);
    // Being children of the host lets the proxies live as long as it does and lets
    // ReleaseInstances find them.
    go->transform()->SetParent(transform(), false);
    auto* proxy = go->AddComponent<ModProxy>();
    proxy->Attach(modName, instance);
    return proxy;
}

// Makes the proxies of one mod and files them in the record's lists. With `startHandOver` each
// proxy also gets a coroutine that calls it a little later; the coroutines are kept under the
// mod's name so that ReleaseInstances can stop them.
void Util_ModFinder::CreateInstances(ModItemHelper& record, bool startHandOver)
{
    if (!record.loadedHost || !record.modInfo) return;
    // Made only when missing, since copies of the record share the same lists.
    if (!record.proxys) record.proxys = std::make_shared<ModInterfacesProxys>();
    const std::string& name = record.modInfo->name;
    auto& lists = *record.proxys;
    auto& pending = handOvers[name];
    // Events, interactions, info: each implementing type gets its own
    // instance per interface, so a type with two interfaces has two.
    for (const auto& type : record.loadedHost->Types())
        if (type.implementsEvents)
            if (auto p = CreateProxy(proxyName(EVENTS_PROXY, name), name, type)) {
                lists.orvexEvents.push_back(p);
                if (startHandOver) pending.push_back(StartCoroutine(EventsHandOver(p)));
            }
    for (const auto& type : record.loadedHost->Types())
        if (type.implementsInteractions)
            if (auto p = CreateProxy(proxyName(INTERACTIONS_PROXY, name), name, type)) {
                lists.orvexInteractions.push_back(p);
                if (startHandOver) pending.push_back(StartCoroutine(InteractionsHandOver(p)));
            }
    for (const auto& type : record.loadedHost->Types())
        if (type.implementsInfo)
            if (auto p = CreateProxy(proxyName(INFO_PROXY, name), name, type)) {
                lists.orvexInfo.push_back(p);
                if (startHandOver) pending.push_back(StartCoroutine(InfoHandOver(p)));
            }
}

// Undoes CreateInstances for one mod, apart from the record's lists: UpdateItemRef clears those
// itself.
void Util_ModFinder::ReleaseInstances(const std::string& modName)
{
    auto it = handOvers.find(modName);
    if (it != handOvers.end()) {
        // Pending hand-overs are stopped first, so that none of them runs for a mod that is being
        // switched off.
        for (auto& h : it->second) StopCoroutine(h);
        handOvers.erase(it);
    }
    const std::string names[] = {proxyName(EVENTS_PROXY, modName), proxyName(INTERACTIONS_PROXY, modName),
                                 proxyName(INFO_PROXY, modName)};
    // Counts down, so that a child leaving the list does not shift the ones still to be visited.
    for (int i = transform()->childCount() - 1; i >= 0; --i) {
        auto* child = transform()->GetChild(i)->gameObject();
        for (const auto& n : names)
            if (child->name() == n) {
                // Released here and not left to the object's destruction, because OnDestroy
                // unloads the mod's library soon after and the release function lives in it.
                if (auto* proxy = child->GetComponent<ModProxy>()) proxy->Release();
                Destroy(child);
                break;
            }
    }
}

// Applies a changed record, such as a mod switched on or off. An activated host gets instances
// with hand-over; otherwise the instances are released and the lists emptied. A record whose
// object name matches none in the list is not added to it.
void Util_ModFinder::UpdateItemRef(const ModItemHelper& newRef)
{
    if (!s_instance) return;
    auto& self = *s_instance;
    ModItemHelper* found = nullptr;
    for (auto& r : self.installedMods)
        if (r.modObjectName == newRef.modObjectName) {
            found = &r;
            break;
        }
    // Works on a copy, because CreateInstances may have to give the record its proxy lists and the
    // argument is const.
    ModItemHelper updated = newRef;
    if (updated.loadedHost && updated.loadedHost->IsActivated()) {
        self.CreateInstances(updated, true);
    } else if (updated.modInfo) {
        self.ReleaseInstances(updated.modInfo->name);
        if (updated.proxys) {
            // The lists are shared with the stored record, so clearing them here empties that
            // one's too.
            updated.proxys->orvexEvents.clear();
            updated.proxys->orvexInteractions.clear();
            updated.proxys->orvexInfo.clear();
        }
    }
    // Written last, so that the stored record includes the lists made above.
    if (found) *found = updated;
}

// --- hand-over ---

engine::Routine Util_ModFinder::EventsHandOver(engine::Handle<ModProxy> proxy)
{
    co_await engine::WaitForSeconds{pointFiveWait};
    // The proxy may have gone during the wait, so the handle is tested only now.
    if (proxy && proxy->instance().events) guarded("OnRoomLoaded", [&] { proxy->instance().events->OnRoomLoaded(); });
}

engine::Routine Util_ModFinder::InteractionsHandOver(engine::Handle<ModProxy> proxy)
{
    // Gives a newly enabled mod the functions it may call. The lambdas hold the host itself, which
    // works because the host releases its mods' instances before it goes.
    co_await engine::WaitForSeconds{InteractionEWait};
    if (!proxy || !proxy->instance().interactions) co_return;
    auto* mod = proxy->instance().interactions;
    // One guard covers all five setters: if one throws, those after it are not called.
    guarded("SetInteractionsCallbacks", [&] {
        mod->SetUICanvasCallback([this](void* target) { SetVRTKCanvasComponent(target); });
        mod->SetPlayTrackCallback([this](int t, int s, int d) { playCallback(t, s, d); });
        mod->SetRefreshCallback(
            [this](std::function<void()> done, bool open) { refreshCallback(std::move(done), open); });
        mod->SetSelectedTrackCallback([this](int i) { setSelectedSong(i); });
        mod->SetFilterTrackCallback([this](std::vector<std::string> tracks, std::function<void()> done, bool open) {
            filterCallback(std::move(tracks), std::move(done), open);
        });
    });
}

engine::Routine Util_ModFinder::InfoHandOver(engine::Handle<ModProxy> proxy)
{
    // Hands over in two steps: stages and colours after a short wait, then the tracks once the
    // room has loaded its songs.
    co_await engine::WaitForSeconds{pointFiveWait};
    if (!proxy || !proxy->instance().info) co_return;
    bool ok = guarded("SetLoadedStages", [&] {
        auto colors = SelectedColors();
        proxy->instance().info->SetLoadedStages(stagesForProxy);
        proxy->instance().info->SetUserSelectedColors(colors[0], colors[1], colors[2], colors[3]);
    });
    // A mod that threw on the first step is not sent the tracks.
    if (!ok) co_return;
    while (!(room && room->LoadComplete())) co_await engine::NextFrame{};
    // Tested again, since the wait for the room can last many frames and the mod may have been
    // switched off meanwhile.
    if (!proxy || !proxy->instance().info) co_return;
    guarded("SetLoadedTracks", [&] {
        proxy->instance().info->SetLoadedTracks(TracksForProxy());
        proxy->instance().info->SetCurrentSongSelected(currentVinyl());
    });
}

// --- calls by name ---

template <class Fn>
void Util_ModFinder::CallEach(const char* callName, std::vector<engine::Handle<ModProxy>> ModInterfacesProxys::*list,
                              Fn&& fn)
{
    // Runs `fn` on each live instance in one of the proxy lists. The member pointer picks the
    // list, which lets events, interactions, info and Twitch calls share this loop.
    if (!s_instance) return;
    // Copies: a mod's call may change the lists (a refresh, a toggle).
    auto records = s_instance->installedMods;
    // The try block encloses both loops, so an exception is logged under the call's name and ends
    // this round.
    try {
        for (const auto& record : records) {
            if (!record.loadedHost || !record.proxys) continue;
            auto proxies = (*record.proxys).*list;
            // An earlier mod's call may have released this proxy after the copy was made. The
            // handle and the object are therefore tested just before use.
            for (const auto& proxy : proxies)
                if (proxy && proxy->instance().object) fn(proxy->instance());
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(callName) + " script Exception " + e.what());
    } catch (...) {
        engine::Log::Error(std::string(callName) + " script Exception (unknown error)");
    }
}

// Maps a method name to the call on each events instance; an unknown name does nothing. The calls
// that carry data read the static trackData, pointsData and songFinishedData, so those must be
// filled in before the name is sent.
void Util_ModFinder::CallProxyMethodsEvents(const std::string& m)
{
    CallEach("CallProxyMethodsEvents", &ModInterfacesProxys::orvexEvents, [&](const mods::ModInstance& i) {
        auto* e = i.events;
        if (!e) return;
        if (m == "OnRoomLoaded")
            e->OnRoomLoaded();
        else if (m == "OnRoomUnloaded")
            e->OnRoomUnloaded();
        else if (m == "OnGameStageLoaded")
            e->OnGameStageLoaded(trackData);
        else if (m == "OnGameStageUnloaded")
            e->OnGameStageUnloaded();
        else if (m == "OnScoreStageLoaded")
            e->OnScoreStageLoaded();
        else if (m == "OnScoreStageUnloaded")
            e->OnScoreStageUnloaded();
        else if (m == "OnPointScored")
            e->OnPointScored(pointsData);
        else if (m == "OnNoteFail")
            e->OnNoteFail(pointsData);
        else if (m == "OnSongFinished")
            e->OnSongFinished(songFinishedData);
        else if (m == "OnSongFailed")
            e->OnSongFailed(trackData);
    });
}

void Util_ModFinder::LinkPauseMenu(Game_PauseMenu& menu)
{
    // The lambda captures nothing and goes through the static call, so the menu may outlive the
    // host: without one the call does nothing.
    menu.callModsInfo.Add([](const std::string& method) { CallProxyMethodsInfo(method); });
}

// Sends the named piece of information afresh to each info instance, with the values as they are
// at the time of the call. Using s_instance inside the lambda is sound because CallEach returns
// early without a host.
void Util_ModFinder::CallProxyMethodsInfo(const std::string& m)
{
    CallEach("CallProxyMethodsInfo", &ModInterfacesProxys::orvexInfo, [&](const mods::ModInstance& i) {
        auto* info = i.info;
        if (!info) return;
        if (m == "SetLoadedTracks")
            info->SetLoadedTracks(s_instance->TracksForProxy());
        else if (m == "SetLoadedStages")
            info->SetLoadedStages(s_instance->stagesForProxy);
        else if (m == "SetUserSelectedColors") {
            auto c = SelectedColors();
            info->SetUserSelectedColors(c[0], c[1], c[2], c[3]);
        } else if (m == "SetCurrentSongSelected")
            info->SetCurrentSongSelected(currentVinyl());
    });
}

// Sets one callback by name on each interactions instance, where InteractionsHandOver sets its
// group of them in one go.
void Util_ModFinder::CallProxyMethodsInteractions(const std::string& m)
{
    CallEach("CallProxyMethodsInteractions", &ModInterfacesProxys::orvexInteractions, [&](const mods::ModInstance& i) {
        auto* x = i.interactions;
        if (!x) return;
        // Taken once, so that the callbacks stay tied to the host that handed them out.
        auto* self = s_instance;
        if (m == "SetUICanvasCallback")
            x->SetUICanvasCallback([self](void* t) { self->SetVRTKCanvasComponent(t); });
        else if (m == "SetGameOverCallback")
            x->SetGameOverCallback(gameOverCallback);
        else if (m == "SetRefreshCallback")
            x->SetRefreshCallback([self](std::function<void()> d, bool o) { self->refreshCallback(std::move(d), o); });
        else if (m == "SetSelectedTrackCallback")
            x->SetSelectedTrackCallback([self](int n) { self->setSelectedSong(n); });
        else if (m == "SetFilterTrackCallback")
            x->SetFilterTrackCallback([self](std::vector<std::string> t, std::function<void()> d, bool o) {
                self->filterCallback(std::move(t), std::move(d), o);
            });
        else if (m == "SetPlayTrackCallback")
            x->SetPlayTrackCallback([self](int t, int s, int d) { self->playCallback(t, s, d); });
    });
}

void Util_ModFinder::CallProxyMethodsTwitchEvents(const std::string& m)
{
    CallEach("CallProxyMethodsTwitchEvents", &ModInterfacesProxys::orvexTwitchEvents, [&](const mods::ModInstance& i) {
        auto* t = i.twitchEvents;
        if (!t) return;
        auto* self = s_instance;
        if (m == "OnTwitchConnected")
            t->OnTwitchConnected();
        else if (m == "OnTwitchDisconnected")
            t->OnTwitchDisconnected();
        else if (m == "OnTwitchJoinedChannel")
            t->OnTwitchJoinedChannel("");
        else if (m == "OnTwitchPartedChannel")
            t->OnTwitchPartedChannel("");
        else if (m == "SetTwitchChatCallback")
            t->SetTwitchChatCallback([self](std::string msg) { self->SendChatCallback(std::move(msg)); });
    });
}

void Util_ModFinder::OnDestroy()
{
    // A surplus host destroyed by Awake, or one already forgotten by ResetStatics, must not write
    // the list.
    if (s_instance != this) return;
    // Instances first: their code lives in the libraries closed below.
    for (auto& record : installedMods)
        if (record.modInfo) ReleaseInstances(record.modInfo->name);
    if (autoloadMods) {
        fs::path autoload = fs::path(modDirectoryPath) / AUTO_LOAD_MODS_FILE;
        // Saves the list as it stands now, including mods enabled or disabled during the run. A
        // failure is only logged, and the shutdown goes on.
        auto written = engine::files::writeAtomic(autoload, autoloadMods->SerializeToJSON());
        if (!written) engine::Log::Error("Could not write " + autoload.string() + ": " + written.message());
    }
    // Comes after the release of all instances, since unloading a library takes away the code
    // their release functions need.
    for (auto& record : installedMods)
        if (record.loadedHost) record.loadedHost->Unload();
    // Cleared last, so that the static functions still find the host while mods are being
    // released.
    s_instance = nullptr;
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::ModProxy, "a script mod brings it: one is made for each instance of a loaded mod");
ENGINE_COMPONENT(orvex::Util_ModFinder);
ENGINE_COMPONENT(orvex::Util_uModInitializer);

ENGINE_HOOK("Util_ModFinder::room", orvex::Util_ModFinder::room);
ENGINE_DORMANT_HOOK("Util_ModFinder::gameOverCallback",
                    "nothing in the game hands mods a game-over callback: no call sends SetGameOverCallback",
                    orvex::Util_ModFinder::gameOverCallback);
