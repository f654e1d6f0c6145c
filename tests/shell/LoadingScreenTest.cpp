/*
 * Steps the loading screen through simulated frames and checks what is typed, heard, shown and
 * loaded at given moments. The fixture registers an empty start scene and a target scene. The
 * tests then build a Mini or Full screen, and the frames carry it through typing, preloading, the
 * prompt and the fade. Waits within a test add up, so changing one Run shifts what the later
 * expectations see.
 */
#include "shell/PreloadSceneManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "shell/PreloaderController.h"
#include "shell/ShellScreenScenes.h"
#include "shell/Util_FadeCloner.h"
#include "support/StateTestFixture.h"

namespace {

using orvex::PreloadSceneManager;

constexpr double DT = 0.1;

class LoadingScreenTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        // The target's loader leaves a named object behind, so a test can prove that the scene was
        // built and not just made active. "Screen" stays empty because the tests build the loading
        // screen in it themselves.
        engine::SceneManager::RegisterScene("Target", [] { engine::GameObject::Create("[Target]"); });
        engine::SceneManager::RegisterScene("Screen", [] {});
        engine::SceneManager::LoadSceneNow("Screen");
    }
    static void Run(double seconds)
    {
        // Adding 0.5 before the cast rounds to the nearest frame count. 0.6 / 0.1 comes out just
        // under 6 in doubles, so the bare cast would run five frames, not six.
        for (int i = 0, n = static_cast<int>(seconds / DT + 0.5); i < n; ++i) Frame(DT);
    }
    static std::string text(engine::Text* t) { return t ? t->text() : "<none>"; }
    // Clips long enough that every one-shot is still counted by the source.
    static void longClips(PreloadSceneManager* s)
    {
        s->m_textAnimationClip = engine::AudioClip::Create("type", 100000, 1, 1000, false);
        s->m_loadCompleteClip = engine::AudioClip::Create("complete", 100000, 1, 1000, false);
        s->m_buttonPressClip = engine::AudioClip::Create("press", 100000, 1, 1000, false);
    }
};

TEST_F(LoadingScreenTest, MiniScreenLoadsTheSceneAfterThePromptAndTheFade)
{
    engine::SceneManager::SetProgressPerFrame(0.3f);
    auto* screen = orvex::BuildLoadingScreen(PreloadSceneManager::Variant::Mini, "Target");
    screen->m_animationType = engine::ScrambleMode::None;
    longClips(screen);
    EXPECT_EQ(text(screen->m_loadCompleteField), "_");
    Frame(DT);
    // The prompt field already holds its "_" but is fully transparent until the load completes.
    EXPECT_EQ(screen->m_loadCompleteField->color().a, 0.0f);

    Run(2.0);  // the progress line types "LOADING SYSTEM 0%", then the preload starts
    EXPECT_FALSE(screen->controllersActive());
    screen->OnAnyButtonPress();                           // not loaded yet: ignored
    EXPECT_GT(screen->audioSource()->oneShotCount(), 0);  // typing clicks only
    // Taken after the ignored press, so the later comparison counts sounds made from here on.
    int shotsBefore = screen->audioSource()->oneShotCount();

    Run(2.5);  // held at 90 %: the last report is typed in full
    EXPECT_EQ(text(screen->m_loadingField), "LOADING SYSTEM 90%");
    Run(2.1);  // then the prompt
    EXPECT_EQ(text(screen->m_loadCompleteField), "LOADING COMPLETE. PRESS ANY KEY TO CONTINUE");
    EXPECT_TRUE(screen->controllersActive());
    EXPECT_GT(screen->audioSource()->oneShotCount(), shotsBefore);
    // The loaded scene is held back: until a key is pressed and the fade has ended, the loading
    // screen's own scene stays active.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Screen");
    int shotsAtPrompt = screen->audioSource()->oneShotCount();
    screen->OnAnyButtonPress();
    screen->OnAnyButtonPress();  // once only
    // Two presses add exactly one sound. The first also switches the controllers off, as the next
    // line checks.
    EXPECT_EQ(screen->audioSource()->oneShotCount(), shotsAtPrompt + 1);
    EXPECT_FALSE(screen->controllersActive());

    Run(3.5);  // the fade to black ends and shows the loaded scene
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Target");
    EXPECT_NE(engine::GameObject::Find("[Target]"), nullptr);
}

TEST_F(LoadingScreenTest, ClickPlaysOnlyWhenTheTypedTextChanged)
{
    auto* screen = orvex::BuildLoadingScreen(PreloadSceneManager::Variant::Mini, "Target");
    screen->m_animationType = engine::ScrambleMode::None;
    screen->m_loadingText = "AB";  // types "AB 0%": five characters over 20 frames
    longClips(screen);
    int changes = 0;
    // Read before the first frame, so a change made by that frame is counted too.
    std::string last = text(screen->m_loadingField);
    for (int i = 0; i < 20; ++i) {
        Frame(DT);
        // Compares whole frames: two characters that appear in the same frame are one change, and
        // must give one click.
        if (text(screen->m_loadingField) != last) ++changes;
        last = text(screen->m_loadingField);
    }
    EXPECT_EQ(last, "AB 0%");
    // Keeps the equality below from passing with no typing at all, as 0 clicks for 0 changes.
    EXPECT_GT(changes, 2);
    EXPECT_EQ(screen->audioSource()->oneShotCount(), changes);
}

TEST_F(LoadingScreenTest, FullScreenWithoutInfoProviderTypesTheDummySong)
{
    // The capture has to exist before the screen is built, because the message is expected before
    // any frame has run.
    engine::LogCapture log;
    auto* screen = orvex::BuildLoadingScreen(PreloadSceneManager::Variant::Full, "Target");
    screen->m_animationType = engine::ScrambleMode::None;
    EXPECT_TRUE(log.Contains(engine::LogType::Log,
                             "There is not a [InfoProvider] game object in the scene, Dummy values will be used"));
    EXPECT_EQ(text(screen->m_artistField), "");
    EXPECT_EQ(screen->gameScene, "Target");

    // The progress line (2 s) runs first; then pause, artist, pause, song and
    // difficulty back to back, pause, duration, pause, BPM, pause, tips.
    Run(7.1);
    EXPECT_EQ(text(screen->m_artistField), "ARTIST:Dummy Artist");
    EXPECT_EQ(text(screen->m_songField), "SONG:Song Name");
    // Still unfinished at 7.1 s but complete at 9.1 s, which shows that the difficulty is typed
    // after the song and not along with it.
    EXPECT_NE(text(screen->m_difficultyField), "DIFFICULTY:Easy");
    Run(2.0);
    EXPECT_EQ(text(screen->m_difficultyField), "DIFFICULTY:Easy");
    Run(5.1);
    EXPECT_EQ(text(screen->m_DurationField), "Duration:3:02");
    EXPECT_EQ(text(screen->m_BPMField), "BPM:120");
    EXPECT_FALSE(screen->preloaderController()->async);  // no preload before the tips are typed
    Run(10.4);
    EXPECT_EQ(text(screen->m_tipsField), ">\n\n" + screen->m_tips + "\n../");
    // The typed tips are complete at 24.6 s, and the preload has to start by 24.8 s, two frames
    // later.
    Run(0.2);
    EXPECT_TRUE(screen->preloaderController()->async);
}

TEST_F(LoadingScreenTest, SpectatorViewFadesWithTheScreenWhenLoadedAndOnTheKeyPress)
{
    engine::SceneManager::SetProgressPerFrame(0.3f);
    // A mixed-reality capture is running: the cloner has put its copy on the spectator camera.
    auto* clonerObject = engine::GameObject::Create("[FadeCloner]");
    // The object stays inactive while it is put together, so that ObjectToClone is set before the
    // cloner wakes.
    clonerObject->SetActive(false);
    auto* cloner = clonerObject->AddComponent<orvex::Util_FadeCloner>();
    cloner->ObjectToClone = orvex::BuildFadeOverlay(clonerObject, false)->gameObject();
    clonerObject->SetActive(true);
    orvex::Util_FadeCloner::CloneAndSetup(engine::GameObject::Create("LIV Camera")->AddComponent<engine::Camera>());
    ASSERT_NE(cloner->FadeOverlay, nullptr);
    // Half a second is shorter than the 0.6 s runs below, so a fade started at their beginning has
    // ended when the alpha is read.
    cloner->FadeOverlay->m_fadeDuration = 0.5f;
    auto spectatorAlpha = [&] { return cloner->FadeOverlay->fadeImage->color().a; };

    auto* screen = orvex::BuildLoadingScreen(PreloadSceneManager::Variant::Full, "Target");
    screen->m_animationType = engine::ScrambleMode::None;
    screen->m_textAnimationDuration = 0.2f;
    screen->waitBeforeText = 0.1f;
    Run(1.0);
    EXPECT_EQ(spectatorAlpha(), 0.0f) << "typing, not loaded";
    // Stops at the first frame with active controllers. The limit of 200 frames, 20 s, turns a
    // screen that stays stuck into a failed assertion instead of an endless loop.
    for (int i = 0; i < 200 && !screen->controllersActive(); ++i) Frame(DT);
    ASSERT_TRUE(screen->controllersActive());
    Run(0.6);
    EXPECT_EQ(spectatorAlpha(), 1.0f) << "the headset's fade to black, repeated on the spectator's view";

    // The key press fades again; the copy follows it too.
    cloner->FadeOverlay->fadeImage->setColor(engine::Color(0, 0, 0, 0));
    // The copy was made transparent just before, so an alpha of 1 afterwards can come only from a
    // new fade.
    screen->OnAnyButtonPress();
    Run(0.6);
    EXPECT_EQ(spectatorAlpha(), 1.0f);
}

}  // namespace
