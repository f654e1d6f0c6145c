/*
 * Finds the tagged camera and publishes its position, transform, aspect and field of view as
 * static state for the camera helpers. Each render callback refreshes the position and searches
 * again while no camera is held. The aspect is also read again for two seconds after a scene load,
 * timed by LevelLoadClock, whereas the field of view is read only when a camera is found.
 */
#include "stages/cameras/CameraLocationTracker.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace orvex {

LevelLoadClock::LevelLoadClock() : m_loadedAt(engine::Time::timeAsDouble())
{
    // The callback captures `this`, so the clock must stay at one address and the destructor must
    // remove the token.
    m_token = engine::SceneManager::sceneLoaded().Add(
        [this](engine::Scene, engine::LoadSceneMode) { m_loadedAt = engine::Time::timeAsDouble(); });
    m_subscribed = true;
}

LevelLoadClock::~LevelLoadClock()
{
    if (m_subscribed) engine::SceneManager::sceneLoaded().Remove(m_token);
}

float LevelLoadClock::secondsSinceLoad() const { return static_cast<float>(engine::Time::timeAsDouble() - m_loadedAt); }

void CameraLocationTracker::ResetStatics()
{
    CameraToTrack = nullptr;
    cameraTransform = nullptr;
    cameraLoc = engine::Vector3::zero;
    Aspect = 0.0f;
    FOV = 0.0f;
    frameCount = 0;
}

engine::Camera* CameraLocationTracker::TrackedCamera()
{
    engine::GameObject* go = CameraToTrack.get();
    return go ? go->GetComponent<engine::Camera>() : nullptr;
}

void CameraLocationTracker::FindCamera()
{
    // If no object has the tag, the aspect and field of view keep their last values.
    CameraToTrack = engine::GameObject::FindWithTag(RuntimeCamTag);
    if (engine::Camera* camera = TrackedCamera()) {
        FOV = camera->fieldOfView;
        Aspect = camera->aspect();
        if (Aspect == 0.0f) Aspect = camera->aspect();
    }
}

void CameraLocationTracker::Awake() { FindCamera(); }

void CameraLocationTracker::OnRenderObject()
{
    if (!CameraToTrack) FindCamera();
    engine::GameObject* go = CameraToTrack.get();
    // Zero also stands for "no camera", so readers must check `CameraToTrack` to tell it from the
    // origin.
    cameraLoc = go ? go->transform()->position() : engine::Vector3::zero;
    // FindCamera does not set the transform, so helpers find it null until the first callback that
    // has a camera.
    if (go && !cameraTransform) cameraTransform = go->transform();
    // A new level may come with a new screen shape.
    if (m_clock.secondsSinceLoad() < 2.0f)
        if (engine::Camera* camera = TrackedCamera()) Aspect = camera->aspect();
    if (DebugReport) {
        const engine::Vector3 p = cameraLoc;
        engine::Log::Info("The currently tracked Camera is located at: (" + std::to_string(p.x) + ", " +
                          std::to_string(p.y) + ", " + std::to_string(p.z) + ")");
    }
    frameCount += 1;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::CameraLocationTracker);
