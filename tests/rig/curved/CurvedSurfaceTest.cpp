/*
 * Tests the bending maths by itself and then the components that apply it to a canvas. The first
 * tests call CurveBend directly with plain numbers: segment counts, bending, unbending and the
 * cutting of quads. The fixture tests build a canvas, attach mesh effects to its graphics, set a
 * curve and read the rebuilt meshes. The last one follows the caret of an input field, which is
 * drawn by an object of its own and placed from the field's state each frame. Sizes and positions
 * are in canvas units.
 */
#include "rig/curved/ArcwellGUI.h"
#include "rig/curved/CurveBend.h"
#include "rig/curved/IFTick.h"
#include "rig/curved/MeshEffect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace orvex::ArcwellGUI {
namespace {

using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;

// One canvas size for the maths and the fixture: the edges lie at x = -400 and 400 and at y = -200
// and 200.
constexpr float W = 800.0f;
constexpr float H = 400.0f;

TEST(CurveBendTest, SegmentCountFollowsAngleAndClampedQuality)
{
    struct Case {
        int angle, quality, count;
    };
    // The count is the angle without its sign over (6 - quality) * 5, cut to a whole number and
    // raised to at least 4. Quality 2 gives 90 / 20 = 4.5, so 4; quality 3 gives 90 / 15 = 6;
    // quality 0 gives 3, raised to 4.
    const Case cases[] = {
        {90, 0, 4},
        {90, 2, 4},
        {90, 3, 6},
        {90, 4, 9},
        {90, 5, 18},
        {-90, 5, 18},
        {0, 5, 4},
        {360, 5, 72},
        // Quality 6 would divide by zero and 7 would count backwards: both act as 5.
        {90, 6, 18},
        {90, 7, 18},
        {90, -2, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurveBend::SegmentCount(c.angle, c.quality), c.count) << c.angle << " at quality " << c.quality;
}

TEST(CurveBendTest, AngleZeroLeavesEveryShapeFlatWithItsZ)
{
    // Compared exactly: at angle 0 the radius would be a width over zero, so the point has to come
    // back untouched, its z included.
    const Vector3 p{123.0f, -45.0f, 7.5f};
    for (ShapeType s : {ShapeType::Horizontal, ShapeType::Vertical, ShapeType::Sphere, static_cast<ShapeType>(9)}) {
        const Vector3 b = CurveBend::Bend(p, s, W, H, 0);
        EXPECT_EQ(b.x, p.x);
        EXPECT_EQ(b.y, p.y);
        EXPECT_EQ(b.z, p.z);
    }
    // An unknown shape stays flat at any angle.
    EXPECT_EQ(CurveBend::Bend(p, static_cast<ShapeType>(9), W, H, 90).z, p.z);
}

TEST(CurveBendTest, PositiveAngleBendsAwayNegativeTowardsTheViewerAndTheCentreLineStays)
{
    for (ShapeType s : {ShapeType::Horizontal, ShapeType::Vertical, ShapeType::Sphere}) {
        // The edge that moves depends on the shape: a vertical bend curves along y, so its top is
        // used, the others their right side.
        const Vector3 edge = s == ShapeType::Vertical ? Vector3(0, H / 2, 0) : Vector3(W / 2, 0, 0);
        // The sign is what counts. For the horizontal bend r is 509.3 and the edge, 45 degrees
        // round, lands at -(509.3 - 360.1) = -149.2; the opposite angle mirrors it.
        EXPECT_LT(CurveBend::Bend(edge, s, W, H, 90).z, -1.0f);
        EXPECT_GT(CurveBend::Bend(edge, s, W, H, -90).z, 1.0f);
        // The input z is dropped: the flat plane is what bends.
        const Vector3 centre = CurveBend::Bend({0, 0, 5}, s, W, H, 90);
        EXPECT_NEAR(centre.z, 0.0f, 1e-4f);
        EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
    }
    // A quarter turn of the half canvas: the edge lies at radius sin 45 degrees aside.
    const float r = CurveBend::Radius(ShapeType::Horizontal, W, H, 90);
    EXPECT_NEAR(r, W / (90 * CurveBend::DEG_TO_RAD), 1e-3f);
    const Vector3 edge = CurveBend::Bend({W / 2, 10, 0}, ShapeType::Horizontal, W, H, 90);
    // 509.3 * 0.707 = 360.1: the edge moves in from 400 because the width is kept as arc length. A
    // horizontal bend leaves y alone.
    EXPECT_NEAR(edge.x, r * std::sin(45 * CurveBend::DEG_TO_RAD), 1e-2f);
    EXPECT_EQ(edge.y, 10.0f);
    // The radius carries the sign of the angle, which puts the centre on the other side of the
    // canvas.
    EXPECT_LT(CurveBend::Radius(ShapeType::Vertical, W, H, -90), 0.0f);
    // An unknown shape gets 1 and not 0.
    EXPECT_EQ(CurveBend::Radius(static_cast<ShapeType>(5), W, H, 90), 1.0f);
}

TEST(CurveBendTest, SphereAtAFullTurnTakesTheTopEdgeToThePole)
{
    // A full turn gives a radius of 800 / 6.283 = 127.3. The top edge is 200 up, and 200 / 127.3 =
    // 1.571 is a quarter turn, exactly the pole, where x shrinks to 0 whatever it was.
    const Vector3 top = CurveBend::Bend({100, H / 2, 0}, ShapeType::Sphere, W, H, 360);
    EXPECT_NEAR(top.y, W / CurveBend::TWO_PI, 1e-3f);
    EXPECT_NEAR(top.x, 0.0f, 0.5f);
    // At the pole the surface closes over the centre of the sphere.
    EXPECT_NEAR(top.z, -W / CurveBend::TWO_PI, 0.5f);
}

TEST(CurveBendTest, PointsBeyondThePoleStayOnTheSphere)
{
    // A canvas four times taller than wide reaches past the pole at 90 degrees.
    for (float y : {1600.0f, -1600.0f, 5000.0f}) {
        // Here the radius is 400 / 1.571 = 254.6 and the pole is reached at y = 400, so all three
        // heights lie far beyond it. The check is that no coordinate turns into NaN or infinity.
        const Vector3 b = CurveBend::Bend({50, y, 0}, ShapeType::Sphere, 400, 3200, 90);
        EXPECT_TRUE(std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.z)) << y;
    }
}

TEST(CurveBendTest, UnbendRecoversTheFlatPointForEveryShape)
{
    const Vector2 points[] = {{0, 0}, {-250, 60}, {300, -120}, {-399, 199}, {10, -5}};
    for (ShapeType s : {ShapeType::Horizontal, ShapeType::Vertical, ShapeType::Sphere}) {
        for (int angle : {90, 170, -120}) {
            const float r = CurveBend::Radius(s, W, H, angle);
            // For a negative angle r is negative too, and the centre moves to the positive side of
            // z: at -120 degrees r is -382 and the centre z is 382.
            const Vector3 centre{0, 0, -r};
            for (const Vector2& p : points) {
                const Vector3 q = CurveBend::Bend({p.x, p.y, 0}, s, W, H, angle);
                Vector2 flat;
                // The point is written to flat, and the return value tells whether the shape could
                // be unbent at all.
                ASSERT_TRUE(CurveBend::Unbend(q, s, W, H, angle, centre, flat));
                EXPECT_NEAR(flat.x, p.x, 0.05f) << static_cast<int>(s) << " at " << angle;
                EXPECT_NEAR(flat.y, p.y, 0.05f) << static_cast<int>(s) << " at " << angle;
            }
        }
    }
    Vector2 flat;
    EXPECT_FALSE(CurveBend::Unbend({1, 1, 1}, static_cast<ShapeType>(4), W, H, 90, {0, 0, -1}, flat));
}

// The z of 3, the upward normal, the tangent and the second uv of 9 are marks: a vertex that is
// passed on keeps them, one made for a strip does not.
UIVertex Vert(float x, float y, float u, float v, engine::Color32 c)
{
    UIVertex out;
    out.position = {x, y, 3.0f};
    out.normal = {0, 1, 0};
    out.tangent = {1, 0, 0, 1};
    out.uv0 = {u, v};
    out.uv1 = {9, 9};
    out.color = c;
    return out;
}

TEST(CurveBendTest, QuadsWithinTheLimitStayAsTheyAreWiderOnesBecomeEqualStrips)
{
    const engine::Color32 bottom{10, 20, 30, 255}, top{200, 100, 50, 255}, other{1, 2, 3, 4};
    // The corners run bottom left, top left, top right, bottom right. The right side has a colour
    // of its own, which shows later that the strips take theirs from the left corners.
    const UIVertex quad[4] = {Vert(0, 0, 0, 0, bottom), Vert(0, 20, 0, 1, top), Vert(100, 20, 1, 1, other),
                              Vert(100, 0, 1, 0, other)};
    std::vector<UIVertex> out;
    // The width equals the limit of 100, which still counts as within it, so the quad passes
    // through with its marks.
    CurveBend::TesselateQuad(quad, ShapeType::Horizontal, 100.0f, out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[2].position.z, 3.0f);
    EXPECT_EQ(out[2].normal, Vector3(0, 1, 0));
    EXPECT_EQ(out[2].tangent.w, 1.0f);
    EXPECT_EQ(out[2].color, other);

    out.clear();
    CurveBend::TesselateQuad(quad, ShapeType::Horizontal, 30.0f, out);  // trunc(100/30) + 1 = 4 strips
    ASSERT_EQ(out.size(), 16u);
    // Strip i covers 25 * i to 25 * (i + 1), and its uv runs along with it: strip 1 goes from 25
    // to 50 and ends at u = 0.5.
    for (int i = 0; i < 4; ++i) {
        const UIVertex* s = &out[static_cast<size_t>(i) * 4];
        EXPECT_FLOAT_EQ(s[0].position.x, 25.0f * i);
        EXPECT_FLOAT_EQ(s[3].position.x, 25.0f * (i + 1));
        EXPECT_FLOAT_EQ(s[2].uv0.x, 0.25f * (i + 1));
        EXPECT_EQ(s[1].position.y, 20.0f);
        // Both sides of every strip repeat the left corners' colours; nothing is blended towards
        // the right.
        EXPECT_EQ(s[0].color, bottom);
        EXPECT_EQ(s[3].color, bottom);
        EXPECT_EQ(s[1].color, top);
        EXPECT_EQ(s[2].color, top);
        // Cut vertices are built anew: z, tangent and second uv are 0 and the normal faces -z, so
        // the marks are gone.
        EXPECT_EQ(s[0].position.z, 0.0f);
        EXPECT_EQ(s[0].normal, Vector3(0, 0, -1));
        EXPECT_EQ(s[0].tangent.x, 0.0f);
        EXPECT_EQ(s[0].uv1.x, 0.0f);
    }

    out.clear();
    CurveBend::TesselateQuad(quad, ShapeType::Vertical, 20.0f, out);  // exactly the limit: kept
    EXPECT_EQ(out.size(), 4u);
    out.clear();
    CurveBend::TesselateQuad(quad, ShapeType::Vertical, 8.0f, out);  // trunc(20/8) + 1 = 3 rows
    ASSERT_EQ(out.size(), 12u);
    // Vertex 4 opens the second row at one third of the height, vertex 5 is that row's top left at
    // two thirds, and vertex 6 its top right at the full width.
    EXPECT_FLOAT_EQ(out[4].position.y, 20.0f / 3);
    EXPECT_FLOAT_EQ(out[5].uv0.y, 2.0f / 3);
    EXPECT_EQ(out[6].position.x, 100.0f);

    // A quad far wider than its graphic is cut no finer than the cap.
    out.clear();
    // 100 / 1e-9 would ask for 1e11 strips, more than an int can count, so the cap has to apply.
    CurveBend::TesselateQuad(quad, ShapeType::Horizontal, 1e-9f, out);
    EXPECT_EQ(out.size(), static_cast<size_t>(CurveBend::MAX_STRIPS + 1) * 4);

    // A graphic of no size gives a zero limit: nothing to cut by.
    out.clear();
    // Dividing by this limit has no usable result, so the quad is kept whole.
    CurveBend::TesselateQuad(quad, ShapeType::Horizontal, 0.0f, out);
    EXPECT_EQ(out.size(), 4u);
}

class CurvedCanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        canvasObject = engine::GameObject::Create("Canvas");
        engine::RectTransform::Of(canvasObject)->sizeDelta = {W, H};
        canvasObject->AddComponent<engine::Canvas>();
    }
    void TearDown() override { engine::ResetEngine(); }

    engine::Image* AddImage(const std::string& name, Vector2 size, Vector3 localPosition = {})
    {
        auto* go = engine::GameObject::CreateChild(canvasObject, name);
        auto* rt = engine::RectTransform::Of(go);
        rt->sizeDelta = size;
        go->transform()->SetLocalPosition(localPosition);
        auto* image = go->AddComponent<engine::Image>();
        // The effect is what cuts and bends the image's mesh; without it the image would stay
        // flat.
        go->AddComponent<MeshEffect>();
        return image;
    }

    ArcwellGUI* Curve(ShapeType shape, int angle, int quality)
    {
        auto* gui = canvasObject->AddComponent<ArcwellGUI>();
        // Shape and quality are plain writes. SetUIAngle comes last because it rebuilds the
        // graphics, so tests can read the meshes right after Curve() without running a frame.
        gui->shape = shape;
        gui->qualityLevel = quality;
        gui->SetUIAngle(angle);
        return gui;
    }

    engine::GameObject* canvasObject = nullptr;
};

TEST_F(CurvedCanvasTest, AGraphicIsCutIntoItsSegmentsAndEveryVertexLiesOnTheCurve)
{
    engine::Image* image = AddImage("Panel", {600, 200}, {50, 20, 0});
    ArcwellGUI* gui = Curve(ShapeType::Horizontal, 90, 3);
    auto* effect = image->gameObject()->GetComponent<MeshEffect>();
    EXPECT_EQ(effect->nbSlices, 6);
    // The limits are the graphic's own size over the slices: 600 / 6 = 100 across and 200 / 6 =
    // 33.3 up.
    EXPECT_FLOAT_EQ(effect->xTesselationLimit, 100.0f);
    EXPECT_FLOAT_EQ(effect->yTesselationLimit, 200.0f / 6);
    const auto& verts = image->mesh().vertices();
    ASSERT_GE(verts.size(), 24u);
    EXPECT_EQ(verts.size() % 4, 0u);
    // Two triangles for each quad of 4 vertices: 28 vertices make 7 quads and 42 indices.
    EXPECT_EQ(image->mesh().indices().size(), verts.size() / 4 * 6);
    // Back in canvas space each vertex lies on the cylinder around (0, 0, -r).
    const float r = gui->GetRadius();
    for (const UIVertex& v : verts) {
        // The mesh is in the graphic's own space, so its offset within the canvas is added back
        // before measuring the distance to the axis.
        const Vector3 c = v.position + Vector3(50, 20, 0);
        EXPECT_NEAR(std::sqrt(c.x * c.x + (c.z + r) * (c.z + r)), r, 0.05f);
    }
    EXPECT_LT(verts.front().position.z, -1.0f);  // its left edge is 250 left of centre

    // 600 over a limit of 100 is trunc(6) + 1 = 7 strips; the sphere cuts each into 7 rows as well.
    EXPECT_EQ(verts.size(), 28u);
    gui->SetShape(ShapeType::Sphere);
    // 7 * 7 quads of 4 vertices make 196. The mesh is already new when SetShape returns.
    EXPECT_EQ(image->mesh().vertices().size(), 196u);
}

TEST_F(CurvedCanvasTest, FlatCanvasAndGraphicsWithoutACurveKeepTheirMesh)
{
    engine::Image* image = AddImage("Panel", {60, 20}, {10, 0, 0});
    ArcwellGUI* gui = Curve(ShapeType::Vertical, 0, 5);
    for (const UIVertex& v : image->mesh().vertices()) EXPECT_EQ(v.position.z, 0.0f);
    // With a shape outside the known ones even 90 degrees must leave the quad uncut.
    gui->SetShape(static_cast<ShapeType>(7));
    gui->SetUIAngle(90);
    EXPECT_EQ(image->mesh().vertices().size(), 4u);

    // This object has no curved canvas above it, so its effect finds nothing to bend by and passes
    // the mesh on. Rebuild is called by hand, as no canvas setting asks for it here.
    auto* loose = engine::GameObject::Create("Loose");
    auto* looseImage = loose->AddComponent<engine::Image>();
    loose->AddComponent<MeshEffect>();
    looseImage->Rebuild();
    EXPECT_EQ(looseImage->mesh().vertices().size(), 4u);
}

// A graphic whose mesh ends in a stray half quad.
class BrokenGraphic : public engine::Graphic {
protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override
    {
        vh.Clear();
        // Six vertices are one full quad and two left over.
        for (int i = 0; i < 6; ++i) {
            UIVertex v;
            v.position = {static_cast<float>(i), static_cast<float>(i % 2), 0};
            vh.AddVert(v);
        }
    }
};

TEST_F(CurvedCanvasTest, AStrayTailOfVerticesIsDroppedWithOneWarning)
{
    auto* go = engine::GameObject::CreateChild(canvasObject, "Broken");
    auto* broken = go->AddComponent<BrokenGraphic>();
    go->AddComponent<MeshEffect>();
    // Opened before the curve is set, since that is the first rebuild to meet the stray vertices.
    // SetUIAngle(45) rebuilds once more, and the warning must not come again.
    engine::LogCapture log;
    ArcwellGUI* gui = Curve(ShapeType::Horizontal, 90, 3);
    gui->SetUIAngle(45);
    EXPECT_EQ(broken->mesh().vertices().size(), 4u);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
}

TEST_F(CurvedCanvasTest, SettersRebuildOnlyOnChangeButTheAngleAlwaysAndInactiveGraphicsToo)
{
    engine::Image* shown = AddImage("Shown", {100, 100});
    engine::Image* hidden = AddImage("Hidden", {100, 100});
    hidden->gameObject()->SetActive(false);
    ArcwellGUI* gui = Curve(ShapeType::Horizontal, 60, 2);
    // Read after Curve(), which already rebuilt both, so the checks below count from here.
    const int before = shown->rebuildCount(), hiddenBefore = hidden->rebuildCount();
    // These three set the values that are already there, so nothing is rebuilt.
    gui->Quality(2);
    gui->Shape(ShapeType::Horizontal);
    gui->Input(InputMethod::Mouse);
    EXPECT_EQ(shown->rebuildCount(), before);
    // The same angle again still rebuilds, and the inactive image is rebuilt along with the
    // visible one.
    gui->Angle(60);
    EXPECT_EQ(shown->rebuildCount(), before + 1);
    EXPECT_EQ(hidden->rebuildCount(), hiddenBefore + 1);
    gui->Quality(4);
    gui->Input(InputMethod::Gaze);
    // One rebuild from the angle, one from the quality and one from the input method.
    EXPECT_EQ(shown->rebuildCount(), before + 3);
    EXPECT_EQ(shown->gameObject()->GetComponent<MeshEffect>()->nbSlices, 6);  // 60 / ((6 - 4) * 5)
}

TEST_F(CurvedCanvasTest, EquippingAddsBendsAndCaretsAndRemovingTakesThemOff)
{
    auto* plain = engine::GameObject::CreateChild(canvasObject, "Label");
    plain->AddComponent<engine::Text>();
    auto* caret = engine::GameObject::CreateChild(canvasObject, "Caret");
    caret->AddComponent<engine::Image>();
    caret->AddComponent<IFTickMesh>();
    auto* fieldObject = engine::GameObject::CreateChild(canvasObject, "Field");
    // An inactive field must be found as well, or it would show a straight caret once it is
    // switched on.
    fieldObject->SetActive(false);
    fieldObject->AddComponent<engine::InputField>();
    ArcwellGUI* gui = Curve(ShapeType::Horizontal, 90, 3);

    gui->AddCustomMeshEffectToChildren();
    EXPECT_NE(plain->GetComponent<MeshEffect>(), nullptr);
    // An object that carries the caret's own mesh component is passed over.
    EXPECT_EQ(caret->GetComponent<MeshEffect>(), nullptr);
    EXPECT_NE(fieldObject->GetComponent<IFTick>(), nullptr);
    // A second call must not stack another effect on the same object.
    gui->AddCustomMeshEffectToChildren();
    EXPECT_EQ(plain->GetComponents<MeshEffect>().size(), 1u);
    EXPECT_EQ(fieldObject->GetComponents<IFTick>().size(), 1u);

    gui->RemoveCustomMeshEffectToChildren();
    EXPECT_EQ(plain->GetComponent<MeshEffect>(), nullptr);
    EXPECT_EQ(fieldObject->GetComponent<IFTick>(), nullptr);
    EXPECT_NE(caret->GetComponent<IFTickMesh>(), nullptr);
    // The call removes the curve component too, so gui must not be used after it.
    EXPECT_EQ(canvasObject->GetComponent<ArcwellGUI>(), nullptr);
}

TEST_F(CurvedCanvasTest, TheCaretIsMadeOnFirstSelectionAndFollowsTheCaretPosition)
{
    // The selection goes through the event system, so the caret cannot appear without one.
    auto* esObject = engine::GameObject::Create("EventSystem");
    auto* es = esObject->AddComponent<engine::EventSystem>();
    auto* fieldObject = engine::GameObject::CreateChild(canvasObject, "Name");
    engine::RectTransform::Of(fieldObject)->sizeDelta = {300, 40};
    auto* field = fieldObject->AddComponent<engine::InputField>();
    auto* labelObject = engine::GameObject::CreateChild(fieldObject, "Text");
    engine::RectTransform::Of(labelObject)->sizeDelta = {300, 40};
    auto* label = labelObject->AddComponent<engine::Text>();
    label->setFontSize(20);
    field->textComponent = label;
    field->caretWidth = 3;
    auto* tick = fieldObject->AddComponent<IFTick>();
    // Cursor positions come in pixels and the caret is placed in canvas units, hence the halving
    // in the checks below.
    canvasObject->GetComponent<engine::Canvas>()->scaleFactor = 2.0f;  // two pixels a unit
    Curve(ShapeType::Horizontal, 90, 3);
    field->setText("abcd");

    EXPECT_EQ(tick->ifTick.get(), nullptr);
    // The caret object is made during the selection itself: no frame runs before the checks that
    // follow.
    es->SetSelectedGameObject(fieldObject);
    ASSERT_NE(tick->ifTick.get(), nullptr);
    engine::GameObject* made = tick->ifTick->gameObject();
    EXPECT_EQ(made->name(), "Tick");
    EXPECT_EQ(made->layer(), IFTick::UI_LAYER);
    // A pivot at the top left makes the caret extend to the right and down from the position it is
    // given.
    EXPECT_EQ(tick->ifTick->pivot, Vector2(0, 1));
    EXPECT_NE(made->GetComponent<IFTickMesh>(), nullptr);
    // The field's own caret is switched off, so there are not two of them.
    EXPECT_FALSE(field->caretObject()->activeSelf());
    EXPECT_EQ(field->caretObject()->name(), "Name Input Caret");

    // Selected but not editing: the caret waits at the field's origin.
    ASSERT_FALSE(field->isFocused());
    // Moved off the origin by hand, so that the next frame has something to put back.
    tick->ifTick->setAnchoredPosition({7, 7});
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(tick->ifTick->anchoredPosition(), Vector2(0, 0));
    field->ActivateInputField();
    field->setCaretPosition(2);
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_TRUE(made->activeSelf());
    // The scale is the caret width of 3 by the font size of 20.
    EXPECT_EQ(made->transform()->localScale(), Vector3(3, 20, 1));
    EXPECT_EQ(tick->ifTick->anchoredPosition(), label->CursorPosition(2) / 2.0f);
    // Makes sure that characters 1 and 2 lie apart, so the match above proves that the right one
    // was used.
    EXPECT_NE(label->CursorPosition(2).x, label->CursorPosition(1).x);

    // "abcd" has characters 0 to 3, so a caret at 4 has no character of its own to stand at.
    field->setCaretPosition(4);  // past the last character: drawn at the last one
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(tick->ifTick->anchoredPosition(), label->CursorPosition(3) / 2.0f);

    es->SetSelectedGameObject(nullptr);
    engine::Runtime::Step(1.0 / 72.0);
    // Losing the selection hides the caret at the next frame but does not destroy it.
    EXPECT_FALSE(made->activeSelf());
}

}  // namespace
}  // namespace orvex::ArcwellGUI
