/*
 * Checks that a Transform's world pose stays right after its own local values or anything above it
 * change. FreshMatrix and FreshRotation rebuild the pose from the local values up the parent
 * chain, and ExpectFreshPose compares the result with what the Transform reports. The order in the
 * tests matters: a pose is read before the change, so that a stored one can exist and go stale,
 * and read again after it.
 */
#include "CoreFixture.h"

#include "engine/core/Transform.h"

#include <functional>
#include <string>

namespace {

using engine::GameObject;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// The world matrix from the local values alone, never from a kept pose.
Matrix4x4 FreshMatrix(const Transform* t)
{
    Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    // Recursion ends at the transform without a parent. The parent's matrix stands on the left, so
    // a point goes through the local step first and then outward.
    return t->parent() ? FreshMatrix(t->parent()) * local : local;
}

// Rotations are multiplied on their own instead of being taken from the matrix, whose axes are
// stretched by scale and can be sheared. Each step below the root is normalized; a root's own
// value is returned as it stands.
Quaternion FreshRotation(const Transform* t)
{
    return t->parent() ? (FreshRotation(t->parent()) * t->localRotation()).normalized() : t->localRotation();
}

void ExpectFreshPose(const Transform* t)
{
    const Matrix4x4 m = FreshMatrix(t);
    const Vector3 p = m.MultiplyPoint3x4(Vector3::zero);
    // EXPECT_FLOAT_EQ allows only 4 units in the last place, so these helpers must compute in
    // nearly the same steps as the engine: an equal formula that rounds differently can fail.
    EXPECT_FLOAT_EQ(t->position().x, p.x);
    EXPECT_FLOAT_EQ(t->position().y, p.y);
    EXPECT_FLOAT_EQ(t->position().z, p.z);
    const Quaternion q = FreshRotation(t);
    EXPECT_FLOAT_EQ(t->rotation().x, q.x);
    EXPECT_FLOAT_EQ(t->rotation().y, q.y);
    EXPECT_FLOAT_EQ(t->rotation().z, q.z);
    EXPECT_FLOAT_EQ(t->rotation().w, q.w);
    // With the world rotation undone, the diagonal holds the stretch along the transform's own
    // axes; uneven scale above a rotation leaves shear outside the diagonal. A root's local scale
    // is compared directly below.
    const Matrix4x4 unrotated = Matrix4x4::Rotate(Quaternion::Inverse(q)) * m;
    const Vector3 scale = t->parent() ? Vector3(unrotated(0, 0), unrotated(1, 1), unrotated(2, 2)) : t->localScale();
    EXPECT_FLOAT_EQ(t->lossyScale().x, scale.x);
    EXPECT_FLOAT_EQ(t->lossyScale().y, scale.y);
    EXPECT_FLOAT_EQ(t->lossyScale().z, scale.z);
    const Vector3 probe(0.3f, -1.2f, 2.5f);
    const Vector3 moved = t->TransformPoint(probe), expected = m.MultiplyPoint3x4(probe);
    EXPECT_FLOAT_EQ(moved.x, expected.x);
    EXPECT_FLOAT_EQ(moved.y, expected.y);
    EXPECT_FLOAT_EQ(moved.z, expected.z);
}

class TransformPoseCacheTest : public coretest::CoreTest {};

// A world pose read once must follow every later change anywhere up its
// chain, whichever way the change is made.
TEST_F(TransformPoseCacheTest, KeptWorldPoseFollowsEveryChangeUpTheChain)
{
    struct Case {
        std::string name;
        std::function<void(Transform* root, Transform* middle, Transform* leaf, Transform* other)> change;
    };
    const Case cases[] = {
        {"root local position",
         [](Transform* r, Transform*, Transform*, Transform*) {
             r->SetLocalPosition({1, 2, 3});
         }},
        {"middle local rotation",
         [](Transform*, Transform* m, Transform*, Transform*) { m->SetLocalRotation(Quaternion::Euler(10, 70, -20)); }},
        {"middle euler angles",
         [](Transform*, Transform* m, Transform*, Transform*) {
             m->SetLocalEulerAngles({0, 0, 45});
         }},
        {"root local scale",
         [](Transform* r, Transform*, Transform*, Transform*) {
             r->SetLocalScale({2, 1, 0.5f});
         }},
        {"middle world position",
         [](Transform*, Transform* m, Transform*, Transform*) {
             m->SetPosition({-4, 0, 9});
         }},
        {"root world rotation",
         [](Transform* r, Transform*, Transform*, Transform*) { r->SetRotation(Quaternion::Euler(0, 90, 0)); }},
        {"leaf moved to another parent keeping world pose",
         [](Transform*, Transform*, Transform* l, Transform* o) { l->SetParent(o, true); }},
        {"leaf moved to another parent keeping local values",
         [](Transform*, Transform*, Transform* l, Transform* o) { l->SetParent(o, false); }},
        {"middle taken to the scene root",
         [](Transform*, Transform* m, Transform*, Transform*) { m->SetParent(nullptr); }},
        {"translate and rotate the root",
         [](Transform* r, Transform*, Transform*, Transform*) {
             r->Translate({0, 0, 5});
             r->Rotate({0, 30, 0});
         }},
        {"the other root turned about a point (not in the chain)",
         [](Transform*, Transform*, Transform*, Transform* o) {
             o->RotateAround({1, 0, 0}, Vector3::up, 90);
         }},
        {"root moved while the middle is inactive, then the middle back",
         [](Transform* r, Transform* m, Transform*, Transform*) {
             // The leaf is inactive through its parent when the root moves; the move still has to
             // show once the middle is back.
             m->gameObject()->SetActive(false);
             r->SetLocalPosition({3, -2, 1});
             m->gameObject()->SetActive(true);
         }},
        {"leaf read while inactive after the middle turned, and left inactive",
         [](Transform*, Transform* m, Transform* l, Transform*) {
             l->gameObject()->SetActive(false);
             m->SetLocalRotation(Quaternion::Euler(0, -60, 15));
             // This read can store a pose while the leaf is inactive, so the scale change after it
             // has something to outdate. The leaf stays inactive for the final checks.
             ExpectFreshPose(l);
             m->SetLocalScale({2, 2, 0.5f});
         }},
        {"leaf taken out from under an inactive parent",
         [](Transform*, Transform* m, Transform* l, Transform* o) {
             m->gameObject()->SetActive(false);
             l->SetParent(o, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetEngine();
        Transform* root = GameObject::Create("root")->transform();
        Transform* middle = GameObject::Create("middle")->transform();
        Transform* leaf = GameObject::Create("leaf")->transform();
        Transform* other = GameObject::Create("other")->transform();
        middle->SetParent(root, false);
        leaf->SetParent(middle, false);
        root->SetLocalPosition({0, 1, 0});
        root->SetLocalRotation(Quaternion::Euler(0, 20, 0));
        middle->SetLocalPosition({0.5f, 0, 2});
        middle->SetLocalScale({1, 3, 1});
        leaf->SetLocalPosition({0, 0, 1});
        other->SetLocalPosition({7, 0, 0});
        other->SetLocalScale({0.5f, 0.5f, 0.5f});
        ExpectFreshPose(leaf);  // read first, so a kept pose exists
        c.change(root, middle, leaf, other);
        ExpectFreshPose(leaf);
        ExpectFreshPose(middle);
    }
}

TEST_F(TransformPoseCacheTest, CopiesPlacedUnderAMovedParentReadTheirOwnPose)
{
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition({0, 0, 10});
    auto* original = GameObject::Create("original");
    original->transform()->SetLocalPosition({1, 0, 0});
    GameObject::Create("original child")->transform()->SetParent(original->transform(), false);
    // Reading the originals first lets them hold stored poses, so a copy that wrongly took one
    // over would fail the checks below.
    ExpectFreshPose(original->transform());
    ExpectFreshPose(original->transform()->GetChild(0));

    // The order matters: the local copy is expected at z 10, which is where the parent stands in
    // the first round. The parent then moves to 11, which the world-space copy's z of 0 does not
    // depend on.
    for (bool worldSpace : {false, true}) {
        SCOPED_TRACE(worldSpace ? "world space" : "local space");
        GameObject* copy = engine::Object::Instantiate(original, parent, worldSpace);
        ExpectFreshPose(copy->transform());
        ExpectFreshPose(copy->transform()->GetChild(0));
        EXPECT_FLOAT_EQ(copy->transform()->position().z, worldSpace ? 0 : 10);
        parent->SetLocalPosition(parent->localPosition() + Vector3(0, 0, 1));
        // Two levels below the moved parent, and already read once above.
        ExpectFreshPose(copy->transform()->GetChild(0));
    }
}

}  // namespace
