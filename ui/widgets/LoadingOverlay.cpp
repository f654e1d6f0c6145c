/*
 * Start turns the mesh and takes the material, Fade sets the two end colours, and Update blends
 * between them until the material shows the second.
 */
#include "ui/widgets/LoadingOverlay.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <utility>

namespace orvex {

void LoadingOverlay::Start()
{
    if (auto* filter = GetComponent<engine::MeshFilter>()) {
        if (auto mesh = filter->mesh()) {
            // Negating the normals is not enough: each triangle's first two indices are swapped
            // too, so (0, 1, 2) becomes (1, 0, 2) and its winding reverses.
            for (auto& normal : mesh->normals) normal = normal * -1.0f;
            for (std::size_t i = 0; i + 2 < mesh->triangles.size(); i += 3)
                std::swap(mesh->triangles[i], mesh->triangles[i + 1]);
        }
    }
    if (auto* renderer = GetComponent<engine::Renderer>()) material = renderer->material();
    if (material) from_color = to_color = material->color();
}

void LoadingOverlay::Fade(float from, float to)
{
    if (!material) return;
    from_color = to_color = material->color();
    from_color.a = from;
    to_color.a = to;
    if (material->color() != to_color) fading = true;
}

void LoadingOverlay::Update()
{
    if (!fading || !material) return;
    fade_timer += engine::Time::deltaTime();
    // The elapsed time is the blend factor itself: from alpha 0 to 1, a quarter of a second in,
    // alpha is 0.25.
    material->setColor(engine::Color::Lerp(from_color, to_color, fade_timer));
    if (material->color() == to_color) {
        fading = false;
        fade_timer = 0.0f;
    }
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(
    orvex::LoadingOverlay,
    "scene changes fade through the fade overlays; the loading sphere and what fades it are scene data we do not have");
