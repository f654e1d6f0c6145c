// The room panel's power-up settings in the menu room, used with the laser.
#include "MenuRoomFixture.h"

#include "engine/services/RoomService.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "powerups/PowerupModItem.h"
#include "powerups/PowerupSettingsPanel.h"
#include "shell/MenuRoomScene.h"
#include "state/MenuRoomHooks.h"
#include "state/PowerupRules.h"
#include "ui/widgets/NavBarButtonHelper.h"
#include "ui/widgets/VRKey.h"

#include <gtest/gtest.h>

namespace {

using namespace menutest;
using orvex::PowerupRules;
using orvex::VRKey;

class MenuRoomPowerupPanelTest : public MenuTest {
protected:
    static void Settle()
    {
        for (int i = 0; i < 4; ++i) Frame();
    }
    static void PastLockOut()
    {
        for (int i = 0; i < 30; ++i) Frame();
    }
};

TEST_F(MenuRoomPowerupPanelTest, TheHostSwitchesPowerupsFromTheRoomPanel)
{
    int sends = 0;
    orvex::MenuRoomHooks::Get().sendSelectedPowerupsEvent = [&sends] { ++sends; };
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenMultiplayerLobbyMenu"));
    Settle();
    menu->OnCreateRoomEnter("Ours");
    Settle();
    ASSERT_TRUE(menu->multiplayerRoomPanel->activeSelf());
    ASSERT_TRUE(engine::RoomService::Instance().isMasterClient());
    auto* panel = menu->multiplayerRoomPanel->GetComponentInChildren<orvex::PowerupSettingsPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(sends, 1);  // the panel's start on the host

    engine::GameObject* root = panel->gameObject();
    ASSERT_TRUE(VRKey::Press(root, "EnableAction"));
    EXPECT_EQ(orvex::Game_InfoProvider::PowerupModeEnabled(), orvex::PowerupMode::Flat);
    EXPECT_FALSE(panel->enableButton->activeSelf());
    EXPECT_TRUE(panel->disableButton->activeSelf());
    EXPECT_EQ(sends, 2);
    PastLockOut();

    // The boosts tab shows its tiles and keeps its focussed look.
    EXPECT_FALSE(VRKey::Press(root, "ToggleShield"));  // behind the attacks tab
    ASSERT_TRUE(VRKey::Press(root, "Boosts"));
    Frame();
    auto* boosts = panel->boostsButton->GetComponent<orvex::NavBarButtonHelper>();
    EXPECT_TRUE(boosts->Focussed());
    EXPECT_EQ(boosts->animator->currentStateName(), "Focussed");
    ASSERT_TRUE(VRKey::Press(root, "ToggleShield"));
    EXPECT_FALSE(PowerupRules::shieldPowerup);
    EXPECT_TRUE(panel->shieldItem->onDisableState);
    EXPECT_EQ(sends, 3);
    PastLockOut();
    ASSERT_TRUE(VRKey::Press(root, "ToggleMultiplier"));
    EXPECT_EQ(PowerupRules::scoreMultiplierBonus, 6);
    EXPECT_NE(panel->multiplierItem->label->text().find("6x"), std::string::npos);
    EXPECT_FALSE(panel->hostWarningWrap->activeSelf());
}

}  // namespace
