#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

// The touchpad colour picker. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class Util_ColorPicker : public engine::Behaviour {
public:
    static inline Util_ColorPicker* s_instance = nullptr;

protected:
    void Awake() override { engine::SceneSingletons::Register(&s_instance); }
};

}  // namespace orvex
