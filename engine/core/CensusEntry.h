/*
 * Turns one-line declarations into static objects whose constructors register a component type,
 * hook or seam with the Census before main code relies on it. Each public macro forwards to an
 * ENGINE_CENSUS_ one, passing nullptr or the dormant reason, and that one defines a uniquely named
 * CensusEntry holding a captureless lambda, which converts to the plain function pointer the entry
 * calls. Component types, hooks and seams differ only in what that lambda hands to the Census.
 */
#pragma once

// The census registrations (see Census.h). One stands beside each class or
// declaration, in a source file of the library that declares it, at the
// outermost namespace level:
//
//   ENGINE_COMPONENT(orvex::Game_Note);
//   ENGINE_DORMANT_COMPONENT(orvex::Versus::VersusManager, "the versus mode is dormant");
//   ENGINE_HOOK("Warn_SceneManager::startLogin", orvex::Warn_SceneManager::startLogin);
//   ENGINE_HOOK("RoomGlueHooks::voiceRecorder", orvex::RoomGlueHooks::Get().voiceRecorder);
//   ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, setModifiersActivePanel);
//   ENGINE_SEAM(orvex::RoomListView);
//
// and each has a DORMANT form whose last argument is the reason. The library
// is the one being compiled (ENGINE_LIBRARY_NAME, set by the build).

#include "engine/core/Census.h"
#include "engine/core/GameObject.h"

#include <type_traits>

#ifndef ENGINE_LIBRARY_NAME
// Lets a source file compile when the build sets no name; its entries then carry an empty library.
#define ENGINE_LIBRARY_NAME ""
#endif

// The extra level matters: operands of ## are not expanded, so pasting directly would give a name
// ending in the word __COUNTER__ instead of its number.
#define ENGINE_CENSUS_CAT2(a, b) a##b
#define ENGINE_CENSUS_CAT(a, b) ENGINE_CENSUS_CAT2(a, b)
// Every expansion yields a new name, so one source file can hold many entries. The entries are
// static, so equal numbers in two source files do not clash.
#define ENGINE_CENSUS_ID ENGINE_CENSUS_CAT(engineCensusEntry_, __COUNTER__)

// The asserts stop a wrong type at compile time, naming it in the message. The cast in the inner
// lambda also succeeds for subclasses, which is how a part counts as its base types too. #Type is
// the text as written, which the Census shortens for display. A type with a bare comma, such as a
// template with two arguments, would be split into two macro arguments and needs an alias.
#define ENGINE_CENSUS_COMPONENT(Type, dormant)                                                                         \
    static_assert(std::is_base_of_v<::engine::Component, Type>, #Type " is not a component");                          \
    static_assert(!std::is_abstract_v<Type>, #Type " is abstract: register the types made of it instead");             \
    [[maybe_unused]] static const ::engine::detail::CensusEntry ENGINE_CENSUS_ID                                       \
    {                                                                                                                  \
        [] {                                                                                                           \
            ::engine::Census::RegisterComponent(                                                                       \
                typeid(Type), ENGINE_LIBRARY_NAME, #Type, dormant,                                                     \
                [](const ::engine::Component& c) { return dynamic_cast<const Type*>(&c) != nullptr; });                \
        }                                                                                                              \
    }

// The nullptr is stored as an empty reason, meaning the type is expected to be placed or added.
#define ENGINE_COMPONENT(Type) ENGINE_CENSUS_COMPONENT(Type, nullptr)
#define ENGINE_DORMANT_COMPONENT(Type, reason) ENGINE_CENSUS_COMPONENT(Type, reason)

// A hook is any expression that converts to bool: set when true.
#define ENGINE_CENSUS_HOOK(name, dormant, ...)                                                                         \
    [[maybe_unused]] static const ::engine::detail::CensusEntry ENGINE_CENSUS_ID                                       \
    {                                                                                                                  \
        [] {                                                                                                           \
            ::engine::Census::RegisterHook(                                                                            \
                ENGINE_LIBRARY_NAME, name, [] { return static_cast<bool>(__VA_ARGS__); }, dormant);                    \
        }                                                                                                              \
    }

// Variadic so that an expression with bare commas, such as Table<A, B>::hook, arrives whole. It is
// evaluated anew at each probe, not at registration, and inside a lambda that captures nothing, so
// it can only use names reachable from namespace level.
#define ENGINE_HOOK(name, ...) ENGINE_CENSUS_HOOK(name, nullptr, __VA_ARGS__)
// The reason stands before the expression here, because the variadic part has to come last.
#define ENGINE_DORMANT_HOOK(name, reason, ...) ENGINE_CENSUS_HOOK(name, reason, __VA_ARGS__)

// A function member of a component: set when any instance has it set.
#define ENGINE_CENSUS_MEMBER_HOOK(Type, member, dormant)                                                               \
    [[maybe_unused]] static const ::engine::detail::CensusEntry ENGINE_CENSUS_ID                                       \
    {                                                                                                                  \
        [] {                                                                                                           \
            ::engine::Census::RegisterHook(                                                                            \
                ENGINE_LIBRARY_NAME, #Type "::" #member,                                                               \
                [] {                                                                                                   \
                    for (auto* instance : ::engine::Object::FindObjectsOfType<Type>(true))                             \
                        if (static_cast<bool>(instance->member)) return true;                                          \
                    return false;                                                                                      \
                },                                                                                                     \
                dormant, true);                                                                                        \
        }                                                                                                              \
    }

// Registered under the type and member joined by "::", as in "Panel::onClose". It is flagged as
// walking the scene, so most frame probes pass over it. The member must be accessible from
// namespace level and convert to bool.
#define ENGINE_MEMBER_HOOK(Type, member) ENGINE_CENSUS_MEMBER_HOOK(Type, member, nullptr)
// The reason is only recorded beside the hook; it is probed like any other.
#define ENGINE_DORMANT_MEMBER_HOOK(Type, member, reason) ENGINE_CENSUS_MEMBER_HOOK(Type, member, reason)

// An interface reached through SceneSingletons::Find<I>.
#define ENGINE_CENSUS_SEAM(Interface, dormant)                                                                         \
    [[maybe_unused]] static const ::engine::detail::CensusEntry ENGINE_CENSUS_ID                                       \
    {                                                                                                                  \
        [] { ::engine::Census::RegisterSeam(typeid(Interface), ENGINE_LIBRARY_NAME, #Interface, dormant); }            \
    }

// The interface may be abstract and need not be a component, but typeid requires its full
// definition, so a forward declaration is not enough.
#define ENGINE_SEAM(Interface) ENGINE_CENSUS_SEAM(Interface, nullptr)
#define ENGINE_DORMANT_SEAM(Interface, reason) ENGINE_CENSUS_SEAM(Interface, reason)
