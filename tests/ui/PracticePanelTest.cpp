/*
 * Checks the practice panel, which sets the start, loop end and speed of a practice run and plays
 * a preview of the chosen stretch. The arithmetic is tested first through the static rules. The
 * fixture then builds a panel for a 120 second song, with sliders whose change events call the
 * panel as the scene would, and the tests compare the panel with the values held by
 * Game_InfoProvider. Time moves only through Run.
 */
#include "ui/practice/PracticePanelController.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "state/Game_InfoProvider.h"
#include "support/GameTestFixture.h"

namespace {

using orvex::Game_InfoProvider;
using Util::Controller::PracticePanelController;
using Rules = Util::Controller::PracticePanelRules;

// Arguments are mostly a time followed by the song's length, in seconds. The recurring limit is
// five seconds: a start may be no later than the length minus 5, and a loop end no earlier than
// the start plus 5.
TEST(PracticePanelRules, StartLoopSpeedAndTexts)
{
    // 120 - 5 = 115, so a start of 118 is pulled back to 115, shown as 01:55.
    EXPECT_EQ(Rules::ClampStart(118, 120), 115);
    EXPECT_EQ(Rules::TimeText(Rules::ClampStart(118, 120), 120, false), "01:55");
    EXPECT_EQ(Rules::ClampStart(40, 120), 40);
    // A song shorter than the shortest loop, or of no length, starts at 0, not before it.
    EXPECT_EQ(Rules::ClampStart(2, 3), 0);
    EXPECT_EQ(Rules::ClampStart(0, 0), 0);
    // With the last argument true the text is the time left: 180 - 60 = 120 seconds.
    EXPECT_EQ(Rules::TimeText(60, 180, true), "02:00");

    // The loop end 10 is only two seconds after the start 8, so it moves to 8 + 5 = 13.
    EXPECT_EQ(Rules::ConstrainLoop(10, 8, 120), 13);
    EXPECT_EQ(Rules::ConstrainLoop(130, 100, 120), 120);
    EXPECT_EQ(Rules::ConstrainLoop(118, 115, 120), 120);  // the song's end cuts the loop short
    // A stored end of 0 or one past the song opens as the song's end; one inside the song is kept.
    for (auto [stored, opened] : {std::pair{0, 120}, std::pair{200, 120}, std::pair{50, 50}})
        EXPECT_EQ(Rules::OpeningLoopEnd(stored, 120), opened) << stored;

    EXPECT_EQ(Rules::SpeedText(0.85f), "85%");
    EXPECT_EQ(Rules::SpeedText(1.0f), "100%");
    EXPECT_EQ(Rules::SpeedText(0.75f), "75%");
    // A step past either limit stays on it: 1.5 + 0.05 gives 1.5 again.
    EXPECT_FLOAT_EQ(Rules::StepSpeed(1.5f, true, 0.05f, 0.5f, 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(Rules::StepSpeed(0.5f, false, 0.05f, 0.5f, 1.5f), 0.5f);
    EXPECT_NEAR(Rules::StepSpeed(1.0f, false, 0.05f, 0.5f, 1.5f), 0.95f, 1e-6);

    EXPECT_EQ(Rules::OpeningResumeTime(true, true, 30, 77.9f), 30);  // the failed run was reset
    // The current time is cut to whole seconds, not rounded: 77.9 gives 77.
    EXPECT_EQ(Rules::OpeningResumeTime(true, false, 30, 77.9f), 77);
    EXPECT_EQ(Rules::OpeningResumeTime(false, false, 30, 77.9f), 0);

    // A song without length and, below, a slider without range both give 0 instead of a division
    // by zero.
    EXPECT_FLOAT_EQ(Rules::TimeToSliderValue(60, 0, 100), 0);
    EXPECT_EQ(Rules::SliderValueToTime(50, 120, 0), 0);
    EXPECT_EQ(Rules::SliderValueToTime(50, 121, 100), 60);   // 60.5 to even
    EXPECT_FLOAT_EQ(Rules::ProgressWidth(5, 12, 10, 0), 0);  // no span: no progress
    // The width is the full width times the part covered: 5 * (12 - 10) / 4 = 2.5.
    EXPECT_FLOAT_EQ(Rules::ProgressWidth(5, 12, 10, 4), 2.5f);
}

class PracticePanelTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Game_InfoProvider* info = Game_InfoProvider::Create();
        // The song's length, the sliders' maximum and the clip all come to 120 seconds, so a
        // slider value in these tests is a time in seconds.
        info->DurationOnSeconds = 120;
        Game_InfoProvider::SetPracticeTimeToLoop(0);
        Game_InfoProvider::SetAudioPreviewVolume(1);
        object = engine::GameObject::Create("Practice Panel");
        // Inactive while it is wired: opening the panel is what activating this object does, and
        // each test chooses when.
        object->SetActive(false);
        panel = object->AddComponent<PracticePanelController>();
        panel->isSongSelection = true;
        panel->settingSlider = Slider("Start");
        panel->settingSliderLoop = Slider("Loop");
        panel->settingSliderResume = Slider("Resume");
        panel->currentTimeText = engine::GameObject::Create("Start Text")->AddComponent<engine::Text>();
        panel->loopTimeText = engine::GameObject::Create("Loop Text")->AddComponent<engine::Text>();
        panel->playSpeedValueText = engine::GameObject::Create("Speed Text")->AddComponent<engine::Text>();
        panel->previewSource = engine::GameObject::Create("Preview")->AddComponent<engine::AudioSource>();
        panel->previewSource->setPlayOnAwake(false);
        // 8000 * 120 samples at 8000 a second make 120 seconds of sound.
        panel->previewSource->setClip(engine::AudioClip::Create("song", 8000 * 120, 1, 8000, false));
        // The scene's wiring of the 2D sliders.
        panel->settingSlider->onValueChanged.AddListener([this](float) { panel->UpdatePracticeTimeToStart(); });
        panel->settingSliderLoop->onValueChanged.AddListener([this](float) { panel->UpdatePracticeTimeToLoop(); });
    }
    static engine::Slider* Slider(const char* name)
    {
        auto* slider = engine::GameObject::Create(name)->AddComponent<engine::Slider>();
        slider->setMaxValue(120);
        return slider;
    }
    // Steps are 10 ms long. The added 0.5 rounds to the nearest step, so a product such as 9.05 *
    // 100 cannot lose one through the cast.
    static void Run(double seconds) { engine::Runtime::StepFrames(static_cast<int>(seconds * 100 + 0.5), 0.01); }
    // Lets the opening phase pass, so that slider moves made afterwards are stored as the
    // player's.
    void Open()
    {
        object->SetActive(true);
        Run(0.6);
    }

    engine::GameObject* object = nullptr;
    PracticePanelController* panel = nullptr;
};

TEST_F(PracticePanelTest, OpeningSettlesTheLoopEndAndAStartInTheLastSecondsIsPulledBack)
{
    // Activated without Open, because the loop end has to be settled at once, before any frame
    // runs.
    object->SetActive(true);
    EXPECT_TRUE(Game_InfoProvider::PracticeMode());
    EXPECT_EQ(Game_InfoProvider::PracticeTimeToLoop(), 120) << "a stored end of 0 becomes the song's end";
    Run(0.6);
    // Opening shows the stored values and writes none back.
    EXPECT_EQ(Game_InfoProvider::PracticeTimeToStart(), 0);
    EXPECT_FALSE(Game_InfoProvider::PracticeFlagForJump());
    // Setting the value fires the listener from SetUp, which stores the clamped start and raises
    // the jump flag.
    panel->settingSlider->setValue(118);
    EXPECT_EQ(Game_InfoProvider::PracticeTimeToStart(), 115);
    EXPECT_TRUE(Game_InfoProvider::PracticeFlagForJump());
    EXPECT_EQ(panel->currentTimeText->text(), "01:55");
}

TEST_F(PracticePanelTest, TheLoopKeepsItsLengthAndItsSwitchTellsTheDriver)
{
    Open();
    panel->UpdateLoopZoneEnabled();
    ASSERT_TRUE(Game_InfoProvider::PracticeLoopEnabled());
    panel->settingSlider->setValue(30);
    panel->settingSliderLoop->setValue(32);
    // The loop end 32 is less than five seconds after the start 30. The corrected 35 has to reach
    // the stored value, the slider and the text alike.
    EXPECT_EQ(Game_InfoProvider::PracticeTimeToLoop(), 35) << "pushed to start + 5";
    EXPECT_FLOAT_EQ(panel->settingSliderLoop->value(), 35);
    EXPECT_EQ(panel->loopTimeText->text(), "00:35");
    // The same call switches the loop off again, and this time also raises the flag that reports
    // it.
    panel->UpdateLoopZoneEnabled();
    EXPECT_FALSE(Game_InfoProvider::PracticeLoopEnabled());
    EXPECT_TRUE(Game_InfoProvider::PracticeFlagLoopDisabled());

    Game_InfoProvider::SetPracticePlaySpeed(0.8f);
    // One step up from 0.8 is 0.85, and the preview's pitch has to change with it.
    panel->UpdatePlaySpeed(true);
    EXPECT_EQ(panel->playSpeedValueText->text(), "85%");
    EXPECT_FLOAT_EQ(panel->previewSource->pitch(), Game_InfoProvider::PracticePlaySpeed());
}

TEST_F(PracticePanelTest, ThePreviewRestartsFromTheStartASecondAfterItsFade)
{
    Game_InfoProvider::SetPracticeLoopEnabled(true);
    Game_InfoProvider::SetPracticeTimeToStart(10);
    Game_InfoProvider::SetPracticeTimeToLoop(20);
    Open();
    panel->TogglePreviewPlay();
    ASSERT_TRUE(panel->previewSource->isPlaying());
    EXPECT_NEAR(panel->previewSource->time(), 10, 0.1);
    // The preview began at 10, so after 9.05 s it stands at about 19.05, just inside the last
    // second before the loop end of 20.
    Run(9.05);  // 19 s: a second before the loop's end it fades out
    EXPECT_TRUE(panel->fadingPreviewOut);
    Run(1.0);
    EXPECT_FALSE(panel->previewSource->isPlaying());
    // 10.95 s after the start: the fade ended at about 10 s, and the silent second after it is not
    // quite over.
    Run(0.9);
    EXPECT_FALSE(panel->previewSource->isPlaying());
    // At 11.15 s the preview has started again at about 11 s, so it reads roughly 10.15, within
    // the 0.2 allowed.
    Run(0.2);
    EXPECT_TRUE(panel->previewSource->isPlaying());
    EXPECT_NEAR(panel->previewSource->time(), 10, 0.2);
}

}  // namespace
