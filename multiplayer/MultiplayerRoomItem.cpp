/*
 * Fills a cell of the room list from one room and switches its prompts as the cell is touched,
 * left, hidden or shown again. ScrollCellIndex takes a row from the provider's filterList and
 * hands it to Init, which keeps a copy in roomModel; the later handlers judge fullness by that
 * copy until the next Init. Using the cell passes searchIndex back to the provider, so the index
 * has to match the row that was drawn. A second component hands the cached lobby rooms to the
 * provider when enabled.
 */
#include "multiplayer/MultiplayerRoomItem.h"

#include "engine/core/CensusEntry.h"
#include "engine/ui/RichText.h"
#include "engine/util/Unicode.h"
#include "multiplayer/MultiplayerRoomProvider.h"
#include "state/Game_InfoProvider.h"
#include "state/RoomEvents.h"

#include <exception>

namespace orvex {

namespace {

// Peers' texts: their tags are dropped, so only ours style the label.
std::string Plain(const std::string& text) { return engine::RichText::Strip(text); }

std::string LevelText(const engine::Room& room)
{
    const auto& p = room.customProperties;
    // The type is tested before get, so a level of another type gives an empty text instead of an
    // exception.
    if (!p.is_object() || !p.contains(RoomKeys::RoomLevel) || !p[RoomKeys::RoomLevel].is_number_integer()) return {};
    switch (p[RoomKeys::RoomLevel].get<int>()) {
    case 1: return "<color=#979797>" + Game_InfoProvider::GetString("BEGINNER");
    case 2: return "<color=#979797>" + Game_InfoProvider::GetString("ADVANCED");
    default: return {};
    }
}

bool IsPlaying(const engine::Room& room)
{
    const auto& p = room.customProperties;
    return p.is_object() && p.contains(RoomKeys::IsPlaying) && p[RoomKeys::IsPlaying].is_boolean() &&
           p[RoomKeys::IsPlaying].get<bool>();
}

void Show(engine::Handle<engine::GameObject>& object, bool on)
{
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

std::string MultiplayerRoomItem::ShortName(const std::string& name)
{
    // Length is counted in code points, not bytes, so the cut can't split a multi-byte character.
    // A name of 20 stays whole; one of 21 becomes 17 plus three dots.
    const std::u32string chars = engine::RichText::DecodeUtf8(name);
    if (chars.size() <= 20) return name;
    return engine::RichText::EncodeUtf8(chars.substr(0, 17)) + "...";
}

// Without a room this is false, so a caller that needs a room must test roomModel as well.
bool MultiplayerRoomItem::RoomFull() const { return roomModel && roomModel->playerCount() >= roomModel->maxPlayers; }

void MultiplayerRoomItem::ShowSpots(bool spots)
{
    Show(spotsAvailablePromt, spots);
    Show(fullsPromt, !spots);
}

void MultiplayerRoomItem::Init(const engine::Room& room, int index)
{
    roomModel = room;
    resultName = room.name;
    searchIndex = index;
    const std::string name = ShortName(Plain(room.name));
    if (roomNameLabel) roomNameLabel->setText(name + " " + LevelText(room));
    // A cell is filled again for other rows, so the host is blanked first; a room without a host
    // name would otherwise show the previous one's.
    if (hostLabel) hostLabel->setText("");
    if (spotsFillLabel)
        spotsFillLabel->setText(std::to_string(room.playerCount()) + "/" + std::to_string(room.maxPlayers));
    const std::string status =
        "<color=#979797>" + Game_InfoProvider::GetString(IsPlaying(room) ? "roomStatusPlaying" : "roomStatusReady");
    // With 3 players and 8 places, the fill label reads 3/8 and this one starts with 5.
    if (spotsAvailableLabel) {
        spotsAvailableLabel->setText(std::to_string(room.maxPlayers - room.playerCount()) + " " +
                                     Game_InfoProvider::GetString("labelMulSpots") + "\n" + status);
    }
    ShowSpots(room.playerCount() < room.maxPlayers);
    if (CoverImage) CoverImage->setSprite(room.isOpen ? PublicImage : PrivateImage);
    if (engine::Interactable* cell = interactable.get()) {
        // Init runs again for each row the cell takes; without this Clear, handlers would pile up
        // and one use would click several times.
        cell->InteractableObjectUsed.Clear();
        cell->InteractableObjectUsed.Add(
            [this](engine::Interactable&, const engine::InteractableEventArgs&) { OnUseAction(); });
    }
    const auto& p = room.customProperties;
    if (hostLabel && p.is_object() && p.contains(RoomKeys::HostUsername) && p[RoomKeys::HostUsername].is_string()) {
        const std::string host = Plain(p[RoomKeys::HostUsername].get<std::string>());
        // A name made only of tags is empty once stripped, and the label then stays blank.
        if (!host.empty()) {
            hostLabel->setText("<color=#9A9292>" + Game_InfoProvider::GetString("Host") + "</color> <color=#53D2FF>" +
                               host + "</color>");
        }
    }
}

void MultiplayerRoomItem::ScrollCellIndex(int idx)
{
    MultiplayerRoomProvider* provider = MultiplayerRoomProvider::GetInstance();
    if (!provider) return;
    try {
        // A negative idx turns into a huge size_t, so at() throws for it just as for an index past
        // the end.
        Init(provider->filterList.at(static_cast<std::size_t>(idx)), idx);
    } catch (const std::exception&) {
    }
}

void MultiplayerRoomItem::OnUseAction()
{
    if (RoomFull()) return;
    if (MultiplayerRoomProvider* provider = MultiplayerRoomProvider::GetInstance())
        provider->OnItemClicked(searchIndex);
}

void MultiplayerRoomItem::OnTouch()
{
    isBeignTouched = true;
    Show(hoverObject, true);
    // The join prompt replaces the free places only in a room with space; a full one keeps its
    // full prompt.
    if (roomModel && !RoomFull()) {
        Show(joinPromt, true);
        Show(spotsAvailablePromt, false);
    }
}

void MultiplayerRoomItem::OnUntouch()
{
    isBeignTouched = false;
    ClearRoomItemHightlights();
}

void MultiplayerRoomItem::ClearRoomItemHightlights()
{
    Show(hoverObject, false);
    Show(joinPromt, false);
    ShowSpots(roomModel && !RoomFull());
}

void MultiplayerRoomItem::LateUpdate()
{
    // Turns off a highlight that is still showing although no touch is flagged.
    if (!isBeignTouched && hoverObject && hoverObject->activeSelf()) ClearRoomItemHightlights();
}

void MultiplayerRoomItem::OnEnable()
{
    // OnDisable hid both prompts, so one has to be chosen again here.
    if (roomModel) ShowSpots(!RoomFull());
}

void MultiplayerRoomItem::OnDisable()
{
    Show(hoverObject, false);
    Show(spotsAvailablePromt, false);
    Show(fullsPromt, false);
    Show(joinPromt, false);
    isBeignTouched = false;
}

void MultiplayerRoomItem::OnDestroy()
{
    roomNameLabel = nullptr;
    hostLabel = nullptr;
    spotsFillLabel = nullptr;
    spotsAvailableLabel = nullptr;
}

void MultiplayerRoomListResfresh::OnEnable()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    MultiplayerRoomProvider* provider = MultiplayerRoomProvider::GetInstance();
    // Without a cache the provider isn't called and its list stays as it is.
    if (info && info->LobbyRoomsCache && provider) provider->PopulateRooms(info->ChacheRoomsCacheToArray());
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::MultiplayerRoomItem);
ENGINE_COMPONENT(orvex::MultiplayerRoomListResfresh);
