#pragma once

#include "engine/math/Color.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvex {

struct Chart;

// What the mod host reads of the menu room and its song finder: the note
// colours, the song list and whether it is ready, and the refresh and select
// calls mods make. Answered by the room's mod host links (shell/RoomModHostLinks.cpp),
// which `Room_SceneManager` hands to `Util_ModFinder::room` when it wakes
// (BuildMenuRoom places it in "1.Room 2").
class ModHostRoom {
public:
    virtual ~ModHostRoom() = default;
    // The four indicator colours (left, right, one-hand special, both-hand
    // special) while the room lives.
    virtual std::optional<std::array<engine::Color, 4>> RoomColors() = 0;
    virtual bool LoadComplete() = 0;
    virtual std::vector<std::shared_ptr<Chart>> TrackList() = 0;
    virtual void DoListRefresh(std::function<void()> onComplete, bool openMenu) = 0;
    virtual void SetCurrentSong(int index) = 0;
};

}  // namespace orvex
