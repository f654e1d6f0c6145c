// The lobby's effects: the no-go zone's low-pass filter, its particle pools and
// the local rig's personal-space colliders.
#include "multiplayer/LobbyParticles.h"
#include "multiplayer/MultiplayerAvatarColliders.h"
#include "multiplayer/TonemappingHelper.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "multiplayer/MultiplayerAvatarPositionController.h"
#include "multiplayer/OrvexSessionPlayer.h"

#include <algorithm>

namespace orvex {

// --- the low-pass filter ---

void TonemappingHelper::Awake()
{
    // The curves are looked up once here; Ramp falls back to a linear one if either pointer is
    // null.
    m_closeCurve = EasingFunction::GetEasingFunction(desaturateEasing);
    m_openCurve = EasingFunction::GetEasingFunction(saturateEasing);
}

void TonemappingHelper::Enable()
{
    // The first filter whose object is active in the hierarchy wins, so the OVR one is preferred
    // when both are active. The choice is not repeated until Enable runs again.
    if (lowPassFilterOVR && lowPassFilterOVR->gameObject()->activeInHierarchy())
        lowPassFilter = lowPassFilterOVR;
    else if (lowPassFilterSimulator && lowPassFilterSimulator->gameObject()->activeInHierarchy())
        lowPassFilter = lowPassFilterSimulator;
    else
        lowPassFilter = nullptr;
    if (!lowPassFilter) {
        engine::Log::Info("Could not find TonemappingColorGrading component!");
        return;
    }
    initiated = true;
}

bool TonemappingHelper::CanRamp() const { return initiated && lowPassFilter && gameObject()->activeInHierarchy(); }

float TonemappingHelper::RampStart(float cutoff)
{
    // Inverse of the mapping Ramp writes with: 13500 Hz gives (13500 - 5000) / 17000 = 0.5. The
    // clamp keeps a cutoff outside 5000 to 22000 Hz on the scale.
    return std::clamp((cutoff - CLOSED_CUTOFF) / CUTOFF_SPAN, 0.0f, 1.0f);
}

void TonemappingHelper::Desaturate()
{
    if (!CanRamp()) return;
    // Two live ramps would both write the cutoff, so the running one is stopped before its
    // replacement starts.
    if (m_ramp) StopCoroutine(m_ramp);
    desaturated = true;
    m_ramp = StartCoroutine(Ramp(false));
}

void TonemappingHelper::Saturate()
{
    if (!CanRamp()) return;
    if (m_ramp) StopCoroutine(m_ramp);
    desaturated = false;
    m_ramp = StartCoroutine(Ramp(true));
}

// The cutoff eases from where it stands to 0 (closing: 5 kHz, filter on)
// or 1 (opening: 22 kHz, then the filter off) of its scale.
engine::Routine TonemappingHelper::Ramp(bool open)
{
    // The filter is fetched and its cutoff read only after the delay, so the ramp starts from the
    // value current at that moment. The handle is fetched again after later waits because the
    // filter may be gone by then.
    co_await engine::WaitForSeconds{open ? saturateDelay : desaturateDelay};
    engine::AudioLowPassFilter* filter = lowPassFilter.get();
    if (!filter) co_return;
    // Switched on before the early return below, so a filter already at 5000 Hz still ends up
    // enabled.
    if (!open) filter->SetEnabled(true);
    const float start = RampStart(filter->cutoffFrequency());
    if (!open && start == 0.0f) co_return;
    const float end = open ? 1.0f : 0.0f;
    const float duration = open ? saturateDuration : desaturateDuration;
    EasingFunction::Function curve = open ? m_openCurve : m_closeCurve;
    if (!curve) curve = &EasingFunction::Linear;
    // A duration of zero or less skips the loop, which avoids the division and goes straight to
    // the end value.
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += static_cast<float>(engine::Time::deltaTime());
        // The last step can take elapsed / duration past 1; the clamp holds the result on the
        // scale. A value of 0.5 writes 13500 Hz.
        const float v = std::clamp(curve(start, end, elapsed / duration), 0.0f, 1.0f);
        if ((filter = lowPassFilter.get()) == nullptr) co_return;
        filter->setCutoffFrequency(v * CUTOFF_SPAN + CLOSED_CUTOFF);
        co_await engine::NextFrame{};
    }
    if ((filter = lowPassFilter.get()) == nullptr) co_return;
    // Lands on the exact end cutoff, whatever the last eased step gave.
    filter->setCutoffFrequency(open ? OPEN_CUTOFF : CLOSED_CUTOFF);
    if (open) filter->SetEnabled(false);
}

// --- pooled particles ---

bool ParticlePool::Trigger(const engine::Vector3& position)
{
    for (const auto& object : objects) {
        engine::GameObject* particle = object.get();
        if (!particle || particle->activeSelf()) continue;
        // Moved while still inactive, so nothing that starts on activation sees the object's
        // previous position.
        particle->transform()->SetPosition(position);
        particle->SetActive(true);
        return true;
    }
    return false;
}

// --- the local body colliders ---

void MultiplayerAvatarColliders::SetActive(bool on)
{
    active = on;
    if (!on) Reset();
}

void MultiplayerAvatarColliders::Reset()
{
    auto* controller = MultiplayerAvatarPositionController::s_instance;
    if (SessionPlayer && controller) controller->EnterGoZone(*SessionPlayer);
}

void MultiplayerAvatarColliders::TriggerEnterInner(engine::Collider* collider)
{
    // A collider is listed once, so repeated contacts by one hand cannot reach the count below.
    if (std::find(activeCollisions.begin(), activeCollisions.end(), collider) == activeCollisions.end())
        activeCollisions.push_back(collider);
    auto* controller = MultiplayerAvatarPositionController::s_instance;
    // Three different colliders are needed: with two listed nothing happens, and the third makes
    // the call.
    if (activeCollisions.size() > 2 && SessionPlayer && controller) controller->EnterGoZone(*SessionPlayer);
}

void MultiplayerAvatarColliders::TriggerExit(engine::Collider* collider)
{
    // Entries go only when the outer volume is left, since TriggerExitInner does nothing; a hand
    // between the two volumes still counts. The list is updated even while `active` is false.
    activeCollisions.erase(std::remove(activeCollisions.begin(), activeCollisions.end(), collider),
                           activeCollisions.end());
    auto* controller = MultiplayerAvatarPositionController::s_instance;
    if (active && SessionPlayer && controller) controller->ExitGoZone(*SessionPlayer);
}

void MultiplayerAvatarCollider::Awake() { myCollider = GetComponent<engine::Collider>(); }

void MultiplayerAvatarCollider::OnTriggerEnter(engine::Collider& other)
{
    // Passes on this body part's own collider, not the volume touched, because the set counts body
    // parts.
    if (colliderSet && other.gameObject()->CompareTag(InnerTag)) colliderSet->TriggerEnterInner(myCollider.get());
}

void MultiplayerAvatarCollider::OnTriggerExit(engine::Collider& other)
{
    if (colliderSet && other.gameObject()->CompareTag(OuterTag)) colliderSet->TriggerExit(myCollider.get());
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::MultiplayerAvatarCollider);
ENGINE_COMPONENT(orvex::MultiplayerAvatarColliders);
ENGINE_COMPONENT(orvex::NoGoZoneDisintegrationParticleManager);
ENGINE_COMPONENT(orvex::TeleportParticleManager);
ENGINE_COMPONENT(orvex::TonemappingHelper);
