#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

// A corridor around the track that sets the notes off against a busy
// stage, shown while the contrast-corridor setting is on. The pause menu
// calls ToggleCorridor whenever the setting changes. Its scene-wide
// instance is cleared by every scene change.
class ContrastCorridor : public engine::Behaviour {
public:
    static inline ContrastCorridor* s_instance = nullptr;

    engine::GameObject* CorridorWrap = nullptr;  // scene value

    void ToggleCorridor();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace orvex
