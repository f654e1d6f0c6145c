/*
 * Runs the director's clock as a small state machine: Update picks which frame time to use, and
 * Advance moves m_time and applies the wrap mode at the end. The controls set m_controlled, which
 * keeps Start from playing over a choice already made. Paused covers both a pause and a stop, so
 * m_stopped tells them apart.
 */
#include "engine/render/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void PlayableDirector::setTime(double t)
{
    m_time = duration > 0.0 ? std::clamp(t, 0.0, duration) : std::max(0.0, t);
    m_controlled = true;
}

void PlayableDirector::Play()
{
    m_controlled = true;
    if (m_state == PlayState::Playing) return;
    if (m_stopped) m_time = initialTime;
    m_stopped = false;
    m_state = PlayState::Playing;
    m_everPlayed = true;
    // Raised once the state is set, so a handler that asks isPlaying() gets true.
    played.Raise(*this);
}

void PlayableDirector::Pause()
{
    m_controlled = true;
    if (m_state != PlayState::Playing) return;
    m_state = PlayState::Paused;
    paused.Raise(*this);
}

void PlayableDirector::Resume()
{
    m_controlled = true;
    if (m_state == PlayState::Playing) return;
    if (m_stopped) {
        Play();
        return;
    }
    // Going on from a pause here raises no event, unlike Play.
    m_state = PlayState::Playing;
}

void PlayableDirector::Stop()
{
    m_controlled = true;
    // Read before the flags change: a paused director still counts as running, while a second Stop
    // raises nothing.
    bool wasRunning = !m_stopped;
    m_state = PlayState::Paused;
    m_stopped = true;
    m_time = initialTime;
    if (wasRunning) stopped.Raise(*this);
}

void PlayableDirector::Advance(double deltaTime)
{
    if (m_state != PlayState::Playing || deltaTime <= 0.0) return;
    m_time += deltaTime;
    if (duration <= 0.0 || m_time < duration) return;
    switch (extrapolationMode) {
    // Keeps the overshoot: with duration 5, a clock at 5.25 goes on from 0.25, not from
    // initialTime.
    case DirectorWrapMode::Loop: m_time = std::fmod(m_time, duration); break;
    case DirectorWrapMode::None: Stop(); break;
    // The state stays Playing, so later steps pass the end again and are brought back here.
    case DirectorWrapMode::Hold: m_time = duration; break;
    }
}

void PlayableDirector::Start()
{
    if (playOnAwake && !m_controlled) Play();
}

void PlayableDirector::Update()
{
    switch (timeUpdateMode) {
    case DirectorUpdateMode::GameTime: Advance(Time::deltaTime()); break;
    case DirectorUpdateMode::UnscaledGameTime:
    case DirectorUpdateMode::DSPClock: Advance(Time::unscaledDeltaTime()); break;
    case DirectorUpdateMode::Manual: break;
    }
}

}  // namespace engine
