#pragma once

#include "engine/core/AsyncOperation.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Behaviour;

// Waits a routine can co_await. Every wait lasts at least until the next frame
// except end of frame (later in the same frame) and another routine (as soon as
// it ends).
struct NextFrame {};          // resumes after the next frame's Update
struct WaitForEndOfFrame {};  // resumes at the end of this frame
struct WaitForSeconds {
    float seconds = 0.0f;
};  // scaled time
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};  // unscaled (real) time
struct WaitUntil {
    std::function<bool()> predicate;
};  // resumes once it is true
struct WaitWhile {
    std::function<bool()> predicate;
};  // resumes once it is false

class Routine;
class RoutineHandle;

namespace detail {

struct RoutineState;
class RoutineScheduler;

struct Wait {
    enum class Kind { NextFrame, Seconds, Realtime, EndOfFrame, Until, While, Routine, Operation };
    Kind kind = Kind::NextFrame;
    std::int64_t frame = 0;  // the frame it began (for end of frame: the frame it ends in)
    double due = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> routine;
    std::shared_ptr<AsyncOperation> operation;

    static Wait Of(Kind kind)
    {
        Wait w;
        w.kind = kind;
        return w;
    }
};

void SetWait(RoutineState* state, Wait wait);
// Starts `child` for the owner of `parent` and makes `parent` wait for it;
// false when the child ended at once (the parent goes on without suspending).
bool AwaitChild(RoutineState* parent, Routine&& child);
bool AwaitHandle(RoutineState* parent, const RoutineHandle& handle);
// Stops every routine of a behaviour (its object was deactivated or destroyed).
void StopRoutinesOf(Behaviour* owner);

}  // namespace detail

// A routine that runs over several frames: a coroutine returning Routine.
//     engine::Routine Blink::Run() {
//         for (;;) { Toggle(); co_await engine::WaitForSeconds{0.5f}; }
//     }
//     StartCoroutine(Run());
// Member coroutines keep `this`; arguments are copied into the routine, so pass
// by value. A lambda used as a routine must outlive it (prefer members).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

// What StartCoroutine returns. It reads as running until the routine ends or is
// stopped; a routine can co_await it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool running() const;
    explicit operator bool() const { return running(); }
    friend bool operator==(const RoutineHandle& a, std::nullptr_t) { return !a.running(); }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b)
    {
        return !a.m_state.owner_before(b.m_state) && !b.m_state.owner_before(a.m_state);
    }

private:
    friend struct detail::RoutineState;
    friend class detail::RoutineScheduler;
    friend class Behaviour;
    friend bool detail::AwaitHandle(detail::RoutineState*, const RoutineHandle&);
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : m_state(std::move(state)) {}
    std::weak_ptr<detail::RoutineState> m_state;
};

namespace detail {

struct WaitAwaiter {
    RoutineState* state;
    Wait wait;
    bool await_ready() const noexcept { return false; }
    // The analyser loses the awaiter's members across the suspension point.
    void await_suspend(std::coroutine_handle<>)
    {
        SetWait(state, std::move(wait));  // NOLINT(clang-analyzer-core.CallAndMessage)
    }
    void await_resume() const noexcept {}
};

struct ChildAwaiter {
    RoutineState* state;
    Routine child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<>)
    {
        return AwaitChild(state, std::move(child));  // NOLINT(clang-analyzer-core.CallAndMessage)
    }
    void await_resume() const noexcept {}
};

struct HandleAwaiter {
    RoutineState* state;
    RoutineHandle handle;
    bool await_ready() const noexcept { return !handle.running(); }
    bool await_suspend(std::coroutine_handle<>) { return AwaitHandle(state, handle); }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct Routine::promise_type {
    detail::RoutineState* state = nullptr;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    detail::WaitAwaiter await_transform(NextFrame) { return {state, detail::Wait::Of(detail::Wait::Kind::NextFrame)}; }
    detail::WaitAwaiter await_transform(WaitForEndOfFrame)
    {
        return {state, detail::Wait::Of(detail::Wait::Kind::EndOfFrame)};
    }
    detail::WaitAwaiter await_transform(WaitForSeconds w)
    {
        detail::Wait wait = detail::Wait::Of(detail::Wait::Kind::Seconds);
        wait.due = w.seconds;
        return {state, std::move(wait)};
    }
    detail::WaitAwaiter await_transform(WaitForSecondsRealtime w)
    {
        detail::Wait wait = detail::Wait::Of(detail::Wait::Kind::Realtime);
        wait.due = w.seconds;
        return {state, std::move(wait)};
    }
    detail::WaitAwaiter await_transform(WaitUntil w)
    {
        detail::Wait wait = detail::Wait::Of(detail::Wait::Kind::Until);
        wait.predicate = std::move(w.predicate);
        return {state, std::move(wait)};
    }
    detail::WaitAwaiter await_transform(WaitWhile w)
    {
        detail::Wait wait = detail::Wait::Of(detail::Wait::Kind::While);
        wait.predicate = std::move(w.predicate);
        return {state, std::move(wait)};
    }
    // Version 14 of the formatter runs a requires clause into the declaration after it.
    // clang-format off
    template <class Op>
        requires std::is_base_of_v<AsyncOperation, Op>
    detail::WaitAwaiter await_transform(std::shared_ptr<Op> operation)
    // clang-format on
    {
        detail::Wait wait = detail::Wait::Of(detail::Wait::Kind::Operation);
        wait.operation = std::move(operation);
        return {state, std::move(wait)};
    }
    detail::ChildAwaiter await_transform(Routine&& child) { return {state, std::move(child)}; }
    detail::HandleAwaiter await_transform(RoutineHandle handle) { return {state, std::move(handle)}; }
};

inline Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

inline Routine::~Routine()
{
    if (m_handle) m_handle.destroy();
}

}  // namespace engine
