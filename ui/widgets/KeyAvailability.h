#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace orvex::Utils {

// Greys a key out while pressing it could change nothing (a reset with
// everything at its default, a paste with an empty clipboard, a row that acts
// during a song only): the player sees which keys would do something, and
// the laser passes over the others. Asked every frame, so a key lights up as
// soon as its state allows it. Works on a menu key (its VRTKButtonHelper) or
// on a widget (its Selectable).
class KeyAvailability : public engine::Behaviour {
public:
    std::function<bool()> available;

    // Puts one on `key`, asked at once.
    static KeyAvailability* On(engine::GameObject* key, std::function<bool()> available);
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    int m_shown = -1;  // what the key shows: 1 available, 0 greyed, -1 not set yet
};

}  // namespace orvex::Utils
