#pragma once

#include <time.h>

namespace benchsupport {

// The calling thread's CPU time in milliseconds. Frame goals read this beside
// the wall clock: on a loaded machine the wall also counts the time the thread
// stood preempted, which is no cost of the game.
inline double ThreadCpuMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

}  // namespace benchsupport
