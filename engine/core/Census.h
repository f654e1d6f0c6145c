#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class Object;

// Where a call was written: its file, relative to the source folder, and
// line. Taken as a defaulted argument, it names the caller.
struct SourcePlace {
    const char* file = "";
    unsigned line = 0;
    static constexpr SourcePlace Here(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE())
    {
        return {file, line};
    }
};

// The census of the game's own parts: the component types it can place, and
// the hooks and seams through which a lower layer reaches one above it. Each
// registers itself beside its class or declaration (CensusEntry.h). A
// recording then measures where each one stands from what the game really
// builds and runs, not from what the source says:
//
// - a component type is placed by a scene (made while that scene's builder
//   runs), added at run time (made later, by the component whose callback
//   was running or, outside any game callback, by the line that added it), or
//   neither;
// - a hook is set (seen non-empty after a scene build or at a frame's end,
//   named by the scene it was seen in), and a seam is set by the type whose
//   live instance answers it.
//
// A type or hook the game is not meant to place or set by itself carries the
// reason (dormant): a mod or bundle brings it, the mode it belongs to is
// dormant, or its platform is not in this build.
//
// Registration happens during static initialisation and is never undone;
// recording is off until StartRecording and costs nothing while off.
class Census {
public:
    struct ComponentType {
        std::string library;
        std::string name;     // as the code names it, without the game's namespace
        std::string dormant;  // why the game never places it by itself; empty: it should
    };
    struct Hook {
        std::string library;
        std::string name;
        std::string dormant;
        bool seam = false;
    };

    // `isA` tells whether a component is one of the type (or of a type made
    // of it): a part placed as its subclass is placed as itself too.
    static void RegisterComponent(const std::type_info& type, const char* library, const char* name,
                                  const char* dormant, bool (*isA)(const Component&));
    // A hook is set when `isSet` says so; one that `walksScene` (a member
    // hook of a component) is probed less often.
    static void RegisterHook(const char* library, const char* name, std::function<bool()> isSet, const char* dormant,
                             bool walksScene = false);
    // A seam (SceneSingletons::Find<I>) is set while a live instance answers it.
    static void RegisterSeam(const std::type_info& seam, const char* library, const char* name, const char* dormant);

    // By library, then name.
    static std::vector<ComponentType> ComponentTypes();
    static std::vector<Hook> Hooks();
    // The registration of a type, or null.
    static const ComponentType* Find(const std::type_info& type);
    // The registered name of a type, else its C++ name (the engine's and the
    // game's namespace left off).
    static std::string TypeName(const std::type_info& type);

    // What recordings saw, by the names above.
    struct Record {
        std::map<std::string, std::set<std::string>> placed;   // type -> scenes
        std::map<std::string, std::set<std::string>> addedBy;  // type -> types, or file:line
        std::map<std::string, std::set<std::string>> setBy;    // hook -> scenes or types
        std::set<std::string> unregistered;                    // game component types made but not registered

        void Merge(const Record& other);
        // One line an entry, tab-separated: "placed", "added-by", "set-by" or
        // "unregistered", the name, and for the first three who.
        std::string Write() const;
        // Lines it does not know are skipped.
        static Record Read(const std::string& text);
    };

    // Starts a fresh record.
    static void StartRecording();
    static void StopRecording();
    static bool recording() { return s_recording; }
    static const Record& record();

    // Probes every hook not yet seen set; `where` names who set the ones it
    // finds (seams name their instance's type instead). Member hooks walk
    // the scene, so a frame's probe may leave them to the next full one.
    static void ProbeHooks(const std::string& where, bool full = true);
    // The engine's calls: a frame ended, a component of `type` was added at `where`.
    static void FrameEnded();
    static void Added(const Component& component, const std::type_info& type, const SourcePlace& where);

    // The name under which a scene build's hooks and types are recorded.
    static std::string ActiveSceneName();

private:
    static inline bool s_recording = false;
};

namespace detail {

// Who is making things while it lives: a scene's builder or a callback's
// owner. The innermost one counts. Nothing happens while not recording.
class CensusScope {
public:
    explicit CensusScope(const Object* owner);
    explicit CensusScope(const std::string& sceneBuild);
    ~CensusScope();
    CensusScope(const CensusScope&) = delete;
    CensusScope& operator=(const CensusScope&) = delete;

private:
    bool m_pushed = false;
};

// Runs a registration during static initialisation.
struct CensusEntry {
    explicit CensusEntry(void (*registration)()) { registration(); }
};

}  // namespace detail

}  // namespace engine
