/*
 * Passes the start and end of the pause menu on to the drone swarm and keeps one bot alive across
 * scene loads. The pause hooks are static and look the swarm up at each call, so they need no bot
 * and do nothing without a swarm. The routines only wait.
 */
#include "online/TwitchBot.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "powerups/ControlInvaders.h"

namespace orvex {

void TwitchBot::PauseMenuStart()
{
    if (ControlInvaders* swarm = ControlInvaders::GetInstance()) swarm->PauseAll(true);
}

void TwitchBot::PauseMenuEnd()
{
    if (ControlInvaders* swarm = ControlInvaders::GetInstance()) swarm->PauseAll(false);
}

void TwitchBot::Start()
{
    if (s_instance && s_instance != this) {
        engine::Object::Destroy(gameObject());
        // Returning here keeps the duplicate from taking over s_instance or being kept across
        // scene loads.
        return;
    }
    s_instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

engine::Routine TwitchBot::ResetRainbow(float duration) { co_await engine::WaitForSeconds{duration}; }
engine::Routine TwitchBot::ResetColor(float duration) { co_await engine::WaitForSeconds{duration}; }
engine::Routine TwitchBot::ResetSpeed(float duration) { co_await engine::WaitForSeconds{duration}; }
engine::Routine TwitchBot::RegularEnableReload() { co_await engine::WaitForSeconds{enableReloadPeriod}; }

void TwitchBot::ResetStatics()
{
    s_instance = nullptr;
    active = debugZorbits = speedRunning = colorRunning = rainbowRunning = false;
    warpEnabled = speedEnabled = superEnabled = colorEnabled = rainbowEnabled = false;
    zorbitsMode = 0;
    speedRoutine = colorRoutine = rainbowRoutine = engine::RoutineHandle();
    bitsPool = 0;
    // Both optionals go back to holding no list at all, which is distinct from an empty one.
    currentInstalledSongs.reset();
    defaultColors.reset();
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(
    orvex::TwitchBot, "nothing in the game uses an instance: the chat bot is a shell and its pause hooks are static");
