#include "online/TwitchBot.h"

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

}  // namespace orvex
