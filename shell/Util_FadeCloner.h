#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
}

namespace orvex {

class Util_FadeOverlay;

// Repeats the fade overlay on the spectator camera of a mixed-reality capture,
// so the outside view fades with the headset's. The capture calls
// CloneAndSetup once its camera exists; from then on the loading screens'
// DoFadeIn and the intro fade reach the copies. Every operation does nothing
// while the cloner, the copy or the spectator camera is missing.
class Util_FadeCloner : public engine::Behaviour {
public:
    static inline Util_FadeCloner* s_instance = nullptr;  // the last created

    // Scene values: overlay templates to copy; the second (the intro fade) is optional.
    engine::GameObject* ObjectToClone = nullptr;
    engine::GameObject* ObjectToClone2 = nullptr;

    Util_FadeOverlay* FadeOverlay = nullptr;
    Util_FadeOverlay* FadeOverlay2 = nullptr;
    bool introComplete = false;
    bool checkIntro = false;

    // The spectator camera; null without a cloner.
    static engine::Camera* LIVCam() { return s_instance ? s_instance->_LIVCam : nullptr; }

    // Copies the templates onto `camera` (screen space of that camera, 0.5
    // in front of it) and keeps the camera. Once only.
    static void CloneAndSetup(engine::Camera* camera);
    // The copy's fade to black over the overlay's own duration.
    static void DoFadeIn();
    // Only the spectator camera's own fade to its colour, over `seconds`.
    static void DoFadeIn(float seconds);
    // Reveals the intro copy; until the spectator camera exists it is tried
    // again every frame.
    static void DoFadeIntro();
    static void HideMe();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static Util_FadeOverlay* CloneOnto(engine::GameObject* original, engine::Camera* camera);

    engine::Camera* _LIVCam = nullptr;
};

}  // namespace orvex
