/*
 * Checks how a material finds a value: first its own, then its shader's default, then a global,
 * and finally zero. The tests work on Material and the static Shader registry directly, without a
 * renderer or a frame.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class MaterialTest : public ::testing::Test {
protected:
    // Shaders are shared by name, so defaults set on one would otherwise reach later tests.
    void TearDown() override { Shader::ResetRegistry(); }
};

TEST_F(MaterialTest, FindReturnsOneShaderPerNameAndNewMaterialsTakeItsDefaults)
{
    auto gradient = Shader::Find("Custom/UnlitGradient");
    EXPECT_EQ(Shader::Find("Custom/UnlitGradient"), gradient);
    EXPECT_NE(Shader::Find("Other"), gradient);
    gradient->SetDefaultColor("_TopColor", Color::red);
    gradient->renderQueue = 3000;

    Material m(gradient);
    EXPECT_EQ(m.name, "Custom/UnlitGradient");
    EXPECT_EQ(m.GetColor("_TopColor"), Color::red);
    EXPECT_EQ(m.color(), Color::white);
    EXPECT_EQ(m.renderQueue(), 3000);
    // Until this call the material reports its shader's queue, 3000; its own value then takes
    // over.
    m.setRenderQueue(2450);
    EXPECT_EQ(m.renderQueue(), 2450);
    EXPECT_TRUE(m.HasProperty("_TopColor"));
    EXPECT_FALSE(m.HasProperty("_BottomColor"));
}

TEST_F(MaterialTest, ACopyIsAnIndependentInstance)
{
    Material shared("Standard");
    shared.SetFloat("_Glow", 0.5f);
    shared.EnableKeyword("_EMISSION");
    auto tex = std::make_shared<Texture2D>(2, 2);
    shared.setMainTexture(tex);

    // Copying duplicates colours, floats and keywords, so the changes below must leave the source
    // untouched.
    Material instance(shared);
    instance.setColor(Color::blue);
    instance.SetFloat("_Glow", 2.0f);
    instance.DisableKeyword("_EMISSION");

    EXPECT_EQ(shared.color(), Color::white);
    EXPECT_FLOAT_EQ(shared.GetFloat("_Glow"), 0.5f);
    EXPECT_TRUE(shared.IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(instance.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(instance.mainTexture(), tex);  // textures are shared assets, not copied
}

TEST_F(MaterialTest, UnsetPropertiesFallBackToGlobalsThenZero)
{
    Material m("Standard");
    EXPECT_EQ(m.GetColor("_Tint"), Color(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(m.GetFloat("_FogAmount"), 0.0f);
    // The global is set after the material was made and is still seen, because the fallback
    // happens on each read.
    Shader::SetGlobalFloat("_FogAmount", 0.25f);
    EXPECT_FLOAT_EQ(m.GetFloat("_FogAmount"), 0.25f);
    m.SetInt("_Mode", 3);
    // A value set as an integer can be read back as a float.
    EXPECT_FLOAT_EQ(m.GetFloat("_Mode"), 3.0f);
    EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(1, 1));
    EXPECT_EQ(Shader::PropertyToID("_Color"), Shader::PropertyToID("_Color"));
    EXPECT_EQ(Shader::IdToProperty(Shader::PropertyToID("_Glow")), "_Glow");
}

}  // namespace
}  // namespace engine
