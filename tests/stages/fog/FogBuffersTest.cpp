/*
 * Checks the grid, textures, compute buffers and light and volume lists that the fog's Buffers
 * object holds. Most tests place lights or volumes around the fixture's camera, step frames and
 * read the result through buffers(). Culling reports at the end of a frame, so a change in
 * visibility needs a further frame before the lists and counts show it. That is why many tests
 * step several frames before they assert.
 */
#include "stages/fog/FogFixture.h"

#include "engine/render/QualitySettings.h"

namespace orvex::testing {
namespace {

using Nimbra::VOLUME_RESOLUTION;

// The second argument is the held size, returned for values outside the table at both ends, 16 and
// -1. StartSmall depends on this: it stores a small size and then selects resolution 99.
TEST(FogGrid, EachResolutionNamesItsSizeAndAValuePastTheTableKeepsTheHeldOne)
{
    const struct {
        int value;
        engine::Vector3 size;
    } cases[] = {{0, {96, 56, 64}},     {7, {160, 96, 92}}, {9, {192, 112, 128}},
                 {15, {320, 184, 128}}, {16, {1, 2, 3}},    {-1, {1, 2, 3}}};
    for (const auto& c : cases)
        EXPECT_EQ(Nimbra::GridSize(static_cast<VOLUME_RESOLUTION>(c.value), {1, 2, 3}), c.size) << c.value;
}

TEST_F(FogTest, TheDefaultGridHas92DepthStepsEndingInZeroAndItsTexturesInTheirFormats)
{
    Frame();
    Nimbra::Buffers& b = buffers();
    EXPECT_EQ(b.VolumeResolution, engine::Vector3(160, 96, 92));
    ASSERT_EQ(b.DepthSteps->count(), 92);
    EXPECT_EQ(b.DepthSteps->stride(), 4);
    // The closing zero breaks the rising run, so the comparison below takes entry 90 as the
    // farthest step, not entry 91.
    EXPECT_EQ(b.DepthSteps->Get<Nimbra::DEPTH_STEPS>(91).Step, 0.0f);
    // The steps walk away from the camera.
    EXPECT_GT(b.DepthSteps->Get<Nimbra::DEPTH_STEPS>(90).Step, b.DepthSteps->Get<Nimbra::DEPTH_STEPS>(0).Step);
    EXPECT_EQ(b.PMVolume->volumeDepth, 92);
    // Four half floats make 8 bytes a texel: 160 x 96 x 92 = 1,413,120 texels, or 11,304,960
    // bytes, reported below as 11 MB.
    EXPECT_EQ(b.PMVolume->format, engine::RenderTextureFormat::ARGBHalf);
    EXPECT_EQ(b.PMRadiance2->format, engine::RenderTextureFormat::R8);
    EXPECT_EQ(b.VolumeShadingMap->format, engine::RenderTextureFormat::ARGB32);
    EXPECT_EQ(b.RadianceMaps.size(), 8u);
    EXPECT_EQ(b.VolumeNoiseLUT->width(), 76);
    EXPECT_EQ(b.VolumeNoiseLUT->wrapMode, engine::TextureWrapMode::Repeat);
    EXPECT_EQ(b.DirLightMatricesTexture->width(), 4);
    // 160 x 96 x 92 texels of 8 bytes.
    EXPECT_EQ(Nimbra::Buffers::CalculateTextureMemory(*b.PMVolume), "11 MB");
    // The fixture never hands the sun to the fog, so the set has to find it by itself.
    EXPECT_EQ(b.Sun, sun);
}

TEST_F(FogTest, WithoutASunTheFogSaysWhatItNeeds)
{
    // The sun must go before the first frame, when the fog looks for it.
    engine::Object::DestroyImmediate(sun->gameObject());
    std::vector<std::string> errors;
    engine::Log::AddCallback([&](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(message);
    });
    Frame();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("No directional light has VolumetricLight.cs script attached to it."), std::string::npos);
}

TEST_F(FogTest, LightsInViewFillTheBuffersAndAShadowedSpotIsListedApart)
{
    engine::Light* point = MakeLight("Point", engine::LightType::Point, {0, 0, 10});
    engine::Light* spot = MakeLight("Spot", engine::LightType::Spot, {1, 0, 10});
    engine::Light* shadowed = MakeLight("Shadowed", engine::LightType::Spot, {-1, 0, 10}, true);
    MakeLight("Behind", engine::LightType::Point, {0, 0, -50});
    StartSmall();  // the culling groups report at the end of the first frame
    Nimbra::Buffers& b = buffers();
    // The four made here; the sun is not counted. "Behind" is at z = -50 while the camera looks
    // along +Z, which leaves three visible: one point, one plain spot and one shadowed spot.
    EXPECT_EQ(b.Lights.size(), 4u);
    EXPECT_EQ(b.VisibleLights.size(), 3u);
    EXPECT_EQ(b.PointLightCount, 1);
    EXPECT_EQ(b.SpotLightCount, 1);
    ASSERT_EQ(b.ShadowedSpotLights.size(), 1u);
    EXPECT_EQ(b.ShadowedSpotLights[0]->LightComponent, shadowed);
    EXPECT_EQ(b.SpotLightBuffer->count(), 1);
    const auto record = b.SpotLightBuffer->Get<Nimbra::SPOT_LIGHT_DATA>(0);
    // The position fills x, y and z, and w carries the range, here the fixture's default of 5.
    EXPECT_EQ(record.PositionRange, engine::Vector4(1, 0, 10, 5));
    EXPECT_NEAR(record.DirectionAngle.w, std::cos(15.0f * engine::Mathf::Deg2Rad), 1e-6f);
    EXPECT_FLOAT_EQ(record.ColorIntensity.w, spot->intensity * 0.5f);
    EXPECT_FLOAT_EQ(b.PointLightBuffer->Get<Nimbra::POINT_LIGHT_DATA>(0).PositionRange.z,
                    point->transform()->position().z);

    // Hiding the point light empties its list but leaves the old buffer bound.
    auto old = b.PointLightBuffer;
    // The first frame's culling notices the move, and the second rebuilds the lists from that
    // report.
    point->transform()->SetPosition({0, 0, -50});
    Frame();
    Frame();
    EXPECT_EQ(b.PointLightCount, 0);
    EXPECT_EQ(b.PointLightBuffer, old);
    EXPECT_TRUE(old->IsValid());
    // The medium pass still binds it, and reads none of it.
    engine::RenderDevice::ClearLog();
    auto image = std::make_shared<engine::RenderTexture>(8, 8, 0);
    image->format = engine::RenderTextureFormat::ARGBFloat;
    renderer().Render(image, image);
    const auto& medium = *engine::RenderDevice::Dispatches("InjectParticipatingMedium").at(0)->bindings;
    EXPECT_EQ(medium.Buffer("_PointLightData"), old.get());
    EXPECT_EQ(medium.Int("_PointLightCount"), 0);
    EXPECT_EQ(medium.Int("_SpotLightCount"), 1);
}

TEST_F(FogTest, AMovedLightOrVolumeRebuildsItsBufferOnce)
{
    engine::Light* point = MakeLight("Point", engine::LightType::Point, {0, 0, 10});
    Nimbra::FogVolume* volume = MakeVolume(Nimbra::VOLUME_TYPE::Opaque, {0, 0, 12}, {2, 2, 2});
    // These frames let culling report and the first builds settle, so the generation counters read
    // below are a steady baseline.
    Frame();
    Frame();
    Frame();
    Nimbra::Buffers& b = buffers();
    ASSERT_EQ(b.BoxVolumeCount, 1);
    const int lights = b.LightBufferGenerations, volumes = b.VolumeBufferGenerations;
    point->transform()->SetPosition({0, 1, 10});
    volume->transform()->SetPosition({0, 1, 12});
    // Four frames with one move must add one generation, not four: a rebuild follows a change, not
    // a frame.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(b.LightBufferGenerations, lights + 1);
    EXPECT_EQ(b.VolumeBufferGenerations, volumes + 1);
    EXPECT_FLOAT_EQ(b.PointLightBuffer->Get<Nimbra::POINT_LIGHT_DATA>(0).PositionRange.y, 1.0f);
    EXPECT_FLOAT_EQ(b.BoxVolumeBuffer->Get<Nimbra::BOX_VOLUME_DATA>(0).Position.y, 1.0f);
    // An edit of the light's values counts the same way.
    point->range = 7.0f;
    for (int i = 0; i < 3; ++i) Frame();
    // Counted from the same baseline: one rebuild for the move and one for the new range.
    EXPECT_EQ(b.LightBufferGenerations, lights + 2);
    EXPECT_FLOAT_EQ(b.PointLightBuffer->Get<Nimbra::POINT_LIGHT_DATA>(0).PositionRange.w, 7.0f);
}

TEST_F(FogTest, AGoneLightOrVolumeLeavesTheSetsLists)
{
    engine::Light* point = MakeLight("Point", engine::LightType::Point, {0, 0, 10});
    Nimbra::FogVolume* volume = MakeVolume(Nimbra::VOLUME_TYPE::Opaque, {0, 0, 12}, {2, 2, 2});
    // The light and volume need time to enter the lists first, or finding them empty later would
    // prove nothing.
    Frame();
    Frame();
    engine::Object::DestroyImmediate(point->gameObject());
    engine::Object::DestroyImmediate(volume->gameObject());
    Frame();
    Frame();
    EXPECT_TRUE(buffers().Lights.empty());
    EXPECT_TRUE(buffers().VisibleVolumes.empty());
    EXPECT_EQ(buffers().PointLightCount, 0);
    EXPECT_EQ(buffers().BoxVolumeCount, 0);
}

TEST_F(FogTest, ShadowMapsTakeTheirSizeFromTheLevelAndASpotLeftToTheQualityGetsItsLevel)
{
    // Must come before MakeLight, which calls BufferDepth at once for a shadowed light and so
    // fixes the map's size there.
    engine::QualitySettings::shadowResolution = engine::ShadowResolution::High;  // level 2
    engine::Light* fromQuality = MakeLight("FromQuality", engine::LightType::Spot, {0, 0, 10}, true);
    engine::GameObject* go = engine::GameObject::Create("Explicit");
    auto* explicitLight = go->AddComponent<engine::Light>();
    explicitLight->type = engine::LightType::Spot;
    explicitLight->shadows = engine::LightShadows::Soft;
    // An explicit level 0 gives a 256 map, while the light that leaves this field alone takes
    // quality level 2 and gets 768.
    explicitLight->shadowResolution = 0;
    auto* v = go->AddComponent<Nimbra::VolumetricLight>();
    v->CastShadow = true;
    // No frame runs in this test, so the maps exist only through direct BufferDepth calls.
    v->BufferDepth();
    sun->GetComponent<Nimbra::VolumetricLight>()->BufferDepth();
    // The sun follows the quality, as ever.
    EXPECT_EQ(sun->GetComponent<Nimbra::VolumetricLight>()->ShadowMap->width(), 768);
    EXPECT_EQ(sun->GetComponent<Nimbra::VolumetricLight>()->ShadowMap->format, engine::RenderTextureFormat::RInt);
    const auto& map = fromQuality->GetComponent<Nimbra::VolumetricLight>()->ShadowMap;
    ASSERT_TRUE(map);
    EXPECT_EQ(map->width(), 768);  // not 0 x 0
    EXPECT_EQ(map->format, engine::RenderTextureFormat::RHalf);
    EXPECT_EQ(v->ShadowMap->width(), 256);
    // The copy of the light's depth runs after its shadow map is drawn.
    const auto lists = fromQuality->GetCommandBuffers(engine::LightEvent::AfterShadowMap);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]->commands().back().destination, map);

    std::vector<std::string> errors;
    engine::Log::AddCallback([&](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(message);
    });
    explicitLight->shadows = engine::LightShadows::None;
    // Dropping the old map first lets the check below tell whether BufferDepth made a new one
    // despite the missing shadows.
    v->ShadowMap.reset();
    v->BufferDepth();
    EXPECT_FALSE(v->ShadowMap);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Enable shadows on a light for volumetric shadow to work.");
}

TEST_F(FogTest, DisablingReleasesTheBuffersAndEnablingRebuildsThemAndKeepsWatching)
{
    MakeLight("Point", engine::LightType::Point, {0, 0, 10});
    Frame();
    Frame();
    // Taken while the fog is running, as the mark that the live count must fall below once it is
    // disabled.
    const int live = engine::ComputeBuffer::liveCount();
    fog->SetEnabled(false);
    EXPECT_FALSE(buffers().DepthSteps);
    EXPECT_LT(engine::ComputeBuffer::liveCount(), live);
    fog->SetEnabled(true);
    // No frame runs after enabling, so the buffers and the point light's count have to be restored
    // within SetEnabled itself.
    ASSERT_TRUE(buffers().DepthSteps);
    EXPECT_EQ(buffers().PointLightCount, 1);
    // Without culling running again, the counts would be right now but later moves in or out of
    // view would go unnoticed.
    EXPECT_TRUE(buffers().cullingStarted());
}

}  // namespace
}  // namespace orvex::testing
