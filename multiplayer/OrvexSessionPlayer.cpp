#include "multiplayer/OrvexSessionPlayer.h"

#include "engine/services/RoomService.h"

namespace orvex {

void OrvexSessionPlayer::Awake()
{
    if (isMine) LocalPlayerInstance = this;
}

void OrvexSessionPlayer::OnDestroy()
{
    if (LocalPlayerInstance == this) LocalPlayerInstance = nullptr;
}

void OrvexSessionPlayer::NormalizeMe()
{
    if (this != LocalPlayerInstance) return;
    isMuted = true;
    engine::RoomService::Instance().SetVoiceTransmitEnabled(false);
}

}  // namespace orvex
