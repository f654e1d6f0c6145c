#include "multiplayer/MultiplayerFavoritesController.h"

namespace orvex {

void MultiplayerFavoritesController::SetSong(const std::string& trackName, const std::string& trackAuthor,
                                             const std::string& hash)
{
    m_trackName = trackName;
    m_trackAuthor = trackAuthor;
    m_hash = hash;
}

void MultiplayerFavoritesController::ToggleFavorite() {}

}  // namespace orvex
