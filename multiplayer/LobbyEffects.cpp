#include "multiplayer/LobbyEffects.h"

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
    m_closeCurve = EasingFunction::GetEasingFunction(desaturateEasing);
    m_openCurve = EasingFunction::GetEasingFunction(saturateEasing);
}

void TonemappingHelper::Enable()
{
    if (lowPassFilterOVR && lowPassFilterOVR->gameObject()->activeInHierarchy()) lowPassFilter = lowPassFilterOVR;
    else if (lowPassFilterSimulator && lowPassFilterSimulator->gameObject()->activeInHierarchy())
        lowPassFilter = lowPassFilterSimulator;
    else lowPassFilter = nullptr;
    if (!lowPassFilter) {
        engine::Log::Info("Could not find TonemappingColorGrading component!");
        return;
    }
    initiated = true;
}

bool TonemappingHelper::CanRamp() const { return initiated && lowPassFilter && gameObject()->activeInHierarchy(); }

float TonemappingHelper::RampStart(float cutoff) { return std::clamp((cutoff - CLOSED_CUTOFF) / CUTOFF_SPAN, 0.0f, 1.0f); }

void TonemappingHelper::Desaturate()
{
    if (!CanRamp()) return;
    if (m_ramp) StopCoroutine(m_ramp);
    desaturated = true;
    m_ramp = StartCoroutine(CloseRamp());
}

void TonemappingHelper::Saturate()
{
    if (!CanRamp()) return;
    if (m_ramp) StopCoroutine(m_ramp);
    desaturated = false;
    m_ramp = StartCoroutine(OpenRamp());
}

engine::Routine TonemappingHelper::CloseRamp()
{
    co_await engine::WaitForSeconds{desaturateDelay};
    engine::AudioLowPassFilter* filter = lowPassFilter.get();
    if (!filter) co_return;
    filter->SetEnabled(true);
    const float start = RampStart(filter->cutoffFrequency());
    if (start == 0.0f) co_return;
    const auto curve = m_closeCurve ? m_closeCurve : &EasingFunction::Linear;
    for (float elapsed = 0.0f; elapsed < desaturateDuration;) {
        elapsed += static_cast<float>(engine::Time::deltaTime());
        const float v = curve(start, 0.0f, elapsed / desaturateDuration);
        if ((filter = lowPassFilter.get()) == nullptr) co_return;
        filter->setCutoffFrequency(std::max(v, 0.0f) * CUTOFF_SPAN + CLOSED_CUTOFF);
        co_await engine::NextFrame{};
    }
    if ((filter = lowPassFilter.get())) filter->setCutoffFrequency(CLOSED_CUTOFF);
}

engine::Routine TonemappingHelper::OpenRamp()
{
    co_await engine::WaitForSeconds{saturateDelay};
    engine::AudioLowPassFilter* filter = lowPassFilter.get();
    if (!filter) co_return;
    const float start = RampStart(filter->cutoffFrequency());
    const auto curve = m_openCurve ? m_openCurve : &EasingFunction::Linear;
    for (float elapsed = 0.0f; elapsed < saturateDuration;) {
        elapsed += static_cast<float>(engine::Time::deltaTime());
        const float v = curve(start, 1.0f, elapsed / saturateDuration);
        if ((filter = lowPassFilter.get()) == nullptr) co_return;
        filter->setCutoffFrequency(std::min(v, 1.0f) * CUTOFF_SPAN + CLOSED_CUTOFF);
        co_await engine::NextFrame{};
    }
    if ((filter = lowPassFilter.get())) {
        filter->setCutoffFrequency(OPEN_CUTOFF);
        filter->SetEnabled(false);
    }
}

// --- pooled particles ---

bool ParticlePool::Trigger(const engine::Vector3& position)
{
    for (const auto& object : objects) {
        engine::GameObject* particle = object.get();
        if (!particle || particle->activeSelf()) continue;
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
    if (std::find(activeCollisions.begin(), activeCollisions.end(), collider) == activeCollisions.end())
        activeCollisions.push_back(collider);
    auto* controller = MultiplayerAvatarPositionController::s_instance;
    if (activeCollisions.size() > 2 && SessionPlayer && controller) controller->EnterGoZone(*SessionPlayer);
}

void MultiplayerAvatarColliders::TriggerExit(engine::Collider* collider)
{
    activeCollisions.erase(std::remove(activeCollisions.begin(), activeCollisions.end(), collider),
                           activeCollisions.end());
    auto* controller = MultiplayerAvatarPositionController::s_instance;
    if (active && SessionPlayer && controller) controller->ExitGoZone(*SessionPlayer);
}

void MultiplayerAvatarCollider::Awake() { myCollider = GetComponent<engine::Collider>(); }

void MultiplayerAvatarCollider::OnTriggerEnter(engine::Collider& other)
{
    if (colliderSet && other.gameObject()->CompareTag(InnerTag)) colliderSet->TriggerEnterInner(myCollider.get());
}

void MultiplayerAvatarCollider::OnTriggerExit(engine::Collider& other)
{
    if (colliderSet && other.gameObject()->CompareTag(OuterTag)) colliderSet->TriggerExit(myCollider.get());
}

}  // namespace orvex
