/*
 * Blackens the tiles of three rows at start, then flashes one tile of the first row per
 * DoLightColor call by tweening its material to the colour and back. Calls do nothing until Start
 * has found tiles in all three rows. The tween and the colour belong to the shared material, so
 * tiles using the same one light together.
 */
#include "stages/StageTileLightInteractions.h"

#include <exception>

#include "engine/core/CensusEntry.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

namespace orvex::Util::Effects {

void StageTileLightInteractions::Start()
{
    if (TilesLevel01.empty() || TilesLevel02.empty() || TilesLevel03.empty()) return;
    currentInteractionIndex = -1;
    for (const auto* row : {&TilesLevel01, &TilesLevel02, &TilesLevel03})
        for (engine::Renderer* tile : *row)
            if (tile && tile->sharedMaterial()) tile->sharedMaterial()->SetColor("_Color", engine::Color::black);
    initialized = true;
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
}

void StageTileLightInteractions::OnDestroy()
{
    initialized = false;
    // Another instance may have taken the slot since, and it must stay registered.
    if (s_instance == this) s_instance = nullptr;
}

void StageTileLightInteractions::DoLightColor(const engine::Color& colour, float lineDuration)
{
    if (!initialized) return;
    try {
        const int count = static_cast<int>(TilesLevel01.size());
        // Starting from -1, three tiles in sequence give 0, 1, 2, then 0 again.
        currentInteractionIndex =
            type == InteractionType::Random ? engine::Random::Range(0, count) : (currentInteractionIndex + 1) % count;
        engine::Renderer* tile = TilesLevel01[static_cast<std::size_t>(currentInteractionIndex)];
        std::shared_ptr<engine::Material> material = tile ? tile->sharedMaterial() : nullptr;
        if (!material) return;
        // The index has already moved on, so a skipped flash still uses up its tile's turn.
        if (waitForTweenToEnd && engine::Tweens::IsTweening(material.get())) return;
        engine::Tweens::Kill(material.get(), true);
        std::weak_ptr<engine::Material> flashed = material;
        // Two yoyo loops go to the colour and back: a lineDuration of 1 gives 0.5 seconds each
        // way, while 0 or less uses the full `duration` each way.
        engine::Tweens::ColorTo(material, colour, lineDuration > 0 ? lineDuration * 0.5f : duration)
            .SetLoops(2, engine::LoopType::Yoyo)
            .OnComplete([flashed] {
                if (auto m = flashed.lock()) m->SetColor("_Color", engine::Color::black);
            });
    } catch (const std::exception&) {
        // A flash is decoration: a failure leaves the tiles as they are.
    }
}

}  // namespace orvex::Util::Effects

ENGINE_COMPONENT(orvex::Util::Effects::StageTileLightInteractions);
