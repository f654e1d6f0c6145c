#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "state/RunningSong.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace orvex {

// The menu's preview of the controller orbs: a model of each controller,
// attached to the real controller and tinted in the player's hand colours,
// so that the orb offsets can be judged against the hands. The settings place
// its two indicators wherever the player has put the orbs, while the menu's
// song selection is up. It follows the loaded headset set-up: off while none
// is loaded.
class ControllerCalibrationMenuPreview : public engine::Behaviour, public ControllerOrbsHolder {
public:
    static inline ControllerCalibrationMenuPreview* s_instansce = nullptr;

    static constexpr engine::Color DEFAULT_LEFT{0.0f, 0.8745098f, 1.0f, 1.0f};                 // #00DFFF
    static constexpr engine::Color DEFAULT_RIGHT{0.9254902f, 0.019607844f, 0.4509804f, 1.0f};  // #EC0573

    // Scene values; any may be missing.
    engine::Transform* leftControllerIndicator = nullptr;
    engine::Transform* rightControllerIndicator = nullptr;
    engine::Renderer* leftControllerRenderer = nullptr;
    engine::Renderer* rightControllerRendeer = nullptr;
    // Only their second material is tinted.
    engine::Renderer* leftControllerHandleRenderer = nullptr;
    engine::Renderer* rightControllerHandleRendeer = nullptr;

    engine::Transform* LeftControllerIndicator() const { return leftControllerIndicator; }
    engine::Transform* RightControllerIndicator() const { return rightControllerIndicator; }

    engine::Transform* OrbToPlace(bool left) const override;
    // Activates both models and tints them; hiding deactivates them.
    void ShowControllerGameObjects();
    void HideControllerGameObjects();
    // Shown while the orb calibration page is.
    void ShowControllerGameObjects(bool show) { show ? ShowControllerGameObjects() : HideControllerGameObjects(); }

    // The hand colour: "#" and the stored text read as an HTML colour, the
    // default when the text is empty or does not read.
    static engine::Color HandColor(const std::string& stored, const engine::Color& fallback);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Tint();
    // The toolkit's controller objects the models hang from, cached on first use.
    engine::Handle<engine::Transform> m_leftOrigin, m_rightOrigin;
};

}  // namespace orvex
