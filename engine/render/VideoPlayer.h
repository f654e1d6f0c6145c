#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

enum class VideoSource { VideoClip = 0, Url = 1 };

// A video player as data. Nothing is decoded: preparing a source succeeds on
// the next frame (raising prepareCompleted) when a clip name is set or the url
// names an existing local file (a plain path or file://) or a web address; a
// missing file raises errorReceived instead. Playing advances `time` by the
// frame time × playbackSpeed up to `length` (the clip's length, 0 when unknown:
// it then plays on), where loopPointReached is raised and it starts over when
// looping, else stops.
class VideoPlayer : public Behaviour {
public:
    VideoSource source = VideoSource::VideoClip;
    std::string clip;
    std::string url;
    double length = 0.0;
    bool playOnAwake = true;
    bool isLooping = false;
    bool waitForFirstFrame = true;
    float playbackSpeed = 1.0f;
    bool skipOnDrop = true;

    double time() const { return m_time; }
    void setTime(double t) { m_time = t < 0.0 ? 0.0 : t; }
    bool isPrepared() const { return m_prepared; }
    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_paused; }

    void Prepare();
    // Prepares first when needed; plays once prepared.
    void Play();
    void Pause();
    // Back to the start, and the prepared source is let go.
    void Stop();

    // One frame of `deltaTime` seconds (what Update does with the frame time).
    void Advance(double deltaTime);

    Event<VideoPlayer&> prepareCompleted;
    Event<VideoPlayer&> started;
    Event<VideoPlayer&> loopPointReached;
    Event<VideoPlayer&, const std::string&> errorReceived;

protected:
    void Start() override;
    void Update() override;

private:
    bool SourceAvailable(std::string& error) const;

    double m_time = 0.0;
    bool m_preparing = false;
    bool m_prepared = false;
    bool m_playing = false;
    bool m_paused = false;
    bool m_playWhenPrepared = false;
    bool m_controlled = false;
};

}  // namespace engine
