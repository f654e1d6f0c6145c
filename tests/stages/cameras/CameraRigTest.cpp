/*
 * Checks the camera helpers by building small scenes, stepping whole frames of 0.1 s and comparing
 * the results with hand-computed values. CameraLocationTracker is the shared piece: it publishes
 * the tagged camera's position, aspect and field of view as statics, which FaceCamera and
 * AspectRatioFix then read. Those tests therefore need a tagged camera, a tracker and at least one
 * frame before the component under test can give a meaningful result. The other components work on
 * objects handed to them or on their own transform.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPicture.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/vr/Input.h"
#include "engine/vr/KeyCode.h"
#include "stages/cameras/ApplyZoom.h"
#include "stages/cameras/AspectRatioFix.h"
#include "stages/cameras/CamRig.h"
#include "stages/cameras/CameraLocationTracker.h"
#include "stages/cameras/EffectCameraCanvas.h"
#include "stages/cameras/FaceCamera.h"
#include "stages/cameras/GameCamera.h"
#include "stages/cameras/MainCameraEnabler.h"

namespace orvex::testing {
namespace {

// Gives each test an empty engine and a cleared tracker. The tracker's statics outlive the scene,
// so they are reset on both sides of a test. The 1920 x 1080 screen is the source of the 16 / 9
// aspect and the canvas size expected below.
class CameraRigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        CameraLocationTracker::ResetStatics();
        engine::Screen::SetResolution(1920, 1080, false);
    }
    void TearDown() override
    {
        CameraLocationTracker::ResetStatics();
        engine::ResetEngine();
    }
    // The easing factors in the expected values rest on this step: a rate of 4 gives 4 x 0.1 = 0.4
    // per frame. Changing it invalidates those numbers.
    static void Frame() { engine::Runtime::Step(0.1); }
    // The tagged render camera and its tracker.
    engine::Camera* TrackedCamera(const engine::Vector3& euler)
    {
        engine::GameObject* go = engine::GameObject::Create("RenderCamera");
        go->SetTag("RenderCamera");
        go->transform()->SetPosition({0, 1.6f, -3});
        go->transform()->SetEulerAngles(euler);
        auto* camera = go->AddComponent<engine::Camera>();
        engine::GameObject::Create("Tracker")->AddComponent<CameraLocationTracker>();
        return camera;
    }
};

TEST(CamRigPresets, TheTableInItsOrder)
{
    const struct {
        const char* name;
        float speed, intensity;
        const char* trigger;
    } expected[] = {{"Idle", 1, 1, "Idle"},
                    {"WalkingSlow", 1, 1, "WalkingSlow"},
                    {"WalkingNormal", 1, 1, "WalkingNormal"},
                    {"WalkingFast", 1, 1, "WalkingFast"},
                    {"Running", 1, 1, "Running"},
                    {"Sprint", 1, 1, "Sprint"},
                    {"Driving_1", 1, 1, "Driving_1"},
                    {"Driving_2", 1, 1, "Driving_2"},
                    {"FlightNormal", 0.35f, 1, "Flight"},
                    {"FlightTurbulent", 2, 1, "Flight"},
                    {"FlightFullThrottle", 10, 0.5f, "Flight"}};
    // An assertion rather than an expectation, because the loop below indexes the presets by the
    // length of the expected table.
    ASSERT_EQ(CamRig::presets.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Preset& p = CamRig::presets[i];
        EXPECT_EQ(p.name, expected[i].name);
        // A preset stores its own position, so inserting or reordering rows without renumbering
        // breaks this check.
        EXPECT_EQ(p.index, static_cast<int>(i));
        EXPECT_FLOAT_EQ(p.speed, expected[i].speed) << p.name;
        EXPECT_FLOAT_EQ(p.intensity, expected[i].intensity) << p.name;
        EXPECT_EQ(p.baseAnimationName, expected[i].trigger);
        EXPECT_EQ(p.animateLocalPositionIntensity, 0.0f);
    }
}

TEST_F(CameraRigTest, APresetSetsTheRigAndItsAnimatorEasesToTheSpeed)
{
    engine::GameObject* go = engine::GameObject::Create("Rig");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->stateMachine().AddState("Idle");
    animator->stateMachine().AddState("Flight");
    animator->stateMachine().AddTransition("", "Flight", "Flight");
    auto* rig = go->AddComponent<CamRig>();
    // Entry 10 is FlightFullThrottle, with speed 10 and intensity 0.5. The trigger takes effect at
    // once, as the state is checked before a frame runs, while the animator's speed only starts
    // easing in the frame after.
    rig->SetPreset(CamRig::presets[10]);
    EXPECT_EQ(rig->currentBaseAnimation, "Flight");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Flight"));
    EXPECT_FLOAT_EQ(rig->speed, 10.0f);
    EXPECT_FLOAT_EQ(rig->intensity, 0.5f);
    EXPECT_FALSE(rig->animateLocalPosition);
    Frame();
    // lerp(1, 10, 4 x 0.1) and lerp(0, 0.5, 0.1 x 3)
    EXPECT_NEAR(animator->speed, 4.6f, 1e-4f);
    EXPECT_NEAR(rig->lerpedIntensity, 0.15f, 1e-5f);
    rig->AnimateLocalPosition(true);
    rig->SetAnimateLocalPositionIntensity(0.5f);
    // The local position becomes the local Euler angles times the eased intensity: -10 x 0.56 =
    // -5.6 and 20 x 0.56 = 11.2. The first angle has to count as -10; read as 350 it would give
    // 196.
    go->transform()->SetLocalEulerAngles({-10, 20, 0});
    Frame();
    // The preset's 0 took it to lerp(1, 0, 0.4) = 0.6; now lerp(0.6, 0.5, 0.4) = 0.56 of the turn.
    EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(-5.6f, 11.2f, 0.0f));
}

TEST_F(CameraRigTest, TheTrackerFollowsTheTaggedCameraAndCountsItsRenders)
{
    engine::Camera* camera = TrackedCamera({0, 0, 0});
    Frame();
    EXPECT_EQ(CameraLocationTracker::cameraLoc, engine::Vector3(0, 1.6f, -3));
    EXPECT_NEAR(CameraLocationTracker::Aspect, 16.0f / 9.0f, 1e-5f);
    EXPECT_FLOAT_EQ(CameraLocationTracker::FOV, 60.0f);
    EXPECT_EQ(CameraLocationTracker::frameCount, 1);
    Frame();
    EXPECT_EQ(CameraLocationTracker::frameCount, 2);
    // Destroyed immediately, so the next frame already runs without the camera. The tracker then
    // has to fall back to a zero position and a null camera instead of keeping the last values.
    engine::Object::DestroyImmediate(camera->gameObject());
    Frame();
    EXPECT_EQ(CameraLocationTracker::cameraLoc, engine::Vector3::zero);
    EXPECT_EQ(CameraLocationTracker::TrackedCamera(), nullptr);
}

TEST_F(CameraRigTest, FaceCameraStretchesAsTheCameraLooksDownOnIt)
{
    TrackedCamera({80, 0, 0});
    engine::GameObject* go = engine::GameObject::Create("Face");
    auto* face = go->AddComponent<FaceCamera>();
    Frame();  // the tracker learns the camera's transform
    Frame();
    // back of a camera pitched 80 degrees down: (0, 0.985, -0.174); 19.7 degrees from up.
    EXPECT_NEAR(face->cameraDir.y, 0.4848f, 1e-3f);
    EXPECT_NEAR(face->cameraDir.z, -0.1736f, 1e-3f);
    EXPECT_NEAR(go->transform()->localScale().y, 1.2518f, 1e-3f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
}

TEST_F(CameraRigTest, AspectRatioFixScalesItsStartByTheTrackedAspect)
{
    TrackedCamera({0, 0, 0});
    // The tracker needs this frame to publish the aspect, because AspectRatioFix applies it as
    // soon as it is added: no further frame runs before the position is checked.
    Frame();
    engine::GameObject* go = engine::GameObject::Create("Edge");
    go->transform()->SetLocalPosition({2, 1, 0});
    go->AddComponent<AspectRatioFix>();
    // 2 / 1.5 x (16 / 9 x 1.05)
    EXPECT_NEAR(go->transform()->localPosition().x, 2.48889f, 1e-4f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 1.0f);
}

TEST_F(CameraRigTest, AnEffectCanvasFillsItsCamerasViewAtItsDistance)
{
    engine::GameObject* cameraObject = engine::GameObject::Create("Effects");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* go = engine::GameObject::Create("Canvas");
    auto* rect = go->AddComponent<engine::RectTransform>();
    auto* canvas = go->AddComponent<EffectCameraCanvas>();
    canvas->myCamera = camera;
    Frame();
    // The canvas keeps the screen's size in pixels and is scaled down to world units. At distance
    // 10 a 60 degree view is 11.547 units high, which spread over 1080 pixels gives the scale
    // below.
    EXPECT_EQ(rect->sizeDelta, engine::Vector2(1920, 1080));
    EXPECT_EQ(go->transform()->position(), engine::Vector3(0, 0, 10));
    // 2 x 10 x tan(30 degrees) / 1080
    EXPECT_NEAR(go->transform()->localScale().x, 0.0106917f, 1e-6f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().z, 1.0f);
}

TEST_F(CameraRigTest, ApplyZoomEasesTheFieldOfViewOrTheDistanceToTheSlider)
{
    auto* camera = engine::GameObject::Create("Zoom")->AddComponent<engine::Camera>();
    auto* slider = engine::GameObject::Create("Slider")->AddComponent<engine::Slider>();
    // The maximum is raised before the value is set, so that a slider which clamps to its range
    // can take 30.
    slider->setMaxValue(100);
    slider->setValue(30);
    auto* zoom = camera->gameObject()->AddComponent<ApplyZoom>();
    zoom->cameraComponent = camera;
    zoom->zoomSlider = slider;
    zoom->usesFOV = true;
    Frame();
    // t = 0.1^2 x 9 = 0.09: lerp(60, 30, 0.09) = 57.3, then 0.09 closer.
    EXPECT_NEAR(camera->fieldOfView, 57.21f, 1e-3f);

    // In distance mode the slider gives a place on the diagonal behind and above. From the origin,
    // easing alone reaches y = 0.18; the further 0.09 is measured along the diagonal, so y gains
    // 0.09 / sqrt(2), about 0.064.
    zoom->usesFOV = false;
    slider->setValue(2);
    Frame();
    // lerp to (0, 2, -2) by 0.09, then 0.09 along the way.
    const engine::Vector3 p = camera->transform()->localPosition();
    EXPECT_NEAR(p.y, 0.18f + 0.09f / std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(p.z, -p.y, 1e-5f);
}

TEST_F(CameraRigTest, TheCameraEnablerShowsTheFirstPersonCameraOnly)
{
    engine::GameObject* first = engine::GameObject::Create("First");
    engine::GameObject* third = engine::GameObject::Create("Third");
    auto* enabler = engine::GameObject::Create("Enabler")->AddComponent<MainCameraEnabler>();
    enabler->firstPersonCamera = first;
    enabler->thirdPersonCamera = third;
    Frame();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(third->activeSelf());
    EXPECT_EQ(MainCameraEnabler::s_instance, enabler);
    third->SetActive(true);
    // The static call reaches the enabler through s_instance, and it acts at once: the
    // third-person camera is off again without a frame in between.
    MainCameraEnabler::RefreshCamera();
    EXPECT_FALSE(third->activeSelf());
}

TEST_F(CameraRigTest, TheDebugCameraMovesByItsKeysAndDrawsSolidWhateverTheWireframeWas)
{
    engine::GameObject* go = engine::GameObject::Create("Debug Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    go->AddComponent<GameCamera>();
    // A box in front of it, to tell a solid picture from a wireframe one.
    engine::GameObject* box = engine::GameObject::Create("Box");
    box->transform()->SetPosition({0, 0, 5});
    auto mesh = std::make_shared<engine::Mesh>();
    // A 2 x 2 square that ends up 5 units ahead of the origin, so it covers the middle of a
    // picture taken from there.
    mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    box->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto material = std::make_shared<engine::Material>("Orvex/Stage");
    material->SetColor("_Color", engine::Color::red);
    box->AddComponent<engine::MeshRenderer>()->setSharedMaterial(material);
    Frame();  // starts: speed 10

    struct Case {
        engine::KeyCode key;
        engine::Vector3 moved;
    };
    // The moves are per frame and not scaled by the 0.1 s step: the vertical and sideways keys
    // move the full speed of 10, the forward key half of it.
    for (const Case& c : {Case{engine::KeyCode::PageUp, {0, 10, 0}}, Case{engine::KeyCode::PageDown, {0, -10, 0}},
                          Case{engine::KeyCode::RightArrow, {10, 0, 0}}, Case{engine::KeyCode::UpArrow, {0, 0, 5}}}) {
        SCOPED_TRACE(std::string(engine::KeyName(c.key)));
        const engine::Vector3 before = go->transform()->position();
        engine::Input::PressKey(c.key);
        Frame();
        engine::Input::ReleaseKey(c.key);
        const engine::Vector3 step = go->transform()->position() - before;
        EXPECT_NEAR((step - c.moved).magnitude(), 0.0f, 1e-4f);
        // A frame without the key, so that its release is processed before the next case presses
        // another one.
        Frame();
    }

    // The key cases have moved the camera, so it returns to the origin to have the box in front of
    // it again.
    go->transform()->SetPosition({0, 0, 0});
    engine::GL::wireframe = true;
    const engine::CameraPicture picture = engine::DrawCamera(*camera);
    EXPECT_FALSE(engine::GL::wireframe) << "off again after its picture";
    // The middle of the box is filled: the wireframe was off while it drew.
    const engine::Vector4 middle = picture.color->GetTexel(camera->pixelWidth() / 2, camera->pixelHeight() / 2);
    EXPECT_FLOAT_EQ(middle.x, 1.0f);
    EXPECT_FLOAT_EQ(middle.y, 0.0f);
}

}  // namespace
}  // namespace orvex::testing
