#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace orvex {

// The room panel's favourites control for the room's song: adds it to or
// removes it from the user's favourites, showing "add" or "remove".
class MultiplayerFavoritesController : public engine::Behaviour {
public:
    // The song the control acts on; its buttons show the song's state.
    void SetSong(const std::string& trackName, const std::string& trackAuthor, const std::string& hash);
    void ToggleFavorite();

    const std::string& trackName() const { return m_trackName; }
    const std::string& trackAuthor() const { return m_trackAuthor; }
    const std::string& hash() const { return m_hash; }

private:
    std::string m_trackName;
    std::string m_trackAuthor;
    std::string m_hash;
};

}  // namespace orvex
