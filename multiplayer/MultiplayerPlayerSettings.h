#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace orvex {

class MultiplayerPlayerItem;

// The one panel a player row's settings button opens for that player: local
// mute and voice volume, and for the host the room-wide mute and the ban.
// Every action goes through the row.
class MultiplayerPlayerSettings : public engine::Behaviour {
public:
    void Show(MultiplayerPlayerItem* playerItem);
    void Hide();
    // Closes the panel when open (whichever row asks), else shows the row.
    void Toggle(MultiplayerPlayerItem* playerItem);
    void UpdatePanel();

    MultiplayerPlayerItem* PlayerItem() const { return m_playerItem.get(); }

private:
    engine::Handle<MultiplayerPlayerItem> m_playerItem;
    bool m_active = false;
};

}  // namespace orvex
