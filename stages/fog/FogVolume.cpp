/*
 * Watches one fog volume's transform and active state, and raises the shared UpdateVolumeBuffers
 * flag when either changes, so the buffers are refreshed by whoever reads the flag and not here.
 * Awake takes the first snapshot, which Update then compares with the live transform, remaking the
 * world-to-local matrix only on a difference.
 */
#include "stages/fog/FogVolume.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "stages/fog/Buffers.h"
#include "stages/fog/Renderer.h"

namespace orvex::Nimbra {

void FogVolume::Awake()
{
    PVMatrix = transform()->worldToLocalMatrix();
    _Active = gameObject()->activeSelf() && enabled();
    m_lastPosition = transform()->position();
    m_lastRotation = transform()->rotation();
    m_lastScale = transform()->lossyScale();
}

void FogVolume::FindBuffers()
{
    // Update retries this until a fog with a renderer turns up; until then a moved volume still
    // refreshes PVMatrix but has no flag to raise.
    if (_Buffers) return;
    auto* fog = engine::Object::FindObjectOfType<VolumetricFog>();
    if (fog && fog->FogRenderer()) _Buffers = &fog->FogRenderer()->GetBuffers();
}

void FogVolume::Update()
{
    FindBuffers();
    const engine::Vector3 position = transform()->position(), scale = transform()->lossyScale();
    const engine::Quaternion rotation = transform()->rotation();
    if (position != m_lastPosition || rotation != m_lastRotation || scale != m_lastScale) {
        m_lastPosition = position;
        m_lastRotation = rotation;
        m_lastScale = scale;
        PVMatrix = transform()->worldToLocalMatrix();
        if (_Buffers) _Buffers->UpdateVolumeBuffers = true;
    }
    const bool active = gameObject()->activeSelf();
    if (_Active != active && isActiveAndEnabled()) {
        _Active = active && enabled();
        if (_Buffers) _Buffers->UpdateVolumeBuffers = true;
    }
}

void FogVolume::OnValidate()
{
    if (_Buffers) _Buffers->UpdateVolumeBuffers = true;
}

void FogVolume::OnDestroy()
{
    if (_Buffers) _Buffers->Forget(this);
    _Buffers = nullptr;
}

}  // namespace orvex::Nimbra

ENGINE_COMPONENT(orvex::Nimbra::FogVolume);
