/*
 * Flashes stage lights by tweening the "_Color" of their shared materials. Awake publishes the
 * component as the scene's instance and blackens its lights; the static methods work through that
 * instance and do nothing without one. Both flash methods choose lights, resolve them to a
 * material and hand that to DoMatColor, which runs the tween. SetNewRenderObjects swaps a sky list
 * that later flashes draw from.
 */
#include "stages/Util_StageInteractions.h"

#include <exception>

#include "engine/core/CensusEntry.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "notes/PlayDriverView.h"
#include "stages/Game_TileManager.h"

namespace orvex {

namespace {

// Looks only at the first material slot. The result points at the list's own element, so it must
// be used before that list changes; a null light, an empty list or an empty slot gives null.
const std::shared_ptr<engine::Material>* SharedMaterialOf(const engine::Renderer* light)
{
    if (!light || light->sharedMaterials().empty() || !light->sharedMaterials()[0]) return nullptr;
    return &light->sharedMaterials()[0];
}

}  // namespace

void Util_StageInteractions::Awake()
{
    s_instance = this;
    // Registers the address of the pointer, not its value, so that a scene change can clear it.
    engine::SceneSingletons::Register(&s_instance);
    for (const auto* lights : {&rendererLevel1Sky, &rendererLevel1Floor, &rendererLevel2Sky, &rendererLevel2Floor,
                               &rendererLevel3Sky, &rendererLevel3Floor})
        for (const engine::Renderer* light : *lights)
            if (const auto* material = SharedMaterialOf(light)) (*material)->SetColor("_Color", engine::Color::black);
}

void Util_StageInteractions::DoMatColor(const std::shared_ptr<engine::Material>& material, const engine::Color& colour,
                                        bool isLine)
{
    if (!material) return;
    // Must come before the new tween: the yoyo returns to the colour it started from, which would
    // otherwise be a half-lit one.
    engine::Tweens::Kill(material.get(), true);
    // The completion callback holds the material weakly, so it does not itself keep the material
    // alive.
    std::weak_ptr<engine::Material> flashed = material;
    // Two yoyo loops go out and back, so a flash lasts twice the duration: 0.4 s for a hit and 2 s
    // for a rail with the defaults.
    engine::Tweens::ColorTo(material, colour, isLine ? m_ColorAnimDurationLine : m_ColorAnimDuration)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([flashed] {
            if (auto m = flashed.lock()) m->SetColor("_Color", engine::Color::black);
        });
}

void Util_StageInteractions::DoRandomInteraction(const engine::Color& colour, bool isLine, int forceFloor)
{
    Util_StageInteractions* self = s_instance;
    // All three sky lists must be filled, even when a floor light or another group is wanted.
    if (!self || self->rendererLevel1Sky.empty() || self->rendererLevel2Sky.empty() || self->rendererLevel3Sky.empty())
        return;
    try {
        // Range excludes its upper bound, so this draws 0 (sky) or 1 (floor). A `forceFloor` of 0
        // does not force the sky.
        const int floor = forceFloor > 0 ? forceFloor : engine::Random::Range(0, 2);
        const int group = Game_TileManager::CurrentIndex();
        // Index 0 is the first group and 1 the second; any other index falls to the third.
        const auto& lights = group == 0   ? (floor ? self->rendererLevel1Floor : self->rendererLevel1Sky)
                             : group == 1 ? (floor ? self->rendererLevel2Floor : self->rendererLevel2Sky)
                                          : (floor ? self->rendererLevel3Floor : self->rendererLevel3Sky);
        if (lights.empty()) return;
        const auto* material = SharedMaterialOf(
            lights[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lights.size())))]);
        if (material) self->DoMatColor(*material, colour, isLine);
    } catch (const std::exception&) {
        // A flash is decoration: a failure leaves the lights as they are.
    }
}

void Util_StageInteractions::PlayAllInteractions(const engine::Color& targetColor)
{
    Util_StageInteractions* self = s_instance;
    if (!self) return;
    try {
        const PlayDriverView* driver = PlayDriverView::Current();
        const engine::Color left = driver ? driver->m_defaultIndicatorColorLeft : engine::Color::white;
        const engine::Color right = driver ? driver->m_defaultIndicatorColorRight : engine::Color::white;
        // Black serves as the signal for hand colours, so no caller can ask for a black flash.
        const bool handColours = targetColor == engine::Color::black;
        for (const auto* lights : {&self->rendererLevel1Sky, &self->rendererLevel1Floor, &self->rendererLevel2Sky,
                                   &self->rendererLevel2Floor, &self->rendererLevel3Sky, &self->rendererLevel3Floor}) {
            for (const engine::Renderer* light : *lights) {
                const engine::Color colour =
                    handColours ? (engine::Random::Range(0, 2) == 1 ? right : left) : targetColor;
                // When lights share a material, each call ends the flash before it, and the last
                // light's colour is the one that shows.
                if (const auto* material = SharedMaterialOf(light)) self->DoMatColor(*material, colour, false);
            }
        }
    } catch (const std::exception&) {
        // As with one flash: the pass ends where it failed.
    }
}

void Util_StageInteractions::SetNewRenderObjects(std::vector<engine::Renderer*> renderers, int target)
{
    Util_StageInteractions* self = s_instance;
    if (!self) return;
    switch (target) {
    // An empty list is accepted, but it stops DoRandomInteraction for every group until it is
    // replaced.
    case 0: self->rendererLevel1Sky = std::move(renderers); break;
    case 1: self->rendererLevel2Sky = std::move(renderers); break;
    case 2: self->rendererLevel3Sky = std::move(renderers); break;
    default: break;
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_StageInteractions);
