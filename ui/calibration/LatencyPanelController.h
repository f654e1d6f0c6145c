#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Slider;
class Slider3D;
class Text;
struct Slider3DEventArgs;
}  // namespace engine

namespace orvex {
class Game_PauseMenu;
}

namespace Util::Controller {

// The audio latency panel: a timing bar sweeps left to right and back, one
// sweep per `tickDuration` ms, a dot flashes as it passes the middle, and a
// tick sounds early by the player's latency offset, so that with the right
// offset the tick is heard just as the bar crosses the middle. The player
// drags the toolkit slider to change the offset; the setting slider shows it
// and `UpdateLatency` (bound to that slider's change by the scene) stores it
// through the pause menu.
class LatencyPanelController : public engine::Behaviour {
public:
    // Scene values; any may be missing.
    orvex::Game_PauseMenu* gamePauseMenu = nullptr;
    engine::Slider* timingSlider = nullptr;
    engine::Slider* settingSlider = nullptr;
    engine::GameObject* settingSliderHandle = nullptr;
    engine::Slider3D* vrtkSlider = nullptr;
    engine::GameObject* vrtkHandlerObject = nullptr;
    engine::Text* latencyText = nullptr;
    engine::Animator* leftTimerDot = nullptr;
    engine::Animator* centerTimerDot = nullptr;
    engine::Animator* rightTimerDot = nullptr;
    engine::AudioSource* bop = nullptr;

    float tickDuration = 1000.0f;
    bool movingRight = true;
    float timerStart = 0.0f;
    int numTicks = 4;

    static constexpr const char* DOT_STATE = "Bop";
    static constexpr float SLIDER_SETTLE_WAIT = 0.5f;
    static constexpr float LOUD_TICK = 1.0f;
    static constexpr float SOFT_TICK = 0.667f;

    // Shows the setting slider's value and hands it to the pause menu.
    void UpdateLatency();

protected:
    void Awake() override { movingRight = true; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine DelaySliderSettings();
    void OnToolkitSliderChanged(engine::Slider3D& slider, const engine::Slider3DEventArgs& args);
    void Tick();
    static void Bop(engine::Animator* dot);

    engine::RoutineHandle m_delay;
    bool m_subscribed = false;
};

}  // namespace Util::Controller
