#pragma once

#include <functional>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

// The per-scene singletons of the game. Each keeps its instance in a static
// pointer of its own class (`s_instance`) and registers the address of that
// pointer here when it wakes. Two things follow:
//
// - ClearAll sets every registered pointer to null at once, so the scene flow
//   can forget the singletons of the scene it leaves without knowing their
//   classes.
// - Code in a lower library can reach the current instance through an
//   interface it declares itself (Find<I>), while the class that implements
//   it lives in a library above. The pointer is read when asked, so Find sees
//   exactly what `s_instance` holds at that moment.
//
// Registering the same pointer again does nothing. The engine reset nulls
// every registered pointer (exposed ones too) and forgets the registrations.
class SceneSingletons {
public:
    // Registers `slot` (ClearAll nulls it) and makes its instance findable as
    // each of `Interfaces`.
    template <class T, class... Interfaces>
    static void Register(T** slot)
    {
        Add(slot, true, [slot] { *slot = nullptr; });
        (AddFinder<T, Interfaces>(slot), ...);
    }

    // Makes `slot`'s instance findable as each of `Interfaces` without
    // letting ClearAll touch it (a singleton that clears itself).
    template <class T, class... Interfaces>
    static void Expose(T** slot)
    {
        Add(slot, false, [slot] { *slot = nullptr; });
        (AddFinder<T, Interfaces>(slot), ...);
    }

    // The first registered instance that is one of I, or null.
    template <class I>
    static I* Find()
    {
        I* found = nullptr;
        Visit(typeid(I), [&](void* p) {
            if (!found) found = static_cast<I*>(p);
        });
        return found;
    }

    // Calls `fn` for every registered instance that is one of I, in the order
    // of registration.
    template <class I, class F>
    static void ForEach(F&& fn)
    {
        Visit(typeid(I), [&](void* p) { fn(static_cast<I*>(p)); });
    }

    // Nulls every pointer registered with Register; nothing is destroyed.
    static void ClearAll();

    // Whether `slot` has been registered (tests).
    static bool IsRegistered(const void* slot);

    // The classes of the live instances that answer `seam` now, in the order
    // of registration (the census names a seam's setter by them).
    static std::vector<const std::type_info*> AnsweringTypes(std::type_index seam);

private:
    template <class T, class I>
    static void AddFinder(T** slot)
    {
        // The cast to I happens here, where T is complete, so the stored
        // pointer is already the I part of the instance.
        AddInterface(slot, typeid(I), typeid(T),
                     [slot]() -> void* { return *slot ? static_cast<I*>(*slot) : nullptr; });
    }

    static void Add(const void* slot, bool clearedByClearAll, std::function<void()> clear);
    static void AddInterface(const void* slot, const std::type_info& type, const std::type_info& implementation,
                             std::function<void*()> read);
    static void Visit(const std::type_info& type, const std::function<void(void*)>& fn);
};

}  // namespace engine
