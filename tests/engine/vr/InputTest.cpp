/*
 * Checks the desktop input state, the key name table and the clipboard. Setters such as PressKey,
 * TypeText and SetMousePosition feed in raw changes, and Commit turns what has gathered into the
 * state of one frame, which the getters then report. The state is static, so the fixture resets it
 * around each test.
 */
#include <gtest/gtest.h>

#include "engine/vr/Clipboard.h"
#include "engine/vr/Input.h"

namespace engine {
namespace {

class DesktopInput : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(DesktopInput, KeyDownAndUpLastOneFrame)
{
    struct Step {
        bool held;
        bool key, down, up;
    };
    // Held for two frames: down shows in the first, key in both, and up in the first frame after
    // the release.
    const Step steps[] = {
        {false, false, false, false}, {true, true, true, false},    {true, true, false, false},
        {false, false, false, true},  {false, false, false, false},
    };
    int i = 0;
    for (const Step& s : steps) {
        Input::SetKey(KeyCode::Space, s.held);
        Input::Commit();
        EXPECT_EQ(Input::GetKey(KeyCode::Space), s.key) << "frame " << i;
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), s.down) << "frame " << i;
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), s.up) << "frame " << i;
        EXPECT_EQ(Input::GetKeyDown("space"), s.down);
        ++i;
    }
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    EXPECT_FALSE(Input::GetKey("no such key"));
}

TEST_F(DesktopInput, TapBetweenFramesIsSeenOnce)
{
    Input::PressKey(KeyCode::F1);
    // Released before any Commit has seen the press, so the last raw state alone would show
    // nothing.
    Input::ReleaseKey(KeyCode::F1);
    Input::PressMouseButton(0);
    Input::ReleaseMouseButton(0);
    Input::Commit();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F1));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));  // mouse 0 is mapped to Fire1
    EXPECT_TRUE(Input::anyKeyDown());
    // The release is held back to this frame, so down and up are never reported together.
    Input::Commit();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F1));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));
    Input::Commit();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::F1) || Input::GetKey(KeyCode::F1) || Input::anyKey());
}

TEST_F(DesktopInput, TypedTextAndScrollBelongToOneFrame)
{
    Input::TypeText("ab");
    // Two UTF-8 bytes that form one character; text typed before a Commit is joined in order.
    Input::TypeText("\xC3\xA9");
    Input::Scroll(Vector2(0, 1));
    Input::Commit();
    EXPECT_EQ(Input::inputString(), "ab\xC3\xA9");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 1));
    Input::Commit();
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero);
}

TEST_F(DesktopInput, NamedAxesSumKeysDeviceValuesAndMouseMotion)
{
    Input::PressKey(KeyCode::D);
    Input::PressKey(KeyCode::UpArrow);
    Input::PressKey(KeyCode::S);  // up and s cancel out
    Input::SetAxisValue("Horizontal", 0.5f);
    Input::SetAxisValue("DPadLeftRight", -1.0f);  // an unmapped controller axis
    Input::SetMousePosition(Vector3(100, 50, 0));
    Input::Commit();
    // Mouse axes come from the change between two commits, so the first position serves as the
    // base. Keys and axis values stay set across both.
    Input::SetMousePosition(Vector3(130, 40, 0));
    Input::Commit();
    // D gives 1 and the device 0.5; the sum of 1.5 is cut to 1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);  // clamped
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("DPadLeftRight"), -1.0f);
    // 30 units to the right read as 3.0, a factor of 0.1; likewise 10 down read as -1.0.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);  // not clamped
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 40, 0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Unknown Axis"), 0.0f);
}

TEST_F(DesktopInput, MappingIsSettableAndControllerButtonsWorkByName)
{
    // Replaces the whole mapping rather than adding to it, which is why LeftControl stops working
    // below.
    Input::SetButton("Fire1", Input::Button{{KeyCode::K}, {}});
    Input::Axis axis;
    axis.negative = KeyCode::J;
    axis.positive = KeyCode::L;
    Input::SetAxis("Desktop Left Horizontal", axis);
    Input::PressKey(KeyCode::LeftControl);  // no longer Fire1
    Input::PressKey(KeyCode::L);
    Input::PressButton("START");
    Input::Commit();
    EXPECT_FALSE(Input::GetButton("Fire1"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Desktop Left Horizontal"), 1.0f);
    EXPECT_TRUE(Input::GetButtonDown("START"));
    Input::PressKey(KeyCode::K);
    Input::ReleaseButton("START");
    Input::Commit();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_TRUE(Input::GetButtonUp("START"));
    Input::RemoveMapping("Fire1");
    Input::Commit();
    // K is still held; the button reads false because its mapping is gone.
    EXPECT_FALSE(Input::GetButton("Fire1"));
    EXPECT_FALSE(Input::GetButton("Never Mapped"));
}

TEST(KeyNames, RoundTripEveryKey)
{
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
        const auto key = static_cast<KeyCode>(i);
        ASSERT_FALSE(KeyName(key).empty()) << i;
        // Two keys sharing a name would fail here, since the name can lead back to just one of
        // them.
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    EXPECT_EQ(KeyFromName("z"), KeyCode::Z);
    EXPECT_EQ(KeyFromName("[1]"), KeyCode::Keypad1);
    EXPECT_EQ(KeyFromName(""), KeyCode::None);
}

TEST(SystemClipboard, HoldsTheLastText)
{
    Clipboard::SetText("copied");
    EXPECT_EQ(Clipboard::GetText(), "copied");
    Clipboard::Clear();
    EXPECT_EQ(Clipboard::GetText(), "");
}

}  // namespace
}  // namespace engine
