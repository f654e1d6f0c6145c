/*
 * Steps engine frames over ControlFog and FogControl and checks what they write: the global
 * RenderSettings, the two meshes, their materials and the cameras' depth modes. The fixture wires
 * both meshes into a ControlFog before a frame runs, so a test can still change layer values that
 * the first Frame then applies. Later calls such as EnableEffect or EditValuesFog are checked
 * without another frame, so their effect has to be immediate.
 */
#include "stages/fog/ControlFog.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace orvex::testing {
namespace {

using engine::RenderSettings;

class ControlFogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // RenderSettings is static, so fog left on by one test would reach the next without a
        // reset at both ends.
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        volume = Mesh("FogVolume");
        deep = Mesh("FogDeep");
        control = engine::GameObject::Create("ControlFog")->AddComponent<ControlFog>();
        control->fogTransformVolume = volume;
        control->fogTransformDeep = deep;
    }
    void TearDown() override { engine::ResetEngine(); }
    static engine::GameObject* Mesh(const char* name)
    {
        engine::GameObject* go = engine::GameObject::Create(name);
        // Non-zero x and z reveal a layer that overwrites more than the height: (2, 1, 3) has to
        // become (2, 6, 3), not (0, 6, 0).
        go->transform()->SetLocalPosition({2, 1, 3});
        go->AddComponent<engine::MeshRenderer>()->setSharedMaterial(std::make_shared<engine::Material>("Fog/Mesh"));
        return go;
    }
    static void Frame() { engine::Runtime::Step(1.0 / 60.0); }
    engine::GameObject* volume = nullptr;
    engine::GameObject* deep = nullptr;
    ControlFog* control = nullptr;
};

TEST_F(ControlFogTest, AStageThatLeavesItsLayersEmptyGetsBlueDistanceFogAndHiddenMeshes)
{
    Frame();
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogColor, engine::Color(0, 0, 1, 1));
    EXPECT_EQ(RenderSettings::fogMode, engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 600.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 1500.0f);
    EXPECT_FLOAT_EQ(control->speed, 500.0f);
    // No material yet: the meshes stay as they are, and take their renderers' materials.
    EXPECT_TRUE(volume->activeSelf());
    ASSERT_TRUE(control->fogMaterial);
    EXPECT_EQ(control->fogMaterial, volume->GetComponent<engine::MeshRenderer>()->sharedMaterial());
    // The first frame found the material but left the meshes alone; this second pass has a
    // material to work with and applies the layers' on/off state.
    control->EditValuesFog();
    EXPECT_FALSE(volume->activeSelf());  // the default volume layer is off
    EXPECT_FALSE(deep->activeSelf());
}

TEST_F(ControlFogTest, SetLayersShapeTheirMeshesAndMaterials)
{
    // With both materials given up front, the first frame already applies the layers, with no
    // second pass.
    control->fogMaterial = std::make_shared<engine::Material>("Fog/Volume");
    control->fogMaterialDeep = std::make_shared<engine::Material>("Fog/Deep");
    control->fogDistance = {false, engine::Color::red, 10, 20};
    // Filled by position: 2 ends up in _Falloff, 3 in _Depth, 4 and 5 in the scale (4, 5, 4), and
    // 6 in the local height.
    control->fogVolume = {true, engine::Color::red, engine::Color::green, 2, 3, 4, 5, 6};
    control->fogDeep = {true, engine::Color::cyan, 0.5f, 8, 9, -1};
    Frame();
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_EQ(control->fogMaterial->GetColor("_Top"), engine::Color::red);
    EXPECT_EQ(control->fogMaterial->GetColor("_Bottom"), engine::Color::green);
    EXPECT_FLOAT_EQ(control->fogMaterial->GetFloat("_Depth"), 3.0f);
    EXPECT_FLOAT_EQ(control->fogMaterial->GetFloat("_Falloff"), 2.0f);
    EXPECT_EQ(volume->transform()->localScale(), engine::Vector3(4, 5, 4));
    EXPECT_EQ(volume->transform()->localPosition(), engine::Vector3(2, 6, 3));
    EXPECT_EQ(control->fogMaterialDeep->GetColor("_Tint"), engine::Color::cyan);
    EXPECT_FLOAT_EQ(control->fogMaterialDeep->GetFloat("_Strength"), 0.5f);
    EXPECT_EQ(deep->transform()->localPosition(), engine::Vector3(2, -1, 3));

    control->EnableEffect("volumeFog", false);
    EXPECT_FALSE(volume->activeSelf());
    // Nothing is asserted right after this call; the checks below show that a single layer can
    // still be switched on after it.
    control->EnableEffect("fog", false);
    control->EnableEffect("deepFog", true);
    EXPECT_TRUE(deep->activeSelf());
    control->EnableEffect("unityFog", true);
    EXPECT_TRUE(RenderSettings::fog);
}

TEST_F(ControlFogTest, WithoutDepthEveryListedCameraStopsMakingADepthTexture)
{
    auto* a = engine::GameObject::Create("A")->AddComponent<engine::Camera>();
    auto* b = engine::GameObject::Create("B")->AddComponent<engine::Camera>();
    b->gameObject()->SetActive(false);  // inactive cameras are listed too
    a->depthTextureMode = engine::DepthTextureMode::DepthNormals;
    control->getAllCameras = true;
    control->enableDepth = true;
    Frame();
    ASSERT_EQ(control->allCameras.size(), 2u);
    EXPECT_EQ(a->depthTextureMode, engine::DepthTextureMode::DepthNormals);  // a mode already set stays
    EXPECT_EQ(b->depthTextureMode, engine::DepthTextureMode::Depth);
    engine::Object::DestroyImmediate(b->gameObject());
    control->SetDepthTexture(false);  // a camera gone meanwhile is passed over
    // Switching off also clears DepthNormals, a mode that switching on had left alone.
    EXPECT_EQ(a->depthTextureMode, engine::DepthTextureMode::None);
}

TEST_F(ControlFogTest, FogControlKeepsTheFogColourEachFrame)
{
    // The fixture's ControlFog writes the same global settings, and its default blue would compete
    // with the yellow below. `control` dangles from here on, so this test must not use it.
    engine::Object::DestroyImmediate(control->gameObject());
    auto* plain = engine::GameObject::Create("FogControl")->AddComponent<FogControl>();
    plain->fogcolor = engine::Color::yellow;
    plain->startdistance = 5;
    plain->enddistance = 50;
    plain->EnableFog();
    plain->SetDistance();
    Frame();
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogColor, engine::Color::yellow);
    // The test never sets this flag, so the component turns it on by itself.
    EXPECT_TRUE(plain->DinamicColor);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 50.0f);
    plain->DisableFog();
    EXPECT_FALSE(RenderSettings::fog);
}

}  // namespace
}  // namespace orvex::testing
