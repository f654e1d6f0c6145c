#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace orvex {

// A line drawn from the left orb to the right one, every frame.
class Game_BonusConector : public engine::Behaviour {
public:
    engine::Transform* m_leftIndicator = nullptr;  // scene values
    engine::Transform* m_rigthIndicator = nullptr;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::LineRenderer* m_line = nullptr;
};

}  // namespace orvex
