/*
 * Keeps playback as a set of flags and a clock, stepped once a frame. Prepare and Play on an
 * unprepared player only leave a request; Advance, which Update feeds with the frame time, checks
 * the source, raises the events and moves the clock. Stop clears the prepared state, so the next
 * Play goes through preparation again.
 */
#include "engine/render/VideoPlayer.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Time.h"

namespace engine {

bool VideoPlayer::SourceAvailable(std::string& error) const
{
    if (source == VideoSource::VideoClip) {
        if (!clip.empty()) return true;
        error = "No video clip set";
        return false;
    }
    if (url.empty()) {
        error = "No url set";
        return false;
    }
    if (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) return true;
    std::string path = url.rfind("file://", 0) == 0 ? url.substr(7) : url;
    // With an error code, a failing file query yields false instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return true;
    error = "Cannot read file " + path;
    return false;
}

void VideoPlayer::Prepare()
{
    // Once set, this keeps Start from auto-playing over a choice already made by a caller.
    m_controlled = true;
    if (m_prepared || m_preparing) return;
    m_preparing = true;
}

void VideoPlayer::Play()
{
    m_controlled = true;
    m_paused = false;
    if (m_prepared) {
        if (!m_playing) {
            m_playing = true;
            started.Raise(*this);
        }
        return;
    }
    m_playWhenPrepared = true;
    Prepare();
}

void VideoPlayer::Pause()
{
    m_controlled = true;
    // Pausing during preparation cancels the pending play, but the source still becomes prepared.
    if (!m_playing && !m_playWhenPrepared) return;
    m_playing = false;
    m_playWhenPrepared = false;
    m_paused = true;
}

void VideoPlayer::Stop()
{
    m_controlled = true;
    m_playing = m_paused = m_preparing = m_prepared = m_playWhenPrepared = false;
    m_time = 0.0;
}

void VideoPlayer::Advance(double deltaTime)
{
    if (m_preparing) {
        // Cleared before the events, so an errorReceived handler can call Prepare again and get
        // another attempt.
        m_preparing = false;
        std::string error;
        if (!SourceAvailable(error)) {
            m_playWhenPrepared = false;
            errorReceived.Raise(*this, error);
            return;
        }
        m_prepared = true;
        prepareCompleted.Raise(*this);
        if (m_playWhenPrepared && !m_playing) {
            m_playWhenPrepared = false;
            m_playing = true;
            started.Raise(*this);
        }
        return;  // the first frame shows now; time moves from the next one
    }
    if (!m_playing || deltaTime <= 0.0) return;
    m_time += deltaTime * playbackSpeed;
    if (length <= 0.0 || m_time < length) return;
    loopPointReached.Raise(*this);
    if (isLooping) {
        // Keeps the overshoot: with length 10, a time of 10.5 continues at 0.5.
        m_time = std::fmod(m_time, length);
    } else {
        m_time = length;
        m_playing = false;
    }
}

void VideoPlayer::Start()
{
    if (playOnAwake && !m_controlled) Play();
}

void VideoPlayer::Update() { Advance(Time::deltaTime()); }

}  // namespace engine
