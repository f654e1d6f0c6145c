/*
 * Runs the latency calibration panel, where a marker sweeps back and forth and a tick sounds ahead
 * of the middle by the stored offset. OnEnable loads that offset into the setting slider and
 * starts a delayed routine that copies it to the toolkit slider and begins listening. From then on
 * toolkit moves feed the setting slider, whose value UpdateLatency labels and passes to the pause
 * menu. Update reads the stored offset afresh each frame, so a change shifts the next tick.
 */
#include "ui/calibration/LatencyPanelController.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vr/Slider3D.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"
#include "ui/pause/Game_PauseMenu.h"

namespace Util::Controller {

using orvex::InfoProviderSettings;
using orvex::InfoProviderStatics;
using orvex::LocalisedText;

namespace {

float StoredLatency() { return InfoProviderStatics::ImAlive() ? InfoProviderSettings::LatencyOffset() : 0.0f; }

}  // namespace

void LatencyPanelController::OnEnable()
{
    // Set before the routine starts, which later copies this slider's value to the toolkit slider.
    if (settingSlider) settingSlider->setValue(StoredLatency());
    // The sweep starts at the left moving right, so the left dot does not bop on opening.
    movingRight = true;
    timerStart = engine::Time::time();
    m_delay = StartCoroutine(DelaySliderSettings());
}

void LatencyPanelController::OnDisable()
{
    // Stopped so that a panel closed during the wait does not subscribe afterwards.
    if (m_delay.running()) StopCoroutine(m_delay);
    if (vrtkSlider && m_subscribed)
        vrtkSlider->ValueChanged.Remove(this, &LatencyPanelController::OnToolkitSliderChanged);
    m_subscribed = false;
}

engine::Routine LatencyPanelController::DelaySliderSettings()
{
    // The toolkit slider sets itself up when it opens; moving it earlier is lost.
    co_await engine::WaitForSeconds{SLIDER_SETTLE_WAIT};
    if (!vrtkSlider) co_return;
    // Set before the listener is added, so an event raised during this call does not reach
    // OnToolkitSliderChanged.
    vrtkSlider->SetValue(settingSlider ? settingSlider->value() : StoredLatency());
    if (!m_subscribed) vrtkSlider->ValueChanged.Add(this, &LatencyPanelController::OnToolkitSliderChanged);
    m_subscribed = true;
}

void LatencyPanelController::OnToolkitSliderChanged(engine::Slider3D& slider, const engine::Slider3DEventArgs&)
{
    if (settingSlider) settingSlider->setValue(slider.GetStepValue(slider.GetValue()));
}

void LatencyPanelController::Update()
{
    if (!timingSlider || tickDuration <= 0) return;
    const float max = timingSlider->maxValue();
    const float half = max / 2;
    // Read before setValue moves the marker; the crossing tests below need the previous position.
    const float before = timingSlider->value();
    // The offset in bar units: the tick leads the middle by that much.
    const float lead = StoredLatency() * max / tickDuration;
    const float elapsedMs = (engine::Time::time() - timerStart) * 1000.0f;
    // One full cycle is two sweeps. With a tickDuration of 1000 and a maximum of 1000, 1250 ms
    // gives t = 1250 and r = 250, so the marker is at 750 on its way left.
    const float t = std::fmod(elapsedMs, 2 * tickDuration);
    const float r = std::fmod(elapsedMs, tickDuration);

    if (t < tickDuration) {
        const float now = r * max / tickDuration;
        timingSlider->setValue(now);
        // Comparing both positions catches the crossing even when a frame jumps over the exact
        // point. With those numbers and an offset of 50, the tick sounds at 450 going right and at
        // 550 going left.
        if (before < half - lead && now >= half - lead) Tick();
        if (before < half && now >= half) Bop(centerTimerDot);
        // True only on the first frame after a turn, so the end dot bops once.
        if (!movingRight) {
            Bop(leftTimerDot);
            movingRight = true;
        }
    } else {
        const float now = max - r * max / tickDuration;
        timingSlider->setValue(now);
        if (before >= half + lead && now < half + lead) Tick();
        if (before >= half && now < half) Bop(centerTimerDot);
        if (movingRight) {
            Bop(rightTimerDot);
            movingRight = false;
        }
    }
}

void LatencyPanelController::Tick()
{
    // Every fourth tick is the loud one, starting with the first after opening.
    const bool loud = numTicks == 4;
    // The count runs 4, 1, 2, 3: a 4 plays loud and restarts at 1, the others play soft.
    numTicks = loud ? 1 : numTicks + 1;
    if (!bop) return;
    if (InfoProviderStatics::ImAlive()) bop->setVolume(loud ? LOUD_TICK : SOFT_TICK);
    bop->Play();
}

void LatencyPanelController::Bop(engine::Animator* dot)
{
    if (dot) dot->Play(DOT_STATE);
}

void LatencyPanelController::UpdateLatency()
{
    if (!settingSlider) return;
    const float x = settingSlider->value();
    if (latencyText) {
        const bool leftHalf = x < settingSlider->maxValue() / 2;
        latencyText->alignment = leftHalf ? engine::TextAlignment::Left : engine::TextAlignment::Right;
        // The pivot follows the alignment, so the text grows towards the middle of the slider.
        // With a maximum of 200, a value of 50 is pinned at its left edge and 150 at its right.
        latencyText->rectTransform()->pivot = engine::Vector2(leftHalf ? 0.0f : 1.0f, 0.5f);
        latencyText->setText(fmt::format("{}{}", x, LocalisedText::GetString("labelMillisecondsAbbreviated")));
    }
    if (gamePauseMenu) gamePauseMenu->CalibrationInterface_LatencyOffset(x);
}

}  // namespace Util::Controller

ENGINE_COMPONENT(Util::Controller::LatencyPanelController);
