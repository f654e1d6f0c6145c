/*
 * Runs the fog for one camera as a chain of GPU passes: sun cascade matrices, sun radiance, medium
 * and light injection, in-scatter and the final composition over the picture. The constructor
 * loads the programs and fills the noise lookup; Update compares settings with remembered copies
 * and redoes only the stages they affect; Render binds the current values and dispatches the
 * chain. Frames alternate between the two members of each texture pair, so one holds the history
 * that the other is blended with. The frame counter, jitter index and last view-projection carry
 * over from one Render to the next.
 */
#include "stages/fog/Renderer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPicture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Projection.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/ShadowCascades.h"
#include "stages/fog/FogShaders.h"
#include "stages/fog/VolumetricLight.h"

namespace orvex::Nimbra {

using engine::Vector4;

namespace {

// The setting's numeric value steps the side up by 256 texels: value 0 gives 256 and value 3 gives
// 1024.
int QualityShadowTexels() { return 256 * (static_cast<int>(engine::QualitySettings::shadowResolution) + 1); }

std::shared_ptr<engine::RenderTexture> BlurTexture(const char* name)
{
    const int n = QualityShadowTexels();
    auto t = std::make_shared<engine::RenderTexture>(n, n, 0);
    t->name = name;
    t->format = engine::RenderTextureFormat::RHalf;
    return t;
}

Vector4 Rgb(const engine::Color& c) { return {c.r, c.g, c.b, 0.0f}; }

}  // namespace

Filters::Filters()
    : _LogBlurXTexture(BlurTexture("_LogBlurXTexture")),
      _LogBlurYTexture(BlurTexture("_LogBlurYTexture"))
{
}

// Cascade i spans the fraction nearEnds[i] to farEnds[i], and each far end is the next near end,
// so no gap opens between cascades. With two cascades and a split of 0.3 the ends are (0, 0.3) and
// (0.3, 1), the unused slots staying 0. A count other than 2 or 4, a single cascade included,
// gives zero for both vectors.
void Renderer::CascadeSplits(Vector4& nearEnds, Vector4& farEnds)
{
    using Q = engine::QualitySettings;
    if (Q::shadowCascades == 2) {
        nearEnds = {0, Q::shadowCascade2Split, 0, 0};
        farEnds = {Q::shadowCascade2Split, 1, 0, 0};
    } else if (Q::shadowCascades == 4) {
        nearEnds = {0, Q::shadowCascade4SplitX, Q::shadowCascade4SplitY, Q::shadowCascade4SplitZ};
        farEnds = {Q::shadowCascade4SplitX, Q::shadowCascade4SplitY, Q::shadowCascade4SplitZ, 1};
    } else {
        nearEnds = farEnds = Vector4::zero;
    }
}

Renderer::Renderer(VolumetricFog* fog, engine::Camera* camera) : _VolumetricFog(fog), _Camera(camera)
{
    // Has to precede the Load, FindKernel and Material calls below, which ask for these programs
    // by name.
    RegisterFogShaders();
    _LastProjection = engine::Matrix4x4::identity;
    _Filters = std::make_unique<Filters>();
    _Buffers = std::make_unique<Buffers>(fog, camera);
    _NoiseCompute = engine::ComputeShader::Load("Shaders/Noise");
    _SunRadianceCompute = engine::ComputeShader::Load("Shaders/Radiance");
    _PMInjectionCompute = engine::ComputeShader::Load("Shaders/PMInjection");
    _InscatterCompute = engine::ComputeShader::Load("Shaders/Inscatter");
    _NoiseKernel = _NoiseCompute->FindKernel("Noise");
    _SunRadianceKernel = _SunRadianceCompute->FindKernel("VolumeRadiance");
    _PMInjectionKernel = _PMInjectionCompute->FindKernel("InjectParticipatingMedium");
    _InjectShadowedKernel = _PMInjectionCompute->FindKernel("InjectShadowedLight");
    _InscatterKernel = _InscatterCompute->FindKernel("VolumeInscatter");
    _ShadowProjectionMaterial = std::make_shared<engine::Material>("Nimbra/ShadowProjection");
    _ComposeMaterial = std::make_shared<engine::Material>("Nimbra/Compose");
    // Needs the noise shader, its kernel and the buffers' lookup texture, so it cannot move above
    // any of them.
    NoisePass();
    // Copies of the settings as of this build. Update compares with them, so a setting left alone
    // causes no second noise pass.
    _PVolumeResolution = fog->VolumeResolution;
    _PNoiseFrequency = fog->CloudsFrequency;
    _PDensityScale = fog->CloudsDensityScale;
    _PCascades = engine::QualitySettings::shadowCascades;
    _PRenderDistance = fog->RenderDistance;
}

void Renderer::NoisePass()
{
    ++NoisePasses;
    engine::ComputeShader& s = *_NoiseCompute;
    const engine::Vector3 f = _VolumetricFog->CloudsFrequency;
    s.SetVector("_NoiseFrequency", {f.x, f.y, f.z, 0});
    s.SetFloat("_NoiseDensityScale", _VolumetricFog->CloudsDensityScale);
    s.SetTexture(_NoiseKernel, "_VolumeMediumMap", _Buffers->VolumeNoiseLUT);
    const auto& lut = *_Buffers->VolumeNoiseLUT;
    // Dispatch counts thread groups, not texels. The integer division drops a remainder: a side of
    // 130 gives 32 groups, just as 128 does.
    s.Dispatch(_NoiseKernel, lut.width() / 4, lut.height() / 4, lut.volumeDepth / 4);
}

// The checks are independent and each records its own setting after acting on it. Changing the
// resolution, the frequency and the density scale between two calls therefore runs NoisePass three
// times.
void Renderer::Update()
{
    VolumetricFog& fog = *_VolumetricFog;
    _Buffers->Update();
    if (fog.VolumeResolution != _PVolumeResolution) {
        _Buffers->ComputeVolumeTextures();
        // The rebuild makes a fresh (empty) noise lookup: without its pass the clouds would be gone.
        NoisePass();
        _PVolumeResolution = fog.VolumeResolution;
    }
    if (fog.CloudsFrequency != _PNoiseFrequency) {
        NoisePass();
        _PNoiseFrequency = fog.CloudsFrequency;
    }
    if (fog.CloudsDensityScale != _PDensityScale) {
        NoisePass();
        _PDensityScale = fog.CloudsDensityScale;
    }
    if (engine::QualitySettings::shadowCascades != _PCascades) {
        // Render sends the live cascade count to the radiance kernel together with the matrix
        // texture and the depth steps, so both are remade here to go with the new count.
        _Buffers->CreateSunProjectionTexture();
        _Buffers->GenerateDepthSteps();
        _PCascades = engine::QualitySettings::shadowCascades;
    }
}

// Works regardless of the remembered settings and leaves them as they are, so a change made in the
// meantime is still seen by the next Update.
void Renderer::Rebuild()
{
    _Buffers->ComputeVolumeTextures();
    NoisePass();
    // Disabling disposed the culling groups; without them the visible lists
    // would never change again.
    if (!_Buffers->cullingStarted()) _Buffers->_StartCullingGroup();
}

void Renderer::SetCameraBasis(engine::ComputeShader& s) const
{
    const engine::Transform* t = _Camera->transform();
    const engine::Vector3 p = t->position(), up = t->up(), right = t->right(), front = t->forward();
    s.SetVector("_CameraPosition", {p.x, p.y, p.z, 0});
    s.SetVector("_CameraUp", {up.x, up.y, up.z, 0});
    s.SetVector("_CameraRight", {right.x, right.y, right.z, 0});
    s.SetVector("_CameraFront", {front.x, front.y, front.z, 0});
    s.SetFloat("_CameraAspect", _Camera->aspect());
    // Not an angle but the full extent of the view at distance 1: a field of view of 60 degrees
    // gives 2 x tan(30) = 1.155. Compose is sent the same figure.
    s.SetFloat("_CameraFOV", 2.0f * std::tan(_Camera->fieldOfView * 0.5f * engine::Mathf::Deg2Rad));
    s.SetFloat("_CameraNear", _Camera->nearClipPlane);
    s.SetFloat("_CameraFar", _Camera->farClipPlane);
}

// Binds the read and write sides of both pairs for one kernel. Render passes the same parity to
// every injection dispatch of a frame, and the in-scatter pass picks its inputs by the same rule;
// a change here has to be made there too.
void Renderer::SetMediumTextures(int kernel, bool parity) const
{
    Buffers& b = *_Buffers;
    engine::ComputeShader& s = *_PMInjectionCompute;
    // Parity 0 writes the first member of each pair and reads the second.
    s.SetTexture(kernel, "_PreviousPMVolume", parity ? b.PMVolume : b.PMVolume2);
    s.SetTexture(kernel, "_PMVolume", parity ? b.PMVolume2 : b.PMVolume);
    s.SetTexture(kernel, "_PreviousPMRadiance", parity ? b.PMRadiance : b.PMRadiance2);
    s.SetTexture(kernel, "_PMRadiance", parity ? b.PMRadiance2 : b.PMRadiance);
}

// The order of the passes is fixed by their data: the matrix texture feeds the radiance map, that
// feeds the medium volumes, those feed the shading map, and compose reads that. The counters and
// the history matrix stay untouched until step 8, so all passes of a frame agree on parity, jitter
// index and previous view.
void Renderer::Render(const std::shared_ptr<engine::RenderTexture>& source,
                      const std::shared_ptr<engine::RenderTexture>& destination)
{
    using Q = engine::QualitySettings;
    VolumetricFog& fog = *_VolumetricFog;
    Buffers& b = *_Buffers;
    engine::Camera& cam = *_Camera;
    // Frame 5 has parity 1: it writes PMVolume2, PMRadiance2 and VolumeShadingMap2, and reads
    // PMVolume and PMRadiance as history. Frame 6 swaps the roles.
    const bool parity = (_CurrentFrame & 1) != 0;
    const float nearPlane = cam.nearClipPlane, farPlane = cam.farClipPlane;
    const Vector4 grid(b.VolumeResolution.x, b.VolumeResolution.y, b.VolumeResolution.z, 0);
    const int gx = b.width(), gy = b.height(), gz = b.depth();

    // 1. The camera's view-projection and the scaled render distance.
    const engine::Matrix4x4 pv = engine::ProjectionMatrix(cam) * cam.worldToCameraMatrix();
    // The shadowed distance as a fraction of the camera's depth range, stretched by the fog's own
    // setting. Shadow distance 150, offset 3, planes at 0.3 and 1000 and RenderDistance 2 give 147
    // / 999.7 x 2 = 0.294.
    const float srd = (Q::shadowDistance - Q::shadowNearPlaneOffset) / (farPlane - nearPlane) * fog.RenderDistance;

    // 2. The sun's cascade matrices into their texture.
    _ShadowProjectionMaterial->SetInt("_Cascades", Q::shadowCascades);
    // With a sun all four slots are set. If only two matrices come back, slots 2 and 3 get
    // identity, so nothing lingers from a frame that had more cascades.
    if (b.Sun) {
        const auto matrices = engine::DirectionalShadowMatrices(*b.Sun, cam);
        for (size_t i = 0; i < 4; ++i)
            _ShadowProjectionMaterial->SetMatrix("_WorldToShadow" + std::to_string(i),
                                                 i < matrices.size() ? matrices[i] : engine::Matrix4x4::identity);
    }
    // There is no source picture: the material works from the matrices set above, and the radiance
    // pass below reads the result.
    engine::Graphics::Blit(nullptr, b.DirLightMatricesTexture, _ShadowProjectionMaterial.get());

    Vector4 lspn, lspf;
    CascadeSplits(lspn, lspf);
    // The same fraction as srd but without RenderDistance. It turns cascade ends given as parts of
    // the shadow distance into parts of the camera's depth range: a split of 0.25 with d = 0.147
    // becomes 0.037.
    const float d = (Q::shadowDistance - Q::shadowNearPlaneOffset) / (farPlane - nearPlane);
    const int sunTexels = QualityShadowTexels();
    // Without a sun the direction falls back to straight down, which keeps it at unit length for
    // the kernels; the black sun colour chosen in step 7 goes with it.
    const engine::Vector3 sunDirection = b.Sun ? b.Sun->transform()->forward() : engine::Vector3::down;
    const Vector4 sunDir(sunDirection.x, sunDirection.y, sunDirection.z, 0);

    // 3. Sun radiance.
    {
        engine::ComputeShader& s = *_SunRadianceCompute;
        const int k = _SunRadianceKernel;
        s.SetVector("_LSPN", lspn * d);
        s.SetVector("_LSPF", lspf * d);
        if (b.SunVolumetricLight) s.SetTexture(k, "_DirectionalShadow", b.SunVolumetricLight->ShadowMap);
        s.SetTexture(k, "_ShadowProjMatrices", b.DirLightMatricesTexture);
        s.SetTexture(k, "_RadianceMap", b.RadianceMap);
        s.SetFloat("_Shadow", fog.Shadow * 50.0f);
        s.SetVector("_ShadowResolution", {static_cast<float>(sunTexels), static_cast<float>(sunTexels), 0, 0});
        s.SetVector("_VolumeResolution", grid);
        s.SetFloat("_DepthOffset", fog.ShadowBias);
        s.SetInt("_CascadeCount", Q::shadowCascades);
        SetCameraBasis(s);
        s.SetMatrix("_VP", pv);
        s.SetFloat("_RampStart", fog.RampStart);
        s.SetFloat("_RampEnd", fog.RampEnd);
        s.SetFloat("_RampInfluence", fog.RampInfluence);
        s.SetInt("_TSSAAFrame", _CurrentTAAFrame);
        s.SetInt("_TemporalFilter", static_cast<int>(fog.TemporalFilter));
        s.SetBuffer(k, "_DepthData", b.DepthSteps);
        s.SetFloat("_RenderDistance", srd);
        // One group deep, unlike the injection passes: the dispatch covers the grid's columns, and
        // a 160 x 88 grid takes 20 x 11 groups. The depth reaches the kernel only through its
        // parameters.
        s.Dispatch(k, gx / 8, gy / 8, 1);
    }

    // 4. The shadowed spot lights in view, in their list's order.
    std::vector<VolumetricLight*> shadowed;
    // Whether this list ends up empty, and which light comes last in it, decides which dispatch is
    // told to reproject.
    for (VolumetricLight* l : b.ShadowedSpotLights)
        if (std::find(b.VisibleLights.begin(), b.VisibleLights.end(), l) != b.VisibleLights.end())
            shadowed.push_back(l);

    engine::ComputeShader& inject = *_PMInjectionCompute;
    // Sets what both injection kernels share. It is called again before each dispatch because the
    // texture bindings are per kernel and the reprojection flag differs between passes.
    auto common = [&](int k, bool reprojection) {
        // Still the previous frame's matrix at this point, or identity in the first frame, since
        // step 8 replaces it only after all dispatches.
        inject.SetMatrix("_PVHistory", _LastProjection);
        inject.SetMatrix("_PV", pv);
        inject.SetFloat("_RenderDistance", srd);
        inject.SetFloat("_CameraNear", nearPlane);
        inject.SetFloat("_CameraFar", farPlane);
        inject.SetVector("_VolumeResolution", grid);
        SetMediumTextures(k, parity);
        SetCameraBasis(inject);
        inject.SetInt("_TSSAAFrame", _CurrentTAAFrame);
        inject.SetInt("_TemporalFilter", static_cast<int>(fog.TemporalFilter));
        inject.SetBool("_TemporalReprojection", reprojection);
    };

    // 5. The medium and the unshadowed lights; it reprojects when no shadowed pass follows.
    {
        const int k = _PMInjectionKernel;
        if (b.PointLightBuffer) inject.SetBuffer(k, "_PointLightData", b.PointLightBuffer);
        if (b.SpotLightBuffer) inject.SetBuffer(k, "_SpotLightData", b.SpotLightBuffer);
        if (b.BoxVolumeBuffer) inject.SetBuffer(k, "_BoxVolumeData", b.BoxVolumeBuffer);
        if (b.EllipsoidVolumeBuffer) inject.SetBuffer(k, "_EllipsoidVolumeData", b.EllipsoidVolumeBuffer);
        // A buffer that does not exist is left unbound above and its count is sent as 0, whatever
        // the stored count says, so the kernel has no entries to read from it.
        inject.SetInt("_BoxVolumeCount", b.BoxVolumeBuffer ? b.BoxVolumeCount : 0);
        inject.SetInt("_EllipsoidVolumeCount", b.EllipsoidVolumeBuffer ? b.EllipsoidVolumeCount : 0);
        inject.SetInt("_PointLightCount", b.PointLightBuffer ? b.PointLightCount : 0);
        inject.SetInt("_SpotLightCount", b.SpotLightBuffer ? b.SpotLightCount : 0);
        // With two shadowed lights the flag is false here, false for the first light and true for
        // the second. History already holds the light of a whole frame, so blending it in earlier
        // would mix it with a frame still missing some lights.
        common(k, shadowed.empty());
        inject.SetVector("_SunDirection", sunDir);
        inject.SetInt("_Noise", fog.Clouds ? 1 : 0);
        inject.SetFloat("_NoiseSize", fog.CloudsSize);
        inject.SetTexture(k, "_NoiseLUT", b.VolumeNoiseLUT);
        // Despite the uniform's name this is an offset, velocity times elapsed time: a speed of 2
        // after 10 seconds gives 20. Real time keeps the clouds drifting while game time is paused
        // or scaled.
        const engine::Vector3 wind = fog.WindVelocity * engine::Time::realtimeSinceStartup();
        inject.SetVector("_WindVelocity", {wind.x, wind.y, wind.z, 0});
        inject.SetTexture(k, "_RadianceMap", b.RadianceMap);
        inject.SetFloat("_NoiseFadeBottomHeight", fog.CloudsFadeBottomHeight);
        inject.SetFloat("_NoiseFadeTopHeight", fog.CloudsFadeTopHeight);
        inject.SetFloat("_NoiseHeightBottom", fog.CloudsHeightBottom);
        inject.SetFloat("_NoiseHeightTop", fog.CloudsHeightTop);
        inject.SetFloat("_NoiseInfluenceBottom", fog.CloudsInfluenceBottom);
        inject.SetFloat("_NoiseInfluenceTop", fog.CloudsInfluenceTop);
        inject.SetInt("_NoiseOcclusion", fog.CloudsOcclusion ? 1 : 0);
        inject.SetFloat("_OcclusionRayDistance", fog.OcclusionRayDistance);
        inject.SetFloat("_DirectStrength", fog.OutlineStrength);
        inject.SetFloat("_OcclusionStrength", fog.OcclusionStrength);
        inject.SetFloat("_OutlineRadius", fog.OutlineRadius * 0.5f);
        inject.SetFloat("_CloudSpacing", fog.CloudsSpacing);
        const engine::Vector3 spacing = fog.CloudsSpacingFrequency;
        inject.SetVector("_CloudSpacingFrequency", {spacing.x, spacing.y, spacing.z, 0});
        inject.SetVector("_CloudDirectColor", fog.CloudDirectColor);
        inject.SetFloat("_HeightBottom", fog.HeightBottom);
        inject.SetFloat("_HeightTop", fog.HeightTop);
        inject.SetFloat("_DensityBottom", fog.DensityBottom);
        inject.SetFloat("_DensityTop", fog.DensityTop);
        // Groups divide all three axes by 4 here, so a 160 x 88 x 128 grid takes 40 x 22 x 32
        // groups.
        inject.Dispatch(k, gx / 4, gy / 4, gz / 4);
    }

    // 6. Each shadowed spot light adds its light; the last one reprojects.
    for (size_t i = 0; i < shadowed.size(); ++i) {
        VolumetricLight& v = *shadowed[i];
        engine::Light* light = v.LightComponent;
        if (!light) continue;
        const int k = _InjectShadowedKernel;
        inject.SetTexture(k, "_ShadowMap", v.ShadowMap);
        inject.SetMatrix("_ShadowProjection", v.PVMatrix);
        inject.SetFloat("_ShadowStrength", light->shadowStrength);
        // spotAngle is the full opening, so it is halved before the cosine: 60 degrees gives
        // cos(30) = 0.866. A narrower cone gives a larger value.
        inject.SetFloat("_Angle", std::cos(light->spotAngle * 0.5f * engine::Mathf::Deg2Rad));
        inject.SetVector("_Attenuation", Vector4::zero);
        inject.SetVector("_Color", Rgb(light->color));
        const engine::Vector3 f = v.transform()->forward(), p = v.transform()->position();
        inject.SetVector("_Direction", {f.x, f.y, f.z, 0});
        // The light's own intensity and the fog's multiplier for it combine: 2 x 0.5 sends 1, so
        // the fog's share can be tuned without changing how the light falls on surfaces.
        inject.SetFloat("_Intensity", light->intensity * v.Intensity);
        inject.SetVector("_Position", {p.x, p.y, p.z, 0});
        inject.SetFloat("_Range", light->range);
        const float n = static_cast<float>(v.ShadowResolution());
        inject.SetVector("_ShadowResolution", {n, n, 0, 0});
        // Parity has not changed, so this binds the same target volumes as step 5 and each light
        // adds to what the earlier dispatches left there.
        common(k, i + 1 == shadowed.size());
        inject.Dispatch(k, gx / 4, gy / 4, gz / 4);
    }

    // 7. In-scatter, then the composition.
    const auto& shading = parity ? b.VolumeShadingMap2 : b.VolumeShadingMap;
    // The intensity comes from the sun's VolumetricLight and the colour from the light itself, so
    // a sun without that component keeps its colour but has intensity 0.
    const float sunIntensity = b.SunVolumetricLight ? b.SunVolumetricLight->Intensity : 0.0f;
    const engine::Color sunColor = b.Sun ? b.Sun->color : engine::Color::black;
    {
        engine::ComputeShader& s = *_InscatterCompute;
        const int k = _InscatterKernel;
        // These are the plain cascade ends, not multiplied by d as they are for the radiance
        // kernel.
        s.SetVector("_LSPN", lspn);
        s.SetVector("_LSPF", lspf);
        // Sent as set, without DENSITY_UNIT. By that unit's formula a density of 5, a medium
        // density of 1 and scattering plus absorption of 0.4 come to 0.002 per metre.
        s.SetFloat("_Density", fog.GlobalDensity);
        s.SetVector("_AtmosphereColor", fog.AtmosphereColor);
        s.SetVector("_ShadowColor", fog.ShadowColor);
        s.SetVector("_AmbientColor", fog.AmbientColor);
        s.SetFloat("_CameraNear", nearPlane);
        s.SetFloat("_CameraFar", farPlane);
        s.SetVector("_VolumeResolution", grid);
        s.SetFloat("_Scattering", fog.Scattering);
        s.SetFloat("_Absorption", fog.Absorption);
        s.SetFloat("_SunAnistropy", fog.AnisotropySun);
        s.SetFloat("_AtmosphereAnistropy", fog.AnisotropyAtmosphere);
        s.SetFloat("_RadialLobe", fog.RadialLobe);
        s.SetFloat("_RadialBlend", fog.RadialBlend);
        SetCameraBasis(s);
        s.SetFloat("_RampStart", fog.RampStart);
        s.SetFloat("_RampEnd", fog.RampEnd);
        s.SetFloat("_RampStartDensity", fog.RampStartDensity);
        s.SetFloat("_RampEndDensity", fog.RampEndDensity);
        s.SetFloat("_RampInfluence", fog.RampInfluence);
        s.SetVector("_SunDirection", sunDir);
        s.SetVector("_SunColor", Rgb(sunColor));
        s.SetFloat("_SunIntensity", sunIntensity);
        s.SetFloat("_DensityInfluence", 1.0f);
        s.SetFloat("_RenderDistance", srd);
        s.SetTexture(k, "_SMediaMap", shading);
        // Picks the members written by this frame's injection; the opposite choice would shade the
        // previous frame's medium.
        s.SetTexture(k, "_PMVolume", parity ? b.PMVolume2 : b.PMVolume);
        s.SetTexture(k, "_PMRadiance", parity ? b.PMRadiance2 : b.PMRadiance);
        s.SetBuffer(k, "_DepthData", b.DepthSteps);
        s.Dispatch(k, gx / 8, gy / 8, 1);
    }
    {
        // Material and compute shader keep separate parameters, so many values are sent a second
        // time. A setting that both use has to be changed in both blocks, or the volumetric and
        // analytical fog drift apart.
        engine::Material& m = *_ComposeMaterial;
        m.SetInt("_AnalyticalFog", fog.AnalyticalFog ? 1 : 0);
        m.SetFloat("_FogDensity", fog.GlobalDensity);
        m.SetColor("_AmbientColor", fog.AmbientColor);
        m.SetFloat("_RenderDistance", srd);
        m.SetColor("_SunColor", sunColor);
        m.SetVector("_SunDirection", sunDir);
        m.SetFloat("_Scattering", fog.Scattering);
        m.SetFloat("_Absorption", fog.Absorption);
        m.SetFloat("_HeightBottom", fog.HeightBottom);
        m.SetFloat("_HeightTop", fog.HeightTop);
        m.SetFloat("_DensityBottom", fog.DensityBottom);
        m.SetFloat("_DensityTop", fog.DensityTop);
        m.SetFloat("_SunIntensity", sunIntensity);
        m.SetFloat("_SunAnistropy", fog.AnisotropySun);
        m.SetFloat("_AtmosphereAnistropy", fog.AnisotropyAtmosphere);
        m.SetFloat("_RadialLobe", fog.RadialLobe);
        m.SetFloat("_RadialBlend", fog.RadialBlend);
        m.SetColor("_AtmosphereColor", fog.AtmosphereColor);
        // The map the in-scatter pass has just written, chosen once by parity and shared by both
        // blocks.
        m.SetTexture("_PMediaMap0", shading);
        m.SetFloat("_CameraFar", farPlane);
        m.SetFloat("_CameraNear", nearPlane);
        m.SetInt("_Noise", fog.Clouds ? 1 : 0);
        m.SetFloat("_Merge", 1.0f);
        const engine::Transform* t = cam.transform();
        m.SetVector("_CameraPosition", t->position());
        m.SetVector("_CameraUp", t->up());
        m.SetVector("_CameraRight", t->right());
        m.SetVector("_CameraFront", t->forward());
        m.SetFloat("_CameraAspect", cam.aspect());
        m.SetFloat("_CameraFOV", 2.0f * std::tan(cam.fieldOfView * 0.5f * engine::Mathf::Deg2Rad));
        m.SetFloat("_FinalClamp", fog.VolumetricFogClamp);
        m.SetFloat("_SkyClamp", fog.VolumetricFogSkyClamp);
        m.SetFloat("_SkyClampAnalytical", fog.AnalyticalFogSkyClamp);
        m.SetFloat("_AnalyticalClamp", fog.AnalyticalFogClamp);
        m.SetFloat("_RampStart", fog.RampStart);
        m.SetFloat("_RampEnd", fog.RampEnd);
        m.SetFloat("_RampInfluence", fog.RampInfluence);
        m.SetFloat("_DensityInfluence", 1.0f);
        // The scene's depth, from the picture being drawn (none: all sky).
        const engine::CameraPicture* picture = engine::CurrentCameraPicture();
        m.SetTexture("_CameraDepthTexture", picture ? picture->depth : nullptr);
        engine::Graphics::Blit(source, destination, &m);
    }

    // 8. Counters and history.
    _CurrentFrame = _CurrentFrame + 1 >= 2147483647 ? 1 : _CurrentFrame + 1;
    _CurrentTAAFrame += 1;
    // With a TemporalFilter value of 8 the index runs 0 to 7 and starts over; a value of 1 or less
    // holds it at 0. Testing with >= also catches a filter lowered midway: an index of 12 goes to
    // 13 and then to 0 when the value drops to 8.
    if (_CurrentTAAFrame >= static_cast<int>(fog.TemporalFilter)) _CurrentTAAFrame = 0;
    // Stored last, so that the next Render can find where a froxel lay in this frame's view.
    _LastProjection = pv;
}

}  // namespace orvex::Nimbra
