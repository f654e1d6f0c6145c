#pragma once

#include <memory>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class AnimationCurve;

// The controls shared by `Tween` and `Sequence` handles. Setters return the
// handle so they chain: `Tweens::To(...).SetEase(Ease::InOutQuad).OnComplete(f)`.
//
// A handle is a shared reference to a running tween. A default handle, or one
// whose tween was killed, is safe to use: controls do nothing and queries
// answer "not active". A tween nested in a sequence is driven by the sequence
// only: its play controls do nothing (its settings can still be chained while
// the sequence is being built).
template <class Self>
class TweenControls {
public:
    bool IsActive() const { return m_core && m_core->active(); }
    bool IsPlaying() const { return m_core && m_core->playing(); }
    bool IsComplete() const { return m_core && m_core->complete(); }
    explicit operator bool() const { return IsActive(); }

    // Seconds of one loop, or of all loops (infinity for endless ones); the delay is apart.
    float Duration(bool includeLoops = true) const
    {
        if (!m_core) return 0.0f;
        return includeLoops ? m_core->fullDuration() : m_core->duration;
    }
    // Seconds played past the delay, over all loops or within the current one.
    float Elapsed(bool includeLoops = true) const
    {
        if (!m_core) return 0.0f;
        if (includeLoops || m_core->duration <= 0.0f) return static_cast<float>(m_core->elapsed());
        if (m_core->complete()) return m_core->duration;
        return static_cast<float>(m_core->elapsed() - static_cast<double>(m_core->completedLoops()) * m_core->duration);
    }
    int CompletedLoops() const { return m_core ? m_core->completedLoops() : 0; }
    int Loops() const { return m_core ? m_core->loops : 0; }
    float Delay() const { return m_core ? m_core->delay : 0.0f; }
    float timeScale() const { return m_core ? m_core->timeScale : 0.0f; }
    const void* Target() const { return m_core ? m_core->target : nullptr; }

    Self& SetEase(Ease ease, float overshootOrAmplitude, float period = Easing::DEFAULT_PERIOD)
    {
        if (m_core) {
            m_core->ease = ease;
            m_core->overshoot = overshootOrAmplitude;
            m_core->amplitude = overshootOrAmplitude;
            m_core->period = period;
        }
        return self();
    }
    Self& SetEase(Ease ease)
    {
        if (m_core) m_core->ease = ease;
        return self();
    }
    Self& SetEase(EaseFunction curve)
    {
        if (m_core) {
            m_core->ease = Ease::Custom;
            m_core->customEase = std::move(curve);
        }
        return self();
    }
    // Eases along a keyed curve over normalised time 0..1 (the curve is copied).
    Self& SetEase(const AnimationCurve& curve);

    Self& SetDelay(float seconds)
    {
        if (m_core && !m_core->started()) m_core->delay = seconds > 0.0f ? seconds : 0.0f;
        return self();
    }
    // `loops` -1 plays forever (inside a sequence, once).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart)
    {
        if (m_core) {
            m_core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            m_core->loopType = type;
        }
        return self();
    }
    Self& SetTimeScale(float scale)
    {
        if (m_core) m_core->timeScale = scale;
        return self();
    }
    // Independent update: runs on unscaled time, so it goes on while the game is paused.
    Self& SetUpdate(bool independentUpdate)
    {
        if (m_core) m_core->independentUpdate = independentUpdate;
        return self();
    }
    Self& SetAutoKill(bool autoKill)
    {
        if (m_core) m_core->autoKill = autoKill;
        return self();
    }
    // What `Tweens::Kill(target)` and the other by-target calls match.
    Self& SetTarget(const void* target)
    {
        if (m_core) m_core->target = target;
        return self();
    }
    // Ties the tween to an object: once `alive` answers false the tween is
    // killed without callbacks, before it touches the object again.
    Self& SetLink(std::function<bool()> alive)
    {
        if (m_core) m_core->link = std::move(alive);
        return self();
    }
    // The same for an engine object: the tween dies with it.
    template <class T>
    Self& SetLink(const Handle<T>& object)
    {
        return SetLink(std::function<bool()>([object] { return static_cast<bool>(object); }));
    }
    Self& SetRelative(bool relative = true)
    {
        if (m_core && !m_core->started()) m_core->SetRelative(relative);
        return self();
    }
    // Turns a To tween into a From tween: the value jumps to the given end now
    // and tweens back to where it was.
    Self& From()
    {
        if (m_core && !m_core->started()) m_core->MakeFrom();
        return self();
    }

    // After the delay, the first time the tween plays.
    Self& OnStart(TweenCallback f) { return Set(&detail::TweenCore::onStart, std::move(f)); }
    Self& OnUpdate(TweenCallback f) { return Set(&detail::TweenCore::onUpdate, std::move(f)); }
    // At the end of every loop, the last one included.
    Self& OnStepComplete(TweenCallback f) { return Set(&detail::TweenCore::onStepComplete, std::move(f)); }
    // Once, when the last loop ends (also when completed by Complete or Kill(true)).
    Self& OnComplete(TweenCallback f) { return Set(&detail::TweenCore::onComplete, std::move(f)); }
    // Once, when the tween ends for any reason: completed (with auto-kill) or stopped.
    Self& OnKill(TweenCallback f) { return Set(&detail::TweenCore::onKill, std::move(f)); }

    void Play()
    {
        if (Controllable()) m_core->Play();
    }
    void Pause()
    {
        if (Controllable()) m_core->Pause();
    }
    void TogglePause()
    {
        if (!Controllable()) return;
        if (m_core->playing())
            m_core->Pause();
        else
            m_core->Play();
    }
    // Back to the start and playing.
    void Restart(bool includeDelay = true)
    {
        if (Controllable()) m_core->Restart(includeDelay);
    }
    // Back to the start, paused.
    void Rewind(bool includeDelay = true)
    {
        if (Controllable()) m_core->Rewind(includeDelay);
    }
    // Jumps to `position` seconds past the delay (loops included).
    void Goto(float position, bool andPlay = false)
    {
        if (Controllable()) m_core->Goto(position, andPlay);
    }
    void Complete()
    {
        if (Controllable()) m_core->Complete();
    }
    // Stops the tween where it is (or at its end with `complete`); see OnKill.
    void Kill(bool complete = false)
    {
        if (Controllable()) m_core->Kill(complete);
    }

    const std::shared_ptr<detail::TweenCore>& core() const { return m_core; }

protected:
    TweenControls() = default;
    explicit TweenControls(std::shared_ptr<detail::TweenCore> core) : m_core(std::move(core)) {}

    Self& self() { return static_cast<Self&>(*this); }
    bool Controllable() const { return m_core && m_core->active() && !m_core->nested(); }
    Self& Set(TweenCallback detail::TweenCore::*member, TweenCallback f)
    {
        if (m_core && m_core->active()) (*m_core).*member = std::move(f);
        return self();
    }

    std::shared_ptr<detail::TweenCore> m_core;
};

// A handle to one tween (or a sequence seen as a tween). See TweenControls.
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}
};

}  // namespace engine

#include "engine/tween/AnimationCurve.h"

template <class Self>
Self& engine::TweenControls<Self>::SetEase(const AnimationCurve& curve)
{
    return SetEase(EaseFunction([curve](float t) { return curve.Evaluate(t); }));
}
