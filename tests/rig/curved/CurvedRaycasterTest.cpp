/*
 * Casts pointer rays at a bent canvas and checks that a hit is turned back into the matching point
 * of the flat canvas, where the ordinary graphic test then finds the panel. The fixture sets up a
 * tagged camera, a canvas with a flat raycaster and two panels; Curve() adds the bend and runs one
 * frame, after which the curved raycaster and its collider exist. A test then aims the camera,
 * calls Raycast and reads the pointer position and the results. Other tests cover the collider's
 * mesh and the cases in which the position must stay as it was.
 */
#include "rig/curved/CustomRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "rig/curved/ArcwellGUI.h"
#include "rig/curved/CurveBend.h"

#include <gtest/gtest.h>

namespace orvex::ArcwellGUI {
namespace {

using engine::Vector2;
using engine::Vector3;

// A 800 x 400 canvas at the origin, a hundredth of a metre a unit, facing +z,
// with two panels left and right of centre; the pointer camera stands 5 m in
// front of it (disabled: it never renders, it only casts).
class CurvedRaycasterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        auto* camObject = engine::GameObject::Create("UI Camera");
        // The raycaster finds its camera by this tag, so it has to be set before the first cast.
        camObject->SetTag(CustomRaycaster::CAMERA_TAG);
        camObject->transform()->SetPosition({0, 0, -5});
        camera = camObject->AddComponent<engine::Camera>();
        camera->fieldOfView = 60;
        camera->SetEnabled(false);

        canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
        engine::RectTransform::Of(canvasObject)->sizeDelta = {800, 400};
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->worldCamera = camera;
        // Present from the start so that the curved raycaster has something to replace.
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        left = Panel("Left", -200);
        right = Panel("Right", 200);
    }
    void TearDown() override { engine::ResetEngine(); }

    engine::GameObject* Panel(const char* name, float x)
    {
        auto* go = engine::GameObject::CreateChild(canvasObject, name);
        auto* rt = engine::RectTransform::Of(go);
        rt->sizeDelta = {390, 390};
        rt->setAnchoredPosition({x, 0});
        go->AddComponent<engine::Image>();
        return go;
    }

    // The settings go in before the step because the raycaster keeps the shape it starts with.
    CustomRaycaster* Curve(ShapeType shape, int angle, int quality, InputMethod input = InputMethod::Vive)
    {
        auto* gui = canvasObject->AddComponent<ArcwellGUI>();
        gui->shape = shape;
        gui->qualityLevel = quality;
        gui->inputMethod = input;
        gui->uiAngle = angle;
        engine::Runtime::Step(1.0 / 72.0);  // the raycaster starts and builds its collider
        return canvasObject->GetComponent<CustomRaycaster>();
    }

    // Turns the camera at the bent image of the flat canvas point.
    void AimAtBent(const Vector2& flat, ShapeType shape, int angle)
    {
        // 800 and 400 repeat the canvas size from SetUp() and must change with it, or the aim
        // misses. The bent point is in canvas units; the canvas transform turns it into metres.
        const Vector3 bent = CurveBend::Bend({flat.x, flat.y, 0}, shape, 800, 400, angle);
        camera->transform()->LookAt(canvasObject->transform()->TransformPoint(bent));
    }

    // The result depends on where the camera looks now, so call it after aiming, with the same aim
    // as the cast.
    Vector2 ScreenOfFlat(const Vector2& flat) const
    {
        const Vector3 s = camera->WorldToScreenPoint(canvasObject->transform()->TransformPoint({flat.x, flat.y, 0}));
        return {s.x, s.y};
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;
};

TEST_F(CurvedRaycasterTest, TheCurvedRaycasterReplacesTheFlatOne)
{
    CustomRaycaster* raycaster = Curve(ShapeType::Horizontal, 90, 3);
    ASSERT_NE(raycaster, nullptr);
    EXPECT_EQ(canvasObject->GetComponents<engine::GraphicRaycaster>().size(), 1u);
    EXPECT_EQ(raycaster->shapeType, ShapeType::Horizontal);
    // The radius is 800 / 1.571 = 509.3, as 800 units of width are laid over 90 degrees. The
    // centre lies that far along -z.
    EXPECT_NEAR(raycaster->centerPoint.z, -800 / (90 * CurveBend::DEG_TO_RAD), 1e-2f);
}

TEST_F(CurvedRaycasterTest, AHitOnTheBentImageMapsBackToTheFlatPointForEveryShape)
{
    const Vector2 points[] = {{-250, 60}, {230, -120}, {-30, 150}};
    for (ShapeType shape : {ShapeType::Horizontal, ShapeType::Vertical, ShapeType::Sphere}) {
        SCOPED_TRACE(static_cast<int>(shape));
        // The previous shape's component and collider go first; otherwise the old surface would
        // still stand in the way of the rays for the new shape.
        if (auto* old = canvasObject->GetComponent<ArcwellGUI>()) engine::Object::DestroyImmediate(old);
        if (auto* old = engine::GameObject::Find("ColliderObject")) engine::Object::DestroyImmediate(old);
        // 120 degrees at quality 4 give 120 / ((6 - 4) * 5) = 12 segments of 10 degrees.
        CustomRaycaster* raycaster = Curve(shape, 120, 4);
        for (const Vector2& p : points) {
            AimAtBent(p, shape, 120);
            engine::PointerEventData data;
            // A start far from the expected positions shows that the cast really rewrote it.
            data.position = {1, 1};
            std::vector<engine::RaycastResult> results;
            raycaster->Raycast(data, results);
            // The collider is cut in flat facets: a hit between its columns lies a little
            // off the true curve, well under a pixel or two here.
            const Vector2 expected = ScreenOfFlat(p);
            EXPECT_NEAR(data.position.x, expected.x, 2.0f);
            EXPECT_NEAR(data.position.y, expected.y, 2.0f);
            // Left of centre unbends to the left panel, right of it to the right one.
            ASSERT_FALSE(results.empty());
            // The points keep at least 30 units from the centre line, clear of the gap from -5 to
            // 5 between the panels, so small facet errors cannot change the panel.
            EXPECT_EQ(results.front().gameObject.get(), p.x < 0 ? left : right);
        }
    }
}

TEST_F(CurvedRaycasterTest, TheColliderSurfaceHasColumnsOrAGridAndKeepsTheShapeOfTheStart)
{
    // With 4 segments a bend in one direction has 5 lines of 2 vertices, 10 in all, and 4 * 2 = 8
    // triangles. The sphere has a grid of 5 * 5 = 25 vertices and 4 * 4 * 2 = 32 triangles.
    struct Case {
        ShapeType shape;
        int vertices, triangles;
    };
    for (const Case c :
         {Case{ShapeType::Horizontal, 10, 8}, Case{ShapeType::Vertical, 10, 8}, Case{ShapeType::Sphere, 25, 32}}) {
        // Each shape gets a fresh scene. SetUp() replaces the fixture's pointers, so anything
        // taken from the old scene must not be used after it.
        engine::ResetEngine();
        SetUp();
        CustomRaycaster* raycaster = Curve(c.shape, 90, 0);  // 90 / 30 = 3, raised to 4 segments
        engine::GameObject* surface = raycaster->colliderObject.get();
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->name(), "ColliderObject");
        EXPECT_TRUE(surface->CompareTag(CustomRaycaster::COLLIDER_TAG));
        EXPECT_EQ(surface->transform()->parent(), canvasObject->transform());
        auto* collider = surface->GetComponent<engine::MeshCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(static_cast<int>(collider->vertices().size()), c.vertices);
        EXPECT_EQ(collider->triangleCount(), c.triangles);
        EXPECT_EQ(surface->GetComponent<engine::MeshFilter>()->sharedMesh->vertexCount(), c.vertices);
    }

    // A later shape re-bends the graphics but leaves the surface and the unbend as they started.
    engine::ResetEngine();
    SetUp();
    CustomRaycaster* raycaster = Curve(ShapeType::Horizontal, 90, 3);
    // A copy, taken before the shape changes. Six segments give 7 * 2 = 14 vertices here and 7 * 7
    // = 49 for a sphere, so a rebuilt surface would show in the size.
    const auto before = raycaster->colliderObject->GetComponent<engine::MeshCollider>()->vertices();
    canvasObject->GetComponent<ArcwellGUI>()->SetShape(ShapeType::Sphere);
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(raycaster->shapeType, ShapeType::Horizontal);
    EXPECT_EQ(raycaster->colliderObject->GetComponent<engine::MeshCollider>()->vertices().size(), before.size());
    AimAtBent({-250, 60}, ShapeType::Horizontal, 90);
    engine::PointerEventData data;
    std::vector<engine::RaycastResult> results;
    raycaster->Raycast(data, results);
    EXPECT_NEAR(data.position.x, ScreenOfFlat({-250, 60}).x, 2.0f);
}

TEST_F(CurvedRaycasterTest, EveryMismatchFallsBackToTheFlatTestAtTheUnchangedPosition)
{
    CustomRaycaster* raycaster = Curve(ShapeType::Horizontal, 90, 3);
    const Vector2 start{700, 500};
    // Expects the position to come out exactly as it went in. Each call below is preceded by one
    // mismatch, which is undone before the next.
    auto flatAt = [&](const char* what) {
        SCOPED_TRACE(what);
        engine::PointerEventData data;
        data.position = start;
        std::vector<engine::RaycastResult> results;
        raycaster->Raycast(data, results);
        EXPECT_EQ(data.position, start);
        return results;
    };

    camera->transform()->LookAt({0, 0, -10});  // looking away: the ray misses
    flatAt("missed ray");

    // Aims at the canvas again, so that the wall is the sole reason for the fallback.
    AimAtBent({-250, 0}, ShapeType::Horizontal, 90);
    auto* wall = engine::GameObject::Create("Wall");
    // One metre in front of the camera, so the ray meets the wall before the bent surface, and the
    // wall lacks the collider tag.
    wall->transform()->SetPosition({0, 0, -4});
    wall->AddComponent<engine::MeshCollider>()->SetSharedMesh({{-10, -10, 0}, {-10, 10, 0}, {10, 10, 0}, {10, -10, 0}},
                                                              {0, 1, 2, 2, 3, 0});
    flatAt("untagged collider in front");
    engine::Object::DestroyImmediate(wall);

    // Written straight to the field with no frame in between, so the cast has to read the angle at
    // the moment it runs.
    canvasObject->GetComponent<ArcwellGUI>()->uiAngle = 0;
    flatAt("flat canvas");
    canvasObject->GetComponent<ArcwellGUI>()->uiAngle = 90;

    // Without the tagged camera nothing is cast; it is looked up again next time.
    camera->gameObject()->SetTag("Untagged");
    // The stored camera is dropped along with the tag, since the cast could otherwise go on using
    // it.
    raycaster->arcwellGUICam = nullptr;
    flatAt("no tagged camera");
    camera->gameObject()->SetTag(CustomRaycaster::CAMERA_TAG);
    engine::PointerEventData data;
    std::vector<engine::RaycastResult> results;
    raycaster->Raycast(data, results);
    EXPECT_EQ(raycaster->arcwellGUICam.get(), camera);
    // The camera has not turned since it was aimed at (-250, 0), so that point is expected once
    // the camera is found again.
    EXPECT_NEAR(data.position.x, ScreenOfFlat({-250, 0}).x, 2.0f);
}

TEST_F(CurvedRaycasterTest, IgnoreRaycastMakesAGraphicTransparent)
{
    left->AddComponent<IgnoreRaycast>();
    CustomRaycaster* raycaster = Curve(ShapeType::Horizontal, 90, 3);
    // Aims at the middle of the left panel, which would be hit if it did not carry the component.
    AimAtBent({-200, 0}, ShapeType::Horizontal, 90);
    engine::PointerEventData data;
    std::vector<engine::RaycastResult> results;
    raycaster->Raycast(data, results);
    for (const auto& r : results) EXPECT_NE(r.gameObject.get(), left);
}

}  // namespace
}  // namespace orvex::ArcwellGUI
