/*
 * Runs touch, use, grab and snapping through simulated controllers. A test sets the right hand's
 * pose and buttons, then calls Frame so that the rig's interaction components react; the results
 * are read from the Interactable, from the hand's components and from a log of events in the order
 * they fired. Button changes count as presses or releases between frames, so a second press needs
 * a frame with the button up. SnapDropZoneTest builds on the same fixture and adds zone events to
 * the same log, which lets its tests check the order across both sources.
 */
#include "VrFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/vr/InteractGrab.h"
#include "engine/vr/InteractTouch.h"
#include "engine/vr/InteractUse.h"
#include "engine/vr/Interactable.h"
#include "engine/vr/PolicyList.h"
#include "engine/vr/SnapDropZone.h"

using namespace engine;
using namespace vrtest;

namespace {

// Refuses use while busy, as a record player does during its arm sequence.
class BusyButton : public Interactable {
public:
    bool busy = false;
    // While busy the base method is not reached, so no using object is set and no used event
    // fires. The hand must notice this by itself, which the refusal test checks.
    void StartUsing(GameObject* user) override
    {
        if (!busy) Interactable::StartUsing(user);
    }
};

class InteractionTest : public VrTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the next line needs the rig.
        VrTest::SetUp();
        rig->AddInteraction();
        // Starts the hand clear of the spots where tests place objects, so a touch begins when a
        // test moves it there.
        Right().pose.position = kAway;
        Frame();
    }

    // An interactable cube 20 cm wide at `at`.
    template <class T = Interactable>
    T* MakeKey(const std::string& name, const Vector3& at)
    {
        // Puts the object at its place with a collider before adding T, then subscribes to its six
        // interaction events. The handlers capture the fixture and append to its log, so T may be
        // any Interactable subclass with the same events.
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->SetSize(Vector3(0.2f, 0.2f, 0.2f));
        T* key = go->AddComponent<T>();
        key->InteractableObjectTouched.Add([this](Interactable& i, auto& e) { Log(i, "touched", e); });
        key->InteractableObjectUntouched.Add([this](Interactable& i, auto& e) { Log(i, "untouched", e); });
        key->InteractableObjectUsed.Add([this](Interactable& i, auto& e) { Log(i, "used", e); });
        key->InteractableObjectUnused.Add([this](Interactable& i, auto& e) { Log(i, "unused", e); });
        key->InteractableObjectGrabbed.Add([this](Interactable& i, auto& e) { Log(i, "grabbed", e); });
        key->InteractableObjectUngrabbed.Add([this](Interactable& i, auto& e) { Log(i, "ungrabbed", e); });
        return key;
    }
    void Log(Interactable& i, const char* what, const InteractableEventArgs& e)
    {
        // Builds lines such as "Key touched by RightController", the exact text that the tests
        // compare.
        log.push_back(i.gameObject()->name() + " " + what + " by " + e.interactingObject->name());
    }
    GameObject* RightObject() const { return rig->controller(HandSide::Right)->gameObject(); }

    static constexpr Vector3 kAway{2.0f, 1.0f, 0.0f};
    std::vector<std::string> log;
};

TEST_F(InteractionTest, TriggerContactTouchesThenTriggerUsesAndGripGrabs)
{
    Interactable* key = MakeKey("Key", Vector3(0, 1, 1));
    key->isUsable = true;
    key->isGrabbable = true;

    // The cube spans z from 0.9 to 1.1, so the hand at 0.95 is inside it, 0.05 short of its
    // centre.
    Right().pose.position = Vector3(0, 1, 0.95f);
    Frame();
    EXPECT_TRUE(key->IsTouchedBy(RightObject()));
    Right().Press(ControllerButton::Trigger);
    Frame();
    EXPECT_EQ(key->GetUsingObject(), RightObject());
    Right().Release(ControllerButton::Trigger);
    Frame();
    EXPECT_FALSE(key->IsUsing());

    Right().Press(ControllerButton::Grip);
    Frame();
    EXPECT_EQ(RightObject()->GetComponent<InteractGrab>()->GetGrabbedObject(), key);
    // Held at its offset from the hand, moved as soon as the poses are in.
    Right().pose.position = Vector3(0.5f, 1.5f, 0.95f);
    Frame();
    // The grab kept the offset of 0.05 along z: 0.95 + 0.05 = 1.0. Reading it after one frame
    // shows that the object does not lag behind the hand.
    EXPECT_EQ(key->transform()->position(), Vector3(0.5f, 1.5f, 1.0f));
    Right().Release(ControllerButton::Grip);
    Frame();
    EXPECT_FALSE(key->IsGrabbed());

    Right().pose.position = kAway;
    Frame();
    EXPECT_FALSE(key->IsTouched());
    // Grabbing and letting go add no touch events: the one touch lasts from the hand's arrival
    // until it leaves.
    EXPECT_EQ(log, (std::vector<std::string>{"Key touched by RightController", "Key used by RightController",
                                             "Key unused by RightController", "Key grabbed by RightController",
                                             "Key ungrabbed by RightController", "Key untouched by RightController"}));
}

TEST_F(InteractionTest, UseNeedsTouchAndUsableAndHeldUseEndsWhenTheHandLeaves)
{
    Interactable* key = MakeKey("Key", Vector3(0, 1, 1));
    Right().Press(ControllerButton::Trigger);  // pressed away from the key
    Frame();
    Right().pose.position = Vector3(0, 1, 0.95f);
    Frame();
    EXPECT_FALSE(key->IsUsing());  // a held trigger is not a press
    Right().Release(ControllerButton::Trigger);
    Frame();
    Right().Press(ControllerButton::Trigger);
    Frame();
    EXPECT_FALSE(key->IsUsing());  // not usable

    // Setting the flag starts nothing by itself; the trigger has to go up for a frame and down
    // again.
    key->isUsable = true;
    Right().Release(ControllerButton::Trigger);
    Frame();
    Right().Press(ControllerButton::Trigger);
    Frame();
    EXPECT_TRUE(key->IsUsing());
    // The trigger stays held here, so it is the loss of touch that ends the use.
    Right().pose.position = kAway;
    Frame();
    EXPECT_FALSE(key->IsUsing());
    EXPECT_FALSE(key->IsTouched());
}

TEST_F(InteractionTest, ToggleUseEndsOnTheSecondPress)
{
    Interactable* key = MakeKey("Key", Vector3(0, 1, 1));
    key->isUsable = true;
    // In this mode a release changes nothing and the next press ends the use.
    key->holdButtonToUse = false;
    Right().pose.position = Vector3(0, 1, 0.95f);
    Frame();
    // press, release, press, release -> used, still used, unused, unused
    const bool expected[] = {true, true, false, false};
    for (int i = 0; i < 4; ++i) {
        // Even steps hold the trigger and odd steps let it go, so the presses fall on steps 0 and
        // 2.
        Right().SetHeld(ControllerButton::Trigger, i % 2 == 0);
        Frame();
        EXPECT_EQ(key->IsUsing(), expected[i]) << "step " << i;
    }
}

TEST_F(InteractionTest, RefusedUseLeavesTheHandFreeToTryAgain)
{
    auto* button = MakeKey<BusyButton>("Player", Vector3(0, 1, 1));
    button->isUsable = true;
    button->holdButtonToUse = false;
    button->busy = true;
    Right().pose.position = Vector3(0, 1, 0.95f);
    Frame();
    Right().Press(ControllerButton::Trigger);
    Frame();
    EXPECT_FALSE(button->IsUsing());
    // If the hand kept the refused object as its own, the next press would count as the one that
    // ends a use.
    EXPECT_EQ(RightObject()->GetComponent<InteractUse>()->GetUsingObject(), nullptr);

    button->busy = false;
    Right().Release(ControllerButton::Trigger);
    Frame();
    Right().Press(ControllerButton::Trigger);
    Frame();
    EXPECT_TRUE(button->IsUsing());  // a fresh press, not a toggle-off

    // A use started by code, as when a record is laid on the player.
    button->ForceStopInteracting();
    RightObject()->GetComponent<InteractUse>()->StartUsing(button);
    EXPECT_EQ(button->GetUsingObject(), RightObject());
}

TEST_F(InteractionTest, HidingATouchedObjectEndsEveryInteractionAndShowingItTouchesAgain)
{
    Interactable* key = MakeKey("Key", Vector3(0, 1, 1));
    key->isGrabbable = true;
    Right().pose.position = Vector3(0, 1, 0.95f);
    Right().Press(ControllerButton::Grip);
    // The pose and the grip change together, so two frames pass before the grab is expected.
    Frame(2);
    ASSERT_TRUE(key->IsGrabbed());

    key->gameObject()->SetActive(false);
    // Checked before the next frame: deactivating the object ends the grab and the touch at once,
    // without waiting for an update.
    EXPECT_FALSE(key->IsGrabbed());
    EXPECT_FALSE(key->IsTouched());
    Frame();
    // The hand's own side must drop the object as well, or it would go on holding a hidden one.
    EXPECT_EQ(RightObject()->GetComponent<InteractTouch>()->GetTouchedObject(), nullptr);

    key->gameObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(key->IsTouchedBy(RightObject()));
    EXPECT_FALSE(key->IsGrabbed());  // the grip is still held, but no new press
    EXPECT_EQ(log.back(), "Key touched by RightController");
}

TEST_F(InteractionTest, UseOnlyIfGrabbedTakesPressesFromTheHoldingHand)
{
    Interactable* sleeve = MakeKey("Sleeve", Vector3(0, 1, 1));
    sleeve->isUsable = true;
    sleeve->isGrabbable = true;
    sleeve->useOnlyIfGrabbed = true;
    Right().pose.position = Vector3(0, 1, 0.95f);
    Frame();
    Right().Press(ControllerButton::Trigger);
    Frame();
    // Touching is not enough with useOnlyIfGrabbed set, even though the object is usable.
    EXPECT_FALSE(sleeve->IsUsing());
    // The trigger goes up in the same frame as the grip goes down, so the later press is a new one
    // made while holding.
    Right().Release(ControllerButton::Trigger);
    Right().Press(ControllerButton::Grip);
    Frame();
    Right().Press(ControllerButton::Trigger);
    Frame();
    EXPECT_TRUE(sleeve->IsUsing());
}

TEST_F(InteractionTest, ReleasedObjectTakesTheHandVelocity)
{
    Interactable* ball = MakeKey("Ball", Vector3(0, 1, 1));
    ball->isGrabbable = true;
    auto* body = ball->gameObject()->AddComponent<Rigidbody>();
    // The body is kinematic while the hand carries it; the velocity is read after the release.
    body->SetIsKinematic(true);
    Right().pose.position = Vector3(0, 1, 0.95f);
    Right().Press(ControllerButton::Grip);
    Frame(2);
    Right().pose.position = Vector3(0, 1.1f, 0.95f);  // 0.1 m up in one frame
    Right().Release(ControllerButton::Grip);
    Frame();
    // 0.1 m in one frame gives 9 m/s, which corresponds to a frame of 1/90 s. The move and the
    // release share that frame, so its motion must count towards the throw.
    EXPECT_NEAR(body->velocity().y, 9.0f, 1e-2f);
}

// Adds zones and grabbable bodies to the interaction fixture. Objects are carried by the right
// hand, so entering a zone, letting go and grabbing again run through the same components as in
// the tests above.
class SnapDropZoneTest : public InteractionTest {
protected:
    SnapDropZone* MakeZone(const Vector3& at)
    {
        GameObject* go = GameObject::Create("Zone");
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        // The trigger box reaches 0.2 m from the zone's centre on each axis.
        box->SetSize(Vector3(0.4f, 0.4f, 0.4f));
        box->SetIsTrigger(true);
        auto* zone = go->AddComponent<SnapDropZone>();
        // The handlers below outlive this method, so they copy this helper instead of referring to
        // it.
        auto name = [](const SnapDropZoneEventArgs& e) { return e.snappedObject->name(); };
        zone->ObjectEnteredSnapDropZone.Add([=, this](auto&, auto& e) { log.push_back("entered " + name(e)); });
        zone->ObjectExitedSnapDropZone.Add([=, this](auto&, auto& e) { log.push_back("exited " + name(e)); });
        zone->ObjectSnappedToDropZone.Add([=, this](auto&, auto& e) { log.push_back("snapped " + name(e)); });
        zone->ObjectUnsnappedFromDropZone.Add([=, this](auto&, auto& e) { log.push_back("unsnapped " + name(e)); });
        return zone;
    }
    Interactable* MakeRecord(const std::string& name, const Vector3& at)
    {
        Interactable* record = MakeKey(name, at);
        record->isGrabbable = true;
        // Being kinematic, the record stays where it is placed until a hand or a zone moves it.
        record->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return record;
    }
    // Moves the hand and runs one frame; anything it has grabbed comes along at its offset.
    void Carry(const Vector3& to)
    {
        Right().pose.position = to;
        Frame();
    }
};

TEST_F(SnapDropZoneTest, ObjectLetGoInsideTheZoneSnapsAndGrabbingItUnsnaps)
{
    SnapDropZone* zone = MakeZone(Vector3(1, 1, 1));
    Interactable* record = MakeRecord("Record", Vector3(0, 1, 1));
    // The hand goes to the record's exact centre, so the offset is zero and later hand positions
    // are also record positions.
    Carry(Vector3(0, 1, 1));
    Right().Press(ControllerButton::Grip);
    Frame();
    Carry(Vector3(1.05f, 1, 1));  // into the zone, off its centre
    // Drops the touch, grab and entry lines so that the final comparison starts at the release.
    log.clear();
    Right().Release(ControllerButton::Grip);
    Frame();

    EXPECT_EQ(zone->GetCurrentSnappedObject(), record->gameObject());
    EXPECT_EQ(record->GetStoredSnapDropZone(), zone);
    EXPECT_EQ(record->transform()->parent(), zone->transform());
    // Snapping takes the zone's own position, removing the 0.05 by which the record was off
    // centre.
    EXPECT_EQ(record->transform()->position(), Vector3(1, 1, 1));
    // It moves (and turns) with the zone's node.
    zone->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_NEAR(record->transform()->eulerAngles().y, 90.0f, 1e-3f);

    Right().Press(ControllerButton::Grip);  // the hand still touches it
    Frame();
    EXPECT_EQ(zone->GetCurrentSnappedObject(), nullptr);
    // Unsnapping must also undo the parenting, or the record would still follow the zone while in
    // the hand.
    EXPECT_EQ(record->transform()->parent(), nullptr);
    EXPECT_TRUE(record->IsGrabbed());
    Carry(kAway);
    // The zone lets go before the grab is reported. Still inside but now carried, the record then
    // counts as entering again, and moving the hand away takes it out. There is no second touch
    // line, as the hand never stopped touching it.
    EXPECT_EQ(log,
              (std::vector<std::string>{"Record ungrabbed by RightController", "snapped Record", "unsnapped Record",
                                        "Record grabbed by RightController", "entered Record", "exited Record"}));
}

TEST_F(SnapDropZoneTest, OnlyCarriedAcceptedObjectsHoverAndAFullZoneTakesNoOther)
{
    SnapDropZone* zone = MakeZone(Vector3(1, 1, 1));
    auto* policy = zone->gameObject()->AddComponent<PolicyList>();
    policy->operation = PolicyList::Operation::Include;
    // Include admits objects carrying this tag; the cup is left without it.
    policy->identifiers = {"Vinyl"};
    zone->validObjectListPolicy = policy;

    Interactable* wrong = MakeRecord("Cup", Vector3(0, 1, 1));
    Interactable* lying = MakeRecord("Lying", Vector3(1, 1, 1));  // placed inside, never carried
    lying->gameObject()->SetTag("Vinyl");
    Carry(Vector3(0, 1, 1));
    Right().Press(ControllerButton::Grip);
    Frame();
    Carry(Vector3(1, 1.1f, 1));
    Right().Release(ControllerButton::Grip);
    Frame();
    // Covers both objects: the cup was carried in but is not accepted, and the other is accepted
    // but was never carried.
    EXPECT_EQ(zone->GetCurrentSnappedObject(), nullptr);
    EXPECT_EQ(wrong->transform()->parent(), nullptr);

    // Snapping by code does not need the object to have been carried, though the policy still
    // applies.
    EXPECT_TRUE(zone->ForceSnap(lying->gameObject()));
    Interactable* other = MakeRecord("Other", Vector3(3, 1, 1));
    other->gameObject()->SetTag("Vinyl");
    // The tag is right, but the zone already holds an object and does not swap it.
    EXPECT_FALSE(zone->ForceSnap(other->gameObject()));
    EXPECT_FALSE(zone->ForceSnap(wrong->gameObject()));
    zone->ForceUnsnap();
    EXPECT_EQ(lying->GetStoredSnapDropZone(), nullptr);
    // The same object is taken once the zone is empty, although it lies at x = 3, well outside the
    // box around x = 1.
    EXPECT_TRUE(zone->ForceSnap(other->gameObject()));
}

TEST_F(SnapDropZoneTest, DefaultObjectSnapsWhenTheZoneStarts)
{
    Interactable* record = MakeRecord("Record", Vector3(5, 0, 0));
    GameObject* go = GameObject::Create("Zone");
    // Kept inactive while it is put together, so that defaultSnappedObject is set before the zone
    // starts.
    go->SetActive(false);
    go->transform()->SetPosition(Vector3(1, 2, 3));
    go->AddComponent<BoxCollider>()->SetIsTrigger(true);
    auto* zone = go->AddComponent<SnapDropZone>();
    zone->defaultSnappedObject = record->gameObject();
    go->SetActive(true);
    Frame();
    EXPECT_EQ(zone->GetCurrentSnappedObject(), record->gameObject());
    EXPECT_EQ(record->transform()->position(), Vector3(1, 2, 3));
}

TEST(PolicyListCheck, IncludeAndIgnoreByTag)
{
    // Uses no fixture, so it resets the engine itself at both ends.
    ResetEngine();
    GameObject* note = GameObject::Create("note");
    note->SetTag("EnablerPoint");
    GameObject* other = GameObject::Create("other");
    auto* list = note->AddComponent<PolicyList>();
    list->identifiers = {"EnablerPoint"};
    struct Case {
        PolicyList::Operation op;
        GameObject* obj;
        // Check returns true for an object to be turned away: with Include the untagged one, with
        // Ignore the tagged one.
        bool ignored;
    };
    const Case cases[] = {
        {PolicyList::Operation::Include, note, false},
        {PolicyList::Operation::Include, other, true},
        {PolicyList::Operation::Ignore, note, true},
        {PolicyList::Operation::Ignore, other, false},
    };
    for (const Case& c : cases) {
        list->operation = c.op;
        EXPECT_EQ(PolicyList::Check(c.obj, list), c.ignored) << c.obj->name();
    }
    // Without a list nothing is turned away.
    EXPECT_FALSE(PolicyList::Check(other, nullptr));
    ResetEngine();
}

}  // namespace
