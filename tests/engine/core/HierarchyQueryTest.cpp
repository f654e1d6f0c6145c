/*
 * Builds small object trees and checks what the searches through them return, in which order, and
 * how inactive objects and templates are treated. Marker components carry a number, so a result
 * can be compared as a plain list of numbers. The object's own searches take a flag for inactive
 * objects, whereas the batch searches always include them and must otherwise give the same
 * answers. Further tests cover lookups by name, path, tag and type, and the uniqueness of instance
 * ids.
 */
#include "CoreFixture.h"

#include "engine/core/ComponentSearch.h"

using namespace engine;
using namespace coretest;

namespace {

class HierarchyQueryTest : public CoreTest {};

class Marker : public Behaviour {
public:
    explicit Marker(int n = 0) : n(n) {}
    int n;
};
// Also turns up in searches for Marker, while a search for SpecialMarker passes plain markers
// over.
class SpecialMarker : public Marker {
public:
    using Marker::Marker;
};

// A part whose Tagged side does not start where its component does: a cast
// to it moves the pointer.
class Tagged {
public:
    virtual ~Tagged() = default;
    int stamp = 0;
};
class TaggedMarker : public Tagged, public Marker {
public:
    // The stamp is ten times the number, so marker 8 reads 80 through its Tagged side. A cast that
    // did not move the pointer would not read that value.
    explicit TaggedMarker(int n = 0) : Marker(n) { stamp = n * 10; }
};

// Siblings end up in the order of these calls, which the expected lists below depend on.
GameObject* Child(const char* name, GameObject* parent)
{
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

// Keeps the order of the search result; each pointer must be non-null, as it is read without a
// check.
std::vector<int> Numbers(const std::vector<Marker*>& ms)
{
    std::vector<int> out;
    for (auto* m : ms) out.push_back(m->n);
    return out;
}

TEST_F(HierarchyQueryTest, ComponentsInChildrenFollowHierarchyOrderAndSkipInactiveUnlessAsked)
{
    // root(1) ─ a(2) ─ a1(3)
    //         └ b(4, inactive) ─ b1(5)
    //         └ c(6, special)
    GameObject* root = GameObject::Create("root");
    GameObject* a = Child("a", root);
    GameObject* a1 = Child("a1", a);
    GameObject* b = Child("b", root);
    GameObject* b1 = Child("b1", b);
    GameObject* c = Child("c", root);
    // Added out of hierarchy order on purpose.
    c->AddComponent<SpecialMarker>(6);
    b1->AddComponent<Marker>(5);
    root->AddComponent<Marker>(1);
    a1->AddComponent<Marker>(3);
    a->AddComponent<Marker>(2);
    b->AddComponent<Marker>(4);
    // Switches off b1 as well, although its own flag stays on, so 4 and 5 both drop out of the
    // plain search.
    b->SetActive(false);

    EXPECT_EQ(Numbers(root->GetComponentsInChildren<Marker>()), (std::vector<int>{1, 2, 3, 6}));
    EXPECT_EQ(Numbers(root->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The search begins at b itself, which is inactive, so nothing is found. With the flag, b's
    // own marker 4 comes before its child's 5.
    EXPECT_EQ(b->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(b->GetComponentInChildren<Marker>(true)->n, 4);
    EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>()->n, 6);
    EXPECT_EQ(a1->GetComponentInParent<SpecialMarker>(), nullptr);
    // A search upwards also starts at the object itself, so a1 finds its own 3 and not its
    // parent's 2.
    EXPECT_EQ(a1->transform()->GetComponentInParent<Marker>()->n, 3);
    // Inactive objects on the way up are passed over, active ones above still count.
    EXPECT_EQ(b1->GetComponentInParent<Marker>()->n, 1);
    EXPECT_EQ(b1->GetComponentInParent<Marker>(true)->n, 5);
    // The nearest comes first: a1, then a, then root.
    EXPECT_EQ(Numbers(a1->GetComponentsInParent<Marker>()), (std::vector<int>{3, 2, 1}));
}

TEST_F(HierarchyQueryTest, TheBatchSearchesAnswerAsTheObjectsOwnSearchesWithInactiveObjects)
{
    // root(1) ─ a(2, tagged 8) ─ a1(3, 4)
    //         └ b(inactive: 5) ─ b1(tagged 9)
    struct Part {
        const char* name;
        // A parent's row must come before its children's, because the loop below looks the parent
        // up among the objects already made.
        int parent;  // index of an earlier row; -1 for the root
        std::vector<int> markers, tagged;
    };
    const Part parts[] = {
        {"root", -1, {1}, {}}, {"a", 0, {2}, {8}}, {"a1", 1, {3, 4}, {}}, {"b", 0, {5}, {}}, {"b1", 3, {}, {9}}};
    std::vector<GameObject*> made;
    for (const Part& p : parts) {
        made.push_back(p.parent < 0 ? GameObject::Create(p.name) : Child(p.name, made[p.parent]));
        // Plain markers are added before tagged ones, so a holds 2 and then 8, and the searches
        // must keep that order.
        for (int n : p.markers) made.back()->AddComponent<Marker>(n);
        for (int n : p.tagged) made.back()->AddComponent<TaggedMarker>(n);
    }
    GameObject *root = made[0], *a = made[1], *a1 = made[2], *b = made[3], *b1 = made[4];
    b->SetActive(false);

    // Reads through the Tagged pointer itself, so a wrongly adjusted pointer shows up as a wrong
    // number.
    const auto stamps = [](const std::vector<Tagged*>& found) {
        std::vector<int> out;
        out.reserve(found.size());
        for (const Tagged* t : found) out.push_back(t->stamp);
        return out;
    };
    // The second pass answers from the casts the first one kept.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // Depth first, and in the order added within each object: root 1, a 2 and 8, a1 3 and 4,
        // then the inactive b 5 and its child's 9.
        EXPECT_EQ(Numbers(search::GetComponentsInChildren<Marker>(root)), (std::vector<int>{1, 2, 8, 3, 4, 5, 9}));
        // Compares the pointers themselves, so the same components must come back in the same
        // order, not just equal numbers.
        EXPECT_EQ(search::GetComponentsInChildren<Marker>(root), root->GetComponentsInChildren<Marker>(true));
        EXPECT_EQ(stamps(search::GetComponentsInChildren<Tagged>(root)), (std::vector<int>{80, 90}));
        EXPECT_EQ(search::GetComponentsInChildren<Tagged>(root), root->GetComponentsInChildren<Tagged>(true));
        // Of a1's two markers, 3 was added first and is the one returned.
        EXPECT_EQ(search::GetComponent<Marker>(*a1)->n, 3);
        EXPECT_EQ(search::GetComponent<Tagged>(*a), a->GetComponent<Tagged>());
        EXPECT_EQ(search::GetComponent<Tagged>(*root), nullptr);
        EXPECT_EQ(search::GetComponentInChildren<Tagged>(b)->stamp, 90);
        // a1 has no children and holds plain markers, which must not pass for the subclass.
        EXPECT_EQ(search::GetComponentInChildren<TaggedMarker>(a1), nullptr);
        std::vector<GameObject*> tree;
        search::CollectTree(root, tree);
        // Each parent stands before its children, and the inactive branch is included.
        EXPECT_EQ(tree, (std::vector<GameObject*>{root, a, a1, b, b1}));
    }
}

TEST_F(HierarchyQueryTest, FindsByNamePathTagAndType)
{
    GameObject* menu = GameObject::Create("Menu");
    GameObject* panel = Child("Panel", menu);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* kept = GameObject::Create("[InfoProvider]");
    // Moves the object into a scene of its own, named DontDestroyOnLoad; Find must still reach it
    // there.
    Object::DontDestroyOnLoad(kept);
    // Shares its name with the live Panel, so a lookup that considered templates could return the
    // wrong object.
    GameObject* prefab = GameObject::CreateTemplate("Panel");
    prefab->AddComponent<Marker>(9);
    panel->SetTag("UI");
    GameObject* other = GameObject::Create("Other");
    other->SetTag("UI");
    panel->AddComponent<Marker>(1);
    hidden->AddComponent<Marker>(2);
    other->AddComponent<SpecialMarker>(3);

    EXPECT_EQ(GameObject::Find("Panel"), panel);  // the template is never found
    EXPECT_EQ(GameObject::Find("Menu/Panel"), panel);
    EXPECT_EQ(GameObject::Find("/Menu/Panel"), panel);
    // A path is read from parent to child, so the reversed one finds nothing.
    EXPECT_EQ(GameObject::Find("Panel/Menu"), nullptr);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("[InfoProvider]"), kept);
    EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(GameObject::FindWithTag("UI"), panel);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("UI"), (std::vector<GameObject*>{panel, other}));

    EXPECT_EQ(Numbers(Object::FindObjectsOfType<Marker>()), (std::vector<int>{1, 3}));
    // The flag brings in the hidden object's 2, but the template's 9 stays out either way.
    EXPECT_EQ(Numbers(Object::FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Object::FindObjectOfType<SpecialMarker>()->n, 3);
    // A template keeps its own active flag and still counts as inactive in the hierarchy.
    EXPECT_FALSE(prefab->activeInHierarchy());
    EXPECT_TRUE(prefab->activeSelf());
}

TEST_F(HierarchyQueryTest, InstanceIdsAreUnique)
{
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* m = a->AddComponent<Marker>();
    std::vector<int> ids{a->GetInstanceID(), b->GetInstanceID(), m->GetInstanceID(), a->transform()->GetInstanceID(),
                         b->transform()->GetInstanceID()};
    // Sorted first because std::unique compares neighbours only. It returns the end unchanged when
    // no two ids match, across objects, components and transforms alike.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
}

}  // namespace
