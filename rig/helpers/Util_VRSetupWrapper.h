#pragma once

#include "engine/core/Behaviour.h"
#include "state/PlatformStatus.h"

namespace engine {
class GameObject;
}

namespace orvex {

// Wraps the objects of one headset set-up: the wrapper (its first child when
// none is set) is hidden when the component is created and shown each time
// it is enabled, and the component follows the loaded set-up, so the wrapped
// objects appear only while a set-up is loaded.
class Util_VRSetupWrapper : public engine::Behaviour {
public:
    engine::GameObject* m_setupWrapper = nullptr;
    PlatformStatus::VRPlatform m_TargetPlatform = PlatformStatus::VRPlatform::NONE;
    int m_TargetDevice = 4;
    bool m_isDefaultSetup = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace orvex
