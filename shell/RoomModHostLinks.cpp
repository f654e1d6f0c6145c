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

// With the record-player room's song finder, its list is the mods' list;
// the menu controller's room keeps the library's.
void LinkRecordRoomFinder()
{
    auto& link = Util_ModFinder::songFinder;
    auto libraryLoaded = link.LoadComplete;
    auto libraryList = link.TrackList;
    link.LoadComplete = [libraryLoaded] {
        if (Util_SongFinder::IsInitialized()) return RoomActive() && Util_SongFinder::LoadComplete();
        return libraryLoaded && libraryLoaded();
    };
    link.TrackList = [libraryList] {
        if (const auto* list = Util_SongFinder::TrackList()) return *list;
        return libraryList ? libraryList() : std::vector<std::shared_ptr<Chart>>{};
    };
    link.DoListRefresh = [](std::function<void()> onComplete, bool openMenu) {
        Util_SongFinder::DoListRefresh(std::move(onComplete), openMenu);
    };
    link.SetCurrentSong = [](int index) { Util_SongFinder::SetCurrentSong(index); };
    OrvexsFinder::FilterListBusy = [] { return Util_SongFinder::IsInitialized() && !Util_SongFinder::LoadComplete(); };
}

}  // namespace

void LinkRoomToModHost()
{
    using R = Room_SceneManager;
    Util_ModFinder::roomColors = []() -> std::optional<std::array<engine::Color, 4>> {
        if (!RoomActive()) return std::nullopt;
        return std::array<engine::Color, 4>{R::DefaultIndicatorColorLeft, R::DefaultIndicatorColorRight,
                                            R::OneHandSpecialIndicatorColor, R::TwoHandSpecialIndicatorColor};
    };
    // The room's list is complete once the library has loaded its files.
    Util_ModFinder::songFinder.LoadComplete = [] { return RoomActive() && OrvexsFinder::FilesLoaded(); };
    Util_ModFinder::songFinder.TrackList = [] {
        R* room = R::s_instance;
        return room && room->SongCharts ? room->SongCharts() : std::vector<std::shared_ptr<Chart>>{};
    };
    LinkRecordRoomFinder();
}

}  // namespace orvex
