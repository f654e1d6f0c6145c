#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Camera;

struct BoundingSphere {
    Vector3 position;
    float radius = 0.0f;
};

// One element's change of visibility, as a culling group reports it.
struct CullingGroupEvent {
    int index = 0;
    bool isVisible = false;
    bool wasVisible = false;
    bool hasBecomeVisible() const { return isVisible && !wasVisible; }
    bool hasBecomeInvisible() const { return !isVisible && wasVisible; }
};

// Bounding spheres tested against a camera's view frustum once a frame by the
// render step. Every element starts invisible; the first evaluation reports
// the ones in view as having become visible. The owner edits the spheres in
// place (spheres()); only the first `count` are tested.
class CullingGroup {
public:
    CullingGroup();
    ~CullingGroup();
    CullingGroup(const CullingGroup&) = delete;
    CullingGroup& operator=(const CullingGroup&) = delete;

    Camera* targetCamera = nullptr;
    std::function<void(const CullingGroupEvent&)> onStateChanged;

    void SetBoundingSpheres(std::vector<BoundingSphere> spheres);
    std::vector<BoundingSphere>& spheres() { return m_spheres; }
    void SetBoundingSphereCount(int count);
    int count() const { return m_count; }
    bool IsVisible(int index) const;

    // Tests every sphere and reports the changes, in index order.
    void Evaluate();
    // Stops the group: no more evaluations or callbacks.
    void Dispose();
    bool disposed() const { return m_disposed; }

    // Every group not disposed, evaluated by the render step each frame.
    static void EvaluateAll();
    static int liveCount();

private:
    std::vector<BoundingSphere> m_spheres;
    std::vector<bool> m_visible;
    int m_count = 0;
    bool m_disposed = false;
};

// Whether a sphere touches the camera's view frustum (near and far planes included).
bool SphereInFrustum(const Camera& camera, const BoundingSphere& sphere);

}  // namespace engine
