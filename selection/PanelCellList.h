#pragma once

#include <exception>

#include "engine/core/Routine.h"
#include "engine/ui/RecycledList.h"

namespace orvex {

// The cell list steps the playlists and profiles panels share. A panel names
// its refill RefreshCustomScrollListContent.

// Refills the panel's cell list `delay` seconds from now; a newer call
// restarts the wait, so a burst of changes refills it once.
template <class Panel>
void RefreshCellsLater(Panel& panel, engine::RoutineHandle& routine, float delay)
{
    if (routine) panel.StopCoroutine(routine);
    routine = panel.StartCoroutine([](Panel* self, engine::RoutineHandle* handle, float wait) -> engine::Routine {
        co_await engine::WaitForSeconds{wait};
        *handle = {};
        self->RefreshCustomScrollListContent();
    }(&panel, &routine, delay));
}

inline void ClearPanelCells(engine::RecycledList* cellList)
{
    try {
        if (cellList) cellList->ClearCells();
    } catch (const std::exception&) {
        // The menu is leaving; cells it cannot clear go with the scene.
    }
}

}  // namespace orvex
