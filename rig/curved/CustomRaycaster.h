#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "rig/curved/CurveTypes.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;
}  // namespace engine

namespace orvex::ArcwellGUI {

class ArcwellGUI;

// The hit test of a curved canvas. The graphics are drawn bent but the
// widget hit test works on the flat plane, so the pointer ray meets an
// invisible collider with the canvas's curve, the hit is unbent to where it
// lies on the flat canvas, and the ordinary test runs at that point as the
// pointer's camera sees it. Anything that does not fit falls back to the flat
// test at the pointer's own position.
class CustomRaycaster : public engine::GraphicRaycaster {
public:
    static inline const std::string CAMERA_TAG = "arcwellUICamera";
    static inline const std::string COLLIDER_TAG = "arcwellGUICollider";

    engine::Handle<engine::Camera> arcwellGUICam;
    engine::Handle<ArcwellGUI> arcwellGUI;
    engine::Canvas* myCanvas = nullptr;
    engine::Vector3 centerPoint;  // the curve's centre in canvas space
    engine::RectTransform* rectTransform = nullptr;
    ShapeType shapeType = ShapeType::Horizontal;  // the shape at start: the collider keeps it
    engine::Handle<engine::GameObject> colliderObject;

    void Raycast(engine::PointerEventData& eventData, std::vector<engine::RaycastResult>& results) override;
    // The bend of a canvas-space point with the start's shape and the current angle.
    engine::Vector3 TransformToCurve(const engine::Vector3& point) const;
    // Builds the collider surface once, in world space, under the canvas.
    void AddColliderToCanvas();

protected:
    void Awake() override;
    void Start() override;

private:
    bool PointerRay(engine::PointerEventData& eventData, engine::Ray& ray, engine::Camera*& camera);
};

// Makes the graphic on its object transparent to every pointer.
class IgnoreRaycast : public engine::Behaviour, public engine::ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(const engine::Vector2&, engine::Camera*) override { return false; }
};

}  // namespace orvex::ArcwellGUI
