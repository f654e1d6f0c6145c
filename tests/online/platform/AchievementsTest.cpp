/*
 * Checks how an achievement item learns whether its named achievement is unlocked, and what it
 * does when the answer is late or never comes. The item asks the achievements manager held by the
 * platform manager, which keeps results in a cache by name. The platform is chosen by a marker
 * object in the scene, so a test creates the marker first, then the platform manager, then the
 * items. Time moves only through simulated frames, whose number and length decide how far start-up
 * and retries get.
 */
#include "online/platform/Util_AchievementItem.h"
#include "online/platform/Util_AchievementsManager.h"
#include "online/platform/Util_PlatformManager.h"

#include "charts/Game_Track.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/StorePlatform.h"
#include "support/StateTestFixture.h"

namespace statetest {
namespace {

using orvex::Util_AchievementItem;
using orvex::Util_AchievementsManager;
using orvex::Util_PlatformManager;
using VR = Util_PlatformManager::VRPlatform;
using State = Util_PlatformManager::State;

constexpr const char* GATE = "SPIN_CITY_OPEN";

class AchievementsTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        CreateProvider();
        // Start-up without a platform would otherwise ask the game to quit, and several tests here
        // start that way on purpose.
        Util_PlatformManager::settings().exitGameOnNoPlatform = false;
    }

    // The platform manager of a first scene with this marker (none: no platform).
    static void StartPlatform(const char* marker)
    {
        if (marker) {
            auto* go = engine::GameObject::Create(marker);
            if (std::string(marker) == orvex::Util_OculusHelper::OBJECT_NAME)
                go->AddComponent<orvex::Util_OculusHelper>();
            if (std::string(marker) == orvex::Util_SpringboardHelper::OBJECT_NAME)
                go->AddComponent<orvex::Util_SpringboardHelper>();
        }
        // The marker has to exist before the manager, which picks its platform from what it finds.
        // The six frames give the store's replies time to arrive.
        engine::GameObject::Create("[PlatformManager]")->AddComponent<Util_PlatformManager>();
        Frames(6);
    }
    static Util_AchievementItem* Item(const std::string& apiName)
    {
        auto* item = engine::GameObject::Create("Entry")->AddComponent<Util_AchievementItem>();
        // Set before any frame runs, so the item's first request already carries the name.
        item->m_API_Name = apiName;
        return item;
    }
    // The default step is one frame at 72 Hz; a test passes a longer one to cross a wait in few
    // frames.
    static void Frames(int n, double dt = 1.0 / 72.0)
    {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    static engine::AchievementProgress Entry(const std::string& name, bool unlocked, std::uint64_t count = 0)
    {
        engine::AchievementProgress p;
        p.name = name;
        p.isUnlocked = unlocked;
        p.count = count;
        return p;
    }
};

TEST_F(AchievementsTest, WithoutAPlatformEveryItemAnswersLockedAtOnceAndIsCached)
{
    StartPlatform(nullptr);
    ASSERT_EQ(Util_PlatformManager::CurrentVRPlatform(), VR::NONE);
    ASSERT_NE(Util_PlatformManager::Achievements(), nullptr);
    Util_AchievementItem* item = Item(GATE);
    Frames(1);
    EXPECT_TRUE(item->IsCached());
    EXPECT_FALSE(item->IsUnlocked());
    EXPECT_TRUE(Util_PlatformManager::Achievements()->IsResultOnCache(GATE));
    // Zero attempts show that the answer came without a retry.
    EXPECT_EQ(item->CurrentAttempt(), 0);
}

TEST_F(AchievementsTest, HeadsetStoreAnswersTheUnlockStateOfTheNamedAchievement)
{
    auto& store = engine::StorePlatform::Instance();
    store.DefineAchievement({GATE, engine::AchievementType::Simple, 1, 0});
    store.DefineAchievement({"OTHER", engine::AchievementType::Simple, 1, 0});
    StartPlatform(orvex::Util_OculusHelper::OBJECT_NAME);
    ASSERT_EQ(Util_PlatformManager::CurrentVRPlatform(), VR::OCULUS);
    // The unlock is done before either item exists, so their first request already sees it. The
    // second achievement stays locked, to show that the state belongs to the name asked for.
    store.UnlockAchievement(GATE, [](const auto&) {});
    Frames(2);

    Util_AchievementItem* open = Item(GATE);
    Util_AchievementItem* locked = Item("OTHER");
    Frames(4);
    EXPECT_TRUE(open->IsCached());
    EXPECT_TRUE(open->IsUnlocked());
    EXPECT_TRUE(locked->IsCached());
    EXPECT_FALSE(locked->IsUnlocked());
}

TEST_F(AchievementsTest, StoreRepliesAreReadByName)
{
    using Reply = engine::PlatformReply<std::vector<engine::AchievementProgress>>;
    // Cached and answered are separate columns because a reply can answer the caller without
    // leaving anything in the cache.
    struct Case {
        const char* what;
        Reply reply;
        bool cached;
        bool state;
        bool answered;
    };
    Reply error;
    error.error = engine::PlatformError{};
    // In the first row the unlocked entry comes first and the locked one last, so the result is
    // locked. An empty list is cached as locked, but a list that merely lacks the name is not
    // cached.
    const Case cases[] = {
        {"a name listed twice keeps the last entry",
         {std::nullopt, {Entry(GATE, true, 3), Entry(GATE, false, 0)}},
         true,
         false,
         true},
        {"an empty list caches locked", {std::nullopt, {}}, true, false, true},
        {"a list without the name answers locked uncached", {std::nullopt, {Entry("OTHER", true)}}, false, false, true},
        {"an error changes nothing and answers nothing", error, false, false, false},
    };
    for (const Case& c : cases) {
        // A new manager for each row, so that no row finds the result cached by the one before.
        Util_AchievementsManager manager(true);
        int answers = 0;
        // Starts as true because every row that answers expects false; a callback that passed
        // nothing useful on would be noticed.
        bool answer = true;
        manager.OnProgressReply(GATE, c.reply, [&](bool unlocked) {
            ++answers;
            answer = unlocked;
        });
        EXPECT_EQ(manager.IsResultOnCache(GATE), c.cached) << c.what;
        EXPECT_EQ(manager.IsUnlocked(GATE), c.state) << c.what;
        // One answer at most, even when two entries carry the name.
        EXPECT_EQ(answers, c.answered ? 1 : 0) << c.what;
        if (c.answered) {
            EXPECT_EQ(answer, c.state) << c.what;
        }
    }
}

TEST_F(AchievementsTest, SteamNeverAnswersAndAnItemWithoutANameAsksNothing)
{
    Util_AchievementsManager manager(false);
    Util_PlatformManager::SetCurrentVRPlatform(VR::STEAM);
    bool called = false;
    // On Steam the callback is not run and nothing is cached, so a caller must not wait for it.
    manager.CheckForAchievementsUpdates(GATE, [&](bool) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(manager.IsResultOnCache(GATE));

    StartPlatform(nullptr);
    Util_AchievementItem* nameless = Item("");
    Frames(2);
    EXPECT_FALSE(nameless->IsCached());
    // Looks at the cache itself, since a lookup under an empty name would leave an entry there.
    EXPECT_TRUE(Util_PlatformManager::Achievements()->resultsCache.empty());
}

TEST_F(AchievementsTest, ArcadeBuildRetriesHalfASecondApartThenGivesUpForGood)
{
    StartPlatform(orvex::Util_SpringboardHelper::OBJECT_NAME);
    ASSERT_TRUE(Util_PlatformManager::IsForSpringVR());
    // The arcade platform has no achievements manager, so the item finds nobody to ask and goes
    // into its retries.
    ASSERT_EQ(Util_PlatformManager::Achievements(), nullptr);
    engine::LogCapture capture;
    Util_AchievementItem* item = Item(GATE);
    Frames(1);
    EXPECT_EQ(item->CurrentAttempt(), 1);
    Frames(1, 0.45);
    EXPECT_EQ(item->CurrentAttempt(), 1);  // the half second has not passed
    // Twenty frames of 0.25 s make 5 s, while five more attempts half a second apart need about
    // 2.5 s. The count stops at 6 because the item gave up, not because time ran out.
    Frames(20, 0.25);
    EXPECT_EQ(item->CurrentAttempt(), 6);
    EXPECT_EQ(capture.Count(engine::LogType::Error), 1u);
    EXPECT_FALSE(item->IsCached());
    EXPECT_FALSE(item->IsUnlocked());
    // The count is never reset: a later attempt gives up at once.
    item->AttempConnection();
    EXPECT_EQ(item->CurrentAttempt(), 6);
    EXPECT_EQ(capture.Count(engine::LogType::Error), 2u);
}

TEST_F(AchievementsTest, LayoutKeepsItsFirstLookAndTrackTakesTheGateAfterItsWait)
{
    engine::LogCapture capture;
    Util_PlatformManager::SetCurrentVRPlatform(VR::NONE);
    Util_AchievementItem* item = Item(GATE);  // no manager yet: it retries
    auto* wrap = engine::GameObject::Create("Wrap");
    auto* layout = engine::GameObject::Create("Layout")->AddComponent<orvex::Util_AchievementLayoutItem>();
    layout->m_achievementItem = item;
    layout->m_inactiveWrap = wrap;
    // Starts hidden, so that finding it active later can only be the layout's doing.
    wrap->SetActive(false);

    auto* holder = engine::GameObject::Create("Inactive");
    auto* track = engine::GameObject::Create("Track")->AddComponent<orvex::Game_Track>();
    track->m_achievementUnlocker = item;
    track->m_inactiveHolder = holder;
    // One second: after a frame of 0.5 s the holder is still shown, and two more frames bring the
    // total to 1.5 s, past the wait.
    track->m_waitBeforeCheck = 1.0f;
    Frames(1);
    EXPECT_TRUE(wrap->activeSelf());  // locked on its first look

    // The answer comes later and unlocks; the layout does not follow it.
    item->OnAcchievementLookUp(true);
    Frames(2);
    EXPECT_TRUE(wrap->activeSelf());

    // By now the item is unlocked, so the track, which looks after its wait, sees the new state
    // that the layout missed.
    track->StartCoroutine(track->DelayInit());
    Frames(1, 0.5);
    EXPECT_TRUE(holder->activeSelf());
    Frames(2, 0.5);
    EXPECT_TRUE(track->TrackIsActive());
    EXPECT_FALSE(holder->activeSelf());
}

}  // namespace
}  // namespace statetest
