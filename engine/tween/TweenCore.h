#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

// How a tween with more than one loop plays the next loop: from the start
// again, back and forth, or on from where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

using TweenCallback = std::function<void()>;

namespace detail {

class SequenceCore;

// The state machine shared by every tween and sequence. Time past the delay
// runs through `duration` × loops; `GotoElapsed` moves to any point of it,
// renders the value there and fires the callbacks the move crossed. Values
// are written by the subclasses (`Startup` reads the start, `Render` writes).
//
// Callbacks may kill, pause or restart this tween or any other: every step
// after a callback checks whether the tween is still alive.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    static constexpr float INFINITE_DURATION = std::numeric_limits<float>::infinity();

    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // -1 plays forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseFunction customEase;
    float overshoot = Easing::DEFAULT_OVERSHOOT;
    float amplitude = Easing::DEFAULT_AMPLITUDE;
    float period = Easing::DEFAULT_PERIOD;
    float timeScale = 1.0f;
    bool independentUpdate = false;  // unscaled time
    bool autoKill = true;
    const void* target = nullptr;
    std::function<bool()> link;  // false once the tweened object is gone

    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool active() const { return m_active; }
    bool playing() const { return m_active && m_playing && !m_complete; }
    bool complete() const { return m_complete; }
    bool started() const { return m_started; }
    bool nested() const { return m_owner != nullptr; }
    double elapsed() const { return m_elapsed; }
    int completedLoops() const { return m_completedLoops; }
    float fullDuration() const;
    int effectiveLoops() const;
    float delayElapsed() const { return m_delayElapsed; }

    // One frame for a top-level tween: `dt` is already scaled by the global
    // and the tween's own time scale.
    void Update(float dt);

    // Moves to `elapsed` seconds past the delay (clamped to the whole run).
    // Moving forward fires the update, step and completion callbacks the move
    // crossed when `fireCallbacks` is set; moving back fires none.
    void GotoElapsed(double elapsed, bool fireCallbacks);

    void Play();
    void Pause();
    void Restart(bool includeDelay);
    void Rewind(bool includeDelay);
    void Goto(double position, bool andPlay);
    void Complete();
    // Ends the tween: with `complete` it first jumps to the end (firing what
    // the end fires); then the kill callback. Nothing fires afterwards.
    void Kill(bool complete);
    // Ends the tween without any callback (its object is gone, or a reset).
    void KillSilently();

    // A To tween becomes a From tween: it jumps to the end value now and goes
    // back to where it was. Relative: the end value is an offset from the start.
    virtual void MakeFrom() {}
    virtual void SetRelative(bool) {}

    // Handed to a sequence: from now on only the sequence drives it.
    void AttachTo(SequenceCore* owner) { m_owner = owner; }

protected:
    // Reads whatever the tween starts from. False when the target is gone.
    virtual bool Startup() { return true; }
    // Writes the state at `position` seconds into loop `loopIndex`.
    virtual void Render(int loopIndex, float position, bool fireCallbacks) = 0;
    // The tween ended; `silently` means without callbacks.
    virtual void OnKilled(bool silently) { (void)silently; }
    // Drops the getter, setter and anything else that holds the target.
    virtual void ReleaseTarget() {}

    // The eased progress at `position` into loop `loopIndex`, Yoyo loops
    // mirrored, for subclasses that write a single value.
    float EasedProgress(int loopIndex, float position) const;
    float EvaluateEase(float t) const;

    unsigned generation() const { return m_generation; }
    bool Alive(unsigned generation) const { return m_active && generation == m_generation; }
    static void Invoke(TweenCallback callback);

private:
    bool EnsureStarted();
    void ReachEnd();
    void ReleaseCallbacks();

    bool m_active = true;
    bool m_playing = true;
    bool m_started = false;
    bool m_complete = false;
    bool m_killing = false;
    float m_delayElapsed = 0.0f;
    double m_elapsed = 0.0;  // double: endless tweens run for hours
    int m_completedLoops = 0;
    // Bumped by every jump and by the kill, so a callback that restarts or
    // kills the tween stops the rest of the step that called it.
    unsigned m_generation = 0;
    SequenceCore* m_owner = nullptr;
};

}  // namespace detail
}  // namespace engine
