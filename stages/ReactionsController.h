#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

namespace Util::Effects {

// A stage's in and out animations: objects whose activation plays an
// animation. Replaying one hides its object now and shows it again on the
// next run of the main-thread queue, so the animation starts from its
// beginning. The driver plays the out animation at game over. Its
// scene-wide instance is cleared by every scene change.
class ReactionsController : public engine::Behaviour {
public:
    static inline ReactionsController* s_instance = nullptr;
    static ReactionsController* GetInstance() { return s_instance; }

    // --- scene values ---
    engine::GameObject* AnimateIn = nullptr;
    engine::GameObject* AnimateOut = nullptr;

    void DoInAnimation() { Replay(AnimateIn); }
    void DoOutAnimation() { Replay(AnimateOut); }

protected:
    void Awake() override
    {
        s_instance = this;
        engine::SceneSingletons::Register(&s_instance);
    }

private:
    static void Replay(engine::GameObject* animation);
};

}  // namespace Util::Effects

using Util::Effects::ReactionsController;

}  // namespace orvex
