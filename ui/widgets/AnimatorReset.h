#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}  // namespace engine

namespace orvex::Util::View {

// Puts an animator back to its resting state whenever the object comes or goes.
class AnimatorReset : public engine::Behaviour {
public:
    std::string resetTriggerName = "normal";
    engine::Animator* targetAnimator = nullptr;  // its own object's animator when not set

protected:
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }

private:
    void Reset();
};

}  // namespace orvex::Util::View
