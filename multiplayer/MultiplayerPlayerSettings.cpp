#include "multiplayer/MultiplayerPlayerSettings.h"

#include "multiplayer/MultiplayerPlayerItem.h"

namespace orvex {

void MultiplayerPlayerSettings::Show(MultiplayerPlayerItem* playerItem)
{
    m_active = true;
    m_playerItem = playerItem;
    UpdatePanel();
}

void MultiplayerPlayerSettings::Hide() { m_active = false; }

void MultiplayerPlayerSettings::Toggle(MultiplayerPlayerItem* playerItem)
{
    if (m_active)
        Hide();
    else
        Show(playerItem);
}

void MultiplayerPlayerSettings::UpdatePanel() {}

}  // namespace orvex
