#pragma once

namespace orvex {

// Whether a mod's new filter list must wait: the record-player room's song
// finder is still building its own list from the old one. Answered by the
// room's mod host links (shell/RoomModHostLinks.cpp), which `Room_SceneManager`
// hands to `OrvexsFinder::filterListGate` when it wakes (BuildMenuRoom places
// it in "1.Room 2").
class FilterListGate {
public:
    virtual ~FilterListGate() = default;
    virtual bool FilterListBusy() const = 0;
};

}  // namespace orvex
