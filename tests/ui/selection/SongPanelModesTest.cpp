/*
 * Drives the song panel's mode, spin, spiral and profile controls through `menu` and reads the
 * result back from Game_InfoProvider and `info`. Settings arrive by two routes: keys that write
 * one at once, and a modifiers profile whose eleven values UpdateSelectedModifiersFromProfile
 * turns into play settings. Both routes write the same static settings, so a later write replaces
 * an earlier one, and the tests often start from the opposite value to make the change visible.
 * Waits such as the one after a modifier click pass only while Run moves the clock.
 */
#include "ui/selection/SongPanelFixture.h"

#include "selection/ProfilesManagementController.h"
#include "selection/profiles/MenuPanelsContent.h"
#include "state/Game_InfoProvider.h"

#include <gtest/gtest.h>

namespace {

using orvex::Game_InfoProvider;
using orvex::ModifiersProfile;
using orvex::RotationMode;
using orvex::SongSelectionManager;
using orvex::SpiralIntensity;
using Mode = orvex::OrvexSettings::ModifiersMode;
using SongPanelModesTest = songpaneltest::SongPanelTest;

TEST_F(SongPanelModesTest, ModeKeysChooseTheModeAndMarkTheirKey)
{
    // Key 9 has no mode of its own and falls to Normal with key 0 marked. The row before it has
    // already set Normal, so there the recorded panel call is what shows that the key was handled.
    const struct {
        int key;
        Mode mode;
        int marked;
    } cases[] = {{1, Mode::Boxing, 1},
                 {2, Mode::Challenge, 2},
                 {3, Mode::BossFight, 3},
                 {0, Mode::Normal, 0},
                 {9, Mode::Normal, 0}};
    // The play mode's modifiers panel, asked to show the mode it is switched to.
    std::vector<Mode> panelShows;
    // The callback reads the mode at the moment it is called, so the menu must store the new mode
    // before it calls the panel. The other order would record the mode of the row before.
    menu->setModifiersActivePanel = [&] { panelShows.push_back(Game_InfoProvider::ModifiersMode()); };
    for (const auto& c : cases) {
        // Emptied for each key, so the comparison with a one-element vector below also proves that
        // the panel was called exactly once.
        panelShows.clear();
        menu->SetTrackModifierMode(c.key);
        EXPECT_EQ(Game_InfoProvider::ModifiersMode(), c.mode) << "key " << c.key;
        // The chosen key is the one with the inactive look: after key 2, keys[2].inactive is true
        // and it is false for keys 0, 1 and 3.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(keys[static_cast<std::size_t>(k)].inactive, k == c.marked) << "key " << c.key;
        EXPECT_EQ(panelShows, std::vector<Mode>{c.mode}) << "key " << c.key;
    }
}

TEST_F(SongPanelModesTest, HoverShowsTheDescriptionOfAnotherModeOnly)
{
    // The current mode has to be known first, because the hover compares its key with it: key 0
    // explains nothing here only because mode 0 is set.
    menu->SetTrackModifierMode(0);
    menu->ShowModifierModeDescription(0);
    EXPECT_FALSE(menu->modesDescriptionWrapper->activeSelf()) << "the current mode's key explains nothing";
    EXPECT_TRUE(menu->modesWrapper->activeSelf());

    menu->ShowModifierModeDescription(2);
    EXPECT_TRUE(menu->modesDescriptionWrapper->activeSelf());
    EXPECT_FALSE(menu->modesWrapper->activeSelf()) << "the keys hide while the pointer stays";
    EXPECT_TRUE(menu->challengeDescriptionWindow->activeSelf());
    // The pointer goes from key 2 straight to key 1 without a hide between them, so showing one
    // description must also close the one before.
    menu->ShowModifierModeDescription(1);
    EXPECT_FALSE(menu->challengeDescriptionWindow->activeSelf());
    EXPECT_TRUE(menu->boxingDescriptionWindow->activeSelf());

    menu->HideModifierModeDescription();
    EXPECT_FALSE(menu->boxingDescriptionWindow->activeSelf());
    EXPECT_FALSE(menu->modesDescriptionWrapper->activeSelf());
    EXPECT_TRUE(menu->modesWrapper->activeSelf());
}

TEST_F(SongPanelModesTest, SubModeMarksItsGroup)
{
    std::array<songpaneltest::KeyLook, 4> groups{};
    // The null entry stands for an unassigned slot, which marking has to pass over.
    menu->normalSubmodes = {&groups[0], nullptr, &groups[1]};
    menu->challengeSubmodes = {&groups[2], &groups[3]};
    // The number picks a whole list, not a position in one: sub-mode 2 marks both entries of
    // challengeSubmodes and clears groups[1], although that one sits at index 2 of normalSubmodes.
    menu->SetTrackModifierSubMode(2);
    EXPECT_EQ(Game_InfoProvider::ModfierSubMode(), 2);
    EXPECT_FALSE(groups[0].inactive);
    EXPECT_FALSE(groups[1].inactive);
    EXPECT_TRUE(groups[2].inactive);
    EXPECT_TRUE(groups[3].inactive);
    // Going back to 0 has to clear the challenge list as well as mark the normal one, since the
    // marks of the last choice are still set.
    menu->SetTrackModifierSubMode(0);
    EXPECT_TRUE(groups[0].inactive);
    EXPECT_FALSE(groups[3].inactive);
}

TEST_F(SongPanelModesTest, SpinAmountsMoveTheStagePreviewAndStylesDoNot)
{
    menu->EnableQuarterSpinModeButton();
    EXPECT_EQ(Game_InfoProvider::RotationModeEnabled(), RotationMode::QUARTER);
    EXPECT_EQ(Preview(), "Spin Stage");
    // Renaming the stage in the list makes a refresh visible: the preview keeps the old text until
    // something builds it again from lists[1].
    stages.lists[1][0].name = "Renamed";
    // Three style changes in a row; the last one wins and leaves the mild style, kept as 2.
    menu->EnableSpinChallengeMode();
    menu->DisableSpinChallengeMode();
    menu->EnableSpinMildMode();
    EXPECT_EQ(Game_InfoProvider::SpinChallengeModeEnabled(), 2);
    EXPECT_EQ(Preview(), "Spin Stage") << "a style change leaves the preview";
    // Another spin amount stays on the same stage list but builds the preview again, so the new
    // name appears.
    menu->EnablePlusSpinModeButton();
    EXPECT_EQ(Preview(), "Renamed");
    // With no spin the preview goes back to the normal list, and the spiral below takes it to the
    // spiral list.
    menu->DisableSpinModeButton();
    EXPECT_EQ(Preview(), "Normal Stage");
    menu->SetSpiralMode(true, SpiralIntensity::Mild);
    EXPECT_EQ(Preview(), "Spiral Stage");
}

TEST_F(SongPanelModesTest, ABurstOfModifierClicksAppliesAndReloadsOnceHalfASecondAfterTheLast)
{
    // Slot 1 is no-fail, so NotLoseMode can tell at the end whether this profile was applied.
    info->SetCurrentSelectedModifiersProfile(Profile({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    menu->SetTrackModifierMode(1);  // force with the keys
    // Anything the set-up left waiting gets its half second here, before reloadTimes is emptied,
    // so what is recorded later comes from the clicks.
    Run(0.5);
    reloadTimes.clear();
    const double start = engine::Time::time();
    orvex::SingleModifier noFail;
    noFail.name = "modsNoFailLabel";
    noFail.currentValueIndex = 1;
    // The clicks fall at 0, 0.2 and 0.4 s, and the loop ends at 0.6 s. A wait that was not
    // restarted would have run out at 0.5 s, so the empty reloadTimes below shows that each click
    // starts it again.
    for (int click = 0; click < 3; ++click) {
        menu->OnModifierItemClicked(noFail);
        Run(0.2);
    }
    EXPECT_TRUE(reloadTimes.empty());
    EXPECT_EQ(Game_InfoProvider::ModifiersMode(), Mode::Boxing) << "nothing applied before the wait is over";
    // Runs to 1.1 s, past the expected reload at 0.9 s, with time left for a second reload to show
    // up if there were one.
    Run(0.5);
    ASSERT_EQ(reloadTimes.size(), 1u);
    // The tolerance is needed because the reload happens on a frame, not at the exact moment the
    // wait ends.
    EXPECT_NEAR(reloadTimes[0] - start, 0.4 + 0.5, 0.06) << "0.5 s after the third click";
    EXPECT_EQ(Game_InfoProvider::ModifiersMode(), Mode::Challenge) << "a RHYTHM profile plays in challenge mode";
    EXPECT_TRUE(Game_InfoProvider::NotLoseMode());
}

TEST_F(SongPanelModesTest, ProfileValuesBecomeThePlaySettings)
{
    // The level caps the spiral that a profile asks for: at level 1 the value 3 in the fourth case
    // comes out as Mild.
    info->SetSpiralUnlockLevel(1);
    struct Case {
        const char* what;
        // Slot 0 is the spin amount, slot 9 its style and slot 10 the spiral; these cases leave
        // the slots between at zero.
        std::vector<std::int32_t> values;
        orvex::GameplayType type;
        RotationMode spin;
        // The style as it is read back. Profile values 1 and 2 become 0 and 1, while 0 and 5 both
        // become 2, the mild style.
        int style;
        SpiralIntensity stored;  // the spiral as kept, spin or not
        // Whether the spiral is played. A spin takes precedence, so the last case keeps Mild in
        // `info` while SpiralModeEnabled is false.
        bool spiralPlay;
    };
    const Case cases[] = {
        {"spin 7 is no spin",
         {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         orvex::GameplayType::RHYTHM,
         RotationMode::NONE,
         2,
         SpiralIntensity::None,
         false},
        {"style 5 is mild",
         {2, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0},
         orvex::GameplayType::RHYTHM,
         RotationMode::HALF,
         2,
         SpiralIntensity::None,
         false},
        {"styled",
         {3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
         orvex::GameplayType::FORCE,
         RotationMode::FULL,
         0,
         SpiralIntensity::None,
         false},
        {"spiral 3 over level 1 is mild",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3},
         orvex::GameplayType::RHYTHM,
         RotationMode::NONE,
         2,
         SpiralIntensity::Mild,
         true},
        {"spin and spiral both kept",
         {4, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1},
         orvex::GameplayType::RHYTHM,
         RotationMode::PLUS,
         1,
         SpiralIntensity::Mild,
         false},
    };
    // The cases run on one shared state, so each has to overwrite what the last one left: the
    // fourth must clear the FULL spin and style 0 of the third.
    for (const Case& c : cases) {
        info->SetCurrentSelectedModifiersProfile(Profile(c.values, c.type));
        menu->UpdateSelectedModifiersFromProfile();
        EXPECT_EQ(Game_InfoProvider::RotationModeEnabled(), c.spin) << c.what;
        EXPECT_EQ(Game_InfoProvider::SpinChallengeModeEnabled(), c.style) << c.what;
        EXPECT_EQ(info->currentSpiralIntensity, c.stored) << c.what;
        EXPECT_EQ(Game_InfoProvider::SpiralModeEnabled(), c.spiralPlay) << c.what;
        // The profile's type alone decides the mode here: FORCE plays as Boxing with a punch
        // threshold of 2, RHYTHM as Challenge with 0.
        const bool force = c.type == orvex::GameplayType::FORCE;
        EXPECT_EQ(Game_InfoProvider::ModifiersMode(), force ? Mode::Boxing : Mode::Challenge) << c.what;
        EXPECT_EQ(Game_InfoProvider::NotePunchThreshold(), force ? 2 : 0) << c.what;
    }

    // Slots 1 to 8 are all non-zero, so the switches and levels checked below have to be read from
    // the profile. Two of the levels use 2, which a plain on/off reading would lose.
    info->SetCurrentSelectedModifiersProfile(Profile({0, 1, 1, 1, 2, 1, 1, 2, 1, 0, 0}));
    // Set to 1 beforehand so that the 0 at the end can only come from the update, which resets the
    // radius although no slot holds it.
    Game_InfoProvider::SetAccuracityRadius(1);
    menu->UpdateSelectedModifiersFromProfile();
    EXPECT_TRUE(Game_InfoProvider::NotLoseMode());
    EXPECT_FALSE(Game_InfoProvider::Obstacles()) << "the value 1 is walls off";
    EXPECT_TRUE(Game_InfoProvider::HoloMode());
    EXPECT_EQ(Game_InfoProvider::SpeedLevel(), 2);
    EXPECT_TRUE(Game_InfoProvider::RainbowMode());
    EXPECT_EQ(Game_InfoProvider::SuddenDeath(), 1);
    EXPECT_EQ(Game_InfoProvider::NoteSize(), 2);
    EXPECT_EQ(Game_InfoProvider::VanishMode, 1);
    EXPECT_EQ(Game_InfoProvider::AccuracityRadius(), 0) << "no profile keeps hard accuracy";
}

TEST_F(SongPanelModesTest, TheProfilesPanelsSelectionIsWhatIsApplied)
{
    auto* object = engine::GameObject::Create("ProfilesPanel");
    // The object stays off until both lists are filled, so the controller starts with its profiles
    // and rows in place.
    object->SetActive(false);
    auto* profiles = object->AddComponent<orvex::ProfilesManagementController>();
    profiles->defaultModifiersProfiles = orvex::MenuPanelsContent::DefaultProfiles();
    profiles->md_ModifiersItemList = orvex::MenuPanelsContent::ModifierRows();
    object->SetActive(true);
    // The settings get an all-zero profile first, so no-fail and rainbow notes can come only from
    // the panel's selection.
    info->SetCurrentSelectedModifiersProfile(Profile({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    profiles->Interface__OnDefaultProfileClick(1);  // the no-fail default
    profiles->Interface__SetModifierState(5);       // and rainbow notes
    // The update takes the panel's current selection instead of the profile in `info`, then stores
    // it there. The slot changed by hand travels with it, and the profile keeps the name of the
    // default it started from.
    menu->UpdateSelectedModifiersFromProfile();
    EXPECT_TRUE(Game_InfoProvider::NotLoseMode());
    EXPECT_TRUE(Game_InfoProvider::RainbowMode());
    EXPECT_EQ(info->CurrentSelectedModifiersProfile().ModIndexValue,
              profiles->currentSelectedModifiersProfile.ModIndexValue)
        << "the settings keep the copy";
    EXPECT_EQ(info->CurrentSelectedModifiersProfile().Name, "Relaxed");
}

TEST_F(SongPanelModesTest, AShortOrMissingProfileLogsAndPlaysTheSafeDefaults)
{
    // Two unusable profiles: ten values, one short of the eleven slots, and no list at all. The
    // ten are all 1, so a partial read would turn no-fail on and walls off; neither may happen.
    for (std::optional<std::vector<std::int32_t>> values :
         {std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>(10, 1)),
          std::optional<std::vector<std::int32_t>>()}) {
        // These four settings start as the opposite of the defaults checked below, so leaving them
        // untouched would fail the test.
        Game_InfoProvider::SetNotLoseMode(true);
        Game_InfoProvider::SetObstacles(false);
        Game_InfoProvider::SetRotationModeEnabled(RotationMode::HALF);
        Game_InfoProvider::SetModifiersMode(Mode::Boxing);
        // The helper takes a list of values, so the missing list can only be put in afterwards.
        ModifiersProfile profile = Profile({});
        profile.ModIndexValue = values;
        info->SetCurrentSelectedModifiersProfile(profile);
        menu->UpdateSelectedModifiersFromProfile();
        EXPECT_EQ(Game_InfoProvider::ModifiersMode(), Mode::Challenge);
        EXPECT_FALSE(Game_InfoProvider::NotLoseMode());
        EXPECT_TRUE(Game_InfoProvider::Obstacles());
        EXPECT_EQ(Game_InfoProvider::RotationModeEnabled(), RotationMode::NONE);
        EXPECT_EQ(info->CurrentSelectedModifiersProfile().ModIndexValue, values) << "the copy stays";
        const auto lines = statetest::LogMessages(logText());
        // This must stop the test when nothing was logged, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(lines.empty());
        // rfind with position 0 can match only at the start, so this checks that the line begins
        // with PROFILE_ERROR and leaves the rest free.
        EXPECT_EQ(lines.back().rfind(SongSelectionManager::PROFILE_ERROR, 0), 0u) << lines.back();
        Run(1.1);  // the log drops a line less than 1 s after the one before
    }
}

TEST_F(SongPanelModesTest, TheSpiralGateShowsItsNoticeOnceThenPlays)
{
    menu->spiralTutorialPanel = engine::GameObject::Create("SpiralTutorial");
    menu->spiralTutorialPanel->SetActive(false);
    info->SetSpiralUnlockLevel(3);
    menu->SetSpiralMode(true, SpiralIntensity::Styled);
    menu->selectedGameTrack->SongDataIntilialized = true;
    // The first call only opens the notice and starts no song. The second finds the panel already
    // active and takes that as the sign to go on.
    menu->CheckForSpiralPanel();
    EXPECT_TRUE(menu->spiralTutorialPanel->activeSelf());
    EXPECT_FALSE(menu->isOnSceneLoading);
    menu->CheckForSpiralPanel();  // the notice shows: the song starts
    EXPECT_TRUE(menu->isOnSceneLoading);
}

}  // namespace
