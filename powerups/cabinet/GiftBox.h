#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace orvex::Utils {

// The box the arcade cabinet hides in until the user first opens it: a hand
// near the box flattens it and grows the cabinet out of it, and the opening
// is saved with the user's settings so the cabinet stands there from then on.
class GiftBox : public engine::Behaviour {
public:
    static constexpr float HAND_REACH_SQR = 1.1f;
    static constexpr float OPEN_RATE = 0.4f;  // of the opening a second: 2.5 s in all

    engine::Handle<engine::Transform> leftController;
    engine::Handle<engine::Transform> rightController;
    engine::Handle<engine::Transform> cabinet;
    engine::Handle<engine::GameObject> ps;
    engine::Handle<engine::GameObject> sfx;
    bool opened = false;

    void Open();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void CheckOpened();
    void SetEffects(bool on);
    engine::Routine Opening();
};

}  // namespace orvex::Utils
