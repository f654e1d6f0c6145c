/*
 * Checks that the bot's static pause hooks stop a drone swarm and set it moving again, and that
 * pausing without a swarm does nothing.
 */
#include "online/TwitchBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "powerups/ControlInvaders.h"

#include <gtest/gtest.h>

namespace {

TEST(TwitchBotTest, ThePauseHooksHoldAndReleaseTheDroneSwarmAndNeedNone)
{
    engine::ResetEngine();
    orvex::TwitchBot::PauseMenuStart();  // no swarm: nothing to hold
    auto* swarm = engine::GameObject::Create("swarm")->AddComponent<orvex::ControlInvaders>();
    swarm->AddInvader("Easy");
    // A borrowed pointer: the swarm owns the script, so it must not be used after the reset.
    SpaceInvader::ControlMoveInvader* drone = swarm->central.scriptInvader.get();
    orvex::TwitchBot::PauseMenuStart();
    EXPECT_EQ(drone->speedTotal, 0);
    orvex::TwitchBot::PauseMenuEnd();
    EXPECT_EQ(drone->speedTotal, 1);
    engine::ResetEngine();
}

}  // namespace
