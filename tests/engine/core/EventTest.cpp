/*
 * Checks an event's handler list while it is being changed and while its listeners die. Free
 * handlers are removed by the token that Add returns, member handlers by target and method, and a
 * destroyed target's handlers are dropped without a Remove call.
 */
#include "CoreFixture.h"

#include "engine/core/Event.h"

using namespace engine;
using namespace coretest;

namespace {

class EventTest : public CoreTest {};

TEST_F(EventTest, HandlersRunInOrderAndMayRemoveThemselvesOrOthersDuringARaise)
{
    Event<int> ev;
    ev.Raise(1);  // no handler: nothing happens

    Lines calls;
    // Declared ahead of the lambdas, which capture them by reference: the first handler reads
    // third when it runs, long after Add has filled it in.
    Event<int>::Token first = 0, second = 0, third = 0;
    first = ev.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        ev.Remove(first);  // itself
        ev.Remove(third);  // a later one: not called in this raise either
        ev.Add([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    second = ev.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    third = ev.Add([&](int v) { calls.push_back("third " + std::to_string(v)); });

    ev.Raise(1);
    ev.Raise(2);
    // In the first raise, the handler added midway waits, so only first and second run. In the
    // next, second and the added one remain, in that order.
    EXPECT_EQ(calls, (Lines{"first 1", "second 1", "second 2", "added 2"}));
    EXPECT_FALSE(ev.Remove(third));
    EXPECT_TRUE(ev.Remove(second));
    EXPECT_EQ(ev.count(), 1u);
}

class Listener : public Behaviour {
public:
    int total = 0;
    void OnValue(int v) { total += v; }
    void OnOther(int v) { total -= v; }
};

TEST_F(EventTest, MemberHandlersAreRemovedByTargetAndMethodAndDroppedWithTheirObject)
{
    Event<int> ev;
    auto* a = GameObject::Create("A")->AddComponent<Listener>();
    auto* b = GameObject::Create("B")->AddComponent<Listener>();
    ev.Add(a, &Listener::OnValue);
    ev.Add(a, &Listener::OnOther);
    ev.Add(b, &Listener::OnValue);
    ev.Raise(5);
    // Both of a's handlers ran: plus 5 from OnValue and minus 5 from OnOther leave 0.
    EXPECT_EQ(a->total, 0);
    EXPECT_EQ(b->total, 5);

    EXPECT_TRUE(ev.Remove(a, &Listener::OnOther));
    EXPECT_FALSE(ev.Remove(a, &Listener::OnOther));
    ev.Raise(1);
    EXPECT_EQ(a->total, 1);

    // A destroyed listener is never called, even before anyone removes it.
    Object::DestroyImmediate(b->gameObject());
    ev.Raise(1);
    // Checked after the raise: b's handler has left the list and a's is the one still counted.
    EXPECT_EQ(ev.count(), 1u);
    EXPECT_EQ(a->total, 2);
}

}  // namespace
