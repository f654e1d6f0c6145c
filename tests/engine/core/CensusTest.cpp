/*
 * Switches a recorder on while a small scene is built and run, then checks which origin was noted
 * for each component and hook: a scene, another component, a source line or start-up. The types at
 * the top each stand for one kind of origin, the macros below them register those types, and the
 * fixture's Room scene creates some of them. The hooks are static and shared by the tests, so the
 * fixture clears them before and after each one. Other tests check the registration data, that a
 * stopped recorder stays empty, and that a record survives being written, read and merged.
 */
#include "CoreFixture.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingletons.h"

#include <functional>

using namespace engine;
using namespace coretest;

namespace censustest {

// A part a scene places; in its Awake it adds a helper of its own.
class Holder : public Behaviour {
public:
    // Runs while Room is being built, yet the test expects Helper in addedBy under Holder: the
    // component whose callback is running is named, not the scene around it.
    void Awake() override { gameObject()->AddComponent<Helper>(); }
    class Helper : public Behaviour {};
    // A member, not a static, so it exists once per Holder and its state can be seen only through
    // a live instance.
    std::function<void()> onPick;
};

// Added by a frame hook, outside any game callback.
class Loose : public Behaviour {};
// Made only as its subclass.
class Base : public Behaviour {};
class Made : public Base {};
// Never made.
class Spare : public Behaviour {};
// Brought by something the game does not run here.
class Brought : public Behaviour {};
// A game type without a registration.
class Forgotten : public Behaviour {};

// Each hook covers one case: onStart is set before any scene loads, onBuild by the scene's
// builder, and never stays empty.
struct Hooks {
    static inline std::function<void()> onStart;
    static inline std::function<void()> onBuild;
    static inline std::function<void()> never;
};

class Answer {
public:
    virtual ~Answer() = default;
};
class Answering : public Behaviour, public Answer {
public:
    // Registered below by its address, so it needs static storage; a local pointer would be gone
    // once Awake returned.
    static inline Answering* s_instance = nullptr;
    void Awake() override
    {
        s_instance = this;
        // This call, not the creation of the object, is what gives Answer its setBy entry, under
        // the name of Answering.
        SceneSingletons::Register<Answering, Answer>(&s_instance);
    }
};
// Registered as a seam but answered by no component, so its setBy entry must stay empty.
class Unanswered {
public:
    virtual ~Unanswered() = default;
};

}  // namespace censustest

// Forgotten has no line in this list. Registering it would break the check on the unregistered set
// and the one that expects a null Find.
ENGINE_COMPONENT(censustest::Holder);
ENGINE_COMPONENT(censustest::Holder::Helper);
ENGINE_COMPONENT(censustest::Loose);
ENGINE_COMPONENT(censustest::Base);
ENGINE_COMPONENT(censustest::Made);
ENGINE_COMPONENT(censustest::Spare);
// The reason text is compared word for word in the registration test, so both must change
// together.
ENGINE_DORMANT_COMPONENT(censustest::Brought, "a bundle brings it");
ENGINE_COMPONENT(censustest::Answering);
ENGINE_HOOK("censustest::Hooks::onStart", censustest::Hooks::onStart);
ENGINE_HOOK("censustest::Hooks::onBuild", censustest::Hooks::onBuild);
ENGINE_DORMANT_HOOK("censustest::Hooks::never", "nothing sets it here", censustest::Hooks::never);
// Recorded under the class name joined with the member name, here censustest::Holder::onPick.
ENGINE_MEMBER_HOOK(censustest::Holder, onPick);
ENGINE_SEAM(censustest::Answer);
ENGINE_SEAM(censustest::Unanswered);

namespace {

using censustest::Hooks;

class CensusTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        Hooks::onStart = nullptr;
        Hooks::onBuild = nullptr;
        SceneManager::RegisterScene("Room", [] {
            GameObject::Create("holder")->AddComponent<censustest::Holder>();
            GameObject::Create("answer")->AddComponent<censustest::Answering>();
            GameObject::Create("made")->AddComponent<censustest::Made>();
            // An empty lambda does nothing when called but still makes the std::function non-null,
            // which is enough to count as set.
            Hooks::onBuild = [] {};
        });
    }
    void TearDown() override
    {
        // Comes before the hooks are cleared and the engine is reset, so that none of the clean-up
        // is recorded, and a test that ended early does not leave the recorder on for the next
        // one.
        Census::StopRecording();
        Hooks::onStart = nullptr;
        Hooks::onBuild = nullptr;
        CoreTest::TearDown();
    }
    static const std::set<std::string>& Of(const std::map<std::string, std::set<std::string>>& entries,
                                           const std::string& name)
    {
        // A name without an entry reads as an empty set, so tests can compare without a lookup of
        // their own. The set is static because the function returns a reference.
        static const std::set<std::string> none;
        auto it = entries.find(name);
        return it == entries.end() ? none : it->second;
    }
};

TEST_F(CensusTest, NamesWhereEachPartWasMadeAndWhoSetEachHook)
{
    Census::StartRecording();
    Hooks::onStart = [] {};  // before any scene: the start-up set it
    SceneManager::LoadSceneNow("Room");
    // The hook runs each frame, and the Find guard keeps it from adding a second Loose. No
    // component callback is active at that point, so the origin noted is a source line.
    Runtime::AddHook(FramePhase::PostUpdate, [] {
        if (!GameObject::Find("loose")) GameObject::Create("loose")->AddComponent<censustest::Loose>();
    });
    // The test body sets this one, yet the scene's name is expected: a member hook is credited
    // when the walk finds it filled on a component, not at the assignment.
    GameObject::Find("holder")->GetComponent<censustest::Holder>()->onPick = [] {};
    Frame();
    for (int i = 0; i < 36; ++i) Frame();  // a full probe walks the scene for member hooks
    GameObject::Create("forgotten")->AddComponent<censustest::Forgotten>();
    Census::StopRecording();

    const Census::Record& r = Census::record();
    EXPECT_EQ(Of(r.placed, "censustest::Holder"), (std::set<std::string>{"Room"}));
    EXPECT_EQ(Of(r.addedBy, "censustest::Holder::Helper"), (std::set<std::string>{"censustest::Holder"}));
    // An assertion that stops the test, because the next check dereferences begin(), which is
    // invalid on an empty set.
    ASSERT_EQ(Of(r.addedBy, "censustest::Loose").size(), 1u);
    // The line of the frame hook above, relative to the source folder.
    EXPECT_EQ(Of(r.addedBy, "censustest::Loose").begin()->rfind("tests/engine/core/CensusTest.cpp:", 0), 0u)
        << *Of(r.addedBy, "censustest::Loose").begin();
    // A part placed as its subclass is placed as itself too.
    EXPECT_EQ(Of(r.placed, "censustest::Made"), (std::set<std::string>{"Room"}));
    // No plain Base is ever created; this entry comes from Made alone.
    EXPECT_EQ(Of(r.placed, "censustest::Base"), (std::set<std::string>{"Room"}));
    EXPECT_TRUE(Of(r.placed, "censustest::Spare").empty());
    EXPECT_TRUE(Of(r.addedBy, "censustest::Spare").empty());
    EXPECT_EQ(r.unregistered, (std::set<std::string>{"censustest::Forgotten"}));

    EXPECT_EQ(Of(r.setBy, "censustest::Hooks::onStart"), (std::set<std::string>{"start-up"}));
    EXPECT_EQ(Of(r.setBy, "censustest::Hooks::onBuild"), (std::set<std::string>{"Room"}));
    EXPECT_TRUE(Of(r.setBy, "censustest::Hooks::never").empty());
    EXPECT_EQ(Of(r.setBy, "censustest::Holder::onPick"), (std::set<std::string>{"Room"}));
    // A seam names the component that registered itself, while the hooks above name a scene or
    // start-up.
    EXPECT_EQ(Of(r.setBy, "censustest::Answer"), (std::set<std::string>{"censustest::Answering"}));
    EXPECT_TRUE(Of(r.setBy, "censustest::Unanswered").empty());
}

TEST_F(CensusTest, RegistrationsKeepTheirLibraryNameAndReason)
{
    const Census::ComponentType* brought = Census::Find(typeid(censustest::Brought));
    ASSERT_NE(brought, nullptr);
    EXPECT_EQ(brought->name, "censustest::Brought");
    EXPECT_EQ(brought->dormant, "a bundle brings it");
    EXPECT_EQ(Census::Find(typeid(censustest::Forgotten)), nullptr);
    // Find gives null for an unregistered type, but TypeName still yields a readable name. Engine
    // types lose their namespace, so engine::Transform reads as Transform.
    EXPECT_EQ(Census::TypeName(typeid(censustest::Forgotten)), "censustest::Forgotten");
    EXPECT_EQ(Census::TypeName(typeid(engine::Transform)), "Transform");

    // Both flags start false, so a hook absent from the list fails the test just as one with wrong
    // data does.
    bool dormantHook = false, seam = false;
    for (const Census::Hook& hook : Census::Hooks()) {
        if (hook.name == "censustest::Hooks::never") dormantHook = hook.dormant == "nothing sets it here";
        if (hook.name == "censustest::Answer") seam = hook.seam;
    }
    EXPECT_TRUE(dormantHook);
    EXPECT_TRUE(seam);
}

TEST_F(CensusTest, NothingIsRecordedWhileOff)
{
    Census::StartRecording();
    Census::StopRecording();
    // With the recorder on, this load and the frame after it would fill all three maps, as the
    // first test shows.
    SceneManager::LoadSceneNow("Room");
    Frame();
    EXPECT_TRUE(Census::record().placed.empty());
    EXPECT_TRUE(Census::record().addedBy.empty());
    EXPECT_TRUE(Census::record().setBy.empty());
}

TEST_F(CensusTest, RecordsReadBackWhatTheyWroteAndMergeTheirEntries)
{
    Census::Record a;
    a.placed["Fog"] = {"01.Stage"};
    a.addedBy["Spark"] = {"Fog", "stages/Fog.cpp:12"};
    a.setBy["Hooks::x"] = {"1.Room"};
    a.unregistered = {"Stray"};
    Census::Record b;
    b.placed["Fog"] = {"02.Stage"};
    b.setBy["Hooks::y"] = {"start-up"};

    // The appended line fits no entry, and the reader must skip it without losing what came
    // before.
    Census::Record back = Census::Record::Read(a.Write() + "a line of something else\n");
    EXPECT_EQ(back.placed, a.placed);
    EXPECT_EQ(back.addedBy, a.addedBy);
    EXPECT_EQ(back.setBy, a.setBy);
    EXPECT_EQ(back.unregistered, a.unregistered);

    // Fog is in both records, so its two scenes are united in one set. The hooks have different
    // keys, x and y, so setBy grows to two entries.
    back.Merge(b);
    EXPECT_EQ(back.placed["Fog"], (std::set<std::string>{"01.Stage", "02.Stage"}));
    EXPECT_EQ(back.setBy.size(), 2u);
}

}  // namespace
