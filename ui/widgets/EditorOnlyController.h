#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvex {

// Hides what only the engine's editor should show.
class EditorOnlyController : public engine::Behaviour {
public:
    engine::GameObject* wrapper = nullptr;
    bool m_hideWrapperOnBuild = true;

protected:
    void Awake() override;
};

}  // namespace orvex
