#include "multiplayer/SessionPlayerScene.h"

#include "charts/SongListMenu.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingletons.h"
#include "state/Game_InfoProvider.h"
#include "state/RunningSong.h"

#include <mutex>

namespace orvex {

bool SessionPlayerScene::MenuSceneUp() { return engine::SceneSingletons::Find<SongListSortPanel>() != nullptr; }

bool SessionPlayerScene::DriverUp() { return engine::SceneSingletons::Find<RunningSong>() != nullptr; }

SessionPlayerState* SessionPlayerScene::LocalSessionPlayer()
{
    return Game_InfoProvider::s_instance ? Game_InfoProvider::s_instance->CurrentSessionPlayerState() : nullptr;
}

SessionPlayerHooks& SessionPlayerHooks::Get()
{
    static SessionPlayerHooks hooks;
    static std::once_flag hooked;
    std::call_once(hooked, [] { engine::Runtime::AddResetHandler([] { SessionPlayerHooks::Reset(); }); });
    return hooks;
}

void SessionPlayerHooks::Reset() { Get() = SessionPlayerHooks{}; }

}  // namespace orvex

ENGINE_COMPONENT(orvex::SessionVoiceView);

ENGINE_HOOK("SessionPlayerHooks::allowMultiplayerAvatarView",
            orvex::SessionPlayerHooks::Get().allowMultiplayerAvatarView);
ENGINE_DORMANT_HOOK(
    "SessionPlayerHooks::pushToTalk",
    "an extra listener: the player's own voice step runs push-to-talk each frame, and nothing else listens to it",
    orvex::SessionPlayerHooks::Get().pushToTalk);
ENGINE_DORMANT_HOOK("SessionPlayerHooks::controllerButton",
                    "an extra listener: the player's own voice and power-up handlers take the controller buttons, and "
                    "nothing else listens to them",
                    orvex::SessionPlayerHooks::Get().controllerButton);
ENGINE_DORMANT_HOOK("SessionPlayerHooks::activatePowerup",
                    "an override: without it the running song's driver fires the power-up, and nothing replaces that",
                    orvex::SessionPlayerHooks::Get().activatePowerup);
