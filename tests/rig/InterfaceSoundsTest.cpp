/*
 * Checks the interface sounds, the volume setter, the fade-in and the menu music against volumes
 * and clips made in the tests. The fixture sets the master and menu volumes that the expected
 * values are worked out from. Time passes only when a test steps frames, so fades and clip changes
 * are checked at chosen moments before and after they are due.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "rig/ExtraSFXAudioController.h"
#include "rig/UISFXVolumeSetter.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/InfoProviderStatics.h"
#include "support/GameTestFixture.h"

namespace {

using orvex::DisplayAndAudioOptions;
using orvex::ExtraSFXAudioController;
using orvex::InfoProviderStatics;
constexpr double FRAME = 1.0 / 72.0;

// The small slack stops rounding in the sum from adding a frame: 0.5 s is 36 frames, and
// Seconds(FRAME) is exactly one. A part of a frame rounds up, so 0.6 s, or 43.2 frames, runs 44.
void Seconds(double seconds)
{
    for (double t = 0; t < seconds - 1e-9; t += FRAME) engine::Runtime::Step(FRAME);
}

// The length is counted in samples at 8000 a second, so 0.2 s gives 1600.
engine::AudioClipPtr Clip(const char* name, float seconds)
{
    return engine::AudioClip::Create(name, static_cast<int>(seconds * 8000), 1, 8000, false);
}

class InterfaceSoundsTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        InfoProviderStatics::Create();
        // The interface volume is the product of the two, 0.5 * 0.8 = 0.4.
        DisplayAndAudioOptions::SetSFXMasterVol(0.5f);
        DisplayAndAudioOptions::SetMenuUIVol(0.8f);
    }
    static ExtraSFXAudioController* MakeController(const char* name)
    {
        auto* sounds = engine::GameObject::Create(name)->AddComponent<ExtraSFXAudioController>();
        sounds->extraSFX = ExtraSFXAudioController::MakeOwnClips();
        return sounds;
    }
};

TEST_F(InterfaceSoundsTest, EverySoundPlaysAtTheInterfaceVolumeWhateverTheCallerPasses)
{
    ExtraSFXAudioController* sounds = MakeController("[ExtraSFX]");
    for (float passed : {0.0f, -1.0f, 1.0f}) {
        sounds->PlayExtraSFX(4, passed);
        EXPECT_EQ(sounds->lastPlayedClip, 4);
        EXPECT_FLOAT_EQ(sounds->lastPlayedVolume, 0.4f) << "passed " << passed;
    }
    EXPECT_TRUE(sounds->extraSFXAudioSource->isPlaying());
    const int played = sounds->playedCount;
    sounds->PlayExtraSFX(10);
    sounds->PlayExtraSFX(-1);
    EXPECT_EQ(sounds->playedCount, played) << "ids outside 0..9 are silent";

    // Changed after the controller was made, so the volume has to be worked out at each play: 0.5
    // * 0 = 0, even with 1 passed.
    DisplayAndAudioOptions::SetMenuUIVol(0);
    sounds->PlayExtraSFX(2, 1);
    EXPECT_FLOAT_EQ(sounds->lastPlayedVolume, 0) << "no interface sound is heard at a menu volume of 0";
}

TEST_F(InterfaceSoundsTest, APlaceIsAnnouncedOnlyWhenThereIsAClipForIt)
{
    ExtraSFXAudioController* sounds = MakeController("[ExtraSFX]");
    // Three clips make 0 to 2 the valid places; 3 is the first one past the end.
    sounds->multiplayerPositionsAnnouncer = {Clip("first", 0.2f), Clip("second", 0.2f), Clip("third", 0.2f)};
    sounds->PlayPositionAnnounce(3);
    sounds->PlayPositionAnnounce(-1);
    EXPECT_EQ(sounds->playedCount, 0);
    sounds->PlayPositionAnnounce(0);
    EXPECT_EQ(sounds->playedCount, 1);
}

TEST_F(InterfaceSoundsTest, OneControllerLivesAcrossScenesAndALaterCopyGivesWay)
{
    engine::SceneManager::RegisterScene("Menu", [] { MakeController("[ExtraSFX]"); });
    engine::SceneManager::RegisterScene("Other", [] { engine::GameObject::Create("Other"); });
    engine::SceneManager::LoadSceneNow("Menu");
    Seconds(FRAME);
    ExtraSFXAudioController* first = ExtraSFXAudioController::GetInstance();
    ASSERT_NE(first, nullptr);
    // The handle is there to tell whether the first controller still lives, which a raw pointer
    // cannot do once its object is destroyed.
    engine::Handle<ExtraSFXAudioController> kept(first);
    engine::SceneManager::LoadSceneNow("Other");
    Seconds(FRAME);
    // Builds a second controller under the same name; it has to go while the first one stays.
    engine::SceneManager::LoadSceneNow("Menu");
    Seconds(FRAME);
    EXPECT_TRUE(kept != nullptr);
    EXPECT_EQ(ExtraSFXAudioController::GetInstance(), first);
    int controllers = 0;
    for (const auto* object : engine::Object::FindObjectsOfType<ExtraSFXAudioController>())
        controllers += object != nullptr;
    EXPECT_EQ(controllers, 1);
    first->PlayExtraSFX(1);
    EXPECT_EQ(first->lastPlayedClip, 1);
}

TEST_F(InterfaceSoundsTest, TheVolumeSetterReadsTheVolumesEachTimeItsObjectIsEnabled)
{
    auto* panel = engine::GameObject::Create("Panel");
    auto* source = panel->AddComponent<engine::AudioSource>();
    panel->AddComponent<orvex::UISFXVolumeSetter>();
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    DisplayAndAudioOptions::SetMenuUIVol(0.2f);
    // The new menu volume is not picked up while the object stays enabled. Switching it off and on
    // brings 0.5 * 0.2 = 0.1.
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_FLOAT_EQ(source->volume(), 0.1f);
}

TEST_F(InterfaceSoundsTest, AFadeInRisesFromSilenceToTheSourcesOwnVolume)
{
    auto* object = engine::GameObject::Create("Fade");
    // Inactive until the source's volume and the fade time are set, so the fade starts from these
    // values when the object is activated.
    object->SetActive(false);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->setVolume(0.6f);
    object->AddComponent<orvex::Util_AudioFadeIn>()->m_fadeInTime = 1;
    object->SetActive(true);
    EXPECT_FLOAT_EQ(source->volume(), 0);
    Seconds(0.5);
    EXPECT_GT(source->volume(), 0);
    EXPECT_LT(source->volume(), 0.6f);
    // Brings the total to 80 frames, about 1.11 s, past the end of the 1 s fade.
    Seconds(0.6);
    EXPECT_FLOAT_EQ(source->volume(), 0.6f);
}

TEST_F(InterfaceSoundsTest, MenuMusicPlaysItsIntroOnceThenLoopsTheSecondClip)
{
    auto* object = engine::GameObject::Create("Music");
    object->SetActive(false);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->setPlayOnAwake(true);
    // Looping is switched on beforehand to show that the controller turns it off for the intro and
    // on again for the second clip.
    source->setLoop(true);
    auto* music = object->AddComponent<orvex::Util_BGMAudioController>();
    music->m_Clip1 = Clip("intro", 1.0f);
    music->m_Clip2 = Clip("loop", 2.0f);
    object->SetActive(true);
    EXPECT_FALSE(source->loop());
    Seconds(0.5);
    EXPECT_EQ(source->clip(), music->m_Clip1);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.6);
    EXPECT_EQ(source->clip(), music->m_Clip2);
    EXPECT_TRUE(source->loop());
    EXPECT_TRUE(source->isPlaying());
    // More than two lengths of the 2 s clip, so a source that did not loop would have stopped.
    Seconds(5);
    EXPECT_TRUE(source->isPlaying()) << "the loop goes on";
}

}  // namespace
