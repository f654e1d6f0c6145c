/*
 * Writes song and stage details into text labels that the scene may leave unset. AnimateTextFields
 * fills the whole song panel in one pass, while the Update methods refresh single fields later
 * without touching the rest. The stage panel has one label and shares no state with the song
 * panel.
 */
#include "ui/recordroom/Room_TrackInfoController.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/util/Unicode.h"
#include "ui/widgets/VRTKButtonHelper.h"

namespace orvex {

namespace {
// A label that is null is skipped, so a panel can leave out a field.
void Write(engine::Text* label, const std::string& text)
{
    if (label) label->setText(text);
}
}  // namespace

void Room_TrackInfoController::AnimateTextFields(const std::string& _artist, const std::string& _song,
                                                 const std::string& _difficulty, const std::string& _score,
                                                 const std::string& /*_time*/, const std::string& _mapper, int _notes,
                                                 int _obstacles, bool isCustom)
{
    isTextBeingAnimated = true;
    // The mapper line is hidden first and shown again for custom songs only, so it cannot linger
    // from the song before.
    if (m_mapperWrapper) m_mapperWrapper->SetActive(false);
    std::string mapper = _mapper;
    if (isCustom) {
        if (m_mapperWrapper) m_mapperWrapper->SetActive(true);
        // A custom song without a mapper name is credited to "@anon" rather than leaving the shown
        // line blank.
        if (mapper.empty()) mapper = "@anon";
    }
    Write(m_artist, _artist);
    Write(m_song, _song);
    Write(m_difficulty, _difficulty);
    Write(m_bestScore, _score);
    Write(m_beatMapper, mapper);
    // Blanked so that the previous song's duration does not stand beside the new title until
    // UpdateTime is called.
    Write(m_time, "");
    UpdateCountItems(_notes, _obstacles);
    isTextBeingAnimated = false;
}

void Room_TrackInfoController::UpdateCountItems(int notes, int obstacles)
{
    Write(m_notes, std::to_string(notes));
    Write(m_obstacles, std::to_string(obstacles));
}

void Room_TrackInfoController::UpdateTime(const std::string& _time) { Write(m_time, _time); }

void Room_TrackInfoController::UpdateBestScore(const std::string& _bestScore) { Write(m_bestScore, _bestScore); }

void Room_TrackInfoController::ToggleFavorite(bool isFavorite)
{
    if (!m_favoriteButton) return;
    if (isFavorite)
        m_favoriteButton->SetInactive();
    else
        m_favoriteButton->SetActive();
}

void Room_TrackInfoController::OnDestroy()
{
    // With the labels null, a later call to Write does nothing instead of touching a text that may
    // be gone.
    m_artist = m_song = m_difficulty = m_time = m_bestScore = m_notes = m_obstacles = m_beatMapper = nullptr;
}

void Room_StageInfoController::AnimateTextFields(const std::string& stage)
{
    if (m_stageName) m_stageName->setText(engine::unicode::toUpper(stage));
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Room_StageInfoController);
ENGINE_COMPONENT(orvex::Room_TrackInfoController);
