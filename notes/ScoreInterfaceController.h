#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"

namespace engine {
class GameObject;
}

namespace orvex {

// The in-play score display. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
//
// The switchboard of the display elements: each shows by its display
// setting; immersion mode and experience stages hide them all.
class ScoreInterfaceController : public engine::Behaviour {
public:
    static inline ScoreInterfaceController* s_instance = nullptr;

    engine::GameObject* ScoreObject = nullptr;
    engine::GameObject* MultiplierObject = nullptr;
    engine::GameObject* ComboObject = nullptr;
    engine::GameObject* EndOfSpecialObject = nullptr;
    engine::GameObject* LinesCounter = nullptr;
    engine::GameObject* HealthBarObject = nullptr;
    engine::GameObject* ForceBarObject = nullptr;
    engine::GameObject* TimeObject = nullptr;
    engine::GameObject* VersusObject = nullptr;
    engine::GameObject* SpiralCentimeterObject = nullptr;

    void RefreshDisplayedInterface();

protected:
    void Awake() override
    {
        s_instance = this;
        engine::SceneSingletons::Register(&s_instance);
    }
    void OnDestroy() override
    {
        if (s_instance == this) s_instance = nullptr;
    }
};

}  // namespace orvex
