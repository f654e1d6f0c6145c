/*
 * Checks how objects and components are torn down and what handles to them read afterwards.
 * Deferred destruction takes effect at the end of a frame, the immediate form within the call, and
 * the delayed form once enough scaled time has passed. Most tests attach recorders, clear the
 * shared journal after setup, and compare the callback lines that the teardown leaves behind.
 */
#include "CoreFixture.h"

#include "engine/core/Handle.h"
#include "engine/core/Time.h"

using namespace engine;
using namespace coretest;

namespace {

class DestroyTest : public CoreTest {};

TEST_F(DestroyTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenReadNull)
{
    GameObject* go = GameObject::Create("Victim");
    // Created before the killer, so its Update has already run when the killer asks for its
    // destruction. In the other order the v.Update line would not be certain.
    auto* victim = go->AddComponent<Recorder>("v");
    auto* killer = GameObject::Create("Killer")->AddComponent<Recorder>("k");
    Handle<GameObject> goHandle = go;
    Handle<Recorder> compHandle = victim;
    Frame();
    Journal().clear();

    bool seenDuringFrame = false;
    killer->onUpdate = [&](Recorder&) {
        Object::Destroy(go);
        // Still there until the end of the frame: handle and raw pointer work.
        seenDuringFrame = goHandle != nullptr && compHandle->id == "v" && victim->gameObject() == go;
        EXPECT_TRUE(go->destroyRequested());
    };
    // The killer runs after the victim's Update this frame (creation order);
    // the victim's LateUpdate is skipped since destroy was requested.
    Frame();
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_EQ(JournalOf("v."), (Lines{"v.Update", "v.OnDisable", "v.OnDestroy"}));
    EXPECT_TRUE(goHandle == nullptr);
    EXPECT_TRUE(compHandle == nullptr);
    EXPECT_FALSE(compHandle);
    // Comparing a dead handle is allowed and reads null, but reaching through it throws instead of
    // touching the old object.
    EXPECT_THROW(compHandle->id, MissingReferenceError);

    // The lambda holds the raw pointers go and victim, whose object is now gone, so it must be
    // removed before another frame runs it.
    killer->onUpdate = nullptr;
    Journal().clear();
    Frame();
    EXPECT_TRUE(JournalOf("v.").empty());
    EXPECT_EQ(GameObject::Find("Victim"), nullptr);
}

TEST_F(DestroyTest, DestroyingAParentTearsDownChildrenAllDisablesBeforeAnyDestroy)
{
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    Handle<GameObject> childHandle = child;
    // Drops the Awake and OnEnable lines that adding the recorders wrote. No frame has run yet, so
    // no Start line can appear later.
    Journal().clear();

    Object::Destroy(parent);
    Frame();
    // Destroying the parent alone is enough to take the child along. Both passes go from parent to
    // child.
    EXPECT_EQ(Journal(), (Lines{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(childHandle, nullptr);
}

TEST_F(DestroyTest, DestroyImmediateRunsCallbacksAndNullsHandlesAtOnce)
{
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("a");
    auto* other = go->AddComponent<Recorder>("b");
    Handle<Recorder> handle = r;
    Journal().clear();

    // The component form removes just this recorder; the object and its second recorder stay, so
    // GetComponent now finds b.
    Object::DestroyImmediate(r);
    EXPECT_EQ(Journal(), (Lines{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(go->GetComponent<Recorder>(), other);
    EXPECT_EQ(go->GetComponents<Recorder>().size(), 1u);

    // Raw pointers stay valid to the frame's end; a handle first taken then,
    // to a torn-down object no handle pointed at before, reads null too.
    GameObject* lone = GameObject::Create("Lone");
    auto* part = lone->AddComponent<Recorder>("lone");
    Object::DestroyImmediate(lone);
    EXPECT_EQ(Handle<GameObject>(lone), nullptr);
    EXPECT_EQ(Handle<Recorder>(part), nullptr);
    EXPECT_EQ(Handle<Recorder>(r), nullptr);
}

TEST_F(DestroyTest, ComponentThatDestroysItselfInAwakeGetsNoLaterCallback)
{
    // As a second copy of a singleton does: it removes itself before anything else.
    GameObject* go = GameObject::Create("Copy");
    // On an active object Awake would run inside AddComponent, before onAwake could be set.
    // Starting inactive holds it back until SetActive(true).
    go->SetActive(false);
    auto* self = go->AddComponent<Recorder>("self");
    self->onAwake = [](Recorder& me) { Object::Destroy(me.gameObject()); };
    go->AddComponent<Recorder>("neighbour");

    go->SetActive(true);
    Frame();
    Frame();
    // Its neighbour on the same object never woke, so it gets nothing either.
    EXPECT_EQ(JournalOf("self."), (Lines{"self.Awake"}));
    EXPECT_TRUE(JournalOf("neighbour.").empty());
    // Passing true includes inactive objects, so an empty result means both are gone, not just
    // switched off.
    EXPECT_TRUE(Object::FindObjectsOfType<Recorder>(true).empty());
}

TEST_F(DestroyTest, DelayedDestroyWaitsForScaledTime)
{
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>("a");
    Handle<GameObject> handle = go;
    Object::Destroy(go, 0.1f);
    // Four frames of 0.02 make 0.08, still short of the 0.1 delay. The fifth brings it to 0.1, and
    // the handle reads null after that frame.
    for (int i = 0; i < 4; ++i) Frame(0.02);
    EXPECT_NE(handle, nullptr);
    Frame(0.02);
    EXPECT_EQ(handle, nullptr);
}

TEST_F(DestroyTest, DestroyingTheTransformIsRefused)
{
    LogCapture capture;
    GameObject* go = GameObject::Create("A");
    Object::Destroy(go->transform());
    Object::DestroyImmediate(go->transform());
    Frame();
    // One error for each of the two refused calls. The object is not marked for destruction by
    // either.
    EXPECT_EQ(capture.Count(LogType::Error), 2u);
    EXPECT_FALSE(go->destroyRequested());
    EXPECT_NE(go->transform(), nullptr);
}

TEST_F(DestroyTest, HandlesCompareAndConvert)
{
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("a");
    Handle<Recorder> typed = r;
    Handle<Behaviour> base = typed;
    Handle<Component> other = go->transform();
    EXPECT_TRUE(base == r);
    EXPECT_EQ(base.As<Recorder>().get(), r);
    // As gives null when the object is of another type; here a Transform is asked for as a
    // Recorder.
    EXPECT_EQ(other.As<Recorder>(), nullptr);
    EXPECT_EQ(Handle<Recorder>(), nullptr);
    Object::DestroyImmediate(go);
    EXPECT_EQ(base, nullptr);
    // Two handles of different types to the same dead object compare equal, since both read null.
    EXPECT_EQ(typed, base.As<Recorder>());
}

}  // namespace
