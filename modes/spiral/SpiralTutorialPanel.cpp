/*
 * Shows the panel before a spiral song and brings its intensity locks up to date. Show starts the
 * animation and a delayed coroutine, which compares each lock with the saved unlock level and
 * either plays a one-time animation or sets a still look. Saved markers record which animations
 * have played. The buttons lead to Hide or to the song selection, which starts the song in the
 * mode Show was given.
 */
#include "modes/spiral/SpiralTutorialPanel.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/render/Animator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"

namespace orvex::Spiral {

namespace {
void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}
}  // namespace

void SpiralIntensityLock::Animate(engine::GameObject* particles, const char* state)
{
    if (animator) {
        // Only turns the animator off, so it has to be on again before a state can play.
        if (!animator->enabled()) animator->SetEnabled(true);
        animator->Play(state);
    }
    SetActive(particles, true);
    shown = state;
}

void SpiralIntensityLock::Only(engine::GameObject* visible, const char* look)
{
    // Turned off first so that the animator does not go on driving the objects switched below.
    if (animator) animator->SetEnabled(false);
    for (engine::GameObject* object : {locked, unlocked, passed}) SetActive(object, object == visible);
    shown = look;
}

void SpiralIntensityLock::Unlock() { Animate(unlockParticles, "Unlock"); }
void SpiralIntensityLock::Pass() { Animate(passedParticles, "Pass"); }
void SpiralIntensityLock::ShowUnlocked() { Only(unlocked, "Unlocked"); }
void SpiralIntensityLock::ShowPass() { Only(passed, "Passed"); }

void SpiralTutorialPanel::Start()
{
    if (cancelButton) cancelButton->onClick.AddListener([this] { CancelAction(); });
    if (confirmButton) confirmButton->onClick.AddListener([this] { ConfirmAction(); });
    if (displayToggle) displayToggle->onValueChanged.AddListener([this](bool) { DisplayToggleAction(); });
    if (SpiralPanelSongSelection* selection = SpiralPanelSongSelection::Current())
        selection->SetSpiralTutorialPanelObject(this);
}

void SpiralTutorialPanel::OnDisable()
{
    if (active) Hide();
    // Stops an update still waiting out its delay, so the locks do not animate on a closed panel.
    if (locksRoutine) StopCoroutine(locksRoutine);
}

void SpiralTutorialPanel::Show(bool practiceMode)
{
    if (SpiralPanelSongSelection* selection = SpiralPanelSongSelection::Current()) {
        selection->HideKeyboard();
        selection->HideExperiencePrePlayPanel();
        if (selection->IsSongListSortFilterPanelActive()) selection->ToggleSongListSortFilterPanel();
    }
    usePracticeMode = practiceMode;
    if (animator) animator->Play("Show");
    shown = "Show";
    active = true;
    // A second Show within the delay restarts the wait, so only one update runs.
    if (locksRoutine) StopCoroutine(locksRoutine);
    locksRoutine = StartCoroutine(UpdateLocksLater());
}

engine::Routine SpiralTutorialPanel::UpdateLocksLater()
{
    co_await engine::WaitForSeconds{LOCKS_DELAY};
    UpdateLock(mildLock, 1);
    UpdateLock(styledLock, 2);
    UpdateLock(wildLock, 3);
    // The switch shows once an intensity has been passed.
    const bool hideSwitch = InfoProviderStatics::s_instance && ModifierSelection::SpiralHighestLevelAnimatedCheck() < 1;
    // Read after the lock updates, since a pass recorded just now already lets the switch appear.
    SetActive(toggleWrap, !hideSwitch);
}

void SpiralTutorialPanel::Hide()
{
    usePracticeMode = false;
    if (animator) animator->Play("Hide");
    shown = "Hide";
    active = false;
}

void SpiralTutorialPanel::Toggle()
{
    if (active)
        Hide();
    else
        Show(false);
}

void SpiralTutorialPanel::UpdateLock(SpiralIntensityLock* spiralLock, int intensity)
{
    // With an unlock level of 2, lock 1 is passed, lock 2 is unlocked and lock 3 matches neither
    // branch, so it keeps its current look.
    if (!spiralLock || !InfoProviderStatics::s_instance) return;
    const int unlocked = ModifierSelection::SpiralUnlockLevel();
    // The markers only grow, so each animation plays once per user; they
    // are saved with the next save of the settings.
    if (intensity == unlocked) {
        if (ModifierSelection::SpiralHighestLevelAnimated() >= intensity) {
            spiralLock->ShowUnlocked();
        } else {
            spiralLock->Unlock();
            // Recorded once the animation has started, so the next Show takes the still look
            // instead.
            ModifierSelection::SetSpiralHighestLevelAnimated(intensity);
        }
    } else if (intensity < unlocked) {
        if (ModifierSelection::SpiralHighestLevelAnimatedCheck() >= intensity) {
            spiralLock->ShowPass();
        } else {
            spiralLock->Pass();
            ModifierSelection::SetSpiralHighestLevelAnimatedCheck(intensity);
        }
    }
}

void SpiralTutorialPanel::DisplayToggleAction()
{
    const bool on = displayToggle && displayToggle->isOn();
    if (!InfoProviderStatics::s_instance) return;
    // Inverted: the switch turned on means the panel is no longer wanted. Saved at once, unlike
    // the animation markers.
    InfoProviderSettings::SetShowSpiralTutorialPanel(!on);
    InfoProviderRecords::Current()->Save();
}

void SpiralTutorialPanel::CancelAction()
{
    if (active) Hide();
}

void SpiralTutorialPanel::ConfirmAction()
{
    SpiralPanelSongSelection* selection = SpiralPanelSongSelection::Current();
    // Hide resets usePracticeMode, so the mode has to be read while the panel is still active.
    if (!active || !selection) return;
    if (usePracticeMode)
        selection->SongSelectionPracticePlayButtonAction();
    else
        selection->PlaySelectedSong(false);
}

}  // namespace orvex::Spiral

ENGINE_COMPONENT(orvex::Spiral::SpiralIntensityLock);
ENGINE_COMPONENT(orvex::Spiral::SpiralTutorialPanel);
