/*
 * Runs the title and credits screens in steps of a tenth of a second and checks their buttons,
 * fades, sounds, music and scene changes. Each test builds its screen inside an empty scene, gives
 * it clips where sounds are counted, and then runs it to just before or just after a moment that
 * matters. The hub and the menu room are small substitutes, so a change of scene shows in the
 * active scene's name and goes no further by itself.
 */
#include "shell/Init_SceneManager.h"

#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/vr/XR.h"
#include "shell/ShellScreenScenes.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/InfoProviderStatics.h"
#include "support/StateTestFixture.h"

namespace {

using orvex::Init_SceneManager;

constexpr double DT = 0.1;

class TitleScreenTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        engine::SceneManager::RegisterScene("4.PreloaderRoom", [] { engine::GameObject::Create("[Hub]"); });
        engine::SceneManager::RegisterScene("1.Room", [] { engine::GameObject::Create("[Room]"); });
        engine::SceneManager::RegisterScene("Screen", [] {});
        engine::SceneManager::LoadSceneNow("Screen");
    }
    static void Run(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame count, so a quotient that falls just below a
        // whole number loses no frame: 0.6 s gives 6 frames.
        for (int i = 0, n = static_cast<int>(seconds / DT + 0.5); i < n; ++i) Frame(DT);
    }
    static engine::AudioClipPtr longClip(const char* name)
    {
        // 100000 samples at 1000 Hz last 100 s, so a sound started in a test is still playing when
        // its count is read.
        return engine::AudioClip::Create(name, 100000, 1, 1000, false);
    }
    static std::vector<std::string> texts(Init_SceneManager* t)
    {
        std::vector<std::string> out;
        for (auto* b : t->buttons()) out.push_back(b->text());
        return out;
    }
};

TEST_F(TitleScreenTest, ButtonsAppearAfterTheLogoAndSelectionWrapsWithTheMarker)
{
    auto* title = orvex::BuildTitleScreen();
    title->m_buttonSelectClip = longClip("select");
    // The two runs end at 14.9 s and 15.1 s, one frame on each side of the moment when the buttons
    // appear.
    Run(14.9);
    EXPECT_FALSE(title->buttonsActive());
    EXPECT_FALSE(title->m_buttonsContainer->activeSelf());
    Run(0.2);
    EXPECT_TRUE(title->buttonsActive());
    EXPECT_TRUE(title->m_buttonsContainer->activeSelf());
    EXPECT_EQ(texts(title), (std::vector<std::string>{">Start", "Credits"}));
    EXPECT_EQ(title->audioSource()->oneShotCount(), 0);  // the first selection is silent

    struct Step {
        int index;
        int selected;
        std::vector<std::string> shown;
    } steps[] = {
        {1, 1, {"Start", ">Credits"}},
        {2, 0, {">Start", "Credits"}},   // past the end wraps to the first
        {-1, 1, {"Start", ">Credits"}},  // before the start wraps to the last
        {1, 1, {"Start", ">Credits"}},   // the same button again keeps one marker
    };
    // Each step starts from the selection the one before it left, so the order of the table
    // matters.
    for (const auto& s : steps) {
        title->SetSelectedButton(s.index, true);
        EXPECT_EQ(title->currentButtonIndex(), s.selected) << s.index;
        EXPECT_EQ(texts(title), s.shown) << s.index;
    }
    // The first three steps change the selection and sound once each; the fourth picks the
    // selected button again and stays silent.
    EXPECT_EQ(title->audioSource()->oneShotCount(), 3);
    // Credits is selected at this point, so Start must have settled back to white once the colour
    // change is over.
    Run(0.6);
    EXPECT_EQ(title->buttons()[0]->color(), engine::Color::white);
}

TEST_F(TitleScreenTest, ActionRunsOnceAndGoesThroughTheHubToTheMenu)
{
    auto* title = orvex::BuildTitleScreen();
    title->m_buttonPressClip = longClip("press");
    Run(1.0);
    title->OnActionButtonPressed();  // accepted before the buttons appear
    title->OnActionButtonPressed();
    EXPECT_TRUE(title->isStarted());
    EXPECT_EQ(title->selectedScene(), "1.Room");
    // One sound for two presses shows that the second press did nothing.
    EXPECT_EQ(title->audioSource()->oneShotCount(), 1);

    Run(3.2);  // the fade to black ends: the hub is preloaded, then shown a second later
    EXPECT_EQ(orvex::InfoProviderStatics::NextSceneToLoad, "1.Room");
    // NextSceneToLoad is already set while the old scene is still active, which separates
    // preparing the hub from showing it.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Screen");
    Run(1.2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "4.PreloaderRoom");
}

TEST_F(TitleScreenTest, CreditsPanelSwitchIgnoresPressesWhileRunning)
{
    auto* title = orvex::BuildTitleScreen();
    Run(15.1);
    title->SwitchPanels();
    title->SwitchPanels();  // ignored: the first switch runs
    EXPECT_TRUE(title->m_creditsContainer->activeSelf());
    // A switch takes less than 0.6 s. The old panel is deactivated by its end, while the new one
    // is active from its start, so both are on during the fade.
    Run(0.6);
    EXPECT_FALSE(title->m_buttonsContainer->activeSelf());
    EXPECT_FLOAT_EQ(title->m_creditsGroup->alpha, 1.0f);
    title->SwitchPanels();
    Run(0.6);
    EXPECT_TRUE(title->m_buttonsContainer->activeSelf());
    EXPECT_FALSE(title->m_creditsContainer->activeSelf());
    EXPECT_FLOAT_EQ(title->m_buttonsGroup->alpha, 1.0f);
}

TEST_F(TitleScreenTest, CreditsFadeOnEveryPressAndLoadTheRoom)
{
    auto* credits = orvex::BuildCreditsScreen();
    credits->m_buttonPressClip = longClip("press");
    Run(0.2);
    credits->OnButtonOnePressed();
    Run(1.0);
    // Unlike the title's action, a second press is accepted here and sounds again. The room then
    // loads directly, without the hub.
    credits->OnButtonOnePressed();  // a new fade every time
    EXPECT_EQ(credits->audioSource()->oneShotCount(), 2);
    Run(3.3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "1.Room");
}

TEST_F(TitleScreenTest, HandsOfTheRigShowWithTheButtonsAndHideWhenAControllerButtonStarts)
{
    auto* title = orvex::BuildTitleScreen();
    engine::GameObject* left = engine::XR::controllerObject(engine::HandSide::Left);
    engine::GameObject* right = engine::XR::controllerObject(engine::HandSide::Right);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(title->_leftHandController, left);
    EXPECT_EQ(title->_rightHandController, right);
    EXPECT_EQ(title->headSetCamera, engine::XR::headsetCamera());

    Run(15.1);
    ASSERT_TRUE(title->buttonsActive());
    EXPECT_TRUE(left->activeSelf());
    EXPECT_TRUE(right->activeSelf());

    // A set-up change switches the screen off and on; a press still starts it once.
    engine::XR::UnloadSetup();
    EXPECT_FALSE(title->isActiveAndEnabled());
    engine::XR::LoadSetup("Simulator");
    EXPECT_TRUE(title->isActiveAndEnabled());
    title->m_buttonPressClip = longClip("press");
    engine::XR::device().input(engine::HandSide::Left).Press(engine::ControllerButton::Trigger);
    // The press is held as input state until a frame runs and the screen reacts to it.
    Frame(DT);
    EXPECT_TRUE(title->isStarted());
    EXPECT_EQ(title->audioSource()->oneShotCount(), 1) << "one handler per button, however often enabled";
    EXPECT_FALSE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
}

}  // namespace

namespace {

TEST_F(TitleScreenTest, TheTitlesMusicFadesInPlaysItsIntroThenLoopsAndTheStartFadesItOut)
{
    // The packaged music, where the game finds it.
    std::filesystem::create_directories(assets() / "sfx");
    for (const char* file : {"menu_intro.wav", "menu_loop.wav"})
        std::filesystem::copy_file(std::filesystem::path(ORVEX_SOURCE_DIR) / "content" / "sfx" / file,
                                   assets() / "sfx" / file);
    orvex::InfoProviderStatics::Create();
    // The levels are set before the screen is built, so its source starts at 0.5 * 0.4 = 0.2.
    orvex::DisplayAndAudioOptions::SetSFXMasterVol(0.5f);
    orvex::DisplayAndAudioOptions::SetMenuUIVol(0.4f);
    auto* title = orvex::BuildTitleScreen();
    EXPECT_FLOAT_EQ(title->audioSource()->volume(), 0.2f) << "its buttons' sounds at the interface volume";
    engine::AudioSource* music = title->m_BGMSource;
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->volume(), 0.0f) << "it starts silent";
    Run(1.0);
    ASSERT_NE(music->clip(), nullptr) << "our intro is packaged with the game";
    const engine::AudioClipPtr intro = music->clip();
    // At 1.0 s the fade is under way, and at 2.1 s it has reached its full 0.8.
    EXPECT_GT(music->volume(), 0.0f);
    EXPECT_LT(music->volume(), 0.8f);
    EXPECT_FALSE(music->loop()) << "the intro plays once";
    Run(1.1);
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);

    // Running the intro's whole length again, on top of the time already played, puts the music
    // past its end. The clip pointer kept above shows that another clip took over.
    Run(intro->length());
    EXPECT_NE(music->clip(), intro) << "the loop follows the intro";
    EXPECT_TRUE(music->loop());
    EXPECT_TRUE(music->isPlaying());

    title->OnActionButtonPressed();
    Run(3.1);
    EXPECT_FLOAT_EQ(music->volume(), 0.0f) << "the start fades the music out with the picture";
}

}  // namespace
