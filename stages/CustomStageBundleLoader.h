#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace orvex {

// Puts a custom stage bundle's parts in place of the stage's own when the
// custom-stage scene starts: up to three floor tiles ("StageTile01" to
// "StageTile03"), the sky ("CustomSkybox"), a platform ("Platform", whose
// "ColorObjects" then flash in place of the stage's platform lights), a
// spin emitter ("SpinEmitter") and a timeline ("Timeline", whose player then
// runs with the song and makes the stage an experience stage). A missing
// part leaves the stage's own; a stage keeps its own sky unless the bundle
// brings one. Its scene-wide instance is cleared by every scene change.
class CustomStageBundleLoader : public engine::Behaviour {
public:
    static inline CustomStageBundleLoader* s_instance = nullptr;

    // --- scene values ---
    engine::Transform* Tile01Anchor = nullptr;
    engine::Transform* Tile02Anchor = nullptr;
    engine::Transform* Tile03Anchor = nullptr;
    engine::Transform* PlatformAnchor = nullptr;
    engine::GameObject* DefaultPlatformGO = nullptr;  // hidden when the bundle has a platform
    engine::Transform* SpinEmitterAnchor = nullptr;
    engine::GameObject* DefaultSpinEmitterGO = nullptr;  // hidden when the bundle has a spin emitter
    // Loads the chosen bundle as it wakes. The scene places the loader after
    // the driver, so the driver has the bundle's timeline before it sets up.
    bool loadOnAwake = true;
    // Takes the bundle platform's lights; the driver flashes them from then on.
    std::function<void(const std::vector<engine::MeshRenderer*>&)> UpdatePlatformRenderers;

    // Nothing without a loader or without a custom stage chosen for this play.
    static void LoadCustomStageBundleAssets();
    // Places the bundle at `path`; an unreadable file changes nothing.
    void LoadBundle(const std::string& path);

protected:
    void Awake() override;
};

}  // namespace orvex
