#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvex {

class GameControlManager;

// The end of every way out of a stage scene, on the driver's object. When the
// driver's fade to black completes (after a finished song, or a leaving
// operation through LeaveForMenu): the view switches to the camera that
// renders nothing, and 0.5 s later the results of a finished song go into the
// info provider (only when the song finished correctly, and not in practice),
// the score is uploaded when the gate allows, the statistics are updated, the
// "completed" event goes out and the settings are saved; then the spin tweens
// die, the song stops, the track is destroyed, a room's message queue stops,
// an experience stage's spin and spiral settings come back and the next scene
// loads through the hub (or, in non-stop play, the next queued song starts).
// The chain runs once. A restart takes the same way to the same stage: no
// results, the settings saved, through the hub.
class SongEndChain : public engine::Behaviour {
public:
    static constexpr const char* HUB_SCENE = "4.PreloaderRoom";

    GameControlManager* driver = nullptr;
    float MiniWaitAfterFade = 0.5f;
    // Starts a queued non-stop song, which goes through the hub itself
    // (direct play's SetNewPlayingTrack while it has no handler).
    engine::Event<const std::string&> nextNonStopSong;
    // Raised to kill the spin tweens of the track before the song stops; the
    // stage's builder adds the driver's (shell/StageScene.cpp). An error is
    // logged and the chain goes on.
    engine::Event<> killSpinTweens;
    // The steps of the last chain as they ran, for tests and diagnostics.
    static inline std::vector<std::string> trace;
    // Back to no links and an empty trace (tests).
    static void ResetStatics();

    // The driver's ReturnToMenu: leaves for the menu stage through the fade,
    // once. Sends "returned to main menu" when the player chose it, hides the
    // orbs and the UI pointers, ends a tutorial (the song fading out over
    // 1 s) and clears practice and the experience flags. Without a fade
    // overlay the chain goes on at once.
    void LeaveForMenu();
    // The driver's RestartGame: the same stage again through the fade and the
    // hub, once. Sends "retry", hides the orbs and the UI pointers; practice
    // and its pending requests stay for the reloaded stage.
    void RestartStage();
    void M_fadeOverlay_FadeOutStart();
    void M_fadeOverlay_FadeOutComplete();
    // Results, upload, score record, statistics and the "completed" event
    // (finished songs only), then the settings save.
    void LeaderboardAndStatsMangement();
    // The driver's live settings back into the info provider and every user
    // file written; not while the song plays, nor without the info provider,
    // nor in the tutorial.
    void SaveSystemSettings();
    // Activates the loaded scene; on the store headset the CPU and GPU levels
    // go down to 0 first.
    void InvokePreloader();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine AfterFadeWait();
    void Subscribe();
    void LoadNextScene(const std::string& scene);
    bool m_leaving = false;
    bool m_restarting = false;
    bool m_ran = false;
    // Practice as it stood when the player left (leaving clears it).
    bool m_practiceRun = false;
    std::uint64_t m_startToken = 0, m_completeToken = 0;
};

}  // namespace orvex
