/*
 * Keeps the chosen difficulty in step with the song shown in the sleeve arranger.
 * UpdateDifficultySettings first moves the choice to a difficulty that has notes, then
 * UpdateDifficultyDisplay passes it to the track, the leaderboard, the song panel, the buttons and
 * the info provider. A button press enters through SetTrackDifficulty and joins the same display
 * path. Note counts decide which buttons are visible, and one registered instance serves the
 * callers that have no pointer to the selector.
 */
#include "ui/recordroom/Util_DifficultySelector.h"

#include "charts/Game_Track.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSingletons.h"
#include "engine/ui/Text.h"
#include "state/Game_InfoProvider.h"
#include "ui/recordroom/RecordRoomHost.h"
#include "ui/recordroom/Room_SleeveArranger.h"
#include "ui/recordroom/Room_TrackInfoController.h"
#include "ui/recordroom/Util_SongFinder.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <algorithm>

namespace orvex {

namespace {

Utils::VRTKButtonHelper* HelperBelow(engine::GameObject* button)
{
    return button ? button->GetComponentInChildren<Utils::VRTKButtonHelper>(true) : nullptr;
}

void Show(engine::GameObject* object, bool show)
{
    if (object) object->SetActive(show);
}

bool HasTag(const Game_Track& track, const std::string& tag)
{
    // An empty tag matches nothing, so a pack whose tag is not set claims no songs.
    return !tag.empty() && std::find(track.Tags.begin(), track.Tags.end(), tag) != track.Tags.end();
}

}  // namespace

void Util_DifficultySelector::Awake()
{
    // A second selector destroys its own object and returns before it touches the shared selection
    // or the instance pointer, so the first one stays in charge.
    if (s_instance && s_instance != this) {
        Destroy(gameObject());
        return;
    }
    engine::GameObject* infoObject = engine::GameObject::Find("[InfoProvider]");
    infoProvider = infoObject ? infoObject->GetComponent<Game_InfoProvider>() : nullptr;
    // The static instance is the fallback when the named object is absent or lacks the component.
    // With neither, the selection starts at Easy.
    if (!infoProvider) infoProvider = Game_InfoProvider::s_instance;
    if (infoProvider) {
        selectedDifficulty = infoProvider->CurrentDifficulty;
    } else {
        selectedDifficulty = TrackDifficulty::Easy;
        engine::Log::Info(NO_INFO_PROVIDER);
    }
    easyInteractable = HelperBelow(m_EasyButton);
    normalInteractable = HelperBelow(m_NormalButton);
    hardInteractable = HelperBelow(m_HardButton);
    expertInteractable = HelperBelow(m_ExpertButton);
    hyperInteractable = HelperBelow(m_HyperButton);
    customInteractable = HelperBelow(m_CustomButton);
    s_instance = this;
    engine::SceneSingletons::Register<Util_DifficultySelector>(&s_instance);
}

void Util_DifficultySelector::OnEnable()
{
    // Puts the chosen button back in its inactive state, which is how the current difficulty is
    // marked. Before the first display update there is no current button and nothing happens.
    if (currentButton) currentButton->SetInactive();
}

void Util_DifficultySelector::OnDestroy()
{
    // The comparison keeps a destroyed duplicate from clearing the pointer to the selector still
    // in use.
    if (s_instance == this) s_instance = nullptr;
}

Game_Track* Util_DifficultySelector::ShownTrack() const
{
    return m_SleeveArranger ? m_SleeveArranger->CurrentTrack() : nullptr;
}

// Returns 0 alike for no song, no beat data, no map for the difficulty and an empty map, so
// callers can treat 0 as "cannot be chosen".
int Util_DifficultySelector::TotalNotesOfDifficulty(TrackDifficulty difficulty) const
{
    Game_Track* track = ShownTrack();
    if (!track || !track->TrackBeats) return 0;
    const NoteMap* notes = track->TrackBeats->get(difficulty);
    return notes ? static_cast<int>(notes->size()) : 0;
}

void Util_DifficultySelector::UpdateDifficultySettings()
{
    Util_DifficultySelector* self = s_instance;
    if (!self) return;
    // The fallback has to come before the display update, which writes the selection to the track.
    // If Expert is selected and the new song has notes only for Normal and Hard, the selection
    // becomes Normal.
    if (self->TotalNotesOfDifficulty(selectedDifficulty) < 1) self->SetToFirstActiveDifficulty();
    self->UpdateDifficultyDisplay();
}

// Takes the first difficulty with notes in the listed order, with Custom tried last. If none has
// notes, the selection stays as it was.
void Util_DifficultySelector::SetToFirstActiveDifficulty()
{
    for (TrackDifficulty d : {TrackDifficulty::Easy, TrackDifficulty::Normal, TrackDifficulty::Hard,
                              TrackDifficulty::Expert, TrackDifficulty::Master, TrackDifficulty::Custom}) {
        if (TotalNotesOfDifficulty(d) > 0) {
            selectedDifficulty = d;
            return;
        }
    }
}

void Util_DifficultySelector::UpdateDifficultyDisplay()
{
    // During a load nothing below runs, so the track, the buttons and the info provider keep their
    // values.
    if (m_roomManager && m_roomManager->RoomOnLoadOperation()) return;
    Game_Track* track = ShownTrack();
    if (track) {
        // Stored on the track before the leaderboard refresh and before the current note and
        // obstacle totals are read from it.
        track->m_difficulty = selectedDifficulty;
        Util_SongFinder::RefreshLeaderBoard();
        if (m_SleeveArranger && m_SleeveArranger->m_infoTracksController)
            m_SleeveArranger->m_infoTracksController->UpdateCountItems(track->GetCurrentNotesTotal(),
                                                                       track->GetCurrentObstaclesTotal());
    }
    // The old button is released before the new one is marked. When both are the same button it
    // therefore ends inactive, as the chosen one should; the reverse order would leave it active.
    if (currentButton) {
        currentButton->SetActive();
        currentButton->checkForActive = true;
    }
    currentButton = GetInteractableFromDifficulty(selectedDifficulty);
    if (currentButton) currentButton->SetInactive();

    // The built-in title is the default, also when no song is shown. A custom song takes its own
    // title whatever its tags, and the first pack wins over the second if a song carries both
    // tags.
    engine::GameObject* title = m_OSTTitleWrap;
    if (track && track->IsCustomSong)
        title = m_CustomTitleWrap;
    else if (track && HasTag(*track, m_Pack1Tag))
        title = m_Pack1TitleWrap;
    else if (track && HasTag(*track, m_Pack2Tag))
        title = m_Pack2TitleWrap;
    // When the right title is already active the wraps are left alone. Otherwise the loop shows
    // that one and hides the others in the same pass.
    if (title && !title->activeSelf()) {
        for (engine::GameObject* wrap : {m_OSTTitleWrap, m_Pack1TitleWrap, m_Pack2TitleWrap, m_CustomTitleWrap})
            Show(wrap, wrap == title);
    }
    DisableNoNotesButtons();
    // Awake reads this value back, so a selector created later starts with the same difficulty
    // while the provider lives.
    if (Game_InfoProvider* info = infoProvider ? infoProvider : Game_InfoProvider::s_instance)
        info->CurrentDifficulty = selectedDifficulty;
}

void Util_DifficultySelector::DisableNoNotesButtons()
{
    // The placeholder is written first and replaced only if the song has custom notes, so a label
    // from an earlier song does not remain.
    if (customLabelDis) customLabelDis->setText("???");
    Show(m_EasyButton, TotalNotesOfDifficulty(TrackDifficulty::Easy) > 0);
    Show(m_NormalButton, TotalNotesOfDifficulty(TrackDifficulty::Normal) > 0);
    Show(m_HardButton, TotalNotesOfDifficulty(TrackDifficulty::Hard) > 0);
    Show(m_ExpertButton, TotalNotesOfDifficulty(TrackDifficulty::Expert) > 0);
    Show(m_HyperButton, TotalNotesOfDifficulty(TrackDifficulty::Master) > 0);
    const bool custom = TotalNotesOfDifficulty(TrackDifficulty::Custom) > 0;
    if (custom) {
        if (customLabelDis) customLabelDis->setText("");
        if (customLabelEna && ShownTrack()) customLabelEna->setText(ShownTrack()->CustomDiffName);
    }
    Show(m_CustomButton, custom);
    Show(m_CustomButtomOff, custom);
}

void Util_DifficultySelector::SetTrackDifficulty(int difficulty)
{
    const TrackDifficulty chosen = GetTrackDifficultyByIndex(difficulty);
    // Pressing the current difficulty again ends here and avoids another leaderboard refresh.
    if (chosen == selectedDifficulty) return;
    selectedDifficulty = chosen;
    UpdateDifficultyDisplay();
}

TrackDifficulty Util_DifficultySelector::GetTrackDifficultyByIndex(int index)
{
    // Indices 1 to 5 are cast directly, so 3 gives the enumerator whose value is 3. Others, such
    // as -1, 0 or 6, give Easy, which keeps an out-of-range number from becoming an invalid
    // enumerator.
    return index >= 1 && index <= 5 ? static_cast<TrackDifficulty>(index) : TrackDifficulty::Easy;
}

Utils::VRTKButtonHelper* Util_DifficultySelector::GetInteractableFromDifficulty(TrackDifficulty difficulty) const
{
    switch (difficulty) {
    case TrackDifficulty::Normal: return normalInteractable;
    case TrackDifficulty::Hard: return hardInteractable;
    case TrackDifficulty::Expert: return expertInteractable;
    case TrackDifficulty::Master: return hyperInteractable;
    case TrackDifficulty::Custom: return customInteractable;
    // Covers Easy and any value not listed above. The result can be null if that button was not
    // set, so callers check it.
    default: return easyInteractable;
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_DifficultySelector);
