/*
 * Keeps a light's shadow map, projection matrix and last-seen settings in step with the engine
 * light beside it. Awake takes the first snapshot, and Update compares the light and its transform
 * with that snapshot each frame. A difference sets one flag on the fog's shared buffer set and,
 * for a shadowed light, recomputes the matrix. The buffer set belongs to the fog's renderer, so it
 * is looked up lazily and held here as a plain pointer.
 */
#include "stages/fog/VolumetricLight.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Light.h"
#include "engine/render/Projection.h"
#include "engine/render/QualitySettings.h"
#include "stages/fog/Buffers.h"
#include "stages/fog/Renderer.h"
#include "stages/fog/VolumetricFog.h"

namespace orvex::Nimbra {

int VolumetricLight::ShadowResolution() const
{
    const int quality = static_cast<int>(engine::QualitySettings::shadowResolution);
    // The sun, and a component without a light, follow the quality setting: level 0 gives 256
    // texels and level 3 gives 1024.
    if (!LightComponent || LightComponent->type == engine::LightType::Directional) return 256 * (quality + 1);
    // A spot light left at "from quality" takes the quality's level, as the sun
    // does; taken as written it would make a 0 x 0 shadow map.
    const int level = LightComponent->shadowResolution < 0 ? quality : LightComponent->shadowResolution;
    return 256 * (level + 1);
}

void VolumetricLight::Awake()
{
    LightComponent = GetComponent<engine::Light>();
    m_awake = true;
    // The sun gets its map whatever CastShadow says; other lights have to ask for one.
    if (LightComponent && (CastShadow || LightComponent->type == engine::LightType::Directional)) {
        BufferDepth();
        ComputePVMatrix();
    }
    // Seeding the copies from the present values keeps the first Update from taking the defaults
    // for an edit.
    if (LightComponent) {
        _PRange = LightComponent->range;
        _PSpotAngle = LightComponent->spotAngle;
        _PColor = LightComponent->color;
        _PIntensity = LightComponent->intensity;
        _PNearPlane = LightComponent->shadowNearPlane;
    }
    _PCastShadow = CastShadow;
    m_lastPosition = transform()->position();
    m_lastRotation = transform()->rotation();
}

void VolumetricLight::BufferDepth()
{
    if (!LightComponent) return;
    if (LightComponent->shadows == engine::LightShadows::None) {
        engine::Log::Error("Enable shadows on a light for volumetric shadow to work.");
        return;
    }
    // The sun's depth goes into an integer texture and a spot light's into a half float one. Point
    // lights leave here without a map, even with CastShadow set.
    engine::RenderTextureFormat format;
    if (LightComponent->type == engine::LightType::Directional)
        format = engine::RenderTextureFormat::RInt;
    else if (LightComponent->type == engine::LightType::Spot)
        format = engine::RenderTextureFormat::RHalf;
    else
        return;
    const int n = ShadowResolution();
    ShadowMap = std::make_shared<engine::RenderTexture>(n, n, 24);
    ShadowMap->name = "ShadowMap";
    ShadowMap->format = format;
    // Point filtering keeps each stored depth as it is; a blend of neighbouring texels would give
    // a depth that belongs to no surface.
    ShadowMap->filterMode = engine::FilterMode::Point;
    ShadowMap->wrapMode = engine::TextureWrapMode::Clamp;
    ShadowMap->Create();
    _PResolution = n;
    // After the light's own shadow map is drawn, its raw depth is copied into ours.
    auto commands = std::make_shared<engine::CommandBuffer>();
    commands->name = "VolumetricLightShadowCopy";
    // The mode has to be set before the blit reads the map: by default a shadow map is sampled as
    // a comparison, which gives lit or unlit instead of a depth.
    commands->SetShadowSamplingMode(engine::BuiltinRenderTextureType::CurrentActive,
                                    engine::ShadowSamplingMode::RawDepth);
    commands->Blit(engine::BuiltinRenderTextureType::CurrentActive, ShadowMap);
    // BufferDepth can run again when CastShadow is switched back on. Clearing the event first
    // leaves one copy, aimed at the new map, instead of a second one beside the old. It also
    // removes whatever else was attached to this event of the light.
    LightComponent->RemoveCommandBuffers(engine::LightEvent::AfterShadowMap);
    LightComponent->AddCommandBuffer(engine::LightEvent::AfterShadowMap, commands);
}

// PVMatrix takes a world position to the light's clip space: the view on the right applies first,
// then the projection. The view is the inverse of the light's placement with unit scale, so
// scaling the object doesn't distort the shadow lookup. The aspect is 1 because the shadow map is
// square. Position, rotation, spot angle, near plane and range all feed it, so a change to one of
// them calls for a new matrix.
void VolumetricLight::ComputePVMatrix()
{
    if (!LightComponent) return;
    engine::Matrix4x4 view =
        engine::Matrix4x4::TRS(transform()->position(), transform()->rotation(), engine::Vector3::one).inverse();
    // Our views already look along +Z; the third row is negated where the
    // engine's right-handed views need it, and not here.
    PVMatrix = engine::PerspectiveMatrix(LightComponent->spotAngle, 1.0f, LightComponent->shadowNearPlane,
                                         LightComponent->range) *
               view;
}

// The fog creates its renderer in its own Start, which may come after this light wakes. The search
// therefore repeats from Update until it succeeds, and later calls return at once.
void VolumetricLight::FindBuffers()
{
    if (_Buffers) return;
    auto* fog = engine::Object::FindObjectOfType<VolumetricFog>();
    if (fog && fog->FogRenderer()) _Buffers = &fog->FogRenderer()->GetBuffers();
}

// Until FindBuffers has succeeded there is nothing to mark. Marking several times in a frame just
// sets the same flag again.
void VolumetricLight::MarkLights()
{
    if (_Buffers) _Buffers->UpdateLightBuffers = true;
}

void VolumetricLight::Update()
{
    if (!LightComponent) return;
    const engine::Vector3 position = transform()->position();
    const engine::Quaternion rotation = transform()->rotation();
    if (position != m_lastPosition || rotation != m_lastRotation) {
        // Every light's record holds its position and direction, so any move
        // rebuilds the buffers (once); a shadowed light also needs its matrix.
        m_lastPosition = position;
        m_lastRotation = rotation;
        MarkLights();
        if (CastShadow) ComputePVMatrix();
    }
    FindBuffers();
    engine::Light& l = *LightComponent;
    // The comparison is exact, so even a tiny animated change counts. Colour and intensity don't
    // enter the matrix but share this branch, which costs one spare recomputation.
    if (l.range != _PRange || l.spotAngle != _PSpotAngle || l.color != _PColor || l.intensity != _PIntensity ||
        l.shadowNearPlane != _PNearPlane) {
        _PRange = l.range;
        _PSpotAngle = l.spotAngle;
        _PColor = l.color;
        _PIntensity = l.intensity;
        _PNearPlane = l.shadowNearPlane;
        MarkLights();
        if (CastShadow) ComputePVMatrix();
    }
    // The map is created on the change from off to on. Storing the state each frame keeps a light
    // that stays on from allocating a new map every time.
    if (CastShadow && !_PCastShadow) BufferDepth();
    _PCastShadow = CastShadow;
}

void VolumetricLight::OnValidate() { MarkLights(); }

void VolumetricLight::OnEnable() { MarkLights(); }

void VolumetricLight::OnDisable() { MarkLights(); }

void VolumetricLight::OnDestroy()
{
    if (_Buffers) _Buffers->Forget(this);
    _Buffers = nullptr;
}

}  // namespace orvex::Nimbra

ENGINE_COMPONENT(orvex::Nimbra::VolumetricLight);
