/*
 * Drives the tutorial panel as the song menu would and checks its lock animations, its confirm and
 * cancel actions and its display switch. A fake song selection is registered before the panel
 * exists, so the panel can find it and hand itself over; the fake then counts the calls it
 * receives. The locks are compared by the name of the state they last showed. Progress comes from
 * the stored unlock level, which the tests raise between shows. The switch is followed through to
 * the settings file.
 */
#include "modes/spiral/SpiralTutorialPanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingletons.h"
#include "engine/ui/Toggle.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "support/StateTestFixture.h"

namespace {

using orvex::InfoProviderSettings;
using orvex::InfoProviderStatics;
using orvex::ModifierSelection;
using orvex::SpiralPanelSongSelection;
using orvex::SpiralPanelView;
using orvex::Spiral::SpiralIntensityLock;
using orvex::Spiral::SpiralTutorialPanel;

// Stands in for the song menu and counts the panel's calls. The sort panel's toggle really flips
// sortOpen, so a toggle too many would show up as an open panel.
class FakeSelection : public SpiralPanelSongSelection {
public:
    static inline FakeSelection* s_instance = nullptr;
    SpiralPanelView* panel = nullptr;
    int plays = 0, practicePlays = 0, keyboardsHidden = 0, sortToggles = 0;
    bool sortOpen = true;
    void SetSpiralTutorialPanelObject(SpiralPanelView* p) override
    {
        // The first panel to register is kept; a later one doesn't replace it.
        if (!panel) panel = p;
    }
    void HideKeyboard() override { ++keyboardsHidden; }
    void HideExperiencePrePlayPanel() override {}
    bool IsSongListSortFilterPanelActive() const override { return sortOpen; }
    void ToggleSongListSortFilterPanel() override
    {
        ++sortToggles;
        sortOpen = !sortOpen;
    }
    void PlaySelectedSong(bool) override { ++plays; }
    void SongSelectionPracticePlayButtonAction() override { ++practicePlays; }
};

class SpiralTutorialPanelTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        InfoProviderStatics::Create();
        // The pointer has to be set again for each test, because the selection is a member of the
        // fixture and every test has its own.
        FakeSelection::s_instance = &selection;
        engine::SceneSingletons::Register<FakeSelection, SpiralPanelSongSelection>(&FakeSelection::s_instance);
        auto* object = engine::GameObject::Create("Spiral Panel");
        panel = object->AddComponent<SpiralTutorialPanel>();
        // Addresses of the panel's own pointer fields, so the loop can fill each with a new child
        // component.
        SpiralIntensityLock** locks[] = {&panel->mildLock, &panel->styledLock, &panel->wildLock};
        for (SpiralIntensityLock** lock : locks)
            *lock = engine::GameObject::CreateChild(object, "Lock")->AddComponent<SpiralIntensityLock>();
        panel->toggleWrap = engine::GameObject::CreateChild(object, "Switch");
        panel->displayToggle = panel->toggleWrap->AddComponent<engine::Toggle>();
        engine::Runtime::Step(0.02);
    }
    // Sixty frames of 0.02 s give the locks 1.2 s to reach the state they will show.
    void ShowAndWait(bool practice = false)
    {
        panel->Show(practice);
        engine::Runtime::StepFrames(60, 0.02);
    }
    // The value of ShowSpiralTutorialPanel in the saved settings file.
    std::string SavedSwitch() const
    {
        const std::string text = orvex::testing::readFile(data() / "settings.bin");
        // Finds the quoted key, skips the colon and spaces after it, and reads up to a comma,
        // brace or line end: a saved key followed by ": false," gives "false". A key that isn't in
        // the file gives an empty string.
        std::size_t at = text.find("\"ShowSpiralTutorialPanel\"");
        if (at == std::string::npos) return "";
        at = text.find_first_not_of(" :", text.find(':', at));
        return text.substr(at, text.find_first_of(",}\n", at) - at);
    }
    std::array<std::string, 3> Locks() const
    {
        return {panel->mildLock->shown, panel->styledLock->shown, panel->wildLock->shown};
    }

    FakeSelection selection;
    SpiralTutorialPanel* panel = nullptr;
};

TEST_F(SpiralTutorialPanelTest, UnlocksAndPassesAnimateOnceAsTheUnlockLevelGrows)
{
    EXPECT_EQ(selection.panel, static_cast<SpiralPanelView*>(panel));
    ShowAndWait();
    EXPECT_EQ(Locks(), (std::array<std::string, 3>{"Unlock", "", ""}));
    // Nothing passed yet: the switch stays hidden.
    EXPECT_FALSE(panel->toggleWrap->activeSelf());
    // The unlock has been played once, so a second show at the same level goes straight to the
    // settled state.
    ShowAndWait();
    EXPECT_EQ(Locks()[0], "Unlocked");

    // After a Mild song the unlock level is 2.
    ModifierSelection::SetSpiralUnlockLevel(2);
    ShowAndWait();
    // One step up changes two locks in the same show: Mild is passed while Styled is unlocked.
    EXPECT_EQ(Locks(), (std::array<std::string, 3>{"Pass", "Unlock", ""}));
    EXPECT_TRUE(panel->toggleWrap->activeSelf());
    ShowAndWait();
    EXPECT_EQ(Locks(), (std::array<std::string, 3>{"Passed", "Unlocked", ""}));

    // After a Wild song all three are passed.
    ModifierSelection::SetSpiralUnlockLevel(4);
    ShowAndWait();
    // The level jumps from 2 to 4, so Wild goes directly to Pass without an Unlock of its own,
    // while Mild, passed earlier, doesn't animate again.
    EXPECT_EQ(Locks(), (std::array<std::string, 3>{"Passed", "Pass", "Pass"}));
}

TEST_F(SpiralTutorialPanelTest, ShowingClosesTheMenusPanelsAndConfirmPlaysOnlyWhileShown)
{
    // Not shown yet, so confirming must start neither kind of play.
    panel->ConfirmAction();
    EXPECT_EQ(selection.plays + selection.practicePlays, 0);
    ShowAndWait(true);
    EXPECT_EQ(selection.keyboardsHidden, 1);
    EXPECT_FALSE(selection.sortOpen);
    panel->ConfirmAction();
    // The practice flag given to Show decides which play action Confirm takes.
    EXPECT_EQ(selection.practicePlays, 1);
    EXPECT_TRUE(panel->Active());
    panel->CancelAction();
    EXPECT_FALSE(panel->Active());
    EXPECT_EQ(panel->shown, "Hide");
    // Toggle brings the hidden panel back without the practice flag, so the next confirm starts
    // ordinary play.
    panel->Toggle();
    panel->ConfirmAction();
    EXPECT_EQ(selection.plays, 1);
    panel->gameObject()->SetActive(false);
    // Switching the object off ends the active state even without a cancel.
    EXPECT_FALSE(panel->Active());
}

TEST_F(SpiralTutorialPanelTest, TheSwitchStoresTheChoiceAndSavesAtOnce)
{
    // The switch is inverted: on means that the panel should not be shown, so false is stored. No
    // frame is stepped before the file is read, so the save has to happen inside the change
    // itself.
    panel->displayToggle->setIsOn(true);
    EXPECT_FALSE(InfoProviderSettings::ShowSpiralTutorialPanel());
    EXPECT_EQ(SavedSwitch(), "false");
    panel->displayToggle->setIsOn(false);
    EXPECT_TRUE(InfoProviderSettings::ShowSpiralTutorialPanel());
    EXPECT_EQ(SavedSwitch(), "true");
}

}  // namespace
