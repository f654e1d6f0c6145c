/*
 * Runs a particle system that keeps each live particle as an age. Update feeds frame time to Step,
 * which ages and removes particles, emits new ones and ends the system once emission has stopped
 * and none remain. Play, Stop, Pause and Simulate set the flags Step obeys, and mark the system as
 * controlled so that Start leaves it alone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren)
{
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren)
{
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->m_controlled = true;
        // A system already running or paused is resumed without restarting its clock or losing its
        // emission debt.
        if (!ps->m_playing) {
            ps->m_time = 0.0f;
            ps->m_emitDebt = 0.0f;
        }
        ps->m_playing = true;
        ps->m_paused = false;
        ps->m_emitting = true;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior)
{
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->m_controlled = true;
        ps->m_emitting = false;
        // Unpaused so that Step can age out the particles that remain.
        ps->m_paused = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->m_ages.clear();
        // A stopped system still "plays" out its live particles, then ends.
        ps->m_playing = !ps->m_ages.empty();
        if (!ps->m_playing) ps->m_time = 0.0f;
    }
}

void ParticleSystem::Pause(bool withChildren)
{
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->m_controlled = true;
        if (ps->m_playing || !ps->m_ages.empty()) ps->m_paused = true;
    }
}

void ParticleSystem::Clear(bool withChildren)
{
    for (ParticleSystem* ps : Family(withChildren)) ps->m_ages.clear();
}

void ParticleSystem::AddParticles(int count)
{
    // With maxParticles 100 and 95 alive, a request for 10 adds 5, and m_emitted grows by 5.
    // Lowering the limit below the live count removes none.
    int room = std::max(0, main.maxParticles - particleCount());
    int added = std::min(room, std::max(0, count));
    m_ages.insert(m_ages.end(), static_cast<size_t>(added), 0.0f);
    m_emitted += added;
}

void ParticleSystem::Emit(int count) { AddParticles(count); }

void ParticleSystem::Simulate(float t, bool withChildren, bool restart)
{
    for (ParticleSystem* ps : Family(withChildren)) {
        if (restart) {
            ps->m_ages.clear();
            ps->m_time = 0.0f;
            ps->m_emitDebt = 0.0f;
            ps->m_playing = true;
            ps->m_emitting = true;
        }
        ps->m_paused = false;
        // Step multiplies by simulationSpeed, so dividing first makes t simulated time: at speed
        // 2, t = 1 passes 0.5 and Step advances 1. The floor avoids dividing by zero.
        ps->Step(t / std::max(1e-6f, ps->main.simulationSpeed));
        ps->m_paused = true;  // Simulate leaves the system paused, as the engine does
        ps->m_controlled = true;
    }
}

void ParticleSystem::Step(float deltaTime)
{
    if (m_paused || deltaTime <= 0.0f) return;
    float dt = deltaTime * main.simulationSpeed;
    float lifetime = main.startLifetime.Evaluate();
    // Ageing comes before emission, so particles added in this step start at age 0. It also runs
    // when not playing, so particles from Emit still expire.
    for (float& age : m_ages) age += dt;
    m_ages.erase(std::remove_if(m_ages.begin(), m_ages.end(), [&](float age) { return age >= lifetime; }),
                 m_ages.end());
    if (!m_playing) return;

    if (m_emitting) {
        float delay = main.startDelay.Evaluate();
        float before = m_time;
        m_time += dt;
        // Only the part of the step inside the emission window counts: with delay 1, a step from
        // 0.9 to 1.15 emits for 0.15.
        float activeFrom = std::max(before, delay);
        float activeTo = m_time;
        if (!main.loop) activeTo = std::min(activeTo, delay + main.duration);
        if (emission.enabled && activeTo > activeFrom) {
            m_emitDebt += emission.rateOverTime.Evaluate() * (activeTo - activeFrom);
            // Fractions carry over: at rate 10, steps of 0.25 add 2.5 each, emitting 2 and then 3.
            int whole = static_cast<int>(std::floor(m_emitDebt));
            m_emitDebt -= static_cast<float>(whole);
            AddParticles(whole);
        }
        if (!main.loop && m_time >= delay + main.duration) m_emitting = false;
        // Wraps to the end of the delay, so the delay is waited out only once: delay 1 and
        // duration 5 turn 6.2 into 1.2.
        if (main.loop && main.duration > 0.0f && m_time >= delay + main.duration)
            m_time = delay + std::fmod(m_time - delay, main.duration);
    }
    if (!m_emitting && m_ages.empty()) {
        m_playing = false;
        m_time = 0.0f;
    }
}

// Play(false) starts this system only, so its children are left to their own settings.
void ParticleSystem::Start()
{
    // Started here rather than in Awake so that code adding the component can still
    // switch playOnAwake off; a system the game already played or stopped is left alone.
    if (main.playOnAwake && !m_controlled) Play(false);
}

void ParticleSystem::Update() { Step(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace engine
