#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace orvex::Utils {

// The record-player room's playlist panel switch.
class Playlists : public engine::Behaviour {
public:
    static inline Playlists* s_instance = nullptr;
    engine::GameObject* panel = nullptr;

    void TogglePlayList();
    void HideMe();
    // Hides the panel of the room, when it has one.
    static void ForcePanelOff();

protected:
    void Start() override;
};

}  // namespace orvex::Utils
