#include "multiplayer/MultiplayerPlayerItem.h"

#include "multiplayer/OrvexSessionPlayer.h"

namespace orvex {

void MultiplayerPlayerItem::ScrollCellIndex(int index) { searchIndex = index + 1; }
void MultiplayerPlayerItem::KickPlayer() {}
void MultiplayerPlayerItem::BanPlayer() {}
void MultiplayerPlayerItem::ChangeHost() {}
void MultiplayerPlayerItem::GlobalMute() {}
void MultiplayerPlayerItem::GlobalUnmute() {}
void MultiplayerPlayerItem::ChangeLocalVolume(bool) {}
void MultiplayerPlayerItem::ResetLocalVolume() {}
void MultiplayerPlayerItem::ToggleMuteLocalVolume() {}
bool MultiplayerPlayerItem::IsLocalVolumeMuted() const { return false; }

engine::GameObject* BuildMultiplayerPlayerRowTemplate(engine::Transform* parent)
{
    auto* row = engine::GameObject::Create("MultiplayerPlayerItem");
    row->transform()->SetParent(parent, false);
    row->AddComponent<MultiplayerPlayerItem>();
    return row;
}

}  // namespace orvex
