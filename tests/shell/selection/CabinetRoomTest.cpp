/*
 * Walks one visit to the cabinet in the menu room: a hand near the gift unwraps it, a hand on the
 * play button starts a run, and the end of the run hands the music back. The steps depend on each
 * other, since the cabinet has zero size until the gift is open. Frames are stepped after each
 * move so that the room can react.
 */
#include "MenuRoomFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRRig.h"
#include "powerups/cabinet/CabinetManager.h"
#include "powerups/cabinet/CabinetPlayButton.h"
#include "powerups/cabinet/GiftBox.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace menutest;
using engine::HandSide;
using engine::Vector3;

class CabinetRoomTest : public MenuTest {
protected:
    // Puts a hand at a world position, wherever the room's rig stands.
    static void Hand(HandSide side, const Vector3& world)
    {
        // The device pose is relative to the rig, so a world position is converted first; without
        // a rig it is used as it stands.
        auto* rig = engine::Object::FindObjectOfType<engine::XRRig>();
        engine::XR::device().input(side).pose.position = rig ? rig->transform()->InverseTransformPoint(world) : world;
    }
};

TEST_F(CabinetRoomTest, TheRoomsCabinetUnwrapsAndARunTakesTheMenuMusicAndGivesItBack)
{
    SongSelectionManager* menu = OpenAtHome();
    orvex::InfoProviderSettings::SetAudioPreviewVolume(1.0f);
    orvex::InfoProviderLiveSettings::Current()->MusicVolume = 0.6f;
    engine::AudioSource& music = *menu->bgAudioSource;
    // 8000 * 60 samples at 8000 Hz make a minute of sound, so the clip does not run out during the
    // waits.
    if (!music.clip()) music.setClip(engine::AudioClip::Create("loop", 8000 * 60, 1, 8000, false));
    menu->OpenHomeMenu();
    for (int i = 0; i < 150; ++i) Frame();
    ASSERT_TRUE(music.isPlaying());

    auto* gift = engine::Object::FindObjectOfType<orvex::Utils::GiftBox>();
    auto* cabinet = engine::Object::FindObjectOfType<orvex::Cabinet::CabinetManager>();
    ASSERT_NE(gift, nullptr) << "a fresh user's cabinet is still wrapped";
    ASSERT_NE(cabinet, nullptr);
    EXPECT_EQ(cabinet->transform()->localScale(), Vector3::zero);
    EXPECT_FALSE(orvex::InfoProviderSettings::ArcadeGiftOpened());

    Hand(HandSide::Left, gift->transform()->position() + Vector3(0.5f, 0.2f, 0));
    for (int i = 0; i < 72 * 3; ++i) Frame();
    EXPECT_EQ(cabinet->transform()->localScale(), Vector3::one);
    EXPECT_TRUE(orvex::InfoProviderSettings::ArcadeGiftOpened());

    Hand(HandSide::Left, cabinet->playButton->transform()->position());
    for (int i = 0; i < 72 * 3 && !cabinet->GameInProgress(); ++i) Frame();
    ASSERT_TRUE(cabinet->GameInProgress());
    // The hand leaves the button once the run has started, so that it does not go on touching it.
    Hand(HandSide::Left, Vector3(0, 1, 0));
    for (int i = 0; i < 150; ++i) Frame();
    EXPECT_FALSE(music.isPlaying()) << "the cabinet's track plays instead";
    EXPECT_TRUE(cabinet->song->isPlaying());

    cabinet->GameOver();
    for (int i = 0; i < 150; ++i) Frame();
    EXPECT_TRUE(music.isPlaying()) << "back at home, the menu music returns";
}

}  // namespace
