/*
 * Plays a main clip and overlapping one-shots by rendering them into a private stereo buffer at
 * each mixer step. The control methods only change state such as the clip position and the
 * playing, scheduled and paused flags; sound is made later in Mix, which has renderVoice add the
 * voices that are due, sums the result into one of the step's two buses and records it in the
 * history that output and spectrum reads use. Playback advances by elapsed time rather than by
 * frames rendered, so muted or skipped audio stays in time.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::AudioSource() { AudioSystem::Instance().Register(this); }

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      m_loop(other.m_loop),
      m_volume(other.m_volume),
      m_pitch(other.m_pitch),
      m_mute(other.m_mute),
      m_playOnAwake(other.m_playOnAwake),
      m_ignoreListenerPause(other.m_ignoreListenerPause),
      m_ignoreListenerVolume(other.m_ignoreListenerVolume),
      m_spatialBlend(other.m_spatialBlend),
      m_priority(other.m_priority),
      m_output(other.m_output)
{
    // Only the clip is taken from the main voice; its position stays 0 and the playing flags keep
    // their defaults, so the copy starts out stopped.
    m_main.clip = other.m_main.clip;
    AudioSystem::Instance().Register(this);
}

AudioSource::~AudioSource() { AudioSystem::Instance().Unregister(this); }

// The buffers a mix step of the clip writes, for the largest step: taken when
// the clip is given, not on its first playing frame.
void AudioSource::reserveFor(const AudioClip& clip)
{
    const std::size_t frames = static_cast<std::size_t>(AudioOutputHistory::CAPACITY);
    if (m_sourceMix.capacity() < frames * 2) m_sourceMix.reserve(frames * 2);
    const std::size_t clipValues = (frames + 2) * static_cast<std::size_t>(std::max(1, clip.channels()));
    if (m_clipBuffer.capacity() < clipValues) m_clipBuffer.reserve(clipValues);
    m_history.Reserve();
    AudioSystem::Instance().ReserveMix();
}

void AudioSource::setClip(AudioClipPtr clip)
{
    // Giving the current clip again must not interrupt it, so nothing below runs.
    if (clip == m_main.clip) return;
    if (clip) reserveFor(*clip);
    m_main.clip = std::move(clip);
    m_main.position = 0.0;
    m_mainPlaying = false;
    m_scheduled = false;
    onIdle();
}

void AudioSource::startMain(double position)
{
    m_main.position = position;
    m_mainPlaying = true;
    m_scheduled = false;
    m_paused = false;
}

bool AudioSource::canPlay(const char* what) const
{
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("Can not ") + what + " a disabled audio source");
    return false;
}

void AudioSource::Play()
{
    if (!m_main.clip || !canPlay("play")) return;
    // Only a paused clip that had already started resumes here; a paused scheduled start falls
    // through and begins at once.
    if (m_mainPlaying && m_paused && !m_scheduled) {
        m_paused = false;  // resume where it was paused
        return;
    }
    // Already sounding: start over. Stopped, or still waiting for a
    // scheduled start: go now from the kept position.
    const bool sounding = m_mainPlaying && !m_scheduled;
    startMain(sounding ? 0.0 : m_main.position);
}

void AudioSource::PlayDelayed(float delaySeconds)
{
    const double delay = std::isfinite(delaySeconds) ? std::max(0.0f, delaySeconds) : 0.0;
    PlayScheduled(AudioSystem::Instance().dspTime() + delay);
}

void AudioSource::PlayScheduled(double dspTime)
{
    if (!m_main.clip || !canPlay("play")) return;
    if (m_mainPlaying) m_main.position = 0.0;  // a playing clip starts over at the scheduled time
    m_mainPlaying = true;
    m_scheduled = true;
    m_startDsp = std::isfinite(dspTime) ? dspTime : AudioSystem::Instance().dspTime();
    m_paused = false;
}

void AudioSource::Pause()
{
    // A pause with nothing to hold is ignored, or the flag would stay set and silence a later
    // one-shot, since PlayOneShot does not clear it.
    if (m_paused || (!m_mainPlaying && m_oneShots.empty())) return;
    m_paused = true;
    // The wait is kept as time left, because the clock runs on during a pause: a start due at 12.0
    // and paused at 10.0 keeps 2.0, and UnPause at 30.0 moves it to 32.0.
    if (m_scheduled) m_pausedRemaining = m_startDsp - AudioSystem::Instance().dspTime();
}

void AudioSource::UnPause()
{
    if (!m_paused) return;
    m_paused = false;
    if (m_scheduled) m_startDsp = AudioSystem::Instance().dspTime() + m_pausedRemaining;
}

void AudioSource::Stop()
{
    m_mainPlaying = false;
    m_scheduled = false;
    m_paused = false;
    m_main.position = 0.0;
    m_oneShots.clear();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale)
{
    if (!clip) {
        Log::Error("PlayOneShot was called with a null AudioClip.");
        return;
    }
    if (clip->samples() <= 0 || !canPlay("play a one-shot on")) return;
    reserveFor(*clip);
    const float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 1.0f;
    m_oneShots.push_back(Voice{std::move(clip), 0.0, scale});
}

// Drops the pause once nothing is left for it to hold; remaining one-shots keep it when only the
// main clip goes.
void AudioSource::onIdle()
{
    if (!m_mainPlaying && m_oneShots.empty()) m_paused = false;
}

bool AudioSource::isPlaying() const { return !m_paused && (m_mainPlaying || !m_oneShots.empty()); }

float AudioSource::time() const
{
    if (!m_main.clip || m_main.clip->frequency() <= 0) return 0.0f;
    return static_cast<float>(m_main.position / m_main.clip->frequency());
}

void AudioSource::setTime(float seconds)
{
    if (!m_main.clip || !std::isfinite(seconds)) return;
    // The last frame is the limit, so a clip of 480000 frames at 48000 set to 10 seconds lands on
    // 479999; an empty clip gives 0.
    const double last = std::max(0, m_main.clip->samples() - 1);
    m_main.position = std::clamp(static_cast<double>(seconds) * m_main.clip->frequency(), 0.0, last);
}

int AudioSource::timeSamples() const { return static_cast<int>(std::floor(m_main.position)); }

void AudioSource::setTimeSamples(int samples)
{
    if (!m_main.clip) return;
    m_main.position = std::clamp(samples, 0, std::max(0, m_main.clip->samples() - 1));
}

void AudioSource::setVolume(float volume)
{
    if (std::isfinite(volume)) m_volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::setPitch(float pitch)
{
    if (std::isfinite(pitch)) m_pitch = std::clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::setSpatialBlend(float blend)
{
    if (std::isfinite(blend)) m_spatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::setPriority(int priority) { m_priority = std::clamp(priority, 0, 256); }

void AudioSource::OnEnable()
{
    if (m_playOnAwake && m_main.clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::GetOutputData(std::span<float> samples, int channel) const
{
    if (!m_main.clip || samples.empty()) return false;
    return m_history.Read(channel, samples);
}

bool AudioSource::GetSpectrumData(std::span<float> samples, int channel, FFTWindow window) const
{
    if (!m_main.clip) return false;
    return AudioSpectrum::Compute(m_history, channel, samples, window);
}

// Does two separate jobs: mixes the audible frames into m_sourceMix, then moves the position by
// playSeconds. The caller must have zeroed m_sourceMix for this step, since voices are added to
// it.
bool AudioSource::renderVoice(Voice& voice, bool looping, double playSeconds, int activeFrames,
                              const AudioMixStep& step, float gain)
{
    AudioClip& clip = *voice.clip;
    const int total = clip.samples();
    const int channels = clip.channels();
    if (total <= 0 || clip.frequency() <= 0 || channels <= 0) return false;
    if (m_pitch <= 0.0f) return true;  // holds its place

    // Clip frames per output frame: a 44100 clip at pitch 1 into 48000 output gives 0.91875.
    const double perFrame = m_pitch * static_cast<double>(clip.frequency()) / step.sampleRate;
    const int rendered = std::min(activeFrames, step.renderFrames);
    // Zero gain skips only the mixing; the position still moves below, so unmuting comes in at the
    // right place.
    if (rendered > 0 && gain != 0.0f) {
        // Output is aligned to the end of the step. With 20000 active and 16384 rendered frames,
        // 3616 are skipped in time; with 200 active of 800 rendered, nothing is skipped and
        // writing starts at frame 600.
        const int skipped = activeFrames - rendered;
        const int offset = step.renderFrames - rendered;
        const double first = voice.position + skipped * perFrame;
        const double last = first + (rendered - 1) * perFrame;
        const int64_t from = static_cast<int64_t>(std::floor(first));
        int64_t to = static_cast<int64_t>(std::floor(last)) + 2;  // one more frame to interpolate towards
        // A voice that does not loop needs at most one frame past its end, as the neighbour of its
        // last frame.
        if (!looping) to = std::min<int64_t>(to, total + 1);
        if (to > from) {
            m_clipBuffer.assign(static_cast<size_t>(to - from) * channels, 0.0f);
            // A looping read is split at the clip's end: with 1000 frames, 995 up to 1007 becomes
            // 5 frames from 995 and then 7 from 0.
            for (int64_t frame = from; frame < to;) {
                const int64_t actual = looping ? frame % total : frame;
                const int64_t count = looping ? std::min<int64_t>(to - frame, total - actual) : to - frame;
                clip.ReadFrames(actual, static_cast<int>(count), m_clipBuffer.data() + (frame - from) * channels);
                frame += count;
            }
            const int right = channels > 1 ? 1 : 0;
            for (int i = 0; i < rendered; ++i) {
                const double q = first + i * perFrame;
                const int64_t whole = static_cast<int64_t>(std::floor(q));
                if (!looping && whole >= total) break;
                const size_t at = static_cast<size_t>(whole - from) * channels;
                const size_t next = at + channels;
                const float frac = static_cast<float>(q - whole);
                const float l = m_clipBuffer[at] + (m_clipBuffer[next] - m_clipBuffer[at]) * frac;
                const float r =
                    m_clipBuffer[at + right] + (m_clipBuffer[next + right] - m_clipBuffer[at + right]) * frac;
                m_sourceMix[static_cast<size_t>(offset + i) * 2] += l * gain;
                m_sourceMix[static_cast<size_t>(offset + i) * 2 + 1] += r * gain;
            }
        }
    }

    // Taken from seconds, not from the frame count, so rounding a step to whole frames does not
    // build up as drift.
    const double end = voice.position + playSeconds * m_pitch * clip.frequency();
    if (looping) {
        voice.position = std::fmod(end, static_cast<double>(total));
        return true;
    }
    if (end >= total) {
        voice.position = 0.0;
        return false;
    }
    voice.position = end;
    return true;
}

void AudioSource::Mix(const AudioMixStep& step)
{
    const bool frozen = step.listenerPaused && !m_ignoreListenerPause;
    const bool active = !m_paused && !frozen && (m_mainPlaying || !m_oneShots.empty());
    // The source's own pause is left out of the shift below, because UnPause already restores the
    // remaining wait; counting both would delay the start twice.
    if (!active) {
        // A pending start waits out the listener's pause too.
        if (frozen && m_scheduled && !m_paused) m_startDsp += step.deltaTime;
        m_history.PushSilence(step.frames);
        return;
    }

    m_sourceMix.assign(static_cast<size_t>(step.renderFrames) * 2, 0.0f);
    const float volume = m_mute ? 0.0f : m_volume;

    if (m_mainPlaying && m_main.clip) {
        double playSeconds = step.deltaTime;
        int activeFrames = step.frames;
        if (m_scheduled) {
            const double dspEnd = step.dspStart + step.deltaTime;
            // A start beyond this step leaves playSeconds at 0, which skips renderVoice and keeps
            // the source waiting.
            if (m_startDsp >= dspEnd) {
                playSeconds = 0.0;
            } else {
                // Starts inside this step: only the part after the start plays.
                playSeconds = dspEnd - std::max(m_startDsp, step.dspStart);
                // For a step from 10.0 lasting 0.02 with a start at 10.015, 0.005 seconds play,
                // which is 240 of 960 frames at 48000.
                activeFrames = std::clamp(static_cast<int>(std::lround(playSeconds * step.sampleRate)), 0, step.frames);
                m_scheduled = false;
            }
        }
        if (playSeconds > 0.0 && !renderVoice(m_main, m_loop, playSeconds, activeFrames, step, volume))
            m_mainPlaying = false;
    }

    for (size_t i = 0; i < m_oneShots.size();) {
        Voice& shot = m_oneShots[i];
        if (renderVoice(shot, false, step.deltaTime, step.frames, step, volume * shot.gain)) {
            ++i;
        } else {
            // The next shot moves into slot i, so i stays put.
            m_oneShots.erase(m_oneShots.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    onIdle();

    // The chosen bus is added to, not overwritten, because the sources of a step share it.
    float* target = m_ignoreListenerVolume ? step.mixUnscaled : step.mix;
    for (size_t i = 0; i < m_sourceMix.size(); ++i) target[i] += m_sourceMix[i];
    m_history.Push(m_sourceMix.data(), step.renderFrames);
}

}  // namespace engine
