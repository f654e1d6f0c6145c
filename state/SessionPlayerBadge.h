#pragma once

#include "engine/core/Behaviour.h"
#include "state/PlayerDecalData.h"

namespace orvex {

// What the state object knows of the local player's networked object in a
// room: the badge it carries. The state object hands every new badge of the
// player to it; OrvexSessionPlayer (the rooms) derives from this.
class SessionPlayerBadge : public engine::Behaviour {
public:
    const PlayerDecalData& MultiplayerDecalData() const { return m_decalData; }
    void SetMultiplayerDecalData(const PlayerDecalData& decal) { m_decalData = decal; }

private:
    PlayerDecalData m_decalData;
};

}  // namespace orvex
