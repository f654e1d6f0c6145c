/*
 * Runs the engine one frame at a time. Step advances the clock, then interleaves each phase's
 * hooks with the world's callbacks and the frame services in a fixed order, ending with destroys
 * and a pending quit. Hooks of all phases share one vector sorted by order, from which RunHooks
 * picks those of the phase being run. The hooks, the quit and focus flags and the in-frame flag
 * sit in one shared state, which ResetAll puts back without dropping persistent hooks.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/detail/FrameServices.h"
#include "engine/core/detail/World.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct Hook {
    Runtime::HookId id;
    FramePhase phase;
    int order;
    bool persistent;
    std::function<void()> fn;
    // Set by RemoveHook. During a frame the entry stays in the vector, skipped, until a RunHooks
    // sweep erases it.
    bool removed = false;
};

struct RuntimeState {
    std::vector<Hook> hooks;
    // Ids start at 1 and are not reused, even after ResetAll, so an old id cannot remove a newer
    // hook.
    Runtime::HookId nextHook = 1;
    std::vector<std::function<void()>> resetHandlers;
    bool inFrame = false;
    bool quitPending = false;
    bool quitDone = false;
    bool focus = true;
    bool awaitBackground = false;
};

RuntimeState& state()
{
    // Built on first use, so other files may add hooks during their own static initialisation.
    static RuntimeState s;
    return s;
}

void RunHooks(FramePhase phase)
{
    auto& s = state();
    // Ids of this phase's hooks at the start: hooks added meanwhile wait for
    // the next frame, removed ones are skipped.
    std::vector<Runtime::HookId> ids;
    for (auto& h : s.hooks)
        if (h.phase == phase && !h.removed) ids.push_back(h.id);
    for (Runtime::HookId id : ids) {
        // A hook may call AddHook, which can shift or reallocate the vector, so each entry is
        // found again by id instead of through a kept iterator.
        auto it = std::find_if(s.hooks.begin(), s.hooks.end(), [id](const Hook& h) { return h.id == id; });
        if (it == s.hooks.end() || it->removed) continue;
        std::function<void()> fn = it->fn;  // the hook may remove itself
        detail::World::Call(nullptr, FramePhaseName(phase), fn);
    }
    // Sweeps the removed hooks of every phase, now that the loop no longer walks over them.
    std::erase_if(s.hooks, [](const Hook& h) { return h.removed; });
}

}  // namespace

const char* FramePhaseName(FramePhase phase)
{
    switch (phase) {
    case FramePhase::FrameStart: return "FrameStart hook";
    case FramePhase::Input: return "Input hook";
    case FramePhase::PhysicsStep: return "PhysicsStep hook";
    case FramePhase::PreUpdate: return "PreUpdate hook";
    case FramePhase::PostUpdate: return "PostUpdate hook";
    case FramePhase::PostLateUpdate: return "PostLateUpdate hook";
    case FramePhase::EndOfFrame: return "EndOfFrame hook";
    }
    return "hook";
}

void Runtime::Step(double unscaledSeconds)
{
    auto& s = state();
    if (s.inFrame) {
        Log::Error("Runtime::Step called inside a frame; ignored");
        return;
    }
    s.inFrame = true;
    auto& world = detail::World::get();
    detail::TimeDriver::BeginFrame(unscaledSeconds);
    RunHooks(FramePhase::FrameStart);
    RunHooks(FramePhase::Input);

    int steps = detail::TimeDriver::TakeFixedSteps();
    // With zero steps due, this frame has no FixedUpdate and no PhysicsStep hooks.
    for (int i = 0; i < steps; ++i) {
        detail::TimeDriver::BeginFixedStep();
        // Repeated in every step, so objects made by the previous step get Start before their
        // first FixedUpdate.
        world.RunStarts();
        world.RunFixedUpdate();
        RunHooks(FramePhase::PhysicsStep);
        detail::TimeDriver::EndFixedStep();
    }

    detail::FrameServices::BeforeUpdate();
    RunHooks(FramePhase::PreUpdate);
    // Catches what the last fixed step or a PreUpdate hook created, and all pending Starts in a
    // frame without fixed steps.
    world.RunStarts();
    world.RunUpdate();
    RunHooks(FramePhase::PostUpdate);
    detail::FrameServices::ResumeRoutines();
    world.RunLateUpdate();
    RunHooks(FramePhase::PostLateUpdate);

    detail::FrameServices::ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    world.ProcessDestroys();
    detail::FrameServices::AfterDestroys();
    if (s.quitPending && !s.quitDone) {
        // Set before the callbacks, so quitRequested() is already true inside them and later
        // frames do not send the quit again.
        s.quitDone = true;
        world.SendApplicationQuit();
        // A second pass, for objects that the quit callbacks asked to destroy.
        world.ProcessDestroys();
    }
    world.FlushGraveyard();
    Census::FrameEnded();
    s.inFrame = false;
}

void Runtime::StepFrames(int frames, double unscaledSeconds)
{
    for (int i = 0; i < frames; ++i) Step(unscaledSeconds);
}

bool Runtime::inFrame() { return state().inFrame; }

Runtime::HookId Runtime::AddHook(FramePhase phase, std::function<void()> hook, int order, bool persistent)
{
    auto& s = state();
    HookId id = s.nextHook++;
    Hook h{id, phase, order, persistent, std::move(hook)};
    // Stable: after every hook of a lower or equal order.
    auto at = std::find_if(s.hooks.begin(), s.hooks.end(), [&](const Hook& o) { return o.order > order; });
    // With orders 0, 0, 5 in place, a new 0 goes in at index 2 and a new 5 at the end. Phases are
    // mixed in this list, which does not matter as RunHooks filters them.
    s.hooks.insert(at, std::move(h));
    return id;
}

void Runtime::RemoveHook(HookId id)
{
    for (auto& h : state().hooks)
        if (h.id == id) h.removed = true;
    // Inside a frame RunHooks may be in the middle of its loop, so erasing is left to its sweep.
    if (!state().inFrame) std::erase_if(state().hooks, [](const Hook& h) { return h.removed; });
}

void Runtime::AddResetHandler(std::function<void()> handler) { state().resetHandlers.push_back(std::move(handler)); }

void Runtime::RequestQuit() { state().quitPending = true; }

bool Runtime::quitRequested() { return state().quitDone; }

void Runtime::SetFocus(bool hasFocus)
{
    auto& s = state();
    if (s.focus == hasFocus) return;
    // Stored first, so hasFocus() gives the new value inside the callbacks.
    s.focus = hasFocus;
    detail::World::get().SendApplicationFocus(hasFocus);
}

bool Runtime::hasFocus() { return state().focus; }

void Runtime::SetAwaitBackgroundWork(bool await) { state().awaitBackground = await; }

bool Runtime::awaitsBackgroundWork() { return state().awaitBackground; }

void Runtime::Shutdown()
{
    // The hooks still set at the end count as set.
    Census::ProbeHooks(Census::ActiveSceneName());
    auto& world = detail::World::get();
    detail::FrameServices::Shutdown();
    world.Reset();
}

void Runtime::ResetAll()
{
    auto& s = state();
    Log::Reset();
    detail::FrameServices::Shutdown();
    detail::World::get().Reset();
    detail::FrameServices::Reset();
    // A persistent hook that was already marked as removed goes too.
    std::erase_if(s.hooks, [](const Hook& h) { return !h.persistent || h.removed; });
    s.inFrame = false;
    s.quitPending = false;
    s.quitDone = false;
    s.focus = true;
    s.awaitBackground = false;
    Time::Reset();
    // Every test (and every headless run) starts from the same random sequence.
    Random::InitState(Random::DEFAULT_SEED);
    // Last, so each handler finds objects, time and the random sequence already reset.
    for (auto& handler : s.resetHandlers) detail::World::Call(nullptr, "reset handler", handler);
}

}  // namespace engine
