// The room panel's power-up settings in the menu room, and the developer
// tuning panels the developer setting places there, used with the laser.
#include "MenuRoomFixture.h"

#include "engine/services/RoomService.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "powerups/PowerupModItem.h"
#include "powerups/PowerupSettingsPanel.h"
#include "powerups/tuning/DebugPanel.h"
#include "shell/MenuRoomScene.h"
#include "state/MenuRoomHooks.h"
#include "state/PowerupRules.h"
#include "state/TuningPanels.h"
#include "ui/widgets/NavBarButtonHelper.h"
#include "ui/widgets/VRKey.h"

#include <gtest/gtest.h>

namespace {

using namespace menutest;
using orvex::PowerupRules;
using orvex::VRKey;

class MenuRoomPowerupPanelTest : public MenuTest {
protected:
    // Gives the menu four frames to finish a panel change before the test looks for the new panel
    // or its keys.
    static void Settle()
    {
        for (int i = 0; i < 4; ++i) Frame();
    }
    // Waits thirty frames after a press that changed a setting, so that the next setting press is
    // not refused. A tab press needs no such wait: the shield key works one frame after it.
    static void PastLockOut()
    {
        for (int i = 0; i < 30; ++i) Frame();
    }
};

TEST_F(MenuRoomPowerupPanelTest, TheHostSwitchesPowerupsFromTheRoomPanel)
{
    int sends = 0;
    // Counts sends in place of the real event. The count goes from 1 at the panel's start to 2
    // after enabling and 3 after the shield switch.
    orvex::MenuRoomHooks::Get().sendSelectedPowerupsEvent = [&sends] { ++sends; };
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenMultiplayerLobbyMenu"));
    Settle();
    menu->OnCreateRoomEnter("Ours");
    Settle();
    ASSERT_TRUE(menu->multiplayerRoomPanel->activeSelf());
    // Creating the room makes this player the host. The steps below rely on that, and it is why
    // the host warning stays hidden at the end.
    ASSERT_TRUE(engine::RoomService::Instance().isMasterClient());
    auto* panel = menu->multiplayerRoomPanel->GetComponentInChildren<orvex::PowerupSettingsPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(sends, 1);  // the panel's start on the host

    engine::GameObject* root = panel->gameObject();
    ASSERT_TRUE(VRKey::Press(root, "EnableAction"));
    EXPECT_EQ(orvex::Game_InfoProvider::PowerupModeEnabled(), orvex::PowerupMode::Flat);
    // The two buttons swap within the press itself, so exactly one of them shows without a frame
    // in between.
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
    // The shield starts switched on, so one press turns it off, and its tile takes the disabled
    // look at once.
    EXPECT_FALSE(PowerupRules::shieldPowerup);
    EXPECT_TRUE(panel->shieldItem->onDisableState);
    EXPECT_EQ(sends, 3);
    PastLockOut();
    ASSERT_TRUE(VRKey::Press(root, "ToggleMultiplier"));
    EXPECT_EQ(PowerupRules::scoreMultiplierBonus, 6);
    EXPECT_NE(panel->multiplierItem->label->text().find("6x"), std::string::npos);
    EXPECT_FALSE(panel->hostWarningWrap->activeSelf());
}

TEST_F(MenuRoomPowerupPanelTest, TheTuningPanelsStandOnlyWhereTheDeveloperSettingNamesThem)
{
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(engine::GameObject::Find("PowerupTuningPanel"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("SpiralTuningPanel"), nullptr);

    // The flags are set before the room is opened again, because the panels are placed during
    // opening. The new menu pointer replaces the one from the first room.
    orvex::TuningPanels::Get().powerups = true;
    orvex::TuningPanels::Get().spiral = true;
    menu = Open();
    Settle();
    engine::GameObject* tuning = engine::GameObject::Find("PowerupTuningPanel");
    ASSERT_NE(tuning, nullptr);
    ASSERT_NE(engine::GameObject::Find("SpiralTuningPanel"), nullptr);
    auto* panel = tuning->GetComponent<orvex::DebugPanel::DebugPanel>();
    ASSERT_EQ(panel->SettingItems().size(), 30u);
    orvex::DebugPanel::DebugSettingItem* row = panel->SettingItems().at("zorbitsCount");
    // Read before the press, so the checks hold whatever the starting count is.
    const int count = PowerupRules::zorbitsCount;
    ASSERT_TRUE(VRKey::Press(row->gameObject(), "Increase"));
    EXPECT_EQ(PowerupRules::zorbitsCount, count + 1);
    EXPECT_EQ(row->m_valueField->text(), std::to_string(count + 1));

    // The cooperative tab's copy of the row, through the laser on the tab.
    ASSERT_TRUE(VRKey::Press(tuning, "RightTab"));
    EXPECT_EQ(panel->CurrentMode(), "cooperative");
    // The row object is the same but now shows the cooperative mode's own value. The increase made
    // on the first tab is not carried over, so the starting count is back.
    EXPECT_EQ(row->m_valueField->text(), std::to_string(count));

    ASSERT_TRUE(VRKey::Press(tuning, "DisablePowerupsTestMode"));
    EXPECT_FALSE(tuning->activeSelf());
}

}  // namespace
