#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

// Places a custom stage bundle in a stage scene. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class CustomStageBundleLoader : public engine::Behaviour {
public:
    static inline CustomStageBundleLoader* s_instance = nullptr;

protected:
    void Awake() override { engine::SceneSingletons::Register(&s_instance); }
};

}  // namespace orvex
