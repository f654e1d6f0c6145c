/*
 * Ties two buttons to the stored favourites list for one song. SetSong keeps the song's name,
 * author and hash; both buttons run the same toggle, which asks the list whether to add or remove.
 * Nothing is cached here: ShowState queries the list again after every change.
 */
#include "multiplayer/MultiplayerFavoritesController.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderRecords.h"

#include <exception>

namespace orvex {

void MultiplayerFavoritesController::Awake()
{
    if (engine::Button* add = addButton.get()) add->onClick.AddListener([this] { ToggleFavorite(); });
    if (engine::Button* remove = removeButton.get()) remove->onClick.AddListener([this] { ToggleFavorite(); });
}

void MultiplayerFavoritesController::SetSong(const std::string& trackName, const std::string& trackAuthor,
                                             const std::string& hash)
{
    m_trackName = trackName;
    m_trackAuthor = trackAuthor;
    m_hash = hash;
    ShowState();
}

bool MultiplayerFavoritesController::IsFavorite() const
{
    // An empty track name means no song is set; the list is then not asked and the answer is
    // false.
    return !m_trackName.empty() && InfoProviderRecords::IsFavoritesList(m_trackName, m_trackAuthor, m_hash);
}

void MultiplayerFavoritesController::ToggleFavorite()
{
    if (m_trackName.empty()) return;
    try {
        if (IsFavorite())
            InfoProviderRecords::RemoveFromFavoritesList(m_trackName, m_trackAuthor, m_hash);
        else
            InfoProviderRecords::AddToFavoritesList(m_trackName, m_trackAuthor, m_hash);
    } catch (const std::exception& e) {
        // A failed change is logged and goes no further, so the redraw below still runs.
        ErrorLogWriter::WriteToLogFile(std::string("There was a error toggling favorite from multiplayer ") + e.what());
    }
    ShowState();
}

void MultiplayerFavoritesController::ShowState()
{
    // Read once, so exactly one button shows: a favourite turns add off and remove on.
    const bool favorite = IsFavorite();
    if (engine::Button* add = addButton.get()) add->gameObject()->SetActive(!favorite);
    if (engine::Button* remove = removeButton.get()) remove->gameObject()->SetActive(favorite);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::MultiplayerFavoritesController);
