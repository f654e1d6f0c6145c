#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
}

namespace orvex {

class Game_Track;

// The song records placed under one object of the older menu room (one per
// sleeve), in hierarchy order. Indices outside 0..count-1 throw
// std::out_of_range.
class Game_TrackProvider : public engine::Behaviour {
public:
    // Scene values.
    bool m_InitOnAwake = true;
    float m_itemsPadding = 0.6f;
    bool m_allowFade = false;

    std::vector<Game_Track*> tracks;
    std::vector<engine::MeshRenderer*> tracksRenderers;  // one slot per record

    // Takes `t` as the list when given, else appends every record under this
    // object (inactive ones too); then one empty renderer slot per record,
    // and ArrangeItems.
    void InitProvider(const std::vector<Game_Track*>* t = nullptr);
    // Hides every record's top parent.
    void ArrangeItems();

    engine::GameObject* GetGameObjectByIndex(int index, bool topParent);
    Game_Track* GetTrackByIndex(int index) const;
    // The first record with exactly this name; null when none has it.
    Game_Track* GetTrackByName(const std::string& trackName) const;
    engine::MeshRenderer* GetRendererByTrackIndex(int index) const;
    int GetTotalTracks() const { return static_cast<int>(tracks.size()); }
    // Of the direct children in order, the first whose child "[Display Layer]" is active.
    engine::GameObject* GetGameObjectByVisibilty() const;

protected:
    void Awake() override;

private:
    std::size_t Checked(int index, std::size_t size) const;
};

}  // namespace orvex
