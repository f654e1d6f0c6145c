#include "shell/MenuRoomLobbyList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "multiplayer/MultiplayerRoomItem.h"
#include "multiplayer/MultiplayerRoomProvider.h"
#include "selection/menu/SongSelectionManager.h"
#include "shell/MenuRoomLayout.h"
#include "shell/SceneKit.h"
#include "ui/LoopScrollArrowController.h"
#include "ui/widgets/LocalizationHelper.h"
#include "ui/widgets/VRKey.h"

#include <functional>
#include <string>

namespace orvex {

namespace {

using kit::Child;
using kit::Key;

// A room cell is as long as a song cell and as tall; the list's units are
// tenths of a metre, as the song list's.
constexpr float ROOM_CELL_WIDTH = SONG_CELL_WIDTH;
constexpr int ROOM_ROWS = 5;
// The list's top edge, under the lobby's three rows of keys.
constexpr float ROOM_LIST_TOP = 0.1f;
const engine::Color ROOM_FULL_MARK{0.8f, 0.2f, 0.2f, 1.0f};

// The cells' texts are five times the size, so a cell's lines fill it.
engine::Text* CellLabel(engine::GameObject* parent, const std::string& name)
{
    auto* label = Child(parent, name)->AddComponent<engine::Text>();
    label->setFontSize(label->fontSize() * 5.0f);
    return label;
}

engine::GameObject* Mark(engine::GameObject* parent, const std::string& name, engine::Color color, float width)
{
    engine::GameObject* mark = Child(parent, name);
    mark->AddComponent<engine::RectTransform>()->sizeDelta = {width, 1.0f};
    mark->AddComponent<engine::Image>()->setColor(color);
    mark->SetActive(false);
    return mark;
}

engine::GameObject* MakeRoomCell()
{
    auto* cell = engine::GameObject::Create("RoomCell");
    auto* item = cell->AddComponent<MultiplayerRoomItem>();
    cell->AddComponent<engine::RectTransform>()->sizeDelta = {ROOM_CELL_WIDTH, 1.0f};
    cell->AddComponent<engine::Image>()->setColor(SONG_CELL_FACE);
    item->CoverImage = Child(cell, "Cover")->AddComponent<engine::Image>();
    item->roomNameLabel = CellLabel(cell, "Name");
    item->hostLabel = CellLabel(cell, "Host");
    item->spotsFillLabel = CellLabel(cell, "Players");
    // The free places and the status show unless the room is full or touched.
    item->spotsAvailablePromt = Child(cell, "SpotsPrompt");
    item->spotsAvailableLabel = CellLabel(item->spotsAvailablePromt.get(), "Spots");
    item->fullsPromt = Mark(cell, "FullPrompt", ROOM_FULL_MARK, 0.3f);
    item->hoverObject = Mark(cell, "Highlight", SONG_CELL_HIGHLIGHT, ROOM_CELL_WIDTH);
    item->joinPromt = Mark(cell, "JoinPrompt", SONG_CELL_HIGHLIGHT, 0.3f);
    // The laser touches and uses a cell like a key; the cell binds its use itself.
    cell->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(ROOM_CELL_WIDTH, 1.0f, 0.2f));
    auto* use = cell->AddComponent<engine::Interactable>();
    use->isUsable = true;
    use->pointerActivatesUseAction = true;
    use->InteractableObjectTouched.Add(
        [item](engine::Interactable&, const engine::InteractableEventArgs&) { item->OnTouch(); });
    use->InteractableObjectUntouched.Add(
        [item](engine::Interactable&, const engine::InteractableEventArgs&) { item->OnUntouch(); });
    item->interactable = use;
    return cell;
}

}  // namespace

MultiplayerRoomProvider* PlaceLobbyRoomList(engine::GameObject* root, SongSelectionManager* menu)
{
    engine::GameObject* lobby = menu->multiplayerLobbyPanel;
    auto* provider = Child(root, "[MultiplayerRoomProvider]")->AddComponent<MultiplayerRoomProvider>();

    engine::GameObject* listObject = Child(lobby, "RoomList");
    listObject->AddComponent<engine::RectTransform>();
    listObject->transform()->SetLocalPosition(engine::Vector3(MENU_PANEL_LEFT, ROOM_LIST_TOP, 0.0f));
    listObject->transform()->SetLocalScale(engine::Vector3(SONG_LIST_SCALE, SONG_LIST_SCALE, SONG_LIST_SCALE));
    auto* list = listObject->AddComponent<engine::RecycledList>();
    list->viewportSize = static_cast<float>(ROOM_ROWS);
    list->crossCellSize = ROOM_CELL_WIDTH;
    list->cellFactory = MakeRoomCell;
    provider->targetScroll = list;
    // Shown with the lobby: the rooms the lobby already listed show at once.
    listObject->AddComponent<MultiplayerRoomListResfresh>();

    auto* arrows = listObject->AddComponent<LoopScrollArrowController>();
    arrows->loopScroll = list;
    arrows->stepCount = ROOM_ROWS;
    arrows->hideArrowsAutomatically = true;
    arrows->upArrowGameObject = Key(lobby, "ScrollUp", "labelNext", [arrows] { arrows->ScrollUp(); }).object;
    arrows->downArrowGameObject = Key(lobby, "SrollDown", "labelPrevious", [arrows] { arrows->SrollDown(); }).object;
    provider->scrollArrowsController = arrows;
    return provider;
}

}  // namespace orvex
