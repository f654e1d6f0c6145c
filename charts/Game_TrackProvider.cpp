/*
 * Keeps a list of song records and answers look-ups into it by index, by name or by which display
 * layer is active. Awake empties the list and, when the scene flag allows, has InitProvider fill
 * it, size the renderer slots to match and hide the records' top parents. Look-ups by index go
 * through one bounds check and throw; the two searches return null when nothing matches.
 */
#include "charts/Game_TrackProvider.h"

#include "charts/Game_Track.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <stdexcept>

namespace orvex {

void Game_TrackProvider::Awake()
{
    tracks.clear();
    if (m_InitOnAwake) InitProvider();
}

void Game_TrackProvider::InitProvider(const std::vector<Game_Track*>* t)
{
    if (t) {
        tracks = *t;
    } else {
        for (Game_Track* track : GetComponentsInChildren<Game_Track>(true)) tracks.push_back(track);
    }
    // Sized once the list is complete, so that an index valid for tracks is valid here too; assign
    // also drops renderers set before an earlier call.
    tracksRenderers.assign(tracks.size(), nullptr);
    ArrangeItems();
}

void Game_TrackProvider::ArrangeItems()
{
    for (Game_Track* track : tracks) {
        if (!track) continue;
        if (engine::GameObject* top = track->TopParent()) top->SetActive(false);
    }
}

std::size_t Game_TrackProvider::Checked(int index, std::size_t size) const
{
    // The sign is tested before the cast, which would turn -1 into a huge number. With a size of
    // 3, indices 0 to 2 pass, and an empty list refuses every index.
    if (index < 0 || static_cast<std::size_t>(index) >= size)
        throw std::out_of_range("track index " + std::to_string(index) + " of " + std::to_string(size));
    return static_cast<std::size_t>(index);
}

engine::GameObject* Game_TrackProvider::GetGameObjectByIndex(int index, bool topParent)
{
    Game_Track* track = tracks[Checked(index, tracks.size())];
    if (!track) return nullptr;
    return topParent ? track->TopParent() : track->gameObject();
}

Game_Track* Game_TrackProvider::GetTrackByIndex(int index) const { return tracks[Checked(index, tracks.size())]; }

Game_Track* Game_TrackProvider::GetTrackByName(const std::string& trackName) const
{
    for (Game_Track* track : tracks)
        if (track && track->TrackName() == trackName) return track;
    return nullptr;
}

engine::MeshRenderer* Game_TrackProvider::GetRendererByTrackIndex(int index) const
{
    return tracksRenderers[Checked(index, tracksRenderers.size())];
}

engine::GameObject* Game_TrackProvider::GetGameObjectByVisibilty() const
{
    engine::Transform* self = transform();
    for (std::size_t i = 0; i < self->childCount(); ++i) {
        engine::Transform* layer = self->GetChild(i)->Find("[Display Layer]");
        if (layer && layer->gameObject()->activeInHierarchy()) return layer->gameObject();
    }
    return nullptr;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_TrackProvider);
