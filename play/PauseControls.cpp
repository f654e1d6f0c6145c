// The driver's pause controls: the quick press and the hold of button two,
// focus loss, the pause menu's resume and restart, the resume count-down,
// the hold display and the pointer the player uses on the menu.
#include "play/PauseControls.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/vr/LaserPointer.h"
#include "engine/vr/VRControllerEvents.h"
#include "engine/vr/XR.h"
#include "play/GameControlManager.h"
#include "play/PowerupPlay.h"
#include "play/StageSetUp.h"

#include "play/TrackController.h"
#include "stages/Game_TileManager.h"
#include "state/PauseMenuView.h"
#include "state/PlatformStatus.h"
#include "state/PlayInputs.h"

namespace orvex {

namespace {

using Events = engine::VRControllerEvents;

// Gates the headset-unmounted subscription below: on other platforms that event is left unhooked.
bool OnHeadsetStore() { return PlatformStatus::CurrentVRPlatform() == PlatformStatus::VRPlatform::OCULUS; }

}  // namespace

bool PauseControls::IsPaused() const
{
    const PauseMenuView* menu = PauseMenuView::Current();
    return menu && menu->isPaused;
}

// ---------------------------------------------------------------- subscriptions

void PauseControls::SubscribePauseControls()
{
    // Dropping the old subscriptions first makes a second call harmless. Without it each handler
    // would be added twice and one press would run it twice.
    UnsubscribePauseControls();
    // Adds one controller handler and stores the matching remover. Both sides go through handles,
    // because the driver may be gone when the event fires and the controller may be gone when the
    // remover runs. A null controller is skipped.
    auto hook = [this](Events* events, Events::ControllerEvent Events::*event, void (GameControlManager::*handler)()) {
        if (!events) return;
        engine::Handle<GameControlManager> self(&g);
        const auto token =
            (events->*event).Add([self, handler](Events&, const engine::ControllerInteractionEventArgs&) {
                if (GameControlManager* driver = self.get()) (driver->*handler)();
            });
        engine::Handle<Events> alive(events);
        m_pauseUnsubscribers.push_back([alive, event, token] {
            if (Events* e = alive.get()) (e->*event).Remove(token);
        });
    };
    hook(g.m_leftControllerEvents, &Events::StartMenuPressed,
         &GameControlManager::LeftController_StartMenuPressedQwick);
    // Either hand's button two runs the same pair of handlers, whatever their names say; the quick
    // press above is hooked on the left controller alone.
    for (Events* events : {g.m_leftControllerEvents, g.m_rightControllerEvents}) {
        hook(events, &Events::ButtonTwoPressed, &GameControlManager::LeftController_StartMenuPressed);
        hook(events, &Events::ButtonTwoReleased, &GameControlManager::LeftController_StartMenuReleased);
    }

    if (PauseMenuView* menu = PauseMenuView::Current()) {
        // The menu may go first when the scene is torn down.
        engine::Handle<engine::Object> alive(dynamic_cast<engine::Object*>(menu));
        auto on = [this, alive](engine::Event<>* event, void (GameControlManager::*handler)()) {
            engine::Handle<GameControlManager> self(&g);
            const auto token = event->Add([self, handler] {
                if (GameControlManager* driver = self.get()) (driver->*handler)();
            });
            m_pauseUnsubscribers.push_back([alive, event, token] {
                if (alive.get()) event->Remove(token);
            });
        };
        on(&menu->GameResume, &GameControlManager::M_pauseMenu_GameResume);
        on(&menu->GameRestart, &GameControlManager::M_pauseMenu_GameRestart);
        on(&menu->GameExit, &GameControlManager::M_pauseMenu_GameExit);
    }

    if (OnHeadsetStore()) {
        engine::Handle<GameControlManager> self(&g);
        const auto token = engine::XR::HMDUnmounted().Add([self] {
            if (GameControlManager* driver = self.get()) driver->OnInputFocus();
        });
        // This event is reached through a static accessor, so the remover needs the token and no
        // liveness check.
        m_pauseUnsubscribers.push_back([token] { engine::XR::HMDUnmounted().Remove(token); });
    }
}

// Runs the stored removers, then empties the list so that a repeated call finds nothing to remove.
void PauseControls::UnsubscribePauseControls()
{
    for (auto& unsubscribe : m_pauseUnsubscribers) unsubscribe();
    m_pauseUnsubscribers.clear();
}

// ---------------------------------------------------------------- the buttons

void PauseControls::LeftController_StartMenuPressedQwick()
{
    // The order of the tests decides what a press means: in play it pauses, on game over or on
    // another menu page it goes to the first page, and otherwise it resumes or restarts. Waiting
    // for a party name or a disabled pause button blocks them all.
    if (g.waitingForPartyName || !g.canUsePaseButton) return;
    if (g.isPlaying) {
        g.StartGame(false);
        return;
    }
    PauseMenuView* menu = PauseMenuView::Current();
    // Tested before isCounterDown, so a press can still bring back the first page while that flag
    // is set.
    if (g.isOnGameOver || (menu && menu->currentPanel != 0)) {
        if (menu) menu->ChangeSelectedPanel(0);
        return;
    }
    // While paused isCounterDown is set too: the menu's Resume is the way back.
    if (g.isCounterDown) return;
    if (PauseMenuView::ReestartRequired)
        g.M_pauseMenu_GameRestart();
    else
        g.M_pauseMenu_GameResume();
}

// Button two going down. In play it only marks the press, and UpdatePauseHold measures the time;
// out of play there is nothing to hold for, so it acts at once as a quick press.
void PauseControls::LeftController_StartMenuPressed()
{
    if (!g.canUsePaseButton) return;
    const PlayInputs& in = g.inputs();
    // Tutorials and looped practice skip the end-of-song limit below, where a reading of exactly 5
    // seconds already refuses the hold.
    const bool anyTime = g.tutorialMode || (g.hasStateObject() && in.PracticeMode && in.PracticeLoopEnabled);
    // Too near the end of the song to pause by holding.
    if (!anyTime && g.trackController && g.trackController->SongProgressOnSeconds() <= 5) return;
    if (g.isPlaying) {
        g.pausePressed = true;
        return;
    }
    g.LeftController_StartMenuPressedQwick();
}

// Letting go early discards the time gathered so far, so two short holds never add up to a pause.
void PauseControls::LeftController_StartMenuReleased() { ResetPauseHold(); }

// Returns the hold to its idle state, with the bar scaled to nothing and its wrapper hidden. The
// count-down also calls it at its start and end.
void PauseControls::ResetPauseHold()
{
    g.pausePressed = false;
    if (g.pauseHoldIndicator) g.pauseHoldIndicator->SetLocalScale(engine::Vector3::zero);
    g.lastPausePress = 0;
    if (g.pauseHoldWrap) g.pauseHoldWrap->SetActive(false);
}

// Adds up frame time while the button is marked as held, and pauses once the sum reaches
// m_pauseButtonHold. The bar's x scale is the fraction done: 0.2 s of a 0.5 s hold gives 0.4.
void PauseControls::UpdatePauseHold()
{
    if (!g.isPlaying || !g.pausePressed) return;
    // A hold length of zero skips the bar and the division by it; the check further down then
    // pauses on the first frame.
    if (g.m_pauseButtonHold != 0) {
        if (g.pauseHoldIndicator)
            g.pauseHoldIndicator->SetLocalScale(engine::Vector3(g.lastPausePress / g.m_pauseButtonHold, 1, 1));
        if (g.pauseHoldWrap) g.pauseHoldWrap->SetActive(true);
    }
    g.lastPausePress += engine::Time::deltaTime();
    if (g.lastPausePress >= g.m_pauseButtonHold) {
        // The mark is cleared before pausing, so a button kept down does not pause again without a
        // new press.
        g.pausePressed = false;
        g.lastPausePress = 0;
        if (g.pauseHoldWrap) g.pauseHoldWrap->SetActive(false);
        g.StartGame(false);
    }
}

// Only the loss of focus acts, and only during play. Getting focus back does not resume; the
// player does that from the menu.
void PauseControls::OnInputFocus(bool hasFocus)
{
    if (hasFocus || !g.isPlaying || g.waitingForPartyName) return;
    try {
        g.StartGame(false);
    } catch (const std::exception&) {
        // A pause that fails here leaves the play as it was.
    }
}

// ---------------------------------------------------------------- the menu's events

void PauseControls::M_pauseMenu_GameResume()
{
    // Resume requests are ignored while a load is running.
    if (g.onLoadOperation) return;
    // Play does not restart here: isPlaying turns true only when the count-down completes.
    if (!g.isPlaying) {
        // A practice jump or loop pending from a restart is served before the count-down.
        g.m_stageSetUp->ServePracticeRequest();
        if (g.m_CounterDownWrap) g.m_CounterDownWrap->SetActive(true);
        g.DoPauseCountDown();
    }
    g.StartGame(false);
}

// In a room a restart request becomes a plain resume, and the practice flags are left untouched.
// Otherwise practice mode first records its jump, and its loop if enabled, and then the run
// restarts.
void PauseControls::M_pauseMenu_GameRestart()
{
    g.isUserDirectAction = true;
    if (GameControlManager::InRoom()) {
        g.M_pauseMenu_GameResume();
        return;
    }
    if (g.hasStateObject() && g.inputs().PracticeMode) {
        PlayInputs& in = PlayInputs::Current();
        in.PracticeFlagForJump = true;
        if (in.PracticeLoopEnabled) in.PracticeFlagForLoop = true;
        // The flags must be stored before RestartGame is called below, as they carry the practice
        // request into the new run.
        g.m_stageSetUp->StoreInputs();
    }
    g.RestartGame();
}

// ---------------------------------------------------------------- the count-down

void PauseControls::DoPauseCountDown()
{
    // Counts down in one-second tween loops and restores play in the completion step. With
    // m_CounterTime at 3 the field starts at 3 and each finished loop lowers it by one: 2, 1, 0.
    ResetPauseHold();
    // Both press handlers return early while this is false, so the buttons cannot interfere with
    // the count-down.
    g.canUsePaseButton = false;
    g.shadownCounterTime = g.m_CounterTime;
    if (g.m_CounterField) g.m_CounterField->setText(std::to_string(g.shadownCounterTime));
    // The tween needs some value to drive, but only its timing matters. The value is shared
    // because the getter and setter outlive this call.
    auto counter = std::make_shared<float>(0);
    engine::Handle<GameControlManager> self(&g);
    engine::Tweens::To([counter] { return *counter; }, [counter](float v) { *counter = v; }, 1.0f, 1.0f)
        .SetLoops(g.m_CounterTime)
        .SetTarget(&g)
        .SetLink(self)
        .OnStepComplete([this] {
            --g.shadownCounterTime;
            if (g.m_CounterField) g.m_CounterField->setText(std::to_string(g.shadownCounterTime));
            if (g.m_CounterClip) g.PlaySpecialClip(g.m_CounterClip, 1);
        })
        .OnComplete([this] {
            if (g.m_CounterField) g.m_CounterField->setText(std::to_string(g.shadownCounterTime));
            if (g.hasStateObject() && g.inputs().PracticeMode) {
                // A failed practice run goes on.
                g.onGameOver = false;
                g.isOnGameOver = false;
            }
            // From here the per-frame hold and pointer work treat the game as running again.
            g.isPlaying = true;
            g.justFailedPractice = false;
            if (PauseMenuView* menu = PauseMenuView::Current()) menu->UnPause();
            PowerupPlay::PauseDroneSwarm(false);
            if (g.trackController) g.trackController->Play();
            if (g.m_tileManager) g.m_tileManager->Play();
            g.isCounterDown = false;
            g.m_stageSetUp->MakePauseControlsLive();
            ResetPauseHold();
            if (g.m_CounterDownWrap) g.m_CounterDownWrap->SetActive(false);
            // The hold length is read again on each resume, so a changed setting applies to the
            // next pause.
            if (g.hasStateObject()) g.m_pauseButtonHold = g.inputs().PauseButtonDelayValue;
            if (g.spin.spinModeEnabled) g.UnpauseSpinTweens();
            g.StartTimeLine();
        });
}

// ---------------------------------------------------------------- the pointer

void PauseControls::SetPointer(bool on)
{
    // Without a selected pointer there is nothing to switch. Turning off is forced only when the
    // pointer is on.
    if (!g.selectedPointer) return;
    // Code switches it: no button turns it on or off behind the driver's back.
    g.selectedPointer->activationButton = engine::ButtonAlias::None;
    if (on)
        g.selectedPointer->TurnOn();
    else if (g.selectedPointer->IsOn())
        g.selectedPointer->ForceOff();
}

// Out of play, or with the menu open, a pointer that has stayed off for INACTIVE_POINTER_CHECK
// seconds is switched on. In play it is switched off at once. If the interval were 1 s, frames of
// 0.4 s would switch it on at the third, when the sum reaches 1.2.
void PauseControls::UpdatePointerTimer(float dt)
{
    if (!g.isPlaying || g.waitingForPartyName || g.IsPaused()) {
        if (!g.selectedPointer) return;
        if (g.selectedPointer->IsOn()) {
            // A pointer that is already on restarts the wait, so only unbroken time off counts.
            g.lastInactivePointer = 0;
            return;
        }
        g.lastInactivePointer += dt;
        if (g.lastInactivePointer < GameControlManager::INACTIVE_POINTER_CHECK) return;
        // Cleared before the attempt, so a failed switch is tried again after a full interval and
        // not on every frame.
        g.lastInactivePointer = 0;
        try {
            SetPointer(true);
        } catch (const std::exception&) {
            g.lastInactivePointer = 0;
        }
        return;
    }
    if (g.selectedPointer && g.selectedPointer->IsOn()) SetPointer(false);
    g.lastInactivePointer = 0;
}

// ---------------------------------------------------------------- the driver's names

bool GameControlManager::IsPaused() const { return m_pauseControls->IsPaused(); }
void GameControlManager::LeftController_StartMenuPressedQwick()
{
    m_pauseControls->LeftController_StartMenuPressedQwick();
}
void GameControlManager::LeftController_StartMenuPressed() { m_pauseControls->LeftController_StartMenuPressed(); }
void GameControlManager::LeftController_StartMenuReleased() { m_pauseControls->LeftController_StartMenuReleased(); }
void GameControlManager::OnInputFocus(bool hasFocus) { m_pauseControls->OnInputFocus(hasFocus); }
void GameControlManager::M_pauseMenu_GameResume() { m_pauseControls->M_pauseMenu_GameResume(); }
void GameControlManager::M_pauseMenu_GameRestart() { m_pauseControls->M_pauseMenu_GameRestart(); }
void GameControlManager::DoPauseCountDown() { m_pauseControls->DoPauseCountDown(); }

}  // namespace orvex
