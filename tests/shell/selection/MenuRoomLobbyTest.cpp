// What "1.Room" stands for rooms and badges: the player's own badge beside it
// and the lobby space, hidden until a room panel sets it up.
#include "MenuRoomFixture.h"

#include "multiplayer/MultiplayerAvatarPlatform.h"
#include "multiplayer/MultiplayerAvatarPositionController.h"
#include "multiplayer/PlayerDecal.h"
#include "multiplayer/PlayerDecalLibrary.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSettings.h"
#include "ui/colours/PlayerDecalPanel.h"
#include "ui/pause/Game_PauseMenu.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace menutest;

// Opens the menu room and inspects what stands there without pressing a key. The badge test saves
// a badge and a display mode first, then opens the room once per mode and compares the panel's
// badge with the saved data and the sprite library. The lobby test opens the room with no
// multiplayer room joined and checks which platforms are active.
class MenuRoomLobbyTest : public MenuTest {};

TEST_F(MenuRoomLobbyTest, TheOwnBadgeDrawsTheStoredBadgeInTheChosenModeWithTheShippedSprites)
{
    // Our season sets, as the game ships them.
    std::filesystem::copy(std::filesystem::path(ORVEX_SOURCE_DIR) / "content" / "decals", assets() / "decals",
                          std::filesystem::copy_options::recursive);
    const orvex::PlayerDecalData stored = orvex::PlayerDecalData::Preset(2);
    orvex::InfoProviderRecords::SetMultiPlayerDecalData(stored);
    const struct {
        int mode;
        bool shown;
    } cases[] = {{0, false}, {1, true}};
    // Each pass stores its mode before opening the room again, and looks the panel up afresh, so
    // no pointer from the previous opening is used.
    for (const auto& c : cases) {
        orvex::InfoProviderSettings::SetShowSinglePlayerDecal(c.mode);
        OpenAtHome();
        auto* page = engine::Object::FindObjectOfType<orvex::PlayerDecalPanel>(true);
        ASSERT_NE(page, nullptr);
        orvex::PlayerDecal* badge = page->singlePlayerDecal.get();
        ASSERT_NE(badge, nullptr);
        EXPECT_TRUE(badge->isSinglePlayer);
        EXPECT_EQ(badge->shown(), c.shown) << c.mode;
        if (c.shown && stored.background.enabled) {
            // The null check matters beside the comparison below: if the library found no sprite,
            // both sides could be null and would still compare equal.
            EXPECT_NE(badge->background->sprite, nullptr) << "drawn from the shipped sets";
            EXPECT_EQ(badge->background->sprite,
                      orvex::PlayerDecalLibrary::GetBackground(stored.background.season, stored.background.type));
        }
    }
    EXPECT_GE(orvex::PlayerDecalLibrary::GetSeasonMax(), 1);
}

TEST_F(MenuRoomLobbyTest, TheLobbySpaceWaitsHiddenOutsideARoom)
{
    OpenAtHome();
    auto* lobby = orvex::MultiplayerAvatarPositionController::s_instance;
    ASSERT_NE(lobby, nullptr);
    EXPECT_FALSE(lobby->JoinedRoom());
    // At least two platforms are required, so a lobby holding nothing beyond platform 0 fails
    // here.
    ASSERT_GT(lobby->platformsCount, 1);
    for (const auto& platform : lobby->platforms) EXPECT_FALSE(platform->wrap->activeSelf());
    EXPECT_TRUE(lobby->spPlatform->activeSelf());
    EXPECT_EQ(lobby->platforms[0]->GetPositionNoAdjust(), engine::Vector3()) << "platform 0 is where the player stands";
}

}  // namespace
