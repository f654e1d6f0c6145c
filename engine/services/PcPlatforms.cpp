/*
 * Answers platform calls with preset results from m_script, through callbacks that wait in a queue
 * until the hook dispatches them before a frame's update. The single instance is made on first use
 * and dropped on a runtime reset.
 */
#include "engine/services/PcPlatforms.h"

#include "engine/core/Runtime.h"

#include <memory>

namespace engine {

namespace {

std::unique_ptr<ViveportPlatform>& Slot()
{
    static std::unique_ptr<ViveportPlatform> slot;
    return slot;
}

}  // namespace

ViveportPlatform& ViveportPlatform::Instance()
{
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Runtime::AddHook(
            FramePhase::PreUpdate,
            [] {
                // Looks at the slot directly, because Instance() would make a new object after a
                // reset.
                if (Slot()) Slot()->DispatchCallbacks();
            },
            0, true);
        Runtime::AddResetHandler([] { ResetInstance(); });
    }
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<ViveportPlatform>();
    return *slot;
}

void ViveportPlatform::ResetInstance() { Slot().reset(); }

void ViveportPlatform::Init(std::string appId, ResultCallback done)
{
    m_appId = std::move(appId);
    // With answerInit off, done is never called.
    if (!m_script.answerInit) return;
    const int result = m_appId.empty() ? -1 : m_script.initResult;
    m_queue.Post([this, result, done = std::move(done)] {
        m_initialized = result == 0;
        if (done) done(result);
    });
}

void ViveportPlatform::IsUserStatsReady(ResultCallback done)
{
    m_queue.Post([this, done = std::move(done)] {
        // Read at dispatch, not at the call, so an Init answered in between counts.
        const int result = m_initialized ? m_script.userStatsResult : -1;
        m_userReady = result == 0;
        if (done) done(result);
    });
}

void ViveportPlatform::Shutdown(ResultCallback done)
{
    ++m_shutdowns;
    // Both flags drop at once; only the answer waits for dispatch.
    m_initialized = false;
    m_userReady = false;
    m_queue.Post([done = std::move(done)] {
        if (done) done(0);
    });
}

}  // namespace engine
