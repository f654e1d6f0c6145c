#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class Button;
class Toggle;
}  // namespace engine

namespace orvex::Spiral {

// What the spiral intensity panel asks of the menu's song selection, which
// lives in a library above. Nothing implements it yet: the song selection
// takes it on when it shows the panel before spiral songs. Found through the
// scene singletons while it lives.
class SpiralPanelSongSelection {
public:
    virtual ~SpiralPanelSongSelection() = default;
    static SpiralPanelSongSelection* Current();

    // Keeps the first panel registered.
    virtual void SetSpiralTutorialPanelObject(class SpiralTutorialPanel* panel) = 0;
    virtual void HideKeyboard() = 0;
    virtual void HideExperiencePrePlayPanel() = 0;
    virtual bool IsSongListSortFilterPanelActive() const = 0;
    virtual void ToggleSongListSortFilterPanel() = 0;
    virtual void PlaySelectedSong(bool forcePlay) = 0;
    virtual void SongSelectionPracticePlayButtonAction() = 0;
};

// One intensity's lock: locked, unlocked or passed, with an animation the
// first time it unlocks and the first time it is passed.
class SpiralIntensityLock : public engine::Behaviour {
public:
    engine::GameObject* locked = nullptr;
    engine::GameObject* unlocked = nullptr;
    engine::GameObject* passed = nullptr;
    engine::GameObject* unlockParticles = nullptr;
    engine::GameObject* passedParticles = nullptr;
    engine::Animator* animator = nullptr;
    // The last animation played ("Unlock", "Pass") or look shown
    // ("Unlocked", "Passed"); "" while the authored locked look stands.
    std::string shown;

    void Unlock();
    void Pass();
    void ShowUnlocked();
    void ShowPass();

private:
    void Animate(engine::GameObject* particles, const char* state);
    void Only(engine::GameObject* visible, const char* look);
};

// The panel shown before a song in spiral play: the three intensities' locks,
// confirm, cancel and a switch to stop showing it.
class SpiralTutorialPanel : public engine::Behaviour {
public:
    SpiralIntensityLock* mildLock = nullptr;
    SpiralIntensityLock* styledLock = nullptr;
    SpiralIntensityLock* wildLock = nullptr;
    engine::Button* cancelButton = nullptr;
    engine::Button* confirmButton = nullptr;
    // On: the panel is not shown before spiral songs any more.
    engine::Toggle* displayToggle = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* toggleWrap = nullptr;
    engine::GameObject* locksWrap = nullptr;
    bool usePracticeMode = false;
    // The last of "Show" and "Hide" played.
    std::string shown;

    static constexpr float LOCKS_DELAY = 1;

    bool Active() const { return active; }
    void Show(bool practiceMode);
    void Hide();
    void Toggle();
    void UpdateLock(SpiralIntensityLock* spiralLock, int intensity);
    void DisplayToggleAction();
    void CancelAction();
    void ConfirmAction();

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine UpdateLocksLater();
    bool active = false;
    engine::RoutineHandle locksRoutine;
};

}  // namespace orvex::Spiral
