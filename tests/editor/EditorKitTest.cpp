/*
 * These tests cover the editor's small UI parts: the message table, the dialog banner, the number
 * pickers, the repeating button and the quit guard. Each test builds its objects in code, then
 * alternates calls with engine steps, because much of the behaviour appears only once a frame has
 * run. Time is passed in by hand, so hold and repeat timing is exact and does not depend on the
 * machine. Button presses go to the pointer handlers directly, without a real pointer.
 */
#include "editor/Navu_DialogManager.h"
#include "editor/StringVault.h"
#include "editor/kit/BeforeQuit.h"
#include "editor/kit/ButtonDownHelper.h"
#include "editor/kit/Picker.h"
#include "editor/kit/PickerTextMesh.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

namespace {

using orvex::Navu_DialogManager;
using orvex::Picker;
using orvex::StringVault;

// The helpers are split by role: some build buttons and pickers, Press changes the pointer state,
// and Frame or Pause lets time pass so that components react to it.
class EditorKitTest : public orvex::testing::GameTest {
protected:
    static void Frame(double dt = 0.1) { engine::Runtime::Step(dt); }
    // A second of short frames (a long frame's time is capped).
    static void Pause()
    {
        for (int i = 0; i < 8; ++i) Frame(0.125);
    }

    // A button with a text child, as the picker's numbered buttons are.
    static engine::Button* MakeButton(const std::string& name, engine::Transform* parent = nullptr)
    {
        // The label is a child object, because the picker code and the tests look up a button's
        // text among its children.
        auto* go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent);
        auto* label = engine::GameObject::Create(name + " Text");
        label->AddComponent<engine::Text>();
        label->transform()->SetParent(go->transform());
        return go->AddComponent<engine::Button>();
    }

    // Sends only the down or up event. A held button does its work in later frames, so a test
    // presses, steps frames, then releases.
    static void Press(engine::Button* button, bool down)
    {
        engine::PointerEventData data(nullptr);
        if (down)
            engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(button->gameObject(),
                                                                        [&](auto& h) { h.OnPointerDown(data); });
        else
            engine::ExecuteEvents::Execute<engine::IPointerUpHandler>(button->gameObject(),
                                                                      [&](auto& h) { h.OnPointerUp(data); });
    }

    // Works for Picker and for types with the same fields, such as PickerTextMesh. A length of 60
    // gives the values 0 to 59.
    template <class T = Picker>
    T* MakePicker(int length = 60)
    {
        auto* go = engine::GameObject::Create("Picker");
        auto* picker = go->AddComponent<T>();
        picker->m_PickerLenght = length;
        picker->m_UpButton = MakeButton("Up");
        picker->m_DownButton = MakeButton("Down");
        // Two neighbours on each side: index 0 is one step from the value, index 1 two steps.
        for (int i = 0; i < 2; ++i) {
            picker->m_TopButtons.push_back(MakeButton("Top" + std::to_string(i)));
            picker->m_BottomButtons.push_back(MakeButton("Bottom" + std::to_string(i)));
        }
        auto* container = engine::GameObject::Create("Selected");
        // The chain ends on the text's transform, so the new text object becomes a child of the
        // container.
        engine::GameObject::Create("Selected Text")
            ->AddComponent<engine::Text>()
            ->transform()
            ->SetParent(container->transform());
        picker->m_SelectedValueFieldContainer = container;
        // The fields must be filled before this first frame, in which the picker starts up and
        // writes its labels.
        Frame();
        return picker;
    }
};

// The table is looked up statically, so texts must be available before any table exists. Once one
// is loaded, it outlives its scene and later tables give way to it.
TEST_F(EditorKitTest, MessageTableGivesBuiltInTextsWithoutATableAndTheFirstTableServesLaterScenes)
{
    EXPECT_EQ(StringVault::Info_SaveAborted(), "Save was aborted");
    // The {0} is still in place: the table returns the raw pattern, and filling in the number is
    // left to the caller.
    EXPECT_EQ(StringVault::Alert_MaxNumberOfTypeNotes(), "Max number of {0} notes reached");
    EXPECT_EQ(StringVault::Alert_FileLoadError(), "The selected file doesn't exist");

    engine::SceneManager::RegisterScene("First", [] {
        auto* parent = engine::GameObject::Create("Canvas");
        auto* table = engine::GameObject::Create("[Strings]");
        // The table starts under a parent on purpose. The check for a null parent below shows that
        // it detaches itself, and it is still there after the next scene loads.
        table->transform()->SetParent(parent->transform());
        table->AddComponent<StringVault>()->m_Info_FileSaved = "Saved it";
    });
    engine::SceneManager::RegisterScene("Second", [] {
        engine::GameObject::Create("[Strings 2]")->AddComponent<StringVault>()->m_Info_FileSaved = "Other";
    });
    engine::SceneManager::LoadSceneNow("First");
    Frame();
    ASSERT_NE(StringVault::instance(), nullptr);
    EXPECT_EQ(StringVault::instance()->transform()->parent(), nullptr);
    EXPECT_EQ(StringVault::Info_FileSaved(), "Saved it");

    engine::SceneManager::LoadSceneNow("Second");
    Frame();
    EXPECT_EQ(StringVault::Info_FileSaved(), "Saved it");
    // The second table's whole object is removed, not just its component, and its text "Other" is
    // never used.
    EXPECT_EQ(engine::GameObject::Find("[Strings 2]"), nullptr);
    // The table set only one text, so the others still return their built-in wording.
    EXPECT_EQ(StringVault::Info_Metronome(), "The Metronome is ");
}

// A request hides the banner at once and the next frame end shows it again, so even a repeated
// text visibly reappears. Requests made within one frame merge, and the last one wins.
TEST_F(EditorKitTest, BannerComesUpAnewAtTheEndOfTheFrameWithTheLastMessage)
{
    auto* dialogs = engine::GameObject::Create("[Dialogs]")->AddComponent<Navu_DialogManager>();
    Frame();
    Navu_DialogManager::ShowDialog(Navu_DialogManager::DialogType::Info, "one");
    Frame();
    ASSERT_TRUE(dialogs->bannerVisible());
    Navu_DialogManager::ShowDialog(Navu_DialogManager::DialogType::Info, "one");
    EXPECT_FALSE(dialogs->bannerVisible());
    Navu_DialogManager::ShowDialog(Navu_DialogManager::DialogType::Alert, "two");
    Frame();
    EXPECT_TRUE(dialogs->bannerVisible());
    EXPECT_EQ(dialogs->messageText(), "two");
    EXPECT_EQ(dialogs->dialogType(), Navu_DialogManager::DialogType::Alert);
    // Three requests give two showings: the first "one" had its own frame, while the second "one"
    // was replaced by "two" before its frame ended.
    EXPECT_EQ(dialogs->shownCount(), 2);
}

// Two rules apply here. Setting a value outside the range jumps to the opposite end, while
// counting steps wraps around the length.
TEST_F(EditorKitTest, PickerWrapsAtEitherEndAndShowsItsNeighbours)
{
    auto* picker = MakePicker();
    EXPECT_EQ(picker->SelectedText(), "00");
    EXPECT_EQ(picker->TopText(0), "59");
    EXPECT_EQ(picker->BottomText(0), "01");
    EXPECT_EQ(picker->m_TopButtons[1]->GetComponentInChildren<engine::Text>()->text(), "58");

    struct Case {
        int set;
        int expected;
    };
    // 75 becomes 0, not 15, and -5 becomes 59, not 55: the overshoot is dropped. 59 and 30 are in
    // range and stay.
    for (auto c : {Case{75, 0}, Case{-1, 59}, Case{-5, 59}, Case{63, 0}, Case{59, 59}, Case{30, 30}}) {
        picker->SetPickerValue(c.set);
        EXPECT_EQ(picker->PickerValue(), c.expected) << c.set;
    }
    picker->SetPickerValue(58);
    // Here the overshoot counts: 58 + 3 = 61, which wraps to 1. Going back 60 is one full turn and
    // gives 58 again. Both calls only calculate, as the unchanged value below confirms.
    EXPECT_EQ(picker->GetCalcualteValue(3, true), 1);
    EXPECT_EQ(picker->GetCalcualteValue(60, false), 58);
    EXPECT_EQ(picker->PickerValue(), 58);
    picker->m_BottomButtons[1]->onClick.Invoke();  // value + 2: past the end goes to 0
    EXPECT_EQ(picker->PickerValue(), 0);
    picker->SetPickerValue(40);
    // 40 no longer fits a length of 30, whose last value is 29, so the value falls back to 0.
    picker->SetLenght(30);
    EXPECT_EQ(picker->PickerValue(), 0);
}

TEST_F(EditorKitTest, HeldPickerButtonStepsOnItsFirstFrameThenEveryHoldDelta)
{
    auto* picker = MakePicker();
    // A second without input lets the hold delay run out, so the press steps on its first frame.
    Pause();
    Press(picker->m_DownButton, true);
    int steps = 0;
    int last = picker->PickerValue();
    // Frames of 1/64 s (exact in binary): steps come on frames 1, 34, 67 and 100.
    for (int frame = 0; frame < 102; ++frame) {  // 1.6 s
        // 32 frames make exactly 0.5 s, which is not yet past the delay, so the next step comes on
        // the 33rd: 1, 34, 67, 100. A frame length that rounds in binary could shift a step by one
        // frame.
        Frame(1.0 / 64.0);
        if (picker->PickerValue() != last) ++steps;
        last = picker->PickerValue();
    }
    EXPECT_EQ(steps, 4);
    // Four changes and a value of 4 together show that each step moved by exactly one, upwards for
    // the down button.
    EXPECT_EQ(picker->PickerValue(), 4);
    Press(picker->m_DownButton, false);
    Pause();
    EXPECT_EQ(picker->PickerValue(), 4);
    // The release must also clear the remembered button, or the picker would go on stepping.
    EXPECT_EQ(picker->currentHoldButton(), Picker::ButtonID::Null);
}

// Press sends no click, so the counted ones come from the helper while the button is held.
TEST_F(EditorKitTest, HeldButtonRepeatsItsClick)
{
    auto* button = MakeButton("Repeat");
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->gameObject()->AddComponent<orvex::ButtonDownHelper>();
    Pause();
    Press(button, true);
    Frame(0.125);
    EXPECT_EQ(clicks, 1);                      // at once after a pause
    for (int i = 0; i < 4; ++i) Frame(0.125);  // 0.5 s: not yet past the delta
    EXPECT_EQ(clicks, 1);
    Frame(0.125);
    EXPECT_EQ(clicks, 2);
    // Five frames are 0.625 s, the first multiple of 0.125 past the half second, so one more click
    // arrives.
    for (int i = 0; i < 5; ++i) Frame(0.125);
    EXPECT_EQ(clicks, 3);
    Press(button, false);
    Pause();
    EXPECT_EQ(clicks, 3);
}

// A quit request is turned into showing the dialog, and the engine's quit flag stays unset until
// DoQuitAction confirms it.
TEST_F(EditorKitTest, QuitGuardRefusesEveryRequestUntilConfirmed)
{
    auto* dialog = engine::GameObject::Create("[Quit Dialog]");
    auto* guard = engine::GameObject::Create("[Quit]")->AddComponent<orvex::BeforeQuit>();
    guard->m_DialogObject = dialog;
    Frame();
    // A new object is active by default, so it is the guard that hid the dialog during the first
    // frame.
    EXPECT_FALSE(dialog->activeSelf());

    int shown = 0;
    // The second round starts with the dialog already open, and must hide it and bring it up again
    // just the same.
    for (int i = 0; i < 2; ++i) {
        engine::Application::Quit();
        EXPECT_FALSE(dialog->activeSelf());  // hidden, to come up anew
        Frame();
        EXPECT_TRUE(dialog->activeSelf());
        ++shown;
        EXPECT_FALSE(engine::Runtime::quitRequested());
    }
    EXPECT_EQ(shown, 2);
    guard->DoQuitAction();
    Frame();
    EXPECT_TRUE(engine::Runtime::quitRequested());
}

// The mesh picker follows the same end rules as the plain one: 75 gives 0 and -1 gives 59. It is
// left at 59, which the demo line later prints as its seconds.
TEST_F(EditorKitTest, TheMeshPickerWrapsLikeThePlainOneInRichTextAndTheDemoPrintsItsPickers)
{
    auto* mesh = MakePicker<orvex::PickerTextMesh>();
    EXPECT_EQ(mesh->TopText(0), "59");
    EXPECT_EQ(mesh->BottomText(0), "01");
    mesh->SetPickerValue(75);
    EXPECT_EQ(mesh->PickerValue(), 0);
    mesh->SetPickerValue(-1);
    EXPECT_EQ(mesh->PickerValue(), 59);
    auto* label = mesh->m_TopButtons[0]->gameObject()->GetComponentInChildren<engine::Text>();
    // With the value at 59, the first top button shows one less. The label text is the bare number
    // even though rich text is on.
    EXPECT_EQ(label->text(), "58");
    EXPECT_TRUE(label->richText);

    auto* demo = engine::GameObject::Create("[Demo]")->AddComponent<orvex::DemoTextMesh>();
    demo->hoursPicker = MakePicker();
    demo->minutePicker = MakePicker();
    demo->secondsPicker = mesh;
    demo->hoursPicker->SetPickerValue(1);
    demo->minutePicker->SetPickerValue(2);
    // The capture is created just before printing, so the line it finds comes from this call: 1, 2
    // and 59 padded to two digits and joined by colons.
    engine::LogCapture log;
    demo->PrintPickersValue();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "01:02:59"));
}

}  // namespace
