/*
 * Passes each fixed point of the frame loop on to the service that acts there, and keeps no state
 * of its own.
 */
#include "engine/core/detail/FrameServices.h"

#include "engine/core/Application.h"
#include "engine/core/BackgroundTask.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/detail/Background.h"
#include "engine/core/detail/MainThread.h"
#include "engine/core/detail/RoutineScheduler.h"

namespace engine::detail {

void FrameServices::BeforeUpdate()
{
    MarkMainThread();
    // Polled before the queue runs, so main-thread work queued for this frame already finds
    // finished background tasks marked done.
    PollBackgroundWork();
    MainThreadQueue::RunPending();
}

void FrameServices::ResumeRoutines() { RoutineScheduler::get().ResumeFrame(); }

void FrameServices::ResumeEndOfFrame() { RoutineScheduler::get().ResumeEndOfFrame(); }

void FrameServices::AfterDestroys()
{
    SceneManager::ProcessLoads();
    LoadingSettings::ProcessFrame();
}

void FrameServices::Shutdown()
{
    RoutineScheduler::get().Reset();
    WaitForBackgroundWork();
}

void FrameServices::Reset()
{
    RoutineScheduler::get().Reset();
    SceneManager::Reset();
    LoadingSettings::Reset();
    Prefs::Reset();
    Application::Reset();
    MainThreadQueue::Clear();
    // Whichever thread resets the services counts as the main thread from here on.
    MarkMainThread();
}

}  // namespace engine::detail
