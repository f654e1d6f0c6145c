#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderCallbacks.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace orvex {

// Seconds since the last scene load, as the camera helpers read it (a
// helper made before any load counts from when it was made).
class LevelLoadClock {
public:
    LevelLoadClock();
    ~LevelLoadClock();
    LevelLoadClock(const LevelLoadClock&) = delete;
    LevelLoadClock& operator=(const LevelLoadClock&) = delete;
    float secondsSinceLoad() const;

private:
    double m_loadedAt;
    std::uint64_t m_token = 0;
    bool m_subscribed = false;
};

// Tracks the camera that renders (the object tagged RuntimeCamTag) for the
// helpers that face, follow or mirror it. Its state is shared (static), as
// the helpers read it without a reference to the tracker; handles keep it
// from pointing at a camera that is gone.
class CameraLocationTracker : public engine::RenderCallbacks {
public:
    static inline engine::Handle<engine::GameObject> CameraToTrack;
    static inline engine::Handle<engine::Transform> cameraTransform;
    static inline engine::Vector3 cameraLoc;
    static inline float Aspect = 0.0f;
    static inline float FOV = 0.0f;
    static inline std::int64_t frameCount = 0;
    // Forgets the shared state (tests, a fresh start).
    static void ResetStatics();
    // The tracked camera, or null.
    static engine::Camera* TrackedCamera();

    std::string RuntimeCamTag = "RenderCamera";
    bool DebugReport = false;

    void OnRenderObject() override;

protected:
    void Awake() override;

private:
    void FindCamera();
    LevelLoadClock m_clock;
};

}  // namespace orvex
