/*
 * Drives the developer prototype scene through simulated input and checks what its demos do. The
 * fixture loads the scene afresh for each test; a test then finds objects by name, sets keys,
 * mouse, buttons or controller poses, and steps frames so the components can react. Results are
 * read back from transforms, component fields, materials, the logs and the immediate-mode
 * controls. Input stays as set until it is changed, so a press has to be held over a frame and
 * then released. Positions are copied before a move, because later checks are relative to them.
 */
#include "tests/editor/devtools/DevToolsFixture.h"

#include "editor/devtools/ControlMoveDeveloper.h"
#include "editor/devtools/GameManager.h"
#include "editor/devtools/MissileMove.h"
#include "editor/devtools/MoveSphere.h"
#include "editor/devtools/PrototypeArrow.h"
#include "editor/devtools/ToggleControllerVisuals.h"
#include "editor/devtools/WaveLineDemo.h"
#include "editor/devtools/XplorerGuitarInput.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Text.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRDevice.h"
#include "shell/DeveloperScenes.h"
#include "stages/utilities/ControlSpeedParticle.h"

namespace devtoolstest {
namespace {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::Vector3;
namespace proto = orvex::prototype;

class PrototypeSceneTest : public DevToolsTest {
protected:
    // The data directory and the scene registration come before the load, which looks the scene up
    // by name. One frame then runs, since the tests read labels and component state straight away.
    void SetUp() override
    {
        DevToolsTest::SetUp();
        fs::create_directories(data());
        orvex::RegisterDeveloperScenes();
        engine::SceneManager::LoadSceneNow(orvex::PROTOTYPE_SCENE);
        Frames(1);
    }

    // Gives null both when the object is missing and when it lacks the component, so a test that
    // wants a readable failure asserts on the result before using it.
    template <class T>
    static T* On(const char* name)
    {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // The second frame runs with the key up, so two taps of the same key count as two presses.
    static void Tap(KeyCode key)
    {
        Input::PressKey(key);
        Frames(1);
        Input::ReleaseKey(key);
        Frames(1);
    }

    // A left click where the effect camera sees `world`.
    static void ClickAt(const Vector3& world)
    {
        auto* cam = On<engine::Camera>(proto::EFFECT_CAMERA);
        // The position is set before the button goes down, so the frame that sees the press also
        // sees the right point.
        Input::SetMousePosition(cam->WorldToScreenPoint(world));
        Input::PressMouseButton(0);
        Frames(1);
        Input::ReleaseMouseButton(0);
        Frames(1);
    }

    // Counts every particle system found, not just those made by clicks, so tests compare it with
    // an earlier count.
    static std::size_t Effects() { return engine::Object::FindObjectsOfType<engine::ParticleSystem>().size(); }
};

TEST_F(PrototypeSceneTest, TheEffectViewerStepsByKeysAndArrowClicksAndMakesEffectsWhereClicked)
{
    auto* viewer = On<orvex::GameManager>(proto::EFFECT_VIEWER);
    ASSERT_NE(viewer, nullptr);
    auto label = [] { return GameObject::Find("Effect Name")->GetComponent<engine::Text>()->text(); };
    EXPECT_EQ(label(), "[1] Sparkle Burst");

    Tap(KeyCode::X);
    EXPECT_EQ(label(), "[2] Smoke Ring");
    EXPECT_EQ(On<orvex::PrototypeArrow>("UI-arrow-right")->goCount, 1);
    // Z steps back from 2 to 1, then the left arrow steps from 1 round to 3. Both go through the
    // left arrow object, hence its count of 2.
    Tap(KeyCode::Z);
    Tap(KeyCode::LeftArrow);  // wraps to the last
    EXPECT_EQ(label(), "[3] Ember Trail");
    EXPECT_EQ(On<orvex::PrototypeArrow>("UI-arrow-left")->goCount, 2);

    // Steps forward from 3 round to 1. The right arrow's count reaches 2: one from the X key, one
    // from this click.
    ClickAt({7, -4, 0});  // the right arrow
    EXPECT_EQ(label(), "[1] Sparkle Burst");
    EXPECT_EQ(On<orvex::PrototypeArrow>("UI-arrow-right")->goCount, 2);

    // Counted after the arrow clicks, so whatever they did to the effects is already included and
    // the next click must add exactly one.
    const std::size_t before = Effects();
    ClickAt({-3, 1, 0});  // the background
    ASSERT_EQ(Effects(), before + 1);
    // The last entry is taken as the new effect, which relies on the search listing the newest one
    // last.
    const auto all = engine::Object::FindObjectsOfType<engine::ParticleSystem>();
    EXPECT_EQ(all.back()->transform()->position(), Vector3(-3, 1, 0));

    ClickAt({0, 4, 0});
    EXPECT_EQ(GameObject::Find("Instructions"), nullptr);
}

TEST_F(PrototypeSceneTest, ControllerTriggersLogTheNoteDistanceAndTheRollRule)
{
    auto& left = engine::XR::device().input(engine::HandSide::Left);
    auto& right = engine::XR::device().input(engine::HandSide::Right);
    // The result is dropped; the call is made to take away lines logged before the poses are set.
    TakeDevLog();
    left.pose.position = {0, 1.2f, 0};  // the note is 0.3 to the side, 2 deep
    right.pose.rotation = engine::Quaternion::Euler(0, 0, 130);
    Frames(2);

    left.trigger = 1;
    right.trigger = 1;
    Frames(1);
    left.trigger = right.trigger = 0;
    const auto lines = TakeDevLog();
    ASSERT_FALSE(lines.empty());
    // The logged distance leaves the depth out: with it, 0.3 across and 2 deep would give about
    // 2.02.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "0.300000"), lines.end());
    // The demo rotator turns to roll - 90 = 40, 5 off the 45 target: within 20.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "85 is less thant 20 = False"), lines.end());
    // The search compares whole lines, so the 85 line above cannot satisfy this one although it
    // contains the same words.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "5 is less thant 20"), lines.end());
    auto* renderer = GameObject::Find("Target Angle")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer->material()->color(), engine::Color::green);

    // With no roll the rotator is at 0 - 90 = -90, which is 135 from the 45 target and so outside
    // the 20 allowed.
    right.pose.rotation = engine::Quaternion::identity;
    Frames(2);
    EXPECT_EQ(renderer->material()->color(), engine::Color::white);
}

TEST_F(PrototypeSceneTest, KeysMoveTheRigAndTheCameraTheGuitarAndTheControllerModels)
{
    GameObject* rig = GameObject::Find(proto::RIG);
    GameObject* cam = GameObject::Find(proto::DEV_CAMERA);
    const Vector3 rig0 = rig->transform()->position();
    const Vector3 cam0 = cam->transform()->position();
    Input::PressKey(KeyCode::W);
    Frames(36);
    Input::ReleaseKey(KeyCode::W);
    Frames(36);
    // W raises the rig along y; it does not push it forward.
    EXPECT_GT(rig->transform()->position().y, rig0.y + 0.5f);
    EXPECT_EQ(cam->transform()->position(), cam0) << "the body keys leave the view";
    Input::PressKey(KeyCode::RightArrow);
    Frames(36);
    Input::ReleaseKey(KeyCode::RightArrow);
    Frames(36);
    EXPECT_GT(cam->transform()->position().x, cam0.x + 0.5f);
    EXPECT_GT(rig->transform()->position().x, rig0.x + 0.5f) << "the view keys carry the body";
    // The rig has moved in both x and y by now, so an exact match shows that the reset restores
    // both.
    rig->GetComponent<orvex::MoveDeveloper::ControlMoveDeveloper>()->ResetPosition();
    EXPECT_EQ(rig->transform()->position(), rig0);

    auto* visuals = On<orvex::ToggleControllerVisuals>(proto::VISUALS);
    EXPECT_TRUE(visuals->theControllersL[3]->activeSelf());
    EXPECT_FALSE(visuals->theControllersL[0]->activeSelf());
    Tap(KeyCode::Space);
    EXPECT_EQ(visuals->curIndex, 0);
    EXPECT_TRUE(visuals->theControllersR[0]->activeSelf());
    EXPECT_FALSE(visuals->theControllersR[3]->activeSelf());

    Input::PressButton("B");
    Frames(1);
    EXPECT_EQ(On<orvex::XplorerGuitarInput>(proto::GUITAR)->B, 1);
    EXPECT_NE(engine::ImmediateGui::Find(engine::GuiControlKind::Label)->text.find("Red: True"), std::string::npos);
}

TEST_F(PrototypeSceneTest, TheWavePanelEditsTheChosenSphereAndTheMouseMovesIt)
{
    const auto* toolbar = engine::ImmediateGui::Find(engine::GuiControlKind::Toolbar);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_FLOAT_EQ(toolbar->rect.x, 1920 - 200);
    EXPECT_FLOAT_EQ(toolbar->rect.y, 1080 - 150 + 20);
    const auto& controls = engine::ImmediateGui::controls();
    // Find returns a pointer into the controls array, so subtracting its start gives the index. It
    // is worked out before the next frame, and the toolbar pointer is not used after that.
    const int index = static_cast<int>(toolbar - controls.data());
    // Both values are set for the same frame. The toolbar comes first, so the frequency already
    // goes to the sphere just chosen: green gets 12 while red keeps 1.
    engine::ImmediateGui::SetNextValue(index, 1);       // "Green"
    engine::ImmediateGui::SetNextValue(index + 1, 12);  // its frequency
    Frames(1);
    GameObject* green = GameObject::Find("Green Sphere");
    EXPECT_FLOAT_EQ(green->GetComponent<orvex::LineWave>()->freq, 12);
    EXPECT_FLOAT_EQ(GameObject::Find("Red Sphere")->GetComponent<orvex::LineWave>()->freq, 1);
    EXPECT_EQ(engine::ImmediateGui::Find(engine::GuiControlKind::Label, "Freq.", 1)->rect.y, 1080 - 150 + 60);
    const auto* walk = engine::ImmediateGui::Find(engine::GuiControlKind::HorizontalSlider, "", 3);
    ASSERT_NE(walk, nullptr) << "the collider wave's slider";
    EXPECT_FLOAT_EQ(walk->min, -7);

    const Vector3 at = green->transform()->position();
    // Two frames with the axis at 1 and the button down move the sphere 1 unit in total. The axis
    // is zeroed before the last frame so that it adds nothing.
    Input::SetAxisValue("Mouse X", 1);
    Input::PressMouseButton(1);
    Frames(2);
    Input::ReleaseMouseButton(1);
    Input::SetAxisValue("Mouse X", 0);
    Frames(1);
    // Dividing by 3 below gives the mean x because the other two spheres' x values cancel out.
    EXPECT_NEAR(green->transform()->position().x, at.x + 1.0f, 1e-4f);
    // The mean point follows the spheres.
    EXPECT_NEAR(GameObject::Find(proto::MEAN)->transform()->position().x, (at.x + 1.0f) / 3.0f, 1e-4f);
}

TEST_F(PrototypeSceneTest, MissilesSparkOnTheHandAndGoTheFrameAfterAndTheDatabaseLogged)
{
    // Compares the full list, so an extra, missing or reordered message fails. It runs before
    // further frames can log more.
    EXPECT_EQ(statetest::LogMessages(logText()),
              (std::vector<std::string>{"SQL Operation success, writing data..", "id: 0", "val: 5", "count?: 1"}));

    Frames(75);  // the launcher's first wait, then the touch
    auto sparks = engine::Object::FindObjectsOfType<orvex::ControlSpeedParticle>();
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_FLOAT_EQ(sparks[0]->startSpeed, 5) << "a still hand sparks at the lowest speed";
    EXPECT_NEAR(sparks[0]->transform()->eulerAngles().x, 0, 1e-4f);
    Frames(2);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<orvex::MissileMove>().size() <= 1u)
        << "each touched missile removes itself";
    // Longer than a spark's life, so sparks that failed to go would pile up past the bound.
    Frames(72 * 3);
    EXPECT_LE(engine::Object::FindObjectsOfType<orvex::ControlSpeedParticle>().size(), 2u) << "sparks go after 2 s";
}

TEST_F(PrototypeSceneTest, AHeldMouseButtonThrowsItsHandSphereAtTheTargetAndReleasedItComesBack)
{
    auto* spheres = On<orvex::MoveSphere>(proto::SPHERES);
    ASSERT_EQ(orvex::MoveSphere::MOVE_SPHERE, spheres);
    engine::Transform* left = spheres->leftObject.get();
    const Vector3 home = left->position();
    Input::PressMouseButton(0);
    Frames(10);
    EXPECT_TRUE(spheres->left);
    EXPECT_FLOAT_EQ(spheres->velocityLeft, 1);
    EXPECT_GT(spheres->magnitudeLeft, 0);
    // Compares distances to the target, so the check needs no exact position for a sphere in
    // mid-flight.
    EXPECT_LT(Vector3::Distance(left->position(), spheres->target->position()),
              Vector3::Distance(home, spheres->target->position()));
    Input::ReleaseMouseButton(0);
    // Out and back is 3.1 m, so about 3.1 s at that speed, which fits in the 4 s stepped here.
    Frames(72 * 4);  // arrives (1.55 m at 1 m/s), then goes home
    EXPECT_FALSE(spheres->left);
    EXPECT_EQ(left->position(), home);
    EXPECT_FLOAT_EQ(spheres->velocityLeft, 0);

    Tap(KeyCode::W);
    EXPECT_FLOAT_EQ(spheres->velocity, 2);
}

}  // namespace
}  // namespace devtoolstest
