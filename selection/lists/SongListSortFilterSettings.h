#pragma once

#include "engine/core/Behaviour.h"
#include "state/SongListSortFilterSaveObject.h"

namespace engine {
class Animator;
class Button;
class GameObject;
}  // namespace engine

namespace orvex {

class MenuKeyLook;

// The focus look of a switch key of the sort panel: focused while its choice
// is on. The navigation bars' key helper is one; a missing one is skipped.
class KeyFocus {
public:
    virtual ~KeyFocus() = default;
    virtual void Focus() = 0;
    virtual void Unfocus() = 0;
};

namespace SongSelection {

// The song list's fold-out sort and filter panel: one sort kind (or the
// list's own order), a reverse switch and six difficulty switches. It owns no
// list: every change is pushed into the song list provider, which rebuilds
// the shown list, and the first song of the new list becomes the selected
// one. Its state outlives the scene only through the session's saved record,
// which the song list provider writes and LoadSettings reads back.
class SongListSortFilterSettings : public engine::Behaviour {
public:
    SongListSort activeSorting = SongListSort::Default;
    bool reverseSorting = false;
    bool showEasy = true, showNormal = true, showHard = true, showExpert = true, showMaster = true, showCustom = true;

    // Scene keys; a missing one is skipped. Their clicks are bound when the panel starts.
    engine::Button* reverseButton = nullptr;
    engine::Button* alphaButton = nullptr;
    engine::Button* newestButton = nullptr;
    engine::Button* mostPlayedButton = nullptr;
    engine::Button* highestBPMButton = nullptr;
    engine::Button* easyButton = nullptr;
    engine::Button* normalButton = nullptr;
    engine::Button* hardButton = nullptr;
    engine::Button* expertButton = nullptr;
    engine::Button* masterButton = nullptr;
    engine::Button* customButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* applyButton = nullptr;
    engine::Button* defaultButton = nullptr;
    engine::Button* navBarToggle = nullptr;
    KeyFocus* reverseHelper = nullptr;
    KeyFocus* alphaHelper = nullptr;
    KeyFocus* newestHelper = nullptr;
    KeyFocus* mostPlayedHelper = nullptr;
    KeyFocus* highestBPMHelper = nullptr;
    KeyFocus* easyHelper = nullptr;
    KeyFocus* normalHelper = nullptr;
    KeyFocus* hardHelper = nullptr;
    KeyFocus* expertHelper = nullptr;
    KeyFocus* masterHelper = nullptr;
    KeyFocus* customHelper = nullptr;
    // The Default key's look, greyed while every choice is already at its
    // default, when a press would change nothing; a missing one is skipped.
    MenuKeyLook* defaultKeyLook = nullptr;
    // The Apply key's look, greyed while an apply would change nothing: every
    // switch applies at once, so Apply only takes the list back to its first
    // song and its top; a missing one is skipped.
    MenuKeyLook* applyKeyLook = nullptr;
    engine::Animator* animator = nullptr;
    // Shown while the panel is, for a scene without the panel's animation.
    engine::GameObject* view = nullptr;
    bool active = false;
    // The scene asks for one apply as the panel first opens: that one only
    // clears this, every later press of the player applies.
    bool firstOpen = true;

    bool Active() const { return active; }
    SongListSort ActiveSorting() const { return activeSorting; }
    void SetActiveSorting(SongListSort value) { activeSorting = value; }
    bool ReverseSorting() const { return reverseSorting; }
    void SetReverseSorting(bool value) { reverseSorting = value; }

    void Toggle();
    void Show();
    void Hide();
    void CloseAction() { Hide(); }
    void ApplyAction();
    // True when the list already shows its first song chosen, at its top,
    // with nothing over the song's keys that choosing it would close.
    bool ApplyChangesNothing() const;
    void ReverseAction();
    void AlphaAction() { SortAction(SongListSort::ABC); }
    void NewestAction() { SortAction(SongListSort::Age); }
    void MostPlayedAction() { SortAction(SongListSort::Playcount); }
    void HighestBPMAction() { SortAction(SongListSort::BPM); }
    void EasyAction() { FlagAction(showEasy); }
    void NormalAction() { FlagAction(showNormal); }
    void HardAction() { FlagAction(showHard); }
    void ExpertAction() { FlagAction(showExpert); }
    void MasterAction() { FlagAction(showMaster); }
    void CustomAction() { FlagAction(showCustom); }
    void DefaultAction();
    void UpdateSortingButtons();
    void UpdateDifficultyButtons();
    void LoadSettings();
    // The list's own order, not reversed, every difficulty shown.
    bool AtDefaults() const;

protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void SortAction(SongListSort sort);
    void FlagAction(bool& flag);
    // After one frame, so the keys' own press looks have settled.
    void RefreshNextFrame(bool sorting, bool difficulty);
    void ShowDefaultKey();
};

}  // namespace SongSelection
}  // namespace orvex
