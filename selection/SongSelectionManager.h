#pragma once

#include "charts/SongListMenu.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

// The menu's main controller: panels, song, difficulty, modifier and stage choice. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class SongSelectionManager : public engine::Behaviour, public SongListSortPanel {
public:
    static inline SongSelectionManager* s_instance = nullptr;

    // Whether the song list's sort and filter panel is shown.
    bool sortFilterPanelShown = false;
    bool IsSongListSortFilterPanelActive() const override { return sortFilterPanelShown; }

protected:
    void Awake() override { engine::SceneSingletons::Register<SongSelectionManager, SongListSortPanel>(&s_instance); }
};

}  // namespace orvex
