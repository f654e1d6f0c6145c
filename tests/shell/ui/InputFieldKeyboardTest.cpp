/*
 * Checks the one shared keyboard: how keys change its buffer, when the buffer reaches the target,
 * and how it opens, closes and outlives a scene. A test opens it on a label, on an input field or,
 * with neither, on the keyboard's own field, presses keys by name and reads the target's text.
 * Buffer and target are separate, and a key press copies the one into the other, so they can
 * differ between the opening and the first key. Enter hands the target's text to the callback
 * given at the opening. The buttons and the cursor are checked after a frame has passed.
 */
#include "ui/widgets/InputFieldKeyboard.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/vr/Clipboard.h"
#include "shell/MenuRoomScene.h"
#include "support/GameTestFixture.h"
#include "ui/widgets/VRKey.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using orvex::Utils::InputFieldKeyboard;

// The keyboard as the run-long objects hold it, and a label and a field to type into.
class InputFieldKeyboardTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        orvex::BuildKeyboard(nullptr);
        keyboard = InputFieldKeyboard::s_instance;
        ASSERT_NE(keyboard, nullptr);
        anchor = engine::GameObject::Create("Anchor");
        label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        auto* fieldObject = engine::GameObject::Create("Field");
        field = fieldObject->AddComponent<engine::InputField>();
        field->textComponent = engine::GameObject::CreateChild(fieldObject, "Text")->AddComponent<engine::Text>();
        Frame();
    }
    void TearDown() override
    {
        // The clipboard is static and outlives the test, so text left in it would turn up in the
        // next one.
        engine::Clipboard::Clear();
        GameTest::TearDown();
    }
    static void Frame() { engine::Runtime::Step(1.0 / 72.0); }
    // Presses keys by their names with a frame between, as a player would.
    void Type(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys) {
            // A failed assertion leaves only this helper. The calling test goes on, with the
            // failure recorded under the key's name.
            ASSERT_TRUE(orvex::VRKey::Press(keyboard->gameObject(), key)) << key;
            Frame();
        }
    }
    void OpenOnLabel(bool deleteString = true, const std::string& defaultText = {})
    {
        InputFieldKeyboard::ShowKeyboard(
            label, anchor, [this](const std::string& t) { entered = t; }, deleteString, true, defaultText);
    }

    InputFieldKeyboard* keyboard = nullptr;
    engine::GameObject* anchor = nullptr;
    engine::Text* label = nullptr;
    engine::InputField* field = nullptr;
    // An optional tells a callback that never ran from one that was handed an empty text.
    std::optional<std::string> entered;
};

TEST_F(InputFieldKeyboardTest, ShiftIsOneShotAndAPasteIsUpperCasedWhole)
{
    OpenOnLabel();
    // Shift holds for one key only: the a is typed in upper case and the b in lower case again.
    Type({"Shift", "a", "b"});
    EXPECT_EQ(label->text(), "Ab");
    Type({"Shift", "Shift", "c"});
    EXPECT_EQ(label->text(), "Abc") << "shift twice types in lower case again";
    engine::Clipboard::SetText("road 7");
    // Shift applies to the whole first paste and is then used up: "Abc" gains "ROAD 7", a space
    // and then "road 7" as it was copied.
    Type({"Shift", "Paste", "Space", "Paste"});
    EXPECT_EQ(label->text(), "AbcROAD 7 road 7");
    engine::Clipboard::Clear();
    Type({"Shift", "Paste", "d"});
    EXPECT_EQ(label->text(), "AbcROAD 7 road 7d") << "an empty paste adds nothing and still releases shift";
}

TEST_F(InputFieldKeyboardTest, PasteIsGreyedWhileTheClipboardIsEmpty)
{
    OpenOnLabel();
    Frame();
    engine::GameObject* paste = nullptr;
    for (auto* key : keyboard->gameObject()->GetComponentsInChildren<orvex::Utils::VRTKButtonHelper>(true))
        if (key->gameObject()->name() == "Paste") paste = key->gameObject();
    ASSERT_NE(paste, nullptr);
    auto* helper = paste->GetComponent<orvex::Utils::VRTKButtonHelper>();
    auto* collider = paste->GetComponent<engine::BoxCollider>();
    EXPECT_TRUE(helper->isInactive) << "nothing to paste";
    EXPECT_FALSE(collider->enabled()) << "the laser passes over it";
    engine::Clipboard::SetText("lantern");
    // A frame is stepped after each change of the clipboard and before the key is looked at, as
    // the key's state is not expected to change at once.
    Frame();
    EXPECT_FALSE(helper->isInactive);
    EXPECT_TRUE(collider->enabled());
    Type({"Paste"});
    EXPECT_EQ(label->text(), "lantern");
    engine::Clipboard::Clear();
    Frame();
    EXPECT_TRUE(helper->isInactive);
}

TEST_F(InputFieldKeyboardTest, TheBufferStartsEmptyAndDeleteWritesItEvenWhenEmpty)
{
    field->setText("old search");
    InputFieldKeyboard::ShowKeyboard(field, anchor, nullptr);
    // The buffer does not take over "old search", so the first key writes only its own letter into
    // the field.
    Type({"x"});
    EXPECT_EQ(field->text(), "x") << "the first key replaces what the field showed";

    label->setText("shown before");
    // The keyboard moves to a new target without being closed in between. The buffer starts over,
    // and the x typed before does not reach the label.
    InputFieldKeyboard::ShowKeyboardOnPlainText(label, anchor, nullptr);
    Type({"Delete"});
    EXPECT_EQ(label->text(), "") << "delete on an empty buffer empties the target";
    EXPECT_EQ(field->text(), "x") << "the old target keeps what was last written into it";
}

TEST_F(InputFieldKeyboardTest, ALabelOpenedToKeepItsTextKeepsItOnCloseUntilASecondDeleteAll)
{
    OpenOnLabel(/*deleteString=*/false);
    Type({"m", "i", "x"});
    InputFieldKeyboard::CloseKeyboard();
    EXPECT_EQ(label->text(), "mix") << "the playlist title survives the close";
    EXPECT_FALSE(keyboard->IsOpen());

    // The label is opened to keep its text again, so the title takes two delete-all presses and
    // one accidental press does not lose it.
    OpenOnLabel(false);
    keyboard->OnDeleteAll();
    EXPECT_EQ(label->text(), "mix") << "the first delete-all empties only the buffer";
    keyboard->OnDeleteAll();
    EXPECT_EQ(label->text(), "") << "the second one the label too";

    // The keyboard's own field is opened to be emptied by the close.
    InputFieldKeyboard::ShowKeyboard(anchor, nullptr, "Search Song", true);
    Type({"q"});
    // The text is checked before the close as well, to show that it is the close that empties the
    // field.
    EXPECT_EQ(keyboard->defaultInputField->text(), "q");
    InputFieldKeyboard::CloseKeyboard();
    EXPECT_EQ(keyboard->defaultInputField->text(), "");
}

TEST_F(InputFieldKeyboardTest, AnEmptyTitleIsAnUntitledOpening)
{
    struct Case {
        const char* title;
        // Says whether the large background is expected. Exactly one of the two backgrounds is on
        // at a time, so the small one is checked as its opposite.
        bool big;
    } cases[] = {{"Room Name", true}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        InputFieldKeyboard::ShowKeyboard(anchor, nullptr, c.title, false);
        EXPECT_EQ(keyboard->defaultKeyboardTitle->text(), c.title);
        EXPECT_EQ(keyboard->bigBackground->activeSelf(), c.big);
        EXPECT_EQ(keyboard->smallBackground->activeSelf(), !c.big);
        // The last argument of this opening is false, and the close button stays hidden with and
        // without a title.
        EXPECT_FALSE(keyboard->closeBTN->activeSelf());
        EXPECT_TRUE(keyboard->defaultFielWrap->activeSelf());
        InputFieldKeyboard::CloseKeyboard();
        EXPECT_FALSE(keyboard->defaultFielWrap->activeSelf());
        // After an opening with a title this is a change back, since the large background was
        // showing until the close.
        EXPECT_TRUE(keyboard->smallBackground->activeSelf());
    }
}

TEST_F(InputFieldKeyboardTest, EnterHandsOverTheTargetsTextNotTheBuffer)
{
    label->setText("old");
    // The default text fills the buffer with "abc" but is not yet written to the label, so the
    // first Enter hands over "old". The d makes the buffer "abcd" and writes it, and the second
    // Enter hands over that.
    OpenOnLabel(true, "abc");
    Type({"Enter"});
    EXPECT_EQ(entered, std::optional<std::string>("old")) << "before the first key the label still shows its text";
    EXPECT_TRUE(keyboard->IsOpen()) << "Enter leaves the keyboard open";
    Type({"d", "Enter"});
    EXPECT_EQ(entered, std::optional<std::string>("abcd"));

    // The callback may close the keyboard and still gets the text.
    InputFieldKeyboard::ShowKeyboard(
        anchor,
        [this](const std::string& t) {
            // The close comes before the text is used, so the callback's argument must not depend
            // on the field or the buffer that the close may empty.
            InputFieldKeyboard::CloseKeyboard();
            entered = t;
        },
        "", false);
    Type({"z", "Enter"});
    EXPECT_EQ(entered, std::optional<std::string>("z"));
    EXPECT_FALSE(keyboard->IsOpen());
}

TEST_F(InputFieldKeyboardTest, KeysWithoutATargetDoNothing)
{
    // Nothing has been opened in this test, so each handler meets a keyboard without a target.
    // Both mode flags and the buffer must keep their starting values.
    keyboard->OnKeyPressed("a");
    keyboard->ToggleUpperCase();
    keyboard->ToggeKeyboard();
    keyboard->OnEnterPress();
    EXPECT_FALSE(keyboard->IsUppercase);
    EXPECT_FALSE(keyboard->ShowNumeric);
    EXPECT_TRUE(keyboard->currentInputString.empty());
}

TEST_F(InputFieldKeyboardTest, OwnFieldShowsDeleteAllOnlyWithTextAndTheCursorAfterIt)
{
    InputFieldKeyboard::ShowKeyboard(anchor, nullptr, "Color RGB", true);
    Frame();
    EXPECT_FALSE(keyboard->defaultInputDeleteAllBTN->activeSelf());
    // An empty field has no text width, so only the offset and the cursor's own width remain. With
    // "ff" typed, the rendered width is added to them.
    EXPECT_FLOAT_EQ(keyboard->defaultInputBlinkCursor->transform()->localPosition().x,
                    keyboard->CursorOffset + keyboard->CURSOR_WIDTH);
    Type({"f", "f"});
    EXPECT_TRUE(keyboard->defaultInputDeleteAllBTN->activeSelf());
    EXPECT_FLOAT_EQ(keyboard->defaultInputBlinkCursor->transform()->localPosition().x,
                    keyboard->defaultInputField->renderedWidth() + keyboard->CursorOffset + keyboard->CURSOR_WIDTH);
    // One press is enough for the keyboard's own field, unlike a label that was opened to keep its
    // text.
    Type({"OnDeleteAll"});
    EXPECT_FALSE(keyboard->defaultInputDeleteAllBTN->activeSelf());
}

TEST_F(InputFieldKeyboardTest, TheOneKeyboardOutlivesScenesFollowsItsAnchorAndACopyRemovesItself)
{
    anchor->transform()->SetPosition(engine::Vector3(1, 2, 3));
    // The anchor has to survive the scene change too, or the keyboard would lose the object it
    // follows.
    engine::Object::DontDestroyOnLoad(anchor);
    InputFieldKeyboard::ShowKeyboard(anchor, nullptr, "", false);
    Frame();
    EXPECT_EQ(keyboard->transform()->position(), engine::Vector3(1, 2, 3));

    // The new scene builds a second keyboard, which gives the test a copy that has to give way to
    // the first.
    engine::SceneManager::RegisterScene("Next", [] { orvex::BuildKeyboard(nullptr); });
    engine::SceneManager::LoadScene("Next");
    // Two frames let the scene load and the copy be removed before the keyboards are counted.
    Frame();
    Frame();
    EXPECT_EQ(InputFieldKeyboard::s_instance, keyboard);
    EXPECT_EQ(engine::Object::FindObjectsOfType<InputFieldKeyboard>().size(), 1u);

    keyboard->gameObject()->SetActive(false);
    EXPECT_FALSE(keyboard->KeyboardWrapper->activeSelf()) << "disabling the keyboard closes it";
}

TEST_F(InputFieldKeyboardTest, KeysPressedAfterTheTargetsSceneIsGoneFindNoTarget)
{
    // Left open by a scene that did not close it.
    OpenOnLabel();
    Type({"a"});
    engine::SceneManager::RegisterScene("Elsewhere", [] {});
    // The label belongs to the old scene and goes with it, while the keyboard stays and still
    // holds its last target.
    engine::SceneManager::LoadScene("Elsewhere");
    Frame();
    Frame();
    ASSERT_EQ(InputFieldKeyboard::s_instance, keyboard);
    EXPECT_FALSE(keyboard->HasTarget());
    // Typing, deleting and Enter all need a target. They must neither write to the destroyed label
    // nor call the callback, so entered stays unset.
    Type({"b", "Delete", "Enter"});
    EXPECT_FALSE(entered.has_value());
    InputFieldKeyboard::CloseKeyboard();
}

}  // namespace
