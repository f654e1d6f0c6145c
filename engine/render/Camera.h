#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class StereoTargetEyeMask { None = 0, Left = 1, Right = 2, Both = 3 };
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

// A camera as data, with the projection maths that pointers and screen-space
// placement need. Left-handed: it looks along its +Z, field of view is vertical.
// Its pixel area is its target texture's, else the screen's, times `rect`.
//
// Camera::main() is the first enabled camera, on an active object tagged
// "MainCamera", in the order they were enabled.
class Camera : public Behaviour {
public:
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    int cullingMask = -1;
    int eventMask = -1;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport, normalised
    std::shared_ptr<RenderTexture> targetTexture;
    StereoTargetEyeMask stereoTargetEye = StereoTargetEyeMask::Both;
    bool allowHDR = true;
    bool allowMSAA = true;
    bool useOcclusionCulling = true;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;
    float aspect() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // Screen points are in pixels from the bottom-left; z is the distance along the view axis.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    Matrix4x4 worldToCameraMatrix() const;

    // Draws the camera's picture (see CameraPicture.h) into its target texture, if any.
    void Render();
    int renderCount() const { return m_renderCount; }

    static Camera* main();
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float TanHalfFov() const;
    int m_renderCount = 0;
};

}  // namespace engine
