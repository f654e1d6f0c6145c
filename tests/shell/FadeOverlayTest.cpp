/*
 * Runs Util_FadeOverlay and FadeCamera through simulated frames and checks image alpha, image
 * visibility, camera opacity and the order and number of fade events. MakeOverlay builds an
 * overlay and records its events as text stamped with engine time, and Run advances the clock in
 * fixed steps. Opacity on the camera runs against alpha on the image: a fade to black takes alpha
 * to 1 and camera opacity to 0.
 */
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRRig.h"
#include "shell/FadeCamera.h"
#include "shell/Util_FadeOverlay.h"
#include "support/StateTestFixture.h"

namespace {

using orvex::FadeCamera;
using orvex::Util_FadeOverlay;

constexpr double DT = 0.05;

class FadeOverlayTest : public statetest::StateTest {
protected:
    // An overlay with a canvas and a black image under it; `setup` runs before
    // Awake (scene values).
    Util_FadeOverlay* MakeOverlay(const std::function<void(Util_FadeOverlay&)>& setup = {}, bool withImage = true)
    {
        auto* go = engine::GameObject::Create("[FadeOverlay]");
        // Activation at the end is what triggers Awake, so the canvas, the image and the setup
        // values must all be in place first.
        go->SetActive(false);
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->transform()->SetParent(go->transform(), false);
        canvas->AddComponent<engine::Canvas>();
        if (withImage) {
            auto* img = engine::GameObject::Create("Fade");
            img->transform()->SetParent(canvas->transform(), false);
            // Half alpha is neither start value, so a test that reads 0 or 1 right after creation
            // knows the overlay set it.
            img->AddComponent<engine::Image>()->setColor(engine::Color(0, 0, 0, 0.5f));
        }
        auto* overlay = go->AddComponent<Util_FadeOverlay>();
        if (setup) setup(*overlay);
        go->SetActive(true);
        // Handlers are added after activation, so only events raised from here on are recorded.
        // All overlays of a test share one list.
        overlay->FadeStart.Add([this] { events.push_back("start@" + Now()); });
        overlay->FadeComplete.Add([this] { events.push_back("complete@" + Now()); });
        return overlay;
    }
    static std::string Now()
    {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.2f", engine::Time::time());
        return buf;
    }
    static void Run(double seconds)
    {
        for (int i = 0, n = static_cast<int>(seconds / DT + 0.5); i < n; ++i) Frame(DT);
    }
    static float Alpha(Util_FadeOverlay* o) { return o->fadeImage->color().a; }
    static bool ImageShown(Util_FadeOverlay* o) { return o->fadeImage->gameObject()->activeSelf(); }

    std::vector<std::string> events;
};

TEST_F(FadeOverlayTest, StartsHiddenOrOpaqueByStatFromZero)
{
    auto* hidden = MakeOverlay();
    EXPECT_FALSE(ImageShown(hidden));
    EXPECT_EQ(Alpha(hidden), 0.0f);
    EXPECT_EQ(hidden->fadeImage->color().r, 0.0f);  // only alpha changes

    auto* opaque = MakeOverlay([](Util_FadeOverlay& o) { o.statFromZero = false; });
    EXPECT_TRUE(ImageShown(opaque));
    EXPECT_EQ(Alpha(opaque), 1.0f);
}

TEST_F(FadeOverlayTest, DefaultDurationIsTheOverlaysOwnAndCompletesOnce)
{
    struct Case {
        float overlayDuration;
        float argument;
        double expectedEnd;
    };
    // A negative argument selects the overlay's own duration, whatever its size: -1 gives 3 s and
    // -5 gives 2 s. A positive one wins over it, so 1 beats 3.
    for (Case c : {Case{3.0f, -1.0f, 3.0}, Case{2.0f, -5.0f, 2.0}, Case{3.0f, 1.0f, 1.0}}) {
        // Engine and event list are both cleared so that a completion from the previous case
        // cannot be counted in this one.
        engine::ResetEngine();
        events.clear();
        auto* o = MakeOverlay([&](Util_FadeOverlay& ov) { ov.m_fadeDuration = c.overlayDuration; });
        o->DoFadeIn(c.argument);
        EXPECT_TRUE(ImageShown(o));
        // Stops two frames short of the end, so the fade must still be under way.
        Run(c.expectedEnd - 0.1);
        EXPECT_LT(Alpha(o), 1.0f);
        EXPECT_EQ(std::count(events.begin(), events.end(), "complete@" + Now()), 0);
        Run(0.3);
        EXPECT_FLOAT_EQ(Alpha(o), 1.0f);
        int completes = 0;
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test that adds 0 or 1.
        for (auto& e : events) completes += e.rfind("complete@", 0) == 0;
        EXPECT_EQ(completes, 1) << "duration " << c.argument;
        Run(5.0);
        completes = 0;
        for (auto& e : events) completes += e.rfind("complete@", 0) == 0;
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(FadeOverlayTest, DelayComesBeforeFadeStart)
{
    auto* o = MakeOverlay([](Util_FadeOverlay& ov) {
        ov.m_fadeDelay = 0.5f;
        ov.m_fadeDuration = 1.0f;
    });
    o->DoFadeIn();
    // Still inside the 0.5 s delay, so neither the event nor the alpha may have moved.
    Run(0.4);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Alpha(o), 0.0f);
    Run(2.0);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].rfind("start@", 0), 0u);
    float startAt = std::stof(events[0].substr(6));
    float completeAt = std::stof(events[1].substr(9));
    EXPECT_GE(startAt, 0.5f - 1e-3f);
    // Events fall on frame boundaries 0.05 s apart, so the tolerance is slightly more than one
    // frame.
    EXPECT_NEAR(completeAt - startAt, 1.0f, 0.06f);
}

TEST_F(FadeOverlayTest, FailedStartStillCompletesExactlyOnce)
{
    engine::LogCapture capture;
    auto* o = MakeOverlay({}, /*withImage*/ false);
    ASSERT_EQ(o->fadeImage, nullptr);
    // Without an image the fade cannot start, yet completion is raised without a start event, so a
    // listener waiting for it is not left hanging.
    o->DoFadeOut(0.5f);
    ASSERT_EQ(events.size(), 1u);  // at once, inside the call
    EXPECT_EQ(events[0], "complete@" + Now());
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "DoFade Error "));
    Run(2.0);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(FadeOverlayTest, NotFromZeroHidesTheImageAfterEveryFade)
{
    auto* o = MakeOverlay([](Util_FadeOverlay& ov) {
        ov.statFromZero = false;
        ov.m_fadeDuration = 1.0f;
    });
    // The second pass begins with the image hidden by the first, so it also checks that a new fade
    // shows it again.
    for (bool toBlack : {false, true}) {
        events.clear();
        if (toBlack)
            o->DoFadeIn();
        else
            o->DoFadeOut();
        EXPECT_TRUE(ImageShown(o));
        // One frame past the 1 s fade. The checks that follow fall at 1.15 s, still shown, and
        // 1.30 s, hidden, so the hiding comes a short while after completion.
        Run(1.05);
        ASSERT_FALSE(events.empty());
        EXPECT_TRUE(ImageShown(o)) << "still shown right after completing";
        Run(0.1);
        EXPECT_TRUE(ImageShown(o));
        Run(0.15);
        EXPECT_FALSE(ImageShown(o)) << (toBlack ? "after a fade to black" : "after a fade out");
    }
}

TEST_F(FadeOverlayTest, HeadsetCameraTakesTheCanvasAndFadesInOneSecond)
{
    engine::XRRig::Create("Simulator");
    engine::Camera* headset = engine::XR::headsetCamera();
    ASSERT_NE(headset, nullptr);
    // The camera fade must be on the headset before the overlay is made, since the overlay has
    // already picked it up when MakeOverlay returns.
    auto* cameraFade = headset->gameObject()->AddComponent<FadeCamera>();

    auto* o = MakeOverlay([](Util_FadeOverlay& ov) { ov.m_fadeDuration = 3.0f; });
    EXPECT_EQ(o->fadeCamera, cameraFade);
    EXPECT_EQ(o->canvasContainer->renderMode, engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(o->canvasContainer->worldCamera, headset);
    EXPECT_FLOAT_EQ(o->canvasContainer->planeDistance, 0.5f);

    o->DoFadeIn();  // 3 s overlay, 1 s camera
    Run(0.5);
    EXPECT_NEAR(cameraFade->opacity, 0.5f, 0.06f);
    EXPECT_GT(cameraFade->blendPassCount(), 0);
    EXPECT_FLOAT_EQ(cameraFade->material->GetFloat("_opacity"), cameraFade->opacity);
    Run(0.6);
    EXPECT_EQ(cameraFade->opacity, 0.0f);
    EXPECT_FALSE(cameraFade->isFading);
    // At 1.1 s the camera has finished while the 3 s overlay is only about a third of the way.
    EXPECT_LT(Alpha(o), 1.0f);

    o->DoFadeOut(0.2f);  // the camera still takes one second back
    // The 0.2 s overlay fade is long over here, but the camera is only halfway back.
    Run(0.5);
    EXPECT_NEAR(cameraFade->opacity, 0.5f, 0.06f);
    Run(0.6);
    EXPECT_EQ(cameraFade->opacity, 1.0f);
}

TEST_F(FadeOverlayTest, CameraFadeOfZeroDurationNeverMoves)
{
    auto* cam = engine::GameObject::Create("Cam")->AddComponent<FadeCamera>();
    cam->FadeOut(0.0f);
    Run(1.0);
    // An exact comparison also fails on NaN, which a division by the zero duration could produce.
    EXPECT_EQ(cam->opacity, 1.0f);
    EXPECT_EQ(cam->blendPassCount(), 0);  // at 1 the image is copied through
}

TEST_F(FadeOverlayTest, OverlayDestroyedMidFadeRaisesNothing)
{
    auto* o = MakeOverlay([](Util_FadeOverlay& ov) { ov.m_fadeDuration = 1.0f; });
    o->DoFadeIn();
    Run(0.3);
    // Destroyed with about 0.7 s of the fade left. From here the test reads only the recorded
    // events, not the overlay.
    engine::Object::Destroy(o->gameObject());
    Run(2.0);
    EXPECT_TRUE(std::none_of(events.begin(), events.end(), [](auto& e) { return e.rfind("complete@", 0) == 0; }));
}

}  // namespace
