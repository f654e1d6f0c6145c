/*
 * Drives the colour settings page through its public methods and its pickers' events, and checks
 * what reaches the page, the stored settings and whoever owns the live colours. That owner is a
 * fake driver of a paused song in the first fixture's tests and the menu room's controller in the
 * later ones. The page opens its tab, its colour and its picker in timed steps, so tests run
 * frames between an action and its check. Colours are read when the page is shown, so a test sets
 * them up before that. The last tests cover two small helpers, a swatch that copies a room colour
 * and a key that switches its collider off for a while.
 */
#include "ui/colours/ColorsPanelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "notes/PlayDriverView.h"
#include "selection/colour/ColorPicker.h"
#include "shell/selection/MenuRoomFixture.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"
#include "state/PauseMenuView.h"
#include "support/StateTestFixture.h"
#include "ui/colours/ColourHelpers.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using orvex::PauseMenuView;
using orvex::Utils::ColorPicker;
using Panel = orvex::Utils::ColorsPanelController;
using Button = Panel::ColorButtonType;

// The driver of a running song: its live colours and what it is asked to do.
class FakeDriver : public engine::Behaviour, public orvex::PlayDriverView, public orvex::PausedSong {
public:
    static inline FakeDriver* s_instance = nullptr;
    // Tests compare exact counts, so a pick that saves twice fails just like one that does not
    // save.
    int saves = 0, chromaToggles = 0;

    orvex::PlayTrackView* Track() const override { return nullptr; }
    bool IsPaused() const override { return true; }
    void OnMovementCheck(engine::Transform*, bool) override {}
    void OnScore(const orvex::HitResult&) override {}
    void OnComboBreak(const orvex::HitMiss&) override {}
    void OnTrackEnd() override {}
    bool InGameOver() const override { return false; }
    bool JustFailedPractice() const override { return false; }
    bool HostPlayerQuit() const override { return false; }
    bool WasDisconnectionError() const override { return false; }
    void ReturnToMenu() override {}
    void SaveSystemSettingsDirect() override { ++saves; }
    // Each entry comes from one of three zero members chosen by type (int, float, bool), as no
    // test here reads these settings back.
    orvex::SongSettingsCopy Copies() override { return {i, f, f, f, f, b, b, f, f, f, f, i, b, b, f, f, f, i}; }
    void UpdateTrackVolume() override {}
    void AdjustRoom() override {}
    void QuickStandingUpdate() override {}
    void ToggleChromaControllers() override { ++chromaToggles; }

protected:
    void Awake() override
    {
        s_instance = this;
        // The registry gets the address of the static pointer, under both interfaces, so the
        // driver can be found by code that knows just PlayDriverView or PausedSong.
        engine::SceneSingletons::Register<FakeDriver, orvex::PlayDriverView, orvex::PausedSong>(&s_instance);
    }

private:
    int i = 0;
    float f = 0;
    bool b = false;
};

// These differ from the page's defaults set in Build (cyan, magenta, grey), so a check can tell a
// colour read from the driver from one that fell back to its default.
const engine::Color LEFT(0.1f, 0.2f, 0.9f, 1), RIGHT(0.9f, 0.1f, 0.2f, 1), WALL(0.5f, 0.1f, 0.9f, 1);

class ColorsPanelTest : public statetest::StateTest {
protected:
    // The restart flag is static and outlives a test, so it is cleared here; otherwise a pick in
    // one test could satisfy the check in the next.
    void SetUp() override
    {
        StateTest::SetUp();
        CreateProvider();
        PauseMenuView::ReestartRequired = false;
    }

    // The page as a scene lays it out, built inactive and then shown.
    Panel* Build(bool show = true)
    {
        page = engine::GameObject::Create("Colours");
        // Inactive before the component is added, so that the page's start-up code runs when it is
        // shown, with its pickers, keys and fields already assigned.
        page->SetActive(false);
        auto* panel = page->AddComponent<Panel>();
        for (std::size_t i = 0; i < 3; ++i) {
            panel->colorPanels[i] = engine::GameObject::Create("Sub-panel");
            panel->panelButtons[i] = Key("Tab");
            // Pickers get objects of their own, not children of the page, so a test can destroy
            // either side first.
            auto* pickerObject = engine::GameObject::Create("ColorPicker");
            panel->colorPickers[i] = pickerObject->AddComponent<ColorPicker>();
            panel->colorPickers[i]->thumb = engine::GameObject::Create("Thumb")->transform();
        }
        for (auto& composite : panel->colorButtons) {
            composite.ResetButton = Key("Reset");
            composite.SelectButton = Key("Select");
            composite.swatch = engine::GameObject::Create("Swatch")->AddComponent<engine::Image>();
        }
        panel->opacityField = engine::GameObject::Create("Opacity")->AddComponent<engine::Text>();
        panel->chromaControllField = engine::GameObject::Create("Chroma")->AddComponent<engine::Text>();
        panel->textureIndexField = engine::GameObject::Create("Texture")->AddComponent<engine::Text>();
        panel->noteTransform = engine::GameObject::Create("Note")->transform();
        panel->note = panel->noteTransform->gameObject()->AddComponent<engine::MeshRenderer>();
        // A new material for each page, so the colours and textures set on one preview note cannot
        // turn up on another.
        panel->note->setSharedMaterial(std::make_shared<engine::Material>("Standard"));
        panel->textureHover = engine::GameObject::Create("Hover")->AddComponent<engine::Image>();
        panel->defaultLeftColor = engine::Color::cyan;
        panel->defaultRightColor = engine::Color::magenta;
        // Grey serves the walls and their rim alike: the reset tests expect both to return to it.
        panel->defaultOpstacleColor = engine::Color::grey;
        panel->defaultPerfectColor = engine::Color::yellow;
        if (show) page->SetActive(true);
        return panel;
    }
    static orvex::Utils::VRTKButtonHelper* Key(const char* name)
    {
        return engine::GameObject::Create(name)->AddComponent<orvex::Utils::VRTKButtonHelper>();
    }
    static void Seconds(double s)
    {
        // Adding 0.5 before the cast rounds to the nearest frame, where a product such as 34.999
        // would otherwise lose one. 0.7 s gives 35 frames, and 0.25 s gives 12.5 + 0.5 = 13
        // frames, which is 0.26 s.
        for (int i = 0; i < static_cast<int>(s * 50.0 + 0.5); ++i) Frame(0.02);
    }
    // The edited colour has its select key greyed and its reset key usable. A colour that stands
    // at its default with its thumb hidden has both greyed, so this returns false for it even
    // while it is being edited; use it on colours that differ from their defaults.
    static bool Edited(const Panel::ColorButtonComposite& c)
    {
        return !c.ResetButton->isInactive && c.SelectButton->isInactive;
    }
    // Call this before Build, since the page reads the driver's colours when it is shown. Driver
    // colours other than these three are left for the test to set.
    FakeDriver* StartSong()
    {
        auto* driver = engine::GameObject::Create("[Driver]")->AddComponent<FakeDriver>();
        driver->m_defaultIndicatorColorLeft = LEFT;
        driver->m_defaultIndicatorColorRight = RIGHT;
        driver->m_obstaclesColor = WALL;
        return driver;
    }

    // Points to the page built last: a second Build replaces it, and the earlier page has to be
    // hidden first if it should not keep running.
    engine::GameObject* page = nullptr;
};

TEST_F(ColorsPanelTest, TheFirstOpeningShowsTheNotesThenTheLeftColourThenItsPickerEachAfterAFifthOfASecond)
{
    StartSong();
    orvex::InfoProviderSettings::SetLeftColorPickerPos({0.1f, 0.05f, 0});
    Panel* panel = Build();
    EXPECT_EQ(panel->colors[orvex::SlotLeft], LEFT) << "read from the running driver";
    ColorPicker* notes = panel->colorPickers[0];
    // Black is a marker: while the picker still shows it, the page has not yet written the edited
    // colour into it.
    notes->SelectedColor = engine::Color::black;

    // The checks fall at 0.10, 0.22, 0.42 and 0.62 s: nothing yet, then the tab, then the current
    // colour, then its keys and picker. Each comes just after a multiple of 0.2 s, so a wait only
    // a few frames longer fails.
    Seconds(0.1);
    EXPECT_EQ(panel->currentColorPanel, Panel::ColorPanelType::NONE);
    Seconds(0.12);
    EXPECT_EQ(panel->currentColorPanel, Panel::ColorPanelType::Controller);
    EXPECT_TRUE(panel->colorPanels[0]->activeSelf());
    EXPECT_FALSE(panel->colorPanels[1]->activeSelf());
    EXPECT_TRUE(panel->panelButtons[0]->isInactive) << "the open tab";
    EXPECT_FALSE(panel->panelButtons[1]->isInactive);
    EXPECT_EQ(panel->currentColorButton, Button::NONE);
    Seconds(0.2);
    EXPECT_EQ(panel->currentColorButton, Button::LeftHand);
    EXPECT_FALSE(Edited(panel->colorButtons[0])) << "the composite follows a wait later";
    EXPECT_EQ(notes->SelectedColor, engine::Color::black);
    Seconds(0.2);
    EXPECT_TRUE(Edited(panel->colorButtons[0]));
    EXPECT_FALSE(Edited(panel->colorButtons[1]));
    EXPECT_EQ(notes->SelectedColor, LEFT);
    EXPECT_NEAR(notes->thumb->localPosition().x, 0.1f, 1e-5);
    EXPECT_NEAR(notes->thumb->localPosition().y, 0.05f, 1e-5);

    // Shown again, the page keeps the sub-panel and colour being edited.
    panel->SetActiveButton(static_cast<int>(Button::RightHand));
    Seconds(0.3);
    page->SetActive(false);
    page->SetActive(true);
    // Longer than the 0.62 s the first opening took to settle on the left hand, so a page that
    // started over would be caught on the wrong colour.
    Seconds(0.7);
    EXPECT_EQ(panel->currentColorButton, Button::RightHand);
}

// The edited colour's reset key is greyed while a reset would change
// nothing: the colour at its default and its thumb out of sight.
TEST_F(ColorsPanelTest, TheEditedColoursResetKeyIsGreyedWhileTheColourStandsAtItsDefault)
{
    Panel* panel = Build();
    // Outlasts all three opening waits, so the left colour is current and its keys are set before
    // the first step.
    Seconds(0.7);
    ASSERT_EQ(panel->currentColorButton, Button::LeftHand);
    const Panel::ColorButtonComposite& left = panel->colorButtons[0];
    const engine::Vector3 onTheImage(0.1f, 0.05f, 0);
    // The steps build on each other. When the default is picked, the colour already equals cyan
    // but the thumb stands on the image, so a reset still has something to do; the reset after it
    // parks the thumb and greys the key.
    struct Step {
        const char* what;
        std::function<void()> act;
        bool resettable;
    } steps[] = {
        {"the start colour is not the default", [] {}, true},
        {"reset", [&] { panel->RestButtonColor(); }, false},
        {"another colour picked", [&] { panel->OnColorSelectedController(engine::Color::red, onTheImage); }, true},
        {"the default picked: its thumb shows",
         [&] { panel->OnColorSelectedController(engine::Color::cyan, onTheImage); }, true},
        {"reset again", [&] { panel->RestButtonColor(); }, false},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(!left.ResetButton->isInactive, step.resettable) << step.what;
        // Checked apart from the reset key, because Edited would return false on the two steps
        // where that key is greyed.
        EXPECT_TRUE(left.SelectButton->isInactive) << step.what << ": still the edited colour";
    }
}

// Each group reset, and the reset of all, is greyed while what it resets
// stands at its defaults, whichever page changed it.
TEST_F(ColorsPanelTest, AGroupResetIsGreyedWhileItsGroupStandsAtItsDefaults)
{
    // Built hidden because Build does not assign the group reset keys; they have to be in place
    // before the page is shown.
    Panel* panel = Build(false);
    for (auto& key : panel->resetKeys) key = Key("Reset");
    page->SetActive(true);
    Seconds(0.7);
    // notes, obstacles, prompts, all
    auto usable = [&] {
        // One character per key, plus for usable and minus for greyed. After the opacity step,
        // "-+-+" means that the obstacle reset and the reset of all can be used while notes and
        // prompts stand at their defaults.
        std::string keys;
        for (auto* key : panel->resetKeys) keys += key->isInactive ? "-" : "+";
        return keys;
    };
    // Resets between the changes return the string to "----", so most changes are seen alone. The
    // last two add up: the texture choice gives "+--+", the chroma option adds the obstacles for
    // "++-+", and resetting the notes clears both. The chroma option is therefore undone by the
    // notes' reset as well as by the obstacles' own.
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* keys;
    } steps[] = {
        {"the start colours are not the defaults", [] {}, "++++"},
        {"all reset", [&] { panel->ResetAllColors(); }, "----"},
        {"the walls' opacity stepped", [&] { panel->SetObstacleOpcity(false); }, "-+-+"},
        {"the walls reset", [&] { panel->ResetObstacles(); }, "----"},
        {"a prompt picked",
         [&] {
             panel->SetActivePanel(2);
             // The tab's first colour becomes current after a wait. Until then the left hand is
             // still being edited, and a pick for another group would be ignored.
             Seconds(0.5);
             panel->OnColorSelectedPoints(engine::Color::red, engine::Vector3(0.1f, 0, 0));
         },
         "--++"},
        {"the prompts reset", [&] { panel->ResetScore(); }, "----"},
        {"the texture page's choice for one-hand notes", [] { orvex::InfoProviderSettings::SetTextureIdNote02(1); },
         "+--+"},
        {"the chroma option on", [&] { panel->SetChromaControll(true); }, "++-+"},
        {"the notes reset", [&] { panel->ResetNotes(); }, "----"},
    };
    for (const Step& step : steps) {
        step.act();
        // Three frames. The texture step writes straight to the settings without calling the page,
        // so the page needs frames to notice the change and update its keys.
        Seconds(0.05);
        EXPECT_EQ(usable(), step.keys) << step.what;
    }
}

TEST_F(ColorsPanelTest, TwoTabSwitchesWithinTheWaitEndOnTheLastTabsColour)
{
    Panel* panel = Build();
    // Stops at 0.26 s, when the first tab is open but the wait for its colour is still running.
    // The next switch comes in the middle of that wait, and the one after it 0.1 s into the second
    // tab's.
    Seconds(0.25);
    panel->SetActivePanel(1);
    Seconds(0.1);
    panel->SetActivePanel(2);
    // Long enough for the waits of the abandoned tabs to run out too, so one that was not dropped
    // would show up as the left hand or the obstacle colour.
    Seconds(0.5);
    EXPECT_EQ(panel->currentColorPanel, Panel::ColorPanelType::PointsPromt);
    EXPECT_EQ(panel->currentColorButton, Button::PerfectPoints);
    EXPECT_TRUE(Edited(panel->colorButtons[static_cast<int>(Button::PerfectPoints)]));
    EXPECT_FALSE(Edited(panel->colorButtons[static_cast<int>(Button::Obstacles)]));
}

TEST_F(ColorsPanelTest, APickActsOnlyOnItsOwnGroupAndGoesToTheDriverTheSettingsAndARestart)
{
    FakeDriver* driver = StartSong();
    Panel* panel = Build();
    Seconds(0.7);
    ASSERT_EQ(panel->currentColorButton, Button::LeftHand);

    // Another group's picker changes nothing.
    panel->colorPickers[1]->ColorSelected(engine::Color::green, engine::Vector3(1, 1, 0));
    // Zero also shows that opening the page does not save by itself.
    EXPECT_EQ(driver->saves, 0);
    EXPECT_FALSE(PauseMenuView::ReestartRequired);
    EXPECT_EQ(driver->m_obstaclesColor, WALL);

    panel->colorPickers[0]->ColorSelected(engine::Color::green, engine::Vector3(0.2f, 0.1f, 0));
    EXPECT_EQ(driver->m_defaultIndicatorColorLeft, engine::Color::green);
    EXPECT_EQ(panel->colorButtons[0].swatch->color(), engine::Color::green);
    EXPECT_EQ(orvex::InfoProviderSettings::LeftColorPickerPos(), (std::vector<float>{0.2f, 0.1f, 0}));
    EXPECT_EQ(driver->saves, 1);
    EXPECT_TRUE(PauseMenuView::ReestartRequired);

    // The rim shares the obstacle colour's thumb; its colour reaches the driver's rim.
    panel->SetActivePanel(1);
    // Outlasts the 0.2 s after which a tab makes its first colour current, so that change is over
    // before the rim is chosen.
    Seconds(0.3);
    panel->SetActiveButton(static_cast<int>(Button::ObstaclesRim));
    Seconds(0.3);
    panel->colorPickers[1]->ColorSelected(engine::Color::red, engine::Vector3(0.3f, -0.1f, 0));
    EXPECT_EQ(driver->m_obstaclesRimColor, engine::Color::red);
    EXPECT_EQ(driver->m_obstaclesColor, WALL);
    EXPECT_EQ(orvex::InfoProviderSettings::ObstaclesPickerPos(), (std::vector<float>{0.3f, -0.1f, 0}));
    panel->SetActiveButton(static_cast<int>(Button::Obstacles));
    Seconds(0.3);
    EXPECT_NEAR(panel->colorPickers[1]->thumb->localPosition().x, 0.3f, 1e-5) << "the obstacle thumb moved too";

    // Resetting one colour hides its thumb, and so does showing it again later.
    panel->RestButtonColor();
    EXPECT_EQ(driver->m_obstaclesColor, engine::Color::grey);
    EXPECT_EQ(panel->colorPickers[1]->thumb->localPosition().x, Panel::defaultPostVector.x);
    // A hidden thumb is one parked far outside the image. That position is stored like any other,
    // which is how the thumb stays hidden the next time the page opens.
    EXPECT_EQ(orvex::InfoProviderSettings::ObstaclesPickerPos(), (std::vector<float>{-2000, -5000, 0}));
    page->SetActive(false);
    panel->colorPickers[1]->UpdateSelectedColorAndPos(engine::Color::white, engine::Vector3(0, 0, 0));
    // A second page with pickers of its own, so the parked position checked below has to come from
    // the settings and not from the old page's thumb, which was just moved to the centre.
    Panel* reopened = Build();
    Seconds(0.3);
    reopened->SetActivePanel(1);
    Seconds(0.5);
    EXPECT_EQ(reopened->colorPickers[1]->thumb->localPosition().x, Panel::defaultPostVector.x);
}

TEST_F(ColorsPanelTest, OpacityStepsByATenthAndStopsAtFullAndTheResetTurnsTheChromaOptionOff)
{
    FakeDriver* driver = StartSong();
    orvex::InfoProviderSettings::SetObstaclesOpacity(0.7f);
    Panel* panel = Build();
    EXPECT_EQ(panel->opacityField->text(), "70%");
    // From 0.7 the first three steps give 0.8, 0.9 and 1.0; the fourth finds the top and changes
    // nothing.
    for (int i = 0; i < 4; ++i) panel->SetObstacleOpcity(true);
    EXPECT_EQ(panel->opacityField->text(), "100%");
    EXPECT_FLOAT_EQ(orvex::InfoProviderSettings::ObstaclesOpacity(), 1.0f);

    // The argument is not the new state: false turns the option on here, and true turns it on
    // again after the reset below.
    panel->SetChromaControll(false);
    EXPECT_TRUE(orvex::InfoProviderSettings::ChromaControlls());
    EXPECT_EQ(driver->chromaToggles, 1);
    // Cleared so that the check after ResetObstacles shows that the reset itself asks for a
    // restart.
    PauseMenuView::ReestartRequired = false;
    // Kept to compare with the label after the second toggle, without spelling out the localised
    // text.
    const std::string on = panel->chromaControllField->text();

    panel->ResetObstacles();
    EXPECT_FALSE(orvex::InfoProviderSettings::ChromaControlls());
    EXPECT_EQ(panel->chromaControllField->text(), orvex::LocalisedText::GetString("valueOFF"));
    EXPECT_EQ(panel->opacityField->text(), "70%");
    EXPECT_TRUE(PauseMenuView::ReestartRequired);
    EXPECT_EQ(driver->m_obstaclesColor, engine::Color::grey);
    EXPECT_EQ(driver->m_obstaclesRimColor, engine::Color::grey);
    panel->SetChromaControll(true);
    EXPECT_TRUE(orvex::InfoProviderSettings::ChromaControlls()) << "the next toggle turns it on";
    EXPECT_EQ(panel->chromaControllField->text(), on);
}

TEST_F(ColorsPanelTest, TheTextureStepWrapsBothWaysAndItsLabelIsOneAboveTheIndex)
{
    // Added before the page is built; the three textures set the range of the index, 0 to 2.
    for (int i = 0; i < 3; ++i)
        orvex::InfoProviderSession::Current()->NotesTexture.push_back(std::make_shared<engine::Texture2D>(2, 2));
    const auto& textures = orvex::InfoProviderSession::Current()->NotesTexture;
    Panel* panel = Build();
    struct Case {
        int direction, index;
        const char* label;
    };
    // Each case starts from the index the last one left. From 0, a step of -1 wraps to 2, and the
    // next +1 wraps back to 0.
    const Case cases[] = {{-1, 2, "3"}, {1, 0, "1"}, {1, 1, "2"}, {1, 2, "3"}, {1, 0, "1"}};
    for (const Case& c : cases) {
        panel->ChangeIdTexture(c.direction);
        EXPECT_EQ(panel->idTexture, c.index);
        EXPECT_EQ(orvex::InfoProviderSettings::TextureIdNote(), c.index);
        EXPECT_EQ(panel->textureIndexField->text(), c.label);
        EXPECT_EQ(panel->note->material()->GetTexture("_MainTex"), textures[static_cast<std::size_t>(c.index)]);
        // The same texture goes into both slots, so the note's glow follows the pattern of its
        // surface.
        EXPECT_EQ(panel->note->material()->GetTexture("_EmissionTex"), textures[static_cast<std::size_t>(c.index)]);
    }
    EXPECT_TRUE(PauseMenuView::ReestartRequired);
}

TEST_F(ColorsPanelTest, ThePreviewNoteHeadsForEachNoteColourInTurnAndSpins)
{
    Panel* panel = Build();
    // Assigned after Build, because showing the page loads its colours and would overwrite them.
    panel->colors = {engine::Color::red, engine::Color::green, engine::Color::blue, engine::Color::yellow};
    std::vector<int> visited{panel->currentTextColor};
    const engine::Quaternion start = panel->noteTransform->rotation();
    // The limit of 2000 frames, 40 s, makes a preview that stops changing fail instead of looping
    // for ever. Six entries cover the four note colours and the wrap back to the first two.
    for (int step = 0; step < 2000 && visited.size() < 6; ++step) {
        Frame(0.02);
        if (panel->currentTextColor != visited.back()) {
            // It moves on only once the colour it headed for is reached.
            const engine::Color reached = panel->note->material()->GetColor("_Color");
            // The new index is pushed after this check, so visited.back() is still the colour the
            // note was heading for until this frame.
            EXPECT_NEAR(reached.r, panel->colors[static_cast<std::size_t>(visited.back())].r, 1e-5);
            visited.push_back(panel->currentTextColor);
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    EXPECT_NE(panel->noteTransform->rotation(), start);
    EXPECT_FLOAT_EQ(panel->textureHover->color().a, 0.75f);
}

TEST_F(ColorsPanelTest, ResetsAndTheSwapReachTheirGroupsOnly)
{
    FakeDriver* driver = StartSong();
    // The prompt gets a colour other than its yellow default, so that its surviving ResetNotes,
    // and then changing on ResetScore, can both be seen.
    driver->PerfectPromtColor = engine::Color::red;
    orvex::InfoProviderSettings::SetTextureIdNote02(2);
    Panel* panel = Build();
    Seconds(0.7);

    panel->SwapControlColors();
    EXPECT_EQ(driver->m_defaultIndicatorColorLeft, RIGHT);
    EXPECT_EQ(driver->m_defaultIndicatorColorRight, LEFT);

    panel->ResetNotes();
    EXPECT_EQ(driver->m_defaultIndicatorColorLeft, engine::Color::cyan);
    EXPECT_EQ(driver->m_defaultIndicatorColorRight, engine::Color::magenta);
    EXPECT_EQ(driver->PerfectPromtColor, engine::Color::red) << "the prompts are another group";
    EXPECT_EQ(orvex::InfoProviderSettings::TextureIdNote02(), 0);
    EXPECT_EQ(panel->colorPickers[0]->SelectedColor, engine::Color::cyan) << "the edited left colour";

    panel->ResetScore();
    EXPECT_EQ(driver->PerfectPromtColor, engine::Color::yellow);
    EXPECT_EQ(driver->m_obstaclesColor, WALL);

    // Moves the opacity off its default first, so the 70% below is the work of the reset and not
    // the starting value.
    panel->SetObstacleOpcity(false);
    panel->ResetAllColors();
    EXPECT_EQ(driver->m_obstaclesColor, engine::Color::grey);
    EXPECT_EQ(panel->opacityField->text(), "70%");
    for (ColorPicker* picker : panel->colorPickers)
        EXPECT_EQ(picker->thumb->localPosition().x, Panel::defaultPostVector.x);
}

TEST_F(ColorsPanelTest, APickerGoneBeforeThePageLeavesNothingForThePageToTouch)
{
    Panel* panel = Build();
    ColorPicker* kept = panel->colorPickers[1];
    // Pins the starting count at one, so an empty list at the end means that the page removed its
    // own listener.
    ASSERT_EQ(kept->ColorSelected.count(), 1u) << "the page listens to its pickers";
    for (std::size_t i : {0u, 2u}) engine::Object::Destroy(panel->colorPickers[i]->gameObject());
    // Destroy takes effect as the frame runs, so the two pickers are really gone before the page's
    // own clean-up starts.
    Frame();
    engine::Object::Destroy(page);
    Frame();
    // It skipped the pickers already gone and let go of the one still there.
    EXPECT_TRUE(kept->ColorSelected.empty());
}

TEST_F(ColorsPanelTest, WithoutASettingsObjectThePageStartsFromItsDefaults)
{
    // Undoes the provider that SetUp created. The assertion below makes sure that it is gone,
    // since with a live provider the page could read stored colours instead of its defaults.
    orvex::InfoProviderStatics::ResetStatics();
    engine::ResetEngine();
    ASSERT_FALSE(orvex::InfoProviderStatics::ImAlive());
    Panel* panel = Build();
    EXPECT_EQ(panel->colors[orvex::SlotLeft], engine::Color::cyan);
    EXPECT_EQ(panel->colors[orvex::SlotRim], engine::Color::grey);
    EXPECT_EQ(panel->opacityField->text(), "70%");
    panel->ChangeIdTexture(1);
    EXPECT_EQ(panel->idTexture, 0) << "no textures to step through";
}

// In the menu room a pick edits the menu controller's colours, which it
// turns into the settings when asked to save.
class RoomColorsPanelTest : public menutest::MenuTest {};

TEST_F(RoomColorsPanelTest, APickInTheMenuRoomChangesTheMenuControllersCopyAndItsSettings)
{
    orvex::SongSelectionManager* rooms = OpenAtHome();
    auto* object = engine::GameObject::Create("Colours");
    object->SetActive(false);
    auto* panel = object->AddComponent<Panel>();
    auto* pickerObject = engine::GameObject::Create("ColorPicker");
    // Three separate pickers on one object. The page's keys, swatches, text fields and thumbs stay
    // unset here, so the test also needs the page to work without them.
    for (std::size_t i = 0; i < 3; ++i) panel->colorPickers[i] = pickerObject->AddComponent<ColorPicker>();
    // Set before the object is activated, because the page copies the room's colours when it is
    // shown.
    rooms->BadPromtColor = engine::Color::blue;
    object->SetActive(true);
    EXPECT_EQ(panel->colors[orvex::SlotBad], engine::Color::blue) << "read from the menu controller";
    panel->SetActivePanel(2);
    panel->SetActiveButton(static_cast<int>(Button::BadPoints));
    // No frames run after SetActiveButton, so that call has to make its colour current at once; a
    // delayed change would leave this pick to the wrong colour.
    panel->colorPickers[2]->ColorSelected(engine::Color::green, engine::Vector3(0.1f, 0.1f, 0));
    EXPECT_EQ(rooms->BadPromtColor, engine::Color::green);
    EXPECT_EQ(rooms->PerfectPromtColor, panel->colors[orvex::SlotPerfect]);
    // Colours are stored as hex digits in the order red, green, blue, alpha: green (0, 1, 0, 1)
    // becomes 00, FF, 00, FF.
    EXPECT_EQ(orvex::InfoProviderSettings::DefaultBadPointsColor(), "00FF00FF") << "saved through the menu controller";
}

}  // namespace

namespace {

TEST_F(RoomColorsPanelTest, ASwatchShowsTheMenuControllersNoteColourEachTimeItIsShown)
{
    orvex::SongSelectionManager* rooms = OpenAtHome();
    rooms->TwoHandSpecialIndicatorColor = engine::Color::magenta;
    auto* object = engine::GameObject::Create("Swatch");
    object->SetActive(false);
    object->AddComponent<engine::SpriteRenderer>();
    auto* helper = object->AddComponent<orvex::Utils::SpriteColorHelper>();
    // Index 3 selects the room's TwoHandSpecialIndicatorColor. It is set while the object is
    // inactive, so the helper has it when first shown.
    helper->colorIndex = 3;
    object->SetActive(true);
    Frame();
    EXPECT_EQ(object->GetComponent<engine::SpriteRenderer>()->color, engine::Color::magenta);
    rooms->TwoHandSpecialIndicatorColor = engine::Color::cyan;
    object->SetActive(false);
    object->SetActive(true);
    // No frame runs between showing the object and this check, so the helper has to read the
    // room's colour as it is enabled.
    EXPECT_EQ(object->GetComponent<engine::SpriteRenderer>()->color, engine::Color::cyan);
}

TEST(ButtonDisablerTest, TheColliderComesBackAfterASecondOfPhysicsSteps)
{
    // This test has no fixture, so it clears the engine itself, here and again at the end, to keep
    // its objects from the tests around it.
    engine::ResetEngine();
    auto* collider = engine::GameObject::Create("Collider");
    // The disabler sits on a different object from the collider, so it keeps counting while the
    // collider's object is inactive.
    auto* disabler = engine::GameObject::Create("Key")->AddComponent<orvex::Utils::ButtonDisabler>();
    disabler->ColliderObject = collider;
    disabler->DisableOnUse();
    EXPECT_FALSE(collider->activeSelf());
    for (int i = 0; i < 45; ++i) engine::Runtime::Step(0.02);
    EXPECT_FALSE(collider->activeSelf()) << "0.9 s";
    // Ten more steps make 55 in all, or 1.1 s. With the check at 0.9 s, this places the return
    // within 0.1 s of one second.
    for (int i = 0; i < 10; ++i) engine::Runtime::Step(0.02);
    EXPECT_TRUE(collider->activeSelf());
    EXPECT_FALSE(disabler->checkInterval);
    engine::ResetEngine();
}

}  // namespace
