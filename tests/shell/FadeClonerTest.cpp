/*
 * Drives the static calls of Util_FadeCloner on a scene built in code and checks which overlay
 * copies exist, which camera they hang on and how far they have faded. MakeCloner supplies the
 * cloner with its templates, SpectatorCamera the camera passed to CloneAndSetup, and Run the
 * frames in which fades progress. The static calls reach the cloner through shared state, so the
 * cloner must exist before a call can take effect, and CloneAndSetup must run before there is a
 * copy to fade.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "shell/FadeCamera.h"
#include "shell/Util_FadeCloner.h"
#include "shell/Util_FadeOverlay.h"
#include "support/StateTestFixture.h"

namespace {

using orvex::FadeCamera;
using orvex::Util_FadeCloner;
using orvex::Util_FadeOverlay;

class FadeClonerTest : public statetest::StateTest {
protected:
    // An overlay template: canvas and a black image, fading over `seconds`.
    static engine::GameObject* OverlayTemplate(const char* name, float seconds, bool statFromZero)
    {
        // Templates stay out of object searches: the first test finds no Util_FadeOverlay although
        // two templates have been built.
        auto* go = engine::GameObject::CreateTemplate(name);
        auto* canvas = engine::GameObject::CreateTemplate("Canvas");
        canvas->transform()->SetParent(go->transform(), false);
        canvas->AddComponent<engine::Canvas>();
        auto* img = engine::GameObject::CreateTemplate("Fade");
        img->transform()->SetParent(canvas->transform(), false);
        img->AddComponent<engine::Image>()->setColor(engine::Color::black);
        auto* overlay = go->AddComponent<Util_FadeOverlay>();
        overlay->m_fadeDuration = seconds;
        overlay->statFromZero = statFromZero;
        return go;
    }
    Util_FadeCloner* MakeCloner(bool withIntro)
    {
        auto* go = engine::GameObject::Create("[FadeCloner]");
        // Kept inactive until both template fields are set, so the cloner does not wake up with
        // them empty.
        go->SetActive(false);
        auto* cloner = go->AddComponent<Util_FadeCloner>();
        // The two templates start at opposite ends: this one clear, the intro one opaque.
        cloner->ObjectToClone = OverlayTemplate("[Fade]", 0.5f, true);
        if (withIntro) cloner->ObjectToClone2 = OverlayTemplate("[Intro]", 0.5f, false);
        go->SetActive(true);
        return cloner;
    }
    static engine::Camera* SpectatorCamera()
    {
        auto* go = engine::GameObject::Create("LIV Camera");
        go->AddComponent<FadeCamera>();
        return go->AddComponent<engine::Camera>();
    }
    static void Run(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame count; 0.6 / 0.05 can come out just under 12 and
        // would otherwise lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) Frame(0.05);
    }
    static float Alpha(Util_FadeOverlay* o) { return o->fadeImage->color().a; }
};

TEST_F(FadeClonerTest, EverythingWaitsForTheClonerAndTheSpectatorCamera)
{
    // No cloner: nothing happens and nothing breaks.
    Util_FadeCloner::CloneAndSetup(SpectatorCamera());
    Util_FadeCloner::DoFadeIn();
    Util_FadeCloner::DoFadeIn(1.0f);
    Util_FadeCloner::DoFadeIntro();
    Util_FadeCloner::HideMe();
    EXPECT_EQ(Util_FadeCloner::LIVCam(), nullptr);

    // A cloner without its camera makes no copies.
    auto* cloner = MakeCloner(true);
    Util_FadeCloner::DoFadeIn();
    EXPECT_EQ(cloner->FadeOverlay, nullptr);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Util_FadeOverlay>().size(), 0u);
}

TEST_F(FadeClonerTest, CopiesAreMadeOnceOntoTheSpectatorCamera)
{
    auto* cloner = MakeCloner(true);
    engine::Camera* camera = SpectatorCamera();
    Util_FadeCloner::CloneAndSetup(camera);
    Util_FadeCloner::CloneAndSetup(camera);  // the capture's delayed retry
    // A different camera is ignored once copies exist: three calls still leave two overlays, and
    // LIVCam stays the first camera.
    Util_FadeCloner::CloneAndSetup(SpectatorCamera());
    EXPECT_EQ(engine::Object::FindObjectsOfType<Util_FadeOverlay>().size(), 2u);
    EXPECT_EQ(Util_FadeCloner::LIVCam(), camera);
    for (Util_FadeOverlay* copy : {cloner->FadeOverlay, cloner->FadeOverlay2}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->canvasContainer->renderMode, engine::RenderMode::ScreenSpaceCamera);
        EXPECT_EQ(copy->canvasContainer->worldCamera, camera);
        EXPECT_EQ(copy->canvasContainer->planeDistance, 0.5f);
    }

    // The loading screens' fade reaches the copy; the camera fade only the camera.
    Util_FadeCloner::DoFadeIn();
    // Twelve frames, past the template's 0.5 s, so the alpha has reached exactly 1.
    Run(0.6);
    EXPECT_EQ(Alpha(cloner->FadeOverlay), 1.0f);
    auto* cameraFade = camera->gameObject()->GetComponent<FadeCamera>();
    Util_FadeCloner::DoFadeIn(2.0f);
    EXPECT_TRUE(cameraFade->isFading);
    EXPECT_EQ(cameraFade->endOpacity, 0);
    EXPECT_EQ(cameraFade->duration, 2.0f);

    Util_FadeCloner::HideMe();
    EXPECT_FALSE(cloner->gameObject()->activeSelf());
}

TEST_F(FadeClonerTest, IntroFadeWaitsForTheCameraThenRunsOnce)
{
    auto* cloner = MakeCloner(true);
    Util_FadeCloner::DoFadeIntro();
    Run(0.2);
    // The request stays pending in checkIntro while there is no copy to fade.
    EXPECT_TRUE(cloner->checkIntro);
    EXPECT_FALSE(cloner->introComplete);

    Util_FadeCloner::CloneAndSetup(SpectatorCamera());
    ASSERT_EQ(Alpha(cloner->FadeOverlay2), 1.0f) << "the intro copy starts opaque";
    int completions = 0;
    // The handler can only be attached now, because the copy did not exist before CloneAndSetup;
    // no frame has run since, so the completion cannot be missed.
    cloner->FadeOverlay2->FadeComplete.Add([&] { ++completions; });
    // Twice the 0.5 s fade, which leaves room for a wrongly repeated completion to be counted.
    Run(1.0);
    EXPECT_TRUE(cloner->introComplete);
    EXPECT_FALSE(cloner->checkIntro);
    EXPECT_EQ(Alpha(cloner->FadeOverlay2), 0.0f);
    EXPECT_EQ(completions, 1);

    // Without an intro template the check ends at once.
    engine::Object::DestroyImmediate(cloner->gameObject());
    // Destroying the cloner clears the shared instance, so the next one can take its place.
    EXPECT_EQ(Util_FadeCloner::s_instance, nullptr);
    auto* plain = MakeCloner(false);
    Util_FadeCloner::DoFadeIntro();
    Frame();
    EXPECT_FALSE(plain->checkIntro);
    // The two flags differ here: the waiting is over, but no intro was played.
    EXPECT_FALSE(plain->introComplete);
}

}  // namespace
