#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace orvex {

// A room menu key that opens and closes one window: it shows its on-key
// while the window is closed and its off-key while it is open. The room's
// scene manager drives it; the key holds no logic of its own.
class Util_TwoStageButton : public engine::Behaviour {
public:
    engine::GameObject* targetWindow = nullptr;
    engine::GameObject* onButton = nullptr;
    engine::GameObject* offButton = nullptr;

    bool WindowShown() const;
    void ShowWindow(bool show);
    // The on-key shows when the window is closed, the off-key when it is open.
    void MatchKeysToWindow();
    void ShowKeys(bool onKey, bool offKey);
};

}  // namespace orvex
