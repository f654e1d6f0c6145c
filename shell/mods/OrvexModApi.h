#pragma once

// The interfaces a script mod implements, and the one function it exports.
//
// A mod is a folder inside the game's "Mods" folder holding "mod.json"
//   { "name": "My Mod", "author": "Me", "description": "What it does",
//     "library": "libmymod.so" }
// and that shared library, built with the same compiler as the game against
// this header only. The library exports
//   extern "C" void OrvexRegisterMod(orvex::mods::ModRegistry& registry);
// which registers each of its types (`registry.AddType<MyType>("MyType")`).
// The game makes one instance of a type per interface it implements and calls
// it on the main thread. An exception thrown from a call is caught and logged
// by the game; it ends that call.
//
// Everything here is header-only on purpose: a mod links nothing of the game.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace orvex::mods {

// Version of this header's layout; the game refuses a mod built against another.
inline constexpr int ORVEX_MOD_API_VERSION = 1;

struct ModColor {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const ModColor&) const = default;
};

struct TrackData {
    std::string name, artist, bpm, beatmapper, duration, difficulty, mode;
    std::vector<std::string> activemodifiers;
    bool isCustomSong = false;
    const void* coverImage = nullptr;  // not handed out: always null
    std::string filePath;
};

struct PointsData {
    float points = 0;
    std::string noteType;
    bool isInSpecial = false;
};

struct SongFinishedData {
    TrackData trackData;
    float points = 0;
    bool wasPerfect = false;
};

struct StageData {
    std::string sceneName, stageName;
};

class IOrvexTullasEvents {
public:
    virtual ~IOrvexTullasEvents() = default;
    virtual void OnRoomLoaded() {}
    virtual void OnRoomUnloaded() {}
    virtual void OnGameStageLoaded(TrackData /*trackData*/) {}
    virtual void OnGameStageUnloaded() {}
    virtual void OnScoreStageLoaded() {}
    virtual void OnScoreStageUnloaded() {}
    virtual void OnPointScored(PointsData /*pointsData*/) {}
    virtual void OnNoteFail(PointsData /*pointsData*/) {}
    virtual void OnSongFinished(SongFinishedData /*songFinishedData*/) {}
    virtual void OnSongFailed(TrackData /*trackData*/) {}
};

class IOrvexTullasInfo {
public:
    virtual ~IOrvexTullasInfo() = default;
    virtual void SetLoadedTracks(std::vector<TrackData> /*tracks*/) {}
    virtual void SetLoadedStages(std::vector<StageData> /*stages*/) {}
    virtual void SetUserSelectedColors(ModColor /*leftHandColor*/, ModColor /*rightHandColor*/,
                                       ModColor /*oneHandSpecialColor*/, ModColor /*bothHandSpecialColor*/)
    {
    }
    virtual void SetCurrentSongSelected(int /*CurrentSong*/) {}
};

// Callbacks into the game. `SetUICanvasCallback` takes a mod's own object
// handle (opaque to the mod) to make its canvas usable with the controllers.
using UICanvasCallback = std::function<void(void* target)>;
using GameOverCallback = std::function<void()>;
using RefreshCallback = std::function<void(std::function<void()> onComplete, bool openMenu)>;
using SelectedTrackCallback = std::function<void(int index)>;
using FilterTrackCallback =
    std::function<void(std::vector<std::string> tracks, std::function<void()> onComplete, bool openMenu)>;
using PlayTrackCallback = std::function<void(int track, int stage, int difficulty)>;
using ChatCallback = std::function<void(std::string message)>;

class IOrvexTullasInteractions {
public:
    virtual ~IOrvexTullasInteractions() = default;
    virtual void SetUICanvasCallback(UICanvasCallback /*callback*/) {}
    virtual void SetGameOverCallback(GameOverCallback /*callback*/) {}
    virtual void SetRefreshCallback(RefreshCallback /*callback*/) {}
    virtual void SetSelectedTrackCallback(SelectedTrackCallback /*callback*/) {}
    virtual void SetFilterTrackCallback(FilterTrackCallback /*callback*/) {}
    virtual void SetPlayTrackCallback(PlayTrackCallback /*callback*/) {}
};

class IOrvexTullasTwitchEvents {
public:
    virtual ~IOrvexTullasTwitchEvents() = default;
    virtual void OnTwitchConnected() {}
    virtual void OnTwitchDisconnected() {}
    virtual void OnTwitchJoinedChannel(std::string /*channel*/) {}
    virtual void OnTwitchPartedChannel(std::string /*channel*/) {}
    virtual void SetTwitchChatCallback(ChatCallback /*callback*/) {}
};

// One live instance of a mod type, seen through each interface it implements
// (null where it does not). The casts happen in the mod's own code, so the
// game never needs the mod's type information. `release` deletes the object
// with the mod's own code.
struct ModInstance {
    void* object = nullptr;
    IOrvexTullasEvents* events = nullptr;
    IOrvexTullasInfo* info = nullptr;
    IOrvexTullasInteractions* interactions = nullptr;
    IOrvexTullasTwitchEvents* twitchEvents = nullptr;
    void (*release)(void* object) = nullptr;
};

struct ModType {
    std::string name;
    bool implementsEvents = false;
    bool implementsInfo = false;
    bool implementsInteractions = false;
    bool implementsTwitchEvents = false;
    ModInstance (*create)() = nullptr;
};

class ModRegistry {
public:
    int apiVersion = 0;  // the version the mod was built against, set by AddType
    std::vector<ModType> types;

    template <class T>
    void AddType(std::string name)
    {
        apiVersion = ORVEX_MOD_API_VERSION;
        ModType type;
        type.name = std::move(name);
        type.implementsEvents = std::is_base_of_v<IOrvexTullasEvents, T>;
        type.implementsInfo = std::is_base_of_v<IOrvexTullasInfo, T>;
        type.implementsInteractions = std::is_base_of_v<IOrvexTullasInteractions, T>;
        type.implementsTwitchEvents = std::is_base_of_v<IOrvexTullasTwitchEvents, T>;
        type.create = [] {
            T* object = new T();
            ModInstance instance;
            instance.object = object;
            if constexpr (std::is_base_of_v<IOrvexTullasEvents, T>) instance.events = object;
            if constexpr (std::is_base_of_v<IOrvexTullasInfo, T>) instance.info = object;
            if constexpr (std::is_base_of_v<IOrvexTullasInteractions, T>) instance.interactions = object;
            if constexpr (std::is_base_of_v<IOrvexTullasTwitchEvents, T>) instance.twitchEvents = object;
            instance.release = [](void* o) { delete static_cast<T*>(o); };
            return instance;
        };
        types.push_back(std::move(type));
    }
};

// The name of the function every mod library exports.
inline constexpr const char* ORVEX_MOD_ENTRY_POINT = "OrvexRegisterMod";
using ModEntryPoint = void (*)(ModRegistry& registry);

}  // namespace orvex::mods
