#include "engine/tween/TweenCore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace engine::detail {

float TweenCore::fullDuration() const
{
    if (duration <= 0.0f) return 0.0f;
    if (loops < 0) return INFINITE_DURATION;
    return duration * static_cast<float>(loops < 1 ? 1 : loops);
}

int TweenCore::effectiveLoops() const
{
    // An endless zero-length tween would loop forever inside one frame, so it
    // plays once.
    if (loops < 0) return duration > 0.0f ? -1 : 1;
    return loops < 1 ? 1 : loops;
}

void TweenCore::Update(float dt)
{
    if (!m_active || !m_playing || m_complete || nested()) return;
    if (link && !link()) {
        KillSilently();
        return;
    }
    if (m_delayElapsed < delay) {
        m_delayElapsed += dt;
        if (m_delayElapsed < delay) return;
        dt = m_delayElapsed - delay;
        m_delayElapsed = delay;
    }
    GotoElapsed(m_elapsed + static_cast<double>(dt), true);
}

void TweenCore::GotoElapsed(double target, bool fireCallbacks)
{
    if (!m_active) return;
    const unsigned generation = m_generation;
    if (!EnsureStarted() || !Alive(generation)) return;

    const int totalLoops = effectiveLoops();
    const double full = fullDuration();
    if (target < 0.0 || std::isnan(target)) target = 0.0;
    if (target > full) target = full;
    const bool forward = target >= m_elapsed;

    int newLoops;
    bool atEnd;
    if (duration <= 0.0f) {
        // Zero length: playing it reaches the end at once; a rewind shows the start.
        atEnd = fireCallbacks || target > 0.0;
        newLoops = atEnd ? totalLoops : 0;
    } else {
        // A float duration is not exact: a target within a millionth of a
        // loop boundary counts as on it, so 0.1 s × 5 loops ends after 0.5 s.
        const double loopsPlayed = target / static_cast<double>(duration);
        newLoops = static_cast<int>(std::floor(loopsPlayed + 1e-6 * std::max(1.0, loopsPlayed)));
        atEnd = totalLoops > 0 && newLoops >= totalLoops;
        if (atEnd) newLoops = totalLoops;
    }

    const int oldLoops = m_completedLoops;
    const int crossed = forward ? std::max(0, newLoops - oldLoops) : 0;
    if (crossed > 0 && fireCallbacks) {
        // Sequences must see the end of every loop they pass, or the callbacks
        // inside a skipped loop would be lost.
        const int lastIntermediate = atEnd ? newLoops - 1 : newLoops;
        for (int loop = oldLoops; loop < lastIntermediate; ++loop) {
            Render(loop, duration, true);
            if (!Alive(generation)) return;
        }
    }

    m_completedLoops = newLoops;
    m_elapsed = target;
    if (atEnd)
        Render(totalLoops - 1, duration, fireCallbacks);
    else
        Render(newLoops, static_cast<float>(std::max(0.0, target - static_cast<double>(newLoops) * duration)),
               fireCallbacks);
    if (!Alive(generation)) return;

    if (!atEnd) m_complete = false;
    if (!fireCallbacks) {
        if (atEnd) m_complete = true;
        return;
    }
    Invoke(onUpdate);
    if (!Alive(generation)) return;
    for (int i = 0; i < crossed; ++i) {
        Invoke(onStepComplete);
        if (!Alive(generation)) return;
    }
    if (atEnd && !m_complete) {
        m_complete = true;
        Invoke(onComplete);
        if (!Alive(generation)) return;
        ReachEnd();
    }
}

void TweenCore::Play()
{
    if (m_active) m_playing = true;
}

void TweenCore::Pause() { m_playing = false; }

void TweenCore::Restart(bool includeDelay)
{
    if (!m_active) return;
    ++m_generation;
    if (includeDelay) m_delayElapsed = 0.0f;
    if (m_started) GotoElapsed(0.0f, false);
    if (!m_active) return;
    m_completedLoops = 0;
    m_complete = false;
    m_playing = true;
}

void TweenCore::Rewind(bool includeDelay)
{
    if (!m_active) return;
    ++m_generation;
    if (includeDelay) m_delayElapsed = 0.0f;
    if (m_started) GotoElapsed(0.0f, false);
    if (!m_active) return;
    m_completedLoops = 0;
    m_complete = false;
    m_playing = false;
}

void TweenCore::Goto(double position, bool andPlay)
{
    if (!m_active) return;
    ++m_generation;
    const unsigned generation = m_generation;
    m_delayElapsed = delay;
    GotoElapsed(position, true);
    if (Alive(generation) && !m_complete) m_playing = andPlay;
}

void TweenCore::Complete()
{
    if (!m_active || m_complete) return;
    m_delayElapsed = delay;
    if (effectiveLoops() < 0) {
        // An endless tween completes at the end of the loop it is in.
        const unsigned generation = m_generation;
        GotoElapsed(static_cast<double>(m_completedLoops + 1) * duration, true);
        if (!Alive(generation) || m_complete) return;
        m_complete = true;
        Invoke(onComplete);
        if (!Alive(generation)) return;
        ReachEnd();
        return;
    }
    GotoElapsed(fullDuration(), true);
}

void TweenCore::Kill(bool complete)
{
    if (!m_active || m_killing) return;
    m_killing = true;
    if (complete) Complete();
    m_killing = false;
    if (!m_active) return;
    m_active = false;
    m_playing = false;
    ++m_generation;
    OnKilled(false);
    TweenCallback killed = std::move(onKill);
    ReleaseCallbacks();
    Invoke(killed);
}

void TweenCore::KillSilently()
{
    if (!m_active) return;
    m_active = false;
    m_playing = false;
    ++m_generation;
    OnKilled(true);
    ReleaseCallbacks();
}

void TweenCore::ReleaseCallbacks()
{
    // Callbacks often hold a handle to their own tween; dropping them breaks
    // the cycle so a dead tween is freed.
    onStart = nullptr;
    onUpdate = nullptr;
    onStepComplete = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
    customEase = nullptr;
    link = nullptr;
    ReleaseTarget();
}

float TweenCore::EasedProgress(int loopIndex, float position) const
{
    float t = duration > 0.0f ? position / duration : 1.0f;
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) t = 1.0f - t;
    return EvaluateEase(t);
}

float TweenCore::EvaluateEase(float t) const
{
    if (ease == Ease::Custom && customEase) return customEase(t);
    return Easing::Evaluate(ease, t, overshoot, amplitude, period);
}

void TweenCore::Invoke(TweenCallback callback)
{
    // Called on a copy: the callback may kill its tween, which drops the original.
    if (!callback) return;
    // A throwing callback must not leave the manager half-way through a frame.
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Exception(e, "Tween callback");
    } catch (...) {
        Log::Error("Tween callback threw a non-standard exception");
    }
}

bool TweenCore::EnsureStarted()
{
    if (m_started) return true;
    m_started = true;
    if (!Startup()) {
        KillSilently();
        return false;
    }
    Invoke(onStart);
    return true;
}

void TweenCore::ReachEnd()
{
    if (autoKill && !nested() && !m_killing) Kill(false);
}

}  // namespace engine::detail
