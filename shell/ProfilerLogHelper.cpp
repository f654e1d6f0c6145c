/*
 * Ties the recorded profiler switches to the component's enabled state. Enabling sets the path
 * before the `enabled` flag; disabling drops the flag and the path but leaves enableBinaryLog as
 * it was.
 */
#include "shell/ProfilerLogHelper.h"

#include "engine/core/Application.h"
#include "engine/core/CensusEntry.h"

namespace orvex::Utils {

void ProfilerLogHelper::OnEnable()
{
    PathToUse = engine::Application::persistentDataPath() + "/ProfilerLog";
    Profiler::logFile = PathToUse;
    Profiler::enableBinaryLog = true;
    Profiler::enabled = true;
}

void ProfilerLogHelper::OnDisable()
{
    Profiler::enabled = false;
    Profiler::logFile.clear();
}

}  // namespace orvex::Utils

ENGINE_DORMANT_COMPONENT(orvex::Utils::ProfilerLogHelper,
                         "nothing in the game uses it; the headless engine has no profiler to log");
