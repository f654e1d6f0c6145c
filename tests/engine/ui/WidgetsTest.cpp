/*
 * Drives the toggle, slider, input field, dropdown, scroll rect and text cursor through both their
 * setters and simulated pointer input. Each test places its widgets on the fixture's canvas, and
 * those that are clicked or dragged get an Image so that the pointer ray has something to hit. A
 * press followed by a release at the same point acts as a click, and repeated presses at new
 * points act as a drag. Listeners record values into local vectors, which shows both what was
 * reported and what stayed silent. Steps within a test build on the state left by earlier ones, so
 * their order matters.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

using uitest::UiTest;

TEST_F(UiTest, ToggleGroupKeepsOneOnUnlessSwitchOffIsAllowed)
{
    GameObject* groupObject = Widget("group", 0, 0, {4, 1});
    auto* group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        // The toggles are 1 wide and centred at -1.5, 0 and 1.5, so they don't touch and a ray
        // through (0, 0) hits toggle 1 alone.
        GameObject* go = Widget(("t" + std::to_string(i)).c_str(), -1.5f + 1.5f * i, 0, {1, 1}, groupObject);
        go->AddComponent<Image>();
        auto* t = go->AddComponent<Toggle>();
        t->setGroup(group);
        // The index is captured by value because the loop variable is gone by the time the
        // listener runs.
        t->onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Frame();  // the group's Start turns the first one on
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"0+"}));
    log.clear();

    toggles[2]->setIsOn(true);
    // The toggle that gives way reports before the new one does, so a listener may see a moment
    // with none reported on.
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
    log.clear();

    toggles[2]->setIsOn(false);  // the last one on refuses
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(log.empty());

    Point(0, 0, true);  // clicking toggle 1 switches to it
    Point(0, 0, false);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[2]->isOn());
    Point(0, 0, true);  // clicking it again does not switch it off
    Point(0, 0, false);
    EXPECT_TRUE(toggles[1]->isOn());

    group->allowSwitchOff = true;
    toggles[1]->setIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    log.clear();
    // Toggle 0 is on after this without a report, which gives SetAllTogglesOff something to switch
    // off.
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    group->SetAllTogglesOff();
    EXPECT_FALSE(toggles[0]->isOn());
}

TEST_F(UiTest, SliderClampsRoundsAndNotifiesOnlyOnChange)
{
    GameObject* go = Widget("slider", 0, 0, {2, 0.5f});
    go->AddComponent<Image>();
    auto* slider = go->AddComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider->setMinValue(10);
    slider->setMaxValue(20);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);  // the range change pulled the value in

    struct Case {
        bool whole;
        float set, expected;
    };
    // Values are held to 10..20, and with whole numbers on they are rounded as well. The last row
    // leaves the slider at 17 with rounding on, and the check after the loop depends on that.
    const Case cases[] = {
        {false, 25, 20}, {false, -3, 10}, {false, 12.25f, 12.25f}, {true, 12.6f, 13}, {true, 17.4f, 17}};
    for (const Case& c : cases) {
        slider->setWholeNumbers(c.whole);
        slider->setValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set;
    }
    seen.clear();
    // 17.2 rounds to 17, so the comparison that decides on a report is made after rounding, not on
    // the raw input.
    slider->setValue(17.2f);  // rounds to the value it has
    EXPECT_TRUE(seen.empty());
    slider->SetValueWithoutNotify(11);
    EXPECT_TRUE(seen.empty());
    // (11 - 10) / (20 - 10) = 0.1: the share is measured from the minimum, not from zero.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.1f);

    // A press at three quarters of the rect, then a drag to the left end.
    slider->setWholeNumbers(false);
    // The rect runs from -1 to 1, so x = 0.5 is (0.5 + 1) / 2 = 0.75 of the way: 10 + 0.75 × 10 =
    // 17.5. Whole numbers had to go off first, or the half would be rounded away.
    Point(0.5f, 0, true);
    EXPECT_FLOAT_EQ(slider->value(), 17.5f);
    // This point is outside the rect, yet the slider that took the press keeps following the
    // pointer and stops at its minimum.
    Point(-1.5f, 0, true);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    Point(-1.5f, 0, false);
}

TEST_F(UiTest, PasswordFieldMasksItsLabelAndKeepsTheText)
{
    GameObject* go = Widget("password", 0, 0, {3, 0.5f});
    go->AddComponent<Image>();
    auto* field = go->AddComponent<InputField>();
    GameObject* labelObject = Widget("label", 0, 0, {3, 0.5f}, go);
    auto* label = labelObject->AddComponent<Text>();
    field->textComponent = label;
    field->setContentType(InputContentType::Password);

    std::vector<std::string> changes, ends, submits;
    field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
    field->onSubmit.AddListener([&](const std::string& t) { submits.push_back(t); });

    // The accented letter takes two bytes in UTF-8, so this is 7 bytes but 6 characters. The mask
    // and the caret both count characters.
    field->setText("s3cr\xC3\xA9t");
    EXPECT_EQ(field->text(), "s3cr\xC3\xA9t");
    EXPECT_EQ(label->text(), "******");  // one mark per character, not per byte
    EXPECT_EQ(changes.size(), 1u);

    EXPECT_FALSE(field->InsertText("x"));  // not focused: nothing typed
    Point(0, 0, true);
    Point(0, 0, false);  // a click focuses it, caret at the end
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->caretPosition(), 6);
    field->InsertText("!");
    field->Backspace();
    // The first Backspace takes the "!" just typed, the second the "t".
    field->Backspace();
    EXPECT_EQ(field->text(), "s3cr\xC3\xA9");
    EXPECT_EQ(label->text(), "*****");
    // Submitting also ends the edit, so both listeners get the same real text, not the mask, and
    // the field loses its focus.
    field->Submit();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(submits, (std::vector<std::string>{"s3cr\xC3\xA9"}));
    EXPECT_EQ(ends, submits);

    // Changing the input type redraws the label at once from the stored text, with no new setText.
    field->setInputType(InputType::Standard);  // showing the password
    EXPECT_EQ(label->text(), "s3cr\xC3\xA9");
}

TEST_F(UiTest, ContentTypeAndLimitApplyToTypingAndToTextFromCode)
{
    GameObject* go = Widget("field", 0, 0, {3, 0.5f});
    auto* field = go->AddComponent<InputField>();
    struct Case {
        InputContentType type;
        int limit;
        const char* input;
        const char* kept;
    };
    // A limit of 0 means no limit. Characters that don't fit the type are skipped one at a time
    // and the rest is kept: in "-12a3-4" only the leading minus stays, in "3.1.4x" only the first
    // point, and in the address only the first @.
    const Case cases[] = {
        {InputContentType::Standard, 0, "Any text 1!", "Any text 1!"},
        {InputContentType::Standard, 4, "abcdef", "abcd"},
        {InputContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
        {InputContentType::DecimalNumber, 0, "3.1.4x", "3.14"},
        {InputContentType::Alphanumeric, 0, "ab c_9", "abc9"},
        {InputContentType::Pin, 0, "12-34", "1234"},
        {InputContentType::EmailAddress, 0, "a b@c@d.e", "ab@cd.e"},
        {InputContentType::Standard, 0, "line\nbreak", "linebreak"},  // single line
    };
    for (const Case& c : cases) {
        field->setText("");
        field->setContentType(c.type);
        field->characterLimit = c.limit;
        field->setText(c.input);
        EXPECT_EQ(field->text(), c.kept) << c.input;

        field->setText("");
        // InsertText types only into a focused field, so the field has to be activated before the
        // same input is tried as typing.
        field->ActivateInputField();
        field->InsertText(c.input);
        EXPECT_EQ(field->text(), c.kept) << "typed " << c.input;
        field->DeactivateInputField();
    }
}

TEST_F(UiTest, DropdownValueIsClampedAndShownInItsCaption)
{
    GameObject* go = Widget("dropdown", 0, 0, {2, 0.5f});
    go->AddComponent<Image>();
    auto* dropdown = go->AddComponent<Dropdown>();
    auto* caption = Widget("caption", 0, 0, {2, 0.5f}, go)->AddComponent<Text>();
    dropdown->captionText = caption;
    std::vector<int> seen;
    dropdown->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    dropdown->AddOptions(std::vector<std::string>{"Low", "Medium", "High"});
    EXPECT_EQ(caption->text(), "Low");
    // Three options make 2 the last valid index, so 7 becomes 2.
    dropdown->setValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "High");
    dropdown->options[2].text = "Ultra";
    // The caption holds its own copy of the text, so after an edit to the options list it has to
    // be brought up to date.
    dropdown->RefreshShownValue();
    EXPECT_EQ(caption->text(), "Ultra");
    dropdown->SetValueWithoutNotify(0);
    // One report in all, and it carries the clamped 2 rather than the 7 asked for. Adding options
    // and the silent setter leave no entry.
    EXPECT_EQ(seen, (std::vector<int>{2}));
    Point(0, 0, true);
    Point(0, 0, false);
    EXPECT_TRUE(dropdown->isExpanded());
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
}

TEST_F(UiTest, ScrollRectNormalizedPositionMovesTheContent)
{
    GameObject* view = Widget("view", 0, 0, {2, 2});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* contentObject = Widget("content", 0, 0, {2, 6}, view);
    RectTransform* content = RectTransform::Of(contentObject);
    // With pivot and anchors both at the top centre, the anchored y is how far the content's top
    // edge stands above the view's. They are set before the position because the position is
    // measured from them.
    content->pivot = {0.5f, 1.0f};
    content->anchorMin = content->anchorMax = {0.5f, 1.0f};
    content->setAnchoredPosition({0, 0});  // top edges together
    scroll->content = content;
    scroll->horizontal = false;

    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // showing the top
    scroll->setVerticalNormalizedPosition(0.0f);
    // The content is 6 tall and the view 2, which leaves 4 units of travel: position 0 is y = 4,
    // position 0.5 is y = 2 and position 1 is y = 0.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 4.0f);
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 2.0f);

    // Scrolling the wheel up shows what lies above; the content stays in bounds.
    module->UpdatePointer(0, At(0, 0), false, {0, 1});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1.0f);
    // Five steps from y = 1 would lead to -4, so the content is held at 0, the top.
    module->UpdatePointer(0, At(0, 0), false, {0, 5});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // A drag upwards pulls the content up with the pointer, and it glides on after release.
    Point(0, -0.5f, true);
    Point(0, 0.0f, true);
    Point(0, 0.5f, true);
    // The pointer went from -0.5 to 0.5, and the content followed by the same 1 unit from y = 0.
    EXPECT_NEAR(content->anchoredPosition().y, 1.0f, 1e-4f);
    Frame(0.1);
    Point(0, 0.5f, false);
    // Set by hand after the release, so the glide doesn't depend on the speed measured during the
    // drag. The checks ask only that the content moves on and slows down, not by how much.
    scroll->velocity = {0, 10};
    Frame(0.1);
    EXPECT_GT(content->anchoredPosition().y, 1.0f);
    EXPECT_LT(scroll->velocity.y, 10.0f);
}

TEST_F(UiTest, TextCursorPositionsAreInCanvasPixelsAndTheFieldMakesItsCaretWhenFocused)
{
    GameObject* labelObject = Widget("Label", 0, 0, {2, 1});
    auto* label = labelObject->AddComponent<Text>();
    label->setFontSize(0.2f);
    label->setText("ab<br>cde");
    canvas->scaleFactor = 10.0f;
    // Rect from (-1, -0.5) to (1, 0.5); each character 0.1 wide, each line 0.2 high.
    EXPECT_EQ(label->pixelsPerUnit(), 10.0f);
    // One character in from the left edge and at the top of the first line: (-1 + 0.1, 0.5) × 10 =
    // (-9, 5).
    EXPECT_EQ(label->CursorPosition(1), Vector2(-9.0f, 5.0f));
    // The index counts visible characters and skips the line break, so 3 lies after "c": one
    // character in, one line down, at y = (0.5 - 0.2) × 10 = 3.
    EXPECT_EQ(label->CursorPosition(3), Vector2(-9.0f, 3.0f));
    EXPECT_EQ(label->CursorPosition(99), Vector2(-7.0f, 3.0f));  // the end of the last line

    GameObject* fieldObject = Widget("Search", 0, 1);
    auto* field = fieldObject->AddComponent<InputField>();
    EXPECT_EQ(fieldObject->transform()->childCount(), 0u);
    field->ActivateInputField();
    // The caret is made on the first activation. ASSERT stops the test if it is absent, since the
    // next lines use the caret object.
    ASSERT_EQ(fieldObject->transform()->childCount(), 1u);
    EXPECT_EQ(field->caretObject()->name(), "Search Input Caret");
    EXPECT_EQ(field->caretObject()->transform()->parent(), fieldObject->transform());
    field->DeactivateInputField();
    field->ActivateInputField();
    // The second activation uses the same caret again; a new one each time would pile up children
    // under the field.
    EXPECT_EQ(fieldObject->transform()->childCount(), 1u);
}

}  // namespace
}  // namespace engine
