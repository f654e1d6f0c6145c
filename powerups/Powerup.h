#pragma once

#include "engine/core/Behaviour.h"
#include "powerups/PowerupTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace orvex {

// One spawned power-up. Its state only moves forward along
// Available -> Collected -> Activated -> Deactivated; a step asked for from
// any other state does nothing, so a late or repeated call (a second hit on
// the note, a fire after the effect ended) cannot revive or skip a state.
class Powerup : public engine::Behaviour {
public:
    PType type = PType::None;
    PState state = PState::None;
    // The visible part; hiding switches only this off.
    engine::GameObject* m_Wrap = nullptr;

    void Init(PType type);
    void Collect(engine::Transform* parent);
    void Activate();
    void Deactivate();
    // From any state; the object stays where it is.
    void Discard();
    void Hide();

    PState State() const { return state; }
    void SetState(PState value) { state = value; }
    PType Type() const { return type; }
    PTarget Target() const { return PowerupKinds::GetPTargetByPType(type); }
    bool IsPersistent() const { return PowerupKinds::GetPersistentByPType(type); }
    bool IsPositive() const { return PowerupKinds::GetPositiveByPType(type); }
};

}  // namespace orvex
