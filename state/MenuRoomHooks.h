#pragma once

namespace orvex {

// The room panel as the menu's room play key, lobby and scene hand-over and
// the power-up settings reach it, shown or not. MultiplayerRoomController's
// scene panel (multiplayer, placed in "1.Room" by BuildRoomPanel,
// shell/RoomPanelScene.cpp) answers as this once it has woken, the first
// time the room panel shows; without one the count is 0 and the rest is
// skipped. Main thread only.
class MenuRoomPanel {
public:
    virtual ~MenuRoomPanel() = default;
    // Players neither ready nor host.
    virtual int TotalNotReady() const = 0;
    // Sends the selected power-ups to the room.
    virtual void SendSelectedPowerupsEvent() = 0;
    // The lobby space leaves its joined-room state.
    virtual void ClearAvatarJoinedRoom() = 0;
    // Drops the player list's recycled cells before the menu scene goes.
    virtual void ClearRoomPlayerCells() = 0;
};

// The platform avatar switcher, kept across scenes: the texture quality its
// skinning needs while in a room, and the player's own quality back when the
// room is left. Avatar2Enabler (multiplayer, placed by PlaceAvatarSwitcher,
// shell/MenuRoomAvatars.cpp) answers as this while it lives; the scene
// flow's clearing of the scene singletons leaves it. Without one both are
// skipped.
class MenuAvatarTextures {
public:
    virtual ~MenuAvatarTextures() = default;
    virtual void SetTextureForGPUSkinning() = 0;
    virtual void RestoreTextureValue() = 0;
};

// The room's power-up settings panel as the room panel reaches it: its
// enable buttons follow the local player's role, and it shows the choice
// event 8 brought. PowerupSettingsPanel (powerups, placed in the room panel
// of "1.Room" by shell/MenuRoomPowerupPanel.cpp) answers as this while it is
// enabled; the scene flow's clearing of the scene singletons leaves it.
class PowerupPanelView {
public:
    virtual ~PowerupPanelView() = default;
    virtual void ShowEnableButtons() = 0;
    // After a received event 8 was applied; the host's own echo changes nothing.
    virtual void SyncPanelAfterEventReceived() = 0;
};

}  // namespace orvex
