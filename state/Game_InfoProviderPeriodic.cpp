#include "state/Game_InfoProvider.h"

#include "engine/core/Time.h"

namespace orvex {

void Game_InfoProvider::LateUpdate()
{
    // Only the first instance keeps time; a copy is on its way out.
    if (s_instance != this) return;
    const float dt = engine::Time::deltaTime();

    if (orvexSettings && periodicTasks.TickWaterBreak(orvexSettings->WaterBreakTimer, dt)) ShowWaterBreak = true;
    periodicTasks.TickTally(doTallyWinners, dt, [this] { TallyingWinners(); });
}

void Game_InfoProvider::checkInternetConnection()
{
    m_internetCheck.Start(internetCheckUrl, [](bool connected, const std::string& error) {
        HasInternetConection = connected;
        if (!connected) WriteToLogFile("No internet connection " + error);
    });
}

}  // namespace orvex
