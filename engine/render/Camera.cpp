/*
 * Keeps a list of enabled cameras and converts points between world, viewport and screen space.
 * Viewport coordinates run from 0 to 1 across the camera's rectangle, with z as the distance along
 * its forward axis. Screen conversions go through the viewport, so pixelRect, aspect and
 * TanHalfFov are the basis of them all.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderGlobals.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/CameraPicture.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// Linking this file brings the reset of the rendering globals with it.
const bool kResetsRegistered = (detail::RegisterRenderResets(), true);
}  // namespace
namespace {
// The pointers don't own the cameras, so each must be taken out before it dies; OnDisable and
// OnDestroy both do so.
std::vector<Camera*>& Enabled()
{
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable()
{
    auto& list = Enabled();
    // Keeps a camera from being listed, and so returned by allCameras, twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable()
{
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Camera::OnDestroy() { OnDisable(); }

// With several tagged cameras, the one enabled earliest wins.
Camera* Camera::main()
{
    for (Camera* c : Enabled())
        if (c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras()
{
    std::vector<Camera*> out;
    for (Camera* c : Enabled())
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

Rect Camera::pixelRect() const
{
    float w = targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(Screen::width);
    float h = targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(Screen::height);
    // Clamps the edges, not the size: x = -0.5 with width 1 on an 800 pixel target spans 0 to 400.
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const
{
    Rect r = pixelRect();
    // An empty rectangle gives 1 instead of dividing by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

float Camera::TanHalfFov() const { return std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad); }

Matrix4x4 Camera::worldToCameraMatrix() const
{
    // The view ignores the object's scale, as the engine's does.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one).inverse();
}

// At 90 degrees and aspect 1, local (1, 0, 2) has half extents of 2 and gives (0.75, 0.5, 2).
// Behind a perspective camera the extents turn negative and mirror x and y, so check the sign of
// z.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const
{
    Vector3 local = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
    float halfH = orthographic ? orthographicSize : TanHalfFov() * local.z;
    float halfW = halfH * aspect();
    if (halfH == 0.0f || halfW == 0.0f) return {0.5f, 0.5f, local.z};
    return {local.x / halfW * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, local.z};
}

// The reverse of WorldToViewportPoint. In perspective, z = 0 gives the camera's position whatever
// x and y are.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const
{
    float z = viewport.z;
    float halfH = orthographic ? orthographicSize : TanHalfFov() * z;
    float halfW = halfH * aspect();
    Vector3 local((viewport.x * 2.0f - 1.0f) * halfW, (viewport.y * 2.0f - 1.0f) * halfH, z);
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const
{
    Rect r = pixelRect();
    float vx = r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f;
    float vy = r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f;
    return {vx, vy, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const
{
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Ignores viewport.z. Orthographic rays share one direction and differ in origin.
Ray Camera::ViewportPointToRay(const Vector3& viewport) const
{
    float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
    Quaternion rot = transform()->rotation();
    if (orthographic) {
        Vector3 local(nx * orthographicSize * aspect(), ny * orthographicSize, nearClipPlane);
        return Ray(transform()->position() + rot * local, rot * Vector3::forward);
    }
    float t = TanHalfFov();
    // Local z is 1, so scaling by nearClipPlane starts the ray on the near plane.
    Vector3 dir(nx * t * aspect(), ny * t, 1.0f);
    return Ray(transform()->position() + rot * (dir * nearClipPlane), rot * dir);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Render()
{
    ++m_renderCount;
    DrawCamera(*this);
}

}  // namespace engine
