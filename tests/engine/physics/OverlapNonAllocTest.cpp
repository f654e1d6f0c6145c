/*
 * Checks that the sphere overlap query writing into a caller's buffer gives the same colliders in
 * the same order as the query returning a vector. The fixture lays out eight spheres that differ
 * in trigger flag and layer, so one centre and radius can be narrowed by mask or trigger choice.
 * The test compares both queries case by case, then tries a buffer too small for the matches, an
 * empty one and an inactive object.
 */
#include "PhysicsFixture.h"

#include <array>

using namespace engine;
using namespace physicstest;

namespace {

class OverlapNonAllocTest : public PhysicsTest {
protected:
    // A row of spheres along x, every other one a trigger, each 0.5 apart.
    void SetUp() override
    {
        PhysicsTest::SetUp();
        for (int i = 0; i < 8; ++i) {
            GameObject* go = GameObject::Create("s" + std::to_string(i));
            go->transform()->SetPosition({0.5f * static_cast<float>(i), 0, 0});
            auto* c = go->AddComponent<SphereCollider>();
            c->SetRadius(0.1f);
            c->SetIsTrigger(i % 2 == 1);
            // Spheres 0 to 5 go on layer 3, and 6 and 7 on layer 4, so a mask of 1 << 3 leaves six
            // even when the radius covers the whole row.
            go->SetLayer(i < 6 ? 3 : 4);
            colliders.push_back(c);
        }
    }
    template <size_t N>
    static std::vector<Collider*> Found(const std::array<Collider*, N>& buffer, int count)
    {
        // Only the first count entries belong to the latest query; the buffer is reused between
        // cases, so later slots can hold earlier results.
        return {buffer.begin(), buffer.begin() + count};
    }
    std::vector<Collider*> colliders;
};

TEST_F(OverlapNonAllocTest, FillsAtMostItsBufferWithWhatTheListingQueryFinds)
{
    std::array<Collider*, 16> roomy{};
    struct Case {
        const char* what;
        Vector3 centre;
        float radius;
        std::uint32_t mask;
        QueryTriggerInteraction triggers;
    };
    // The row spans x 0 to 3.5 with its middle at 1.75, so radius 2 reaches all eight spheres;
    // ignoring triggers leaves the four with even indices.
    const Case cases[] = {
        {"all, triggers too", {1.75f, 0, 0}, 2.0f, Physics::AllLayers, QueryTriggerInteraction::Collide},
        {"no triggers", {1.75f, 0, 0}, 2.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore},
        {"layer 3 only", {1.75f, 0, 0}, 5.0f, 1u << 3, QueryTriggerInteraction::Collide},
        {"none near", {0, 9, 0}, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Collide},
    };
    for (const Case& c : cases) {
        const int n = Physics::OverlapSphereNonAlloc(c.centre, c.radius, roomy, c.mask, c.triggers);
        EXPECT_EQ(Found(roomy, n), Physics::OverlapSphere(c.centre, c.radius, c.mask, c.triggers)) << c.what;
    }

    // A small buffer takes the first ones met, the same for the same poses, ordered by id.
    std::array<Collider*, 3> small{};
    const int n = Physics::OverlapSphereNonAlloc({1.75f, 0, 0}, 5.0f, small, Physics::AllLayers,
                                                 QueryTriggerInteraction::Collide);
    ASSERT_EQ(n, 3);
    EXPECT_LT(small[0]->GetInstanceID(), small[1]->GetInstanceID());
    EXPECT_LT(small[1]->GetInstanceID(), small[2]->GetInstanceID());
    std::array<Collider*, 3> again{};
    Physics::OverlapSphereNonAlloc({1.75f, 0, 0}, 5.0f, again, Physics::AllLayers, QueryTriggerInteraction::Collide);
    EXPECT_EQ(again, small);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({1.75f, 0, 0}, 5.0f, std::span<Collider*>{}), 0);

    // A collider out of the scene is not found.
    colliders[0]->gameObject()->SetActive(false);
    // Sphere 1 begins at x = 0.4, outside the 0.2 radius, so the inactive sphere 0 was the one
    // candidate.
    const int left =
        Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.2f, roomy, Physics::AllLayers, QueryTriggerInteraction::Collide);
    EXPECT_EQ(left, 0);
}

}  // namespace
