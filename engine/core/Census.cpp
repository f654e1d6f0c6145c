/*
 * Keeps the registry of component types, hooks and seams, and records which of them a running game
 * builds or sets. Registrations fill one static registry; StartRecording resets a separate static
 * recording. While it is on, CensusScope objects push and pop frames saying who is at work, Added
 * reads the innermost frame to credit a new component, and FrameEnded probes the hooks not yet
 * seen set. Records can be merged and turned into tab-separated text and back. The shared state
 * has no lock.
 */
#include "engine/core/Census.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/detail/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeindex>
#include <unordered_map>

namespace engine {

namespace {

// Plain hooks answer through isSet; seams leave it empty and are looked up by `seam`, with
// info.seam telling the two apart. typeid(void) only fills the field for plain hooks, as
// std::type_index has no default constructor.
struct HookEntry {
    Census::Hook info;
    std::function<bool()> isSet;
    bool walksScene = false;
    std::type_index seam = typeid(void);
};

struct ComponentEntry {
    Census::ComponentType info;
    bool (*isA)(const Component&) = nullptr;
};

// `kinds` points into the values of `components`. That holds because an unordered_map keeps its
// elements in place when it rehashes, and no entry is ever erased.
struct Registry {
    std::unordered_map<std::type_index, ComponentEntry> components;
    std::vector<HookEntry> hooks;
    // Per type made: the registered types it is one of, itself first.
    std::unordered_map<std::type_index, std::vector<const Census::ComponentType*>> kinds;
};

// Filled during static initialisation, in whatever order the objects come.
Registry& registry()
{
    static Registry r;
    return r;
}

// Either pointer may be null, and both are when a call has no owner. Neither is owned, so what
// they point to must outlive the frame.
struct Frame {
    const Object* owner = nullptr;
    const std::string* sceneBuild = nullptr;
};

struct Recording {
    Census::Record record;
    std::vector<Frame> stack;
    // Indexed like Registry::hooks, so that list may only grow at its end.
    std::vector<bool> seen;  // per hook: seen set already
    int frames = 0;
};

Recording& current()
{
    static Recording r;
    return r;
}

std::string Demangled(const std::type_info& type)
{
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence std::free as the deleter. On failure the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(type.name());
}

std::string WithoutPrefix(std::string name, const std::string& prefix)
{
    if (name.rfind(prefix, 0) == 0) name.erase(0, prefix.size());
    return name;
}

// The game's names leave off its outermost namespace, as its code reads inside it.
std::string Shown(const char* written)
{
    std::string name = written;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    // The leading "::" has to go first, or the namespace after it would not be at the start, where
    // WithoutPrefix looks.
    name = WithoutPrefix(name, "::");
    return WithoutPrefix(name, "orvex::");
}

std::string Location(const SourcePlace& where) { return std::string(where.file) + ":" + std::to_string(where.line); }

}  // namespace

void Census::RegisterComponent(const std::type_info& type, const char* library, const char* name, const char* dormant,
                               bool (*isA)(const Component&))
{
    Registry& r = registry();
    // Registering a type again replaces its entry. Null texts become "" because a std::string
    // cannot be built from a null pointer.
    r.components[std::type_index(type)] = {{library ? library : "", Shown(name), dormant ? dormant : ""}, isA};
    // Lists cached so far may lack the new type, so they are built again when next needed.
    r.kinds.clear();
}

void Census::RegisterHook(const char* library, const char* name, std::function<bool()> isSet, const char* dormant,
                          bool walksScene)
{
    HookEntry entry;
    entry.info = {library ? library : "", Shown(name), dormant ? dormant : "", false};
    entry.isSet = std::move(isSet);
    entry.walksScene = walksScene;
    registry().hooks.push_back(std::move(entry));
}

void Census::RegisterSeam(const std::type_info& seam, const char* library, const char* name, const char* dormant)
{
    HookEntry entry;
    entry.info = {library ? library : "", Shown(name), dormant ? dormant : "", true};
    entry.seam = std::type_index(seam);
    registry().hooks.push_back(std::move(entry));
}

std::vector<Census::ComponentType> Census::ComponentTypes()
{
    std::vector<ComponentType> out;
    for (const auto& [type, entry] : registry().components) out.push_back(entry.info);
    std::sort(out.begin(), out.end(), [](const ComponentType& a, const ComponentType& b) {
        return std::tie(a.library, a.name) < std::tie(b.library, b.name);
    });
    return out;
}

std::vector<Census::Hook> Census::Hooks()
{
    std::vector<Hook> out;
    for (const HookEntry& entry : registry().hooks) out.push_back(entry.info);
    // Sorts the copy; the registry keeps its own order, on which the `seen` flags depend.
    std::sort(out.begin(), out.end(),
              [](const Hook& a, const Hook& b) { return std::tie(a.library, a.name) < std::tie(b.library, b.name); });
    return out;
}

const Census::ComponentType* Census::Find(const std::type_info& type)
{
    auto& components = registry().components;
    auto it = components.find(std::type_index(type));
    return it == components.end() ? nullptr : &it->second.info;
}

std::string Census::TypeName(const std::type_info& type)
{
    if (const ComponentType* known = Find(type)) return known->name;
    return WithoutPrefix(WithoutPrefix(Demangled(type), "engine::"), "orvex::");
}

// --- records ------------------------------------------------------------

void Census::Record::Merge(const Record& other)
{
    // A union: names present in both records join their sets, and duplicates collapse.
    for (const auto& [name, who] : other.placed) placed[name].insert(who.begin(), who.end());
    for (const auto& [name, who] : other.addedBy) addedBy[name].insert(who.begin(), who.end());
    for (const auto& [name, who] : other.setBy) setBy[name].insert(who.begin(), who.end());
    unregistered.insert(other.unregistered.begin(), other.unregistered.end());
}

std::string Census::Record::Write() const
{
    std::string out;
    // One line for each pair: a type placed by two scenes gives two "placed" lines. Ordered maps
    // and sets make equal records write equal text.
    auto lines = [&out](const char* kind, const std::map<std::string, std::set<std::string>>& entries) {
        for (const auto& [name, who] : entries)
            for (const auto& one : who) out += std::string(kind) + "\t" + name + "\t" + one + "\n";
    };
    lines("placed", placed);
    lines("added-by", addedBy);
    lines("set-by", setBy);
    for (const auto& name : unregistered) out += "unregistered\t" + name + "\n";
    return out;
}

Census::Record Census::Record::Read(const std::string& text)
{
    Record record;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        // Cuts at each tab. "placed\tA\tS" has tabs at 6 and 8, giving "placed", "A" and, from the
        // push after the loop, "S".
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        // A two-field line is used up here; the field count check below then skips it.
        if (fields.size() == 2 && fields[0] == "unregistered") record.unregistered.insert(fields[1]);
        if (fields.size() != 3 || fields[1].empty() || fields[2].empty()) continue;
        if (fields[0] == "placed")
            record.placed[fields[1]].insert(fields[2]);
        else if (fields[0] == "added-by")
            record.addedBy[fields[1]].insert(fields[2]);
        else if (fields[0] == "set-by")
            record.setBy[fields[1]].insert(fields[2]);
    }
    return record;
}

// --- recording ----------------------------------------------------------

void Census::StartRecording()
{
    Recording& r = current();
    r.record = {};
    r.stack.clear();
    r.seen.assign(registry().hooks.size(), false);
    r.frames = 0;
    s_recording = true;
}

// Leaves the record readable until the next StartRecording clears it.
void Census::StopRecording() { s_recording = false; }

const Census::Record& Census::record() { return current().record; }

std::string Census::ActiveSceneName()
{
    const std::string& name = detail::World::get().activeScene()->name;
    // Before the first scene there is only the engine's untitled one.
    return SceneManager::HasScene(name) ? name : std::string("start-up");
}

void Census::ProbeHooks(const std::string& where, bool full)
{
    if (!s_recording) return;
    Recording& r = current();
    auto& hooks = registry().hooks;
    // Hooks registered since recording began get a slot marked unseen; earlier flags are kept.
    r.seen.resize(hooks.size(), false);
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        // The first sighting settles a hook for the whole recording, so a plain hook is credited
        // to one place even if it is set again elsewhere.
        if (r.seen[i]) continue;
        HookEntry& hook = hooks[i];
        if (hook.info.seam) {
            // Seams name the type of the instance that answers them.
            const auto answering = SceneSingletons::AnsweringTypes(hook.seam);
            if (answering.empty()) continue;
            // Credits the types answering at this moment; one that appears later is not added.
            r.seen[i] = true;
            for (const auto& type : answering) r.record.setBy[hook.info.name].insert(TypeName(*type));
            continue;
        }
        // Not marked seen, so the next full probe still tries it.
        if (hook.walksScene && !full) continue;
        // Stays false when isSet is empty or throws before giving an answer, and the hook is then
        // tried again on a later probe.
        bool set = false;
        detail::World::Call(nullptr, "census probe", [&] { set = hook.isSet && hook.isSet(); });
        if (!set) continue;
        r.seen[i] = true;
        r.record.setBy[hook.info.name].insert(where);
    }
}

void Census::FrameEnded()
{
    if (!s_recording) return;
    // Member hooks walk every object: twice a second of a 72 Hz run is enough.
    const bool full = ++current().frames % 36 == 0;
    ProbeHooks(ActiveSceneName(), full);
}

// Credits the component to every registered type it is one of, either as placed by the scene being
// built or as added by a component type or source line.
void Census::Added(const Component& component, const std::type_info& type, const SourcePlace& where)
{
    if (!s_recording) return;
    Recording& r = current();
    Registry& registered = registry();
    auto kinds = registered.kinds.find(std::type_index(type));
    // Worked out once per concrete type, since the isA casts answer alike for all its instances.
    // With Base and Derived registered, the first Derived added yields Derived, then Base.
    if (kinds == registered.kinds.end()) {
        std::vector<const ComponentType*> list;
        if (const ComponentType* self = Find(type)) list.push_back(self);
        for (const auto& [other, entry] : registered.components)
            if (other != std::type_index(type) && entry.isA && entry.isA(component)) list.push_back(&entry.info);
        kinds = registered.kinds.emplace(std::type_index(type), std::move(list)).first;
    }
    if (!Find(type)) {
        const std::string name = Demangled(type);
        // The engine's own parts are not the game's to register.
        if (name.rfind("engine::", 0) != 0) r.record.unregistered.insert(WithoutPrefix(name, "orvex::"));
    }
    const Frame* inner = r.stack.empty() ? nullptr : &r.stack.back();
    // Made in a game component's callback: that component's type made it.
    // Outside one (a frame hook, an engine part's callback, the runner's own
    // set-up), the line that added it.
    const bool built = inner && inner->sceneBuild;
    std::string who;
    if (!built) {
        // Casting a null owner gives null, so calls without an owner, owners that are not
        // components and owners of unregistered types all fall back to the source location.
        const auto* owner = inner ? dynamic_cast<const Component*>(inner->owner) : nullptr;
        const ComponentType* known = owner ? Find(typeid(*owner)) : nullptr;
        who = known ? known->name : Location(where);
    }
    // Empty when neither the type nor a base of it is registered; nothing is placed or added then.
    for (const ComponentType* kind : kinds->second) {
        if (built)
            r.record.placed[kind->name].insert(*inner->sceneBuild);
        else
            r.record.addedBy[kind->name].insert(who);
    }
}

namespace detail {

CensusScope::CensusScope(const Object* owner)
{
    // A call with no owner (a frame hook, an event the engine raises) still
    // hides whoever is further out: what it makes is named by its line.
    if (!Census::recording()) return;
    current().stack.push_back({owner, nullptr});
    m_pushed = true;
}

// Keeps the address of the string, not a copy: it must outlive the scope, so a temporary will not
// do.
CensusScope::CensusScope(const std::string& sceneBuild)
{
    if (!Census::recording()) return;
    current().stack.push_back({nullptr, &sceneBuild});
    m_pushed = true;
}

CensusScope::~CensusScope()
{
    // Goes by m_pushed, not by whether recording is still on, so a scope opened before
    // StopRecording still takes its frame off. The empty check covers a StartRecording that
    // cleared the stack meanwhile.
    if (m_pushed && !current().stack.empty()) current().stack.pop_back();
}

}  // namespace detail

}  // namespace engine
