/*
 * Builds a Modifiers panel out of plain game objects and checks how it steps its choices, values
 * the notes, labels its rows and shares the result with Game_InfoProvider. The fixture wires rows,
 * value fields and the save callback while the object is inactive, and then activates it. A test
 * changes a choice through an Update method, or writes the curr field itself and calls a Refresh
 * method, then reads the panel, its rows and the provider. SetModifiersFromMod and SetActivePanel
 * are static, yet they act on this same live panel.
 */
#include "modes/Modifiers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "modes/ModItem.h"
#include "state/Game_InfoProvider.h"
#include "support/GameTestFixture.h"

namespace orvex::testing {
namespace {

// The panel with one row of each written modifier: the row text sits two
// levels below its ModItem, as the menu's rows are built.
class ModifiersTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        info = Game_InfoProvider::Create();
        auto* object = engine::GameObject::Create("[Modifiers]");
        // Inactive while being wired, so that whatever the panel does on activation finds its rows
        // and fields in place.
        object->SetActive(false);
        panel = object->AddComponent<Modifiers>();
        for (auto* rows : {&panel->AccurarcityLabel, &panel->PunchLabel, &panel->NotFailLabel, &panel->NoteSizeLabel,
                           &panel->SpeedLabel, &panel->ObsctaclesLabel, &panel->SuddenLabel, &panel->HoloModeLabel,
                           &panel->RainbowModeLabel, &panel->CollidersSizeLabel, &panel->GridScaleLabel})
            rows->push_back(Row(object));
        // Saving is replaced by a counter. Activation in SetUp may already have raised it, so a
        // test that wants an exact number sets it to 0 first.
        panel->saveSettings = [this] { ++saves; };
        auto field = [object](const char* name) {
            return engine::GameObject::CreateChild(object, name)->AddComponent<engine::Text>();
        };
        panel->NormalNoteValueField = field("Normal");
        panel->Spc1ValueField = field("One Hand");
        panel->Spc2ValueField = field("Two Hands");
        object->SetActive(true);
    }

    static engine::Text* Row(engine::GameObject* parent)
    {
        auto* row = engine::GameObject::CreateChild(parent, "Row");
        row->AddComponent<ModItem>();
        auto* middle = engine::GameObject::CreateChild(row, "Middle");
        return engine::GameObject::CreateChild(middle, "Text")->AddComponent<engine::Text>();
    }
    // Climbs from the text over the middle object to the row that carries the ModItem. Row and
    // this method must change together if the depth changes.
    static ModItem* ItemOf(engine::Text* text)
    {
        return text->transform()->parent()->parent()->gameObject()->GetComponent<ModItem>();
    }

    // The order is normal, one hand, two hands, the same as in the expected arrays of the points
    // test.
    std::array<std::string, 3> Shown() const
    {
        return {panel->NormalNoteValueField->text(), panel->Spc1ValueField->text(), panel->Spc2ValueField->text()};
    }
    std::string ErrorLog() const
    {
        // Opened afresh on each call, so lines written since the last call are seen. A file that
        // cannot be opened gives an empty string.
        std::ifstream in(info->logFilePath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Game_InfoProvider* info = nullptr;
    Modifiers* panel = nullptr;
    int saves = 0;
};

TEST_F(ModifiersTest, OneMissClearsNoFailSuddenDeathAndSpeed)
{
    panel->UpdateFailMode(true);
    panel->UpdateSpeed(true);
    // The field is written directly because the update methods clear one another, as the end of
    // this test shows with UpdateFailMode dropping currSudden to 0.
    panel->currSudden = 1;  // as a stored choice can hold them together
    panel->UpdateTamselMode(true);
    EXPECT_EQ(panel->currTamsel, 1);
    EXPECT_EQ(panel->currFail, 0);
    EXPECT_EQ(panel->currSudden, 0);
    EXPECT_EQ(panel->currSpeed, 0);
    // The provider must agree with the panel, since the clearing has to reach the shared state and
    // not just the indices.
    EXPECT_FALSE(Game_InfoProvider::NotLoseMode());
    EXPECT_EQ(Game_InfoProvider::SpeedLevel(), 0);

    // And the others clear it in turn.
    panel->UpdateSuddenDeath(true);
    EXPECT_EQ(panel->currTamsel, 0);
    EXPECT_EQ(panel->currSudden, 1);
    panel->UpdateFailMode(true);
    EXPECT_EQ(panel->currSudden, 0);
    EXPECT_EQ(panel->currFail, 1);
}

TEST_F(ModifiersTest, StepsWrapButPunchNeverReturnsToOffAndSpeedStaysAtItsFirstValue)
{
    panel->currPunch = 3;
    // Up from the last index 3 goes to 1, and down from 1 goes to 3, so stepping passes over index
    // 0 in both directions.
    panel->UpdatePunch(true);
    EXPECT_EQ(panel->currPunch, 1);
    EXPECT_NE(panel->PunchLabel[0]->text().find("low"), std::string::npos) << panel->PunchLabel[0]->text();
    panel->UpdatePunch(false);
    EXPECT_EQ(panel->currPunch, 3) << "down from low goes round to the last";

    // Speed is lopsided: a step down at 0 stays at 0, while two steps up go to 1 and back to 0.
    panel->UpdateSpeed(false);
    EXPECT_EQ(panel->currSpeed, 0);
    panel->UpdateSpeed(true);
    panel->UpdateSpeed(true);
    EXPECT_EQ(panel->currSpeed, 0) << "the driver's two speeds: up from the last starts over";

    // Unlike speed, note size wraps downwards too, from 0 to its last index 2.
    panel->UpdateNoteSize(false);
    EXPECT_EQ(panel->currNoteSize, 2);
    EXPECT_EQ(Game_InfoProvider::NoteSize(), 2);
    panel->UpdateObstacles(true);
    EXPECT_FALSE(Game_InfoProvider::Obstacles());
    // Seven steps were made above. The lower bound does not demand a save from one that changes
    // nothing, such as speed down at 0.
    EXPECT_GE(saves, 5);
}

TEST_F(ModifiersTest, NotesAreWorthTheirBaseWithTheChosenAddonsAndFactor)
{
    // Addons join the bases 500, 1000 and 2000 before the factor applies. Directional index 0 adds
    // 500 to the three values, index 1 adds nothing. No fail takes 0.5 off the factor and walls
    // off takes 0.25, and these losses add up: both together leave 0.25, so 500 becomes 125, where
    // multiplying 0.5 by 0.75 would give 187.5.
    struct Case {
        const char* what;
        int fail, obstacles, directional;
        std::array<std::string, 3> shown;
    };
    const Case cases[] = {
        {"defaults", 0, 0, 1, {"500", "1000", "2000"}},
        {"no fail", 1, 0, 1, {"250", "500", "1000"}},
        {"directional notes", 0, 0, 0, {"1000", "1500", "2500"}},
        {"walls off", 0, 1, 1, {"375", "750", "1500"}},
        {"both", 1, 1, 1, {"125", "250", "500"}},
    };
    for (const Case& c : cases) {
        panel->currFail = c.fail;
        panel->currObstacles = c.obstacles;
        panel->currDirectional = c.directional;
        // The fields were set without an Update method, so the three texts change when this
        // recalculates them.
        panel->RefreshPerfectPoints();
        EXPECT_EQ(Shown(), c.shown) << c.what;
    }
    // A total below zero shows 0; halves go to the even neighbour.
    panel->currFail = panel->currObstacles = 0;
    panel->currDirectional = 1;
    // 500 - 700 = -200 is the total that gets raised to 0.
    panel->NoteSizeAddon = {0, -700};
    panel->currNoteSize = 1;
    EXPECT_EQ(panel->GetTotalValue(500), 0);
    panel->NoteSizeAddon = {0, 1};
    panel->currFail = 1;
    // Both halves are needed to pin the rounding: rounding up would give 3 and 4, cutting off
    // would give 2 and 3, and 2 with 4 fits rounding to even.
    EXPECT_EQ(panel->GetTotalValue(4), 2) << "0.5 x 5 = 2.5";
    EXPECT_EQ(panel->GetTotalValue(6), 4) << "0.5 x 7 = 3.5";
}

TEST_F(ModifiersTest, RowsShowTheirLabelAndMarkAChangedValue)
{
    panel->UpdateHoloMode(true);
    engine::Text* holo = panel->HoloModeLabel[0];
    EXPECT_EQ(holo->text(), "labelModHolo: on\n<color=#918F8F>75");
    EXPECT_TRUE(ItemOf(holo)->modified);
    EXPECT_TRUE(Game_InfoProvider::HoloMode());
    // Punch strength "low" counts as unchanged.
    panel->currPunch = 1;
    // Needed because currPunch was set directly; UpdatePunch below refreshes the row itself.
    panel->RefreshFields();
    EXPECT_FALSE(ItemOf(panel->PunchLabel[0])->modified);
    panel->UpdatePunch(true);
    EXPECT_TRUE(ItemOf(panel->PunchLabel[0])->modified);
}

TEST_F(ModifiersTest, AnIndexOutsideALabelArrayLogsResetsEveryIndexAndSaves)
{
    // Fail and directional hold valid values here, so their reset shows that one bad index takes
    // the others with it.
    panel->currFail = 1;
    panel->currDirectional = 0;
    panel->currBoxInt = 2;
    panel->ColliderSizeLabels = {"default"};  // a scene whose table is shorter than the stored choice
    panel->currColliderSize = 2;
    // Drops the saves counted so far, so that the single save of the reset can be checked exactly.
    saves = 0;
    panel->RefreshFields();
    EXPECT_NE(ErrorLog().find("Refresh fields error, settins mods to default "), std::string::npos) << ErrorLog();
    EXPECT_EQ(panel->currFail, 0);
    EXPECT_EQ(panel->currColliderSize, 0);
    // The default of directional is 1, the index that adds nothing to the points, so a reset
    // cannot simply write 0 everywhere.
    EXPECT_EQ(panel->currDirectional, 1);
    EXPECT_EQ(panel->currBoxInt, 2) << "the force intensity keeps its value";
    EXPECT_EQ(saves, 1);
}

TEST_F(ModifiersTest, AStoredSetAppliesByPlayModeWithinTheTables)
{
    // The play mode is set first because applying the set depends on it.
    Game_InfoProvider::SetModifiersMode(OrvexSettings::ModifiersMode::Boxing);
    // The 9 lies beyond the collider table and is brought down to its last index, 2, whereas
    // RefreshFields answers such an index with a reset.
    Modifiers::SetModifiersFromMod({1, 1, 1, 9, 2, 1, 1, 1, 1, 3, 4});
    EXPECT_EQ(panel->currFail, 1);
    EXPECT_EQ(panel->currAccuracity, 0) << "force play keeps accuracy off";
    EXPECT_EQ(panel->currColliderSize, 2) << "clamped to its table";
    EXPECT_EQ(panel->currPunch, 3);
    EXPECT_EQ(panel->currGridScale, 4);

    Game_InfoProvider::SetModifiersMode(OrvexSettings::ModifiersMode::Normal);
    // Punch and grid scale still hold 3 and 4 from the first set, so reading 0 afterwards shows
    // that absent entries overwrite old values.
    Modifiers::SetModifiersFromMod({1, 0});
    EXPECT_EQ(panel->currFail, 1);
    EXPECT_EQ(panel->currPunch, 0);
    EXPECT_EQ(panel->currGridScale, 0) << "a short set reads 0 for the rest";
}

TEST_F(ModifiersTest, OnShowTheMarkersTakeTheMenusNoteColoursAndTheBarFocusesThePlayMode)
{
    auto* object = panel->gameObject();
    // SetUp has already shown the panel once, so it is hidden while markers and callbacks are
    // attached, and shown again below.
    object->SetActive(false);
    for (auto*& marker : panel->noteMarkers)
        marker = engine::GameObject::CreateChild(object, "Marker")->AddComponent<engine::SpriteRenderer>();
    // Four different colours, so that a swapped pair of markers is noticed.
    const std::array<engine::Color, 4> colours{engine::Color::red, engine::Color::blue, engine::Color::green,
                                               engine::Color::black};
    panel->menuNoteColours = [colours] { return std::optional(colours); };
    std::vector<bool> focused;
    panel->focusNavigation = [&](bool rhythm) { focused.push_back(rhythm); };
    Game_InfoProvider::SetModifiersMode(OrvexSettings::ModifiersMode::Challenge);
    object->SetActive(true);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(panel->noteMarkers[i]->color, colours[i]);
    EXPECT_TRUE(focused.empty()) << "through the main-thread queue";
    // Runs the queued focus call. The single true entry means that Challenge is focused once, as
    // rhythm play.
    engine::Runtime::Step(1.0 / 72);
    EXPECT_EQ(focused, std::vector<bool>{true});
}

TEST_F(ModifiersTest, ThePanelFollowsThePlayMode)
{
    auto* home = engine::GameObject::Create("Home");
    auto* boxing = engine::GameObject::Create("Boxing");
    auto* modes = engine::GameObject::Create("Modes");
    panel->HomePanel = home;
    panel->BoxingPanel = boxing;
    panel->ModesPanel = modes;
    // SetActivePanel takes no argument and goes by the provider's mode, so the mode has to be set
    // before it.
    Game_InfoProvider::SetModifiersMode(OrvexSettings::ModifiersMode::Boxing);
    Modifiers::SetActivePanel();
    EXPECT_EQ(panel->CurrentPanel(), boxing);
    EXPECT_TRUE(boxing->activeSelf());
    EXPECT_TRUE(modes->activeSelf());
    EXPECT_EQ(panel->currPunch, 1) << "force play punches";
    Game_InfoProvider::SetModifiersMode(OrvexSettings::ModifiersMode::None);
    Modifiers::SetActivePanel();
    // With mode None the home panel becomes the current one, and the panel shown before has to be
    // switched off.
    EXPECT_EQ(panel->CurrentPanel(), home);
    EXPECT_FALSE(boxing->activeSelf());
}

}  // namespace
}  // namespace orvex::testing
