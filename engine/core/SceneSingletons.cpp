/*
 * Keeps one process-wide table of singleton pointers as two lists: one says how to null each
 * pointer, the other how to read it as a given interface. Registration fills the lists, lookups
 * walk the second in registration order, and clearing walks the first. The first use of the table
 * also hooks it into the engine reset.
 */
#include "engine/core/SceneSingletons.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

struct Slot {
    const void* address;
    bool clearedByClearAll;
    std::function<void()> clear;
};

struct Finder {
    const void* address;
    std::type_index type;
    const std::type_info* implementation;
    std::function<void*()> read;
};

struct Registry {
    std::vector<Slot> slots;
    std::vector<Finder> finders;

    void Reset()
    {
        // The pointers are nulled before the entries go, because the entries hold the functions
        // that reach them.
        for (Slot& slot : slots)
            if (slot.clear) slot.clear();
        slots.clear();
        finders.clear();
    }
};

Registry& registry()
{
    static Registry r;
    static std::once_flag resettable;
    std::call_once(resettable, [] { Runtime::AddResetHandler([] { registry().Reset(); }); });
    return r;
}

}  // namespace

void SceneSingletons::Add(const void* slot, bool clearedByClearAll, std::function<void()> clear)
{
    Registry& r = registry();
    auto known = std::find_if(r.slots.begin(), r.slots.end(), [slot](const Slot& s) { return s.address == slot; });
    // The first registration wins: a slot first added through Expose stays out of ClearAll even if
    // Register is called for it later.
    if (known != r.slots.end()) return;
    r.slots.push_back({slot, clearedByClearAll, std::move(clear)});
}

void SceneSingletons::AddInterface(const void* slot, const std::type_info& type, const std::type_info& implementation,
                                   std::function<void*()> read)
{
    Registry& r = registry();
    const std::type_index index(type);
    // The key is slot plus type, so one slot can answer several interfaces.
    const bool known = std::any_of(r.finders.begin(), r.finders.end(),
                                   [&](const Finder& f) { return f.address == slot && f.type == index; });
    if (!known) r.finders.push_back({slot, index, &implementation, std::move(read)});
}

void SceneSingletons::Visit(const std::type_info& type, const std::function<void(void*)>& fn)
{
    const std::type_index index(type);
    for (const Finder& finder : registry().finders) {
        if (finder.type != index) continue;
        // A registered slot may hold null between two instances; it is skipped. `fn` must not
        // register anything, since growing the list would invalidate this loop.
        if (void* instance = finder.read()) fn(instance);
    }
}

std::vector<const std::type_info*> SceneSingletons::AnsweringTypes(std::type_index seam)
{
    std::vector<const std::type_info*> out;
    for (const Finder& finder : registry().finders)
        if (finder.type == seam && finder.read()) out.push_back(finder.implementation);
    return out;
}

void SceneSingletons::ClearAll()
{
    // Entries stay in the list, so the next instance stored in the same pointer is found without a
    // new entry.
    for (Slot& slot : registry().slots)
        if (slot.clearedByClearAll && slot.clear) slot.clear();
}

bool SceneSingletons::IsRegistered(const void* slot)
{
    const Registry& r = registry();
    return std::any_of(r.slots.begin(), r.slots.end(), [slot](const Slot& s) { return s.address == slot; });
}

}  // namespace engine
