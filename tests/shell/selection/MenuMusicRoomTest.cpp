/*
 * Drives the menu room through key presses and frame stepping, then reads the state of its audio
 * source and its mode description windows. The music test goes from home to the song panel and
 * back, waiting out the fade each time. The hover test relies on a simulated key press ending with
 * the laser gone.
 */
#include "MenuRoomFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderSettings.h"
#include "state/ModifierSelection.h"
#include "ui/widgets/VRKey.h"

#include <gtest/gtest.h>

namespace {

using namespace menutest;

class MenuMusicRoomTest : public MenuTest {};

TEST_F(MenuMusicRoomTest, TheRoomsMusicPlaysAtHomeStopsOnTheSongPanelAndComesBack)
{
    SongSelectionManager* menu = OpenAtHome();
    // A preview volume of 1 with a music volume of 0.6 gives the 0.6 expected below.
    orvex::InfoProviderSettings::SetAudioPreviewVolume(1.0f);
    orvex::InfoProviderLiveSettings::Current()->MusicVolume = 0.6f;
    ASSERT_NE(menu->bgAudioSource, nullptr);
    engine::AudioSource& music = *menu->bgAudioSource;
    // The room's loop, as long as the test needs (the packaged clip is the run's).
    if (!music.clip()) music.setClip(engine::AudioClip::Create("loop", 8000 * 60, 1, 8000, false));
    // Home was first opened before the clip and the volumes were set, so it is opened again.
    menu->OpenHomeMenu();
    for (int i = 0; i < 150; ++i) Frame();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.volume(), 0.6f, 1e-3f);

    ASSERT_TRUE(orvex::VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    for (int i = 0; i < 150; ++i) Frame();
    EXPECT_FALSE(music.isPlaying()) << "faded out and stopped on the song panel";
    // Another 1440 frames catch a late restart, which the check right after the fade would miss.
    for (int i = 0; i < 72 * 20; ++i) Frame();
    EXPECT_FALSE(music.isPlaying()) << "and nothing starts it again there";

    menu->BackFromSongSelection();
    for (int i = 0; i < 150; ++i) Frame();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.volume(), 0.6f, 1e-3f) << "back at home, faded in again";
}

TEST_F(MenuMusicRoomTest, AModeKeyUnderTheLaserExplainsItsModeUntilTheLaserLeaves)
{
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(orvex::VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    // VRKey::Press touches, uses, releases and untouches: the description comes and goes.
    ASSERT_TRUE(orvex::VRKey::Press(menu->songSelectionPanel, "SetTrackModifierMode(1)"));
    EXPECT_EQ(orvex::ModifierSelection::ModifiersMode(), orvex::OrvexSettings::ModifiersMode::Boxing);
    EXPECT_FALSE(menu->modesDescriptionWrapper->activeSelf());
    // Called directly, with no untouch to follow, so the description stays up.
    menu->ShowModifierModeDescription(2);
    EXPECT_TRUE(menu->challengeDescriptionWindow->activeSelf());
    EXPECT_TRUE(menu->modesDescriptionWrapper->activeSelf());
}

}  // namespace
