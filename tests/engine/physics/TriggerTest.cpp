/*
 * Tests which collider pairs make trigger contacts and which Enter, Stay and Exit messages follow,
 * in what order and to which objects. Most tests build probes through the fixture, change a pose,
 * flag or layer, run a step and compare the journal, which holds one line per message received.
 * Contacts are remembered between steps: a pair that moves apart or has its layers ignored gets an
 * Exit, while one whose collider is hidden, disabled or destroyed is dropped silently. The last
 * test drives the same step through the runtime's frame loop.
 */
#include "PhysicsFixture.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using namespace physicstest;

// The note's box is 0.3 wide, so with its centre at z = 0.2 the near face is at 0.05, inside the
// orb's radius of 0.1. Moving to 2 or -2 clears it on either side.
TEST_F(PhysicsTest, EnterStayExitReachBothObjectsInIdOrder)
{
    GameObject* orb = Orb("orb", {0, 0, 0});
    GameObject* note = Note("note", {0, 0, 2});
    Step();
    EXPECT_TRUE(TakeJournal().empty());

    note->transform()->SetPosition({0, 0, 0.2f});
    Step();
    // The orb's collider was made first, so its side hears first.
    EXPECT_EQ(TakeJournal(), (Lines{"orb:Enter(note)", "note:Enter(orb)"}));
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"orb:Stay(note)", "note:Stay(orb)"}));
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"orb:Stay(note)", "note:Stay(orb)"}));

    note->transform()->SetPosition({0, 0, -2});
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"orb:Exit(note)", "note:Exit(orb)"}));
    Step();
    EXPECT_TRUE(TakeJournal().empty());
    (void)orb;
}

TEST_F(PhysicsTest, SeveralContactsComeInPairOrderEveryStep)
{
    // The orbs are 0.2 apart with radii of 0.1 each, so they just touch, and the note in the
    // middle reaches 0.15 to each side and meets both.
    GameObject* left = Orb("left", {-0.1f, 0, 0});
    GameObject* right = Orb("right", {0.1f, 0, 0});
    Note("note", {0, 0, 0});
    Step();
    // Pairs (left, right), (left, note), (right, note): the two orbs touch too,
    // each a trigger with a body.
    EXPECT_EQ(TakeJournal(), (Lines{"left:Enter(right)", "right:Enter(left)", "left:Enter(note)", "note:Enter(left)",
                                    "right:Enter(note)", "note:Enter(right)"}));
    right->transform()->SetPosition({5, 0, 0});
    Step();
    // Messages are grouped by pair and not by kind: the Stay of (left, note) comes between two
    // Exits, because pairs keep their order whatever happens to them.
    EXPECT_EQ(TakeJournal(), (Lines{"left:Exit(right)", "right:Exit(left)", "left:Stay(note)", "note:Stay(left)",
                                    "right:Exit(note)", "note:Exit(right)"}));
    (void)left;
}

// A contact needs at least one trigger and at least one body in the pair, and they may sit on
// different sides: a static trigger still notices a solid that has a body.
TEST_F(PhysicsTest, ContactNeedsATriggerABodyAndTwoBodiesThatDiffer)
{
    struct Case {
        const char* what;
        bool triggerA, bodyA, triggerB, bodyB;
        bool contact;
    } cases[] = {
        {"trigger with body, solid with body", true, true, false, true, true},
        {"trigger with body, static solid", true, true, false, false, true},
        {"static trigger, solid with body", true, false, false, true, true},
        {"two static triggers", true, false, true, false, false},
        {"two solids with bodies", false, true, false, true, false},
        {"two triggers with bodies", true, true, true, true, true},
    };
    for (const auto& c : cases) {
        // SetUp runs once for the whole test, so each row has to clear the scene and journal
        // itself, or the colliders of earlier rows would add contacts.
        ResetEngine();
        Journal().clear();
        auto make = [](const char* name, bool trigger, bool body) {
            auto* go = GameObject::Create(name);
            auto* s = go->AddComponent<SphereCollider>();
            s->SetIsTrigger(trigger);
            if (body) go->AddComponent<Rigidbody>()->SetIsKinematic(true);
            go->AddComponent<TriggerProbe>();
            return go;
        };
        // Both spheres sit at the origin and overlap fully, so the flags alone decide the outcome.
        make("a", c.triggerA, c.bodyA);
        make("b", c.triggerB, c.bodyB);
        Step();
        // One contact gives two lines, an Enter on each side.
        EXPECT_EQ(TakeJournal().size(), c.contact ? 2u : 0u) << c.what;
    }
}

TEST_F(PhysicsTest, CollidersOfOneBodyNeverTouchAndTheBodyObjectHearsItsChildren)
{
    GameObject* body = GameObject::Create("body");
    body->AddComponent<Rigidbody>()->SetIsKinematic(true);
    body->AddComponent<TriggerProbe>();
    // The two children overlap and one is a trigger, but both belong to the parent's body, and
    // colliders sharing a body are not paired.
    GameObject* part = GameObject::Create("part");
    part->transform()->SetParent(body->transform());
    part->AddComponent<SphereCollider>()->SetIsTrigger(true);
    part->AddComponent<TriggerProbe>();
    GameObject* sibling = GameObject::Create("sibling");
    sibling->transform()->SetParent(body->transform());
    sibling->AddComponent<BoxCollider>();
    Step();
    EXPECT_TRUE(TakeJournal().empty()) << "parts of one body do not touch";

    GameObject* wall = GameObject::Create("wall");
    // The wall overlaps both the part and the sibling, which leaves the trigger rule to tell them
    // apart. The wall hears one Enter naming the part's collider, although two objects on the
    // other side are told.
    wall->transform()->SetPosition({0, 0.3f, 0});
    wall->AddComponent<BoxCollider>();
    wall->AddComponent<TriggerProbe>();
    Step();
    // The trigger part meets the static wall: the part's own object hears it,
    // then the body's; the solid sibling against the solid wall makes no contact.
    EXPECT_EQ(TakeJournal(), (Lines{"part:Enter(wall)", "body:Enter(wall)", "wall:Enter(part)"}));
    // The part has no body of its own; its collider finds the one on its parent, which is also why
    // the body's object hears the contact.
    EXPECT_EQ(part->GetComponent<SphereCollider>()->attachedRigidbody(), body->GetComponent<Rigidbody>());
}

TEST_F(PhysicsTest, HiddenNoteLeavesWithoutExitAndReturnsWithANewEnter)
{
    GameObject* orb = Orb("orb", {0, 0, 0});
    GameObject* note = Note("note", {0, 0, 0.1f});
    Step();
    // Drops the opening Enter lines so that the later comparisons show only what hiding causes.
    TakeJournal();

    note->SetActive(false);
    Step();
    Step();
    EXPECT_TRUE(TakeJournal().empty()) << "a hidden note must not count as passed";
    // The contact itself must be gone, not just silent, or showing the note again would continue
    // with Stay instead of a new Enter.
    EXPECT_EQ(PhysicsWorld::get().contactCount(), 0u);

    note->SetActive(true);
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"orb:Enter(note)", "note:Enter(orb)"}));

    // Hidden and shown again between two steps still starts over.
    note->SetActive(false);
    // No step runs while the note is hidden, so comparing poses at step time would show no change.
    // The contact has to be ended by the deactivation itself for Enter to come again.
    note->SetActive(true);
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"orb:Enter(note)", "note:Enter(orb)"}));

    // A parent going inactive hides the child's collider the same way.
    GameObject* holder = GameObject::Create("holder");
    note->transform()->SetParent(holder->transform());
    Step();
    // This clears whatever the move under the holder produced; the test is about what follows when
    // the holder goes inactive.
    TakeJournal();
    holder->SetActive(false);
    Step();
    EXPECT_TRUE(TakeJournal().empty());
    (void)orb;
}

TEST_F(PhysicsTest, DisablingAColliderOrDestroyingAnObjectSendsNoExit)
{
    GameObject* orb = Orb("orb", {0, 0, 0});
    GameObject* note = Note("note", {0, 0, 0.1f});
    Step();
    TakeJournal();

    // The object stays active and its probe could still receive messages, so the silence shows
    // that a disabled collider ends its contact without an Exit.
    note->GetComponent<BoxCollider>()->SetEnabled(false);
    Step();
    EXPECT_TRUE(TakeJournal().empty());
    note->GetComponent<BoxCollider>()->SetEnabled(true);
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"orb:Enter(note)", "note:Enter(orb)"}));

    Object::Destroy(note);
    Runtime::Step(1.0 / 90.0);  // the destroy happens at the end of this frame
    Step();
    Lines lines = TakeJournal();
    // Looks for Exit alone because the frame may run a physics step before the note is destroyed,
    // and Stay lines from that step are legitimate.
    for (const auto& line : lines) EXPECT_EQ(line.find("Exit"), std::string::npos) << line;
    EXPECT_EQ(PhysicsWorld::get().contactCount(), 0u);
    (void)orb;
}

TEST_F(PhysicsTest, ContactCallbacksMayDestroyTheOtherObject)
{
    GameObject* orb = Orb("orb", {0, 0, 0});
    GameObject* note = Note("note", {0, 0, 0.1f});
    // DestroyImmediate removes the note while the step is still delivering messages, so delivery
    // has to notice that a collider of the current pair has gone before calling its side.
    orb->GetComponent<TriggerProbe>()->onEnter = [](Collider& other) { Object::DestroyImmediate(other.gameObject()); };
    Step();
    // The note is gone before its own side of the contact is delivered.
    EXPECT_EQ(TakeJournal(), (Lines{"orb:Enter(note)"}));
    // A further step checks that the broken pair leaves nothing behind: neither a Stay nor a late
    // Exit reaches the orb.
    Step();
    EXPECT_TRUE(TakeJournal().empty());
    (void)note;
}

TEST_F(PhysicsTest, ColliderSizeFollowsTheWorldScale)
{
    // The orb's radius of 0.01 makes it nearly a point, so each row tests how far the target
    // reaches along z. A sphere of radius 0.5 under a scale of 2.2 reaches 1.1 and covers z = 1,
    // though the scale is on y. A box stretched by 2 reaches 1 and covers 0.95. The capsule's
    // height of 1 scaled by 3 reaches 1.5, where the orb sits; scaling x instead widens it without
    // lengthening it.
    struct Case {
        const char* what;
        std::function<void(GameObject*)> addCollider;
        Vector3 scale;
        Vector3 orbAt;
        bool contact;
    } cases[] = {
        {"sphere unscaled",
         [](GameObject* g) { g->AddComponent<SphereCollider>()->SetRadius(0.5f); },
         {1, 1, 1},
         {0, 0, 1.0f},
         false},
        {"sphere scaled by its largest axis",
         [](GameObject* g) { g->AddComponent<SphereCollider>()->SetRadius(0.5f); },
         {1, 2.2f, 1},
         {0, 0, 1.0f},
         true},
        {"box stretched along z",
         [](GameObject* g) { g->AddComponent<BoxCollider>(); },
         {1, 1, 2},
         {0, 0, 0.95f},
         true},
        {"box stretched along x only",
         [](GameObject* g) { g->AddComponent<BoxCollider>(); },
         {3, 1, 1},
         {0, 0, 0.95f},
         false},
        {"negative scale keeps the size",
         [](GameObject* g) { g->AddComponent<BoxCollider>(); },
         {1, 1, -2},
         {0, 0, 0.95f},
         true},
        {"capsule along z, height scaled",
         [](GameObject* g) {
             auto* c = g->AddComponent<CapsuleCollider>();
             c->SetDirection(2);
             c->SetRadius(0.2f);
             c->SetHeight(1.0f);
         },
         {1, 1, 3},
         {0, 0, 1.5f},
         true},
        {"capsule along z, radius scaled but not height",
         [](GameObject* g) {
             auto* c = g->AddComponent<CapsuleCollider>();
             c->SetDirection(2);
             c->SetRadius(0.2f);
             c->SetHeight(1.0f);
         },
         {2, 1, 1},
         {0, 0, 1.5f},
         false},
    };
    for (const auto& c : cases) {
        ResetEngine();
        Journal().clear();
        // The scale sits on a parent: the collider follows the lossy scale.
        GameObject* parent = GameObject::Create("parent");
        parent->transform()->SetLocalScale(c.scale);
        GameObject* target = GameObject::Create("target");
        // Passing false keeps the target's local values, so the parent's scale applies to it;
        // keeping its world pose would cancel the very scale under test.
        target->transform()->SetParent(parent->transform(), false);
        c.addCollider(target);
        target->AddComponent<TriggerProbe>();
        // The orb brings both the trigger and the body, so the target can stay a plain static
        // collider.
        Orb("orb", c.orbAt, 0.01f);
        Step();
        EXPECT_EQ(!TakeJournal().empty(), c.contact) << c.what;
    }
}

TEST_F(PhysicsTest, LayerMatrixKeepsContactsFromStartingAndEndsLiveOnes)
{
    GameObject* orb = Orb("orb", {0, 0, 0});
    GameObject* note = Note("note", {0, 0, 0.1f});
    orb->SetLayer(8);
    note->SetLayer(9);

    // The setting belongs to the unordered pair: set as (8, 9), it reads back as (9, 8), and
    // contacts within layer 8 are unaffected.
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    Step();
    EXPECT_TRUE(TakeJournal().empty());

    Physics::IgnoreLayerCollision(8, 9, false);
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"orb:Enter(note)", "note:Enter(orb)"}));
    // The contact is live at this point, and ignoring its layers ends it with an Exit on both
    // sides, unlike hiding or disabling a collider, which sends none.
    Physics::IgnoreLayerCollision(9, 8);
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"orb:Exit(note)", "note:Exit(orb)"}));

    // Out-of-range layers never collide and cannot be changed.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(-1, 0));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 32));

    // A reset restores the full matrix.
    ResetEngine();
    // The pair was still ignored just before the reset, so this shows that the setting does not
    // carry over.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
}

TEST_F(PhysicsTest, RuntimeRunsThePhysicsStepEachFixedStep)
{
    // Matching the fixed step to the 1/90 s frames below gives one physics step per frame, so each
    // Runtime::Step stands in for one Step call.
    Time::SetFixedDeltaTime(1.0f / 90.0f);
    Orb("orb", {0, 0, 0});
    GameObject* note = Note("note", {0, 0, 1});
    // This frame runs with the note 1 unit away, so the Enter after the move can only come from
    // the second frame.
    Runtime::Step(1.0 / 90.0);
    EXPECT_TRUE(TakeJournal().empty());
    note->transform()->SetPosition({0, 0, 0.1f});
    Runtime::Step(1.0 / 90.0);
    EXPECT_EQ(TakeJournal(), (Lines{"orb:Enter(note)", "note:Enter(orb)"}));
    Runtime::Step(1.0 / 90.0);
    EXPECT_EQ(TakeJournal(), (Lines{"orb:Stay(note)", "note:Stay(orb)"}));
}
