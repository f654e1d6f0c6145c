/*
 * Tests the raycast and overlap queries against a small fixed scene, and the layer name table. The
 * fixture places a box, a trigger sphere and a capsule along +Z, and the tests send rays from the
 * origin or nearby and compare the names of the objects hit, in order. No physics step is run
 * here, so the queries have to work from the colliders' current transforms and flags. The layer
 * name test uses no fixture and resets the name table itself.
 */
#include "PhysicsFixture.h"

#include "engine/physics/LayerMask.h"

using namespace engine;
using namespace physicstest;

namespace {

// With default sizes the box's front face is at z = 2.5 and the sphere's at 5.5; the distances
// expected in the tests follow from these.
class QueryTest : public PhysicsTest {
protected:
    // Three targets down +Z: a box at 3, a trigger sphere at 6, a capsule at 9.
    void SetUp() override
    {
        PhysicsTest::SetUp();
        box = GameObject::Create("box");
        box->transform()->SetPosition({0, 0, 3});
        box->AddComponent<BoxCollider>();

        sphere = GameObject::Create("sphere");
        sphere->transform()->SetPosition({0, 0, 6});
        sphere->AddComponent<SphereCollider>()->SetIsTrigger(true);

        capsule = GameObject::Create("capsule");
        capsule->transform()->SetPosition({0, 0, 9});
        capsule->AddComponent<CapsuleCollider>();
    }

    // Keeps the order of the hits, so comparing names also checks sorting by distance.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits)
    {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->gameObject()->name());
        return out;
    }

    GameObject* box = nullptr;
    GameObject* sphere = nullptr;
    GameObject* capsule = nullptr;
};

}  // namespace

TEST_F(QueryTest, RaycastFindsTheNearestHitWithPointNormalAndDistance)
{
    // Made last, but nearest: order is by distance, not by creation.
    GameObject* near = GameObject::Create("near");
    near->transform()->SetPosition({0, 0, 1.5f});
    // The front of this sphere is at 1.5 - 0.25 = 1.25, ahead of the box's face at 2.5.
    near->AddComponent<SphereCollider>()->SetRadius(0.25f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(hit.collider->gameObject(), near);
    EXPECT_EQ(hit.transform(), near->transform());
    EXPECT_NEAR(hit.distance, 1.25f, 1e-4f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 1.25f));
    EXPECT_EQ(hit.normal, Vector3::back);
    // None of these targets has a body, and a hit on such a collider reports a null rigidbody.
    EXPECT_EQ(hit.rigidbody(), nullptr);

    EXPECT_EQ(Names(Physics::RaycastAll(Ray(Vector3::zero, Vector3::forward))),
              (std::vector<std::string>{"near", "box", "sphere", "capsule"}));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::back));
}

TEST_F(QueryTest, MaxDistanceLayerMaskAndTriggerChoiceFilterHits)
{
    // The rows vary length, mask and trigger choice over one ray. Length 5 stops between the box's
    // face at 2.5 and the sphere's at 5.5; length 5.5 ends exactly on the sphere and still counts,
    // so the limit is inclusive.
    Ray ray(Vector3::zero, Vector3::forward);
    struct Case {
        const char* what;
        float maxDistance;
        std::uint32_t mask;
        QueryTriggerInteraction triggers;
        std::vector<std::string> hits;
    } cases[] = {
        {"everything",
         Mathf::Infinity,
         Physics::AllLayers,
         QueryTriggerInteraction::UseGlobal,
         {"box", "sphere", "capsule"}},
        {"short ray", 5.0f, Physics::AllLayers, QueryTriggerInteraction::UseGlobal, {"box"}},
        {"reaches the sphere's surface",
         5.5f,
         Physics::AllLayers,
         QueryTriggerInteraction::UseGlobal,
         {"box", "sphere"}},
        {"triggers ignored", Mathf::Infinity, Physics::AllLayers, QueryTriggerInteraction::Ignore, {"box", "capsule"}},
        {"layer 8 only", Mathf::Infinity, 1u << 8, QueryTriggerInteraction::UseGlobal, {"capsule"}},
        {"all but layer 8", Mathf::Infinity, ~(1u << 8), QueryTriggerInteraction::UseGlobal, {"box", "sphere"}},
        {"default mask skips Ignore Raycast",
         Mathf::Infinity,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal,
         {"sphere", "capsule"}},
    };
    // The mask rows depend on these layers: the capsule on 8 is picked or dropped by 1u << 8, and
    // the box on the ignore layer is missing from the default mask but present under AllLayers.
    capsule->SetLayer(8);
    box->SetLayer(Physics::IgnoreRaycastLayer);
    for (const auto& c : cases) {
        EXPECT_EQ(Names(Physics::RaycastAll(ray, c.maxDistance, c.mask, c.triggers)), c.hits) << c.what;
    }

    // The global flag decides for queries that leave the trigger choice at its default, as the
    // next call does; an explicit Collide overrides it, so the sphere comes back in the last call.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics::RaycastAll(ray, Mathf::Infinity, Physics::AllLayers)),
              (std::vector<std::string>{"box", "capsule"}));
    EXPECT_EQ(Names(Physics::RaycastAll(ray, Mathf::Infinity, Physics::AllLayers, QueryTriggerInteraction::Collide)),
              (std::vector<std::string>{"box", "sphere", "capsule"}));
}

TEST_F(QueryTest, QueriesSkipHiddenDisabledAndInsideColliders)
{
    // Covers both ways out of the scene: an inactive object, and a disabled collider on an object
    // that stays active.
    sphere->SetActive(false);
    capsule->GetComponent<CapsuleCollider>()->SetEnabled(false);
    EXPECT_EQ(Names(Physics::RaycastAll(Ray(Vector3::zero, Vector3::forward))), (std::vector<std::string>{"box"}));
    // A ray starting inside the box does not hit it.
    EXPECT_TRUE(Physics::RaycastAll(Ray({0, 0, 3}, Vector3::forward)).empty());

    sphere->SetActive(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 3}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider->gameObject(), sphere);
    // The ray starts at z = 3 inside the box, passes out of it without a hit and meets the sphere
    // at 5.5, which is 2.5 further on.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
}

TEST_F(QueryTest, RaysFollowTheCurrentPoseAndScale)
{
    box->transform()->SetLocalScale({1, 1, 4});  // now spans z 1..5
    // A turn about z leaves the z extent alone, so the front face stays at 3 - 0.5 * 4 = 1. The
    // pose changes take effect without a physics step in between.
    box->transform()->SetRotation(Quaternion::Euler(0, 0, 45));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(hit.collider->gameObject(), box);
    EXPECT_NEAR(hit.distance, 1.0f, 1e-4f);

    // Five units sideways takes the box clear of the ray, even with its corners turned outwards,
    // so the sphere behind it becomes the nearest hit.
    box->transform()->SetPosition({5, 0, 3});
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(hit.collider->gameObject(), sphere);
}

TEST_F(QueryTest, OverlapSphereListsTouchingCollidersByLayer)
{
    auto names = [](const std::vector<Collider*>& list) {
        std::vector<std::string> out;
        for (auto* c : list) out.push_back(c->gameObject()->name());
        return out;
    };
    // Radius 1.05 around z = 4.5 covers 3.45 to 5.55, just past the box's back face at 3.5 and the
    // sphere's front at 5.5. The next query covers 3.9 to 5.7 and so loses the box.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4.5f}, 1.05f)), (std::vector<std::string>{"box", "sphere"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4.8f}, 0.9f)), (std::vector<std::string>{"sphere"}));
    sphere->SetLayer(8);
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4.5f}, 1.05f, ~(1u << 8))), (std::vector<std::string>{"box"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4.5f}, 1.05f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"box"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 50, 0}, 1.0f).empty());
}

TEST(LayerMask, NamesAndMasks)
{
    // The name table is shared state and this test has no fixture to clear it, so it resets at the
    // start and again at the end to leave no "Notes" layer for later tests.
    LayerMask::ResetNames();
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Notes"), -1);
    LayerMask::SetLayerName(9, "Notes");
    EXPECT_EQ(LayerMask::NameToLayer("Notes"), 9);
    EXPECT_EQ(LayerMask::LayerToName(9), "Notes");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // An unknown name adds no bit: "Default" is layer 0 and "Notes" layer 9, giving 1 + 512 = 513.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Notes", "Unknown"}), (1u << 0) | (1u << 9));
    EXPECT_TRUE(LayerMask(1u << 9).Contains(9));
    // Bits run from 0 to 31, so layer 32 has to be answered with false and not wrap round to
    // another bit.
    EXPECT_FALSE(LayerMask(1u << 9).Contains(32));
    LayerMask::ResetNames();
    EXPECT_EQ(LayerMask::NameToLayer("Notes"), -1);
}
