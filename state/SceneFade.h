#pragma once

#include "engine/core/Event.h"

#include <string>

namespace orvex {

// A fade of the whole view as the scenes below the scene flow drive it: to
// black (DoFadeIn) and back (DoFadeOut), with the two events a caller hangs
// its next step on. The scene flow's fade overlay (Util_FadeOverlay) is the
// one kind; the scene builders hand it to the stage and the results scene.
class SceneFade {
public:
    using FadeOverlayEventHandler = engine::Event<>;

    virtual ~SceneFade() = default;

    // Raised exactly once per fade, also when the fade cannot start.
    FadeOverlayEventHandler FadeComplete;
    FadeOverlayEventHandler FadeStart;

    // To black over `duration` (negative: the overlay's own).
    virtual void DoFadeIn(float duration = -1.0f) = 0;
    // Reveals the scene over `duration`.
    virtual void DoFadeOut(float duration = -1.0f) = 0;
};

// Loads the next scene with its activation held, so the caller can cover the
// view first and then let it switch. The scene flow's PreloaderController is
// the one kind.
class ScenePreloader {
public:
    virtual ~ScenePreloader() = default;
    // Throws std::invalid_argument for a scene the engine does not know, so
    // callers can fall back.
    virtual void StartPreloadOperation(const std::string& scene) = 0;
    // Lets the held load switch. Nothing without a running preload.
    virtual void ShowPreloadedScene() = 0;
};

}  // namespace orvex
