#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class PolicyList;
}

namespace orvex {

class Game_ControllIndicator;
class PlayDriverView;

// The rail consumer on an orb's trigger: every contact it is allowed to see
// (its policy list on the same object) while the song plays lets the parent
// orb keep its rail-consume particles going, or stop them when the orb holds
// no rail.
class Game_LineDestroyer : public engine::Behaviour {
public:
    PlayDriverView* m_gameManager = nullptr;
    // Set by the orb whenever the orb is enabled.
    Game_ControllIndicator* parentOrb = nullptr;
    engine::PolicyList* policy = nullptr;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;
};

}  // namespace orvex
