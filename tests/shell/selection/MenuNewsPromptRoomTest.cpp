#include "MenuRoomFixture.h"

#include "online/ControlNewsUpdates.h"
#include "state/Game_InfoProvider.h"

#include <gtest/gtest.h>

namespace {

using namespace menutest;
using orvex::ControlNewsUpdates;

class MenuNewsPromptRoomTest : public MenuTest {
protected:
    // The menu room of a build without a website, after a finished first
    // run, on a launch where a news prompt is due or not.
    SongSelectionManager* OpenWithPrompt(bool due)
    {
        ControlNewsUpdates::settings().websiteBase.clear();
        MakeLibrary(true);
        FirstRunDone();
        info->SetTimesOpenedBeforeCanShowNews(due ? 2 : 1);
        Game_InfoProvider::SetLastNewsPrompt(0);
        SongSelectionManager* menu = Open();
        for (int i = 0; i < 10; ++i) Frame();
        return menu;
    }
};

TEST_F(MenuNewsPromptRoomTest, ADuePromptOpensTheNewsInsteadOfHomeAndItsContinueOpensHome)
{
    SongSelectionManager* menu = OpenWithPrompt(true);
    ControlNewsUpdates* news = ControlNewsUpdates::s_instance;
    ASSERT_NE(news, nullptr);
    EXPECT_TRUE(ControlNewsUpdates::ForceNewsOpen);
    EXPECT_FALSE(menu->homePanel->activeInHierarchy());
    // The feed fails at once without a website; Continue must show all the same,
    // or the player is left with neither the news nor the home panel.
    EXPECT_TRUE(news->retryButton->activeSelf());
    EXPECT_TRUE(news->continueButton->activeSelf());

    news->Interface__DoTweenToRest();
    Frame();
    EXPECT_FALSE(ControlNewsUpdates::ForceNewsOpen);
    EXPECT_TRUE(menu->homePanel->activeInHierarchy());
    EXPECT_EQ(menu->currentSelectedPanel, Panel::Home);
    EXPECT_FALSE(Game_InfoProvider::ShowNewsPrompt()) << "stamped: not due again today";
}

TEST_F(MenuNewsPromptRoomTest, HomeOpensAsUsualWithoutAPromptAfterASongOrWithoutThePanel)
{
    SongSelectionManager* menu = OpenWithPrompt(false);
    EXPECT_FALSE(ControlNewsUpdates::ForceNewsOpen);
    EXPECT_TRUE(menu->homePanel->activeInHierarchy()) << "no prompt due";

    info->SetTimesOpenedBeforeCanShowNews(2);
    ASSERT_TRUE(Game_InfoProvider::ShowNewsPrompt());
    info->HasBeenInitialized = true;
    menu->OpenSongSelectionMenu(false);
    menu->OpenHomeMenu();
    EXPECT_FALSE(ControlNewsUpdates::ForceNewsOpen);
    EXPECT_TRUE(menu->homePanel->activeInHierarchy()) << "a song was started in this process";

    info->HasBeenInitialized = false;
    engine::Object::Destroy(ControlNewsUpdates::s_instance->gameObject());
    Frame();
    ASSERT_EQ(ControlNewsUpdates::s_instance, nullptr);
    menu->OpenSongSelectionMenu(false);
    menu->OpenHomeMenu();
    EXPECT_FALSE(ControlNewsUpdates::ForceNewsOpen);
    EXPECT_TRUE(menu->homePanel->activeInHierarchy()) << "no news panel";
}

}  // namespace
