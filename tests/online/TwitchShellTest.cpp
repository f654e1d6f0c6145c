/*
 * Checks the stream bot, the audience bot and the viewer name banner inside a running scene. Both
 * bots keep one instance in a static and remove later ones, so the fixture resets these statics
 * before and after each test. Time passes only through Frames: short steps let components start,
 * and steps of 0.25 s carry the coroutine and the banner through waits of several seconds.
 */
#include "online/GameChangerBot.h"
#include "online/TwitchBot.h"
#include "online/views/TwitchNameManager.h"

#include "chartdata/Chart.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "support/StateTestFixture.h"

namespace statetest {
namespace {

using orvex::GameChangerBot;
using orvex::TwitchBot;
using orvex::Util::View::TwitchNameManager;

class TwitchShellTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        CreateProvider();
        TwitchBot::ResetStatics();
        GameChangerBot::ResetStatics();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse, so the bots' statics are gone before the base tears down its
        // own state.
        TwitchBot::ResetStatics();
        GameChangerBot::ResetStatics();
        StateTest::TearDown();
    }
    static void Frames(int n, double dt = 1.0 / 72.0)
    {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
};

TEST_F(TwitchShellTest, BotAnswersItsFixedValuesAndFindsNoSong)
{
    auto* bot = engine::GameObject::Create("[TwitchBot]")->AddComponent<TwitchBot>();
    Frames(1);
    orvex::Chart chart;
    for (int count : {0, 1, 500}) EXPECT_EQ(TwitchBot::GetRequiredBits(count), -1);
    const TwitchBot::SearchResult found = bot->SearchSongsByName("Lantern Run", {&chart});
    EXPECT_EQ(found.Song, nullptr);
    EXPECT_FALSE(found.Found);
    EXPECT_FALSE(found.Duplicate);
    EXPECT_TRUE(bot->GetSongsInQueue().empty());
    EXPECT_TRUE(TwitchBot::GetColors(6, 0.1f).empty());
    // Adding leaves the queue empty, so a caller cannot expect to find the chart in
    // GetSongsInQueue afterwards.
    TwitchBot::QueueAdd(&chart, false, "viewer");
    EXPECT_TRUE(bot->GetSongsInQueue().empty());
}

TEST_F(TwitchShellTest, FirstBotIsKeptAcrossScenesAndALaterOneRemovesItself)
{
    EXPECT_FALSE(TwitchBot::IsPrismaticModEnable());
    TwitchBot::SetIsPrismaticModEnable(true);  // no instance: nothing to set
    auto* first = engine::GameObject::Create("[TwitchBot]")->AddComponent<TwitchBot>();
    Frames(1);
    ASSERT_EQ(TwitchBot::GetInstance(), first);
    // Still false although it was set to true above: a value set without an instance is not
    // remembered for the next one.
    EXPECT_FALSE(TwitchBot::IsPrismaticModEnable());
    TwitchBot::SetIsPrismaticModEnable(true);
    EXPECT_TRUE(TwitchBot::IsPrismaticModEnable());

    // The new scene brings its own bot, so two exist for a moment after loading. The frames that
    // follow give the later one time to remove itself; the instance check shows which of them
    // stayed.
    engine::SceneManager::RegisterScene("Next",
                                        [] { engine::GameObject::Create("[TwitchBot]")->AddComponent<TwitchBot>(); });
    engine::SceneManager::LoadScene("Next");
    Frames(3);
    EXPECT_EQ(TwitchBot::GetInstance(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<TwitchBot>().size(), 1u);

    // The hub's clearing forgets it, as every scene singleton.
    ClearStaticRefs();
    EXPECT_EQ(TwitchBot::GetInstance(), nullptr);
}

TEST_F(TwitchShellTest, AudienceShellConnectsToNothingAndOnlyFlagsItsWait)
{
    auto* bot = engine::GameObject::Create("[GameChanger]")->AddComponent<GameChangerBot>();
    auto* second = engine::GameObject::Create("[GameChanger 2]")->AddComponent<GameChangerBot>();
    Frames(1);
    EXPECT_EQ(GameChangerBot::GetInstance(), bot);
    EXPECT_EQ(engine::Object::FindObjectsOfType<GameChangerBot>().size(), 1u);
    (void)second;

    // The coroutine runs up to its first wait inside StartCoroutine, so the flag is up before a
    // frame has passed. It is still up after 16 x 0.25 = 4 s and down after 5.5 s, with no session
    // made.
    bot->StartCoroutine(bot->Connect());
    EXPECT_TRUE(GameChangerBot::connecting);
    Frames(16, 0.25);
    EXPECT_TRUE(GameChangerBot::connecting);
    Frames(6, 0.25);
    EXPECT_FALSE(GameChangerBot::connecting);
    EXPECT_FALSE(GameChangerBot::sessionCreated);
}

TEST_F(TwitchShellTest, NameBannerHidesThreeSecondsAfterTheLastName)
{
    auto* root = engine::GameObject::Create("[TwitchName]");
    auto* banner = root->AddComponent<TwitchNameManager>();
    banner->NameObject = engine::GameObject::Create("Name");
    banner->AnimateIn = engine::GameObject::Create("In");
    banner->AnimateIn360 = engine::GameObject::Create("In360");
    banner->NameText = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
    // Hidden first, so that the checks show what UpdateName switches on. Its flag chooses between
    // the two animations: false shows AnimateIn and leaves AnimateIn360 alone.
    for (engine::GameObject* go : {banner->NameObject, banner->AnimateIn, banner->AnimateIn360}) go->SetActive(false);
    Frames(1);

    banner->UpdateName("ana", false);
    EXPECT_EQ(banner->NameText->text(), "ana");
    EXPECT_TRUE(banner->NameObject->activeSelf());
    EXPECT_TRUE(banner->AnimateIn->activeSelf());
    EXPECT_FALSE(banner->AnimateIn360->activeSelf());
    Frames(8, 0.25);
    // The second name comes 2 s after the first. Another 2 s later the first name's time would be
    // over, but the banner still shows; after 1.5 s more, 3.5 s from the second name, it is
    // hidden.
    banner->UpdateName("bo", true);  // restarts the three seconds
    Frames(8, 0.25);
    EXPECT_TRUE(banner->NameObject->activeSelf());
    Frames(6, 0.25);
    EXPECT_FALSE(banner->NameObject->activeSelf());
    EXPECT_FALSE(banner->AnimateIn->activeSelf());
}

}  // namespace
}  // namespace statetest
