/*
 * Builds and owns the GPU resources of the volumetric fog for one camera, and keeps the light and
 * volume buffers in step with what that camera sees. Construction allocates the textures, collects
 * the scene's lights and fog volumes, and gives them bounding spheres in two culling groups. The
 * groups' callbacks then maintain the visible lists, from which the generate methods pack records
 * into compute buffers. Update moves the spheres and carries out rebuilds requested through the
 * two flags. Lights and volumes hold a pointer back to this object, so both sides must be unlinked
 * when either goes away.
 */
#include "stages/fog/Buffers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Projection.h"
#include "engine/render/QualitySettings.h"
#include "stages/fog/FogVolume.h"
#include "stages/fog/VolumetricLight.h"

namespace orvex::Nimbra {

using engine::RenderTexture;
using engine::RenderTextureFormat;
using engine::Vector3;
using engine::Vector4;

namespace {

constexpr int NOISE_SIZE = 76;

bool ActiveAndEnabled(const engine::Behaviour* b) { return b && b->isActiveAndEnabled(); }

// Takes out every occurrence and keeps the order of the rest; an item that is not in the list
// changes nothing.
template <class T>
void Remove(std::vector<T*>& list, T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

template <class Record>
void Replace(std::shared_ptr<engine::ComputeBuffer>& buffer, const std::vector<Record>& records)
{
    // An empty list keeps the old buffer bound: the count tells the kernels to read none of it.
    if (records.empty()) return;
    // The new buffer is sized exactly to the records, with sizeof(Record) as its stride, so a
    // change to a record's layout must be matched in the kernels that read it.
    if (buffer) buffer->Release();
    buffer =
        std::make_shared<engine::ComputeBuffer>(static_cast<int>(records.size()), static_cast<int>(sizeof(Record)));
    buffer->SetData(records);
}

// Scattering and SoftEdges keep their default of 0. PV is copied from the volume's stored matrix,
// so a caller that needs a current one must refresh PVMatrix first.
BOX_VOLUME_DATA VolumeRecord(FogVolume& v)
{
    BOX_VOLUME_DATA d;
    d.Position = v.transform()->position();
    d.Emission = v.Emission;
    d.Albedo = v.Albedo;
    d.Mode = static_cast<int>(v.VolumeType);
    d.Absorption = v.Absorption;
    d.PV = v.PVMatrix;
    return d;
}

}  // namespace

Vector3 GridSize(VOLUME_RESOLUTION resolution, const Vector3& held)
{
    static constexpr int sizes[16][3] = {{96, 56, 64},   {112, 64, 64},   {128, 72, 64},   {128, 88, 64},
                                         {160, 96, 64},  {192, 112, 64},  {160, 96, 72},   {160, 96, 92},
                                         {160, 96, 128}, {192, 112, 128}, {256, 144, 64},  {256, 144, 96},
                                         {320, 184, 64}, {320, 184, 92},  {256, 144, 128}, {320, 184, 128}};
    // The setting's integer value is the row: 0 gives 96 x 56 x 64 and 15 gives 320 x 184 x 128.
    const int i = static_cast<int>(resolution);
    if (i < 0 || i > 15) return held;
    return {static_cast<float>(sizes[i][0]), static_cast<float>(sizes[i][1]), static_cast<float>(sizes[i][2])};
}

// The order matters: RadianceMaps needs its eight slots before ComputeVolumeTextures fills them,
// and the lights and volumes must be collected before the culling groups make a sphere for each.
Buffers::Buffers(VolumetricFog* fog, engine::Camera* camera) : _VolumetricFog(fog), _Camera(camera)
{
    RadianceMaps.resize(8);
    CreateSunProjectionTexture();
    ComputeVolumeTextures();
    ExtractLights();
    ExtractVolumes();
    _StartCullingGroup();
    LightBufferGenerate();
    VolumeBufferGenerate();
}

Buffers::~Buffers()
{
    // Disposing the culling groups comes first, because their callbacks capture this object and
    // use its lists.
    ReleaseAll();
    // Back pointers are cleared just where they name this object, since a light or volume may have
    // been claimed by another Buffers.
    for (VolumetricLight* l : Lights)
        if (l->_Buffers == this) l->_Buffers = nullptr;
    if (SunVolumetricLight && SunVolumetricLight->_Buffers == this) SunVolumetricLight->_Buffers = nullptr;
    for (FogVolume* v : Volumes)
        if (v->_Buffers == this) v->_Buffers = nullptr;
}

void Buffers::Forget(VolumetricLight* light)
{
    Remove(Lights, light);
    Remove(VisibleLights, light);
    // ShadowedSpotLights and ShadowedSpotLightsData are parallel, so the same index leaves both;
    // erasing from one alone would pair lights with the wrong records.
    for (size_t i = 0; i < ShadowedSpotLights.size(); ++i)
        if (ShadowedSpotLights[i] == light) {
            ShadowedSpotLights.erase(ShadowedSpotLights.begin() + static_cast<std::ptrdiff_t>(i));
            ShadowedSpotLightsData.erase(ShadowedSpotLightsData.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    // The slot is set to null instead of being erased because the position in this list is the
    // sphere index that culling events report. Erasing it would shift every later light onto
    // another light's sphere.
    std::replace(m_groupLights.begin(), m_groupLights.end(), light, static_cast<VolumetricLight*>(nullptr));
    if (SunVolumetricLight == light) {
        SunVolumetricLight = nullptr;
        Sun = nullptr;
    }
    // The rebuild waits for the next Update, so several lights going away in one frame cost one
    // rebuild.
    UpdateLightBuffers = true;
}

void Buffers::Forget(FogVolume* volume)
{
    Remove(Volumes, volume);
    Remove(VisibleVolumes, volume);
    std::replace(m_groupVolumes.begin(), m_groupVolumes.end(), volume, static_cast<FogVolume*>(nullptr));
    UpdateVolumeBuffers = true;
}

// Makes one texture of the current grid size. The properties are set before Create, which
// allocates from them, and random write is what lets compute kernels store into the texture.
std::shared_ptr<RenderTexture> Buffers::GridTexture(const char* name, RenderTextureFormat format) const
{
    auto t = std::make_shared<RenderTexture>(width(), height(), 0);
    t->name = name;
    t->format = format;
    t->volumeDepth = depth();
    t->textureDimension = depth() > 1 ? engine::TextureDimension::Tex3D : engine::TextureDimension::Tex2D;
    t->enableRandomWrite = true;
    t->filterMode = engine::FilterMode::Bilinear;
    t->wrapMode = engine::TextureWrapMode::Clamp;
    t->Create();
    return t;
}

void Buffers::CreateSunProjectionTexture()
{
    // Four texels per cascade, each with four floats, leave room for one 4 x 4 matrix per cascade:
    // 4 cascades give a 16 x 1 texture. Point filtering keeps neighbouring matrix rows from
    // blending.
    auto t = std::make_shared<RenderTexture>(std::max(1, engine::QualitySettings::shadowCascades) * 4, 1, 0);
    t->name = "DirLightMatricesTexture";
    t->format = RenderTextureFormat::ARGBFloat;
    t->filterMode = engine::FilterMode::Point;
    t->enableRandomWrite = true;
    t->Create();
    DirLightMatricesTexture = t;
}

void Buffers::ComputeVolumeTextures()
{
    // This must come before the GridTexture calls, which read width(), height() and depth() from
    // it. The current size is passed in as the fallback for a setting outside the table.
    VolumeResolution = GridSize(_VolumetricFog->VolumeResolution, VolumeResolution);
    PMVolume = GridTexture("PMVolume", RenderTextureFormat::ARGBHalf);
    PMVolume2 = GridTexture("PMVolume2", RenderTextureFormat::ARGBHalf);
    PMRadiance = GridTexture("PMRadiance", RenderTextureFormat::R8);
    PMRadiance2 = GridTexture("PMRadiance2", RenderTextureFormat::R8);
    VolumeShadingMap = GridTexture("VolumeShadingMap", RenderTextureFormat::ARGB32);
    VolumeShadingMap2 = GridTexture("VolumeShadingMap2", RenderTextureFormat::ARGB32);
    RadianceMap = GridTexture("RadianceMap", RenderTextureFormat::R8);
    RadianceMap2 = GridTexture("RadianceMap2", RenderTextureFormat::R8);
    for (auto& map : RadianceMaps) map = GridTexture("RadianceMaps", RenderTextureFormat::R8);

    auto noise = std::make_shared<RenderTexture>(NOISE_SIZE, NOISE_SIZE, 0);
    noise->name = "VolumeNoiseLUT";
    noise->format = RenderTextureFormat::R8;
    noise->volumeDepth = NOISE_SIZE;
    noise->textureDimension = engine::TextureDimension::Tex3D;
    noise->enableRandomWrite = true;
    noise->filterMode = engine::FilterMode::Trilinear;
    noise->wrapMode = engine::TextureWrapMode::Repeat;
    noise->Create();
    VolumeNoiseLUT = noise;

    // The buffer has one entry per depth slice, so a new grid size needs a new buffer before
    // GenerateDepthSteps fills it.
    if (DepthSteps) DepthSteps->Release();
    DepthSteps = std::make_shared<engine::ComputeBuffer>(depth(), static_cast<int>(sizeof(DEPTH_STEPS)));
    GenerateDepthSteps();
    LightBufferGenerate();
    VolumeBufferGenerate();
    DepthScaledGlobalDensity = _VolumetricFog->GlobalDensity;
}

void Buffers::GenerateDepthSteps()
{
    if (!DepthSteps || !_Camera) return;
    const engine::Camera& cam = *_Camera;
    const engine::Matrix4x4 m = engine::ProjectionMatrix(cam) * cam.worldToCameraMatrix();
    // The fog's reach follows the shadow settings, scaled by RenderDistance, so a change to either
    // calls for new depth steps.
    const float range = (engine::QualitySettings::shadowDistance - engine::QualitySettings::shadowNearPlaneOffset) *
                        _VolumetricFog->RenderDistance;
    const int z = depth();
    const Vector3 position = cam.transform()->position(), forward = cam.transform()->forward();
    std::vector<DEPTH_STEPS> steps(static_cast<size_t>(std::max(z, 0)));
    // Entry k holds the depth of the far side of slice k, measured along the camera's forward
    // axis. With a range of 128 and 64 slices, entry 0 lies 2 units past the near plane and entry
    // 62 lies 126 past it; the last entry keeps its 0.
    for (int k = 0; k + 1 < z; ++k) {
        const Vector3 p = position + forward * cam.nearClipPlane + forward * (range * (k + 1) / z);
        steps[static_cast<size_t>(k)].Step = m.MultiplyPoint3x4(p).z / (cam.farClipPlane - cam.nearClipPlane);
    }
    DepthSteps->SetData(steps);
}

void Buffers::ExtractLights()
{
    Lights.clear();
    for (engine::Light* light : engine::Object::FindObjectsOfType<engine::Light>(true)) {
        VolumetricLight* v = light->GetComponent<VolumetricLight>();
        if (!v) continue;
        // Directional lights go to Sun and stay out of Lights, so they get no culling sphere. With
        // several, the last one found is kept.
        if (light->type == engine::LightType::Directional) {
            Sun = light;
            SunVolumetricLight = v;
        } else {
            Lights.push_back(v);
        }
        // The first Buffers to find a light claims it; later ones still list it but leave the
        // pointer alone.
        if (!v->_Buffers) v->_Buffers = this;
    }
    if (!Sun)
        engine::Log::Error("No directional light has VolumetricLight.cs script attached to it. For the fog to work, "
                           "atleast one directional light has to have the script attached.");
}

void Buffers::ExtractVolumes()
{
    Volumes = engine::Object::FindObjectsOfType<FogVolume>(true);
    for (FogVolume* v : Volumes)
        if (!v->_Buffers) v->_Buffers = this;
}

void Buffers::_StartCullingGroup()
{
    if (m_volumeGroup) m_volumeGroup->Dispose();
    if (m_lightGroup) m_lightGroup->Dispose();
    m_volumeGroup = std::make_unique<engine::CullingGroup>();
    m_lightGroup = std::make_unique<engine::CullingGroup>();
    m_volumeGroup->targetCamera = _Camera;
    m_lightGroup->targetCamera = _Camera;
    m_groupLights.clear();
    for (VolumetricLight* l : Lights) {
        engine::Light* light = l->GetComponent<engine::Light>();
        // Sphere i belongs to m_groupLights[i]. Lights of other types get no sphere and so do not
        // enter VisibleLights through culling.
        if (light && (light->type == engine::LightType::Point || light->type == engine::LightType::Spot))
            m_groupLights.push_back(l);
    }
    m_groupVolumes = Volumes;
    // The sphere arrays must have their full size before UpdateSpheres writes into them by index.
    m_volumeGroup->SetBoundingSpheres(std::vector<engine::BoundingSphere>(m_groupVolumes.size()));
    m_lightGroup->SetBoundingSpheres(std::vector<engine::BoundingSphere>(m_groupLights.size()));
    UpdateSpheres();
    // Visibility changes arrive here by sphere index. A null slot is a volume that was forgotten;
    // otherwise the visible list is adjusted and the buffers are rebuilt at once, without waiting
    // for Update.
    m_volumeGroup->onStateChanged = [this](const engine::CullingGroupEvent& e) {
        FogVolume* v = m_groupVolumes[static_cast<size_t>(e.index)];
        if (!v) return;
        if (e.hasBecomeVisible()) VisibleVolumes.push_back(v);
        if (e.hasBecomeInvisible()) Remove(VisibleVolumes, v);
        VolumeBufferGenerate();
    };
    m_lightGroup->onStateChanged = [this](const engine::CullingGroupEvent& e) {
        VolumetricLight* l = m_groupLights[static_cast<size_t>(e.index)];
        if (!l) return;
        if (e.hasBecomeVisible()) VisibleLights.push_back(l);
        if (e.hasBecomeInvisible()) Remove(VisibleLights, l);
        LightBufferGenerate();
    };
}

void Buffers::UpdateSpheres()
{
    // Spheres follow their objects, so a light that moves into view is seen.
    if (m_volumeGroup && !m_volumeGroup->disposed())
        for (size_t i = 0; i < m_groupVolumes.size(); ++i) {
            if (!m_groupVolumes[i]) {
                m_volumeGroup->spheres()[i] = {{0, 0, 0}, -1e30f};  // seen by no camera
                continue;
            }
            const engine::Transform* t = m_groupVolumes[i]->transform();
            const Vector3 s = t->lossyScale();
            // An ellipsoid needs its longest axis, while a box must also reach its corners: a
            // scale of (2, 3, 6) gives radius 6 for an ellipsoid and 7 for a box.
            const float radius = m_groupVolumes[i]->VolumeShape == VOLUME_SHAPE::Ellipsoid
                                     ? std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)})
                                     : s.magnitude();
            m_volumeGroup->spheres()[i] = {t->position(), radius};
        }
    if (m_lightGroup && !m_lightGroup->disposed())
        for (size_t i = 0; i < m_groupLights.size(); ++i) {
            if (!m_groupLights[i]) {
                m_lightGroup->spheres()[i] = {{0, 0, 0}, -1e30f};
                continue;
            }
            const engine::Light* light = m_groupLights[i]->GetComponent<engine::Light>();
            m_lightGroup->spheres()[i] = {m_groupLights[i]->transform()->position(), light ? light->range : 0.0f};
        }
}

// Sorts the visible, enabled lights by kind and uploads them. Disabled lights stay in
// VisibleLights and are merely skipped, so switching one on or off needs a rebuild to show.
void Buffers::LightBufferGenerate()
{
    ++LightBufferGenerations;
    std::vector<POINT_LIGHT_DATA> points;
    std::vector<SPOT_LIGHT_DATA> spots, shadowedData;
    std::vector<VolumetricLight*> shadowed;
    for (VolumetricLight* v : VisibleLights) {
        engine::Light* light = v->GetComponent<engine::Light>();
        if (!light || !ActiveAndEnabled(light)) continue;
        const Vector3 p = light->transform()->position();
        const Vector4 positionRange(p.x, p.y, p.z, light->range);
        const Vector4 colorIntensity(light->color.r, light->color.g, light->color.b, light->intensity * v->Intensity);
        if (light->type == engine::LightType::Point) {
            points.push_back({positionRange, colorIntensity});
        } else if (light->type == engine::LightType::Spot) {
            const Vector3 f = light->transform()->forward();
            // The half angle's cosine can be compared directly with a dot product against the
            // forward vector: a 60 degree spot stores cos(30), about 0.866.
            const SPOT_LIGHT_DATA d{positionRange,
                                    colorIntensity,
                                    {f.x, f.y, f.z, std::cos(light->spotAngle * 0.5f * engine::Mathf::Deg2Rad)}};
            // Shadow-casting spots stay out of SpotLightBuffer. Light and record are pushed
            // together so that both lists keep the same order.
            if (v->CastShadow) {
                shadowedData.push_back(d);
                shadowed.push_back(v);
            } else {
                spots.push_back(d);
            }
        }
    }
    Replace(PointLightBuffer, points);
    Replace(SpotLightBuffer, spots);
    // Counts are written even when Replace kept an old buffer; a count of 0 is what marks its
    // contents as stale.
    PointLightCount = static_cast<int>(points.size());
    SpotLightCount = static_cast<int>(spots.size());
    ShadowedSpotLights = std::move(shadowed);
    ShadowedSpotLightsData = std::move(shadowedData);
}

void Buffers::VolumeBufferGenerate()
{
    ++VolumeBufferGenerations;
    std::vector<BOX_VOLUME_DATA> boxes;
    std::vector<ELLIPSOID_VOLUME_DATA> ellipsoids;
    for (FogVolume* v : VisibleVolumes) {
        if (!ActiveAndEnabled(v)) continue;
        if (v->VolumeShape == VOLUME_SHAPE::Ellipsoid) {
            // The matrix must be refreshed before VolumeRecord copies it. Box volumes are packed
            // with whatever PVMatrix they already hold.
            v->PVMatrix = v->transform()->worldToLocalMatrix();
            ellipsoids.push_back(VolumeRecord(*v));
        } else {
            boxes.push_back(VolumeRecord(*v));
        }
    }
    Replace(BoxVolumeBuffer, boxes);
    Replace(EllipsoidVolumeBuffer, ellipsoids);
    BoxVolumeCount = static_cast<int>(boxes.size());
    EllipsoidVolumeCount = static_cast<int>(ellipsoids.size());
}

void Buffers::Update()
{
    UpdateSpheres();
    if (UpdateLightBuffers) {
        // Clearing the flag merges all requests made since the last call into one rebuild.
        UpdateLightBuffers = false;
        LightBufferGenerate();
    }
    if (UpdateVolumeBuffers) {
        UpdateVolumeBuffers = false;
        VolumeBufferGenerate();
    }
}

// Frees the compute buffers and culling groups; the textures go with their shared pointers.
// Everything released is also set to null, so a second call finds nothing to do and
// cullingStarted() turns false.
void Buffers::ReleaseAll()
{
    for (auto* buffer :
         {&DepthSteps, &PointLightBuffer, &SpotLightBuffer, &BoxVolumeBuffer, &EllipsoidVolumeBuffer, &SH9Buffer})
        if (*buffer) {
            (*buffer)->Release();
            buffer->reset();
        }
    if (m_volumeGroup) m_volumeGroup->Dispose();
    if (m_lightGroup) m_lightGroup->Dispose();
    m_volumeGroup.reset();
    m_lightGroup.reset();
}

std::string Buffers::CalculateTextureMemory(const RenderTexture& texture)
{
    int bits = 0;
    switch (texture.format) {
    case RenderTextureFormat::ARGB32: bits = 32; break;
    case RenderTextureFormat::ARGBHalf: bits = 64; break;
    case RenderTextureFormat::RHalf: bits = 16; break;
    case RenderTextureFormat::R8: bits = 8; break;
    default: bits = 0; break;
    }
    // Width x height x depth x bytes per texel, scaled to units of 2^20 bytes and rounded: a 160 x
    // 96 x 128 ARGBHalf grid takes 8 bytes a texel and gives "15 MB". A format outside the switch
    // counts as 0 bits.
    const double bytes = static_cast<double>(texture.width()) * texture.height() * std::max(texture.volumeDepth, 1) *
                         (bits / 8.0) * std::pow(2.0, -20.0);
    return std::to_string(static_cast<long long>(std::llround(bytes))) + " MB";
}

}  // namespace orvex::Nimbra
