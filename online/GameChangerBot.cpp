/*
 * Keeps one bot as the shared instance and offers two routines that do no more than raise a flag,
 * wait out connectionInterval and lower it again.
 */
#include "online/GameChangerBot.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"

namespace orvex {

void GameChangerBot::Start()
{
    if (s_instance && s_instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_instance = this;
}

void GameChangerBot::OnDestroy()
{
    // A duplicate that Start destroyed also ends here, so the pointer is cleared only by the bot
    // it refers to.
    if (s_instance == this) s_instance = nullptr;
}

engine::Routine GameChangerBot::Connect()
{
    connecting = true;
    co_await connectionInterval;
    connecting = false;
}

engine::Routine GameChangerBot::CreateSession()
{
    creatingSession = true;
    co_await connectionInterval;
    creatingSession = false;
}

void GameChangerBot::ResetStatics()
{
    s_instance = nullptr;
    active = connecting = creatingSession = sessionCreated = false;
    GameChangerInstance = nullptr;
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(
    orvex::GameChangerBot,
    "nothing in the game uses it: the audience-interaction bot is a shell that connects to nothing");
