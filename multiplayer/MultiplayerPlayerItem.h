#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/RecycledList.h"

namespace orvex {

class OrvexSessionPlayer;

// A row of the room panel's player list: one session player, with the host's
// kick, ban, host-change and mute controls and the local voice volume. The
// list tells it its cell index; it shows the room panel's filterPlayers at
// that index, numbered from 1.
class MultiplayerPlayerItem : public engine::Behaviour, public engine::IRecycledCell {
public:
    engine::Handle<OrvexSessionPlayer> baseClient;
    int searchIndex = 0;

    void ScrollCellIndex(int index) override;

    // --- row actions ---
    void KickPlayer();
    void BanPlayer();
    void ChangeHost();
    void GlobalMute();
    void GlobalUnmute();
    // Steps this player's stored voice volume by 0.1 within 0..1.
    void ChangeLocalVolume(bool increment);
    // Stored volume 1, the voice source unmuted.
    void ResetLocalVolume();
    void ToggleMuteLocalVolume();
    bool IsLocalVolumeMuted() const;
};

// The row the room panel's list copies for its cells.
engine::GameObject* BuildMultiplayerPlayerRowTemplate(engine::Transform* parent);

}  // namespace orvex
