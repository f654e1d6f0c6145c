/*
 * Refreshes the song library from its prompt and checks that the stage lists, emptied at once, are
 * filled to their former size when the load ends.
 */
#include "MenuRoomFixture.h"

#include "stages/StagesProvider.h"

#include <gtest/gtest.h>

namespace {

using namespace menutest;

class LibraryRefreshRoomTest : public MenuTest {};

TEST_F(LibraryRefreshRoomTest, TheStageListsAreBuiltAgainOnceTheLibraryIsBack)
{
    SongSelectionManager* menu = OpenAtHome();
    orvex::StagesProvider* stages = orvex::StagesProvider::s_instance;
    ASSERT_NE(stages, nullptr);
    const std::size_t count = stages->stagesList.size();
    ASSERT_GE(count, 1u);  // the random entry at least
    menu->OpenPromptPanel(0);
    menu->OnPromptAccept();
    EXPECT_TRUE(stages->stagesList.empty()) << "emptied with the library";
    // At most 300 frames, so a load that does not end fails the assert below instead of hanging
    // the test.
    for (int i = 0; i < 300 && menu->waitForSongsLoad; ++i) Frame();
    ASSERT_FALSE(menu->waitForSongsLoad);
    EXPECT_EQ(stages->stagesList.size(), count) << "a play after the refresh has its stages";
    EXPECT_EQ(menu->currentSelectedPanel, Panel::SongSelection);
}

}  // namespace
