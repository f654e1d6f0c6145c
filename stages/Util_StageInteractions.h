#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace orvex {

// The lights of a stage scene, in three groups of sky and floor lights. A
// flash tweens the "_Color" of a light's shared material (so every object
// with that material flashes with it) to the flash colour and back, then sets
// it to black, the resting colour of every light. Hits flash one light of the
// group the floor tiles choose; the chart's light events flash them all. Its
// scene-wide instance is cleared by every scene change.
class Util_StageInteractions : public engine::Behaviour {
public:
    static inline Util_StageInteractions* s_instance = nullptr;

    // --- scene values ---
    float m_ColorAnimDuration = 0.2f;      // seconds of one loop of a hit flash
    float m_ColorAnimDurationLine = 1.0f;  // seconds of one loop of a rail flash
    std::vector<engine::Renderer*> rendererLevel1Sky, rendererLevel1Floor;
    std::vector<engine::Renderer*> rendererLevel2Sky, rendererLevel2Floor;
    std::vector<engine::Renderer*> rendererLevel3Sky, rendererLevel3Floor;

    // One random light of the floor tiles' current group: a floor light when
    // `forceFloor` is above 0, else a sky or a floor light at random.
    static void DoRandomInteraction(const engine::Color& colour, bool isLine, int forceFloor);
    // Every light of every group: with black, each light in a hand colour of
    // its own drawn at random; with any other colour, all in that colour.
    static void PlayAllInteractions(const engine::Color& targetColor);
    // New sky lights of group 1, 2 or 3 for `target` 0, 1 or 2.
    static void SetNewRenderObjects(std::vector<engine::Renderer*> renderers, int target);

    // A running flash of the material ends at once, at black, before the new one.
    void DoMatColor(const std::shared_ptr<engine::Material>& material, const engine::Color& colour, bool isLine);

protected:
    void Awake() override;
};

}  // namespace orvex
