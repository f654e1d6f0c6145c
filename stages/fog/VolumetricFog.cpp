/*
 * Drives the fog from a component's life cycle. Start builds the renderer if the object has a
 * camera, and the later callbacks forward to it. While there is no renderer, each picture is
 * copied through unchanged, so the camera's output never depends on the fog being ready.
 */
#include "stages/fog/VolumetricFog.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "stages/fog/Renderer.h"

namespace orvex::Nimbra {

VolumetricFog::VolumetricFog() = default;
VolumetricFog::~VolumetricFog() = default;

void VolumetricFog::Start()
{
    _Initialized = true;
    _Camera = GetComponent<engine::Camera>();
    if (!_Camera) return;  // a fog needs its camera; without one it stays a pass-through
    m_renderer = std::make_unique<Renderer>(this, _Camera);
}

void VolumetricFog::Update()
{
    if (m_renderer) m_renderer->Update();
}

void VolumetricFog::OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                                  const std::shared_ptr<engine::RenderTexture>& destination)
{
    if (_Initialized && m_renderer)
        m_renderer->Render(source, destination);
    else
        engine::Graphics::Blit(source, destination);
}

void VolumetricFog::OnEnable()
{
    // An enable that comes before Start finds no renderer and does nothing. Later ones pair with
    // the ReleaseAll in OnDisable, which keeps the renderer object itself.
    if (_Initialized && m_renderer) m_renderer->Rebuild();
}

void VolumetricFog::OnDisable()
{
    if (_Initialized && m_renderer) m_renderer->ReleaseAll();
}

void VolumetricFog::OnDestroy() { m_renderer.reset(); }

}  // namespace orvex::Nimbra

ENGINE_COMPONENT(orvex::Nimbra::VolumetricFog);
