#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Time.h"

namespace orvex {

// The older miss-sound player that some stages still carry. Misses sound
// through the hit-sound player now; this one keeps its clock and plays
// nothing. Its scene-wide instance is cleared by every scene change.
class Util_FailSFXSource : public engine::Behaviour {
public:
    static inline Util_FailSFXSource* s_instance = nullptr;
    static constexpr float COOL_MAXTIME = 0.15f;

    float coolTime = 0;
    float lastZEntry = 0;

    static void PlaySFX(float /*currentZEntry*/) {}

protected:
    void Awake() override
    {
        s_instance = this;
        engine::SceneSingletons::Register(&s_instance);
    }
    void Update() override { coolTime += engine::Time::deltaTime(); }
};

}  // namespace orvex
