/*
 * Runs the panel that sets the song list's order and the difficulties it includes. A key changes
 * the stored choice, ApplyAction passes all the choices to SongsProvider and selects the first
 * song of the result, and the keys' looks are then brought up to date, mostly one frame later.
 * LateUpdate keeps the apply key's look matched to whether pressing it would do anything.
 * LoadSettings puts back the choices saved earlier in the session without going through
 * ApplyAction.
 */
#include "selection/lists/SongListSortFilterSettings.h"

#include "charts/Game_Track_Kelvo.h"
#include "charts/SongsProvider.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Selectable.h"
#include "selection/lists/ListCells.h"
#include "selection/menu/MenuKeyLook.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"

#include <exception>
#include <utility>

namespace orvex::SongSelection {

namespace {

// Null is accepted, so a panel may lack some of the keys.
void SetFocus(KeyFocus* helper, bool focused)
{
    if (!helper) return;
    focused ? helper->Focus() : helper->Unfocus();
}

}  // namespace

void SongListSortFilterSettings::Start()
{
    // Pairs each button with its method; a button that is not set is skipped. The listeners
    // capture this panel.
    const std::pair<engine::Button*, void (SongListSortFilterSettings::*)()> bindings[] = {
        {reverseButton, &SongListSortFilterSettings::ReverseAction},
        {alphaButton, &SongListSortFilterSettings::AlphaAction},
        {newestButton, &SongListSortFilterSettings::NewestAction},
        {mostPlayedButton, &SongListSortFilterSettings::MostPlayedAction},
        {highestBPMButton, &SongListSortFilterSettings::HighestBPMAction},
        {easyButton, &SongListSortFilterSettings::EasyAction},
        {normalButton, &SongListSortFilterSettings::NormalAction},
        {hardButton, &SongListSortFilterSettings::HardAction},
        {expertButton, &SongListSortFilterSettings::ExpertAction},
        {masterButton, &SongListSortFilterSettings::MasterAction},
        {customButton, &SongListSortFilterSettings::CustomAction},
        {closeButton, &SongListSortFilterSettings::Hide},
        {applyButton, &SongListSortFilterSettings::ApplyAction},
        {defaultButton, &SongListSortFilterSettings::DefaultAction},
        {navBarToggle, &SongListSortFilterSettings::Toggle},
    };
    for (const auto& [button, action] : bindings)
        if (button) button->onClick.AddListener([this, run = action] { (this->*run)(); });
    // Gives the menu a pointer to this panel.
    if (SongSelectionManager* menu = SongSelectionManager::s_instance) menu->SetListSortFilterPanelObject(this);
    ShowDefaultKey();
}

void SongListSortFilterSettings::OnEnable()
{
    UpdateSortingButtons();
    UpdateDifficultyButtons();
}

// --- show and hide ----------------------------------------------------------------------

void SongListSortFilterSettings::Show()
{
    if (animator) animator->Play("Show");
    if (view) view->SetActive(true);
    active = true;
    // The looks are set in the next frame, after the view has been activated here.
    RefreshNextFrame(true, true);
    // The search keyboard and this panel are never open together.
    if (SongSelectionManager* menu = SongSelectionManager::s_instance) menu->HideKeyboard();
}

void SongListSortFilterSettings::Hide()
{
    if (animator) animator->Play("Hide");
    if (view) view->SetActive(false);
    active = false;
}

void SongListSortFilterSettings::Toggle()
{
    active ? Hide() : Show();
    // The experience prompt is closed whether the panel opens or closes.
    if (SongSelectionManager* menu = SongSelectionManager::s_instance)
        if (menu->ExperiencePrePlayPanel) menu->ExperiencePrePlayPanel->SetActive(false);
}

// --- the choices ------------------------------------------------------------------------

void SongListSortFilterSettings::ApplyAction()
{
    // While firstOpen is set, a call only clears it. The caller's choice is already stored by then
    // and reaches the list with the next call.
    if (firstOpen) {
        firstOpen = false;
        return;
    }
    SongsProvider* songs = SongsProvider::s_instance;
    if (!songs) {
        engine::Log::Info("Can't find SongsProvider static instance!");
        return;
    }
    // Sort and filter are handed over before the load, and the list is read only after it. An
    // empty result ends here because there is no row 0 to select or scroll to.
    songs->ApplySongListSort(activeSorting, reverseSorting);
    songs->ApplySongListFilterDifficulty(showEasy, showNormal, showHard, showExpert, showMaster, showCustom);
    songs->ApplySongListLoad();
    if (songs->FilterList().empty()) return;
    if (SongSelectionManager* menu = SongSelectionManager::s_instance) menu->OnSongItemClicked(0);
    songs->ScrollToIndex(0);
}

// True when applying would leave the list at its top with the first song already chosen and no
// panel to close. The choices themselves are not compared. Without a provider or menu it is also
// true, which shows the key as inactive.
bool SongListSortFilterSettings::ApplyChangesNothing() const
{
    const SongsProvider* songs = SongsProvider::s_instance;
    const SongSelectionManager* menu = SongSelectionManager::s_instance;
    if (!songs || !menu) return true;
    // An empty list is built again empty, and nothing is chosen.
    if (songs->FilterList().empty()) return true;
    const engine::RecycledList* list = songs->targetScroll.get();
    const bool atTop = !list || list->scrollPosition() == 0.0f;
    // The song is matched by name and author together, and a missing selection or an empty first
    // entry counts as not chosen.
    const bool firstChosen = menu->selectedGameTrack && songs->FilterList().front() &&
                             menu->selectedGameTrack->m_name == songs->FilterList().front()->Name &&
                             menu->selectedGameTrack->m_author == songs->FilterList().front()->Author;
    return atTop && firstChosen && Util::View::SongListItem::UseChangesNothing(*menu);
}

// Checked each frame, since scrolling, choosing a song or opening a panel elsewhere can change the
// answer without a call to this class.
void SongListSortFilterSettings::LateUpdate()
{
    if (!applyKeyLook) return;
    ApplyChangesNothing() ? applyKeyLook->SetInactive() : applyKeyLook->SetActive();
}

// The choice is stored before ApplyAction, which reads it from the member. Only the sorting keys
// need a new look.
void SongListSortFilterSettings::SortAction(SongListSort sort)
{
    activeSorting = sort;
    ApplyAction();
    RefreshNextFrame(true, false);
}

// The reference is to the caller's own flag, so it flips in place before the list is filtered. If
// showHard was true, it becomes false, the filter runs without hard, and the key loses focus in
// the next frame.
void SongListSortFilterSettings::FlagAction(bool& flag)
{
    flag = !flag;
    ApplyAction();
    RefreshNextFrame(false, true);
}

void SongListSortFilterSettings::ReverseAction()
{
    reverseSorting = !reverseSorting;
    ApplyAction();
    // This key's look changes at once, without the one-frame delay the other choices have.
    SetFocus(reverseHelper, reverseSorting);
    ShowDefaultKey();
}

void SongListSortFilterSettings::DefaultAction()
{
    // These values must agree with AtDefaults, or the default key would stay active after being
    // pressed.
    activeSorting = SongListSort::Default;
    reverseSorting = false;
    showEasy = showNormal = showHard = showExpert = showMaster = showCustom = true;
    RefreshNextFrame(true, true);
    ApplyAction();
}

void SongListSortFilterSettings::RefreshNextFrame(bool sorting, bool difficulty)
{
    // Everything the coroutine needs is passed as a parameter, because parameters are copied into
    // its frame. Captures would live in the lambda object, which is gone by the time the routine
    // resumes in the next frame.
    StartCoroutine([](SongListSortFilterSettings* self, bool sorting, bool difficulty) -> engine::Routine {
        co_await engine::NextFrame{};
        if (sorting) self->UpdateSortingButtons();
        if (difficulty) self->UpdateDifficultyButtons();
    }(this, sorting, difficulty));
}

// --- the keys' looks ----------------------------------------------------------------------

void SongListSortFilterSettings::UpdateSortingButtons()
{
    // All four are cleared first, so at most one sort key is in focus; the default order lights
    // none. Reverse is independent and can be lit beside any of them.
    for (KeyFocus* helper : {alphaHelper, newestHelper, mostPlayedHelper, highestBPMHelper}) SetFocus(helper, false);
    switch (activeSorting) {
    case SongListSort::ABC: SetFocus(alphaHelper, true); break;
    case SongListSort::Age: SetFocus(newestHelper, true); break;
    case SongListSort::Playcount: SetFocus(mostPlayedHelper, true); break;
    case SongListSort::BPM: SetFocus(highestBPMHelper, true); break;
    case SongListSort::Default: break;
    }
    SetFocus(reverseHelper, reverseSorting);
    ShowDefaultKey();
}

void SongListSortFilterSettings::UpdateDifficultyButtons()
{
    const std::pair<KeyFocus*, bool> keys[] = {{easyHelper, showEasy},     {normalHelper, showNormal},
                                               {hardHelper, showHard},     {expertHelper, showExpert},
                                               {masterHelper, showMaster}, {customHelper, showCustom}};
    // Unlike the sort keys, each of these follows its own flag, so several can be in focus
    // together.
    for (const auto& [helper, on] : keys) SetFocus(helper, on);
    ShowDefaultKey();
}

bool SongListSortFilterSettings::AtDefaults() const
{
    return activeSorting == SongListSort::Default && !reverseSorting && showEasy && showNormal && showHard &&
           showExpert && showMaster && showCustom;
}

// The default key is active only while there is something to reset; turning off one difficulty is
// enough.
void SongListSortFilterSettings::ShowDefaultKey()
{
    if (!defaultKeyLook) return;
    AtDefaults() ? defaultKeyLook->SetInactive() : defaultKeyLook->SetActive();
}

// --- the session's record -------------------------------------------------------------------

void SongListSortFilterSettings::LoadSettings()
{
    try {
        const SongListSortFilterSaveObject saved = InfoProviderStatics::s_instance
                                                       ? InfoProviderSettings::SavedSongListSortFilterSettings()
                                                       : SongListSortFilterSaveObject{};
        // Nothing is copied unless the record was saved in this session and its load is not
        // already marked complete.
        if (!saved.SavedThisSession || saved.LoadComplete) return;
        reverseSorting = saved.Reversed;
        showEasy = saved.ShowEasy;
        showNormal = saved.ShowNormal;
        showHard = saved.ShowHard;
        showExpert = saved.ShowExpert;
        showMaster = saved.ShowMaster;
        showCustom = saved.ShowCustom;
        activeSorting = saved.SongsSort;
        // Toggle flips the state, so it runs only when the two differ: saved open and now closed
        // leads to Show. The looks are then set directly below, without waiting for the next
        // frame.
        if (saved.SortFilterPanelOpen != active) Toggle();
        UpdateSortingButtons();
        UpdateDifficultyButtons();
    } catch (const std::exception&) {
        // A restore that fails keeps what it copied; the list has its own copy.
    }
}

}  // namespace orvex::SongSelection

ENGINE_COMPONENT(orvex::SongSelection::SongListSortFilterSettings);
