#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvex {

// Which of the rig's four cameras shows: the first-person one, unless asked otherwise.
class MainCameraEnabler : public engine::Behaviour {
public:
    static inline MainCameraEnabler* s_instance = nullptr;
    engine::GameObject* firstPersonCamera = nullptr;
    engine::GameObject* thirdPersonCamera = nullptr;
    engine::GameObject* spectatorCamera = nullptr;
    engine::GameObject* cinematicCamera = nullptr;

    static void RefreshCamera();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowCameras();
};

}  // namespace orvex
