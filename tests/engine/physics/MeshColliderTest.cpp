#include "engine/physics/MeshCollider.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace {

TEST(MeshColliderTest, RaysMeetTheTrianglesFromEitherSideAndTheNearestWins)
{
    engine::ResetEngine();
    auto* go = engine::GameObject::Create("Surface");
    go->transform()->SetPosition({0, 0, 3});
    auto* collider = go->AddComponent<engine::MeshCollider>();
    // Two squares 1 m apart, and a triangle naming a vertex that is not there.
    collider->SetSharedMesh(
        {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}, {1, -1, 1}},
        {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4, 0, 1, 99});
    EXPECT_EQ(collider->triangleCount(), 4);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(engine::Ray({0.5f, 0.2f, 0}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-5f);
    EXPECT_EQ(hit.normal, engine::Vector3(0, 0, -1));
    ASSERT_TRUE(engine::Physics::Raycast(engine::Ray({0.5f, 0.2f, 10}, {0, 0, -1}), hit));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-5f);
    EXPECT_EQ(hit.normal, engine::Vector3(0, 0, 1));
    EXPECT_FALSE(engine::Physics::Raycast(engine::Ray({1.5f, 0, 0}, {0, 0, 1}), hit));
    // A surface has no inside: a ray from between the squares meets the far one.
    ASSERT_TRUE(engine::Physics::Raycast(engine::Ray({0, 0, 3.5f}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 0.5f, 1e-5f);
    // The triangles move with the object.
    go->transform()->SetPosition({5, 0, 3});
    EXPECT_FALSE(engine::Physics::Raycast(engine::Ray({0.5f, 0.2f, 0}, {0, 0, 1}), hit));
    EXPECT_TRUE(engine::Physics::Raycast(engine::Ray({5.5f, 0.2f, 0}, {0, 0, 1}), hit));
    EXPECT_FALSE(engine::Physics::Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}), hit, 2.5f));
    engine::ResetEngine();
}

}  // namespace
