/*
 * Runs coroutines on behalf of behaviours, resuming each from per-frame passes once what it waits
 * for has come about. Start takes over the coroutine frame and runs it to its first suspension;
 * SetWait or AwaitHandle stores the wait, ResumeFrame or ResumeEndOfFrame checks it, and Resume
 * continues the body. End destroys the frame of a started routine and directly resumes the
 * routines waiting on it. Stopping takes two steps, a stopped flag and then End, because a running
 * frame must not be destroyed.
 */
#include "engine/core/Routine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/detail/RoutineScheduler.h"
#include "engine/core/detail/World.h"

#include <algorithm>

namespace engine {

namespace detail {

namespace {
// Waits are given in float seconds; one that is due within float noise is due.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

RoutineScheduler& RoutineScheduler::get()
{
    static RoutineScheduler scheduler;
    return scheduler;
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine)
{
    // From here the frame belongs to the scheduler, so a refused start must destroy it itself.
    Routine::Handle h = routine.release();
    if (!h) return {};
    if (!owner || owner->destroyRequested() || !owner->gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (owner ? owner->gameObject()->name() : std::string("?")) + "' is inactive");
        h.destroy();
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = h;
    state->self = state;
    state->owner = owner;
    state->ownerLiveness = ObjectLiveness(owner);
    h.promise().state = state.get();
    m_routines.push_back(state);
    ++owner->m_routineCount;
    RoutineHandle handle{state};
    // The body runs inside this call up to its first suspension, so the returned handle may
    // already be finished.
    Resume(state);
    return handle;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state)
{
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->handle.done()) {
        if (auto ex = state->handle.promise().exception) {
            try {
                std::rethrow_exception(ex);
            } catch (const std::exception& e) {
                Log::Exception(e, World::Context(state->owner, "routine"));
            } catch (...) {
                Log::Write(LogType::Exception, "unknown exception", World::Context(state->owner, "routine"));
            }
        }
        End(state);
    } else if (state->stopped) {
        End(state);
    }
}

void RoutineScheduler::End(const std::shared_ptr<RoutineState>& state)
{
    if (state->done) return;
    state->done = true;
    if (state->handle) {
        state->handle.destroy();
        state->handle = {};
    }
    state->wait = {};
    // The owner may be freed already; its liveness flag is checked before the raw pointer is
    // followed.
    if (state->ownerLiveness && state->ownerLiveness->alive && state->owner->m_routineCount > 0)
        --state->owner->m_routineCount;
    // Whoever waited for this routine goes on now, in this same pass.
    auto waiters = std::move(state->waiters);
    for (auto& weak : waiters) {
        auto waiter = weak.lock();
        if (!waiter || waiter->done || waiter->stopped || waiter->running) continue;
        // The waiter may have moved on to another wait since it registered; only one still waiting
        // for this routine is resumed.
        if (waiter->wait.kind != Wait::Kind::Routine || waiter->wait.routine != state) continue;
        waiter->wait = {};
        Resume(waiter);
    }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state)
{
    if (!state || state->done) return;
    state->stopped = true;
    // A routine that stops itself ends once it has suspended.
    if (!state->running) End(state);
}

void RoutineScheduler::StopAll(Behaviour* owner)
{
    if (owner->m_routineCount == 0) return;
    // Collected first because End can resume waiters that start routines and grow m_routines.
    std::vector<std::shared_ptr<RoutineState>> mine;
    for (auto& s : m_routines)
        if (s->owner == owner && !s->done) mine.push_back(s);
    // All are marked before any ends, so ending one cannot resume another of the same owner that
    // was waiting for it.
    for (auto& s : mine) s->stopped = true;
    for (auto& s : mine)
        if (!s->running) End(s);
}

bool RoutineScheduler::OwnerCanRun(const RoutineState& s)
{
    return s.ownerLiveness && s.ownerLiveness->alive && !s.owner->destroyRequested() &&
           !s.owner->gameObject()->destroyRequested();
}

bool RoutineScheduler::Due(RoutineState& s)
{
    const Wait& w = s.wait;
    std::int64_t frame = Time::frameCount();
    switch (w.kind) {
    case Wait::Kind::NextFrame: return frame > w.frame;
    // With due 5.5, a time of 5.4999995 passes, as the epsilon lifts it to 5.5000005; a wait made
    // in frame 10 still holds until frame 11.
    case Wait::Kind::Seconds: return frame > w.frame && Time::timeAsDouble() + kTimeEpsilon >= w.due;
    case Wait::Kind::Realtime: return frame > w.frame && Time::realtimeSinceStartupAsDouble() + kTimeEpsilon >= w.due;
    case Wait::Kind::Until:
    case Wait::Kind::While: {
        if (frame <= w.frame) return false;
        bool value = false;
        // Stays true when the predicate throws, and the routine is then stopped instead of being
        // asked again each frame.
        bool failed = true;
        World::Call(s.owner, "routine predicate", [&] {
            value = w.predicate ? w.predicate() : true;
            failed = false;
        });
        if (failed) {
            Stop(s.self.lock());
            return false;
        }
        return w.kind == Wait::Kind::Until ? value : !value;
    }
    case Wait::Kind::Operation: return frame > w.frame && (!w.operation || w.operation->isDone());
    case Wait::Kind::Routine: return !w.routine || w.routine->done;
    case Wait::Kind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrame()
{
    // The count is fixed up front, so routines started during the pass are left for the next one;
    // indexing stays valid when m_routines reallocates.
    for (std::size_t i = 0, n = m_routines.size(); i < n; ++i) {
        auto s = m_routines[i];
        if (s->done || s->stopped || s->running || !OwnerCanRun(*s)) continue;
        // Due may run a predicate that stops this very routine, hence the second look.
        if (!Due(*s) || s->done || s->stopped) continue;
        s->wait = {};
        Resume(s);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame()
{
    // Recorded before the loop so that a routine waiting again during the pass of frame 7 gets
    // target 8 and is not resumed twice.
    m_endPassFrame = Time::frameCount();
    for (std::size_t i = 0, n = m_routines.size(); i < n; ++i) {
        auto s = m_routines[i];
        if (s->done || s->stopped || s->running || !OwnerCanRun(*s)) continue;
        if (s->wait.kind != Wait::Kind::EndOfFrame || Time::frameCount() < s->wait.frame) continue;
        s->wait = {};
        Resume(s);
    }
    Compact();
}

void RoutineScheduler::Compact()
{
    std::erase_if(m_routines, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

void RoutineScheduler::Reset()
{
    auto all = m_routines;
    for (auto& s : all) s->stopped = true;
    for (auto& s : all)
        if (!s->running) End(s);
    m_routines.clear();
    m_endPassFrame = -1;
}

std::int64_t RoutineScheduler::EndOfFrameTarget() const
{
    std::int64_t frame = Time::frameCount();
    bool passStillAhead = Runtime::inFrame() && m_endPassFrame != frame;
    return passStillAhead ? frame : frame + 1;
}

void SetWait(RoutineState* state, Wait wait)
{
    wait.frame = wait.kind == Wait::Kind::EndOfFrame ? RoutineScheduler::get().EndOfFrameTarget() : Time::frameCount();
    // due arrives as a length and becomes a point in time: 0.5 at time 5.0 gives 5.5.
    if (wait.kind == Wait::Kind::Seconds) wait.due += Time::timeAsDouble();
    if (wait.kind == Wait::Kind::Realtime) wait.due += Time::realtimeSinceStartupAsDouble();
    state->wait = std::move(wait);
}

bool AwaitChild(RoutineState* parent, Routine&& child)
{
    RoutineHandle handle = RoutineScheduler::get().Start(parent->owner, std::move(child));
    return AwaitHandle(parent, handle);
}

bool AwaitHandle(RoutineState* parent, const RoutineHandle& handle)
{
    auto target = handle.m_state.lock();
    // False means there is nothing to wait for, for instance when the start was refused or the
    // child finished inside Start.
    if (!target || target->done) return false;
    Wait wait = Wait::Of(Wait::Kind::Routine);
    wait.routine = target;
    wait.frame = Time::frameCount();
    parent->wait = std::move(wait);
    target->waiters.push_back(parent->self);
    return true;
}

void StopRoutinesOf(Behaviour* owner) { RoutineScheduler::get().StopAll(owner); }

}  // namespace detail

bool RoutineHandle::running() const
{
    auto s = m_state.lock();
    return s && !s->done && !s->stopped;
}

}  // namespace engine
