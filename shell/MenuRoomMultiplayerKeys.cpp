#include "shell/MenuRoomMultiplayerKeys.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "selection/PlaylistManagementController.h"
#include "selection/menu/SongSelectionManager.h"
#include "shell/SceneKit.h"
#include "ui/widgets/KeyAvailability.h"
#include "ui/widgets/VRKey.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <string>

namespace orvex {

namespace {

using kit::Child;
using kit::Label;

// How long a refresh's preloader stands at least, so a player sees the refresh happen.
constexpr float REFRESH_SHOWN = 0.4f;

// The lobby lists its rooms from what the room service already told it, so
// a refresh answers within a frame and would show no sign of itself: its
// preloader stands a moment however soon the answer comes, and the answer
// (the rooms' cells, or "No rooms found") shows with it or after it.
engine::Routine HoldThePreloader(engine::Handle<SongSelectionManager> shown)
{
    bool answered = false, none = false;
    for (float waited = 0.0f; waited < REFRESH_SHOWN; waited += engine::Time::deltaTime()) {
        SongSelectionManager* menu = shown.get();
        if (!menu || !menu->roomsPreloaderAnimation) co_return;
        engine::GameObject* label = menu->noRoomsFoundLabel;
        if (!menu->roomsPreloaderAnimation->activeSelf()) {
            answered = true;
            none = label && label->activeSelf();
            menu->roomsPreloaderAnimation->SetActive(true);
            if (label) label->SetActive(false);
        }
        co_await engine::NextFrame{};
    }
    SongSelectionManager* menu = shown.get();
    // Still loading: the load's own answer ends the preloader.
    if (!answered || !menu || !menu->roomsPreloaderAnimation) co_return;
    menu->roomsPreloaderAnimation->SetActive(false);
    if (menu->noRoomsFoundLabel) menu->noRoomsFoundLabel->SetActive(none);
}

}  // namespace

void BuildMultiplayerPanelKeys(SongSelectionManager* menu)
{
    engine::GameObject* lobby = menu->multiplayerLobbyPanel;
    menu->roomsPreloaderAnimation = Child(lobby, "RoomsPreloader");
    // The list's two answers while it has no rooms to show, one a time in the list's place.
    engine::Text* looking = Label(menu->roomsPreloaderAnimation, "Label", "Looking for rooms...");
    engine::Text* none = Label(lobby, "NoRoomsFound", "No rooms found");
    for (engine::Text* line : {looking, none}) {
        engine::RectTransform::Of(line->gameObject())->sizeDelta = {1.2f, 0.08f};
        line->fitToRect = true;
    }
    menu->noRoomsFoundLabel = none->gameObject();
    menu->noRoomsFoundLabel->SetActive(false);
    menu->roomLoadErrorLabel = Label(lobby, "RoomLoadError")->gameObject();
    menu->roomLoadErrorLabel->SetActive(false);

    // The filter keys pass the values FilterRoomList reads: 2 private,
    // 1 public, anything else every room.
    struct FilterKey {
        const char* label;
        int value;
        MenuKeyLook* SongSelectionManager::*look;
    };
    const FilterKey filters[] = {{"All", 0, &SongSelectionManager::multiplayerAllFilter},
                                 {"Private", 2, &SongSelectionManager::multiplayerPrivateFilter},
                                 {"Public", 1, &SongSelectionManager::multiplayerPublicFilter}};
    for (const FilterKey& filter : filters) {
        VRKey key = VRKey::Make(lobby, "FilterRoomList(" + std::to_string(filter.value) + ")", filter.label,
                                [menu, value = filter.value] { menu->FilterRoomList(value); });
        menu->*filter.look = key.helper;
    }
    VRKey refresh = VRKey::Make(lobby, "RefreshRoomsList", "Refresh", [menu] {
        menu->RefreshRoomsList();
        if (menu->isActiveAndEnabled())
            menu->StartCoroutine(HoldThePreloader(engine::Handle<SongSelectionManager>(menu)));
    });
    // While the list is still being looked for, another look could show nothing new.
    Utils::KeyAvailability::On(refresh.object,
                               [preloader = engine::Handle<engine::GameObject>(menu->roomsPreloaderAnimation)] {
                                   return !preloader || !preloader->activeSelf();
                               });
    VRKey::Make(lobby, "ShowSearchKeyboardMultiplayerLobby", "Search",
                [menu] { menu->ShowSearchKeyboardMultiplayerLobby(); });
    VRKey::Make(lobby, "ShowCreateMultiplayerRoomKeyboard", "Create Room",
                [menu] { menu->ShowCreateMultiplayerRoomKeyboard(); });
    VRKey::Make(lobby, "ShowPrivateRoomKeyboardMultiplayerRoomAccess", "Private Room",
                [menu] { menu->ShowPrivateRoomKeyboardMultiplayerRoomAccess(); });
    VRKey::Make(lobby, "TryToJoinRandomRoom", "Random Room", [menu] { menu->TryToJoinRandomRoom(); });

    engine::GameObject* room = menu->multiplayerRoomPanel;
    VRKey::Make(room, "MultiplayerRoomPlayButtonAction", "Play", [menu] { menu->MultiplayerRoomPlayButtonAction(); });
    VRKey::Make(room, "BackToMultiplayerLobby", "Back", [menu] { menu->BackToMultiplayerLobby(); });
    menu->audioPreviewMultiplayerLabel = Label(room, "PreviewVolume");

    menu->kickedErrorLabel = Label(menu->passwordCheckKick, "Message");
    menu->gameStartCounterLabel = Label(menu->passwordCheckStartCounter, "Counter");
    // Not all ready: pressing play again from this view starts anyway.
    VRKey::Make(menu->passwordCheckNotAllReady, "MultiplayerRoomPlayButtonAction", "Play",
                [menu] { menu->MultiplayerRoomPlayButtonAction(); });
}

void BuildNonStopKeys(SongSelectionManager* menu)
{
    engine::GameObject* pack = menu->packInfoPanel;
    // The panel shows a pack or, when one is open, a playlist: the key plays
    // whichever it shows.
    VRKey play = VRKey::Make(pack, "PlayNonStopList", "Non Stop", [menu] {
        const PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
        menu->PlayNonStopList(playlists && playlists->currentPlaylistIndex >= 0);
    });
    menu->packInfoNonStopbuttonObject = play.object;
    menu->packInfoNonStopbutton = play.helper;
    VRKey shuffle = VRKey::Make(pack, "ToggleNonStopShuffle", "Shuffle", [menu] { menu->ToggleNonStopShuffle(); });
    // Marked while shuffle is on, and pressed again to switch it off.
    shuffle.helper->RemoveColiderOnInactive = false;
    menu->packInfoNonStopbuttonShuffleObject = shuffle.object;
    menu->packInfoNonStopbuttonShuffle = shuffle.helper;
}

}  // namespace orvex
