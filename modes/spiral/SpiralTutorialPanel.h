#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "state/SpiralPanelHooks.h"

namespace engine {
class Animator;
class Button;
class Toggle;
}  // namespace engine

namespace orvex::Spiral {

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
class SpiralTutorialPanel : public engine::Behaviour, public SpiralPanelView {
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

    bool Active() const override { return active; }
    void Show(bool practiceMode) override;
    void Hide() override;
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
