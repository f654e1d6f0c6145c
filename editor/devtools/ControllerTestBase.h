#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/vr/VRControllerEvents.h"

namespace orvex::Tests {

// Shared by the two controller tests: follows the loaded VR set-up and hears
// one controller's trigger.
class ControllerTestBase : public engine::Behaviour {
public:
    bool isLeftController = false;
    engine::Handle<engine::GameObject> controllerOrigin;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void OnTriggerPress() = 0;

private:
    engine::Handle<engine::VRControllerEvents> m_events;
    engine::Event<engine::VRControllerEvents&, const engine::ControllerInteractionEventArgs&>::Token m_token = 0;
};

}  // namespace orvex::Tests
