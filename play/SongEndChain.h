#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvex {

class GameControlManager;

// The end of every way out of a stage scene, on the driver's object. When the
// driver's fade to black completes (after a finished song, or a leaving
// operation through LeaveForMenu): 0.5 s later the results of a finished song
// go into the info provider with its statistics (only when the song finished
// correctly, and not in practice), the settings are saved, the song stops,
// the track is destroyed and the next scene loads through the hub (or, in
// non-stop play, the next queued song starts). The chain runs once; a restart
// of the stage is left to the driver.
class SongEndChain : public engine::Behaviour {
public:
    static constexpr const char* HUB_SCENE = "4.PreloaderRoom";

    GameControlManager* driver = nullptr;
    float MiniWaitAfterFade = 0.5f;
    // Starts a queued non-stop song, which goes through the hub itself
    // (direct play's SetNewPlayingTrack unless linked).
    static inline std::function<void(const std::string&)> nextNonStopSong;
    // The steps of the last chain as they ran, for tests and diagnostics.
    static inline std::vector<std::string> trace;

    // Leaves for the menu stage through the fade (no results), once.
    void LeaveForMenu();
    void M_fadeOverlay_FadeOutStart();
    void M_fadeOverlay_FadeOutComplete();
    // Results, score record, statistics (finished songs only), then the settings save.
    void LeaderboardAndStatsMangement();
    // The driver's live settings back into the info provider and every user
    // file written; not while the song plays, nor without the info provider,
    // nor in the tutorial.
    void SaveSystemSettings();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine AfterFadeWait();
    bool m_leaving = false;
    bool m_ran = false;
    std::uint64_t m_startToken = 0, m_completeToken = 0;
};

}  // namespace orvex
