/*
 * Checks how the provider collects, orders, places and looks up its stage items, and when a stage
 * item gives up its lock. The provider tests share a helper that builds the hierarchy while it is
 * inactive, wakes it and steps one frame, so they start from a collected list. The lock tests
 * build a single item by hand and put an achievement gate beside it. Items are compared by
 * pointer: the fixture's list keeps the order of creation, while the provider has an order of its
 * own with the random item at the end.
 */
#include "stages/room/Game_Stage.h"
#include "stages/room/Game_StagesProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands in for the online layer's achievement item, which answers from the store.
class Achievement : public engine::Behaviour, public orvex::AchievementGate {
public:
    bool IsUnlocked() const override { return unlocked; }
    bool unlocked = false;
};

using orvex::Game_Stage;
using orvex::Game_StagesProvider;

// A provider with `count` items, each under its own "[Stage Parent]" holder,
// the last one the random item.
class GameStagesProviderTest : public orvex::testing::GameTest {
protected:
    Game_StagesProvider* Make(int count)
    {
        auto* root = engine::GameObject::Create("[StagesProvider]");
        // Nothing below an inactive root wakes, so the items get their names and flags, and the
        // root its provider, before any of them runs.
        root->SetActive(false);
        for (int i = 0; i < count; ++i) {
            auto* holder = engine::GameObject::CreateChild(root, "Item " + std::to_string(i));
            auto* parent = engine::GameObject::CreateChild(holder, "[Stage Parent]");
            auto* item = engine::GameObject::CreateChild(parent, "[Stage]");
            auto* stage = item->AddComponent<Game_Stage>();
            stage->m_stageName = "Stage " + std::to_string(i);
            stage->m_scene = "0" + std::to_string(i) + ".Stage";
            // With a count of 3 this marks item 2. A count of 0 leaves the provider without items.
            stage->IsRandom = i == count - 1;
            items.push_back(stage);
        }
        auto* provider = root->AddComponent<Game_StagesProvider>();
        root->SetActive(true);
        // Callers check the provider as soon as it is returned, so it gets its first frame here.
        engine::Runtime::Step(0.02);
        return provider;
    }
    // Holds the items in order of creation. GoogleTest makes a new fixture object for each test,
    // so the list starts empty, but a second Make in one test would append to it.
    std::vector<Game_Stage*> items;
};

TEST_F(GameStagesProviderTest, ItemsLineUpAlongXAndStartHiddenWithoutFading)
{
    Game_StagesProvider* provider = Make(5);
    ASSERT_EQ(provider->GetTotalStages(), 5);
    // Items stand 0.6 apart by index: 4 * 0.6 = 2.4 here and 1 * 0.6 on the next line.
    EXPECT_FLOAT_EQ(items[4]->transform()->localPosition().x, 2.4f);
    EXPECT_FLOAT_EQ(items[1]->transform()->localPosition().x, 0.6f);
    EXPECT_EQ(provider->RamdomStageItem, items[4]);
    // Only one frame of 0.02 s has passed, so an item that faded out over time would still be
    // active here.
    for (Game_Stage* stage : items) EXPECT_FALSE(stage->gameObject()->activeSelf());
}

TEST_F(GameStagesProviderTest, LookUpsFallBackToTheFirstItemAndMatchNamesExactly)
{
    Game_StagesProvider* provider = Make(3);
    // An index past either end gives the first item and not null, so a caller cannot tell a bad
    // index from index 0.
    EXPECT_EQ(provider->GetStageByIndex(99), items[0]);
    EXPECT_EQ(provider->GetStageByIndex(-1), items[0]);
    EXPECT_EQ(provider->GetStageByIndex(2), items[2]);
    EXPECT_EQ(provider->GetItemObjectByIndex(1), items[1]->gameObject());
    EXPECT_EQ(provider->GetStageByName("Stage 1"), items[1]);
    // Names differ from indexes here: an unknown name, even one that is off by a capital letter,
    // gives null, which the caller has to check for.
    EXPECT_EQ(provider->GetStageByName("stage 1"), nullptr);
}

TEST_F(GameStagesProviderTest, RefreshCollectsHiddenItemsWithTheRandomOneLast)
{
    Game_StagesProvider* provider = Make(3);
    // A custom stage added after the random one, as the finder does after its build.
    auto* holder = engine::GameObject::CreateChild(provider->gameObject(), "Custom");
    auto* parent = engine::GameObject::CreateChild(holder, "[Stage Parent]");
    auto* custom = engine::GameObject::CreateChild(parent, "[Stage]")->AddComponent<Game_Stage>();
    // The earlier items are inactive by now and must still be found. In the hierarchy the custom
    // stage comes after the random one, yet it takes index 2 and pushes the random item to index
    // 3, at x = 3 * 0.6 = 1.8.
    provider->RefreshItems();
    ASSERT_EQ(provider->GetTotalStages(), 4);
    EXPECT_EQ(provider->GetStageByIndex(2), custom);
    EXPECT_EQ(provider->GetStageByIndex(3), items[2]);
    EXPECT_FLOAT_EQ(items[2]->transform()->localPosition().x, 1.8f);
}

TEST_F(GameStagesProviderTest, AnUnlockedAchievementLiftsTheLockAtTheNextEnabling)
{
    auto* object = engine::GameObject::Create("[Stage]");
    object->SetActive(false);
    auto* lock = engine::GameObject::CreateChild(object, "[Locked]");
    auto* stage = object->AddComponent<Game_Stage>();
    auto* achievement = engine::GameObject::Create("[Achievement]")->AddComponent<Achievement>();
    stage->m_stageIsActive = false;
    stage->m_inactiveHolder = lock;
    stage->m_achievementUnlocker = achievement;

    // The gate still answers no, so this first enabling leaves the stage locked and its lock
    // object showing.
    object->SetActive(true);
    EXPECT_FALSE(stage->m_stageIsActive);
    EXPECT_TRUE(lock->activeSelf());

    achievement->unlocked = true;
    // The gate is asked on enabling, so the object has to go off and on again. No frame is
    // stepped, which means the lock is lifted within the activation itself.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(stage->m_stageIsActive);
    EXPECT_FALSE(lock->activeSelf());
}

TEST_F(GameStagesProviderTest, ADelayedLockCheckWaitsBeforeLooking)
{
    auto* object = engine::GameObject::Create("[Stage]");
    object->SetActive(false);
    auto* lock = engine::GameObject::CreateChild(object, "[Locked]");
    auto* stage = object->AddComponent<Game_Stage>();
    auto* achievement = engine::GameObject::Create("[Achievement]")->AddComponent<Achievement>();
    achievement->unlocked = true;
    stage->m_stageIsActive = false;
    // This moves the check from the enabling to a later time. The achievement is already unlocked,
    // so nothing but the wait can keep the stage locked.
    stage->m_runAtStart = false;
    stage->m_inactiveHolder = lock;
    stage->m_achievementUnlocker = achievement;
    object->SetActive(true);
    // Two steps make 0.5 s, which is still too early, and four more bring it to 1.5 s. The wait
    // has to end between the two; the test does not fix the exact moment.
    engine::Runtime::StepFrames(2, 0.25);
    EXPECT_FALSE(stage->m_stageIsActive);
    engine::Runtime::StepFrames(4, 0.25);
    EXPECT_TRUE(stage->m_stageIsActive);
    EXPECT_FALSE(lock->activeSelf());
}

}  // namespace
