/*
 * Turns note contacts and power-ups into controller vibration and, when enabled, haptic suit hits.
 * DoHapticPulse decides which orbs pulse, and StartHaptipcs sends the pulse for one hand. Runtime
 * vibration has no length of its own here, so a start sets checkHaptipcs and LateUpdate switches
 * the motor off once the interval has passed.
 */
#include "notes/Game_IndicatorHaptics.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/vr/XR.h"
#include "notes/Game_Note.h"
#include "notes/NoteSuitHaptics.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSettings.h"

#include <exception>

namespace orvex {

namespace {
// Missing settings give 0, which the callers treat like an intensity turned down to nothing.
float Strength(bool isLine)
{
    const InfoProviderRecords* info = InfoProviderRecords::Current();
    if (!info || !info->orvexSettings) return 0;
    return isLine ? info->HapticsIntensityLine() : info->HapticsIntensity();
}
}  // namespace

void Game_IndicatorHaptics::DoHapticPulse(const Game_Note* note, bool orbsClose, bool ignoreLine)
{
    // A standard exception from the haptics is logged here, so it does not break off the caller's
    // handling of the contact.
    try {
        if (!note) {
            StartHaptipcs(false);
            if (sibling) sibling->StartHaptipcs(false);
            return;
        }
        const bool isLine = note->IsRail() && !ignoreLine;
        StartHaptipcs(isLine);
        // The sibling pulses with its own hand and its own settings, so both orbs need their sides
        // set.
        if (note->IsType2() && orbsClose && sibling) sibling->StartHaptipcs(isLine);
        if (InfoProviderSettings::BHapticsEnabled()) {
            if (NoteSuitHaptics* suit = NoteSuitHaptics::Current()) {
                if (note->IsType2() && orbsClose)
                    suit->TriggerHitBoth();
                else if (isLeftController)
                    suit->TriggerHitLeft();
                else
                    suit->TriggerHitRight();
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("There was an error while Haptic pulse ") + e.what());
    }
}

void Game_IndicatorHaptics::StartHaptipcs(bool isLine)
{
    const float s = Strength(isLine);
    if (s <= 0) return;
    const engine::HandSide hand = isLeftController ? engine::HandSide::Left : engine::HandSide::Right;
    if (!useRuntimeVibration) {
        engine::XR::TriggerHapticPulse(hand, s, haptipcsInterval, 0.05f);
        return;
    }
    engine::XR::SetControllerVibration(s, s, static_cast<engine::ControllerMask>(haptipMask()));
    // Restarting the clock lets a new contact during a running pulse extend it by a full interval.
    lastHaptics = 0;
    checkHaptipcs = true;
}

void Game_IndicatorHaptics::PowerupPulse(float pulseInterval)
{
    const float s = Strength(false);
    if (s <= 0) return;
    const engine::HandSide hand = isLeftController ? engine::HandSide::Left : engine::HandSide::Right;
    if (!useRuntimeVibration) {
        engine::XR::TriggerHapticPulse(hand, s, haptipcsInterval * 0.1f, pulseInterval);
        return;
    }
    engine::XR::SetControllerVibration(s, s, static_cast<engine::ControllerMask>(haptipMask()));
    lastHaptics = 0;
    checkHaptipcs = true;
}

void Game_IndicatorHaptics::LateUpdate()
{
    if (!checkHaptipcs) return;
    lastHaptics += engine::Time::deltaTime();
    // With an interval of 0.1 s and frames of 0.014 s, the seventh frame reaches 0.098 and the
    // eighth, at 0.112, stops the vibration.
    if (lastHaptics < haptipcsInterval) return;
    checkHaptipcs = false;
    engine::XR::SetControllerVibration(0, 0, static_cast<engine::ControllerMask>(haptipMask()));
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_IndicatorHaptics);
