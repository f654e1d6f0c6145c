#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

enum class PlayState { Paused = 0, Playing = 1 };
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
enum class DirectorUpdateMode { DSPClock = 0, GameTime = 1, UnscaledGameTime = 2, Manual = 3 };

// A timeline player as data: a clock from 0 to `duration` (the timeline
// asset's length, set by whoever sets the asset). At the end it holds the last
// moment (Hold, still playing), starts over (Loop) or stops (None). It starts
// by itself before its first frame when playOnAwake is set, so code that just
// added or copied it can still switch that off.
class PlayableDirector : public Behaviour {
public:
    std::string playableAsset;  // the name of the timeline it plays
    double duration = 0.0;
    double initialTime = 0.0;
    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::Hold;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;

    double time() const { return m_time; }
    // Jumps the clock (clamped to [0, duration] when the duration is known).
    void setTime(double t);
    PlayState state() const { return m_state; }
    bool isPlaying() const { return m_state == PlayState::Playing; }
    bool hasPlayed() const { return m_everPlayed; }

    // Starts from initialTime after a stop, or goes on from a pause.
    void Play();
    void Pause();
    void Resume();
    // Back to initialTime, paused; `stopped` is raised.
    void Stop();
    // Applies the current time (nothing to draw headless; counted for tests).
    void Evaluate() { ++m_evaluations; }
    void RebuildGraph() {}
    int evaluationCount() const { return m_evaluations; }

    // Advances the clock by `deltaTime` seconds (what Update does with the frame time).
    void Advance(double deltaTime);

    Event<PlayableDirector&> played;
    Event<PlayableDirector&> paused;
    Event<PlayableDirector&> stopped;

protected:
    void Start() override;
    void Update() override;

private:
    double m_time = 0.0;
    PlayState m_state = PlayState::Paused;
    bool m_stopped = true;
    bool m_everPlayed = false;
    bool m_controlled = false;
    int m_evaluations = 0;
};

}  // namespace engine
