#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine::detail {

struct RoutineState {
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    std::shared_ptr<Liveness> ownerLiveness;
    std::weak_ptr<RoutineState> self;
    Wait wait;
    bool running = false;
    bool done = false;
    bool stopped = false;
    std::vector<std::weak_ptr<RoutineState>> waiters;
};

// Every running routine, in the order they were started; the frame loop
// resumes them after Update and at the end of the frame.
class RoutineScheduler {
public:
    static RoutineScheduler& get();

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAll(Behaviour* owner);
    void ResumeFrame();
    void ResumeEndOfFrame();
    void Reset();
    std::int64_t EndOfFrameTarget() const;
    std::size_t count() const { return m_routines.size(); }

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void End(const std::shared_ptr<RoutineState>& state);
    bool Due(RoutineState& s);
    static bool OwnerCanRun(const RoutineState& s);
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> m_routines;
    std::int64_t m_endPassFrame = -1;
};

}  // namespace engine::detail
