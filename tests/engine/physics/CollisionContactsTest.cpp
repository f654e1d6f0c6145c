/*
 * Checks collision messages between solid colliders and point queries against 2D shapes. Objects
 * are placed by hand, a frame is run, and probes on both sides write what they hear into the
 * fixture's journal, which the test then takes and compares. A pair reports Enter, then Stay while
 * it lasts, then Exit, but destroying one side ends it silently. The 2D tests look at the XY plane
 * and use z to decide what lies in front.
 */
#include "PhysicsFixture.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics2D.h"

using namespace engine;
using namespace physicstest;

namespace {

// Writes "object:CEnter(other)" for every collision message.
class CollisionProbe : public Behaviour, public CollisionReceiver {
public:
    void OnCollisionEnter(const Collision& c) override { Note("CEnter", c); }
    void OnCollisionStay(const Collision& c) override { Note("CStay", c); }
    void OnCollisionExit(const Collision& c) override { Note("CExit", c); }

private:
    // The receiving object comes first and the other side of the contact in brackets, so one touch
    // between two probes gives two lines.
    void Note(const char* what, const Collision& c)
    {
        Journal().push_back(gameObject()->name() + ":" + what + "(" + c.gameObject()->name() + ")");
    }
};

class CollisionTest : public PhysicsTest {
protected:
    // Frames run the physics step; the collision messages come from its hook.
    static void Frame() { Runtime::Step(Time::fixedDeltaTime()); }

    // Builds a solid sphere of radius 0.2 with a probe. Two of them touch when their centres are
    // less than 0.4 apart. The kinematic flag has no effect unless a body is requested.
    static GameObject* Solid(const std::string& name, Vector3 at, bool body, bool kinematic = false)
    {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<SphereCollider>()->SetRadius(0.2f);
        if (body) go->AddComponent<Rigidbody>()->SetIsKinematic(kinematic);
        go->AddComponent<CollisionProbe>();
        return go;
    }
};

}  // namespace

TEST_F(CollisionTest, AMovingBodyTouchingASolidColliderHearsEnterStayExitOnBothSides)
{
    GameObject* missile = Solid("missile", {0, 0, 3}, true);
    Solid("wall", {0, 0, 0}, false);
    Frame();
    // Taking the journal also empties it, so each check below sees just the messages of the latest
    // frame.
    EXPECT_TRUE(TakeJournal().empty());

    // The centres are now 0.3 apart, less than the two radii together, so the spheres overlap by
    // 0.1.
    missile->transform()->SetPosition({0, 0, 0.3f});
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"missile:CEnter(wall)", "wall:CEnter(missile)"}));
    // Nothing has moved since the last frame, so the same pair turns from Enter into Stay.
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"missile:CStay(wall)", "wall:CStay(missile)"}));
    // Nothing pushes the two apart.
    EXPECT_FLOAT_EQ(missile->transform()->position().z, 0.3f);

    missile->transform()->SetPosition({0, 0, 3});
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"missile:CExit(wall)", "wall:CExit(missile)"}));
}

TEST_F(CollisionTest, OnlySolidPairsWithAMovingBodyTouch)
{
    struct Case {
        const char* what;
        bool aBody, aKinematic, bBody, bKinematic, aTrigger;
        bool touches;
    };
    // After the name come body and kinematic flags for a, the same two for b, and whether a is a
    // trigger. At least one side needs a body that is not kinematic, and both colliders must be
    // solid.
    const Case cases[] = {
        {"moving body and a plain collider", true, false, false, false, false, true},
        {"moving body and a kinematic one", true, false, true, true, false, true},
        {"two kinematic bodies", true, true, true, true, false, false},
        {"two colliders without bodies", false, false, false, false, false, false},
        {"a trigger is no solid", true, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty scene, since spheres left over from the last one would
        // overlap the new pair. The journal is cleared separately.
        ResetEngine();
        Journal().clear();
        GameObject* a = Solid("a", {0, 0, 0}, c.aBody, c.aKinematic);
        if (c.aTrigger) a->GetComponent<SphereCollider>()->SetIsTrigger(true);
        Solid("b", {0, 0, 0.1f}, c.bBody, c.bKinematic);
        Frame();
        // The contact count is checked as well, so a touch that is recorded without a message, or
        // the reverse, also fails.
        EXPECT_EQ(!TakeJournal().empty(), c.touches) << c.what;
        EXPECT_EQ(CollisionContacts::contactCount(), c.touches ? 1u : 0u) << c.what;
    }
}

TEST_F(CollisionTest, ADestroyedSideDropsTheTouchWithoutExit)
{
    GameObject* missile = Solid("missile", {0, 0, 0.1f}, true);
    Solid("wall", {0, 0, 0}, false);
    Frame();
    // Drops the Enter lines of the first touch, so that anything found later comes from the
    // destruction.
    TakeJournal();
    Object::Destroy(missile);
    // Two frames are run so that a late Exit or a contact left behind would also show up.
    Frame();
    Frame();
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(CollisionContacts::contactCount(), 0u);
}

TEST_F(CollisionTest, PointTestsFindBoxesAndCirclesInTheXYPlaneTheFrontOneFirst)
{
    auto* bg = GameObject::Create("bg");
    bg->AddComponent<BoxCollider2D>()->size = {10, 6};
    auto* dot = GameObject::Create("dot");
    dot->transform()->SetPosition({2, 1, -1});  // in front of the background
    dot->transform()->SetLocalScale({2, 2, 1});
    dot->AddComponent<CircleCollider2D>()->radius = 0.5f;  // 1 after scale
    Frame();

    struct Case {
        Vector2 at;
        const char* first;  // "" for none
        std::size_t all;
    };
    // The box reaches 5 by 3 from its centre and counts its edge, so (5,3) hits and (5.1,0)
    // misses. The circle sits at (2,1) with radius 1: (2.9,1) is 0.9 away and finds both, while
    // (2.5,2.5) is about 1.58 away and finds just the box.
    const Case cases[] = {
        {{0, 0}, "bg", 1},     {{5, 3}, "bg", 1},                            // the box's corner counts
        {{2.9f, 1}, "dot", 2}, {{5.1f, 0}, "", 0}, {{2.5f, 2.5f}, "bg", 1},  // outside the circle's reach
    };
    for (const Case& c : cases) {
        Collider2D* hit = Physics2D::OverlapPoint(c.at);
        // A miss returns null, so the name is read only when there is a hit.
        EXPECT_EQ(hit ? hit->gameObject()->name() : std::string(), c.first) << c.at.x << "," << c.at.y;
        EXPECT_EQ(Physics2D::OverlapPointAll(c.at).size(), c.all) << c.at.x << "," << c.at.y;
    }
    // With equal z the depth no longer decides, and bg wins because it was created before dot.
    dot->transform()->SetPosition({2, 1, 0});  // level with it: the one made first
    EXPECT_EQ(Physics2D::OverlapPoint({2.9f, 1})->gameObject()->name(), "bg");
    // No frame is run after disabling the box, so the query itself has to notice the change.
    bg->GetComponent<BoxCollider2D>()->SetEnabled(false);
    // The fatal form ends the test here on a null result, before the next line would dereference
    // it.
    ASSERT_NE(Physics2D::OverlapPoint({2.9f, 1}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2.9f, 1})->gameObject()->name(), "dot");
}
