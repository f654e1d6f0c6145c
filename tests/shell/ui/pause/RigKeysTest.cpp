// The body and play-area keys of the settings pages grey out while a press
// could change nothing, and light up as soon as it could.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/vr/XR.h"
#include "rig/HeadPositionToUserHeight.h"
#include "shell/PauseMenuLayout.h"
#include "shell/selection/MenuRoomFixture.h"
#include "state/BodyPlacement.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/PauseMenuView.h"
#include "support/StateTestFixture.h"
#include "ui/pause/Game_PauseMenu.h"
#include "ui/pause/PauseOtherRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orvex::Game_PauseMenu;

// Looks through the direct children of the page's panel, so a key nested deeper is not found. Name
// and button must both match: a caption with the same name is passed over and the search goes on.
// Gives null when nothing fits, and callers have to check for that.
engine::Button* KeyOn(Game_PauseMenu* menu, int page, const std::string& name)
{
    engine::Transform* rows = menu->m_menuPanels[static_cast<std::size_t>(page)]->transform();
    // A switch's caption bears its name too: the key is the one with a button.
    for (std::size_t i = 0; i < rows->childCount(); ++i)
        if (engine::GameObject* row = rows->GetChild(i)->gameObject(); row->name() == name)
            if (auto* button = row->GetComponent<engine::Button>()) return button;
    return nullptr;
}

// These are indices into m_menuPanels as well as the page numbers handed to OpenSettingsPanel and
// Pause, so one constant both opens a page and finds its keys.
constexpr int BODY = 2, PLAY_AREA = 3, MULTIPLAYER = Game_PauseMenu::MULTIPLAYER_PAGE,
              ORBS = Game_PauseMenu::ORB_CALIBRATION_PAGE;

// Runs the settings pages from the menu room, with no song behind them. Tests call Show first,
// then Press and Lit, which look keys up afresh by name each time.
class RoomRigKeysTest : public menutest::MenuTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, and the room has to be open before s_instance is read. A
        // failed assertion here keeps the test body from running with a null menu.
        MenuTest::SetUp();
        room = OpenAtHome();
        menu = Game_PauseMenu::s_instance;
        ASSERT_NE(menu, nullptr);
    }
    // Opens the page and lets its keys look at the state.
    void Show(int page)
    {
        room->OpenSettingsPanel(page);
        for (int i = 0; i < 15; ++i) Frame();
    }
    // A missing key fails the test but does not stop it, so the null still reaches the caller.
    engine::Button* Key(int page, const std::string& name)
    {
        engine::Button* key = KeyOn(menu, page, name);
        EXPECT_NE(key, nullptr) << name;
        return key;
    }
    // A press as the event system gives it, then a frame for the keys to look again.
    void Press(int page, const std::string& name)
    {
        engine::Button* key = Key(page, name);
        // Invoking onClick goes straight to the listeners, so greyed keys have to be ruled out
        // here. The assertion leaves Press alone; the calling test carries on after a failure.
        ASSERT_TRUE(key && key->IsInteractable()) << name << " is greyed";
        key->onClick.Invoke();
        Frame();
    }
    // False for a missing key too, but Key has then already recorded a failure, so a misspelt name
    // cannot slip through an EXPECT_FALSE.
    bool Lit(int page, const std::string& name) { return Key(page, name) && Key(page, name)->IsInteractable(); }

    orvex::SongSelectionManager* room = nullptr;
    Game_PauseMenu* menu = nullptr;
};

TEST_F(RoomRigKeysTest, AResetIsGreyedAtItsDefaultsAndLitOnceAStepMovesAway)
{
    Show(PLAY_AREA);
    EXPECT_FALSE(Lit(PLAY_AREA, "Reset Room")) << "the room stands where a reset puts it";
    Press(PLAY_AREA, "Turn +");
    EXPECT_TRUE(Lit(PLAY_AREA, "Reset Room"));
    // A second setting is moved before the reset, which shows that one press clears both the turn
    // and the sideways shift.
    Press(PLAY_AREA, "Sideways -");
    Press(PLAY_AREA, "Reset Room");
    // Compared exactly: the reset has to write zero itself, not step back to something close to
    // it.
    EXPECT_EQ(orvex::InfoProviderLiveSettings::Current()->RoomAdjustX, 0.0f);
    EXPECT_EQ(orvex::InfoProviderLiveSettings::Current()->RoomAdjustRotation, 0.0f);
    EXPECT_EQ(menu->m_RoomAdjustRotationField->text(), "0°");
    EXPECT_FALSE(Lit(PLAY_AREA, "Reset Room"));

    Show(ORBS);
    EXPECT_FALSE(Lit(ORBS, "Reset Orbs"));
    Press(ORBS, "Left Turn Z -");
    EXPECT_TRUE(Lit(ORBS, "Reset Orbs"));
    Press(ORBS, "Reset Orbs");
    // The Z step changed one axis, yet the whole vector is checked, so a reset that disturbs X or
    // Y fails too.
    EXPECT_EQ(orvex::BodyPlacement::ControllersOrbsRotationLeft(), engine::Vector3(180, 180, 90));
    EXPECT_FALSE(Lit(ORBS, "Reset Orbs"));
}

TEST_F(RoomRigKeysTest, TheSongOnlyRowsAreGreyedInTheRoom)
{
    Show(PLAY_AREA);
    for (const char* key : {"Grip Scale -", "Grip Scale +", "Top Offset -", "Top Offset +", "Bottom Offset -",
                            "Bottom Offset +", "Refresh Offsets"})
        EXPECT_FALSE(Lit(PLAY_AREA, key)) << key;
    // One lit key on the same page shows that the rows above are greyed singly, not the page as a
    // whole.
    EXPECT_TRUE(Lit(PLAY_AREA, "Recentre"));
}

TEST_F(RoomRigKeysTest, MeasureIsGreyedWhileTheHeightReadsWhereTheHeadIs)
{
    Show(BODY);
    ASSERT_NE(orvex::HeadPositionToUserHeight::s_instance, nullptr) << "the room's head carries the height";
    const float head = orvex::HeadPositionToUserHeight::GetUserHeight();
    // The saved height may or may not match the head at the start, so the key may be in either
    // state. Either way the two agree from here on.
    if (Lit(BODY, "Measure Height")) Press(BODY, "Measure Height");
    EXPECT_NEAR(room->SavedHeight(), head, 1e-4);
    EXPECT_FALSE(Lit(BODY, "Measure Height")) << "measured: a second measure reads the same";

    // A step of the height row, or the player standing up, makes a measure worth it.
    Press(BODY, "Height +");
    EXPECT_TRUE(Lit(BODY, "Measure Height"));
    Press(BODY, "Measure Height");
    EXPECT_NEAR(room->SavedHeight(), head, 1e-4);
    EXPECT_FALSE(Lit(BODY, "Measure Height"));
    // Raises the head by 5 cm through the device input and lets a few frames carry it to the key.
    // The local head keeps the old reading, which is why the last check adds 0.05.
    engine::XR::device().headInput.pose.position.y += 0.05f;
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(Lit(BODY, "Measure Height"));
    Press(BODY, "Measure Height");
    EXPECT_NEAR(room->SavedHeight(), head + 0.05f, 1e-3);
}

TEST_F(RoomRigKeysTest, PersonalSpaceIsASwitch)
{
    Show(MULTIPLAYER);
    // The starting value is read, not assumed, so the test holds for either default. If it was on,
    // the first press must show valueOFF, and the second brings it back to on.
    const bool before = orvex::InfoProviderSettings::ProtectPersonalSpace();
    Press(MULTIPLAYER, "Personal Space");
    EXPECT_EQ(orvex::InfoProviderSettings::ProtectPersonalSpace(), !before);
    EXPECT_EQ(menu->OtherRows().m_protectPersonalSpaceText->text(),
              Game_PauseMenu::GetLabelLocale(before ? "valueOFF" : "valueON"));
    Press(MULTIPLAYER, "Personal Space");
    EXPECT_EQ(orvex::InfoProviderSettings::ProtectPersonalSpace(), before);
}

// The song the menu pauses: the older grip rows work on its copies.
class GripSong : public engine::Behaviour, public orvex::PausedSong {
public:
    static inline GripSong* s_instance = nullptr;
    bool InGameOver() const override { return false; }
    bool JustFailedPractice() const override { return false; }
    bool HostPlayerQuit() const override { return false; }
    bool WasDisconnectionError() const override { return false; }
    void ReturnToMenu() override {}
    void SaveSystemSettingsDirect() override {}
    // The values are matched by position, so their order must follow the fields of
    // SongSettingsCopy; the four room values go in one by one. The grip test reads this object's
    // own members after a press, so a step has to reach them through what is returned here.
    orvex::SongSettingsCopy Copies() override
    {
        return {sfxType,       musicVolume,      sfxVolume, savedHeight,  eyeCenterOffset, doAutoHeight,
                scaleInMeters, room[0],          room[1],   room[2],      room[3],         hitParticles,
                immersion,     staticBackground, gripScale, eyeTopOffset, eyeBottomOffset, latencyOffset};
    }
    void UpdateTrackVolume() override {}
    void AdjustRoom() override {}
    void QuickStandingUpdate() override {}

    int sfxType = 1, hitParticles = 1, latencyOffset = 0;
    float musicVolume = 1, sfxVolume = 1, savedHeight = 1.7f, eyeCenterOffset = 0, room[4] = {0, 0, 0, 0};
    bool doAutoHeight = false, scaleInMeters = true, immersion = false, staticBackground = false;
    float gripScale = 1, eyeTopOffset = 0, eyeBottomOffset = 0;

protected:
    void Awake() override
    {
        s_instance = this;
        // Takes the address of s_instance, not its value, so the pointer needs static storage.
        // PausedSong is named as well because the menu deals with the song through that interface.
        engine::SceneSingletons::Register<GripSong, orvex::PausedSong>(&s_instance);
    }
};

// Kept apart from the room fixture: here the menu is built directly and paused over a GripSong.
class SongRigKeysTest : public statetest::StateTest {};

TEST_F(SongRigKeysTest, DuringASongTheGripRowsAreLitAndStepTheDriversCopies)
{
    orvex::InfoProviderStatics::Create();
    // The driver is in place before the menu is built and paused, so the grip rows have a song to
    // work on when they first look.
    auto* song = engine::GameObject::Create("[Driver]")->AddComponent<GripSong>();
    Game_PauseMenu* menu = orvex::BuildPauseMenu(nullptr);
    menu->Pause(false, PLAY_AREA);
    for (int i = 0; i < 60; ++i) Frame();
    for (const char* key : {"Grip Scale -", "Grip Scale +", "Top Offset +", "Bottom Offset +", "Refresh Offsets"}) {
        engine::Button* button = KeyOn(menu, PLAY_AREA, key);
        ASSERT_NE(button, nullptr) << key;
        EXPECT_TRUE(button->IsInteractable()) << key;
    }
    KeyOn(menu, PLAY_AREA, "Grip Scale -")->onClick.Invoke();
    // One step down takes the scale from 1 to 0.5, and the same press moves both eye offsets from
    // 0, the top to 0.6 and the bottom to 0.2.
    EXPECT_FLOAT_EQ(song->gripScale, 0.5f);
    EXPECT_FLOAT_EQ(song->eyeTopOffset, 0.6f) << "the eye offsets follow the grip";
    EXPECT_FLOAT_EQ(song->eyeBottomOffset, 0.2f);
    // Builds on the press before: the top offset steps by 0.01 from 0.6, not from its initial 0.
    KeyOn(menu, PLAY_AREA, "Top Offset +")->onClick.Invoke();
    EXPECT_FLOAT_EQ(song->eyeTopOffset, 0.61f);
    EXPECT_TRUE(orvex::PauseMenuView::ReestartRequired) << "the song restarts with them";
}

}  // namespace
