#pragma once

#include <functional>

namespace orvex {

// What the menu's lobby, room and challenge keys ask of parts above the menu
// (the room controller, the avatar platform, the platform avatar switcher,
// the online challenge start).
// Each is empty until that part sets it; an empty one is skipped. Every
// engine reset empties them.
struct MenuRoomHooks {
    // The room controller: players neither ready nor host (none without it).
    std::function<int()> totalNotReady;
    // The room controller: sends the selected power-ups to the room.
    std::function<void()> sendSelectedPowerupsEvent;
    // The avatar platform controller leaves its joined-room state.
    std::function<void()> clearAvatarJoinedRoom;
    // The platform avatar switcher: the texture quality its skinning needs
    // while in a room, and the player's own quality back when the room is left.
    std::function<void()> setTextureForGPUSkinning;
    std::function<void()> restoreTextureValue;
    // The room's power-up settings panel: its enable buttons follow the
    // local player's role, and it shows the choice event 8 brought.
    std::function<void()> showPowerupEnableButtons;
    std::function<void()> syncPowerupPanelAfterEvent;
    // The room panel drops its player list's recycled cells before the menu
    // scene goes.
    std::function<void()> clearRoomPlayerCells;

    static MenuRoomHooks& Get();
    static void Reset();
};

}  // namespace orvex
