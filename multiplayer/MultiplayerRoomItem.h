#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"

#include <memory>
#include <optional>
#include <string>

namespace orvex {

// One cell of the lobby's room list: the name with its level, the host, the
// places taken and free, whether a song plays, and the public or private
// cover. Names from other players have their text styling tags removed, so no
// room can restyle the menu. Using the cell joins the room unless it is full.
class MultiplayerRoomItem : public engine::Behaviour, public engine::IRecycledCell {
public:
    engine::Handle<engine::Text> roomNameLabel;
    engine::Handle<engine::Text> hostLabel;
    engine::Handle<engine::Text> spotsFillLabel;
    engine::Handle<engine::Text> spotsAvailableLabel;
    engine::Handle<engine::Image> CoverImage;
    std::shared_ptr<engine::Sprite> PublicImage;
    std::shared_ptr<engine::Sprite> PrivateImage;
    engine::Handle<engine::GameObject> hoverObject;
    engine::Handle<engine::Interactable> interactable;
    engine::Handle<engine::GameObject> spotsAvailablePromt;
    engine::Handle<engine::GameObject> fullsPromt;
    engine::Handle<engine::GameObject> joinPromt;
    std::string resultName;
    int searchIndex = 0;
    bool isBeignTouched = false;
    std::optional<engine::Room> roomModel;

    void Init(const engine::Room& room, int index);
    // The scroll list asks the cell to show row idx; a row that is not there
    // leaves the cell as it was.
    void ScrollCellIndex(int idx) override;
    void OnUseAction();
    void OnTouch();
    void OnUntouch();
    void ClearRoomItemHightlights();

    // A shown name: over 20 characters it is cut to 17 and "...".
    static std::string ShortName(const std::string& name);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    bool RoomFull() const;
    void ShowSpots(bool spots);
};

// Refills the room list from the lobby cache whenever its object is shown.
class MultiplayerRoomListResfresh : public engine::Behaviour {
protected:
    void OnEnable() override;
};

}  // namespace orvex
