/*
 * Runs renderers, particles, cameras, animators, directors and video players inside a small scene
 * and checks their behaviour over simulated time. Each test creates its objects, sets them up
 * before the first frame where start-up matters, and then advances the engine with Frame or
 * Frames, whose argument is the step in seconds. The steps are multiples of 0.25 s, which binary
 * floating point holds exactly, so clocks can be compared without drift.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PlayableDirector.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/VideoPlayer.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using rendertest::RenderTest;

// Covers the difference between the two accessors: sharedMaterial hands out the asset itself, so
// edits reach every renderer using it, while material first swaps in a copy owned by that
// renderer.
TEST_F(RenderTest, MaterialReadMakesAPrivateInstanceOnceSharedReadDoesNot)
{
    auto shared = std::make_shared<Material>("Standard");
    shared->name = "Platform";
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* ra = a->AddComponent<MeshRenderer>();
    auto* rb = b->AddComponent<MeshRenderer>();
    ra->setSharedMaterial(shared);
    rb->setSharedMaterial(shared);

    rb->sharedMaterial()->setColor(Color::red);  // reaches both
    EXPECT_EQ(ra->sharedMaterial()->color(), Color::red);
    EXPECT_FALSE(ra->hasInstancedMaterial());

    auto instance = ra->material();
    EXPECT_NE(instance, shared);
    EXPECT_EQ(instance->name, "Platform (Instance)");
    EXPECT_EQ(ra->material(), instance);        // the same copy from then on
    EXPECT_EQ(ra->sharedMaterial(), instance);  // and it is what the renderer now holds
    instance->setColor(Color::green);
    EXPECT_EQ(rb->sharedMaterial()->color(), Color::red);

    ra->setSharedMaterial(shared);  // giving an asset back drops the private copy
    EXPECT_FALSE(ra->hasInstancedMaterial());
    // With the earlier copy dropped, this read makes a new one from the shared asset.
    EXPECT_NE(ra->material(), shared);
}

// Reading materials() copies the whole array at once, so no slot is left pointing to a shared
// asset.
TEST_F(RenderTest, RendererMaterialsInstanceEverySlot)
{
    auto m0 = std::make_shared<Material>("A");
    auto m1 = std::make_shared<Material>("B");
    auto* r = GameObject::Create("r")->AddComponent<MeshRenderer>();
    r->setSharedMaterials({m0, m1});
    auto mats = r->materials();
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_NE(mats[0], m0);
    EXPECT_NE(mats[1], m1);
    EXPECT_EQ(mats[1]->name, "B (Instance)");
}

TEST_F(RenderTest, MeshRendererBoundsFollowTheTransform)
{
    GameObject* go = GameObject::Create("tile");
    auto mesh = std::make_shared<Mesh>();
    // Two corners are enough for bounds: x runs from -1 to 1, z from -2 to 2, and y is flat.
    mesh->vertices = {{-1, 0, -2}, {1, 0, 2}};
    mesh->RecalculateBounds();
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    auto* r = go->AddComponent<MeshRenderer>();
    go->transform()->SetPosition({10, 0, 0});
    go->transform()->SetLocalScale({2, 1, 1});
    // The x extent of 2 is doubled by the scale to 4, z stays 4, and the centre moves with the
    // position to x = 10.
    Bounds b = r->bounds();
    EXPECT_EQ(b.center, Vector3(10, 0, 0));
    EXPECT_EQ(b.size(), Vector3(4, 0, 4));
}

TEST_F(RenderTest, ParticleSystemEmitsAtItsRateAndEndsAfterItsDuration)
{
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 1.0f;
    ps->main.startLifetime = 0.5f;
    ps->emission.rateOverTime = 10.0f;
    Frame(0.25);  // Start plays it (playOnAwake), then 0.25 s pass
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 2);  // 2.5 emitted, the half carries over
    Frames(3, 0.25);                    // 1 s in: emission over, particles younger than 0.5 s live
    EXPECT_FALSE(ps->isEmitting());
    // Ten particles per second over a duration of 1 s gives 10 in total.
    EXPECT_EQ(ps->emittedCount(), 10);
    // With a lifetime of 0.5 s, only those born in the last half second remain: 10 per second
    // times 0.5 s is 5.
    EXPECT_EQ(ps->particleCount(), 5);
    // Another 0.5 s outlives the last particles. A system that no longer emits counts as stopped
    // only once none are left.
    Frames(2, 0.25);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(RenderTest, ParticleSystemControls)
{
    GameObject* root = GameObject::Create("fx");
    auto* ps = root->AddComponent<ParticleSystem>();
    // Both systems must be kept from starting by themselves, or the checks on Play below would
    // prove nothing.
    ps->main.playOnAwake = false;
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(root->transform());
    auto* sub = child->AddComponent<ParticleSystem>();
    sub->main.playOnAwake = false;
    Frame();
    EXPECT_FALSE(ps->isPlaying());

    ps->Play();  // with children
    EXPECT_TRUE(sub->isPlaying());
    // Emit adds particles at once, outside the emission rate, which is why exactly 3 are found
    // after the paused frame.
    ps->Emit(3);
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    Frame();
    EXPECT_EQ(ps->particleCount(), 3);  // paused: nothing ages or emits
    ps->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // plays out its live particles
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    // The cap applies to Emit as well: of the 10 requested, 4 are created and the rest are
    // dropped.
    ps->main.maxParticles = 4;
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderTest, MainCameraIsTheFirstEnabledTaggedOne)
{
    EXPECT_EQ(Camera::main(), nullptr);
    // This camera is created first but has no tag, so it must never be picked as the main one.
    GameObject* ui = GameObject::Create("UI Camera");
    ui->AddComponent<Camera>();
    GameObject* head = GameObject::Create("Head");
    head->SetTag("MainCamera");
    auto* cam = head->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    cam->SetEnabled(true);
    // Deactivating the object hides the camera just as disabling the component does, and the
    // lookup recovers when either is undone.
    head->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    head->SetActive(true);
    EXPECT_EQ(Camera::main(), cam);
    // The count includes the untagged camera.
    EXPECT_EQ(Camera::allCamerasCount(), 2);
}

TEST_F(RenderTest, CameraProjectsAndCastsThroughTheScreen)
{
    // The screen size fixes the expected numbers below: 200 by 100 gives an aspect of 2 and a
    // centre at (100, 50).
    Screen::SetResolution(200, 100, false);
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 1, 0});
    cam->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // looking along +X
    EXPECT_EQ(cam->pixelWidth(), 200);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);

    // The point lies straight ahead, so it lands in the centre. Its z is the distance in front of
    // the camera: from x = 0 to x = 5.
    Vector3 centre = cam->WorldToScreenPoint({5, 1, 0});
    EXPECT_NEAR(centre.x, 100.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 50.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 5.0f, 1e-4f);

    Vector3 world(7, 2.5f, -1.5f);
    Vector3 screen = cam->WorldToScreenPoint(world);
    // The way back needs the z from the projection; without that depth a screen point would
    // describe a whole ray.
    EXPECT_EQ(cam->ScreenToWorldPoint(screen), world);
    Ray ray = cam->ScreenPointToRay(screen);
    Vector3 towards = (world - ray.origin).normalized();
    EXPECT_EQ(ray.direction, towards);

    // A target texture replaces the screen as the source of the pixel size, hence the height of
    // 32.
    auto target = std::make_shared<RenderTexture>(64, 32);
    cam->targetTexture = target;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color::blue;
    EXPECT_EQ(cam->pixelHeight(), 32);
    cam->Render();
    // Nothing else is in the scene, so the first pixel shows the background colour.
    EXPECT_EQ(target->pixels().at(0), Color32(0, 0, 255, 255));
}

TEST_F(RenderTest, AnimatorAdvancesWithFrameTimeAndResetsWhenReactivated)
{
    GameObject* go = GameObject::Create("cell");
    auto* animator = go->AddComponent<Animator>();
    AnimatorStateMachine& m = animator->stateMachine();
    m.AddState("Normal");
    m.AddState("Out", 1.0f, "Normal");
    m.AddTransition("", "Out", "Out");
    // At double speed a 0.25 s frame advances the 1 s state by 0.5, so two frames finish it.
    animator->speed = 2.0f;

    animator->SetTrigger("Out");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Out"));
    Frame(0.25);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    Frame(0.25);
    EXPECT_EQ(animator->currentStateName(), "Normal");

    animator->Play("Out");
    animator->SetBool("lit", true);
    animator->SetEnabled(false);  // switching the component off keeps the state
    animator->SetEnabled(true);
    EXPECT_EQ(animator->currentStateName(), "Out");
    // Unlike disabling the component, deactivating the object loses the state and the parameters,
    // so callers must set them again after reactivation.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(animator->currentStateName(), "Normal");
    EXPECT_FALSE(animator->GetBool("lit"));
}

TEST_F(RenderTest, LineRendererPositions)
{
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 2);
    line->setPositionCount(3);
    line->SetPosition(2, {0, 0, 5});
    line->SetPosition(3, {9, 9, 9});  // past the count: refused
    EXPECT_EQ(line->GetPosition(2), Vector3(0, 0, 5));
    line->useWorldSpace = false;
    line->transform()->SetPosition({1, 0, 0});
    // Positions are now relative to the transform: (0, 0, 5) moved by (1, 0, 0) gives (1, 0, 5).
    EXPECT_EQ(line->WorldPositions()[2], Vector3(1, 0, 5));
    line->startWidth = 1.0f;
    line->endWidth = 0.0f;
    line->widthMultiplier = 2.0f;
    // The width is interpolated and then scaled: a quarter of the way from 1 to 0 is 0.75, times 2
    // is 1.5.
    EXPECT_FLOAT_EQ(line->WidthAt(0.25f), 1.5f);
}

TEST_F(RenderTest, DirectorClockHoldsLoopsOrStopsAtTheEnd)
{
    // The expected outcome for one wrap mode once the clock has run past the end.
    struct Case {
        DirectorWrapMode mode;
        double timeAfter;
        bool playing;
        int stops;
    };
    // Each case runs 0.25 + 8 x 0.25 = 2.25 s against a duration of 2 s. Hold stays at 2.0 and
    // still counts as playing, Loop wraps to 0.25, and None returns to 0 and raises stopped once.
    const Case cases[] = {{DirectorWrapMode::Hold, 2.0, true, 0},
                          {DirectorWrapMode::Loop, 0.25, true, 0},
                          {DirectorWrapMode::None, 0.0, false, 1}};
    for (const Case& c : cases) {
        auto* director = GameObject::Create("timeline")->AddComponent<PlayableDirector>();
        director->duration = 2.0;
        director->extrapolationMode = c.mode;
        int stops = 0;
        director->stopped.Add([&](PlayableDirector&) { ++stops; });
        Frame(0.25);  // starts before its first frame, then runs 0.25 s
        EXPECT_DOUBLE_EQ(director->time(), 0.25);
        Frames(8, 0.25);
        EXPECT_DOUBLE_EQ(director->time(), c.timeAfter) << static_cast<int>(c.mode);
        EXPECT_EQ(director->isPlaying(), c.playing);
        EXPECT_EQ(stops, c.stops);
    }
}

TEST_F(RenderTest, DirectorPauseResumeAndStop)
{
    auto* director = GameObject::Create("timeline")->AddComponent<PlayableDirector>();
    director->playOnAwake = false;  // switched off right after it was made: never starts by itself
    director->duration = 10.0;
    Frame(0.25);
    EXPECT_FALSE(director->hasPlayed());
    director->Play();
    Frame(0.25);
    director->Pause();
    // This frame must add nothing, so the clock reads 0.5 and not 0.75 after resuming.
    Frame(0.25);
    EXPECT_DOUBLE_EQ(director->time(), 0.25);
    director->Resume();
    Frame(0.25);
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    director->Stop();
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    // A stopped director also reports Paused, so the state alone does not tell a stop from a
    // pause; here the clock is back at 0.
    EXPECT_EQ(director->state(), PlayState::Paused);
}

TEST_F(RenderTest, VideoPreparesOnTheNextFrameThenPlaysToItsEnd)
{
    orvex::testing::TempDir dir;
    orvex::testing::writeFile(dir / "credits.mp4", "not really a video");
    auto* video = GameObject::Create("video")->AddComponent<VideoPlayer>();
    video->playOnAwake = false;
    video->source = VideoSource::Url;
    video->url = "file://" + (dir / "credits.mp4").string();
    // The file holds no real video, so the length is set by hand; it decides when the end is
    // reached.
    video->length = 1.0;
    int prepared = 0, ends = 0;
    video->prepareCompleted.Add([&](VideoPlayer&) { ++prepared; });
    video->loopPointReached.Add([&](VideoPlayer&) { ++ends; });

    video->Prepare();
    EXPECT_FALSE(video->isPrepared());
    Frame(0.25);
    EXPECT_TRUE(video->isPrepared());
    EXPECT_EQ(prepared, 1);
    video->Play();
    EXPECT_TRUE(video->isPlaying());
    // Four frames of 0.25 s cover the length of 1.0 s exactly, and the end event must fire once.
    Frames(4, 0.25);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(video->isPlaying());
    video->Stop();
    // Stop also discards the preparation, so the next Play has to prepare again.
    EXPECT_FALSE(video->isPrepared());

    std::string error;
    video->errorReceived.Add([&](VideoPlayer&, const std::string& e) { error = e; });
    video->url = (dir / "missing.mp4").string();
    // Play is called without Prepare. The failure arrives through errorReceived by the end of the
    // next frame, with the path in its message.
    video->Play();
    Frame();
    EXPECT_FALSE(video->isPlaying());
    EXPECT_NE(error.find("missing.mp4"), std::string::npos);
}

}  // namespace
}  // namespace engine
