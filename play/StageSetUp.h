#pragma once

#include <string>

#include "engine/core/Routine.h"

namespace orvex {

class GameControlManager;

// The stage's set-up, in the order the driver's comment gives: creation, the
// chart and settings handed to the track controller, the song audio chosen
// and awaited (or the stage given up), the view shown once the track is
// built, the start and pause of the song, and tear-down. The state it works
// on is the driver's, which keeps the names the stage, the menus and the
// tests reach; the driver forwards its calls here.
class StageSetUp {
public:
    explicit StageSetUp(GameControlManager& driver) : g(driver) {}

    void Awake();
    void OnEnable();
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
    void StartTimeLine();
    void PauseTimeline();
    void OnDisable();
    void OnDestroy();

private:
    GameControlManager& g;
};

}  // namespace orvex
