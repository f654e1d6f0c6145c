/*
 * Checks Transform's world and local conversions, reparenting, movement and hierarchy edits
 * against values worked out by hand. Make builds each transform from local values and ExpectVec
 * compares vectors within a tolerance. The examples rest on one convention: a yaw of 90° turns
 * forward to right and right to back.
 */
#include "CoreFixture.h"

#include "engine/core/Transform.h"

using namespace engine;
using namespace coretest;

namespace {

class TransformTest : public CoreTest {};

// Angles are compared with a looser 1e-3: they run to hundreds of degrees, where float steps and
// trigonometry leave larger errors.
void ExpectVec(const Vector3& actual, const Vector3& expected, float tol = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// The parent is set first, so position, angles and scale are local to it; without a parent they
// are world values too.
Transform* Make(const char* name, Vector3 pos = {}, Vector3 euler = {}, Vector3 scale = Vector3::one,
                Transform* parent = nullptr)
{
    Transform* t = GameObject::Create(name)->transform();
    if (parent) t->SetParent(parent, false);
    t->SetLocalPosition(pos);
    t->SetLocalEulerAngles(euler);
    t->SetLocalScale(scale);
    return t;
}

TEST_F(TransformTest, WorldPoseThroughARotatedScaledParent)
{
    // Parent turned 90° about Y (forward -> right, right -> back), scaled 2.
    Transform* parent = Make("P", {1, 2, 3}, {0, 90, 0}, {2, 2, 2});
    Transform* child = Make("C", {1, 0, 0}, {90, 0, 0}, Vector3::one, parent);
    Transform* grandchild = Make("G", {0, 0, 1}, {}, {1, 1, 3}, child);

    // (1,2,3) + R(2,0,0) = (1,2,3) + (0,0,-2)
    ExpectVec(child->position(), {1, 2, 1});
    // Pitch down 90° then yaw 90°: forward points down, right points back, up points right.
    ExpectVec(child->forward(), {0, -1, 0});
    ExpectVec(child->right(), {0, 0, -1});
    ExpectVec(child->up(), {1, 0, 0});
    ExpectVec(child->eulerAngles(), {90, 90, 0}, 1e-3f);
    ExpectVec(child->lossyScale(), {2, 2, 2});
    // One unit along the child's forward, times the inherited scale 2.
    ExpectVec(grandchild->position(), {1, 0, 1});
    ExpectVec(grandchild->lossyScale(), {2, 2, 6});

    // Forward turns to right and doubles: (1,2,3) + (2,0,0).
    ExpectVec(parent->TransformPoint({0, 0, 1}), {3, 2, 3});
    ExpectVec(parent->InverseTransformPoint({3, 2, 3}), {0, 0, 1});
    ExpectVec(parent->TransformDirection({0, 0, 1}), {1, 0, 0});  // rotation only
    ExpectVec(parent->TransformVector({0, 0, 1}), {2, 0, 0});     // rotation and scale
    ExpectVec(parent->InverseTransformVector({2, 0, 0}), {0, 0, 1});
    ExpectVec(parent->InverseTransformDirection({1, 0, 0}), {0, 0, 1});

    child->SetPosition({0, 0, 0});
    ExpectVec(child->position(), {0, 0, 0});
    ExpectVec(child->localPosition(), {1.5f, -1.0f, -0.5f});  // R⁻¹((0,0,0)-(1,2,3))/2
    child->SetRotation(Quaternion::identity);
    // World yaw 0 under a parent at 90 needs a local yaw of -90, which is reported as 270.
    ExpectVec(child->localEulerAngles(), {0, 270, 0}, 1e-3f);
}

// lossyScale measures along the child's own axes; multiplying the local scales part by part would
// give (2,1,1) here.
TEST_F(TransformTest, LossyScaleOfARotatedChildUnderUnevenScale)
{
    Transform* parent = Make("P", {}, {}, {2, 1, 1});
    Transform* child = Make("C", {}, {0, 90, 0}, Vector3::one, parent);
    // The child's own X lies along the parent's Z, which is not stretched.
    ExpectVec(child->lossyScale(), {1, 1, 2});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues)
{
    Transform* parent = Make("P", {1, 0, 0}, {0, 90, 0}, {2, 2, 2});
    Transform* kept = Make("K", {5, 0, 0}, {0, 45, 0});
    kept->SetParent(parent, true);
    ExpectVec(kept->position(), {5, 0, 0});
    ExpectVec(kept->eulerAngles(), {0, 45, 0}, 1e-3f);
    ExpectVec(kept->lossyScale(), {1, 1, 1});
    // The world offset (4,0,0) lies along the parent's forward and is halved by its scale of 2.
    ExpectVec(kept->localPosition(), {0, 0, 2});
    ExpectVec(kept->localScale(), {0.5f, 0.5f, 0.5f});
    // 45 - 90 = -45, reported as 315.
    ExpectVec(kept->localEulerAngles(), {0, 315, 0}, 1e-3f);

    Transform* local = Make("L", {5, 0, 0}, {0, 45, 0});
    local->SetParent(parent, false);
    ExpectVec(local->localPosition(), {5, 0, 0});
    // Five units along the parent's right, which points back, times 2: (1,0,0) + (0,0,-10).
    ExpectVec(local->position(), {1, 0, -10});
    ExpectVec(local->eulerAngles(), {0, 135, 0}, 1e-3f);

    // And back out to the root, keeping the world pose again.
    kept->SetParent(nullptr, true);
    ExpectVec(kept->localPosition(), {5, 0, 0});
    ExpectVec(kept->localScale(), {1, 1, 1});
    EXPECT_EQ(kept->parent(), nullptr);
}

TEST_F(TransformTest, RotateAroundLookAtAndTranslate)
{
    Transform* t = Make("T", {1, 0, 0});
    t->RotateAround({0, 0, 0}, Vector3::up, 90);
    ExpectVec(t->position(), {0, 0, -1});
    ExpectVec(t->forward(), {1, 0, 0});

    Transform* eye = Make("E");
    eye->LookAt(Vector3{0, 0, -5});
    ExpectVec(eye->forward(), {0, 0, -1});
    ExpectVec(eye->eulerAngles(), {0, 180, 0}, 1e-3f);
    eye->LookAt(Vector3{3, 0, 3});
    ExpectVec(eye->eulerAngles(), {0, 45, 0}, 1e-3f);
    eye->LookAt(Vector3{0, 0, 0});  // target at the position: unchanged
    ExpectVec(eye->eulerAngles(), {0, 45, 0}, 1e-3f);

    Transform* mover = Make("M", {}, {0, 90, 0});
    mover->Translate({0, 0, 2});  // along its own forward (world right)
    ExpectVec(mover->position(), {2, 0, 0});
    mover->Translate({0, 0, 2}, Space::World);
    ExpectVec(mover->position(), {2, 0, 2});
    // The yaw adds to the 90 it has; at 180 forward points back.
    mover->Rotate({0, 90, 0});
    ExpectVec(mover->forward(), {0, 0, -1});
}

TEST_F(TransformTest, HierarchyEditsRefuseCyclesAndKeepSiblingOrder)
{
    // Must exist before the refused edit below, so that its error is counted.
    LogCapture capture;
    Transform* a = Make("A");
    Transform* b = Make("B", {}, {}, Vector3::one, a);
    Transform* c = Make("C", {}, {}, Vector3::one, b);
    // C is already below A, so this would close a loop. The edit is refused with one logged error
    // and leaves the tree as it was.
    a->SetParent(c);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
    EXPECT_TRUE(c->IsChildOf(a));
    EXPECT_FALSE(a->IsChildOf(c));
    EXPECT_EQ(c->root(), a);
    // Find walks a path of child names from A; C alone is not found because it is not a direct
    // child.
    EXPECT_EQ(a->Find("B/C"), c);
    EXPECT_EQ(a->Find("C"), nullptr);

    Transform* d = Make("D", {}, {}, Vector3::one, a);
    d->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), d);
    EXPECT_EQ(b->GetSiblingIndex(), 1u);
    // A has two children, so 2 is the first index out of range.
    EXPECT_THROW(a->GetChild(2), std::out_of_range);
    EXPECT_EQ(d->childCount(), 0u);
    EXPECT_THROW(d->GetChild(0), std::out_of_range);
    EXPECT_EQ(d->Find("B"), nullptr);
    // Lets go of direct children only: B becomes a root and keeps C.
    a->DetachChildren();
    EXPECT_EQ(a->childCount(), 0u);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(c->parent(), b);
}

}  // namespace
