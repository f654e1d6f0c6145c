#pragma once

#include "engine/core/Behaviour.h"
#include "multiplayer/PlayerDecalData.h"

namespace orvex {

// The networked player of a room. The settings object hands every new badge of
// the local player to the current session player.
class OrvexSessionPlayer : public engine::Behaviour {
public:
    const PlayerDecalData& MultiplayerDecalData() const { return m_decalData; }
    void SetMultiplayerDecalData(const PlayerDecalData& decal) { m_decalData = decal; }

private:
    PlayerDecalData m_decalData;
};

}  // namespace orvex
