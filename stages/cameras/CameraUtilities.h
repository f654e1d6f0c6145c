#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraRenderHooks.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderCallbacks.h"
#include "engine/render/Texture.h"
#include "stages/cameras/CameraLocationTracker.h"

namespace engine {
class Camera;
class GameObject;
class Slider;
}  // namespace engine

// The small camera helpers of the stages and menus: facing, following and
// mirroring the tracked camera, keeping a canvas in front of a camera,
// zooming, switching the rig's cameras, and the free-flying debug cameras.
namespace orvex {

// Copies the tracked camera's rotation onto itself after each render.
class MirrorMainCamera : public engine::RenderCallbacks {
public:
    std::shared_ptr<engine::Texture> Lighting;
    void OnRenderObject() override;
};

// Moves itself to the tracked camera's position after each render.
class MatchOrientation : public engine::RenderCallbacks {
public:
    bool TrackInEditor = false;
    engine::GameObject* ReferenceObj = nullptr;
    void OnRenderObject() override;
};

// Turns towards the tracked camera on the ground plane, and stretches
// upwards as the camera looks at it from the side.
class FaceCamera : public engine::RenderCallbacks {
public:
    bool DebugReport = false;
    engine::Vector3 cameraDir;
    void OnRenderObject() override;
};

// Keeps its distance from the centre in step with the screen's shape.
class AspectRatioFix : public engine::Behaviour {
public:
    float initialAspect = 1.5f;

protected:
    void Awake() override;
    void Update() override;

private:
    void Fix();
    float m_startX = 0.0f;
    LevelLoadClock m_clock;
};

// A screen-sized canvas held in front of a camera, scaled to fill its view.
class EffectCameraCanvas : public engine::Behaviour {
public:
    engine::Camera* myCamera = nullptr;
    float scaleFactor = 1.0f;
    float distanceToCamera = 10.0f;

protected:
    void LateUpdate() override;
};

// Eases a camera's field of view (or its distance) to a slider's value.
class ApplyZoom : public engine::Behaviour {
public:
    engine::Camera* cameraComponent = nullptr;
    engine::Slider* zoomSlider = nullptr;
    float zoomSpeed = 9.0f;
    bool usesFOV = false;
    engine::Vector3 localZRange;

protected:
    void Update() override;
};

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

// Moves forward at `speed` per second.
class CameraController : public engine::Behaviour {
public:
    float speed = 1.0f;

protected:
    void Update() override;
};

// A debug camera flown with the keys and the mouse, each physics step.
class FlyController : public engine::Behaviour {
public:
    float Speed = 0.02f;
    float RotateSpeed = 0.01f;

protected:
    void FixedUpdate() override;

private:
    bool m_hasMouse = false;
    engine::Vector3 m_lastMouse;
};

// A debug camera turned by mouse drags and moved by the arrow and page keys.
// It draws solid: the wireframe is off before and after each of its pictures.
class GameCamera : public engine::Behaviour, public engine::ImageEffect, public engine::CameraRenderHooks {
public:
    float speed = 1.0f;
    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                       const std::shared_ptr<engine::RenderTexture>& destination) override;
    void OnPreRender() override;
    void OnPostRender() override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector3 m_lastMouse;
    bool m_dragging = false;
};

}  // namespace orvex
