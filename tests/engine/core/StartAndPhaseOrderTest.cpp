/*
 * Checks when behaviours get Start and in what order Update and LateUpdate reach them while
 * objects are made, hidden, disabled and destroyed. Each test sets up Recorder components, runs
 * whole frames with Frame() and compares the lines they leave in the shared Journal with an
 * expected list. The journal is cleared right before a frame whose lines are compared as a list,
 * since lines of earlier frames would join it.
 */
#include "CoreFixture.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using coretest::Journal;
using coretest::JournalOf;
using coretest::Lines;
using coretest::Recorder;
using engine::GameObject;

class StartAndPhaseOrderTest : public coretest::CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        engine::Time::SetFixedDeltaTime(10);  // no fixed steps: one Start pass a frame
    }
    // The object's state is set before the component is added, so a Recorder made with active
    // false is attached to an object that is already inactive. The id names the object and opens
    // the component's journal lines, as in "a.Start".
    static Recorder* Make(const char* id, bool active)
    {
        auto* go = GameObject::Create(id);
        go->SetActive(active);
        return go->AddComponent<Recorder>(id);
    }
    // Picks lines by substring and keeps their order. The leading dot in the argument matters:
    // ".Update" does not match "a.LateUpdate", while a bare "Update" would.
    static Lines Calls(const char* what)
    {
        Lines out;
        for (auto& line : Journal())
            if (line.find(what) != std::string::npos) out.push_back(line);
        return out;
    }
};

TEST_F(StartAndPhaseOrderTest, StartEnablingOthersStartsTheLaterOnesInTheSamePassAndTheEarlierOnesNextFrame)
{
    Recorder* early = Make("early", false);
    Recorder* a = Make("a", true);
    Recorder* late = Make("late", false);
    a->onStart = [&](Recorder&) {
        // early was made before a, so the running pass has gone by its place; late comes after a
        // and is still ahead.
        early->gameObject()->SetActive(true);
        late->gameObject()->SetActive(true);
    };
    Journal().clear();
    Frame();
    EXPECT_EQ(Calls(".Start"), (Lines{"a.Start", "late.Start"}));
    EXPECT_EQ(Calls(".Update"), (Lines{"a.Update", "late.Update"})) << "early has not started yet";
    Journal().clear();
    Frame();
    // Now early starts, and it updates first although it started last: place in the order comes
    // from creation, not from Start.
    EXPECT_EQ(Calls(".Start"), (Lines{"early.Start"}));
    EXPECT_EQ(Calls(".Update"), (Lines{"early.Update", "a.Update", "late.Update"}));
}

TEST_F(StartAndPhaseOrderTest, ObjectsMadeDuringAPassStartInTheNextOne)
{
    Recorder* maker = Make("maker", true);
    maker->onStart = [](Recorder&) { Make("child", true); };
    Journal().clear();
    Frame();
    EXPECT_EQ(Calls(".Start"), (Lines{"maker.Start"}));
    Journal().clear();
    Frame();
    EXPECT_EQ(Calls(".Start"), (Lines{"child.Start"}));
    EXPECT_EQ(Calls(".Update"), (Lines{"maker.Update", "child.Update"}));
}

TEST_F(StartAndPhaseOrderTest, NoStartForWhatIsDestroyedOrDisabledFirstAndAStartOnceReEnabled)
{
    Recorder* gone = Make("gone", true);
    Recorder* now = Make("now", true);
    Recorder* off = Make("off", true);
    engine::Object::Destroy(gone);
    engine::Object::DestroyImmediate(now);
    off->SetEnabled(false);
    // Made and enabled during an Update, destroyed in the same frame's LateUpdate.
    Recorder* host = Make("host", true);
    Recorder* brief = nullptr;
    bool made = false;
    // The comma joins both assignments under the if, so brief is made in the first frame and not
    // again in the second.
    host->onUpdate = [&](Recorder&) {
        if (!made) brief = Make("brief", true), made = true;
    };
    host->onLateUpdate = [&](Recorder&) {
        if (brief) engine::Object::DestroyImmediate(brief->gameObject());
        // Cleared so that the second frame's LateUpdate does not destroy it twice.
        brief = nullptr;
    };
    Frame();
    // A second frame is needed: brief came after the first frame's Start pass, so only here could
    // a wrong Start show.
    Frame();
    EXPECT_TRUE(JournalOf("gone.Start").empty());
    EXPECT_TRUE(JournalOf("now.Start").empty());
    EXPECT_TRUE(JournalOf("off.Start").empty());
    EXPECT_TRUE(JournalOf("brief.Start").empty());
    EXPECT_EQ(JournalOf("host.Start").size(), 1u);

    off->SetEnabled(true);
    Journal().clear();
    Frame();
    EXPECT_EQ(Calls(".Start"), (Lines{"off.Start"}));
    EXPECT_EQ(Calls(".Update"), (Lines{"off.Update", "host.Update"}));
}

TEST_F(StartAndPhaseOrderTest, HiddenBehavioursSkipThePhasesAndComeBackInOrderWithoutASecondStart)
{
    Recorder* a = Make("a", true);
    Recorder* b = Make("b", true);
    Recorder* c = Make("c", true);
    Frame();
    b->gameObject()->SetActive(false);
    Journal().clear();
    Frame();
    EXPECT_EQ(Calls(".Update"), (Lines{"a.Update", "c.Update"}));
    EXPECT_EQ(Calls(".LateUpdate"), (Lines{"a.LateUpdate", "c.LateUpdate"}));

    engine::Object::Destroy(a->gameObject());
    Frame();
    c->SetEnabled(false);
    Frame();
    b->gameObject()->SetActive(true);
    c->SetEnabled(true);
    Journal().clear();
    Frame();
    EXPECT_TRUE(Calls(".Start").empty());
    EXPECT_EQ(Calls(".Update"), (Lines{"b.Update", "c.Update"}));
    // b ran in frames 1 and 5 of the five; c ran in 1, 2, 3 and 5, missing the fourth while
    // disabled.
    EXPECT_EQ(b->updates, 2);
    EXPECT_EQ(c->updates, 4);
}

TEST_F(StartAndPhaseOrderTest, RunningBehavioursAmongLongRunsOfWaitingOnesAllUpdateInOrder)
{
    // Runs of eight and more waiting ones, a running one right after each.
    const std::vector<int> running = {0, 9, 10, 19, 37, 38, 47, 58};
    std::vector<Recorder*> all;
    // The waiting runs are 8, 8, 17, 8 and 10 long, two pairs (9, 10 and 37, 38) are neighbours,
    // and 59 waits behind the last running one.
    for (int i = 0; i < 60; ++i) {
        std::string id = "r";
        id += std::to_string(i);
        const bool on = std::find(running.begin(), running.end(), i) != running.end();
        all.push_back(Make(id.c_str(), on));
    }
    Frame();
    Lines expected;
    for (int i : running) {
        std::string line = "r";
        line += std::to_string(i);
        expected.push_back(line + ".Update");
    }
    Journal().clear();
    Frame();
    EXPECT_EQ(Calls(".Update"), expected);
}

// A scene that loses an object a frame keeps the emptied slots for a while
// before it closes them up: across both, every phase and every search still
// goes in creation order, skips the destroyed and reaches the new.
TEST_F(StartAndPhaseOrderTest, ObjectsDestroyedAndMadeFrameByFrameKeepCreationOrderThroughTheGapsAndTheClosing)
{
    std::vector<Recorder*> alive;
    alive.reserve(60 + 25);
    for (int i = 0; i < 60; ++i) alive.push_back(Make(("r" + std::to_string(i)).c_str(), true));
    Frame();
    // 25 rounds: more than an eighth of the slots empty, so they are closed up on the way.
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        // The list is back at 60 entries at the start of each round, so the victims step through
        // 0, 7, 14 up to 56, then wrap to 3, hitting the front, middle and end.
        const std::size_t victim = (static_cast<std::size_t>(round) * 7) % alive.size();
        engine::Object::Destroy(alive[victim]->gameObject());
        alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(victim));
        Frame();
        const std::string id = "n" + std::to_string(round);
        alive.push_back(Make(id.c_str(), true));
        Journal().clear();
        Frame();
        EXPECT_EQ(Calls(".Start"), (Lines{id + ".Start"}));
        Lines expected;
        for (Recorder* r : alive) expected.push_back(r->id + ".Update");
        ASSERT_EQ(Calls(".Update"), expected);
        std::vector<Recorder*> found;
        for (Recorder* r : engine::Object::FindObjectsOfType<Recorder>()) found.push_back(r);
        ASSERT_EQ(found, alive);
    }
}

}  // namespace
