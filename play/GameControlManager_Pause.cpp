// The driver's pause controls: the quick press and the hold of button two,
// focus loss, the pause menu's resume and restart, the resume count-down,
// the hold display and the pointer the player uses on the menu.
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

#include "stages/Game_TileManager.h"
#include "play/TrackController.h"
#include "stages/Game_TileManager.h"
#include "state/Game_InfoProvider.h"
#include "state/PauseMenuView.h"
#include "state/PlatformStatus.h"
#include "state/PlayInputs.h"

namespace orvex {

namespace {

using Events = engine::VRControllerEvents;

bool OnHeadsetStore() { return PlatformStatus::CurrentVRPlatform() == PlatformStatus::VRPlatform::OCULUS; }

}  // namespace

// With no pause menu around, the play counts as not paused.
bool GameControlManager::IsPaused() const
{
    const PauseMenuView* menu = PauseMenuView::Current();
    return menu && menu->isPaused;
}

// ---------------------------------------------------------------- subscriptions

void GameControlManager::SubscribePauseControls()
{
    // Dropping the old subscriptions first makes a repeated call harmless; otherwise one press
    // would run its handler twice.
    UnsubscribePauseControls();
    // Adds one handler to one controller event and stores the step that removes it. Both sides
    // hold handles: an event that arrives after the driver is gone does nothing, and the removal
    // is skipped when the controller has gone first. A null controller is passed over.
    auto hook = [this](Events* events, Events::ControllerEvent Events::*event, void (GameControlManager::*handler)()) {
        if (!events) return;
        engine::Handle<GameControlManager> self(this);
        const auto token = (events->*event).Add([self, handler](Events&, const engine::ControllerInteractionEventArgs&) {
            if (GameControlManager* driver = self.get()) (driver->*handler)();
        });
        engine::Handle<Events> alive(events);
        m_pauseUnsubscribers.push_back([alive, event, token] {
            if (Events* e = alive.get()) (e->*event).Remove(token);
        });
    };
    hook(m_leftControllerEvents, &Events::StartMenuPressed, &GameControlManager::LeftController_StartMenuPressedQwick);
    // Button two works as a hold on either hand, so press and release are both needed, while the
    // start button above is hooked on the left hand and acts at once.
    for (Events* events : {m_leftControllerEvents, m_rightControllerEvents}) {
        hook(events, &Events::ButtonTwoPressed, &GameControlManager::LeftController_StartMenuPressed);
        hook(events, &Events::ButtonTwoReleased, &GameControlManager::LeftController_StartMenuReleased);
    }

    if (PauseMenuView* menu = PauseMenuView::Current()) {
        // The menu may go first when the scene is torn down.
        engine::Handle<engine::Object> alive(dynamic_cast<engine::Object*>(menu));
        auto on = [this, alive](engine::Event<>* event, void (GameControlManager::*handler)()) {
            engine::Handle<GameControlManager> self(this);
            const auto token = event->Add([self, handler] {
                if (GameControlManager* driver = self.get()) (driver->*handler)();
            });
            // The stored event pointer points into the menu, so it may be followed only while the
            // menu's handle still resolves.
            m_pauseUnsubscribers.push_back([alive, event, token] {
                if (alive.get()) event->Remove(token);
            });
        };
        on(&menu->GameResume, &GameControlManager::M_pauseMenu_GameResume);
        on(&menu->GameRestart, &GameControlManager::M_pauseMenu_GameRestart);
        on(&menu->GameExit, &GameControlManager::M_pauseMenu_GameExit);
    }

    if (OnHeadsetStore()) {
        engine::Handle<GameControlManager> self(this);
        const auto token = engine::XR::HMDUnmounted().Add([self] {
            if (GameControlManager* driver = self.get()) driver->OnInputFocus();
        });
        // The event is reached through engine::XR and not through an object of the scene, so the
        // removal needs no handle to test.
        m_pauseUnsubscribers.push_back([token] { engine::XR::HMDUnmounted().Remove(token); });
    }
}

void GameControlManager::UnsubscribePauseControls()
{
    // Every removal is run and then the list is emptied, so a second call finds nothing to do.
    for (auto& unsubscribe : m_pauseUnsubscribers) unsubscribe();
    m_pauseUnsubscribers.clear();
}

// ---------------------------------------------------------------- the buttons

void GameControlManager::LeftController_StartMenuPressedQwick()
{
    if (waitingForPartyName || !canUsePaseButton) return;
    // During play a press goes to StartGame(false), the same call that a completed hold and a lost
    // focus make.
    if (isPlaying) {
        StartGame(false);
        return;
    }
    PauseMenuView* menu = PauseMenuView::Current();
    // After a game over, or with a panel other than 0 showing, the press leads back to panel 0 and
    // neither resumes nor restarts.
    if (isOnGameOver || (menu && menu->currentPanel != 0)) {
        if (menu) menu->ChangeSelectedPanel(0);
        return;
    }
    // While paused isCounterDown is set too: the menu's Resume is the way back.
    if (isCounterDown) return;
    // The flag is raised, for example, by OnFloorCalibrationComplete, after which a plain resume
    // is not offered.
    if (PauseMenuView::ReestartRequired) M_pauseMenu_GameRestart();
    else M_pauseMenu_GameResume();
}

void GameControlManager::LeftController_StartMenuPressed()
{
    if (!canUsePaseButton) return;
    const PlayInputs& in = inputs();
    // The tutorial and a looping practice run are exempt from the end-of-song limit below.
    const bool anyTime = tutorialMode || (hasStateObject() && in.PracticeMode && in.PracticeLoopEnabled);
    // Too near the end of the song to pause by holding.
    if (!anyTime && trackController && trackController->SongProgressOnSeconds() <= 5) return;
    if (isPlaying) {
        // This just marks the button as held; UpdatePauseHold measures the time and does the
        // pausing. When not playing there is nothing to hold for, so the press acts like the quick
        // one.
        pausePressed = true;
        return;
    }
    LeftController_StartMenuPressedQwick();
}

// Letting go early cancels the hold: the time returns to 0, so the next press starts from the
// beginning and short presses do not add up.
void GameControlManager::LeftController_StartMenuReleased() { ResetPauseHold(); }

void GameControlManager::ResetPauseHold()
{
    pausePressed = false;
    if (pauseHoldIndicator) pauseHoldIndicator->SetLocalScale(engine::Vector3::zero);
    lastPausePress = 0;
    if (pauseHoldWrap) pauseHoldWrap->SetActive(false);
}

void GameControlManager::UpdatePauseHold()
{
    if (!isPlaying || !pausePressed) return;
    // A hold time of 0 would divide by zero in the bar's scale, so the display is skipped. The
    // check below then passes on the first frame and the pause is immediate.
    if (m_pauseButtonHold != 0) {
        // The bar shows the time gathered before this frame: 0.5 seconds of a 2 second hold gives
        // a width of 0.25.
        if (pauseHoldIndicator) pauseHoldIndicator->SetLocalScale(engine::Vector3(lastPausePress / m_pauseButtonHold, 1, 1));
        if (pauseHoldWrap) pauseHoldWrap->SetActive(true);
    }
    lastPausePress += engine::Time::deltaTime();
    if (lastPausePress >= m_pauseButtonHold) {
        // The hold is cleared before the pause is asked for, so it cannot fire again on the next
        // frame.
        pausePressed = false;
        lastPausePress = 0;
        if (pauseHoldWrap) pauseHoldWrap->SetActive(false);
        StartGame(false);
    }
}

void GameControlManager::OnInputFocus(bool hasFocus)
{
    // Gaining focus does nothing, so the play does not go on by itself. Losing it matters just
    // while playing, and not while a party name is awaited.
    if (hasFocus || !isPlaying || waitingForPartyName) return;
    try {
        StartGame(false);
    } catch (const std::exception&) {
        // A pause that fails here leaves the play as it was.
    }
}

// ---------------------------------------------------------------- the menu's events

void GameControlManager::M_pauseMenu_GameResume()
{
    // A resume is ignored while a load is under way.
    if (onLoadOperation) return;
    if (!isPlaying) {
        // A practice jump or loop pending from a restart is served before the count-down.
        ServePracticeRequest();
        if (m_CounterDownWrap) m_CounterDownWrap->SetActive(true);
        DoPauseCountDown();
    }
    StartGame(false);
}

// In a room this acts as a resume and the play is not restarted. In practice mode the jump
// request, and the loop request if looping is on, are stored before RestartGame, since
// ServePracticeRequest deals with them later, ahead of the count-down.
void GameControlManager::M_pauseMenu_GameRestart()
{
    isUserDirectAction = true;
    if (InRoom()) {
        M_pauseMenu_GameResume();
        return;
    }
    if (hasStateObject() && inputs().PracticeMode) {
        PlayInputs& in = PlayInputs::Current();
        in.PracticeFlagForJump = true;
        if (in.PracticeLoopEnabled) in.PracticeFlagForLoop = true;
        StoreInputs();
    }
    RestartGame();
}

// ---------------------------------------------------------------- the count-down

void GameControlManager::DoPauseCountDown()
{
    ResetPauseHold();
    // Both button handlers return at once while this is false, so a press during the count cannot
    // start a second one.
    canUsePaseButton = false;
    shadownCounterTime = m_CounterTime;
    if (m_CounterField) m_CounterField->setText(std::to_string(shadownCounterTime));
    // The tween's value is of no interest: it runs from 0 to 1 in one second as a clock, and the
    // step callback does the counting. It is held by a shared pointer because both lambdas outlive
    // this method.
    auto counter = std::make_shared<float>(0);
    engine::Handle<GameControlManager> self(this);
    engine::Tweens::To([counter] { return *counter; }, [counter](float v) { *counter = v; }, 1.0f, 1.0f)
        .SetLoops(m_CounterTime)
        .SetTarget(this)
        .SetLink(self)
        .OnStepComplete([this] {
            // With m_CounterTime at 3 the field shows 3 at the start, then 2, 1 and 0 as the
            // seconds pass, with the clip played at each step.
            --shadownCounterTime;
            if (m_CounterField) m_CounterField->setText(std::to_string(shadownCounterTime));
            if (m_CounterClip) PlaySpecialClip(m_CounterClip, 1);
        })
        .OnComplete([this] {
            if (m_CounterField) m_CounterField->setText(std::to_string(shadownCounterTime));
            if (hasStateObject() && inputs().PracticeMode) {
                // A failed practice run goes on.
                onGameOver = false;
                isOnGameOver = false;
            }
            isPlaying = true;
            justFailedPractice = false;
            if (PauseMenuView* menu = PauseMenuView::Current()) menu->UnPause();
            PauseDroneSwarm(false);
            if (trackController) trackController->Play();
            if (m_tileManager) m_tileManager->Play();
            isCounterDown = false;
            MakePauseControlsLive();
            ResetPauseHold();
            if (m_CounterDownWrap) m_CounterDownWrap->SetActive(false);
            // Read again on each resume, so a hold time changed in the meantime applies from here
            // on.
            if (hasStateObject()) m_pauseButtonHold = inputs().PauseButtonDelayValue;
            if (spin.spinModeEnabled) UnpauseSpinTweens();
            StartTimeLine();
        });
}

// ---------------------------------------------------------------- the pointer

void GameControlManager::SetPointer(bool on)
{
    if (!selectedPointer) return;
    // Code switches it: no button turns it on or off behind the driver's back.
    selectedPointer->activationButton = engine::ButtonAlias::None;
    if (on) selectedPointer->TurnOn();
    else if (selectedPointer->IsOn()) selectedPointer->ForceOff();
}

// Brings the menu pointer back if it stays off while the player needs it, and puts it away during
// play. The timer measures unbroken time off: finding the pointer on sets it to 0.
void GameControlManager::UpdatePointerTimer(float dt)
{
    if (!isPlaying || waitingForPartyName || IsPaused()) {
        if (!selectedPointer) return;
        if (selectedPointer->IsOn()) {
            lastInactivePointer = 0;
            return;
        }
        lastInactivePointer += dt;
        if (lastInactivePointer < INACTIVE_POINTER_CHECK) return;
        // Reset before the attempt, so if switching on fails, the next try waits the full interval
        // and is not made on every frame.
        lastInactivePointer = 0;
        try {
            SetPointer(true);
        } catch (const std::exception&) {
            lastInactivePointer = 0;
        }
        return;
    }
    // In play the pointer goes off without any delay, and the timer starts from 0 at the next
    // pause.
    if (selectedPointer && selectedPointer->IsOn()) SetPointer(false);
    lastInactivePointer = 0;
}

}  // namespace orvex
