#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Color.h"

namespace engine {
class Renderer;
}

namespace orvex::Util::Effects {

// The lit floor tiles of the menu room, in three rows: each hit sound (and
// the song preview's loud moments) flashes one tile of the first row, in
// turn or at random, and returns it to black. Ready only when all three rows
// hold tiles.
class StageTileLightInteractions : public engine::Behaviour {
public:
    enum class InteractionType { Sequencial = 0, Random = 1 };

    static inline StageTileLightInteractions* s_instance = nullptr;

    // --- scene values ---
    InteractionType type = InteractionType::Sequencial;
    float duration = 0.2f;  // seconds of one loop when the caller gives none
    bool waitForTweenToEnd = false;
    std::vector<engine::Renderer*> TilesLevel01, TilesLevel02, TilesLevel03;

    int currentInteractionIndex = -1;
    bool initialized = false;

    // A rail's flash runs half its length per loop; no length takes `duration`.
    void DoLightColor(const engine::Color& colour, float lineDuration);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace orvex::Util::Effects
