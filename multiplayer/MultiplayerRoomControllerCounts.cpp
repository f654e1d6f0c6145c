#include "multiplayer/MultiplayerRoomController.h"

#include "engine/services/RoomService.h"
#include "state/Game_InfoProvider.h"
#include "state/MenuRoomHooks.h"
#include "state/SessionPlayerState.h"

namespace orvex {

namespace {

constexpr std::uint8_t SetSelectedPowerups = 8;

}  // namespace

int MultiplayerRoomController::TotalNotReady() const
{
    const Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) return 0;
    const SessionPlayerState* host = info->GetCurrentSessionMaster();
    int total = 0;
    for (const auto& slot : info->SessionPlayers) {
        const SessionPlayerState* player = slot.get();
        if (player && player != host && !player->isSetAsReady) ++total;
    }
    return total;
}

void MultiplayerRoomController::SendSelectedPowerupsEvent()
{
    engine::RoomService::Instance().RaiseEvent(
        SetSelectedPowerups, RoomEvents::SelectedPowerupsItems(Game_InfoProvider::PowerupModeEnabled() != PowerupMode::None,
                                                         selectedPowerups),
        engine::ReceiverGroup::All, true);
}

void MultiplayerRoomController::HookMenu()
{
    auto& hooks = MenuRoomHooks::Get();
    hooks.totalNotReady = [] { return Instance ? Instance->TotalNotReady() : 0; };
    hooks.sendSelectedPowerupsEvent = [] {
        if (Instance) Instance->SendSelectedPowerupsEvent();
    };
}

}  // namespace orvex
