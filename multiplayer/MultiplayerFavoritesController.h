#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace orvex {

// The room panel's favourites control for the room's song: adds it to or
// removes it from the user's favourites, showing "add" or "remove".
class MultiplayerFavoritesController : public engine::Behaviour {
public:
    engine::Handle<engine::Button> addButton;
    engine::Handle<engine::Button> removeButton;

    // The song the control acts on; its buttons show the song's state.
    void SetSong(const std::string& trackName, const std::string& trackAuthor, const std::string& hash);
    void ToggleFavorite();
    // The song is among the user's favourites.
    bool IsFavorite() const;

    const std::string& trackName() const { return m_trackName; }
    const std::string& trackAuthor() const { return m_trackAuthor; }
    const std::string& hash() const { return m_hash; }

protected:
    void Awake() override;

private:
    // The buttons follow the stored list, so a change that did not land
    // is not shown as made.
    void ShowState();

    std::string m_trackName;
    std::string m_trackAuthor;
    std::string m_hash;
};

}  // namespace orvex
