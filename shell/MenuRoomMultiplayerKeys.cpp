#include "shell/MenuRoomMultiplayerKeys.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "selection/PlaylistManagementController.h"
#include "selection/menu/SongSelectionManager.h"
#include "ui/widgets/VRKey.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <string>

namespace orvex {

namespace {

engine::GameObject* Child(engine::GameObject* parent, const std::string& name)
{
    return engine::GameObject::CreateChild(parent, name);
}

engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text = "")
{
    auto* label = Child(parent, name)->AddComponent<engine::Text>();
    label->setText(text);
    return label;
}

}  // namespace

void BuildMultiplayerPanelKeys(SongSelectionManager* menu)
{
    engine::GameObject* lobby = menu->multiplayerLobbyPanel;
    menu->roomsPreloaderAnimation = Child(lobby, "RoomsPreloader");
    menu->noRoomsFoundLabel = Label(lobby, "NoRoomsFound", "No rooms found")->gameObject();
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
    VRKey::Make(lobby, "RefreshRoomsList", "Refresh", [menu] { menu->RefreshRoomsList(); });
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
