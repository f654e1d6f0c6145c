/*
 * Drives a volumetric fog effect through a fixture and checks it at two levels: which passes it
 * records, with what group counts and bindings, and what numbers the kernels leave in their
 * textures. The pass tests clear the device's log just before the render of interest, because
 * Frame can record dispatches of its own, and then look passes up by kernel name. The physics
 * tests switch temporal filtering off and compare froxels with values worked out separately.
 * Lights are collected when the fog component starts, so lights added later need a fresh
 * component.
 */
#include "stages/fog/FogFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/CameraPicture.h"
#include "engine/render/Projection.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShadowCascades.h"
#include "stages/fog/FogShaders.h"

namespace orvex::testing {
namespace {

using engine::DeviceCommand;
using engine::RenderDevice;

// Lists the reprojection flag of each dispatch of one kernel in recorded order, so one comparison
// checks both how often the kernel ran and which run had the flag. An empty list means it was not
// dispatched.
std::vector<int> Reprojections(const char* kernel)
{
    std::vector<int> out;
    for (const DeviceCommand* d : RenderDevice::Dispatches(kernel))
        out.push_back(d->bindings->Int("_TemporalReprojection"));
    return out;
}

TEST_F(FogTest, ThePassesRunInOrderWithTheirGroupCounts)
{
    // Three different sizes make a swapped axis show up in the group counts below.
    StartSmall(16, 24, 32);
    RenderDevice::ClearLog();
    Render(Image());
    std::vector<std::string> order;
    for (const DeviceCommand& c : RenderDevice::log())
        if (c.kind != DeviceCommand::Kind::Bind)
            order.push_back(c.kind == DeviceCommand::Kind::Blit ? c.shader : c.kernel);
    EXPECT_EQ(order, (std::vector<std::string>{"Nimbra/ShadowProjection", "VolumeRadiance", "InjectParticipatingMedium",
                                               "VolumeInscatter", "Nimbra/Compose"}));
    // Worked out from 16 x 24 x 32: the radiance and inscatter kernels take 8 x 8 columns a group
    // and the depth in one go, so 16 / 8 = 2, 24 / 8 = 3 and 1. The medium kernel takes 4 froxels
    // along each axis: 4, 6 and 8.
    EXPECT_EQ(RenderDevice::Dispatches("VolumeRadiance")[0]->groups, (std::array<int, 3>{2, 3, 1}));
    EXPECT_EQ(RenderDevice::Dispatches("InjectParticipatingMedium")[0]->groups, (std::array<int, 3>{4, 6, 8}));
    EXPECT_EQ(RenderDevice::Dispatches("VolumeInscatter")[0]->groups, (std::array<int, 3>{2, 3, 1}));
    const auto& radiance = *RenderDevice::Dispatches("VolumeRadiance")[0]->bindings;
    EXPECT_FLOAT_EQ(radiance.Float("_Shadow"), 50.0f);
    EXPECT_EQ(radiance.Vector("_ShadowResolution"), engine::Vector4(512, 512, 0, 0));  // medium quality, level 1
    const float srd = (40.0f - 3.0f) / (200.0f - 0.3f);
    EXPECT_FLOAT_EQ(radiance.Float("_RenderDistance"), srd);
    // The kernel is given the height of the view at distance 1, not an angle: 2 * tan(30 degrees)
    // is about 1.155.
    EXPECT_FLOAT_EQ(radiance.Float("_CameraFOV"), 2.0f * std::tan(30.0f * engine::Mathf::Deg2Rad));
}

TEST_F(FogTest, TheNoiseLookupIsComputedOnceAndAgainOnlyWhenItsSettingsChange)
{
    Frame();
    const auto noise = RenderDevice::Dispatches("Noise");
    ASSERT_EQ(noise.size(), 1u);
    EXPECT_EQ(noise[0]->groups, (std::array<int, 3>{19, 19, 19}));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(renderer().NoisePasses, 1);
    fog->CloudsFrequency = {2, 1, 1};
    Frame();
    Frame();
    EXPECT_EQ(renderer().NoisePasses, 2);
    fog->CloudsDensityScale = 0.5f;
    Frame();
    EXPECT_EQ(renderer().NoisePasses, 3);
    EXPECT_FLOAT_EQ(RenderDevice::Dispatches("Noise").back()->bindings->Float("_NoiseDensityScale"), 0.5f);
    // A new grid comes with a new, empty lookup: it is filled again.
    fog->VolumeResolution = Nimbra::VOLUME_RESOLUTION::_96x56x64Cheap;
    Frame();
    EXPECT_EQ(renderer().NoisePasses, 4);
    float most = 0.0f;
    for (float texel : buffers().VolumeNoiseLUT->texels()) most = std::max(most, texel);
    EXPECT_GT(most, 0.1f);
}

// Reprojection mixes in the previous frame's volume, so it belongs in one pass a frame, after the
// last light is added. Done earlier, later lights would miss the filter; done twice, history would
// be blended in twice.
TEST_F(FogTest, OnlyTheLastShadowedSpotPassReprojectsAndWithoutOneTheMediumPassDoes)
{
    StartSmall();
    RenderDevice::ClearLog();
    Render(Image());
    EXPECT_EQ(Reprojections("InjectParticipatingMedium"), std::vector<int>{1});
    EXPECT_TRUE(Reprojections("InjectShadowedLight").empty());

    for (int i = 0; i < 3; ++i) MakeLight("Shadowed", engine::LightType::Spot, {i * 1.0f, 0, 10}, true);
    // This light lies behind the view while the other three are in front of it. It must not be
    // among the collected ones, hence the 3 expected below.
    MakeLight("Hidden", engine::LightType::Spot, {0, 0, -40}, true);
    // Lights are collected when the fog starts: start it again with them there.
    engine::Object::DestroyImmediate(fog);
    fog = cameraObject->AddComponent<Nimbra::VolumetricFog>();
    StartSmall();
    ASSERT_EQ(buffers().ShadowedSpotLights.size(), 3u);
    RenderDevice::ClearLog();
    Render(Image());
    EXPECT_EQ(Reprojections("InjectParticipatingMedium"), std::vector<int>{0});
    EXPECT_EQ(Reprojections("InjectShadowedLight"), (std::vector<int>{0, 0, 1}));
    const auto shadowed = RenderDevice::Dispatches("InjectShadowedLight");
    EXPECT_EQ(shadowed[2]->bindings->Vector("_Position"), engine::Vector4(2, 0, 10, 0));
}

TEST_F(FogTest, TheFrameCounterWrapsToOneKeepingThePingPongOrder)
{
    StartSmall();
    // An even number, one below INT_MAX. Even frames write PMVolume and odd ones PMVolume2, so the
    // count has to go on at an odd number. Wrapping to 0 would write PMVolume twice running, and
    // the second pass would not find the latest frame in the texture it reads as history.
    renderer()._CurrentFrame = 2147483646;
    RenderDevice::ClearLog();
    Render(Image());
    EXPECT_EQ(renderer()._CurrentFrame, 1);
    Render(Image());
    EXPECT_EQ(renderer()._CurrentFrame, 2);
    const auto passes = RenderDevice::Dispatches("InjectParticipatingMedium");
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0]->bindings->Texture("_PMVolume"), buffers().PMVolume.get());
    EXPECT_EQ(passes[1]->bindings->Texture("_PMVolume"), buffers().PMVolume2.get());
    EXPECT_EQ(passes[1]->bindings->Texture("_PreviousPMVolume"), buffers().PMVolume.get());
    // The jitter index cycles through the filter's length.
    fog->TemporalFilter = Nimbra::TEMPORAL_AA::Weak;
    renderer()._CurrentTAAFrame = 0;
    for (int i = 0; i < 8; ++i) Render(Image());
    EXPECT_EQ(renderer()._CurrentTAAFrame, 0);
}

TEST_F(FogTest, CascadeSplitsReachTheRadianceScaledAndTheInscatterAsTheyAre)
{
    StartSmall();
    const struct {
        int cascades;
        engine::Vector4 nearEnds, farEnds;
    } cases[] = {{1, {0, 0, 0, 0}, {0, 0, 0, 0}},
                 {2, {0, 1.0f / 3, 0, 0}, {1.0f / 3, 1, 0, 0}},
                 {4, {0, 0.067f, 0.2f, 0.467f}, {0.067f, 0.2f, 0.467f, 1}},
                 {3, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    // The radiance kernel gets the splits scaled by 37 / 199.7, about 0.185, and the inscatter
    // kernel gets them plain: with two cascades the split at 1/3 arrives as 0.062 in one and as
    // 0.333 in the other.
    const float d = (40.0f - 3.0f) / (200.0f - 0.3f);
    for (const auto& c : cases) {
        engine::QualitySettings::shadowCascades = c.cascades;
        // The frame lets the fog take up the new cascade count; its matrix texture is then four
        // texels wide for each cascade, such as 16 for four. Clearing the log after it makes index
        // 0 below belong to the render that follows.
        Frame();
        EXPECT_EQ(buffers().DirLightMatricesTexture->width(), c.cascades * 4);
        RenderDevice::ClearLog();
        Render(Image());
        const auto& radiance = *RenderDevice::Dispatches("VolumeRadiance")[0]->bindings;
        const auto& inscatter = *RenderDevice::Dispatches("VolumeInscatter")[0]->bindings;
        EXPECT_EQ(radiance.Vector("_LSPN"), c.nearEnds * d) << c.cascades;
        EXPECT_EQ(radiance.Vector("_LSPF"), c.farEnds * d) << c.cascades;
        EXPECT_EQ(inscatter.Vector("_LSPN"), c.nearEnds) << c.cascades;
        EXPECT_EQ(inscatter.Vector("_LSPF"), c.farEnds) << c.cascades;
    }
}

TEST_F(FogTest, AFrameGivesTheSameImageOnOneThreadOrSix)
{
    MakeLight("Point", engine::LightType::Point, {0, 0, 10});
    MakeLight("Shadowed", engine::LightType::Spot, {1, 0, 10}, true);
    MakeVolume(Nimbra::VOLUME_TYPE::Opaque, {0, 0, 14}, {3, 3, 3});
    std::vector<float> images[2];
    for (int run = 0; run < 2; ++run) {
        if (run == 1) {
            // A fresh component keeps the first run's temporal history and frame counter out of
            // the second, where they would change the image.
            engine::Object::DestroyImmediate(fog);
            fog = cameraObject->AddComponent<Nimbra::VolumetricFog>();
        }
        RenderDevice::SetThreadCount(run == 0 ? 1 : 6);
        StartSmall(24, 16, 24);
        images[run] = Render(Image(0.3f))->texels();
    }
    // No tolerance is given: a float sum that depended on the order in which threads finish could
    // differ in its last bits and fail here.
    EXPECT_EQ(images[0], images[1]);
}

// The last shadowed spot pass reprojects every froxel, four of a row at a
// time; the medium pass, when no shadowed pass follows, one by one. A spot
// that adds no light leaves the medium as it was, so both ways must give
// the same texels while the camera turns and moves.
TEST_F(FogTest, TheShadowedPassReprojectsEachFroxelAsTheMediumPassDoes)
{
    fog->TemporalFilter = Nimbra::TEMPORAL_AA::Weak;
    fog->Clouds = true;
    fog->WindVelocity = engine::Vector3::zero;
    MakeLight("Point", engine::LightType::Point, {1, 0, 9});
    MakeVolume(Nimbra::VOLUME_TYPE::Opaque, {-1, 0, 12}, {3, 3, 3});
    std::vector<float> volumes[2], radiances[2];
    for (int run = 0; run < 2; ++run) {
        cameraObject->transform()->SetPosition(engine::Vector3::zero);
        cameraObject->transform()->SetEulerAngles(engine::Vector3::zero);
        if (run == 1) {
            engine::Light* dark = MakeLight("Dark", engine::LightType::Spot, {0, 0, 6}, true, 30.0f);
            // Black adds nothing to the medium, but the light still gets a shadowed pass, and that
            // is what takes the reprojection away from the medium pass.
            dark->color = engine::Color::black;
            dark->spotAngle = 90.0f;
            // Lights are collected when the fog starts: start it again with this one there.
            engine::Object::DestroyImmediate(fog);
            fog = cameraObject->AddComponent<Nimbra::VolumetricFog>();
            // The new component does not keep the settings made above, so they are repeated.
            // Otherwise the two runs would compare different fogs.
            fog->TemporalFilter = Nimbra::TEMPORAL_AA::Weak;
            fog->Clouds = true;
            fog->WindVelocity = engine::Vector3::zero;
        }
        StartSmall(24, 16, 24);
        RenderDevice::ClearLog();
        for (int frame = 0; frame < 5; ++frame) {
            // By the last frame the camera is at (1.2, 0.4, 2), turned by 6 and 8 degrees. History
            // is therefore read at shifted places, near the edges even from outside the previous
            // grid, which a still camera would not test.
            cameraObject->transform()->SetPosition({0.3f * frame, 0.1f * frame, 0.5f * frame});
            cameraObject->transform()->SetEulerAngles({1.5f * frame, 2.0f * frame, 0});
            Render(Image());
        }
        EXPECT_EQ(Reprojections("InjectShadowedLight").size(), run == 0 ? 0u : 5u) << run;
        EXPECT_EQ(Reprojections("InjectParticipatingMedium"), std::vector<int>(5, run == 0 ? 1 : 0)) << run;
        volumes[run] = CurrentVolume().texels();
        // The counter already names the next frame, so the one just drawn is one less: a counter
        // of 6 means frame 5 was drawn, which is odd and wrote the second texture.
        const bool second = (renderer()._CurrentFrame - 1) & 1;
        radiances[run] = (second ? *buffers().PMRadiance2 : *buffers().PMRadiance).texels();
    }
    EXPECT_EQ(volumes[0], volumes[1]);
    EXPECT_EQ(radiances[0], radiances[1]);
    // Not an empty grid: the point light and the volume are in it.
    EXPECT_GT(*std::max_element(volumes[0].begin(), volumes[0].end()), 0.0f);
}

// --- the kernels' physics, on a small grid -------------------------------

class FogPhysicsTest : public FogTest {
protected:
    // Keeps the expected values simple: without the filter a render depends on the current frame
    // alone, and the height limits lie far above and below the grid. Tests that need something
    // else override these after SetUp.
    void SetUp() override
    {
        FogTest::SetUp();
        fog->TemporalFilter = Nimbra::TEMPORAL_AA::Off;
        fog->HeightBottom = -1000.0f;
        fog->HeightTop = 1000.0f;
    }
    // The centre of froxel (i, j, k), as the kernels place it.
    engine::Vector3 Froxel(int i, int j, int k) const
    {
        const Nimbra::Buffers& b = const_cast<FogPhysicsTest*>(this)->buffers();
        const float tanY = std::tan(camera->fieldOfView * 0.5f * engine::Mathf::Deg2Rad),
                    tanX = tanY * camera->aspect();
        // Froxel centres are mapped to -1..1 and scaled by the view's half extents at depth 1: of
        // 16 columns, column 0 sits at 0.5 / 16 * 2 - 1 = -0.9375 of tanX. With z at 1, the factor
        // below is a depth along the view axis, not a length along the ray. Camera position and
        // rotation do not enter, so the result holds for a camera at the origin looking along +z.
        const engine::Vector3 ray(((i + 0.5f) / b.width() * 2 - 1) * tanX, ((j + 0.5f) / b.height() * 2 - 1) * tanY, 1);
        return ray * (camera->nearClipPlane + Range() * (k + 0.5f) / b.depth());
    }
    float Range() const { return (40.0f - 3.0f) * fog->RenderDistance; }
};

TEST_F(FogPhysicsTest, ZeroDensityLeavesTheImageAsItWas)
{
    fog->GlobalDensity = 0.0f;
    StartSmall();
    const auto source = Image(0.25f);
    const auto out = Render(source);
    // The match is exact, so with no density the transmittance has to be 1 and the added light 0,
    // without even a rounding error.
    EXPECT_EQ(out->texels(), source->texels());
}

TEST_F(FogPhysicsTest, AUniformFogsTransmittanceFallsAsExpOfExtinctionTimesDistance)
{
    StartSmall();
    Render(Image());
    const engine::RenderTexture& shading = CurrentShading();
    const float sigma = 50.0f * Nimbra::DENSITY_UNIT * (1.0f + 0.5f);
    const float tanY = std::tan(30.0f * engine::Mathf::Deg2Rad), tanX = tanY * camera->aspect();
    for (int i : {0, 7, 15})
        for (int k : {0, 5, 15}) {
            const int j = 9;
            const engine::Vector3 ray(((i + 0.5f) / 16 * 2 - 1) * tanX, ((j + 0.5f) / 16 * 2 - 1) * tanY, 1);
            // The stored transmittance is that at the slice's far face, hence k + 1 where a centre
            // has k + 0.5, and it counts from the near plane. The ray's length turns depth into
            // distance travelled, which grows towards the corners of the view.
            const float distance = Range() * (k + 1) / 16.0f * ray.magnitude();
            EXPECT_NEAR(shading.GetTexel(i, j, k).w, std::exp(-sigma * distance), 1e-4f) << i << " " << k;
        }
}

TEST_F(FogPhysicsTest, FogGrowsWithDepthOverTheScenesGeometry)
{
    StartSmall();
    camera->backgroundColor = engine::Color::black;
    auto quad = [](float x, float z) {
        engine::GameObject* go = engine::GameObject::Create("Quad");
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
        auto material = std::make_shared<engine::Material>("Unlit/Color");
        material->SetColor("_Color", engine::Color::black);
        go->AddComponent<engine::MeshRenderer>()->setSharedMaterial(material);
        go->transform()->SetPosition({x, 0, z});
        go->transform()->SetLocalScale({0.2f * z, 0.2f * z, 1});  // the same size on screen
    };
    // With centres at x / z of -0.3 and 0.3 and half sizes of 0.2 * z, the quads cover slopes from
    // -0.5 to -0.1 and from 0.1 to 0.5. Being black as well, they differ to the eye only in the
    // fog before them.
    quad(-0.3f * 4, 4);
    quad(0.3f * 30, 30);
    const engine::CameraPicture picture = engine::DrawCamera(*camera);
    const int y = camera->pixelHeight() / 2;
    const float nearFog = engine::Vector3(picture.color->GetTexel(camera->pixelWidth() / 2 - 8, y)).magnitude();
    const float farFog = engine::Vector3(picture.color->GetTexel(camera->pixelWidth() / 2 + 9, y)).magnitude();
    // Depth is stored as a fraction of the far plane, so 4 / 200 = 0.02 confirms that the sampled
    // pixel lies on the near quad.
    EXPECT_NEAR(picture.depth->GetTexel(camera->pixelWidth() / 2 - 8, y).x, 4.0f / 200.0f, 1e-3f);
    EXPECT_GT(nearFog, 0.0f);
    EXPECT_GT(farFog, nearFog * 1.5f);
}

TEST_F(FogPhysicsTest, TheClampsLetTheSkyShowThroughAndTheAnalyticalFogCoversWhatLiesPastTheGrid)
{
    fog->GlobalDensity = 2000.0f;  // opaque within the grid
    fog->AnalyticalFog = false;
    fog->VolumetricFogSkyClamp = 0.25f;
    StartSmall();
    // Without a scene depth every pixel is sky. A white and a black picture
    // tell the transmittance apart from the fog's own light.
    auto seen = [&](float value) { return Render(Image(value))->GetTexel(32, 18).x; };
    // A pixel is the image times the transmittance plus the fog's light, so subtracting the black
    // result from the white one leaves the transmittance. The dense grid would let nothing
    // through; a clamp of 0.25 limits its cover to a quarter, which leaves 0.75.
    EXPECT_NEAR(seen(1.0f) - seen(0.0f), 0.75f, 1e-4f);
    fog->VolumetricFogSkyClamp = 1.0f;
    EXPECT_NEAR(seen(1.0f) - seen(0.0f), 0.0f, 1e-4f);

    // Only the closed-form fog beyond the grid, held to its sky clamp.
    fog->VolumetricFogSkyClamp = 0.0f;
    fog->AnalyticalFog = true;
    fog->AnalyticalFogSkyClamp = 0.4f;
    EXPECT_NEAR(seen(1.0f) - seen(0.0f), 0.6f, 1e-4f);
    fog->AnalyticalFog = false;
    EXPECT_NEAR(seen(1.0f) - seen(0.0f), 1.0f, 1e-4f);
}

TEST_F(FogPhysicsTest, AFroxelBehindAnOccluderInTheSunsShadowMapGetsLessSun)
{
    StartSmall();
    // An occluder filling the map at height 0: the sun looks straight down.
    const auto matrices = engine::DirectionalShadowMatrices(*sun, *camera);
    // Since the sun shines straight down, a point's shadow depth depends on its height alone, so
    // the depth of the origin serves for the whole plane at height 0.
    const float depth = matrices[0].MultiplyPoint3x4({0, 0, 0}).z;
    auto& map = *sun->GetComponent<Nimbra::VolumetricLight>()->ShadowMap;
    for (float& texel : map.texels()) texel = engine::ShadowMapTexel(depth);
    Render(Image());
    const engine::RenderTexture& radiance = *buffers().RadianceMap;
    const int k = 12;  // far enough that the bottom row is well below the occluder
    ASSERT_LT(Froxel(8, 0, k).y, -2.0f);
    ASSERT_GT(Froxel(8, 15, k).y, 2.0f);
    EXPECT_FLOAT_EQ(radiance.GetTexel(8, 15, k).x, 1.0f);
    EXPECT_FLOAT_EQ(radiance.GetTexel(8, 0, k).x, 0.0f);
    // With nothing in the map the sun reaches everywhere.
    for (float& texel : map.texels()) texel = 0.0f;
    Render(Image());
    EXPECT_FLOAT_EQ(radiance.GetTexel(8, 0, k).x, 1.0f);
}

TEST_F(FogPhysicsTest, EachDepthReadsTheSunsShadowFromItsOwnCascade)
{
    engine::QualitySettings::shadowCascades = 4;
    StartSmall();
    // Only the third cascade's tile (the top-left quadrant) holds an occluder at height 0.
    const auto matrices = engine::DirectionalShadowMatrices(*sun, *camera);
    ASSERT_EQ(matrices.size(), 4u);
    const float depth = matrices[2].MultiplyPoint3x4({0, 0, 0}).z;
    auto& map = *sun->GetComponent<Nimbra::VolumetricLight>()->ShadowMap;
    // The depth comes from the third cascade's own matrix and goes into that cascade's tile alone;
    // the other three tiles stay without an occluder.
    for (int y = map.height() / 2; y < map.height(); ++y)
        for (int x = 0; x < map.width() / 2; ++x) map.SetTexel(x, y, 0, {engine::ShadowMapTexel(depth), 0, 0, 0});
    Render(Image());
    const engine::RenderTexture& radiance = *buffers().RadianceMap;
    // Slice 4 lies 7.7 to 17.6 m out (the third cascade), slice 1 within the second.
    ASSERT_LT(Froxel(8, 0, 4).y, -2.0f);
    ASSERT_LT(Froxel(8, 0, 1).y, -2.0f);
    // Slice 4 must be dark below the occluder and lit above it, while slice 1, also below, stays
    // lit because its own tile is empty. A kernel that used one tile for both depths would get one
    // of the slices wrong.
    EXPECT_FLOAT_EQ(radiance.GetTexel(8, 0, 4).x, 0.0f);
    EXPECT_FLOAT_EQ(radiance.GetTexel(8, 15, 4).x, 1.0f);
    EXPECT_FLOAT_EQ(radiance.GetTexel(8, 0, 1).x, 1.0f);
}

TEST_F(FogPhysicsTest, APointLightLightsTheFroxelsWithinItsRangeOnly)
{
    engine::Light* point = MakeLight("Point", engine::LightType::Point, {0, 0, 12}, false, 4.0f);
    StartSmall();
    Render(Image());
    const engine::RenderTexture& volume = CurrentVolume();
    int lit = 0;
    for (int k = 0; k < 16; ++k)
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 16; ++i) {
                const float d = (Froxel(i, j, k) - point->transform()->position()).magnitude();
                const float light = engine::Vector3(volume.GetTexel(i, j, k)).magnitude();
                // From the range outwards the light must be exactly zero, which also shows that
                // the sun is not part of these channels. Between 3.5 and 4 nothing is checked, as
                // the light fades out there.
                if (d >= 4.0f) {
                    EXPECT_EQ(light, 0.0f) << i << " " << j << " " << k;
                }
                if (d < 3.5f) {
                    EXPECT_GT(light, 0.0f) << i << " " << j << " " << k;
                    ++lit;
                }
            }
    EXPECT_GT(lit, 10);
}

TEST_F(FogPhysicsTest, PointAndSpotLightsTogetherEachLightTheFroxelsWithinTheirOwnReach)
{
    // Two points of different ranges and a spot pointing away from the camera,
    // apart from one another: each light's froxels are found with the others'.
    engine::Light* near = MakeLight("Near", engine::LightType::Point, {-3, 0, 9}, false, 3.0f);
    engine::Light* far = MakeLight("Far", engine::LightType::Point, {3, 1, 14}, false, 4.0f);
    engine::Light* spot = MakeLight("Spot", engine::LightType::Spot, {0, 0, 20}, false, 8.0f);
    spot->spotAngle = 60.0f;
    StartSmall();
    Render(Image());
    const engine::RenderTexture& volume = CurrentVolume();
    int lit[3] = {0, 0, 0};
    for (int k = 0; k < 16; ++k)
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 16; ++i) {
                const engine::Vector3 p = Froxel(i, j, k);
                const float light = engine::Vector3(volume.GetTexel(i, j, k)).magnitude();
                bool reached = false;
                int n = 0;
                for (const engine::Light* l : {near, far, spot}) {
                    const engine::Vector3 to = p - l->transform()->position();
                    const float d = to.magnitude();
                    // A spot counts here with its full sphere, so a froxel within its range but
                    // outside its cone is not required to be dark.
                    reached = reached || d < l->range;
                    // Well inside the range, and for the spot near its axis (+z).
                    const bool inside = d < l->range * 0.8f && (l != spot || (d > 0.5f && to.z > d * 0.9f));
                    if (inside) {
                        EXPECT_GT(light, 0.0f) << l->gameObject()->name() << " " << i << " " << j << " " << k;
                        ++lit[n];
                    }
                    ++n;
                }
                if (!reached) {
                    EXPECT_EQ(light, 0.0f) << i << " " << j << " " << k;
                }
            }
    // Counted for each light, because a total could hide one that lit nothing.
    for (int n : lit) EXPECT_GT(n, 0) << lit[0] << " " << lit[1] << " " << lit[2];
}

TEST_F(FogPhysicsTest, ACutEverythingBoxEmptiesItsInsideOnly)
{
    MakeVolume(Nimbra::VOLUME_TYPE::CutEverything, {0, 0, 12}, {6, 6, 6});
    StartSmall();
    Render(Image());
    ASSERT_EQ(buffers().BoxVolumeCount, 1);
    const engine::RenderTexture& volume = CurrentVolume();
    int inside = 0;
    for (int k = 0; k < 16; ++k)
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 16; ++i) {
                const engine::Vector3 local = Froxel(i, j, k) - engine::Vector3(0, 0, 12);
                // The largest of the three offsets is below 3 just for points inside a box with
                // sides of 6. Froxels between 2.9 and 3.1 are passed over, as rounding could put
                // them on either side of a face.
                const float edge = std::max({std::fabs(local.x), std::fabs(local.y), std::fabs(local.z)});
                const float density = volume.GetTexel(i, j, k).w;
                if (edge < 2.9f) {
                    EXPECT_EQ(density, 0.0f);
                    ++inside;
                }
                if (edge > 3.1f) {
                    EXPECT_FLOAT_EQ(density, 1.0f);
                }
            }
    EXPECT_GT(inside, 10);
}

TEST_F(FogPhysicsTest, EachVolumeModeChangesTheMediumInsideIt)
{
    fog->Clouds = true;
    fog->CloudsSize = 0.05f;
    fog->WindVelocity = {0, 0, 0};
    fog->CloudsHeightBottom = -50.0f;
    fog->CloudsHeightTop = 50.0f;
    fog->CloudsFadeBottomHeight = fog->CloudsFadeTopHeight = 0.0f;
    fog->CloudsInfluenceBottom = fog->CloudsInfluenceTop = 1.0f;  // the density is the noise
    Nimbra::FogVolume* box = MakeVolume(Nimbra::VOLUME_TYPE::Opaque, {0, 0, 12}, {6, 6, 6});
    StartSmall();
    const int i = 8, j = 8, k = 5;
    const engine::Vector3 p = Froxel(i, j, k);
    ASSERT_LT((p - engine::Vector3(0, 0, 12)).magnitude(), 2.0f);
    const float n = buffers().VolumeNoiseLUT->Sample(p.x * 0.05f, p.y * 0.05f, p.z * 0.05f).x;
    // With noise near zero, n, 2 * n and 0 would fall within the tolerance of one another and the
    // modes could not be told apart.
    ASSERT_GT(n, 0.01f);
    // Taking n as 0.4 for example, Opaque gives 0.4 + 0.5 = 0.9, FillWithClouds 0.8 and CutClouds
    // the plain density of 1, while the other two cuts give 0.
    const struct {
        Nimbra::VOLUME_TYPE type;
        float density;
    } cases[] = {{Nimbra::VOLUME_TYPE::Opaque, n + 0.5f},
                 {Nimbra::VOLUME_TYPE::CutEverything, 0.0f},
                 {Nimbra::VOLUME_TYPE::CutClouds, 1.0f},
                 {Nimbra::VOLUME_TYPE::CutDensity, 0.0f},
                 {Nimbra::VOLUME_TYPE::FillWithClouds, 2.0f * n}};
    for (const auto& c : cases) {
        box->VolumeType = c.type;
        box->OnValidate();
        Frame();
        Render(Image());
        EXPECT_NEAR(CurrentVolume().GetTexel(i, j, k).w, c.density, 1e-4f) << static_cast<int>(c.type);
        // Outside the box the clouds alone.
        const engine::Vector3 q = Froxel(i, j, 15);
        EXPECT_NEAR(CurrentVolume().GetTexel(i, j, 15).w,
                    buffers().VolumeNoiseLUT->Sample(q.x * 0.05f, q.y * 0.05f, q.z * 0.05f).x, 1e-4f);
    }
}

TEST_F(FogPhysicsTest, TheTemporalBlendConvergesOnTheNewValue)
{
    fog->TemporalFilter = Nimbra::TEMPORAL_AA::Strong;
    Nimbra::FogVolume* glow = MakeVolume(Nimbra::VOLUME_TYPE::Opaque, {0, 0, 12}, {8, 8, 8});
    glow->Emission = engine::Color::black;
    StartSmall();
    // Fills the history with a box that does not glow, so the blend below starts from 0.
    for (int i = 0; i < 3; ++i) Render(Image());
    const int i = 8, j = 8, k = 5;
    ASSERT_LT((Froxel(i, j, k) - engine::Vector3(0, 0, 12)).magnitude(), 2.0f);
    ASSERT_FLOAT_EQ(CurrentVolume().GetTexel(i, j, k).x, 0.0f);

    glow->Emission = engine::Color::red;
    glow->OnValidate();
    Frame();
    float previous = 0.0f;
    for (int n = 1; n <= 64; ++n) {
        Render(Image());
        const float value = CurrentVolume().GetTexel(i, j, k).x;
        // Each render goes 1/16 of the remaining way to the new value of 1, so n renders reach 1 -
        // (15/16)^n: 0.0625, then 0.121, and 0.984 after 64. The count fits only if the Frame call
        // above does not blend as well.
        EXPECT_NEAR(value, 1.0f - std::pow(1.0f - 1.0f / 16.0f, static_cast<float>(n)), 1e-3f) << n;
        EXPECT_GT(value, previous);
        previous = value;
    }
    EXPECT_GT(previous, 0.98f);
}

}  // namespace
}  // namespace orvex::testing
