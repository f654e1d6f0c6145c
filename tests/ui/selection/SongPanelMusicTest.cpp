/*
 * Follows the menu music and the song preview through their two audio sources: which panels allow
 * the music, how both fade, and how the preview loops. Song() fills the selected record with a
 * loaded clip, a play or stop call starts a fade, and Run moves the clock to the moment where
 * volume and position are read. Both share the preview volume, which caps the music and at zero
 * turns every fade-out into an immediate stop. The audio analyser is pointed at whichever source
 * has taken over.
 */
#include "ui/selection/SongPanelFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "rig/AudioPeer.h"
#include "state/Game_InfoProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using orvex::Game_InfoProvider;
using Panel = orvex::SongSelectionManager::HomePanelType;

class SongPanelMusicTest : public songpaneltest::SongPanelTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since `menu` and `info` are used right after it.
        SongPanelTest::SetUp();
        menu->bgAudioSource = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
        menu->previewAudioSource = engine::GameObject::Create("Preview")->AddComponent<engine::AudioSource>();
        // At 8000 samples a second this is 300 s of music, longer than any test here runs, so the
        // clip never ends by itself.
        menu->bgAudioSource->setClip(engine::AudioClip::Create("music", 8000 * 300, 1, 8000, false));
        menu->songSelectionPanel = engine::GameObject::Create("SongPanel");
        menu->previewVolumeLabel = engine::GameObject::Create("Volume")->AddComponent<engine::Text>();
        // The two volumes differ on purpose: the preview reaches 0.8, while the music stops at the
        // smaller value, 0.5.
        Game_InfoProvider::SetAudioPreviewVolume(0.8f);
        info->MusicVolume = 0.5f;
    }
    // A song of `seconds` whose clip is loaded.
    void Song(const std::string& name, float seconds)
    {
        // The record already selected is rewritten in place, so the menu's pointer stays valid and
        // a second call replaces the song.
        orvex::Game_Track_Kelvo& r = *menu->selectedGameTrack;
        r.m_name = name;
        r.m_clip = engine::AudioClip::Create(name, static_cast<int>(8000 * seconds), 1, 8000, false);
        r.SongDataIntilialized = true;
        r.DurationOnSeconds = static_cast<int>(seconds);
    }
    engine::AudioSource& bg() { return *menu->bgAudioSource; }
    engine::AudioSource& preview() { return *menu->previewAudioSource; }
};

TEST_F(SongPanelMusicTest, MenuMusicFadesToTheSmallerVolumeOnMusicPanelsOnly)
{
    menu->currentSelectedPanel = Panel::SongSelection;
    menu->PlayBgAudio();
    EXPECT_FALSE(bg().isPlaying()) << "no menu music on the song panel";

    menu->currentSelectedPanel = Panel::Home;
    menu->PlayBgAudio();
    EXPECT_TRUE(bg().isPlaying());
    // Just longer than the fade-in, which ends at min(0.8, 0.5) = 0.5.
    Run(1.6);
    EXPECT_NEAR(bg().volume(), 0.5f, 1e-4) << "capped by the music volume";

    Song("Neon", 200);
    menu->PlayPreviewAudio(false);
    menu->currentSelectedPanel = Panel::SongSelection;
    menu->PlayBgAudio();  // the song panel stops both
    Run(1.6);
    EXPECT_FALSE(bg().isPlaying());
    EXPECT_FALSE(preview().isPlaying());
}

TEST_F(SongPanelMusicTest, APlayStopsThePreview)
{
    Song("Neon", 200);
    menu->PlayPreviewAudio(false);
    engine::LogCapture log;
    menu->PlaySelectedSong(true);
    Run(1.6);
    EXPECT_FALSE(preview().isPlaying());
}

TEST_F(SongPanelMusicTest, AtPreviewVolumeZeroEveryStopIsImmediate)
{
    menu->currentSelectedPanel = Panel::Home;
    menu->PlayBgAudio();
    Song("Neon", 200);
    menu->PlayPreviewAudio(false);
    // The volume drops to zero only after both sources have started, because the stop calls read
    // it. No time passes before the checks, so a fade would still be playing.
    Game_InfoProvider::SetAudioPreviewVolume(0.0f);
    menu->StopBgAudio();
    menu->StopPreviewAudio();
    EXPECT_FALSE(bg().isPlaying());
    EXPECT_FALSE(preview().isPlaying());
}

TEST_F(SongPanelMusicTest, VolumeKeysStopAtTheEnds)
{
    // A step is 0.05, so 0.97 would reach 1.02 and is held at 1. In the same way 0.03 less a step
    // would be -0.02 and is held at 0.
    Game_InfoProvider::SetAudioPreviewVolume(0.97f);
    menu->SetAudioPreviewVolume(true);
    EXPECT_FLOAT_EQ(Game_InfoProvider::AudioPreviewVolume(), 1.0f);
    EXPECT_EQ(menu->previewVolumeLabel->text(), "100%");
    EXPECT_FLOAT_EQ(preview().volume(), 1.0f) << "both sources follow at once";
    Game_InfoProvider::SetAudioPreviewVolume(0.03f);
    menu->SetAudioPreviewVolume(false);
    EXPECT_FLOAT_EQ(Game_InfoProvider::AudioPreviewVolume(), 0.0f);
    EXPECT_EQ(menu->previewVolumeLabel->text(), "0%");
    menu->SetAudioPreviewVolume(true);
    EXPECT_EQ(menu->previewVolumeLabel->text(), "5%");
}

TEST_F(SongPanelMusicTest, APreviewPlaysThirtySecondsFromAQuarterFadesAndStartsAgain)
{
    Song("Neon", 200);
    // A quarter of 200 s is 50 s, where each pass begins.
    menu->PlayPreviewAudio(true);
    EXPECT_NEAR(preview().time(), 50.0f, 0.01f);
    EXPECT_FLOAT_EQ(preview().volume(), 0.0f) << "it fades in";
    Run(3.05);
    EXPECT_NEAR(preview().volume(), 0.8f, 1e-3);
    Run(26.8);  // 29.85 s in
    EXPECT_NEAR(preview().volume(), 0.8f, 1e-3) << "full volume until 30 s";
    // Now 31.35 s in, so 1.35 s of the fade-out are over; a straight fall from 0.8 would stand at
    // 0.44.
    Run(1.5);
    EXPECT_LT(preview().volume(), 0.6f) << "then a 3 s fade-out";
    EXPECT_NEAR(preview().time(), 50.0f + 31.35f, 0.25f) << "still the first pass";
    // A pass lasts 30 s plus the 3 s fade, so this is 0.15 s into the second one: the position is
    // near 50.15 s and a straight fade-in would be at 0.04.
    Run(1.8);  // 33.15 s in
    EXPECT_NEAR(preview().time(), 50.0f, 0.25f) << "and again from the quarter";
    EXPECT_LT(preview().volume(), 0.1f) << "fading in again";
    EXPECT_TRUE(preview().isPlaying());
}

TEST_F(SongPanelMusicTest, ALateClipOfAnEarlierSongStartsNothing)
{
    Song("Current", 100);
    menu->songSelectionPanel->SetActive(true);
    // The name differs from the selected record's, so the call has to return before it touches the
    // source; that is why the clip is still null.
    menu->OnSongPreviewLoaded("Earlier");
    EXPECT_FALSE(preview().isPlaying());
    EXPECT_EQ(preview().clip(), nullptr);
    menu->OnSongPreviewLoaded("Current");
    EXPECT_TRUE(preview().isPlaying());
    EXPECT_EQ(preview().clip(), menu->selectedGameTrack->m_clip);
    EXPECT_NEAR(preview().time(), 25.0f, 0.01f) << "from the quarter";

    // Two seconds take the position from 25 to 27 s. A restart would put it back at 25, outside
    // the tolerance.
    Run(2.0);
    menu->songSelectionPanel->SetActive(false);
    engine::LogCapture log;
    menu->OnSongPreviewLoaded("Current");
    EXPECT_NEAR(preview().time(), 27.0f, 0.1f) << "not started again while the song panel is off";
}

TEST_F(SongPanelMusicTest, StopFadesOverOneAndAHalfSecondsThePracticeFadeOverThreeAndPlaysOn)
{
    Song("Neon", 200);
    menu->PlayPreviewAudio(false);
    menu->StopPreviewAudio();
    Run(1.0);
    EXPECT_TRUE(preview().isPlaying());
    Run(0.6);
    EXPECT_FALSE(preview().isPlaying());

    menu->PlayPreviewAudio(false);
    // This fade lasts 3 s, so at 1.6 s, where an ordinary stop is already over, it can still be
    // heard. At 3.2 s it has reached zero with the source still running.
    menu->KillTweensAndFadePreviewAudio();
    Run(1.6);
    EXPECT_GT(preview().volume(), 0.0f) << "still fading at 1.5 s";
    Run(1.6);
    EXPECT_FLOAT_EQ(preview().volume(), 0.0f);
    EXPECT_TRUE(preview().isPlaying()) << "silent, not stopped";
}

TEST_F(SongPanelMusicTest, TheAnalyserFollowsTheMusicAndItsAmplitudePeaksAtOne)
{
    auto* peer = engine::GameObject::Create("Peer")->AddComponent<orvex::AudioPeer>();
    peer->_audioProfile = 0.01f;
    peer->ClearBands();
    menu->audioPeer = peer;
    // A loud tone in the preview.
    Song("Tone", 60);
    std::vector<float> data(8000 * 60);
    // A sine of full height; 0.3 radians a sample at 8000 samples a second is a tone of about 382
    // Hz.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = std::sin(static_cast<float>(i) * 0.3f);
    menu->selectedGameTrack->m_clip->SetData(data, 0);
    menu->PlayPreviewAudio(false);
    EXPECT_EQ(peer->spectrumAudioSource, &preview());
    float highest = 0;
    // Twenty frames cover one second of the preview's fade-in. The amplitude is measured against
    // the highest level so far, so it can't pass 1 and reaches it when a frame sets a new peak.
    for (int frame = 0; frame < 20; ++frame) {
        Frame(0.05);
        EXPECT_EQ(peer->Amplitude(), peer->AmplitudeBuffer());
        EXPECT_LE(peer->Amplitude(), 1.0f);
        highest = std::max(highest, peer->Amplitude());
    }
    EXPECT_FLOAT_EQ(highest, 1.0f) << "a new peak reads 1";

    // The preview hands its source to the analyser at once, the music only when its fade-in ends,
    // so the check has to wait 1.6 s.
    menu->currentSelectedPanel = Panel::Home;
    menu->PlayBgAudio();
    Run(1.6);
    EXPECT_EQ(peer->spectrumAudioSource, &bg()) << "the music once its fade-in is over";
}

}  // namespace
