/*
 * Sends and receives a player's badge through DecalData and SetDecalData, which use the session
 * player while its handle resolves and this component's own copy otherwise.
 */
#include "multiplayer/SessionPlayerDecalObservable.h"

#include "engine/core/CensusEntry.h"
#include "multiplayer/AvatarObservableTransform.h"
#include "multiplayer/OrvexSessionPlayer.h"

namespace orvex {

PlayerDecalData SessionPlayerDecalObservable::DecalData() const
{
    if (OrvexSessionPlayer* player = sessionPlayer.get()) return player->MultiplayerDecalData();
    return m_ownDecal;
}

void SessionPlayerDecalObservable::SetDecalData(const PlayerDecalData& decal)
{
    if (OrvexSessionPlayer* player = sessionPlayer.get())
        player->SetMultiplayerDecalData(decal);
    else
        m_ownDecal = decal;
}

void SessionPlayerDecalObservable::Start() { WarnUnlessObserved(*this, this, "SessionPlayerDecalObservable"); }

void SessionPlayerDecalObservable::OnSerializeView(engine::RoomStream& stream)
{
    OrvexSessionPlayer* player = sessionPlayer.get();
    // Tested before the direction is known, so during a song a copy neither writes nor takes a
    // badge.
    if (player && player->inGame) return;
    if (stream.IsWriting()) {
        stream.SendNext(DecalData().ToRoomValue());
        return;
    }
    auto item = stream.ReceiveNext<nlohmann::json>();
    // A value that is absent or does not convert leaves the current badge unchanged.
    if (!item) return;
    if (auto decal = PlayerDecalData::FromRoomValue(*item)) SetDecalData(*decal);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::SessionPlayerDecalObservable);
