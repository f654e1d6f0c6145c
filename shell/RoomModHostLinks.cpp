#include "shell/RoomModHostLinks.h"

#include "chartdata/Chart.h"
#include "charts/OrvexsFinder.h"
#include "shell/Room_SceneManager.h"
#include "shell/Util_ModFinder.h"
#include "ui/recordroom/Util_SongFinder.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orvex {

namespace {

bool RoomActive() { return Room_SceneManager::ImActive(); }

// The menu room's colours and list; with the record-player room's song
// finder, its list is the mods' list, and mods refresh and select that
// room's songs. Stateless: each call reads the room and the finder that live
// now, so nothing dangles once either goes away.
class RoomModHostLinks final : public ModHostRoom, public FilterListGate {
public:
    std::optional<std::array<engine::Color, 4>> RoomColors() override
    {
        using R = Room_SceneManager;
        if (!RoomActive()) return std::nullopt;
        return std::array<engine::Color, 4>{R::DefaultIndicatorColorLeft, R::DefaultIndicatorColorRight,
                                            R::OneHandSpecialIndicatorColor, R::TwoHandSpecialIndicatorColor};
    }

    // The room's own list is complete once the library has loaded its files.
    bool LoadComplete() override
    {
        if (Util_SongFinder::IsInitialized()) return RoomActive() && Util_SongFinder::LoadComplete();
        return RoomActive() && OrvexsFinder::FilesLoaded();
    }

    // Empty once the room is gone, whatever finder outlives it.
    std::vector<std::shared_ptr<Chart>> TrackList() override
    {
        Room_SceneManager* room = Room_SceneManager::s_instance;
        if (!room) return {};
        if (const auto* list = Util_SongFinder::TrackList()) return *list;
        return room->SongCharts ? room->SongCharts() : std::vector<std::shared_ptr<Chart>>{};
    }

    void DoListRefresh(std::function<void()> onComplete, bool openMenu) override
    {
        Util_SongFinder::DoListRefresh(std::move(onComplete), openMenu);
    }

    void SetCurrentSong(int index) override { Util_SongFinder::SetCurrentSong(index); }

    // A mod's new filter list waits while the finder builds its own list.
    bool FilterListBusy() const override
    {
        return Util_SongFinder::IsInitialized() && !Util_SongFinder::LoadComplete();
    }
};

}  // namespace

void LinkRoomToModHost()
{
    static RoomModHostLinks links;
    Util_ModFinder::room = &links;
    OrvexsFinder::filterListGate = &links;
}

}  // namespace orvex
