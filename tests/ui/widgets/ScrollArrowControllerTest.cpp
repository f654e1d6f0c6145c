/*
 * Drives a paged scroll area frame by frame and checks its page count, its two keys, the resting
 * height of the content and its touchpad input. The fixture wires the arrows while their object is
 * inactive and activates it last, so they wake with every reference set. A press changes the page
 * state at once, but the content glides there over several frames, so tests let the move settle
 * before they read a position.
 */
#include "ui/widgets/ScrollArrowController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/vr/VRControllerEvents.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

namespace {

using orvex::Utils::ScrollArrowController;

// Paging an ordinary scroll area: nine items, four a page.
class ScrollArrowControllerTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Nothing below assigns this object to the arrows, yet its touchpad events page the
        // content; it therefore exists before they wake.
        right = engine::GameObject::Create("RightController")->AddComponent<engine::VRControllerEvents>();
        content = engine::GameObject::Create("Content");
        for (int i = 0; i < 9; ++i) engine::GameObject::CreateChild(content, "Item " + std::to_string(i));
        auto* object = engine::GameObject::Create("Arrows");
        object->SetActive(false);
        arrows = object->AddComponent<ScrollArrowController>();
        arrows->contentScroll = content->transform();
        // One page's travel: page n rests at n × 0.8, so the last of three pages lies at 1.6.
        arrows->ScrollBy = 0.8f;
        down = Key("Down");
        up = Key("Up");
        arrows->DownButton = down;
        arrows->UpButton = up;
        object->SetActive(true);
        Frame();
    }
    static engine::Animator* Key(const char* name)
    {
        auto* animator = engine::GameObject::Create(name)->AddComponent<engine::Animator>();
        // Three bare states are enough for the tests to compare a key's look by name, with no
        // animation asset.
        for (const char* state : {"Normal", "Highlighted", "Disabled"}) {
            animator->stateMachine().AddState(state);
            animator->stateMachine().AddTransition("", state, state);
        }
        animator->stateMachine().SetDefaultState("Normal");
        return animator;
    }
    static void Frame() { engine::Runtime::Step(1.0 / 72.0); }
    // Steps frames until the page move has landed (at most a few seconds of play).
    void Settle()
    {
        // The cap is 400 frames at 1/72 s, about 5.6 s, so a move that never ends fails an
        // expectation instead of hanging the run.
        for (int i = 0; i < 400 && arrows->isScrolling; ++i) Frame();
        Frame();
    }
    float ContentY() const { return content->transform()->localPosition().y; }

    engine::VRControllerEvents* right = nullptr;
    engine::GameObject* content = nullptr;
    ScrollArrowController* arrows = nullptr;
    engine::Animator* down = nullptr;
    engine::Animator* up = nullptr;
};

TEST_F(ScrollArrowControllerTest, NineItemsMakeThreePagesAndTheKeysFollowThePage)
{
    // Nine items at four a page round up: 4 + 4 + 1 gives three pages, numbered 0 to 2.
    EXPECT_EQ(arrows->totalPages, 3);
    EXPECT_EQ(arrows->currentPage, 0);
    EXPECT_FALSE(arrows->upButtonActive);
    EXPECT_TRUE(arrows->downButtonActive);
    EXPECT_EQ(up->currentStateName(), "Disabled");

    arrows->ScrollDown();
    Settle();
    EXPECT_EQ(arrows->currentPage, 1);
    EXPECT_FLOAT_EQ(ContentY(), 0.8f);
    EXPECT_EQ(up->currentStateName(), "Normal");  // back from its disabled look

    arrows->ScrollDown();
    Settle();
    EXPECT_EQ(arrows->currentPage, 2);
    EXPECT_FLOAT_EQ(ContentY(), 1.6f);
    EXPECT_FALSE(arrows->downButtonActive);
    EXPECT_EQ(down->currentStateName(), "Disabled");

    // Nothing past the last page; hovering a key with nothing to do leaves it disabled.
    arrows->ScrollDown();
    arrows->ScrollDownHover();
    Settle();
    EXPECT_EQ(arrows->currentPage, 2);
    EXPECT_EQ(down->currentStateName(), "Disabled");

    arrows->ScrollUp();
    Settle();
    EXPECT_EQ(arrows->currentPage, 1);
    EXPECT_FLOAT_EQ(ContentY(), 0.8f);
}

TEST_F(ScrollArrowControllerTest, APressWhileTheContentMovesIsIgnored)
{
    arrows->ScrollDown();
    ASSERT_TRUE(arrows->isScrolling);
    Frame();
    // Had this press counted, the page would be 2 and the content would settle at 1.6.
    arrows->ScrollDown();
    EXPECT_EQ(arrows->currentPage, 1);
    Settle();
    EXPECT_FALSE(arrows->isScrolling);
    EXPECT_FLOAT_EQ(ContentY(), 0.8f);
}

TEST_F(ScrollArrowControllerTest, ARecountStartsAtTheFirstPageAtOnce)
{
    arrows->ScrollDown();
    Frame();
    // The content changed while a page move was under way.
    engine::GameObject::CreateChild(content, "Item 9");
    // No count is given with -1, and the result fits the ten children: ten at four a page is still
    // three pages. The 13 further down is taken as the count although the content holds fewer
    // items, which gives four pages.
    arrows->RefrestScrollContent(-1);
    EXPECT_EQ(arrows->totalPages, 3);
    EXPECT_EQ(arrows->currentPage, 0);
    EXPECT_FALSE(arrows->isScrolling);
    Settle();
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);

    arrows->RefrestScrollContent(13);
    EXPECT_EQ(arrows->totalPages, 4);
    arrows->SnapTest();  // page floor(13 / 4)
    Settle();
    EXPECT_EQ(arrows->currentPage, 3);
    // Page 3 at 0.8 a page.
    EXPECT_FLOAT_EQ(ContentY(), 2.4f);
}

TEST_F(ScrollArrowControllerTest, TheTouchpadPagesOnceAHalfSecond)
{
    engine::ControllerInteractionEventArgs swipe;
    swipe.touchpadAxis.y = -0.6f;  // forward
    right->TouchpadAxisChanged.Raise(*right, swipe);
    // Arrives with no frame in between, so it falls within the rest period and the page stays at 1
    // instead of going to 2.
    right->TouchpadAxisChanged.Raise(*right, swipe);
    EXPECT_EQ(arrows->currentPage, 1);
    Settle();
    // 40 frames at 1/72 s are about 0.56 s, just over the rest; with fewer, the swipe back could
    // be dropped.
    for (int i = 0; i < 40; ++i) Frame();  // the half-second rest
    swipe.touchpadAxis.y = 0.6f;           // back
    right->TouchpadAxisChanged.Raise(*right, swipe);
    Settle();
    EXPECT_EQ(arrows->currentPage, 0);
}

}  // namespace
