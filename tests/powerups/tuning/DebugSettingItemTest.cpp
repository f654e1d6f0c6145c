/*
 * Drives a single settings row without a panel around it: variables are bound with Init or
 * UpdateReference, the buttons are clicked, and the shown text and the raised events are checked.
 * The row works on the caller's variable through a pointer, so a press changes the test's own
 * object, and the variable must live as long as the row uses it. A press that leaves the value as
 * it was raises no event. The fixture builds a new row for each test and collects the event keys
 * in order.
 */
#include "powerups/tuning/DebugSettingItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

using namespace orvex::DebugPanel;

// Hiding keeps the last text and only drops the flag, so the text and the visibility can be
// checked separately.
struct HintPanel : DebugHintPanel {
    std::string shown;
    bool visible = false;
    void ShowDescription(const std::string& text) override
    {
        shown = text;
        visible = true;
    }
    void HideDescription() override { visible = false; }
};

class DebugSettingItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        auto* go = engine::GameObject::Create("Row");
        row = go->AddComponent<DebugSettingItem>();
        row->m_labelField = engine::GameObject::CreateChild(go, "Label")->AddComponent<engine::Text>();
        row->m_valueField = engine::GameObject::CreateChild(go, "Value")->AddComponent<engine::Text>();
        row->increaseButton = engine::GameObject::CreateChild(go, "Up")->AddComponent<engine::Button>();
        row->decreaseButton = engine::GameObject::CreateChild(go, "Down")->AddComponent<engine::Button>();
        // Subscribed once, before any Init, and still in force when a test binds the row to
        // another variable.
        row->VariableChanged.Add(
            [this](DebugSettingItem*, const VariableChangedEventArgs& e) { changes.push_back(e.key); });
    }
    void TearDown() override { engine::ResetEngine(); }

    static void Click(const engine::Handle<engine::Button>& button)
    {
        engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    std::string Value() const { return row->m_valueField->text(); }

    DebugSettingItem* row = nullptr;
    std::vector<std::string> changes;
};

TEST_F(DebugSettingItemTest, ButtonsStepTheValueAndRaiseOnlyRealChanges)
{
    // The step of 0.5 is more than half the range, so the first press up stops at the maximum:
    // 0.75 + 0.5 becomes 0.95. The press down then starts from that clamped value and gives 0.45,
    // not 0.25.
    DebugVariable distance("vanishDistance", "Distance", 0.75f, 0.05f, 0.95f, 0.5f, "", "How far",
                           std::vector<std::string>{});
    HintPanel hints;
    row->Init(&distance, &hints);
    EXPECT_EQ(row->m_labelField->text(), "Distance");
    EXPECT_EQ(Value(), "0.75");

    Click(row->increaseButton);
    EXPECT_EQ(Value(), "0.95");
    Click(row->increaseButton);  // at the maximum: no event
    EXPECT_EQ(changes, std::vector<std::string>{"vanishDistance"});
    Click(row->decreaseButton);
    EXPECT_EQ(Value(), "0.45");
    EXPECT_EQ(changes.size(), 2u);

    engine::PointerEventData pointer;
    row->OnPointerEnter(pointer);
    EXPECT_TRUE(hints.visible);
    EXPECT_EQ(hints.shown, "How far");
    row->OnPointerExit(pointer);
    EXPECT_FALSE(hints.visible);

    // A bool raises on every press, either button.
    DebugVariable flag("flag", "Flag", false, "", "", std::vector<std::string>{"Off", "On"});
    changes.clear();
    // The same row is bound to a second variable, this time without a hint panel, which is a valid
    // way to use it.
    row->Init(&flag, nullptr);
    EXPECT_EQ(Value(), "Off");
    Click(row->increaseButton);
    Click(row->decreaseButton);
    Click(row->decreaseButton);
    EXPECT_EQ(changes, (std::vector<std::string>{"flag", "flag", "flag"}));
    EXPECT_EQ(Value(), "On");
    row->ShowHint();  // no panel: nothing to show
}

TEST_F(DebugSettingItemTest, ReferencesMoveWithoutRebuildingTheRow)
{
    // Both variables have the same key and differ only in value, so the text and the stepped
    // object show which one the row is using.
    DebugVariable a("count", "Count", 5, 1, 10, 1, "  ms", "", std::nullopt);
    DebugVariable b("count", "Count", 9, 1, 10, 1, "  ms", "", std::nullopt);
    row->Init(&a, nullptr);
    EXPECT_EQ(Value(), "5  ms");
    row->UpdateReference(&b);
    EXPECT_EQ(Value(), "9  ms");
    Click(row->increaseButton);
    EXPECT_EQ(b.intValue, 10);
    EXPECT_EQ(a.intValue, 5);
    // Without a variable the buttons do nothing.
    row->UpdateReference(nullptr);
    Click(row->increaseButton);
    // The text stays at the last value shown, and the single change is the earlier step from 9 to
    // 10.
    EXPECT_EQ(Value(), "10  ms");
    EXPECT_EQ(changes.size(), 1u);

    auto* header = engine::GameObject::Create("Header")->AddComponent<DebugSettingHeader>();
    header->m_labelField = engine::GameObject::CreateChild(header->gameObject(), "Label")->AddComponent<engine::Text>();
    header->Init("Pipe Rotation Settings");
    EXPECT_EQ(header->m_labelField->text(), "Pipe Rotation Settings");
}

}  // namespace
