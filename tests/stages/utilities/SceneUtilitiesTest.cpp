/*
 * Tests small scene components by building the least scene each one needs, stepping frames at 64 a
 * second and reading back transforms, materials, renderers or the objects still alive. The
 * fixtures reset the engine before and after each test; the first also seeds the random numbers,
 * and the last builds on the second and adds a way to run up to a given time. Because time moves
 * only through stepped frames, expected values can be worked out from frames / 64 and the speeds
 * set in the test. Objects that may be destroyed along the way are watched through handles, which
 * compare equal to null once the object is gone.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "engine/render/VideoPlayer.h"
#include "engine/vr/Input.h"
#include "stages/utilities/AutoPauseAnimation.h"
#include "stages/utilities/Balloon_Ctrl.h"
#include "stages/utilities/BeamPositionSetter.h"
#include "stages/utilities/BeamWeapon.h"
#include "stages/utilities/BesselSpline.h"
#include "stages/utilities/BlasterBullet.h"
#include "stages/utilities/BlasterWeapon.h"
#include "stages/utilities/ControlLineAnimation.h"
#include "stages/utilities/DescendsTransformYRotationToShapeModuleRotation.h"
#include "stages/utilities/Dumper.h"
#include "stages/utilities/ExperimentRotationParticle.h"
#include "stages/utilities/FlipBook.h"
#include "stages/utilities/MeshMerger.h"
#include "stages/utilities/ParticleColl.h"
#include "stages/utilities/PositionConstraintCustom.h"
#include "stages/utilities/ProjectileMissile.h"
#include "stages/utilities/ProjectorTextureAnimation.h"
#include "stages/utilities/Screenshot.h"
#include "stages/utilities/SelfDestruct.h"
#include "stages/utilities/ShockwaveControl.h"
#include "stages/utilities/SphereDummyTest.h"
#include "stages/utilities/UvAnimation.h"
#include "stages/utilities/VideoController.h"
#include "stages/utilities/Wiggle.h"

namespace {

using namespace orvex;
using Assets::Scripts::FlipBook;
// 1/64 is exact both as a double and as a float. The fixed step set in SetUp is therefore the same
// length as a frame, and quarter seconds are whole numbers of frames.
constexpr double FRAME = 1.0 / 64.0;
// Compares by distance with a fixed tolerance of 0.0001, which suits positions of a few units, as
// used here.
bool Near(const engine::Vector3& a, const engine::Vector3& b) { return engine::Vector3::Distance(a, b) < 1e-4f; }

class SceneUtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        engine::Time::SetFixedDeltaTime(static_cast<float>(FRAME));
        // A fixed seed makes the random draws the same in each run, so checks such as "the new end
        // differs from the old one" cannot fail by chance.
        engine::Random::InitState(143);
    }
    void TearDown() override { engine::ResetEngine(); }
    static void Run(int frames) { engine::Runtime::StepFrames(frames, FRAME); }
};

TEST_F(SceneUtilitiesTest, WiggleReachesItsEndPoseAtHalfTimeAndIsBackAtTheStartWhenNewEndsAreDrawn)
{
    engine::GameObject* go = engine::GameObject::Create("wiggle");
    go->transform()->SetLocalPosition({1, 2, 3});
    auto* wiggle = go->AddComponent<Wiggle>();
    Run(1);
    // These are copies, taken because the component replaces its end pose when a cycle finishes
    // and the later checks need the first one.
    const engine::Vector3 start = wiggle->startPos, firstEnd = wiggle->endPos;
    EXPECT_TRUE(Near(start, {1, 2, 3}));
    EXPECT_EQ(firstEnd.z, 3.0f) << "no move along Z by default";
    EXPECT_FALSE(Near(firstEnd, start));
    Run(32);  // t = 0.5
    EXPECT_TRUE(Near(go->transform()->localPosition(), firstEnd));
    Run(16);  // t = 0.75: half way back
    EXPECT_TRUE(Near(go->transform()->localPosition(), engine::Vector3::Lerp(start, firstEnd, 0.5f)));
    Run(16);  // t = 1
    EXPECT_TRUE(Near(go->transform()->localPosition(), start));
    EXPECT_FALSE(Near(wiggle->endPos, firstEnd)) << "new ends at the end of a cycle";
    // The curve rises to 1 at half time and falls again: 0, 0.25, 0.5 and 0.75 give 0, 0.5, 1 and
    // 0.5.
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f}) EXPECT_FLOAT_EQ(Wiggle::OutAndBack(t), t < 0.5f ? 2 * t : 2 * (1 - t));
}

TEST_F(SceneUtilitiesTest, AFlipBookReadsItsFramesFromTheTopRow)
{
    const FlipBook book{4, 4};
    EXPECT_EQ(book.FrameCount(), 16);
    EXPECT_EQ(book.Column(5), 1);
    EXPECT_EQ(book.RowFromTop(5), 1);
    struct Case {
        int frame;
        engine::Vector2 offset;
    };
    // Rows are counted from the top but texture offsets from the bottom. Frame 5 is column 1 in
    // row 1, so x = 1 / 4 = 0.25 and y = 1 - 2 / 4 = 0.5.
    for (const Case& c : {Case{0, {0, 0.75f}}, Case{5, {0.25f, 0.5f}}, Case{15, {0.75f, 0}}, Case{3, {0.75f, 0.75f}}})
        EXPECT_EQ(book.Offset(c.frame), c.offset) << c.frame;
    const FlipBook empty{0, 3};  // a scene value of no columns
    // Zero columns count as one, which avoids a division by zero and leaves 1 * 3 = 3 frames.
    // Frame 2 is then in the bottom row, at 1 - 3 / 3 = 0.
    EXPECT_EQ(empty.FrameCount(), 3);
    EXPECT_EQ(empty.Offset(2), (engine::Vector2{0, 0}));
}

TEST_F(SceneUtilitiesTest, UvAnimationRunsItsCycleLoopedOnceOrBackwards)
{
    struct Case {
        bool loop, reverse;
        int frameAfterACycleAndAQuarter;
    };
    // Each case runs 1 + 63 + 16 = 80 frames, or 1.25 s, which is 20 steps at 16 a second. Looped,
    // that is 20 - 16 = 4; played once, it stays on the last frame, 15; in reverse, it counts down
    // from 15 to 15 - 4 = 11.
    for (const Case& c : {Case{true, false, 4}, Case{false, false, 15}, Case{true, true, 11}}) {
        // Clears away the object of the previous case, so that one animation at a time is being
        // stepped.
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        engine::GameObject* go = engine::GameObject::Create("flipbook");
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->setSharedMaterial(std::make_shared<engine::Material>("Sheet"));
        auto* uv = go->AddComponent<Assets::Scripts::UvAnimation>();
        uv->Fps = 16;  // one cycle a second
        uv->IsLoop = c.loop;
        uv->IsReverse = c.reverse;
        uv->SetEnabled(false);  // enabling again restarts it with these values
        uv->SetEnabled(true);
        Run(1);
        EXPECT_EQ(renderer->material()->GetTextureScale("_MainTex"), (engine::Vector2{0.25f, 0.25f}));
        Run(63 + 16);
        EXPECT_EQ(uv->currentFrame(), c.frameAfterACycleAndAQuarter) << c.loop << c.reverse;
        EXPECT_EQ(renderer->material()->GetTextureOffset("_MainTex"), FlipBook{}.Offset(c.frameAfterACycleAndAQuarter));
    }

    // The capture has to exist first, because the error is logged while the component is being
    // added; no frame is stepped before the check.
    engine::LogCapture log;
    engine::GameObject::Create("bare")->AddComponent<Assets::Scripts::UvAnimation>();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "UvTextureAnimator can't get renderer"));
}

TEST_F(SceneUtilitiesTest, TheProjectorFlipBookAnimatesACopyAndGivesTheOwnMaterialBack)
{
    engine::GameObject* go = engine::GameObject::Create("projector");
    auto* projector = go->AddComponent<engine::Projector>();
    auto own = std::make_shared<engine::Material>("Caustics");
    projector->material = own;
    auto* animation = go->AddComponent<Assets::Scripts::ProjectorTextureAnimation>();
    Run(8);
    // An assertion that ends the test, since the lines below are about the copy and mean nothing
    // if the projector still holds its own material.
    ASSERT_NE(projector->material, own);
    EXPECT_NE(projector->material->GetTextureOffset("_MainTex"), FlipBook{}.Offset(0));
    // The offset is written to the copy alone, so anything else that shares the original material
    // does not start to move.
    EXPECT_EQ(own->GetTextureOffset("_MainTex"), (engine::Vector2{0, 0}));
    animation->SetEnabled(false);
    // The original is back as soon as the component is disabled, without waiting for a frame.
    EXPECT_EQ(projector->material, own);

    engine::LogCapture log;
    engine::GameObject::Create("none")->AddComponent<Assets::Scripts::ProjectorTextureAnimation>();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Could not get projector"));
}

TEST_F(SceneUtilitiesTest, SelfDestructZeroKeepsTheObject)
{
    engine::GameObject* kept = engine::GameObject::Create("kept");
    kept->AddComponent<SelfDestruct>()->selfdestruct_in = 0;
    // A handle is used since this object will be destroyed while the test still asks about it; a
    // plain pointer would then dangle.
    engine::Handle<engine::GameObject> gone = engine::GameObject::Create("gone");
    gone->AddComponent<SelfDestruct>()->selfdestruct_in = 1;
    // 60 frames are about 0.94 s, just before the time set, and ten more make about 1.09 s, just
    // after it.
    Run(60);
    EXPECT_NE(gone, nullptr);
    Run(10);
    EXPECT_EQ(gone, nullptr);
    Run(64 * 10);
    EXPECT_FALSE(kept->destroyRequested());
}

TEST_F(SceneUtilitiesTest, MeshMergerJoinsTheMeshesWithShiftedTrianglesAndOneBoneEach)
{
    engine::GameObject* root = engine::GameObject::Create("Rocks");
    auto firstMaterial = std::make_shared<engine::Material>("Rock");
    std::vector<engine::GameObject*> parts;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* part = engine::GameObject::CreateChild(root, "rock");
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        mesh->normals = {engine::Vector3::back, engine::Vector3::back, engine::Vector3::back};
        mesh->uv = {{0, 0}, {1, 0}, {0, 1}};
        // Indices count from 0 within each part, so the merger has to shift the second part by the
        // three vertices before it: 0, 2, 1 becomes 3, 5, 4.
        mesh->triangles = {0, 2, 1};
        part->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
        // The materials differ on purpose, so that the check further down can tell that the first
        // part's material is the one kept.
        part->AddComponent<engine::MeshRenderer>()->setSharedMaterial(
            i == 0 ? firstMaterial : std::make_shared<engine::Material>("Other"));
        parts.push_back(part);
    }
    root->AddComponent<Utils::MeshMerger>();
    Run(1);
    auto* skinned = root->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(skinned, nullptr);
    const engine::Mesh& merged = *skinned->sharedMesh;
    EXPECT_EQ(merged.name, "Rocks");
    EXPECT_EQ(merged.vertexCount(), 6);
    EXPECT_EQ(merged.uv.size(), 6u);
    EXPECT_EQ(merged.triangles, (std::vector<int>{0, 2, 1, 3, 5, 4}));
    ASSERT_EQ(merged.boneWeights.size(), 6u);
    // Vertex 4 is the second vertex of the second part, so it hangs on bone 1 with full weight and
    // moves with that part alone.
    EXPECT_EQ(merged.boneWeights[4].boneIndex0, 1);
    EXPECT_EQ(merged.boneWeights[4].weight0, 1.0f);
    EXPECT_EQ(merged.bindposes.size(), 2u);
    // The order matters: the bone indices in the weights point into this list, and each bone needs
    // its bind pose at the same place.
    EXPECT_EQ(skinned->bones, (std::vector<engine::Transform*>{parts[0]->transform(), parts[1]->transform()}));
    EXPECT_EQ(skinned->sharedMaterial(), firstMaterial);
    // The parts are switched off so that they are not drawn a second time on top of the merged
    // mesh. Their objects have to stay, since their transforms serve as its bones.
    for (engine::GameObject* part : parts) EXPECT_FALSE(part->activeSelf());
}

TEST_F(SceneUtilitiesTest, BesselSplineRunsFromMidpointToMidpointAndEndsOnTheLast)
{
    const std::vector<engine::Vector3> three{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    std::vector<engine::Vector3> line = BesselSpline::Sample(three, 4);
    ASSERT_EQ(line.size(), 4u);
    // The curve does not start on a control point but halfway between the first two, and it ends
    // halfway between the last two. The middle point just pulls it.
    EXPECT_TRUE(Near(line.front(), {0.5f, 0.5f, 0}));
    EXPECT_TRUE(Near(line.back(), {1.5f, 0.5f, 0}));
    // Three points are the least that make a curve; with fewer the result is empty and not an
    // error.
    EXPECT_TRUE(BesselSpline::Sample({{0, 0, 0}, {1, 0, 0}}, 4).empty());

    engine::GameObject* go = engine::GameObject::Create("spline");
    auto* renderer = go->AddComponent<engine::LineRenderer>();
    auto* spline = go->AddComponent<BesselSpline>();
    for (const engine::Vector3& p : std::vector<engine::Vector3>{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}}) {
        engine::GameObject* point = engine::GameObject::Create("point");
        point->transform()->SetPosition(p);
        spline->controlPoints.push_back(point->transform());
    }
    // Four control points give two curves, and two samples on each make the 4 positions expected
    // below.
    spline->numberOfPoints = 1;  // raised to 2
    Run(1);
    EXPECT_TRUE(renderer->useWorldSpace);
    EXPECT_EQ(renderer->startWidth, 0.2f);
    ASSERT_EQ(renderer->positionCount(), 4);
    // The first curve is sampled at 0 and 0.5. At 0.5 its height is 0.25 * 0.5 + 0.5 * 1 + 0.25 *
    // 0.5 = 0.75. Its end at (1.5, 0.5) is left to the second curve, which starts there, so the
    // joint is not listed twice.
    EXPECT_TRUE(Near(renderer->GetPosition(1), {1.0f, 0.75f, 0}));  // first curve stops short of its end
    EXPECT_TRUE(Near(renderer->GetPosition(3), {2.5f, 0.5f, 0}));   // the last ends on its midpoint
}

TEST_F(SceneUtilitiesTest, F9WritesAScreenshotNamedAfterTheSecondsSinceStartUp)
{
    const std::filesystem::path before = std::filesystem::current_path();
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orvex-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The screenshot is written under a relative name, so the working directory decides where it
    // lands. That setting belongs to the whole process, which is why the old one is kept and put
    // back.
    std::filesystem::current_path(folder);
    engine::GameObject::Create("screenshot")->AddComponent<Screenshot>();
    Run(3);
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "nothing without the key";
    engine::Input::PressKey(engine::KeyCode::F9);
    Run(1);
    // The name has to be worked out before another frame is stepped, as the clock would move on
    // and give a different one.
    const std::string expected = Screenshot::FileName(engine::Time::realtimeSinceStartup());
    engine::Input::ReleaseKey(engine::KeyCode::F9);
    Run(2);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path().filename().string());
    // The directory is left before it is deleted, and both happen before the comparison, so a
    // mismatch leaves nothing behind.
    std::filesystem::current_path(before);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(files, std::vector<std::string>{expected});
    EXPECT_EQ(Screenshot::FileName(12.5f), "12.5_Screenshot.png");
}

TEST_F(SceneUtilitiesTest, AnimationsHoldStillWithoutAPlayingSongAndBalloonForcesFollowTheTilt)
{
    engine::GameObject* stage = engine::GameObject::Create("stage");
    // The animator sits on a child, so the component on the stage has to look for it below its own
    // object.
    auto* animator = engine::GameObject::CreateChild(stage, "dancer")->AddComponent<engine::Animator>();
    animator->speed = 1.5f;
    auto* pause = stage->AddComponent<Utils::AutoPauseAnimation>();
    Run(1);
    EXPECT_EQ(animator->speed, 0.0f);
    // The old speed is kept aside before it is set to 0; otherwise the 1.5 would be lost and the
    // dance could not go on at its own pace.
    EXPECT_EQ(pause->prevSpeed, 1.5f);

    engine::GameObject* balloon = engine::GameObject::Create("balloon");
    auto* force = balloon->AddComponent<engine::ConstantForce>();
    auto* control = balloon->AddComponent<Balloon_Ctrl>();
    control->dwnForce = -20;
    Run(1);
    engine::Input::SetAcceleration({0.1f, 0, 0});
    Run(1);
    // A tilt of 0.1 becomes a sideways force of 25, while the vertical force stays at the value of
    // dwnForce.
    EXPECT_FLOAT_EQ(force->force.x, 25.0f);
    EXPECT_EQ(force->force.y, -20.0f);
    engine::Input::PressMouseButton(0);
    Run(1);
    // While the button is down, an upward 100 takes the place of -20; the two are not added.
    EXPECT_EQ(force->force.y, 100.0f);
}

}  // namespace

namespace {

using namespace orvex;

// Unnamed namespaces in one source file are the same namespace, so FRAME from above is in reach
// here. No random seed is set, so a test on this fixture should check limits and not drawn values,
// as the dumper test does.
class EffectObjectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        engine::Time::SetFixedDeltaTime(static_cast<float>(FRAME));
    }
    void TearDown() override { engine::ResetEngine(); }
    static void Run(int frames) { engine::Runtime::StepFrames(frames, FRAME); }
};

TEST_F(EffectObjectsTest, AMissileFliesStraightToItsTargetOrGivesUpAfterItsTime)
{
    auto* missile = engine::GameObject::Create("missile")->AddComponent<Assets::Scripts::ProjectileMissile>();
    // The target comes first, then the starting point, the direction and the speed. At 1 unit a
    // second the missile is halfway after 64 frames and reaches z = 2 after 128.
    missile->Fire({0, 0, 2}, {0, 0, 0}, engine::Vector3::forward, 1.0f);
    // Had this call been taken, the missile would have jumped to (1, 1, 1), and the check on z
    // below would fail.
    missile->Fire({5, 5, 5}, {1, 1, 1}, engine::Vector3::up, 9.0f);  // ignored while flying
    Run(64);
    EXPECT_NEAR(missile->transform()->position().z, 1.0f, 1e-4f);
    EXPECT_TRUE(missile->GetIsActive());
    Run(64);
    EXPECT_FALSE(missile->GetIsActive());
    EXPECT_NEAR(missile->transform()->position().z, 2.0f, 1e-4f);

    // A target 100 away cannot be reached at this speed. The flight ends by time after 3 s, with
    // the missile at about z = 3.
    missile->Fire({0, 0, 100}, {0, 0, 0}, engine::Vector3::forward, 1.0f);
    Run(64 * 3 + 1);
    EXPECT_FALSE(missile->GetIsActive()) << "it disappears after its time";
    EXPECT_LT(missile->transform()->position().z, 4.0f);
    // Moves the inactive missile on by about one more unit, in the call itself and without a
    // frame.
    missile->MoveWithoutTargetHit();
    EXPECT_NEAR(missile->transform()->position().z, 3.0f + 1.0f / 64 + 1.0f, 0.05f);
}

TEST_F(EffectObjectsTest, TheBeamEndsOnWhatItHitsAndLeavesADecalWhereTheHitMoves)
{
    engine::GameObject* beamTemplate = engine::GameObject::CreateTemplate("Beam");
    beamTemplate->AddComponent<engine::LineRenderer>();
    beamTemplate->AddComponent<Assets::Scripts::BeamPositionSetter>();
    engine::GameObject* wall = engine::GameObject::Create("wall");
    wall->AddComponent<engine::BoxCollider>();
    // A default box reaches 0.5 to each side, so the beam meets it at z = 4.5, and at 6.5 once the
    // wall stands at 7.
    wall->transform()->SetPosition({0, 0, 5});
    auto* weapon = engine::GameObject::Create("weapon")->AddComponent<Assets::Scripts::BeamWeapon>();
    weapon->BeamPrefab = beamTemplate;
    weapon->MuzzleFlashPrefab = engine::GameObject::CreateTemplate("Flash");
    weapon->ImpactEffectPrefab = engine::GameObject::CreateTemplate("Impact");
    weapon->ImpactEffectDecalPrefab = engine::GameObject::CreateTemplate("Decal");
    weapon->InstantiateDelay = 0.1f;
    // The delay of 0.1 s is between 6 and 7 frames, so 16 are enough for the beam to appear and
    // find the wall.
    Run(16);
    ASSERT_NE(weapon->beam(), nullptr);
    auto* line = weapon->beam()->GetComponent<engine::LineRenderer>();
    EXPECT_NEAR(line->GetPosition(1).z, 4.5f, 1e-4f);
    ASSERT_NE(weapon->impact(), nullptr);
    // Held by handle because this decal is expected to vanish later, while the weapon goes on to a
    // newer one.
    engine::Handle<engine::GameObject> firstDecal = weapon->decal();
    Run(2);
    EXPECT_EQ(weapon->decal(), firstDecal.get()) << "a still hit point keeps its decal";

    wall->transform()->SetPosition({0, 0, 7});
    Run(1);
    EXPECT_NE(weapon->decal(), firstDecal.get());
    EXPECT_NEAR(weapon->impact()->transform()->position().z, 6.5f, 1e-4f);
    Run(64 + 2);
    EXPECT_EQ(firstDecal, nullptr) << "the previous decal goes after its life time";

    engine::Object::Destroy(wall);
    Run(2);
    // With nothing in the way the beam runs to its full length of 1000, and both the impact and
    // the decal are taken away.
    EXPECT_NEAR(line->GetPosition(1).z, 1000.0f, 1e-2f);
    EXPECT_EQ(weapon->impact(), nullptr);
    EXPECT_EQ(weapon->decal(), nullptr);
}

TEST_F(EffectObjectsTest, LineOffsetsWrapAtTenAndTheShockwaveGrowsToFourThenRests)
{
    engine::GameObject* go = engine::GameObject::Create("line");
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->setSharedMaterial(std::make_shared<engine::Material>("Line"));
    // The colour is set before the animation is added, since the animation swaps the line's
    // material for its own and carries this colour over as the emission colour.
    line->sharedMaterial()->SetColor("_Color", engine::Color::green);
    auto* animation = go->AddComponent<ControlLineAnimation>();
    animation->myMaterial = std::make_shared<engine::Material>("Scroll");
    animation->speedXMainText = 4;
    animation->speedY = -8;
    Run(64);
    EXPECT_EQ(line->sharedMaterial(), animation->myMaterial);
    EXPECT_EQ(animation->myMaterial->GetColor("_EmissionColor"), engine::Color::green);
    EXPECT_NEAR(animation->myMaterial->GetTextureOffset("_MainTex").x, 4.0f, 1e-4f);
    EXPECT_NEAR(animation->myMaterial->GetTextureOffset("_EmissionTex").y, -8.0f, 1e-4f);
    // 80 frames are 1.25 s and -8 * 1.25 = -10, so reaching the limit exactly is enough to wrap.
    // The limit holds for negative speeds too.
    Run(16);  // -10 reached: back to 0
    EXPECT_NEAR(animation->myMaterial->GetTextureOffset("_EmissionTex").y, 0.0f, 1e-4f);

    engine::GameObject* wave = engine::GameObject::Create("wave");
    auto* renderer = wave->AddComponent<engine::MeshRenderer>();
    auto* shock = wave->AddComponent<ShockwaveControl>();
    shock->_speed = 8;
    Run(1);
    // The renderer is off while no shock is running, so the small resting shape is not seen.
    EXPECT_FALSE(renderer->enabled());
    shock->Shock();
    Run(16);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_GT(wave->transform()->localScale().x, 1.0f);
    // Together with the 16 frames before, that is one second at speed 8, enough for the wave to
    // grow to its full size and fall back to the resting scale.
    Run(48);
    EXPECT_FALSE(shock->_shockOn);
    EXPECT_FLOAT_EQ(wave->transform()->localScale().x, ShockwaveControl::REST_SCALE);
}

TEST_F(EffectObjectsTest, PositionConstraintFollowsTheMainCameraOnItsAxes)
{
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    // The constraint is given no target in this test; it has to find the camera for itself, and
    // the tag marks it as the main one.
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({1, 2, 3});
    engine::GameObject* go = engine::GameObject::Create("follower");
    go->transform()->SetPosition({0, 0, 0});
    auto* constraint = go->AddComponent<PositionConstraintCustom>();
    constraint->Y = false;
    constraint->offset = {0, 0, 1};
    Run(1);
    EXPECT_EQ(constraint->targetTransform, camera->transform());
    // x follows the camera, y is switched off and keeps the follower's own 0, and z is 3 plus the
    // offset of 1.
    EXPECT_TRUE(Near(go->transform()->position(), {1, 0, 4}));
    camera->transform()->SetPosition({5, 5, 5});
    Run(1);
    EXPECT_TRUE(Near(go->transform()->position(), {5, 0, 6}));
}

}  // namespace

namespace {

using namespace orvex;

class FiringAndPlaybackTest : public EffectObjectsTest {
protected:
    static int Alive()
    {
        // Counts instances in the scene. The template carries a bullet component as well but is
        // not among them, as the count of 0 before the first shot shows.
        return static_cast<int>(engine::Object::FindObjectsOfType<Assets::Scripts::BlasterBullet>().size());
    }
    // Takes a time counted from frame 0 and not a length: at frame 48, RunTo(1.25) steps 80 - 48 =
    // 32 frames. The time must not lie behind the current frame, or the count would be negative.
    static void RunTo(double seconds) { Run(static_cast<int>(seconds * 64) - engine::Time::frameCount()); }
};

TEST_F(FiringAndPlaybackTest, TheBlasterFiresAfterASecondThenTwiceASecondAndItsBulletsLiveTheirTime)
{
    engine::GameObject* bulletTemplate = engine::GameObject::CreateTemplate("Bullet");
    bulletTemplate->AddComponent<Assets::Scripts::BlasterBullet>();
    auto* blaster = engine::GameObject::Create("blaster")->AddComponent<Assets::Scripts::BlasterWeapon>();
    blaster->BulletPrefab = bulletTemplate;
    blaster->BulletSpeed = 4;
    struct Moment {
        double seconds;
        int alive;
    };
    // Fired at 1, 1.5, 2, 2.5, 3; each lives 2 s.
    for (const Moment& m : {Moment{0.75, 0}, Moment{1.25, 1}, Moment{1.75, 2}, Moment{3.25, 4}}) {
        // The moments lie a quarter of a second away from any shot or any bullet's end, so one
        // frame more or less does not change the count. At 3.25 s the shot from 1 s is gone and
        // the other four remain.
        RunTo(m.seconds);
        EXPECT_EQ(Alive(), m.alive) << m.seconds;
    }
    blaster->Enabled = false;
    // The last bullet was fired at 3 s and ends at 5 s, so by 5.75 s none is left unless the
    // weapon went on firing.
    RunTo(5.75);
    EXPECT_EQ(Alive(), 0);

    // A bullet that meets a wall stops there, leaves an impact and goes.
    engine::GameObject* wall = engine::GameObject::Create("wall");
    wall->AddComponent<engine::BoxCollider>();
    // The near face of the box is at z = 0.5. At 4 / 64 = 0.0625 a frame the bullet needs 8 frames
    // to get there.
    wall->transform()->SetPosition({0, 0, 1});
    engine::GameObject* impactTemplate = engine::GameObject::CreateTemplate("Impact");
    impactTemplate->AddComponent<SphereDummyTest>();  // a marker to count impacts by
    engine::Handle<engine::GameObject> bullet = engine::GameObject::Create("bullet");
    auto* shot = bullet->AddComponent<Assets::Scripts::BlasterBullet>();
    shot->Speed = 4;
    shot->ImpactEffect = impactTemplate;
    Run(3);
    EXPECT_NE(bullet, nullptr);
    EXPECT_NEAR(bullet->transform()->position().z, 3 * 4.0f / 64, 1e-4f);
    // 13 frames in all are far fewer than the 128 of a full life time, so it is the wall that ends
    // the bullet and not its age.
    Run(10);
    EXPECT_EQ(bullet, nullptr);
    auto impacts = engine::Object::FindObjectsOfType<SphereDummyTest>();
    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_NEAR(impacts[0]->transform()->position().z, 0.5f, 1e-4f);
}

TEST_F(FiringAndPlaybackTest, TheDumperShakesWithinItsCurveForItsLifeTime)
{
    engine::GameObject* go = engine::GameObject::Create("dumper");
    go->transform()->SetPosition({1, 1, 1});
    auto* dumper = go->AddComponent<Assets::Scripts::Dumper>();
    // A curve that is flat at 0.1 gives one limit for the whole shake, so the same bounds can be
    // checked in each frame.
    dumper->DumpingOverTime = engine::AnimationCurve::Constant(0, 1, 0.1f);
    dumper->LifeTime = 0.5f;
    dumper->Fps = 8;
    int moves = 0;
    engine::Vector3 last = go->transform()->position();
    for (int i = 0; i < 64; ++i) {
        // One frame at a time, so that no move is missed and each position is held against the
        // limits around the start at 1.
        Run(1);
        const engine::Vector3 p = go->transform()->position();
        if (!(p == last)) ++moves;
        last = p;
        EXPECT_LE(std::fabs(p.x - 1), 0.1f + 1e-5f);
        EXPECT_LE(std::fabs(p.z - 1), 0.1f + 1e-5f);
    }
    // 8 * 0.5 = 4 moves are due; one either way is allowed for where the first and last fall.
    EXPECT_GE(moves, 3);
    EXPECT_LE(moves, 5);  // 8 a second for half a second, then still
}

TEST_F(FiringAndPlaybackTest, TheVideoWaitsPreparedOnItsFirstFrameAndItsSpeedStaysWithinZeroToTen)
{
    engine::GameObject* go = engine::GameObject::Create("video");
    auto* player = go->AddComponent<engine::VideoPlayer>();
    // Keeps the player from starting by itself, so that what happens next is the controller's
    // doing.
    player->playOnAwake = false;
    player->clip = "intro";
    auto* control = go->AddComponent<VideoController>();
    control->videoPlayer = player;
    Run(8);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    // Being prepared must not use up any of the video: it stands at time 0 until VideoPlay is
    // called.
    EXPECT_EQ(player->time(), 0.0);
    control->VideoPlay();
    Run(1);
    EXPECT_TRUE(player->isPlaying());
    for (int i = 0; i < 12; ++i) control->VideoMoveFast();
    // The repeated calls push the speed against both ends, and it rests exactly on 10 and then on
    // 0 instead of going past them or below zero.
    EXPECT_EQ(player->playbackSpeed, 10.0f);
    for (int i = 0; i < 12; ++i) control->VideoMoveSlow();
    EXPECT_EQ(player->playbackSpeed, 0.0f);
    // At speed 0 the picture stands still, but the player still counts as playing, so this call
    // restores the speed and does not start the video anew.
    control->VideoPlay();  // playing: back to normal speed
    EXPECT_EQ(player->playbackSpeed, 1.0f);
    control->VideoPause();
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(FiringAndPlaybackTest, ParticleHelpersFollowNotesFaceTheirPartnerAndPassTheHeading)
{
    engine::GameObject* effect = engine::GameObject::Create("effect");
    effect->transform()->SetPosition({0, 0, 2});
    auto* follow = effect->AddComponent<ExperimentRotationParticle>();
    follow->target = engine::GameObject::CreateChild(effect, "spark")->transform();
    engine::GameObject* note = engine::GameObject::Create("note");
    note->SetTag("ContactPoint");
    auto* collider = note->AddComponent<engine::BoxCollider>();
    note->transform()->SetPosition({0.1f, -1, 9});
    // The message is sent by hand, so the test depends on neither a physics step nor a real
    // overlap.
    engine::SendTriggerMessage(*effect, engine::TriggerMessage::Enter, *collider);
    // x comes through as 0.1, while y goes in as -1 and comes out as -0.25, and z is 1 although
    // the note is 7 ahead of the effect.
    EXPECT_TRUE(Near(follow->target->localPosition(), {0.1f, -0.25f, 1}));
    note->SetTag("Untagged");
    // If the tag were not checked, the spark would now move to x = 0.
    note->transform()->SetPosition({0, 0, 0});
    engine::SendTriggerMessage(*effect, engine::TriggerMessage::Enter, *collider);
    EXPECT_TRUE(Near(follow->target->localPosition(), {0.1f, -0.25f, 1})) << "other colliders are ignored";

    engine::GameObject* one = engine::GameObject::Create("one");
    engine::GameObject* two = engine::GameObject::Create("two");
    one->transform()->SetPosition({1, 1, 0});
    auto* facing = two->AddComponent<Particle::ParticleColl>();
    facing->objectOne = one->transform();
    facing->objectTwo = two->transform();
    Run(1);
    // The second object is the one that turns: from the origin it looks along (1, 1, 0), scaled to
    // length 1.
    EXPECT_TRUE(Near(two->transform()->forward(), engine::Vector3(1, 1, 0).normalized()));

    engine::GameObject* emitter = engine::GameObject::Create("emitter");
    auto* particles = emitter->AddComponent<engine::ParticleSystem>();
    particles->shape.rotation = {10, 0, 20};
    emitter->transform()->SetEulerAngles({0, 90, 0});
    auto* pass = emitter->AddComponent<DescendsTransformYRotationToShapeModuleRotation>();
    pass->targetParticleSystem = particles;
    pass->PassRotation();
    // Only the heading of 90 degrees is replaced; the 10 and 20 set on the emitter's shape have to
    // survive.
    EXPECT_TRUE(Near(particles->shape.rotation, {10, 90, 20}));
}

}  // namespace
