#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"

namespace orvex {

class GameControlManager;
class TrackController;

// The stage's set-up, in the order the driver's comment gives: creation, the
// chart and settings handed to the track controller, the song audio chosen
// and awaited (or the stage given up), the view shown once the track is
// built, the start and pause of the song, practice requests, leaving, and
// tear-down. The state it works
// on is the driver's, which keeps the names the stage, the menus and the
// tests reach; the driver forwards its calls here.
class StageSetUp {
public:
    explicit StageSetUp(GameControlManager& driver) : g(driver) {}

    void Awake();
    void OnEnable();
    // Hands the settled difficulty and the served practice requests back to the state object.
    void StoreInputs();
    void ApplyColourSettings();
    void ChooseSongAudio();
    void InitAudioClipForTesting(std::string url);
    engine::Routine GetAudioClipForTesting(std::string url);
    void LoadOSTAudioClip();
    void AbortStageLoad(const std::string& logLine);
    void CompleteInitialization(bool checkHeight);
    void FadeCameraIn();
    void TrackLoadedEvent();
    void MakePauseControlsLive();
    engine::Routine UnzipWait();
    engine::Routine OrvexLoadedWait();
    engine::Routine M_fadeOverlay_FadeInComplete();
    void StartGame(bool showPauseMenu);
    // An experience stage's timeline plays, pauses and goes on with the song.
    void StartTimeLine();
    void PauseTimeline();
    void OnDisable();
    void OnDestroy();

    // Leaves the stage for the menu room's current main stage through the
    // end-of-song chain (fade, no results, settings saved, the hub), once:
    // nothing while another way out has started (onLoadOperation).
    void ReturnToMenu();
    // The pause menu's exit: leaves the room's play and the tutorial, clears
    // the practice requests, marks the exit as the player's own, then ReturnToMenu.
    void M_pauseMenu_GameExit();
    // The first pending practice request (jump, loop, loop off), at the practice play speed.
    void ServePracticeRequest();
    // The notes, walls and head collider, and the emitter ring and trail
    // (those only in spin and spiral play while CheckIfEmmiterNeedToBeHide).
    void ToggleNotesLayerOn();
    void ToggleNotesLayerOff();
    void ShowEmitter(bool show);

private:
    GameControlManager& g;
    bool m_waitingForExtraction = false;
    float m_extractionStarted = 0;
    bool m_audioFailed = false;
    engine::Handle<TrackController> m_trackHandle;  // the raw pointer may be gone at tear-down
    int m_HMDCullingMask = -1;
    engine::CameraClearFlags m_HMDClearFlags = engine::CameraClearFlags::Skybox;
    engine::Color m_HMDBackgroundColor;
    engine::Event<>::Token m_trackLoadedToken = 0;
    // The view was made dark at creation and is shown again by FadeCameraIn.
    bool viewDark = false;
    bool syncStarted = false;  // the start routine runs once a scene
};

}  // namespace orvex
