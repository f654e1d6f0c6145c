/*
 * Checks how a recycled list is paged by two arrow keys and by touchpad swipes. The rule that
 * turns a wanted index into a page start is tested by itself; the fixture then wires a controller
 * to a list of 23 items and calls its key methods or raises touchpad events. Here the up key pages
 * towards the end of the list and the down key towards its start.
 */
#include "ui/LoopScrollArrowController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Animator.h"
#include "engine/ui/RecycledList.h"
#include "engine/vr/VRControllerEvents.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

namespace {

using orvex::LoopScrollArrowController;

class LoopScrollArrowTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Nothing in this fixture hands this object to the arrows, yet the swipe test expects its
        // events to page the list.
        right = engine::GameObject::Create("RightController")->AddComponent<engine::VRControllerEvents>();
        auto* listObject = engine::GameObject::Create("List");
        list = listObject->AddComponent<engine::RecycledList>();
        list->totalCount = 23;
        auto* object = engine::GameObject::Create("Arrows");
        // The object stays inactive until the list and both keys are set, so the controller never
        // becomes active half wired.
        object->SetActive(false);
        arrows = object->AddComponent<LoopScrollArrowController>();
        arrows->loopScroll = list;
        up = Key("Up");
        down = Key("Down");
        arrows->upArrowGameObject = up;
        arrows->downArrowGameObject = down;
        object->SetActive(true);
    }
    static engine::GameObject* Key(const char* name)
    {
        auto* key = engine::GameObject::Create(name);
        key->AddComponent<engine::Animator>();
        return key;
    }
    static void Frame() { engine::Runtime::Step(1.0 / 72.0); }

    engine::VRControllerEvents* right = nullptr;
    engine::RecycledList* list = nullptr;
    LoopScrollArrowController* arrows = nullptr;
    engine::GameObject* up = nullptr;
    engine::GameObject* down = nullptr;
};

// An index between steps goes up to the next multiple of the step: 7 becomes 10. If that passes
// the end, the last full page is used: 22 would become 25, so it gives 23 - 5 = 18. An index
// already on a step stays, so 20 is kept although only three items follow from there.
TEST(LoopScrollArrowRule, PagesStartOnAStepAndTheLastPageIsFull)
{
    struct Case {
        int index, step, total, expected;
    } cases[] = {
        {7, 5, 23, 10},   // a position set by a list owner goes up to the next page
        {25, 5, 23, 18},  // past the end: the last item, then its full page
        {22, 5, 23, 18}, {20, 5, 23, 20},
        {0, 5, 3, 0},  // shorter than a page
        {2, 5, 3, 0},    {-5, 5, 23, 0},
        {4, 0, 23, 0},  // no page size: every index is its own remainder and falls back to 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoopScrollArrowController::NormalisedIndex(c.index, c.step, c.total), c.expected)
            << c.index << " by " << c.step << " of " << c.total;
}

TEST_F(LoopScrollArrowTest, KeysPageForwardBackAndJump)
{
    std::vector<int> forward;
    for (int i = 0; i < 5; ++i) {
        arrows->ScrollUp();
        forward.push_back(arrows->currentIndex);
    }
    // The fifth press asks for 25, which is past the end, so the index goes back from 20 to 18,
    // the start of the last full page.
    EXPECT_EQ(forward, (std::vector<int>{5, 10, 15, 20, 18}));
    arrows->SrollDown();
    // 18 - 5 = 13 is not on a step and goes up to 15.
    EXPECT_EQ(arrows->currentIndex, 15);

    arrows->ScrollTop();
    EXPECT_EQ(arrows->currentIndex, 0);
    EXPECT_EQ(list->scrollPosition(), 0.0f) << "the jump to the start is not animated";
    arrows->ScrollBottom();
    EXPECT_EQ(arrows->currentIndex, 18);
    EXPECT_EQ(list->firstVisibleIndex(), 18) << "the jump to the end refills at once";
}

TEST_F(LoopScrollArrowTest, KeysHideOrGreyOutWithNothingToDo)
{
    // Three items fit on one page of five, so neither key has anywhere to go.
    list->totalCount = 3;
    arrows->hideArrowsAutomatically = true;
    Frame();
    EXPECT_FALSE(up->activeSelf());
    EXPECT_FALSE(down->activeSelf());

    list->totalCount = 23;
    Frame();
    // At index 0 only the key towards the end is of use; after ScrollBottom it is the other way
    // round.
    EXPECT_TRUE(up->activeSelf());
    EXPECT_FALSE(down->activeSelf());
    arrows->ScrollBottom();
    Frame();
    EXPECT_FALSE(up->activeSelf());
    EXPECT_TRUE(down->activeSelf());

    arrows->hideArrowsAutomatically = false;
    arrows->fadeArrowsAutomatically = true;
    // The list is still at its end from the step above, so the up key is the one to grey out.
    Frame();
    EXPECT_TRUE(arrows->upFaded);
    EXPECT_FALSE(arrows->downFaded);
    // A greyed-out key does not light up under the pointer.
    up->GetComponent<engine::Animator>()->ResetTrigger("Highlighted");
    arrows->ScrollUpHover();
    EXPECT_FALSE(up->GetComponent<engine::Animator>()->stateMachine().GetTrigger("Highlighted"));
}

TEST_F(LoopScrollArrowTest, OneTouchpadSwipeMovesOnePage)
{
    arrows->UseTouchapdController = true;
    engine::ControllerInteractionEventArgs swipe;
    swipe.touchpadAxis = {0.0f, -0.8f};
    right->TouchpadAxisChanged.Raise(*right, swipe);
    Frame();
    right->TouchpadAxisChanged.Raise(*right, swipe);
    EXPECT_EQ(arrows->currentIndex, 5) << "the second step came within the pause";

    // 40 frames at 72 a second are about 0.56 s, long enough for the pause between steps to be
    // over.
    for (int i = 0; i < 40; ++i) Frame();
    right->TouchpadAxisChanged.Raise(*right, swipe);
    EXPECT_EQ(arrows->currentIndex, 10);
    for (int i = 0; i < 40; ++i) Frame();
    swipe.touchpadAxis = {0.0f, 0.5f};
    right->TouchpadAxisChanged.Raise(*right, swipe);
    EXPECT_EQ(arrows->currentIndex, 5) << "upwards pages back";
}

}  // namespace
