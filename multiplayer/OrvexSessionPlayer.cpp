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

void OrvexSessionPlayer::ForceMuteMe()
{
    if (this != LocalPlayerInstance) return;
    engine::RoomService& rooms = engine::RoomService::Instance();
    m_wasTransmitting = rooms.voiceTransmitEnabled();
    rooms.SetVoiceTransmitEnabled(false);
}

void OrvexSessionPlayer::ForceUnMuteMe()
{
    if (this != LocalPlayerInstance || isMuted) return;
    engine::RoomService::Instance().SetVoiceTransmitEnabled(m_wasTransmitting);
}

}  // namespace orvex
