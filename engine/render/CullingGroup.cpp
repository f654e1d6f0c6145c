/*
 * Tests bounding spheres against a camera's frustum and calls back when one goes in or out of
 * view. Groups enter a process-wide list of raw pointers on construction and leave it in Dispose,
 * which the destructor also runs. EvaluateAll walks that list, and Evaluate compares each fresh
 * result with the flag stored for the same index, so only changes are reported.
 */
#include "engine/render/CullingGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderCallbacks.h"

namespace engine {
namespace {
std::vector<CullingGroup*>& Live()
{
    static std::vector<CullingGroup*> groups;
    return groups;
}
}  // namespace

CullingGroup::CullingGroup()
{
    detail::EnsureRenderStep();
    Live().push_back(this);
}

CullingGroup::~CullingGroup() { Dispose(); }

void CullingGroup::Dispose()
{
    if (m_disposed) return;
    m_disposed = true;
    onStateChanged = nullptr;
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void CullingGroup::SetBoundingSpheres(std::vector<BoundingSphere> spheres)
{
    m_spheres = std::move(spheres);
    m_count = static_cast<int>(m_spheres.size());
    // Indices that survive keep their old flags, so a replacement sphere is compared with its
    // predecessor's state.
    m_visible.resize(m_spheres.size(), false);
}

void CullingGroup::SetBoundingSphereCount(int count)
{
    m_count = std::clamp(count, 0, static_cast<int>(m_spheres.size()));
}

bool CullingGroup::IsVisible(int index) const
{
    return index >= 0 && index < static_cast<int>(m_visible.size()) && m_visible[static_cast<size_t>(index)];
}

void CullingGroup::Evaluate()
{
    if (m_disposed || !targetCamera) return;
    // spheres() lets the owner resize the vector directly, so the flags are matched to it before
    // they are indexed.
    m_visible.resize(m_spheres.size(), false);
    for (int i = 0; i < m_count; ++i) {
        const bool now = SphereInFrustum(*targetCamera, m_spheres[static_cast<size_t>(i)]);
        const bool was = m_visible[static_cast<size_t>(i)];
        if (now == was) continue;
        // Stored before the callback, so IsVisible called from inside it already gives the new
        // state.
        m_visible[static_cast<size_t>(i)] = now;
        // A callback may dispose the group (and clear the callback).
        if (onStateChanged) onStateChanged({i, now, was});
        if (m_disposed) return;
    }
}

void CullingGroup::EvaluateAll()
{
    const std::vector<Camera*> cameras = Camera::allCameras();
    // A group's callback may make or dispose groups: walk a copy, skip the gone.
    const std::vector<CullingGroup*> groups = Live();
    for (CullingGroup* g : groups) {
        // Compares addresses without dereferencing g, since an earlier callback in this walk may
        // have destroyed that group.
        if (std::find(Live().begin(), Live().end(), g) == Live().end()) continue;
        // A camera that is gone or off renders nothing, so its groups wait.
        if (std::find(cameras.begin(), cameras.end(), g->targetCamera) == cameras.end()) continue;
        g->Evaluate();
    }
}

int CullingGroup::liveCount() { return static_cast<int>(Live().size()); }

bool SphereInFrustum(const Camera& camera, const BoundingSphere& sphere)
{
    const Transform* t = camera.transform();
    // Camera space, with z along the view; the transform's scale is left out, so radius and clip
    // distances are in world units.
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (sphere.position - t->position());
    const float r = sphere.radius;
    if (local.z < camera.nearClipPlane - r || local.z > camera.farClipPlane + r) return false;
    if (camera.orthographic) {
        const float h = camera.orthographicSize, w = h * camera.aspect();
        return std::fabs(local.x) <= w + r && std::fabs(local.y) <= h + r;
    }
    const float ty = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float tx = ty * camera.aspect();
    // Signed distances to the four side planes through the eye.
    const float sy = std::sqrt(1.0f + ty * ty), sx = std::sqrt(1.0f + tx * tx);
    // With a 90 degree field of view ty is 1 and sy about 1.414: a sphere at y 12, z 10 lies (12 -
    // 10) / 1.414, about 1.41, outside the top plane, so radius 2 passes and radius 1 fails.
    if ((local.y - local.z * ty) / sy > r || (-local.y - local.z * ty) / sy > r) return false;
    if ((local.x - local.z * tx) / sx > r || (-local.x - local.z * tx) / sx > r) return false;
    return true;
}

}  // namespace engine
