/*
 * Finds what the pointer meets on a curved canvas. Awake looks up the canvas and its ArcwellGUI,
 * Start fixes the shape and centre and builds a collider with the same bend, and Raycast turns a
 * hit on it into a position for the flat test. The collider is built once from the canvas size and
 * angle at that moment, while Raycast unbends with the current ones, so size and angle must stay
 * as they were for hits to land right.
 */
#include "rig/curved/CustomRaycaster.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/vr/Input.h"
#include "rig/curved/ArcwellGUI.h"
#include "rig/curved/CurveBend.h"

namespace orvex::ArcwellGUI {

using engine::Vector2;
using engine::Vector3;

void CustomRaycaster::Awake()
{
    myCanvas = gameObject()->GetComponent<engine::Canvas>();
    arcwellGUI = gameObject()->GetComponent<ArcwellGUI>();
    if (ArcwellGUI* gui = arcwellGUI.get()) centerPoint = {0.0f, 0.0f, gui->GetRadius()};
    // A camera already set on the canvas is kept; the main camera fills the gap.
    if (myCanvas && !myCanvas->worldCamera) {
        if (engine::Camera* main = engine::Camera::main()) myCanvas->worldCamera = main;
    }
}

void CustomRaycaster::Start()
{
    rectTransform = engine::RectTransform::Of(gameObject());
    if (ArcwellGUI* gui = arcwellGUI.get()) {
        shapeType = gui->shape;
        // Bend leaves the middle of the canvas at z 0, so the centre of the curve lies one radius
        // along negative z, or positive z for a negative radius. The shape has to be set before
        // the collider is built, as its vertices are bent with shapeType.
        centerPoint = {0.0f, 0.0f, -gui->GetRadius()};
    }
    AddColliderToCanvas();
}

Vector3 CustomRaycaster::TransformToCurve(const Vector3& point) const
{
    const ArcwellGUI* gui = arcwellGUI.get();
    if (!gui) return point;
    const Vector2 size = gui->CanvasSize();
    return CurveBend::Bend(point, shapeType, size.x, size.y, gui->uiAngle);
}

void CustomRaycaster::AddColliderToCanvas()
{
    ArcwellGUI* gui = arcwellGUI.get();
    engine::Transform* canvas = transform();
    auto* go = engine::GameObject::Create("ColliderObject");
    go->SetLayer(gameObject()->layer());
    // Raycast knows the surface by this tag.
    go->SetTag(COLLIDER_TAG);

    Vector3 c[4];
    engine::RectTransform::Of(gameObject())->GetWorldCorners(c);
    // In canvas space the corners no longer carry the canvas's own position, turn and scale, so w
    // and h are the flat size.
    for (Vector3& corner : c) corner = canvas->InverseTransformPoint(corner);
    const float w = c[3].x - c[0].x, h = c[1].y - c[0].y;
    const int n = gui ? gui->SegmentCount() : 4;
    const float fn = static_cast<float>(n);

    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    auto add = [&](const Vector3& flat) { vertices.push_back(canvas->TransformPoint(TransformToCurve(flat))); };
    if (shapeType == ShapeType::Horizontal || shapeType == ShapeType::Vertical) {
        for (int i = 0; i <= n; ++i) {
            const float fi = static_cast<float>(i);
            if (shapeType == ShapeType::Horizontal) {
                add({c[0].x + w / fn * fi, c[0].y, 0.0f});
                add({c[1].x + w / fn * fi, c[1].y, 0.0f});
            } else {
                // Right before left gives these triangles the same winding as the horizontal ones.
                add({c[3].x, c[3].y + h / fn * fi, 0.0f});
                add({c[0].x, c[0].y + h / fn * fi, 0.0f});
            }
            if (i > 0) {
                // Each pair of points after the first closes two triangles with the pair before: i
                // = 1 gives 0, 1, 2 and 2, 1, 3.
                const int j = 2 * i;
                triangles.insert(triangles.end(), {j - 2, j - 1, j, j, j - 1, j + 1});
            }
        }
    } else if (shapeType == ShapeType::Sphere) {
        const int row = n + 1;
        for (int j = 0; j <= n; ++j) {
            for (int k = 0; k <= n; ++k) {
                add({c[0].x + w / fn * static_cast<float>(k), c[0].y + h / fn * static_cast<float>(j), 0.0f});
                if (j > 0 && k > 0) {
                    // The point just added is the last corner of its cell. With n = 4 a row has 5
                    // points, so the first cell is a 0, b 5, d 1, e 6.
                    const int a = (j - 1) * row + (k - 1), b = j * row + (k - 1), d = (j - 1) * row + k,
                              e = j * row + k;
                    triangles.insert(triangles.end(), {a, b, d, d, b, e});
                }
            }
        }
    }

    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "ColliderObject";
    // Copied here, because the collider takes the vectors over by move below.
    mesh->vertices = vertices;
    mesh->triangles = triangles;
    mesh->RecalculateBounds();
    go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    go->AddComponent<engine::MeshCollider>()->SetSharedMesh(std::move(vertices), std::move(triangles));
    // Its vertices are already in world space, made while it stood at the origin.
    go->transform()->SetParent(canvas, true);
    colliderObject = go;
}

bool CustomRaycaster::PointerRay(engine::PointerEventData&, engine::Ray& ray, engine::Camera*& camera)
{
    const ArcwellGUI* gui = arcwellGUI.get();
    const InputMethod method = gui ? gui->inputMethod : InputMethod::Mouse;
    const bool pointerCamera = method == InputMethod::VR_Mouse || method == InputMethod::Vive ||
                               method == InputMethod::Oculus || method == InputMethod::Gaze;
    if (!pointerCamera) {
        camera = engine::Camera::main();
        if (!camera) return false;
        ray = camera->ScreenPointToRay(engine::Input::mousePosition());
        return true;
    }
    // Looked up by tag until found, and again once the handle is empty; InputModule puts the tag
    // on the camera it moves to the pointer.
    if (!arcwellGUICam.get()) {
        engine::GameObject* tagged = engine::GameObject::FindWithTag(CAMERA_TAG);
        engine::Camera* found = tagged ? tagged->GetComponent<engine::Camera>() : nullptr;
        if (!found) return false;
        arcwellGUICam = found;
    }
    camera = arcwellGUICam.get();
    const engine::Rect pixels = camera->pixelRect();
    // The ray runs through the middle of the camera's picture, so the pointer is aimed by moving
    // the camera.
    ray = camera->ScreenPointToRay({pixels.x + pixels.width / 2.0f, pixels.y + pixels.height / 2.0f, 0.0f});
    return true;
}

void CustomRaycaster::Raycast(engine::PointerEventData& eventData, std::vector<engine::RaycastResult>& results)
{
    engine::Ray ray;
    engine::Camera* camera = nullptr;
    if (!PointerRay(eventData, ray, camera)) {
        GraphicRaycaster::Raycast(eventData, results);
        return;
    }
    ArcwellGUI* gui = arcwellGUI.get();
    engine::RaycastHit hit;
    // Angle 0 is tested before the unbending, which would divide by it. A hit on something without
    // the tag also ends in the flat test.
    if (!gui || gui->uiAngle == 0 || !engine::Physics::Raycast(ray, hit) ||
        !hit.collider->gameObject()->CompareTag(COLLIDER_TAG)) {
        GraphicRaycaster::Raycast(eventData, results);
        return;
    }
    const Vector3 q = transform()->InverseTransformPoint(hit.point);
    const Vector2 size = gui->CanvasSize();
    Vector2 flat;
    if (!CurveBend::Unbend(q, shapeType, size.x, size.y, gui->uiAngle, centerPoint, flat)) {
        GraphicRaycaster::Raycast(eventData, results);
        return;
    }
    const Vector3 world = transform()->TransformPoint({flat.x, flat.y, 0.0f});
    // The flat point is projected by the camera that cast the ray. The changed position stays in
    // eventData after the call, so code using the event later gets the flat point's position.
    const Vector3 screen = camera->WorldToScreenPoint(world);
    eventData.position = {screen.x, screen.y};
    GraphicRaycaster::Raycast(eventData, results);
}

}  // namespace orvex::ArcwellGUI

ENGINE_DORMANT_COMPONENT(orvex::ArcwellGUI::CustomRaycaster,
                         "only a curved canvas's ArcwellGUI adds it, and no canvas of the game is curved");
ENGINE_DORMANT_COMPONENT(orvex::ArcwellGUI::IgnoreRaycast,
                         "part of the curved interface kit, which no canvas of the game uses");
