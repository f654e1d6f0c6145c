/*
 * Each macro defines a static entry whose lambda hands the census a library name, a hook name and
 * a probe, so one line per hook is enough to register it. What is handed over is the probe, not
 * its answer: each run of it looks at the event's handlers as they are then. The short macros only
 * fill in the dormant argument of the two ENGINE_CENSUS_ ones, which differ in how they reach the
 * event: by an expression, or through the instances in the scene.
 */
#pragma once

// The census registrations of hooks that are events (engine::Event) rather
// than single callbacks: an event is set while it has a handler.
//
//   ENGINE_EVENT_HOOK("Warn_SceneManager::startLogin", orvex::SomeLinks::changed);
//   ENGINE_MEMBER_EVENT_HOOK(orvex::Warn_SceneManager, startLogin);
//
// A member event is set when any instance of its component has a handler; it
// walks the scene, so it is probed as member hooks are (CensusEntry.h).

#include "engine/core/CensusEntry.h"

// The probe captures nothing, so `event` must be reachable without local variables, as a global or
// a static member is. The parentheses keep an expression whole: *g_event is tested as
// (*g_event).empty(), not as *(g_event.empty()).
#define ENGINE_CENSUS_EVENT_HOOK(name, dormant, event)                                                                 \
    [[maybe_unused]] static const ::engine::detail::CensusEntry ENGINE_CENSUS_ID                                       \
    {                                                                                                                  \
        [] {                                                                                                           \
            ::engine::Census::RegisterHook(                                                                            \
                ENGINE_LIBRARY_NAME, name, [] { return !(event).empty(); }, dormant);                                  \
        }                                                                                                              \
    }

#define ENGINE_EVENT_HOOK(name, event) ENGINE_CENSUS_EVENT_HOOK(name, nullptr, event)
#define ENGINE_DORMANT_EVENT_HOOK(name, reason, event) ENGINE_CENSUS_EVENT_HOOK(name, reason, event)

// The hook's name is the text of the arguments: orvex::Warn_SceneManager and startLogin give
// "orvex::Warn_SceneManager::startLogin", so renaming either one renames the hook. Inactive
// objects are searched too; with no instance the loop never runs and the hook counts as not set.
#define ENGINE_CENSUS_MEMBER_EVENT_HOOK(Type, member, dormant)                                                         \
    [[maybe_unused]] static const ::engine::detail::CensusEntry ENGINE_CENSUS_ID                                       \
    {                                                                                                                  \
        [] {                                                                                                           \
            ::engine::Census::RegisterHook(                                                                            \
                ENGINE_LIBRARY_NAME, #Type "::" #member,                                                               \
                [] {                                                                                                   \
                    for (auto* instance : ::engine::Object::FindObjectsOfType<Type>(true))                             \
                        if (!instance->member.empty()) return true;                                                    \
                    return false;                                                                                      \
                },                                                                                                     \
                dormant, true);                                                                                        \
        }                                                                                                              \
    }

#define ENGINE_MEMBER_EVENT_HOOK(Type, member) ENGINE_CENSUS_MEMBER_EVENT_HOOK(Type, member, nullptr)
// The reason comes last here, but second in ENGINE_DORMANT_EVENT_HOOK.
#define ENGINE_DORMANT_MEMBER_EVENT_HOOK(Type, member, reason) ENGINE_CENSUS_MEMBER_EVENT_HOOK(Type, member, reason)
