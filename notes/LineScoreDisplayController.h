#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class Text;
}

namespace orvex {

// The per-hand rail score labels: each adds up what the hand's rail has
// earned so far, capped at the rail's worth, and hides when the rail ends.
// Nothing shows in immersion mode or on an experience stage.
// Its scene-wide instance is cleared by every scene change, so a scene never
// sees the one of the scene before it.
class LineScoreDisplayController : public engine::Behaviour {
public:
    static inline LineScoreDisplayController* s_instance = nullptr;

    engine::GameObject* LeftLineScoreHolder = nullptr;
    engine::GameObject* RightLineScoreHolder = nullptr;
    engine::Text* LeftScoreField = nullptr;
    engine::Text* RightScoreField = nullptr;
    int currentLeftScore = 0;
    int currentRightScore = 0;

    // side 0 is the left label, any other the right one.
    void SetLineScore(int score, int side, const engine::Color& colour, int maxValue);
    void HideLineScore(int side);

protected:
    void Awake() override;

private:
    static bool Muted();
};

}  // namespace orvex
