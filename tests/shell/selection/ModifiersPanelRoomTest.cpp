// The modifiers panel of the menu room "1.Room": the song panel's mode keys
// show their mode's rows, and the rows' keys step the settings.
#include "MenuRoomFixture.h"

#include "charts/PacksProvider.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "modes/ModItem.h"
#include "modes/Modifiers.h"
#include "selection/ProfilesManagementController.h"
#include "state/ModifierSelection.h"
#include "ui/widgets/NavBarButtonHelper.h"
#include "ui/widgets/VRKey.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace menutest;
using orvex::Modifiers;
using orvex::VRKey;

// Adds no state of its own; the tests lean on what MenuTest sets up, and the separate type gives
// them a suite name of their own.
class ModifiersPanelRoomTest : public MenuTest {};

TEST_F(ModifiersPanelRoomTest, AModeKeyShowsItsModifiersWhoseKeysStepAndMarkTheSettings)
{
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    Modifiers* modifiers = Modifiers::s_instance;
    ASSERT_NE(modifiers, nullptr) << "the panel stands with the song panel";

    // The panel column is a pointer to member, so a row names a field of Modifiers and is resolved
    // later with modifiers->*c.panel. Mode 0 stands last on purpose: it leaves the normal panel
    // shown, and the accuracy steps after the loop press keys on that panel.
    struct Case {
        const char* modeKey;
        engine::GameObject* Modifiers::*panel;
        const char* rowKey;
        bool rhythmFocussed;
    } cases[] = {{"SetTrackModifierMode(1)", &Modifiers::BoxingPanel, "UpdatePunch(true)", false},
                 {"SetTrackModifierMode(2)", &Modifiers::EndurancePanel, "UpdateSuddenDeath(true)", true},
                 {"SetTrackModifierMode(0)", &Modifiers::NormalPanel, "UpdateAccuracity(true)", true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, c.modeKey)) << c.modeKey;
        engine::GameObject* shown = modifiers->*c.panel;
        EXPECT_EQ(modifiers->CurrentPanel(), shown) << c.modeKey;
        EXPECT_TRUE(shown->activeInHierarchy()) << c.modeKey;
        // The shown panel must be active together with its parents, while the others must be
        // switched off themselves. Testing activeSelf here keeps a hidden parent from making this
        // check pass by accident.
        for (engine::GameObject* other : {modifiers->NormalPanel, modifiers->BoxingPanel, modifiers->EndurancePanel})
            if (other != shown) {
                EXPECT_FALSE(other->activeSelf()) << c.modeKey;
            }
    }

    // On the normal panel: harder accuracy goes into the settings and marks its row.
    ASSERT_EQ(orvex::ModifierSelection::AccuracityRadius(), 0);
    ASSERT_TRUE(VRKey::Press(modifiers->NormalPanel, "UpdateAccuracity(true)"));
    EXPECT_EQ(orvex::ModifierSelection::AccuracityRadius(), 1);
    // The label sits two levels below the object that carries the ModItem, so the row is reached
    // by climbing two parents. A change to that nesting makes GetComponent find nothing, and the
    // assertion below stops the test before row is used.
    auto* row = modifiers->AccurarcityLabel.front()
                    ->transform()
                    ->parent()
                    ->parent()
                    ->gameObject()
                    ->GetComponent<orvex::ModItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->modified);
    // Stepping back takes the radius from 1 to 0, where it started. The mark has to go with it, so
    // it follows the value and not the mere use of a key.
    ASSERT_TRUE(VRKey::Press(modifiers->NormalPanel, "UpdateAccuracity(false)"));
    EXPECT_EQ(orvex::ModifierSelection::AccuracityRadius(), 0);
    EXPECT_FALSE(row->modified);

    // Shown again, the panel focuses its navigation bar on the mode's entry.
    menu->songSelectionPanel->SetActive(false);
    // The mode is set directly while the panel is hidden, so no key press can have moved the
    // focus; only showing the panel again can.
    orvex::ModifierSelection::SetModifiersMode(orvex::OrvexSettings::ModifiersMode::Boxing);
    menu->songSelectionPanel->SetActive(true);
    Frame();
    std::vector<orvex::NavBarButtonHelper*> tabs;
    for (auto* tab : modifiers->gameObject()->GetComponentsInChildren<orvex::NavBarButtonHelper>(true))
        tabs.push_back(tab);
    // The checks below index the tabs by their order in the hierarchy, so the count has to be
    // certain first.
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_FALSE(tabs[0]->Focussed()) << "rhythm";
    EXPECT_TRUE(tabs[1]->Focussed()) << "force";

    // The bar marks the entry used at once.
    ASSERT_TRUE(
        VRKey::Press(modifiers->gameObject()->transform()->Find("NavBar")->gameObject(), "SetTrackModifierMode(0)"));
    // No frame runs between the press and these checks, so the focus and the panel must both
    // change within the press itself.
    EXPECT_TRUE(tabs[0]->Focussed()) << "rhythm";
    EXPECT_FALSE(tabs[1]->Focussed()) << "force";
    EXPECT_EQ(modifiers->CurrentPanel(), modifiers->NormalPanel);
}

// The key named `name` below `root`, greyed (inactive) or not; it fails the test when there is none.
bool Greyed(engine::GameObject* root, const std::string& name)
{
    // A hidden key of the same name is passed over, and the first shown one decides.
    for (auto* key : root->GetComponentsInChildren<orvex::Utils::VRTKButtonHelper>(true))
        if (key->gameObject()->name() == name && key->gameObject()->activeInHierarchy()) return key->isInactive;
    // A gtest ASSERT cannot be used in a function that returns a value, so the failure is recorded
    // by hand. It fails the test even where the caller expects the false returned below.
    ADD_FAILURE() << "no key " << name << " shown";
    return false;
}

TEST_F(ModifiersPanelRoomTest, AKeyThatWouldChangeNothingIsGreyedUntilItWould)
{
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    Modifiers* modifiers = Modifiers::s_instance;
    auto* profiles = orvex::ProfilesManagementController::s_instance;
    ASSERT_NE(modifiers, nullptr);
    ASSERT_NE(profiles, nullptr);
    engine::GameObject* panel = menu->songSelectionPanel;
    engine::GameObject* speedRow = modifiers->NormalPanel->transform()->Find("UpdateSpeed")->gameObject();
    // Root and key are captured by value, so the callables stay valid inside the table. The ASSERT
    // leaves only the lambda when a press fails; the loop that called it goes on.
    const auto press = [](engine::GameObject* root, const char* key) {
        return [root, key] { ASSERT_TRUE(VRKey::Press(root, key)) << key; };
    };
    // In each row the undo uses the very key under test, so the key is seen greyed, then live,
    // then greyed by its own effect. For the speed row that means up one step from the slowest,
    // then back down with "UpdateSpeed(false)".
    struct Case {
        const char* what;
        engine::GameObject* root;
        const char* key;
        std::function<void()> change, undo;  // a change that gives the key something to do, and back
    } cases[] = {
        {"slower speed at the slowest", speedRow, "UpdateSpeed(false)", press(speedRow, "UpdateSpeed(true)"),
         press(speedRow, "UpdateSpeed(false)")},
        {"page 1 of the packs on page 1", panel, "PacksPage1", press(panel, "PacksPage2"), press(panel, "PacksPage1")},
        {"reset of a default profile as it came", panel, "Interface__ResetModifiersToDefault",
         [profiles] { profiles->Interface__SetModifierState(orvex::ProfilesManagementController::Row::RAINBOW); },
         press(panel, "Interface__ResetModifiersToDefault")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The greyed state is read only after a frame has run, here and after both the change and
        // the undo, so the keys have had an update in which to follow the settings.
        Frame();
        EXPECT_TRUE(Greyed(c.root, c.key));
        c.change();
        Frame();
        EXPECT_FALSE(Greyed(c.root, c.key));
        c.undo();
        Frame();
        EXPECT_TRUE(Greyed(c.root, c.key)) << "its use undid the change, and nothing is left for it to do";
    }
    EXPECT_EQ(modifiers->currSpeed, 0);
    EXPECT_EQ(orvex::PacksProvider::s_instance->currentScrollpage, 1);
}

}  // namespace
