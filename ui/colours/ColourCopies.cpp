/*
 * Finds where the running controllers keep their live colours and hands out raw pointers to them,
 * so a write through a ColourCopies changes what the controller itself holds. Running() builds a
 * fresh snapshot on each call from the current instances and from the older room's source, the one
 * piece of state kept here. The pointers are good only while those controllers live, so take a new
 * snapshot instead of storing one. SaveColourCopies is the separate step that has the controllers
 * save.
 */
#include "ui/colours/ColourCopies.h"

#include <mutex>

#include "engine/core/CensusEntry.h"
#include "engine/core/Runtime.h"
#include "notes/PlayDriverView.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/PauseMenuView.h"

namespace orvex {

namespace {

std::function<ColourCopy()>& OlderRoomSource()
{
    static std::function<ColourCopy()> source;
    static std::once_flag resettable;
    // Registered once, on first use, so repeated calls do not pile up reset handlers.
    std::call_once(resettable, [] { engine::Runtime::AddResetHandler([] { OlderRoomSource() = nullptr; }); });
    return source;
}

}  // namespace

void ColourCopies::SetOlderRoomSource(std::function<ColourCopy()> source) { OlderRoomSource() = std::move(source); }
bool ColourCopies::HasOlderRoomSource() { return static_cast<bool>(OlderRoomSource()); }

ColourCopies ColourCopies::Running()
{
    ColourCopies copies;
    // A driver alone is not enough: without a current PausedSong its entries stay null.
    if (PausedSong::Current())
        if (PlayDriverView* d = PlayDriverView::Current())
            copies.driver = {&d->m_defaultIndicatorColorLeft,
                             &d->m_defaultIndicatorColorRight,
                             &d->m_OneHandSpecialIndicatorColor,
                             &d->m_TwoHandSpecialIndicatorColor,
                             &d->m_obstaclesColor,
                             &d->PerfectPromtColor,
                             &d->GoodPromtColor,
                             &d->BadPromtColor,
                             &d->m_obstaclesRimColor};
    if (const auto& source = OlderRoomSource()) {
        copies.olderRoom = source();
        // Cleared even if the source filled it, so no caller reaches a rim through the older room.
        copies.olderRoom[SlotRim] = nullptr;
    }
    if (SongSelectionManager* m = SongSelectionManager::s_instance)
        copies.menu = {&m->DefaultIndicatorColorLeft,
                       &m->DefaultIndicatorColorRight,
                       &m->OneHandSpecialIndicatorColor,
                       &m->TwoHandSpecialIndicatorColor,
                       &m->ObstaclesColor,
                       &m->PerfectPromtColor,
                       &m->GoodPromtColor,
                       &m->BadPromtColor,
                       &m->ObstaclesRimColor};
    return copies;
}

void SaveColourCopies(bool driver, bool menu)
{
    if (driver)
        if (PausedSong* song = PausedSong::Current()) song->SaveSystemSettingsDirect();
    if (menu)
        if (SongSelectionManager* m = SongSelectionManager::s_instance) m->SaveSystemSettings();
}

}  // namespace orvex

ENGINE_HOOK("ColourCopies::SetOlderRoomSource", orvex::ColourCopies::HasOlderRoomSource());
