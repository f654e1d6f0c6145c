#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Points of the frame where services hook in, in the order a frame runs them:
//   FrameStart      clocks that follow the frame time (audio mixer clock)
//   Input           input and poses (the simulated VR player)
//   [each fixed step: pending Starts, FixedUpdate, then PhysicsStep hooks
//    (physics simulation and its trigger contacts)]
//   PreUpdate       queued main-thread work, web completions
//   [pending Starts, Update]
//   PostUpdate      tweens and other per-frame animation
//   [routines resumed: next-frame, timed, predicate and operation waits]
//   [LateUpdate]
//   PostLateUpdate  after everything the game moved this frame
//   [end-of-frame waits]
//   EndOfFrame      last look before deferred destroys and scene changes
//   [deferred destroys, scene activation, quit]
enum class FramePhase { FrameStart, Input, PhysicsStep, PreUpdate, PostUpdate, PostLateUpdate, EndOfFrame };

const char* FramePhaseName(FramePhase phase);

// The frame loop. Everything runs on the thread that calls Step (the main
// thread). Hooks run in `order`, then in the order they were added; an exception
// from a hook is logged like one from a callback.
class Runtime {
public:
    using HookId = std::uint64_t;

    // Runs one frame of `unscaledSeconds` of frame time (e.g. 1/72).
    static void Step(double unscaledSeconds);
    // Runs `frames` frames of equal length.
    static void StepFrames(int frames, double unscaledSeconds);
    static bool inFrame();

    // Persistent hooks (services) survive ResetAll; the others (tests) do not.
    static HookId AddHook(FramePhase phase, std::function<void()> hook, int order = 0, bool persistent = false);
    static void RemoveHook(HookId id);

    // A service's own reset, run by ResetAll after the objects are gone.
    static void AddResetHandler(std::function<void()> handler);

    // Quit: OnApplicationQuit reaches every active behaviour at the end of the
    // frame, then quitRequested() is true and the runner stops.
    static void RequestQuit();
    static bool quitRequested();
    // OnApplicationFocus(hasFocus) to every active behaviour, at once. Repeating
    // the current state does nothing.
    static void SetFocus(bool hasFocus);
    static bool hasFocus();

    // Whether the frame loop waits for background work (threads, the song
    // scan, web transfers) at the points where it hands their results back,
    // instead of taking whatever has finished by then. With it on, the frame
    // in which a result arrives follows from the frames alone, not from the
    // machine's speed or load, so a headless run repeats exactly. Off by
    // default; ResetAll turns it off.
    static void SetAwaitBackgroundWork(bool await);
    static bool awaitsBackgroundWork();

    // Tears down every object (OnDisable, OnDestroy), as the process ends.
    static void Shutdown();

    // Every global back to a fresh start: objects (torn down with callbacks),
    // scenes and the registry, routines, test hooks, time, log callbacks,
    // preferences and application settings, queued work, then the services'
    // reset handlers. Call it between tests.
    static void ResetAll();
};

// The one reset call for tests.
inline void ResetEngine() { Runtime::ResetAll(); }

}  // namespace engine
