#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "notes/PlayDriverView.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace orvex {

class GameControlManager;

// The looks of one play: the orbs' colours and rings, the special-section
// effect objects, the note colours of each kind, the platform flashes, the
// feet marker and the stage's hooks.
// The state it works on is the driver's, which keeps the names the stage,
// the menus and the tests reach; the driver forwards its calls here.
class OrbLooks {
public:
    using AllowedControl = PlayDriverView::AllowedControl;
    explicit OrbLooks(GameControlManager& driver) : g(driver) {}

    void DoShader(bool chageColor, AllowedControl control);
    void UpdatePunchRingsL();
    void UpdatePunchRingsR();
    void ToggleChromaControllers();
    void DisableOneHandeController();
    void HideCloseEffects();
    void HideOpenEffects();
    // Step 3 of the per-frame advance: the two-hand special look.
    void UpdateTwoHandLook();
    // The note colours in the order right, left, one-hand and two-hand special.
    void SetNoteColors(const std::vector<engine::Color>& noteColors);
    void ResetPlatformColors();
    void DoPlatformColors(const engine::Color& c, float glow);
    void DoPlatformColorsSingle(const engine::Color& singleColor);
    void DoPlatformParticles();
    void DoFeetColor();
    void ResetFeetColors();
    void UpdatePlatformRenderers(std::vector<engine::Renderer*> newRenderers);
    void CallStageEvents(int evt_target);
    void CallStageScoreEvents();
    void CallStageTimeEvents();
    void CallStageComboEvents();

private:
    GameControlManager& g;
};

}  // namespace orvex
