#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/services/NetworkView.h"
#include "state/PlayerDecalData.h"

namespace orvex {

class OrvexSessionPlayer;

// The badge stream of a room player: while the player is not in a song the
// owner writes its badge (custom type 0) and every other copy takes the one
// it reads. The badge itself is the session player's.
class SessionPlayerDecalObservable : public engine::Behaviour, public engine::StreamObserver {
public:
    engine::Handle<OrvexSessionPlayer> sessionPlayer;

    PlayerDecalData DecalData() const;
    void SetDecalData(const PlayerDecalData& decal);

    void OnSerializeView(engine::RoomStream& stream) override;

protected:
    void Start() override;

private:
    PlayerDecalData m_ownDecal;  // without a session player
};

}  // namespace orvex
