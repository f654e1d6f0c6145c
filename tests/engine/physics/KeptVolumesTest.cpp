/*
 * Checks that kept collider volumes, the broad phase and the stored body lookups never change what
 * physics reports. One test alters the scene between two identical ray queries, in a different way
 * per case. Another compares rays and spheres on a crowded track with a plain loop over every
 * collider, including the order of the hits. The last one watches trigger messages start and stop
 * as bodies come and go above a collider. Add a case here when a new property can affect a
 * collider's volume or filtering.
 */
#include "PhysicsFixture.h"

#include <algorithm>
#include <functional>
#include <random>

#include "engine/physics/PhysicsWorld.h"

// Queries and steps share the colliders' world volumes and bodies until
// something changes; every change between two queries must show in the second.

using namespace engine;
using namespace physicstest;

namespace {

// Keeps the order of the hits, because the tests compare order as well as content.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits)
{
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider->gameObject()->name());
    return out;
}

std::vector<std::string> Names(const std::vector<Collider*>& list)
{
    std::vector<std::string> out;
    for (auto* c : list) out.push_back(c->gameObject()->name());
    return out;
}

}  // namespace

TEST_F(PhysicsTest, QueriesSeeEveryChangeMadeSinceTheLastQuery)
{
    // Each case holds a change to the scene and the names that the second query must then return,
    // nearest first.
    struct Case {
        const char* what;
        std::function<void(GameObject* target, GameObject* holder)> change;
        std::vector<std::string> hits;  // of a ray down +Z from the origin, 4 m long
    } cases[] = {
        {"nothing changed", [](GameObject*, GameObject*) {}, {"target"}},
        {"moved off the ray",
         [](GameObject* t, GameObject*) {
             t->transform()->SetPosition({2, 0, 2});
         },
         {}},
        {"moved beyond its end",
         [](GameObject* t, GameObject*) {
             // The sphere's near side is at 6 - 0.5 = 5.5, beyond the ray's 4 m.
             t->transform()->SetPosition({0, 0, 6});
         },
         {}},
        {"its parent moved it away",
         [](GameObject*, GameObject* h) {
             // The target's own local position stays the same, so the change has to reach it from
             // the parent.
             h->transform()->SetPosition({0, 3, 0});
         },
         {}},
        {"parent scale grew it onto the ray",
         [](GameObject* t, GameObject* h) {
             // The centre is 0.6 off the ray with a radius of 0.5, so the ray misses by 0.1.
             t->transform()->SetPosition({0.6f, 0, 1});
             // The volumes are kept here, with the target off the ray.
             EXPECT_TRUE(Physics::RaycastAll(Ray(Vector3::zero, Vector3::forward), 4.0f).empty());
             // Stretching z by 3 leaves the sphere 0.6 to the side but moves it to z = 3. It is
             // hit because the radius follows the largest scale and grows to 1.5.
             h->transform()->SetLocalScale({1, 1, 3});
         },
         {"target"}},
        {"radius shrank off the ray",
         [](GameObject* t, GameObject*) {
             // 0.3 to the side is still within the radius of 0.5, so this query must hit. After
             // the radius drops to 0.2 the ray passes outside.
             t->transform()->SetPosition({0.3f, 0, 2});
             EXPECT_EQ(Physics::RaycastAll(Ray(Vector3::zero, Vector3::forward), 4.0f).size(), 1u);
             t->GetComponent<SphereCollider>()->SetRadius(0.2f);
         },
         {}},
        {"centre moved off the ray",
         [](GameObject* t, GameObject*) {
             // The object stays on the ray and just its collider shifts, so watching the transform
             // alone would miss this.
             t->GetComponent<SphereCollider>()->SetCenter({0, 2, 0});
         },
         {}},
        {"layer left the mask", [](GameObject* t, GameObject*) { t->SetLayer(9); }, {}},
        {"became a trigger the ray ignores",
         [](GameObject* t, GameObject*) { t->GetComponent<SphereCollider>()->SetIsTrigger(true); },
         {}},
        {"disabled", [](GameObject* t, GameObject*) { t->GetComponent<SphereCollider>()->SetEnabled(false); }, {}},
        {"deactivated", [](GameObject* t, GameObject*) { t->SetActive(false); }, {}},
        {"destroy requested", [](GameObject* t, GameObject*) { Object::Destroy(t); }, {}},
        {"a second collider joined",
         [](GameObject*, GameObject*) {
             // The new sphere starts at 1 - 0.25 = 0.75 along the ray and the target at 2 - 0.5 =
             // 1.5, so the newcomer is listed first.
             GameObject* other = GameObject::Create("other");
             other->transform()->SetPosition({0, 0, 1});
             other->AddComponent<SphereCollider>()->SetRadius(0.25f);
         },
         {"other", "target"}},
    };
    for (const auto& c : cases) {
        engine::ResetEngine();
        GameObject* holder = GameObject::Create("holder");
        GameObject* target = GameObject::CreateChild(holder, "target");
        target->transform()->SetPosition({0, 0, 2});
        target->AddComponent<SphereCollider>()->SetRadius(0.5f);
        const Ray ray(Vector3::zero, Vector3::forward);
        // This first query is essential: it makes the engine build its volumes before the change.
        // Without it, the second query would compute everything fresh and could not show stale
        // data. The mask 1u lets layer 0 through, so the case that moves the target to layer 9
        // drops out of it.
        ASSERT_EQ(Names(Physics::RaycastAll(ray, 4.0f, 1u, QueryTriggerInteraction::Ignore)),
                  (std::vector<std::string>{"target"}))
            << c.what;
        c.change(target, holder);
        EXPECT_EQ(Names(Physics::RaycastAll(ray, 4.0f, 1u, QueryTriggerInteraction::Ignore)), c.hits) << c.what;
    }
}

// The broad phase may only skip what cannot meet the query: on a crowded
// track of mixed shapes (long rail segments among them), short rays and small
// spheres find exactly what testing every collider finds, in the same order.
TEST_F(PhysicsTest, BroadPhaseFindsWhatTestingEveryColliderFinds)
{
    // The fixed seed repeats the same track and queries on every run with a given standard
    // library.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(-1.0f, 1.0f), y(0.5f, 2.0f), z(0.0f, 60.0f), size(0.05f, 0.4f);
    for (int i = 0; i < 400; ++i) {
        GameObject* go = GameObject::Create("c" + std::to_string(i));
        go->transform()->SetPosition({x(random), y(random), z(random)});
        // Angle and shape both follow i % 4, so boxes are rolled by 30 degrees, rail segments by
        // 60 and capsules by 90. Bounds that ignored rotation would therefore lose hits.
        go->transform()->SetRotation(Quaternion::Euler(0, 0, 30.0f * static_cast<float>(i % 4)));
        switch (i % 4) {
        case 0: go->AddComponent<SphereCollider>()->SetRadius(size(random)); break;
        case 1: go->AddComponent<BoxCollider>()->SetSize({size(random), size(random), size(random)}); break;
        // At 3 m along the track, a segment reaches far from its centre, so finding it by its
        // centre alone would not be enough.
        case 2: go->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 3.0f}); break;  // a rail segment
        default: {
            auto* capsule = go->AddComponent<CapsuleCollider>();
            capsule->SetRadius(size(random));
            capsule->SetDirection(2);
        }
        }
        // Since 4 and 5 share no factor, each of the four shapes gets its share of triggers.
        if (i % 5 == 0) go->GetComponent<Collider>()->SetIsTrigger(true);
    }
    // Two colliders in one place: equal distances come in instance-id order.
    for (const char* name : {"twin a", "twin b"}) {
        GameObject* twin = GameObject::Create(name);
        twin->transform()->SetPosition({5, 1, 30});  // clear of the track
        twin->AddComponent<SphereCollider>()->SetRadius(0.3f);
    }

    // The reference answer: tests each collider's exact shape with no preselection, and ignores
    // layers and trigger flags. The engine queries compared with it must therefore let every layer
    // and triggers through.
    auto everyCollider = [](const Ray& ray, float maxDistance) {
        std::vector<std::pair<float, int>> hits;
        for (const auto& [id, c] : PhysicsWorld::get().colliders()) {
            ShapeHit h;
            if (shapes::Raycast(ray, c->worldShape(), maxDistance, h)) hits.push_back({h.distance, id});
        }
        // Pairs sort by distance first and by id when distances are equal, which is the order
        // expected from RaycastAll.
        std::sort(hits.begin(), hits.end());
        std::vector<std::string> names;
        for (const auto& [d, id] : hits) names.push_back(PhysicsWorld::get().colliders().at(id)->gameObject()->name());
        return names;
    };
    std::uniform_real_distribution<float> turn(-0.3f, 0.3f), length(0.2f, 2.5f);
    int found = 0;
    for (int i = 0; i < 600; ++i) {
        const Vector3 origin(x(random), y(random), z(random));
        // The sideways parts stay within 0.3, so rays run mostly along the track, forwards for odd
        // i and backwards for even i.
        const Ray ray(origin, Vector3(turn(random), turn(random), i % 2 ? 1.0f : -1.0f).normalized());
        const float maxDistance = length(random);
        const auto expected = everyCollider(ray, maxDistance);
        // Counts the hits, since two empty lists would also match and prove nothing.
        found += static_cast<int>(expected.size());
        ASSERT_EQ(Names(Physics::RaycastAll(ray, maxDistance, Physics::AllLayers, QueryTriggerInteraction::Collide)),
                  expected)
            << "ray " << i;
    }
    EXPECT_GT(found, 100);  // the rays did meet colliders
    // This ray runs exactly along z, so its x and y directions are zero, a special case for code
    // that divides by the direction. The random rays practically never produce it.
    EXPECT_EQ(
        Names(Physics::RaycastAll(Ray({0, 1, 25}, Vector3::forward), 10.0f, 1u, QueryTriggerInteraction::Collide)),
        everyCollider(Ray({0, 1, 25}, Vector3::forward), 10.0f));
    // Both spheres begin at 30 - 0.3 = 29.7, which is 0.7 from the origin and inside the 0.8
    // limit. Equal distances leave the order to the ids.
    const auto twins = Names(Physics::RaycastAll(Ray({5, 1, 29}, Vector3::forward), 0.8f));
    EXPECT_EQ(twins, (std::vector<std::string>{"twin a", "twin b"}));

    for (int i = 0; i < 300; ++i) {
        const Vector3 center(x(random), y(random), z(random));
        const float radius = size(random);
        // No sorting here: overlaps are expected in the order in which colliders() lists them.
        std::vector<std::string> expected;
        for (const auto& [id, c] : PhysicsWorld::get().colliders())
            if (shapes::Overlap(Shape{SphereShape{center, radius}}, c->worldShape()))
                expected.push_back(c->gameObject()->name());
        // A mismatch ends the test at once and names the query, instead of repeating the failure
        // for the remaining spheres.
        ASSERT_EQ(Names(Physics::OverlapSphere(center, radius)), expected) << "sphere " << i;
    }
}

// A contact needs a body; the body a collider found is looked up again when
// one is added, destroyed or the collider moves under another parent.
TEST_F(PhysicsTest, ContactsFollowBodiesAddedRemovedAndReparented)
{
    GameObject* orb = Orb("orb", {0, 0, 0});
    orb->GetComponent<SphereCollider>()->SetIsTrigger(false);
    // With its own body gone, the solid orb can form a contact only when the note's side supplies
    // one.
    Object::DestroyImmediate(orb->GetComponent<Rigidbody>());
    GameObject* holder = GameObject::Create("holder");
    GameObject* note = GameObject::CreateChild(holder, "note");
    // The note stays at the origin on top of the orb throughout. What changes below is the body,
    // not the overlap.
    note->AddComponent<SphereCollider>()->SetIsTrigger(true);
    note->AddComponent<TriggerProbe>();
    GameObject* carrier = GameObject::Create("carrier");
    carrier->AddComponent<Rigidbody>();

    Step();
    EXPECT_TRUE(TakeJournal().empty()) << "no body on either side";
    EXPECT_EQ(note->GetComponent<Collider>()->attachedRigidbody(), nullptr);

    // The body goes on the parent, and the child's collider has to find it there although the
    // earlier lookup found none.
    auto* body = holder->AddComponent<Rigidbody>();
    Step();
    EXPECT_EQ(note->GetComponent<Collider>()->attachedRigidbody(), body);
    EXPECT_EQ(TakeJournal(), (Lines{"orb:Enter(note)", "note:Enter(orb)"}));

    // The shapes still overlap, but without a body on either side the contact ends, and both sides
    // hear Exit.
    Object::DestroyImmediate(body);
    Step();
    EXPECT_EQ(note->GetComponent<Collider>()->attachedRigidbody(), nullptr);
    EXPECT_EQ(TakeJournal(), (Lines{"orb:Exit(note)", "note:Exit(orb)"}));

    // The carrier has had its body all along, so the change of parent is the sole reason for the
    // collider to look again.
    note->transform()->SetParent(carrier->transform(), true);
    Step();
    EXPECT_EQ(note->GetComponent<Collider>()->attachedRigidbody(), carrier->GetComponent<Rigidbody>());
    EXPECT_EQ(TakeJournal(), (Lines{"orb:Enter(note)", "note:Enter(orb)"}));
}
