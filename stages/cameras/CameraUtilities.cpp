// The small camera helpers of the stages and menus: facing, following and
// mirroring the tracked camera, keeping a canvas in front of a camera,
// zooming, switching the rig's cameras, and the free-flying debug cameras,
// each declared in a header of its own.

#include "stages/cameras/ApplyZoom.h"
#include "stages/cameras/AspectRatioFix.h"
#include "stages/cameras/CameraController.h"
#include "stages/cameras/CameraLocationTracker.h"
#include "stages/cameras/EffectCameraCanvas.h"
#include "stages/cameras/FaceCamera.h"
#include "stages/cameras/FlyController.h"
#include "stages/cameras/GameCamera.h"
#include "stages/cameras/MainCameraEnabler.h"
#include "stages/cameras/MatchOrientation.h"
#include "stages/cameras/MirrorMainCamera.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/vr/Input.h"

namespace orvex {

using engine::Vector3;

void MirrorMainCamera::OnRenderObject()
{
    // With no tracked transform, the object keeps its last rotation.
    if (engine::Transform* t = CameraLocationTracker::cameraTransform.get()) transform()->SetRotation(t->rotation());
}

void MatchOrientation::OnRenderObject()
{
    // The handle is checked because `cameraLoc` is zero without a camera, which would throw the
    // object to the origin.
    if (engine::Application::isPlaying() && CameraLocationTracker::CameraToTrack)
        transform()->SetPosition(CameraLocationTracker::cameraLoc);
}

void FaceCamera::OnRenderObject()
{
    engine::Transform* camera = CameraLocationTracker::cameraTransform.get();
    if (!camera) return;
    const Vector3 own = transform()->position();
    // One unit from the object, against the camera's view direction. Only the camera's rotation
    // counts, not its position.
    const Vector3 p = own + camera->rotation() * Vector3::back;
    // The target height is fixed at 0.3, so the tilt depends on the object's own height and not on
    // the camera's pitch.
    transform()->LookAt({p.x, 0.3f, p.z});
    cameraDir = p - (own + Vector3::up / 2.0f);
    // 1 when `cameraDir` points straight up, 0 when it is level and negative below that. A camera
    // looking straight down gives (0, 0.5, 0), so 1 and a height of 1.375. A camera looking level
    // gives about -0.3, and the height stays 1. The stretch starts above one third.
    const float a = (90.0f - Vector3::Angle(cameraDir, Vector3::up)) / 90.0f;
    transform()->SetLocalScale({1.0f, engine::Mathf::Clamp01(1.5f * a - 0.5f) * 0.375f + 1.0f, 1.0f});
    if (DebugReport)
        engine::Log::Info("(" + std::to_string(cameraDir.x) + ", " + std::to_string(cameraDir.y) + ", " +
                          std::to_string(cameraDir.z) + ")is the camera location, normalized Angle to camera is " +
                          std::to_string(a));
}

void AspectRatioFix::Awake()
{
    // Recorded before Fix moves the object. Fix always scales from this value, so repeated calls
    // do not compound.
    m_startX = transform()->localPosition().x;
    Fix();
    engine::Log::Info(std::to_string(CameraLocationTracker::Aspect));
}

void AspectRatioFix::Update()
{
    // The same window in which the tracker reads the aspect again, so a late change of shape still
    // arrives here.
    if (m_clock.secondsSinceLoad() < 2.0f) Fix();
}

void AspectRatioFix::Fix()
{
    if (initialAspect == 0.0f) return;  // a scene value of 0 would put the object at infinity
    const Vector3 p = transform()->localPosition();
    // With a start of 3, an initial aspect of 1.5 and a current one of 2, x becomes 3 / 1.5 * 2.1
    // = 4.2. While the tracker's aspect is still 0, x is 0.
    transform()->SetLocalPosition({m_startX / initialAspect * (CameraLocationTracker::Aspect * 1.05f), p.y, p.z});
}

void EffectCameraCanvas::LateUpdate()
{
    if (!myCamera) return;
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    // The rect is measured in pixels; the scale set at the end turns those pixels into world
    // units.
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->sizeDelta = {w, h};
    const engine::Transform* camera = myCamera->transform();
    transform()->SetPosition(camera->position() + camera->forward() * distanceToCamera);
    transform()->SetRotation(camera->rotation());
    // Guards the division below. Position and rotation are already updated by then, and the old
    // scale stays.
    if (h <= 0.0f) return;
    // The view is 2 * d * tan(fov / 2) high at distance d, and dividing by the screen height gives
    // world units per pixel. At distance 10, 90 degrees and 1000 pixels that is 20 / 1000 = 0.02.
    const float size =
        scaleFactor * (2.0f * distanceToCamera * std::tan(myCamera->fieldOfView * 0.5f * engine::Mathf::Deg2Rad)) / h;
    transform()->SetLocalScale({size, size, 1.0f});
}

void ApplyZoom::Update()
{
    if (!zoomSlider) return;
    const float smooth = engine::Time::smoothDeltaTime();
    // Serves both as the Lerp fraction and as the largest MoveTowards step. At 0.02 s and the
    // default speed it is 0.0036.
    const float t = smooth * smooth * zoomSpeed;
    const float v = zoomSlider->value();
    if (usesFOV) {
        if (!cameraComponent) return;
        const float eased = engine::Mathf::Lerp(cameraComponent->fieldOfView, v, t);
        // Lerp alone only gets closer to the value; this constant step lets the zoom arrive
        // without overshooting.
        cameraComponent->fieldOfView = engine::Mathf::MoveTowards(eased, v, t);
        return;
    }
    // A larger value moves the object up and back by equal amounts, and x eases to 0.
    const Vector3 target(0.0f, v, -v);
    const Vector3 eased = Vector3::Lerp(transform()->localPosition(), target, t);
    transform()->SetLocalPosition(Vector3::MoveTowards(eased, target, t));
}

void MainCameraEnabler::Awake()
{
    // Off until Start, where ShowCameras turns it on after switching the others off.
    if (firstPersonCamera) firstPersonCamera->SetActive(false);
}

void MainCameraEnabler::Start()
{
    // Set only in Start, so RefreshCamera has no effect through this object before then.
    s_instance = this;
    ShowCameras();
}

void MainCameraEnabler::OnDestroy()
{
    // A newer enabler may have taken the slot, and destroying this one must not clear it.
    if (s_instance == this) s_instance = nullptr;
}

void MainCameraEnabler::ShowCameras()
{
    // The others go off first, so that the first-person camera does not overlap with them.
    for (engine::GameObject* off : {thirdPersonCamera, spectatorCamera, cinematicCamera})
        if (off) off->SetActive(false);
    if (firstPersonCamera) firstPersonCamera->SetActive(true);
}

void MainCameraEnabler::RefreshCamera()
{
    if (s_instance) s_instance->ShowCameras();
}

void CameraController::Update() { transform()->Translate(Vector3::forward * (speed * engine::Time::deltaTime())); }

void FlyController::FixedUpdate()
{
    using engine::Input;
    using engine::KeyCode;
    // A distance per physics step, not per second: 0.02 by default and 0.1 with shift. Each held
    // key adds a full step, so diagonals are faster and opposite keys cancel out.
    const float step = Speed * (Input::GetKey(KeyCode::LeftShift) ? 5.0f : 1.0f);
    engine::Transform* t = transform();
    if (Input::GetKey(KeyCode::A)) t->SetPosition(t->position() - t->right() * step);
    if (Input::GetKey(KeyCode::D)) t->SetPosition(t->position() + t->right() * step);
    if (Input::GetKey(KeyCode::W)) t->SetPosition(t->position() + t->forward() * step);
    if (Input::GetKey(KeyCode::S)) t->SetPosition(t->position() - t->forward() * step);
    const Vector3 mouse = Input::mousePosition();
    if (!m_hasMouse) {
        // The first step only records where the mouse is.
        m_hasMouse = true;
        m_lastMouse = mouse;
        return;
    }
    const Vector3 delta = mouse - m_lastMouse;
    // Updated even with the button up, so a new drag does not start with a jump.
    m_lastMouse = mouse;
    // Aims at a point one unit ahead, shifted by the mouse movement. At the default rate 100
    // pixels shift it by 1, a turn of 45 degrees.
    if (Input::GetMouseButton(0))
        t->LookAt(t->position() + t->forward() + t->right() * (delta.x * RotateSpeed) +
                  t->up() * (delta.y * RotateSpeed));
}

// Replaces any speed set earlier, including a scene value; a different speed must be set after
// Start.
void GameCamera::Start() { speed = 10.0f; }

void GameCamera::LateUpdate()
{
    using engine::Input;
    using engine::KeyCode;
    engine::Transform* t = transform();
    const float dt = engine::Time::deltaTime();
    const Vector3 mouse = Input::mousePosition();
    if (Input::GetMouseButton(0)) {
        // The frame in which the button goes down does not turn the camera; turning begins with
        // the next one.
        if (m_dragging) {
            const Vector3 delta = mouse - m_lastMouse;
            // Yaw turns about the world's up axis and pitch about the camera's own side axis,
            // which keeps drags from rolling the horizon.
            t->Rotate(Vector3::up, delta.x * dt * 10.0f, engine::Space::World);
            t->Rotate(Vector3::left, delta.y * dt * 10.0f, engine::Space::Self);
        }
        m_dragging = true;
    } else {
        m_dragging = false;
    }
    m_lastMouse = mouse;
    if (Input::GetKey(KeyCode::LeftArrow)) t->Translate(Vector3(-speed, 0, 0), engine::Space::Self);
    if (Input::GetKey(KeyCode::RightArrow)) t->Translate(Vector3(speed, 0, 0), engine::Space::Self);
    // Dropping the height and normalizing keeps the ground speed independent of pitch. Each frame
    // moves half of `speed`, so 5 units at a speed of 10.
    Vector3 flat = t->forward();
    flat.y = 0.0f;
    flat = flat.normalized() * 0.5f;
    if (Input::GetKey(KeyCode::UpArrow)) t->Translate(flat * speed, engine::Space::World);
    if (Input::GetKey(KeyCode::DownArrow)) t->Translate(flat * -speed, engine::Space::World);
    if (Input::GetKey(KeyCode::PageUp)) t->Translate(Vector3(0, speed, 0), engine::Space::World);
    if (Input::GetKey(KeyCode::PageDown)) t->Translate(Vector3(0, -speed, 0), engine::Space::World);
    const float scroll = Input::mouseScrollDelta().y;
    // Only the direction of the scroll counts, not its amount: a frame of 0.02 s turns the view by
    // 2 degrees.
    if (scroll != 0.0f) t->Rotate(Vector3::right, (scroll > 0 ? 100.0f : -100.0f) * dt, engine::Space::Self);
}

void GameCamera::OnPreRender() { engine::GL::wireframe = false; }
void GameCamera::OnPostRender() { engine::GL::wireframe = false; }

void GameCamera::OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                               const std::shared_ptr<engine::RenderTexture>& destination)
{
    // Passes the picture on unchanged, since the effect has to fill the destination itself.
    engine::Graphics::Blit(source, destination);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::ApplyZoom);
ENGINE_COMPONENT(orvex::AspectRatioFix);
ENGINE_COMPONENT(orvex::CameraController);
ENGINE_COMPONENT(orvex::EffectCameraCanvas);
ENGINE_COMPONENT(orvex::FaceCamera);
ENGINE_COMPONENT(orvex::FlyController);
ENGINE_COMPONENT(orvex::GameCamera);
ENGINE_COMPONENT(orvex::MainCameraEnabler);
ENGINE_COMPONENT(orvex::MatchOrientation);
ENGINE_COMPONENT(orvex::MirrorMainCamera);
