/*
 * Copies objects and templates and checks fields, handles, placement and callbacks of the copies.
 * A handle that points into the copied tree must lead to the matching part of the copy, while one
 * that points outside keeps its target. Templates get no callbacks themselves, so the journal
 * shows what the copy alone went through. The last test repeats this with a copy constructor that
 * moves handles through temporaries.
 */
#include "CoreFixture.h"

#include "engine/core/Handle.h"

using namespace engine;
using namespace coretest;

namespace {

class InstantiateTest : public CoreTest {};

// Has no copy constructor of its own, so its fields are copied member by member and the
// redirecting of handles is left to the engine.
class NoteLike : public Behaviour {
public:
    int speed = 0;
    std::vector<int> lanes;
    Handle<Transform> mesh;    // inside the copied tree: follows the copy
    Handle<GameObject> track;  // outside: stays
    Handle<NoteLike> self;     // the component itself: follows the copy

protected:
    // Writes the speed to show that the copied fields are already in place when Awake runs.
    void Awake() override { Journal().push_back("note.Awake speed=" + std::to_string(speed)); }
    void OnEnable() override { Journal().push_back("note.OnEnable"); }
};

TEST_F(InstantiateTest, DeepCopyOfATemplateWithRemappedHandles)
{
    GameObject* track = GameObject::Create("Track");
    GameObject* prefab = GameObject::CreateTemplate("Note");
    prefab->SetTag("Note");
    prefab->SetLayer(8);
    GameObject* mesh = GameObject::Create("Mesh");
    mesh->transform()->SetParent(prefab->transform(), false);
    mesh->transform()->SetLocalPosition({0, 1, 0});
    // Added after the mesh has moved under the template. On a live object Awake would run at once,
    // and the journal check below would fail.
    mesh->AddComponent<Recorder>("mesh");
    auto* note = prefab->AddComponent<NoteLike>();
    note->speed = 12;
    note->lanes = {1, 3};
    note->mesh = mesh->transform();
    note->track = track;
    note->self = note;
    EXPECT_TRUE(Journal().empty());  // templates get no callbacks

    // The root's name gains "(Clone)", while the child below keeps the name Mesh.
    GameObject* copy = Object::Instantiate(prefab);
    // Awake and OnEnable of the copy ran inside the call, all Awakes first, in
    // hierarchy order (the copies are made root first).
    EXPECT_EQ(Journal(), (Lines{"note.Awake speed=12", "mesh.Awake", "note.OnEnable", "mesh.OnEnable"}));
    EXPECT_EQ(copy->name(), "Note(Clone)");
    EXPECT_EQ(copy->tag(), "Note");
    EXPECT_EQ(copy->layer(), 8);
    EXPECT_FALSE(copy->isTemplate());
    // Stops the test if the child is not there, since GetChild(0) is used straight after.
    ASSERT_EQ(copy->transform()->childCount(), 1u);
    Transform* copiedMesh = copy->transform()->GetChild(0);
    EXPECT_EQ(copiedMesh->gameObject()->name(), "Mesh");
    EXPECT_NE(copiedMesh, mesh->transform());
    EXPECT_NE(copiedMesh->GetComponent<Recorder>(), nullptr);

    auto* copiedNote = copy->GetComponent<NoteLike>();
    ASSERT_NE(copiedNote, nullptr);
    EXPECT_NE(copiedNote, note);
    EXPECT_NE(copiedNote->GetInstanceID(), note->GetInstanceID());
    EXPECT_EQ(copiedNote->lanes, (std::vector<int>{1, 3}));
    // The three handles cover the three cases: mesh leads to the copied child, self to the copied
    // component, and track still to the shared object outside.
    EXPECT_EQ(copiedNote->mesh.get(), copiedMesh);
    EXPECT_EQ(copiedNote->self.get(), copiedNote);
    EXPECT_EQ(copiedNote->track.get(), track);
    EXPECT_EQ(note->mesh.get(), mesh->transform());  // the original is untouched

    Frame();
    // The template's recorder has the same id, so a second line here would mean that the template
    // was updated too.
    EXPECT_EQ(JournalOf("mesh.Update").size(), 1u);  // only the copy updates
    EXPECT_EQ(Object::FindObjectsOfType<NoteLike>().size(), 1u);
}

TEST_F(InstantiateTest, PlacementFollowsParentAndWorldSpaceRules)
{
    GameObject* original = GameObject::Create("O");
    original->transform()->SetPosition({1, 2, 3});
    original->transform()->SetEulerAngles({0, 90, 0});
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({10, 0, 0});

    GameObject* free = Object::Instantiate(original);
    EXPECT_EQ(free->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(free->transform()->parent(), nullptr);

    GameObject* local = Object::Instantiate(original, holder->transform());
    EXPECT_EQ(local->transform()->parent(), holder->transform());
    EXPECT_EQ(local->transform()->localPosition(), Vector3(1, 2, 3));
    // Without the extra flag, the original's position is taken as local to the parent: the
    // holder's 10 plus 1 gives 11.
    EXPECT_EQ(local->transform()->position(), Vector3(11, 2, 3));

    // With true the world position is kept instead, so the copy stays at (1, 2, 3) under a holder
    // at x = 10.
    GameObject* world = Object::Instantiate(original, holder->transform(), true);
    EXPECT_EQ(world->transform()->position(), Vector3(1, 2, 3));

    // An explicit position and rotation are world values even with a parent, and they replace the
    // original's 90 degree turn.
    GameObject* placed = Object::Instantiate(original, Vector3(0, 0, 5), Quaternion::identity, holder->transform());
    EXPECT_EQ(placed->transform()->position(), Vector3(0, 0, 5));
    EXPECT_EQ(placed->transform()->rotation(), Quaternion::identity);
}

TEST_F(InstantiateTest, InactiveOriginalGivesAnInactiveCopyAndComponentFormReturnsTheCopy)
{
    GameObject* original = GameObject::Create("O");
    auto* r = original->AddComponent<Recorder>("o");
    original->SetActive(false);
    // Drops the lines from waking, enabling and disabling the original, so that whatever follows
    // belongs to the copy.
    Journal().clear();

    // Passing a component copies its whole object and returns the matching component of the copy.
    Recorder* copy = Object::Instantiate(r);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, r);
    EXPECT_EQ(copy->id, "o");
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_TRUE(Journal().empty());
    // The copy took over the inactive state, so its Awake was held back until now.
    copy->gameObject()->SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"o.Awake", "o.OnEnable"}));
}

// Copies its handles one by one into a growing list, as a component that
// filters what it copies would: the list's old buffers, their handles and
// temporaries die during the copy, and their memory is taken again.
class PartList : public Behaviour {
public:
    PartList() = default;
    PartList(const PartList& other) : Behaviour(other)
    {
        for (const Handle<Transform>& part : other.parts) {
            // Lives for one turn of the loop. The handle that has to be redirected is the one
            // stored in parts, not this one, whose stack memory is used again in the next turn.
            Handle<Transform> passing = part;
            // Nothing is reserved up front, so the list reallocates as it grows and moves the
            // handles already stored.
            parts.push_back(passing);
        }
        outside = other.outside;
    }
    std::vector<Handle<Transform>> parts;
    Handle<GameObject> outside;
};

TEST_F(InstantiateTest, HandlesCopiedThroughTemporariesStillFollowTheCopy)
{
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    GameObject* prefab = GameObject::CreateTemplate("Rail");
    auto* list = prefab->AddComponent<PartList>();
    std::vector<Transform*> originals;
    // Each turn stores two handles, 80 in all: entry 2i leads to part i and entry 2i + 1 to the
    // root. Part 3, for example, sits at 6 and the root again at 7.
    for (int i = 0; i < 40; ++i) {
        GameObject* part = GameObject::CreateChild(prefab, "Part" + std::to_string(i));
        originals.push_back(part->transform());
        list->parts.push_back(part->transform());
        list->parts.push_back(prefab->transform());
    }
    list->outside = elsewhere;

    // Repeated so that later copies are made after earlier ones were destroyed, and a template
    // changed by an earlier round would show.
    for (int round = 0; round < 3; ++round) {
        GameObject* copy = Object::Instantiate(prefab);
        auto* copied = copy->GetComponent<PartList>();
        ASSERT_NE(copied, nullptr);
        ASSERT_EQ(copied->parts.size(), 80u);
        for (std::size_t i = 0; i < originals.size(); ++i) {
            EXPECT_EQ(copied->parts[2 * i].get(), copy->transform()->GetChild(i)) << "part " << i;
            EXPECT_EQ(copied->parts[2 * i + 1].get(), copy->transform());
        }
        EXPECT_EQ(copied->outside.get(), elsewhere);
        EXPECT_EQ(list->parts[0].get(), originals[0]);  // the original is untouched
        Object::Destroy(copy);
        // Destroy takes effect at the end of a frame, so this step removes the copy before the
        // next round starts.
        Frame();
    }
}

}  // namespace
