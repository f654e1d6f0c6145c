// The room panel's power-up settings in the menu room, and the developer
// tuning panels the developer setting places there, used with the laser.
#include "MenuRoomFixture.h"

#include "engine/services/RoomService.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "powerups/PowerupIncompatibleModsPanel.h"
#include "powerups/PowerupModItem.h"
#include "powerups/PowerupSettingsPanel.h"
#include "powerups/tuning/DebugPanel.h"
#include "shell/MenuRoomScene.h"
#include "state/InfoProviderSettings.h"
#include "state/LocalisedText.h"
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

// Drives the power-up panels by pressing their keys by name, where the result of a press tells
// whether the key could be reached. The first two tests enter the lobby and create a room, then
// compare the panel, the shared power-up rules and the events sent through the room service. The
// third opens the menu twice, without and with the tuning flags, and works the tuning panel's
// pages and tabs. Frames are run between steps so that panel changes and key lock-outs pass before
// the next check.
class MenuRoomPowerupPanelTest : public MenuTest {
protected:
    static void Settle()
    {
        for (int i = 0; i < 4; ++i) Frame();
    }
    // Runs 30 frames where Settle runs 4, long enough for a key to take another press after the
    // last one. The slide-in test also uses it to outlast the slide.
    static void PastLockOut()
    {
        for (int i = 0; i < 30; ++i) Frame();
    }
};

TEST_F(MenuRoomPowerupPanelTest, TheHostSwitchesPowerupsFromTheRoomPanel)
{
    // Event 8 goes out through the room panel's controller.
    const auto eights = [] {
        // Counts over the whole list of sent events, so the result is a running total and checks
        // must compare it with an earlier count.
        int n = 0;
        for (const auto& sent : engine::RoomService::Instance().sentEvents()) n += sent.code == 8 ? 1 : 0;
        return n;
    };
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenMultiplayerLobbyMenu"));
    Settle();
    menu->OnCreateRoomEnter("Ours");
    Settle();
    ASSERT_TRUE(menu->multiplayerRoomPanel->activeSelf());
    // Creating the room makes this player its host, which the sends counted below and the hidden
    // host warning at the end rely on.
    ASSERT_TRUE(engine::RoomService::Instance().isMasterClient());
    auto* panel = menu->multiplayerRoomPanel->GetComponentInChildren<orvex::PowerupSettingsPanel>();
    ASSERT_NE(panel, nullptr);
    // The starting total may be more than 1, so later checks build on it. Each ++sends raises the
    // expectation by exactly one: from 2, enabling must give 3 and the shield 4. A key that sent
    // twice, or not at all, would fail.
    int sends = eights();
    EXPECT_GE(sends, 1);  // the panel's start on the host, and the room panel's refresh

    engine::GameObject* root = panel->gameObject();
    ASSERT_TRUE(VRKey::Press(root, "EnableAction"));
    EXPECT_EQ(orvex::InfoProviderSettings::PowerupModeEnabled(), orvex::PowerupMode::Flat);
    EXPECT_FALSE(panel->enableButton->activeSelf());
    EXPECT_TRUE(panel->disableButton->activeSelf());
    EXPECT_EQ(eights(), ++sends);
    PastLockOut();

    // The boosts tab shows its tiles and keeps its focussed look.
    EXPECT_FALSE(VRKey::Press(root, "ToggleShield"));  // behind the attacks tab
    ASSERT_TRUE(VRKey::Press(root, "Boosts"));
    Frame();
    auto* boosts = panel->boostsButton->GetComponent<orvex::NavBarButtonHelper>();
    EXPECT_TRUE(boosts->Focussed());
    EXPECT_EQ(boosts->animator->currentStateName(), "Focussed");
    ASSERT_TRUE(VRKey::Press(root, "ToggleShield"));
    // One press has to leave the shield rule off, and the tile must show the same state as the
    // rule.
    EXPECT_FALSE(PowerupRules::shieldPowerup);
    EXPECT_TRUE(panel->shieldItem->onDisableState);
    EXPECT_EQ(eights(), ++sends);
    PastLockOut();
    ASSERT_TRUE(VRKey::Press(root, "ToggleMultiplier"));
    // The rule and the tile's label are checked separately, since a tile could change its text
    // without the rule following, or the reverse.
    EXPECT_EQ(PowerupRules::scoreMultiplierBonus, 6);
    EXPECT_NE(panel->multiplierItem->label->text().find("6x"), std::string::npos);
    EXPECT_FALSE(panel->hostWarningWrap->activeSelf());
}

TEST_F(MenuRoomPowerupPanelTest, TheIncompatibleModifiersSlideInTakesTheLaserOnlyWhileSlidIn)
{
    const auto sent = [] { return engine::RoomService::Instance().sentEvents().size(); };
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenMultiplayerLobbyMenu"));
    Settle();
    menu->OnCreateRoomEnter("Ours");
    Settle();
    auto* panel = menu->multiplayerRoomPanel->GetComponentInChildren<orvex::PowerupSettingsPanel>();
    ASSERT_NE(panel, nullptr);
    auto* slideIn = panel->GetComponentInChildren<orvex::PowerupIncompatibleModsPanel>(true);
    ASSERT_NE(slideIn, nullptr) << "beside the power-up settings";
    engine::GameObject* root = slideIn->gameObject();
    EXPECT_FALSE(slideIn->Active());
    EXPECT_FALSE(VRKey::Press(root, "DisablePowerupsAction")) << "slid out, its keys are out of reach";

    slideIn->Show();
    Frame();
    // Mode and event count are taken after the slide-in is shown, so anything that showing it
    // changes or sends is not blamed on the keys.
    const orvex::PowerupMode mode = orvex::InfoProviderSettings::PowerupModeEnabled();
    const std::size_t before = sent();
    for (const char* key : {"DisablePowerupsAction", "DisableModsAction"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(VRKey::Press(root, key));
        EXPECT_EQ(orvex::InfoProviderSettings::PowerupModeEnabled(), mode) << "neither choice acts yet";
        EXPECT_EQ(sent(), before);
        // The slide-in must stay active after the first key, or the second key in the loop would
        // be out of reach.
        EXPECT_TRUE(slideIn->Active());
    }
    // Compared with the localised lookup rather than fixed words, so the check holds whatever
    // language is active.
    EXPECT_EQ(slideIn->disablePowerupsButton->GetComponentInChildren<engine::Text>()->text(),
              orvex::LocalisedText::GetString("powerupsTurnOff"));

    slideIn->Toggle();
    PastLockOut();  // longer than the slide
    EXPECT_FALSE(slideIn->Active());
    EXPECT_FALSE(VRKey::Press(root, "DisableModsAction")) << "gone once it has slid out";
}

TEST_F(MenuRoomPowerupPanelTest, TheTuningPanelsStandOnlyWhereTheDeveloperSettingNamesThem)
{
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(engine::GameObject::Find("PowerupTuningPanel"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("SpiralTuningPanel"), nullptr);

    // The flags are set before the menu is opened again, because the panels are expected to be
    // there as a result of that opening.
    orvex::TuningPanels::Get().powerups = true;
    orvex::TuningPanels::Get().spiral = true;
    menu = Open();
    Settle();
    engine::GameObject* tuning = engine::GameObject::Find("PowerupTuningPanel");
    ASSERT_NE(tuning, nullptr);
    ASSERT_NE(engine::GameObject::Find("SpiralTuningPanel"), nullptr);
    auto* panel = tuning->GetComponent<orvex::DebugPanel::DebugPanel>();
    // The exact row count is pinned, so adding or removing a tuning setting means updating this
    // number.
    ASSERT_EQ(panel->SettingItems().size(), 30u);
    orvex::DebugPanel::DebugSettingItem* row = panel->SettingItems().at("zorbitsCount");
    // Eight rows a page: the row's page comes up with the page key, and only
    // that page's rows take the laser.
    engine::Transform* rows = row->transform()->parent();
    std::size_t index = 0;
    while (index < rows->childCount() && rows->GetChild(index) != row->transform()) ++index;
    // An index of 8 or more puts the row beyond the first page, without which the hidden-row
    // checks and the paging below would prove nothing.
    ASSERT_GE(index, 8u);
    EXPECT_FALSE(row->gameObject()->activeInHierarchy());
    EXPECT_FALSE(VRKey::Press(row->gameObject(), "Increase"));
    // Whole division gives the number of page turns: a row at index 17 is on the third page, and
    // 17 / 8 = 2 presses reach it.
    for (std::size_t page = 0; page < index / 8; ++page) {
        ASSERT_TRUE(VRKey::Press(tuning, "PageDown"));
        PastLockOut();
    }
    EXPECT_TRUE(row->gameObject()->activeInHierarchy());
    EXPECT_FALSE(rows->GetChild(0)->gameObject()->activeSelf());
    // Read before the increase because it serves twice: as the base for the raised value and as
    // the value the cooperative tab must still show.
    const int count = PowerupRules::zorbitsCount;
    ASSERT_TRUE(VRKey::Press(row->gameObject(), "Increase"));
    EXPECT_EQ(PowerupRules::zorbitsCount, count + 1);
    EXPECT_EQ(row->m_valueField->text(), std::to_string(count + 1));

    // The cooperative tab's copy of the row, through the laser on the tab.
    ASSERT_TRUE(VRKey::Press(tuning, "RightTab"));
    EXPECT_EQ(panel->CurrentMode(), "cooperative");
    // The same row object is refilled for the new tab. If the count was 3, the increase made it 4
    // in the first mode, while the cooperative tab shows 3, so a change in one mode must not leak
    // into the other.
    EXPECT_EQ(row->m_valueField->text(), std::to_string(count));

    ASSERT_TRUE(VRKey::Press(tuning, "DisablePowerupsTestMode"));
    EXPECT_FALSE(tuning->activeSelf());
}

}  // namespace
