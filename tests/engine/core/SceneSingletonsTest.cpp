/*
 * Checks a registry that finds scene singletons through the interfaces they implement. A
 * singleton's Awake sets its static s_instance and passes the address of that static, not the
 * instance, so a later lookup reads whatever the slot holds at that time. Panel goes in through
 * Register and Menu through Expose: both can be found, but ClearAll nulls just the registered
 * slot. ResetEngine nulls both and drops the registrations, so a class has to awake again before
 * it can be found.
 */
#include "CoreFixture.h"

#include "engine/core/SceneSingletons.h"

namespace coretest {
namespace {

// Two interfaces a lower library might declare, and singletons of an upper one
// that implement them the way the game's scene singletons do.
struct Named {
    virtual ~Named() = default;
    virtual std::string Name() const = 0;
};
struct Counted {
    virtual ~Counted() = default;
    int count = 0;
};

// With several bases, the Counted and Named parts can lie at other addresses than the Panel
// itself. That makes the pointer conversion done by the registry matter.
class Panel : public engine::Behaviour, public Counted, public Named {
public:
    static inline Panel* s_instance = nullptr;
    std::string Name() const override { return "panel"; }

protected:
    void Awake() override
    {
        // A second Panel overwrites the slot and passes the same address again, so the one that
        // awoke last is the one found.
        s_instance = this;
        engine::SceneSingletons::Register<Panel, Named, Counted>(&s_instance);
    }
};

class Menu : public engine::Behaviour, public Named {
public:
    static inline Menu* s_instance = nullptr;
    std::string Name() const override { return "menu"; }

protected:
    void Awake() override
    {
        s_instance = this;
        // Listed for lookups under Named like a registered slot, but left alone by ClearAll.
        engine::SceneSingletons::Expose<Menu, Named>(&s_instance);
    }
};

using SceneSingletonsTest = CoreTest;

TEST_F(SceneSingletonsTest, ClearAllNullsWhatRegisteredButNotWhatWasOnlyExposed)
{
    auto* panel = engine::GameObject::Create("panel")->AddComponent<Panel>();
    auto* menu = engine::GameObject::Create("menu")->AddComponent<Menu>();
    ASSERT_EQ(Panel::s_instance, panel);

    engine::SceneSingletons::ClearAll();
    EXPECT_EQ(Panel::s_instance, nullptr);
    EXPECT_EQ(Menu::s_instance, menu);
    // The object outlives the clearing of its slot, which is what allows the same pointer to be
    // put back below.
    EXPECT_FALSE(panel->isDestroyed()) << "nothing is destroyed";

    // A later instance is cleared again without registering anew.
    Panel::s_instance = panel;
    engine::SceneSingletons::ClearAll();
    EXPECT_EQ(Panel::s_instance, nullptr);
}

TEST_F(SceneSingletonsTest, FindReadsTheStaticInstanceWhenAskedAndSeesItThroughTheInterface)
{
    EXPECT_EQ(engine::SceneSingletons::Find<Counted>(), nullptr) << "nothing registered yet";
    auto* first = engine::GameObject::Create("a")->AddComponent<Panel>();
    auto* second = engine::GameObject::Create("b")->AddComponent<Panel>();
    ASSERT_EQ(Panel::s_instance, second);

    Counted* counted = engine::SceneSingletons::Find<Counted>();
    // The cast gives the address of the Counted part. Returning the raw Panel address as a
    // Counted* would make the write to count below land in the wrong place.
    ASSERT_EQ(counted, static_cast<Counted*>(second)) << "the pointer is adjusted to the interface";
    counted->count = 3;
    EXPECT_EQ(second->count, 3);

    Panel::s_instance = first;  // set by hand, as a test or a handover does
    EXPECT_EQ(engine::SceneSingletons::Find<Counted>(), static_cast<Counted*>(first));
    // The registration is still there, but an empty slot is reported as not found.
    Panel::s_instance = nullptr;
    EXPECT_EQ(engine::SceneSingletons::Find<Counted>(), nullptr);
}

TEST_F(SceneSingletonsTest, ForEachVisitsEveryLiveInstanceOfAnInterfaceInRegistrationOrder)
{
    engine::GameObject::Create("panel")->AddComponent<Panel>();
    engine::GameObject::Create("menu")->AddComponent<Menu>();
    std::vector<std::string> names;
    // Panel and Menu are different classes found through the same interface, one registered and
    // one exposed. The names come in the order in which the two awoke.
    engine::SceneSingletons::ForEach<Named>([&](Named* n) { names.push_back(n->Name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"panel", "menu"}));

    engine::SceneSingletons::ClearAll();
    names.clear();
    engine::SceneSingletons::ForEach<Named>([&](Named* n) { names.push_back(n->Name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"menu"})) << "a cleared instance is not visited";
}

TEST_F(SceneSingletonsTest, TheEngineResetNullsEverySlotAndForgetsTheRegistrations)
{
    engine::GameObject::Create("panel")->AddComponent<Panel>();
    engine::GameObject::Create("menu")->AddComponent<Menu>();
    engine::ResetEngine();
    EXPECT_EQ(Panel::s_instance, nullptr);
    EXPECT_EQ(Menu::s_instance, nullptr) << "exposed slots too: no test sees the last one's instance";
    EXPECT_FALSE(engine::SceneSingletons::IsRegistered(&Panel::s_instance));

    // A template never wakes: its class is not registered again, so not found.
    Panel::s_instance = engine::GameObject::CreateTemplate("template")->AddComponent<Panel>();
    // The slot holds a pointer here, so the null result comes from the missing registration and
    // not from an empty slot.
    EXPECT_EQ(engine::SceneSingletons::Find<Named>(), nullptr);
    // The static outlives the test and its slot is not registered at this point, so it is emptied
    // by hand rather than left to a reset.
    Panel::s_instance = nullptr;
}

}  // namespace
}  // namespace coretest
