/*
 * Walks through the pages a player sees on the first start, from language and safety over height,
 * play area and colours to the lights page and the finish. Tests press keys by the handler names
 * they carry, or call a handler directly where the key does not matter. Page() tells which page is
 * shown: 5 is the language page, 0 the safety page and -1 a hidden window. What a step changed is
 * then read from the page's labels, the menu, the stored settings or the recorded analytics
 * events.
 */
#include "ui/widgets/OnboardingManagementController.h"

#include "engine/services/Analytics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "shell/selection/MenuRoomFixture.h"
#include "state/Game_InfoProvider.h"
#include "state/StoredColor.h"
#include "state/Strings.h"
#include "ui/widgets/SafetyWelcomeController.h"
#include "ui/widgets/VRKey.h"

namespace {

using menutest::MenuTest;
using menutest::Panel;
using orvex::Game_InfoProvider;
using orvex::OnboardingManagementController;

class OnboardingTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        // The analytics instance is shared between tests. Some of them expect exactly one event or
        // none, so events of an earlier test must be gone.
        engine::Analytics::Reset();
    }
    OnboardingManagementController* OpenFirstRun()
    {
        MakeLibrary(true);
        menu = Open();
        // A fatal assertion can only be used in a function that returns nothing, so this helper
        // records a failure and goes on.
        EXPECT_NE(menu, nullptr);
        onboarding = OnboardingManagementController::s_instance;
        EXPECT_EQ(Page(), 5);
        return onboarding;
    }
    void Press(const std::string& key)
    {
        // Keys are searched below the onboarding window only, so a key of the same name elsewhere
        // in the menu does not count.
        ASSERT_TRUE(orvex::VRKey::Press(onboarding->OnboardingMainWrap, key)) << key;
        Frame();
    }
    std::string Height() const { return onboarding->playerHeightLabel->text(); }

    orvex::SongSelectionManager* menu = nullptr;
    OnboardingManagementController* onboarding = nullptr;
};

TEST_F(OnboardingTest, AFirstRunGoesFromTheLanguagePageToTheFinishAndIsStoredByTheSecondSave)
{
    OpenFirstRun();
    // Both colours are copied before the swap, so the later checks compare against the hands as
    // they were at the start.
    const engine::Color left = menu->DefaultIndicatorColorLeft, right = menu->DefaultIndicatorColorRight;
    Press("Interface__ChangeSelectedOnboardingPanel(0)");
    EXPECT_EQ(Page(), 0);
    Press("Interface__OnSafetyAgree");
    EXPECT_TRUE(Game_InfoProvider::SafetyShow());
    EXPECT_EQ(Page(), 1) << "agreeing goes on to the height";
    Press("Interface__ChangeSelectedOnboardingPanel(2)");
    Press("Interface__ChangeSelectedOnboardingPanel(3)");
    EXPECT_EQ(Page(), 3);
    Press("Interface__OnTrySwapControlCollors");
    // After the swap the left note shows what was the right hand's colour.
    EXPECT_EQ(onboarding->leftNoteColorRenderer->color(), right);
    Press("Interface__ChangeSelectedOnboardingPanel(4)");
    Press("Interface__OnboardingFinish(1)");

    EXPECT_EQ(Page(), -1) << "the window is hidden";
    EXPECT_TRUE(info->OnboardingComplete());
    EXPECT_EQ(menu->currentSelectedPanel, Panel::Home);
    EXPECT_EQ(ShownPanels(*menu), std::vector<std::string>{"HomePanel"});
    const auto events = engine::Analytics::Instance().EventsNamed("onboarding_status");
    // The finish must be recorded once. The status arrives as the text "1" and not as a number.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].values, (engine::AnalyticsValues{{"completed", std::string("1")}}));
    const std::string stored = statetest::readFile(data() / "settings.bin");
    EXPECT_NE(stored.find("\"OnboardingComplete\": true"), std::string::npos);
    // The file is searched as plain text for the stored form of the old left colour. That it now
    // belongs to the right hand is shown by the next check.
    EXPECT_NE(stored.find(orvex::StoredColor::Write(left)), std::string::npos);
    EXPECT_EQ(info->DefaultIndicatorColorRight, orvex::StoredColor::Write(left)) << "the swap was saved";

    // The next start of the menu after a song opens the song panel.
    info->HasBeenInitialized = true;
    menu = Open();
    EXPECT_EQ(menu->currentSelectedPanel, Panel::SongSelection);
}

TEST_F(OnboardingTest, FinishingWithStatusZeroStillCompletes)
{
    OpenFirstRun();
    // The status only goes into the event. Onboarding counts as complete with 0 just as it does
    // with 1.
    onboarding->Interface__OnboardingFinish(0);
    const auto events = engine::Analytics::Instance().EventsNamed("onboarding_status");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].values, (engine::AnalyticsValues{{"completed", std::string("0")}}));
    EXPECT_TRUE(info->OnboardingComplete());
}

TEST_F(OnboardingTest, AgreeingToSafetyWhenOnboardingIsCompleteGoesHome)
{
    MakeLibrary(true);
    // With onboarding done and safety still open, the menu starts on the safety page and not on
    // the language page.
    FirstRunDone(/*onboarding=*/true, /*safety=*/false);
    menu = Open();
    onboarding = OnboardingManagementController::s_instance;
    ASSERT_EQ(Page(), 0);
    EXPECT_FALSE(onboarding->HealthAndSafetyBackButton->activeSelf()) << "no way back to the language page";
    // Here agreeing closes the window and goes home, while in a first run the same key leads on to
    // the height page.
    Press("Interface__OnSafetyAgree");
    EXPECT_EQ(Page(), -1);
    EXPECT_EQ(menu->currentSelectedPanel, Panel::Home);
    EXPECT_TRUE(Game_InfoProvider::SafetyShow());
}

TEST_F(OnboardingTest, HeightShowsWithTheHeadInMetresOrFeetAndStepsStopAtTheBounds)
{
    OpenFirstRun();
    // The label adds 0.1 m to the saved height, so 1.68 shows as 1.78 m. In feet that is 1.78 *
    // 3.2808, or 5.84.
    menu->SetSavedHeight(1.68f);
    onboarding->Interface__ChangeSelectedOnboardingPanel(1);
    EXPECT_EQ(Height(), "1.78m");
    EXPECT_EQ(onboarding->playerHeightUnits->text(), Game_InfoProvider::GetString("labelMeters"));
    Press("Interface__OnTryToggleHeightUnits");
    EXPECT_EQ(Height(), "5.84ft");
    EXPECT_EQ(onboarding->playerHeightUnits->text(), Game_InfoProvider::GetString("labelFeet"));
    Press("Interface__OnTryToggleHeightUnits");

    // Starts just below the upper bound, so the first step is cut off at 2.6 and the second
    // changes nothing. The label shows 2.6 + 0.1 without a trailing zero.
    menu->SetSavedHeight(2.595f);
    Press("Interface__OnTrySetHeight(true)");
    Press("Interface__OnTrySetHeight(true)");
    EXPECT_FLOAT_EQ(menu->SavedHeight(), 2.6f);
    EXPECT_EQ(Height(), "2.7m");
    // The same at the lower end: 0.805 goes down to 0.8 and stays there, shown as 0.9 m.
    menu->SetSavedHeight(0.805f);
    Press("Interface__OnTrySetHeight(false)");
    Press("Interface__OnTrySetHeight(false)");
    EXPECT_FLOAT_EQ(menu->SavedHeight(), 0.8f);
    EXPECT_EQ(Height(), "0.9m");
}

TEST_F(OnboardingTest, PlayAreaWrapsColoursSwapBackAndTheLanguageStepWrapsToTheLast)
{
    OpenFirstRun();
    // The scale runs from 0 to 5 and wraps both ways: up from 5 gives 0, and down from 0 gives 5
    // again.
    Game_InfoProvider::SetGridScale(5);
    onboarding->Interface__OnTrySetPlayAreaScale(true);
    EXPECT_EQ(Game_InfoProvider::GridScale(), 0);
    onboarding->Interface__OnTrySetPlayAreaScale(false);
    EXPECT_EQ(Game_InfoProvider::GridScale(), 5);
    EXPECT_EQ(onboarding->playAreaScaleLabel->text(), Game_InfoProvider::GetString("gridScale_5"));

    const engine::Color left = menu->DefaultIndicatorColorLeft;
    // Both directions do the same swap, so calling one after the other restores the first colours.
    onboarding->Interface__OnTrySwapControlCollors(true);
    onboarding->Interface__OnTrySwapControlCollors(false);
    EXPECT_EQ(menu->DefaultIndicatorColorLeft, left);

    // Taken by reference, so the names go into the table that the language step reads and not into
    // a copy.
    auto& languages = info->orvexStrings->Languages;
    languages["en"]["labelLanguageName"] = "English";
    languages["de"]["labelLanguageName"] = "Deutsch";
    languages["fr"]["labelLanguageName"] = "Français";
    // Index and language code are set together, so that the step starts from a matching pair.
    Game_InfoProvider::SetCurrentLanguageIndex(0);
    Game_InfoProvider::SetCurrentLangString("en");
    onboarding->Interface__OnTrySetLanguage(false);
    EXPECT_EQ(Game_InfoProvider::CurrentLangString(), "fr") << "back from the first language: the last";
    EXPECT_EQ(onboarding->languageLabel->text(), "Français");
    onboarding->Interface__OnTrySetLanguage(true);
    EXPECT_EQ(Game_InfoProvider::CurrentLangString(), "en");
    // Stepping through the languages only changes the choice shown and records no event for it.
    EXPECT_TRUE(engine::Analytics::Instance().EventsNamed("selected_language").empty());
}

TEST_F(OnboardingTest, LightsPageSwitchesShowTheirStateAndTheHealthNoticeFillsItsSwitches)
{
    OpenFirstRun();
    onboarding->Interface__ChangeSelectedOnboardingPanel(4);
    const std::string on = Game_InfoProvider::GetString("valueON"), off = Game_InfoProvider::GetString("valueOFF");
    // A known starting value makes the result of the toggle certain: 0 becomes 1.
    info->SetHitParticles(0);
    Press("Interface__OnTryToggleParticles");
    EXPECT_EQ(info->HitParticles(), 1);
    EXPECT_EQ(onboarding->particleEffectsLabel->text(), on);
    Press("Interface__OnTryToggleMovingStages");
    EXPECT_TRUE(menu->StaticBackground());
    EXPECT_EQ(onboarding->movingStagesLabel->text(), off) << "a still background: moving stages off";
    // The starting value is not set by the test, so the check compares with its opposite.
    const bool flash = Game_InfoProvider::AllowFlashLights();
    Press("Interface__OnTryToggleFlash");
    EXPECT_EQ(Game_InfoProvider::AllowFlashLights(), !flash);

    orvex::SafetyWelcomeController::ShowHealth();
    auto* notices = orvex::SafetyWelcomeController::s_instance;
    EXPECT_TRUE(notices->healthLayer->activeSelf() && notices->backgroundLayer->activeSelf());
    // This notice names the setting itself, so a still background reads as on here, while the
    // moving stages label above reads off for the same state.
    EXPECT_EQ(notices->staticBackgroundField->text(), on);
    EXPECT_EQ(notices->lightsEffectsField->text(), Game_InfoProvider::AllowFlashLights() ? on : off);
    // The call flips the setting and refreshes its label at once, with no frame in between.
    notices->SetStaticBackground();
    EXPECT_FALSE(menu->StaticBackground());
    EXPECT_EQ(notices->staticBackgroundField->text(), off);
}

}  // namespace
