// The tuning panel's view in a test scene: its tabs and row keys pressed
// through the widget model's clicks, its variant buttons through the use
// action, and the two tuning interfaces writing the game's values.
#include "powerups/tuning/DebugPanel.h"

#include "engine/render/Animator.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "powerups/TabFocus.h"
#include "powerups/tuning/DebugPanelInterfaces.h"
#include "powerups/tuning/DebugPanelSettings.h"
#include "state/Game_InfoProvider.h"
#include "state/PowerupRules.h"
#include "state/SpiralConfig.h"
#include "support/StateTestFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace orvex::DebugPanel;
using orvex::PowerupRules;
using orvex::SpiralConfig;
using Labels = std::vector<std::string>;

// Stands in for the scene's real tab component behind the TabFocus interface. The flag shows the
// present state, while focusCalls grows with each Focus call, so a test can tell a tab that stayed
// focussed from one that was focussed a second time.
struct FakeTab : engine::Behaviour, orvex::TabFocus {
    bool focussed = false;
    int focusCalls = 0;
    void Focus() override
    {
        focussed = true;
        ++focusCalls;
    }
    void Unfocus() override { focussed = false; }
    bool Focussed() const override { return focussed; }
};

// Hiding clears the text, so an empty string means that no hint is showing and one member covers
// both facts.
struct Hints : DebugHintPanel {
    std::string shown;
    void ShowDescription(const std::string& text) override { shown = text; }
    void HideDescription() override { shown.clear(); }
};

class DebugPanelTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        orvex::Game_InfoProvider::Create();  // the rules at their defaults
    }
    void TearDown() override
    {
        // HideSpiralMode is a static that outlives the fixture, and the last test switches it on.
        // Without this reset a later test that enables the spiral interface would lose its panel.
        SpiralConfig::HideSpiralMode = false;
        StateTest::TearDown();
        // The rule values are statics too, and the interface tests write them through the rows.
        // Creating the provider again puts them back to their defaults for whatever test runs
        // next.
        orvex::Game_InfoProvider::Create();
        engine::ResetEngine();
    }

    // Builds what a click on a tab needs: the button that receives it, the focus component that
    // records it, and a child text that LabelOf reads back.
    static engine::GameObject* MakeTab(engine::GameObject* bar, const std::string& name)
    {
        auto* tab = engine::GameObject::CreateChild(bar, name);
        tab->AddComponent<engine::Button>();
        tab->AddComponent<FakeTab>();
        engine::GameObject::CreateChild(tab, "Label")->AddComponent<engine::Text>();
        return tab;
    }
    // The panel's object with every part the scene gives it, inactive until
    // the caller adds its interface (or populates it by hand).
    DebugPanel* MakePanel()
    {
        root = engine::GameObject::Create("TuningPanel");
        // The interfaces start their work when the object becomes active, so it has to stay
        // inactive until the fields below are set. Activated earlier, an interface would find a
        // panel without tabs, prefabs or canvases.
        root->SetActive(false);
        panel = root->AddComponent<DebugPanel>();
        panel->navBar = engine::GameObject::CreateChild(root, "NavBar");
        panel->leftNavTab = MakeTab(panel->navBar, "Left");
        panel->centerNavTab = MakeTab(panel->navBar, "Center");
        panel->rightNavTab = MakeTab(panel->navBar, "Right");
        panel->variantButtonsCanvas = engine::GameObject::CreateChild(root, "Variants");
        panel->contentCanvas = engine::GameObject::CreateChild(root, "Content");
        // The prefabs hang under a separate template object and not under root, so they don't
        // count among the children of the content canvas or the bar, and destroying root leaves
        // them alone.
        auto* templates = engine::GameObject::CreateTemplate("Templates");
        panel->variantButtonPrefab = engine::GameObject::CreateChild(templates, "Variant");
        panel->variantButtonPrefab->AddComponent<engine::Interactable>()->isUsable = true;
        // The focus component sits on the prefab so that each button made from it carries its own
        // flag and counter.
        panel->variantButtonPrefab->AddComponent<FakeTab>();
        engine::GameObject::CreateChild(panel->variantButtonPrefab, "Label")->AddComponent<engine::Text>();
        panel->headerPrefab = engine::GameObject::CreateChild(templates, "Header");
        panel->headerPrefab->AddComponent<DebugSettingHeader>()->m_labelField =
            engine::GameObject::CreateChild(panel->headerPrefab, "Label")->AddComponent<engine::Text>();
        panel->itemPrefab = engine::GameObject::CreateChild(templates, "Row");
        auto* row = panel->itemPrefab->AddComponent<DebugSettingItem>();
        row->m_labelField = engine::GameObject::CreateChild(panel->itemPrefab, "Label")->AddComponent<engine::Text>();
        row->m_valueField = engine::GameObject::CreateChild(panel->itemPrefab, "Value")->AddComponent<engine::Text>();
        row->increaseButton = engine::GameObject::CreateChild(panel->itemPrefab, "Up")->AddComponent<engine::Button>();
        row->decreaseButton =
            engine::GameObject::CreateChild(panel->itemPrefab, "Down")->AddComponent<engine::Button>();
        // The loop runs over the addresses of the panel's three fields, so the assignment fills
        // the fields themselves. Each gets an animator of its own, which lets a test tell a save,
        // a load and a failure apart.
        for (engine::Animator** indicator : {&panel->saveAnimator, &panel->loadAnimator, &panel->failAnimator})
            *indicator = engine::GameObject::CreateChild(root, "Indicator")->AddComponent<engine::Animator>();
        // The panel only borrows this pointer. The hints are a member of the fixture and so
        // outlive the panel, which TearDown removes at the latest.
        panel->descriptionPanel = &hints;
        panel->SettingItemChanged.Add(
            [this](DebugPanel*, const VariableChangedEventArgs& e) { changes.push_back(e.key); });
        return panel;
    }
    // The tests count on these start values: flag is true and shows "On", count is 5 within 1 to
    // 10 and shows "5 n", size is 0.25 within 0 to 1 in steps of 0.25. The first entry is a header
    // and has no value. An empty label list and no list at all both occur here, and both leave the
    // number showing.
    static std::vector<DebugVariable> Core()
    {
        return {DebugVariable("head", "Head"), DebugVariable("flag", "Flag", true, "", "a flag", Labels{"Off", "On"}),
                DebugVariable("count", "Count", 5, 1, 10, 1, " n", "a count", Labels{}),
                DebugVariable("size", "Size", 0.25f, 0.0f, 1.0f, 0.25f, "", "a size", std::nullopt)};
    }
    // The caller owns the tree and has to keep it while it works with the panel, which gets a bare
    // pointer. Each mode and variant starts from the same Core values. With no variants given, the
    // settings are found under the single variant "default".
    std::unique_ptr<DebugPanelSettings> Tree(std::vector<std::string> modes, std::vector<std::string> variants = {})
    {
        return std::make_unique<DebugPanelSettings>("DebugSettingsTest.bin", std::move(modes), std::move(variants),
                                                    std::vector<std::string>{"head", "flag", "count", "size"}, Core());
    }
    void Populate(DebugPanelSettings* tree)
    {
        root->SetActive(true);
        panel->Populate(tree);
    }
    // Calls the button's click handler directly, so no pointer position or raycast is involved.
    static void Click(engine::GameObject* object)
    {
        engine::PointerEventData data;
        object->GetComponent<engine::Button>()->OnPointerClick(data);
    }
    static void Click(const engine::Handle<engine::Button>& button)
    {
        engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    static std::string LabelOf(engine::GameObject* object)
    {
        return object->GetComponentInChildren<engine::Text>(true)->text();
    }
    // The lookup throws for a key that has no value row, "head" included, so a missing row ends
    // the test at once instead of handing back null.
    DebugSettingItem* Row(const std::string& key) const { return panel->SettingItems().at(key); }
    std::string Value(const std::string& key) const { return Row(key)->m_valueField->text(); }
    // Starting and stopping make one complete press, so the next call counts as a new one and not
    // as a use still being held.
    static void Use(engine::GameObject* button)
    {
        auto* interactable = button->GetComponent<engine::Interactable>();
        interactable->StartUsing(button);
        interactable->StopUsing(button);
    }

    engine::GameObject* root = nullptr;
    DebugPanel* panel = nullptr;
    Hints hints;
    std::vector<std::string> changes;
};

// One mode needs no bar, two take the left and right tabs, three add the centre one, and further
// modes get copies. Whatever the number, the tabs must read in mode order along the bar, so five
// modes give A to E.
TEST_F(DebugPanelTest, TabsStandLeftCentreCopiesRight)
{
    struct Case {
        std::vector<std::string> modes;
        bool barShown;
        bool centreShown;
        std::vector<std::string> tabs;  // labels in child order
    };
    const Case cases[] = {
        {{"A"}, false, true, {}},
        {{"A", "B"}, true, false, {"A", "B"}},
        {{"A", "B", "C"}, true, true, {"A", "B", "C"}},
        {{"A", "B", "C", "D", "E"}, true, true, {"A", "B", "C", "D", "E"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modes.size());
        MakePanel();
        auto tree = Tree(c.modes);
        Populate(tree.get());
        EXPECT_EQ(panel->CurrentMode(), "A");
        EXPECT_EQ(panel->navBar->activeSelf(), c.barShown);
        EXPECT_EQ(panel->centerNavTab->activeSelf(), c.centreShown);
        std::vector<std::string> shown;
        engine::Transform* bar = panel->navBar->transform();
        for (std::size_t i = 0; i < bar->childCount(); ++i) {
            engine::GameObject* tab = bar->GetChild(i)->gameObject();
            // activeSelf is the object's own flag and says nothing about its parent. With one mode
            // the centre tab is still active under the hidden bar, so barShown has to be checked
            // as well for the list to come out empty.
            if (tab->activeSelf() && c.barShown) shown.push_back(LabelOf(tab));
        }
        EXPECT_EQ(shown, c.tabs);
        if (c.barShown) {
            EXPECT_EQ(panel->ModeTabs().size(), c.modes.size());
            EXPECT_TRUE(panel->leftNavTab->GetComponent<FakeTab>()->focussed);
        }
        // The panel goes first because it still refers to the tree, which is freed at the end of
        // this pass. The next pass then builds a fresh panel.
        engine::GameObject::DestroyImmediate(root);
    }

    // A copy's click picks its own mode, with its own focus, and re-points the rows.
    MakePanel();
    auto tree = Tree({"A", "B", "C", "D", "E"});
    // Only mode D differs, with 8 against 5 elsewhere, so "8 n" can appear only if the rows really
    // point at D's variables.
    tree->Settings()["D"]["default"]["count"].intValue = 8;
    Populate(tree.get());
    EXPECT_EQ(Value("count"), "5 n");
    engine::GameObject* copyD = panel->ModeTabs()[3];
    EXPECT_EQ(LabelOf(copyD), "D");
    Click(copyD);
    EXPECT_EQ(panel->CurrentMode(), "D");
    EXPECT_EQ(Value("count"), "8 n");
    EXPECT_TRUE(copyD->GetComponent<FakeTab>()->focussed);
    EXPECT_FALSE(panel->leftNavTab->GetComponent<FakeTab>()->focussed);
    Click(panel->leftNavTab);
    EXPECT_EQ(panel->CurrentMode(), "A");
    EXPECT_EQ(Value("count"), "5 n");
}

// Covers both shapes of a tree: without variants the button canvas is hidden and the current
// variant is "default"; with three, each gets a button and the first starts focussed.
TEST_F(DebugPanelTest, VariantButtonsPickTheirVariantThroughTheUseAction)
{
    MakePanel();
    auto single = Tree({"A", "B"});
    Populate(single.get());
    EXPECT_FALSE(panel->variantButtonsCanvas->activeSelf());
    EXPECT_EQ(panel->CurrentVariant(), "default");
    EXPECT_EQ(Value("flag"), "On");
    engine::GameObject::DestroyImmediate(root);

    MakePanel();
    auto tree = Tree({"A"}, {"x", "y", "z"});
    tree->Settings()["A"]["y"]["size"].floatValue = 0.75f;
    Populate(tree.get());
    ASSERT_EQ(panel->VariantButtons().size(), 3u);
    EXPECT_EQ(LabelOf(panel->VariantButtons()[1]), "y");
    auto* first = panel->VariantButtons()[0]->GetComponent<FakeTab>();
    auto* second = panel->VariantButtons()[1]->GetComponent<FakeTab>();
    EXPECT_TRUE(first->focussed);
    EXPECT_EQ(Value("size"), "0.25");

    Use(panel->VariantButtons()[1]);
    EXPECT_EQ(panel->CurrentVariant(), "y");
    EXPECT_EQ(Value("size"), "0.75");
    EXPECT_TRUE(second->focussed);
    EXPECT_FALSE(first->focussed);
    Use(panel->VariantButtons()[1]);  // already focussed: nothing happens
    // The one call comes from the first press. Had the second press run the selection again, the
    // count would be 2.
    EXPECT_EQ(second->focusCalls, 1);
    // A press steps the shown variant's variable only.
    Click(Row("size")->decreaseButton);
    // The press takes y from 0.75 down one step of 0.25 to 0.5. Variant x keeps its 0.25, which
    // shows that the variants don't share their variables.
    EXPECT_FLOAT_EQ(tree->Settings()["A"]["y"]["size"].floatValue, 0.5f);
    EXPECT_FLOAT_EQ(tree->Settings()["A"]["x"]["size"].floatValue, 0.25f);
}

TEST_F(DebugPanelTest, RowsRaiseTheirChangesThroughThePanel)
{
    MakePanel();
    auto tree = Tree({"A", "B"});
    Populate(tree.get());
    // Headers are title rows only; the value rows are in the map.
    EXPECT_EQ(panel->SettingItems().size(), 3u);
    // One header and three value rows make four children, although the map holds three. The header
    // comes first because "head" leads the key order given to the tree.
    EXPECT_EQ(panel->contentCanvas->transform()->childCount(), 4u);
    EXPECT_EQ(panel->contentCanvas->transform()
                  ->GetChild(0)
                  ->gameObject()
                  ->GetComponent<DebugSettingHeader>()
                  ->m_labelField->text(),
              "Head");
    EXPECT_EQ(Row("count")->m_labelField->text(), "Count");

    Click(Row("flag")->increaseButton);
    Click(Row("flag")->decreaseButton);
    // Either button flips a bool, here from true to false and back, so both presses count as
    // changes even though the value ends where it began.
    EXPECT_EQ(changes, (std::vector<std::string>{"flag", "flag"}));
    // Up to the maximum: one change, then none.
    Click(Row("size")->increaseButton);
    Click(Row("size")->increaseButton);
    Click(Row("size")->increaseButton);
    // Three steps of 0.25 take size from 0.25 to its maximum of 1. The count is noted here so that
    // the fourth press can be shown to add nothing.
    const auto atMax = changes.size();
    Click(Row("size")->increaseButton);
    EXPECT_EQ(changes.size(), atMax);
    EXPECT_EQ(Value("size"), "1");

    engine::PointerEventData pointer;
    Row("count")->OnPointerEnter(pointer);
    EXPECT_EQ(hints.shown, "a count");

    // Gone with the panel: the rows no longer reach it.
    DebugSettingItem* row = Row("flag");
    // Only the panel component is destroyed; root and its rows live on. The row pointer is fetched
    // beforehand because Row goes through the panel.
    panel->SetEnabled(false);
    engine::Object::DestroyImmediate(panel);
    const auto before = changes.size();
    // A bool changes on every step, so this call would add a key to the list if the row were still
    // connected to the panel.
    row->UpdateSettingValue(true);
    EXPECT_EQ(changes.size(), before);
}

TEST_F(DebugPanelTest, SaveLoadAndTheirIndicators)
{
    MakePanel();
    auto tree = Tree({"A", "B"});
    Populate(tree.get());
    // Takes count from 5 to 6, the value that goes into the file. The later press makes it 7, so
    // reading 6 after the load proves that the value came from the file.
    Click(Row("count")->increaseButton);
    panel->SaveSettings();
    EXPECT_TRUE(panel->saveAnimator->GetTrigger("Visible"));
    ASSERT_TRUE(std::filesystem::exists(tree->FilePath()));

    // Values changed after the save come back from the file on a load, and the rows show them.
    Click(Row("count")->increaseButton);
    EXPECT_EQ(Value("count"), "7 n");
    panel->LoadSettings();
    EXPECT_TRUE(panel->loadAnimator->GetTrigger("Visible"));
    EXPECT_EQ(Value("count"), "6 n");

    // A file the program cannot read: the failure indicator, values kept.
    orvex::testing::writeFile(tree->FilePath(), "not json");
    panel->LoadSettings();
    EXPECT_TRUE(panel->failAnimator->GetTrigger("Visible"));
    EXPECT_EQ(Value("count"), "6 n");

    // A save that cannot replace its file.
    panel->failAnimator->ResetTrigger("Visible");
    std::filesystem::remove(tree->FilePath());
    // A directory with something in it now stands at the file's path, and a plain file can't
    // replace that. The saved file has to be removed first, or the directory could not be created
    // under the same name.
    std::filesystem::create_directories(tree->FilePath() / "in the way");
    panel->SaveSettings();
    EXPECT_TRUE(panel->failAnimator->GetTrigger("Visible"));
}

// The tree names a mode but has no settings, and that alone is enough to fail. Populate activates
// root first, so finding it inactive shows that the panel switched itself off.
TEST_F(DebugPanelTest, AnEmptyTreeSwitchesThePanelOff)
{
    MakePanel();
    engine::LogCapture log;
    DebugPanelSettings empty("DebugSettingsTest.bin", {"A"}, {}, {}, {});
    Populate(&empty);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Debug Panel failed to find modes, variants, or settings!"));
}

TEST_F(DebugPanelTest, EndingAPowerupTestTurnsPowerupsOffAndOpensTheBoard)
{
    MakePanel();
    auto tree = Tree({"A"});
    Populate(tree.get());
    auto* info = orvex::Game_InfoProvider::s_instance;
    // Both values are set to the opposite of what is expected afterwards, so the checks can't pass
    // on defaults.
    info->SetPowerupModeEnabled(orvex::PowerupMode::Flat);
    info->CanUpdateLeaderboard = false;
    panel->DisablePowerupsTestMode();
    EXPECT_EQ(orvex::Game_InfoProvider::PowerupModeEnabled(), orvex::PowerupMode::None);
    EXPECT_TRUE(info->CanUpdateLeaderboard);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(DebugPanelTest, ThePowerupPanelWritesTheCompetitivePresetAtOnce)
{
    MakePanel();
    // No Populate call is needed here: the interface brings its own tree and fills the panel when
    // the object becomes active.
    auto* tuning = root->AddComponent<DebugPanelSettingsPowerupsInterface>();
    root->SetActive(true);
    ASSERT_NE(tuning->Tuning(), nullptr);
    EXPECT_EQ(panel->CurrentMode(), "competitive");
    EXPECT_EQ(Value("vanishDistance"), "0.75");
    EXPECT_EQ(Value("zWarpBonusDuration"), "15 s");
    EXPECT_EQ(Value("scoreMultiplierDisabled"), "True");

    struct Press {
        bool up;
        float from;
        float to;
    };
    for (const Press& p : {Press{true, 0.75f, 0.95f}, Press{false, 0.75f, 0.25f}, Press{true, 0.05f, 0.55f}}) {
        // Written straight into the tree, past the row. The row refers to this same variable, so
        // the press starts from it: 0.75 + 0.5 stops at 0.95, 0.75 - 0.5 gives 0.25, and 0.05 +
        // 0.5 gives 0.55.
        tuning->Tuning()->Settings().Settings()["competitive"]["default"]["vanishDistance"].floatValue = p.from;
        Click(p.up ? Row("vanishDistance")->increaseButton : Row("vanishDistance")->decreaseButton);
        EXPECT_FLOAT_EQ(PowerupRules::vanishDistance, p.to);
    }

    // The cooperative preset keeps its changes until the interface is enabled on it.
    Click(panel->ModeTabs()[1]);
    EXPECT_EQ(panel->CurrentMode(), "cooperative");
    // Noted before the press, so the check below shows that the press changed the tree and the row
    // but left the rule in force untouched.
    const int colorMax = PowerupRules::colorMax;
    Click(Row("colorMax")->increaseButton);
    EXPECT_EQ(Value("colorMax"), "240");
    EXPECT_EQ(PowerupRules::colorMax, colorMax);
    tuning->SetEnabled(false);
    tuning->SetEnabled(true);
    EXPECT_EQ(PowerupRules::colorMax, 240);
}

TEST_F(DebugPanelTest, TheSpiralPanelWritesItsTabsEntry)
{
    MakePanel();
    auto* tuning = root->AddComponent<DebugPanelSettingsBusybodyInterface>();
    root->SetActive(true);
    ASSERT_NE(tuning->Tuning(), nullptr);
    ASSERT_EQ(panel->ModeTabs().size(), 4u);
    EXPECT_EQ(LabelOf(panel->ModeTabs()[2]), "Vexal");
    // The suffix belongs to the variable, spaces included: two before "ms" here, one in the "10000
    // ms" further down.
    EXPECT_EQ(Value("MaxMillisecondsBeforeDirectionChangeSetting"), "4000  ms");

    Click(panel->ModeTabs()[2]);
    Click(Row("PipeSizeSetting")->increaseButton);
    // The tab's position is the index into the config arrays. Vexal is the third tab, so entry 2
    // moves while entry 0 keeps its 10.
    EXPECT_FLOAT_EQ(SpiralConfig::PipeSizeArray[2], 12.5f);
    EXPECT_FLOAT_EQ(SpiralConfig::PipeSizeArray[0], 10.0f);

    // Above its maximum from the start: either press brings it to 10000.
    for (bool up : {true, false}) {
        // Set again on each pass, because the first press leaves the value at 10000 and the down
        // press would then no longer start above the maximum.
        tuning->Tuning()->Settings().Settings()["Vexal"]["default"]["MinMillisecondsPerEmptyEventSetting"].floatValue =
            25000;
        Click(up ? Row("MinMillisecondsPerEmptyEventSetting")->increaseButton
                 : Row("MinMillisecondsPerEmptyEventSetting")->decreaseButton);
        EXPECT_FLOAT_EQ(SpiralConfig::MinMillisecondsPerEmptyEventArray[2], 10000.0f);
        EXPECT_EQ(Value("MinMillisecondsPerEmptyEventSetting"), "10000 ms");
    }
}

TEST_F(DebugPanelTest, AHiddenSpiralModeTakesThePanelAway)
{
    // Has to be set before the object is activated, since that is when the interface acts on it.
    SpiralConfig::HideSpiralMode = true;
    MakePanel();
    auto* tuning = root->AddComponent<DebugPanelSettingsBusybodyInterface>();
    // The handle reads as null once the object is destroyed, which the bare root pointer can't
    // show.
    const engine::Handle<engine::GameObject> object(root);
    root->SetActive(true);
    EXPECT_EQ(tuning->Tuning(), nullptr);
    // The interface is read before this frame and the handle after it, so the test also holds when
    // the destruction waits for the end of the frame.
    Frame();
    EXPECT_EQ(object.get(), nullptr);
}

}  // namespace
