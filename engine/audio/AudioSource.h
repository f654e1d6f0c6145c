#pragma once

#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioOutputHistory.h"
#include "engine/audio/AudioSpectrum.h"
#include "engine/core/Behaviour.h"

namespace engine {

// What one mixer step hands every source (see AudioSystem::Advance).
struct AudioMixStep {
    double deltaTime = 0.0;  // unscaled seconds of this step
    double dspStart = 0.0;   // DSP clock at the start of the step
    int frames = 0;          // output frames the step covers
    int renderFrames = 0;    // the last frames of those that are rendered
    int sampleRate = 0;
    bool listenerPaused = false;
    float* mix = nullptr;          // renderFrames stereo frames, scaled by the listener volume later
    float* mixUnscaled = nullptr;  // the same for sources that ignore the listener volume
};

// Plays one clip (and any number of overlapping one-shots) on the mixer clock.
//
// Position: `time` (seconds) and `timeSamples` (frames of the clip) advance
// by the unscaled frame time × pitch while the source plays, at the start of
// each frame, so Update reads the position of its own frame (a source
// started in Update moves from the next frame on). A source that
// is not looping stops at the clip's end: isPlaying turns false and the
// position goes back to 0. A looping one wraps. Setting the position while
// stopped keeps it for the next Play; Stop and the clip's end reset it.
//
// Play() starts from the kept position, resumes a paused source, and
// restarts a source that is already playing from the start. PlayDelayed and
// PlayScheduled count on the DSP clock; the source reads as playing while it
// waits. Pause freezes the clip and the one-shots (and a pending start);
// Stop ends both. Assigning another clip stops the main clip (one-shots go
// on). Disabling the source (or its object) stops it; enabling it plays the
// clip when playOnAwake is set. A source that is not active and enabled
// does not play.
//
// Pitch is kept within -3..3; the headless mixer does not play backwards, so
// a pitch of 0 or below holds the position (silent) while the source stays
// playing. Volume is kept within 0..1 and scales the source's output (one-
// shots also by their volume scale); mute silences it without stopping it.
// spatialBlend, priority and the output group are kept as data: the mix is
// two-dimensional (a mono clip sounds equally in both channels).
//
// The source registers itself with the audio system while it exists. A
// copy (Instantiate) takes the settings and the clip, not the playback.
class AudioSource : public Behaviour {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;
    AudioSource& operator=(const AudioSource&) = delete;

    const AudioClipPtr& clip() const { return m_main.clip; }
    void setClip(AudioClipPtr clip);

    void Play();
    void PlayDelayed(float delaySeconds);
    void PlayScheduled(double dspTime);
    void Pause();
    void UnPause();
    void Stop();
    // Plays `clip` once over whatever plays already, at volume × volumeScale.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

    // True while the clip plays or waits to start, or a one-shot plays; false
    // while paused.
    bool isPlaying() const;
    // One-shots still sounding.
    int oneShotCount() const { return static_cast<int>(m_oneShots.size()); }

    float time() const;
    void setTime(float seconds);
    int timeSamples() const;
    void setTimeSamples(int samples);

    bool loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }
    float volume() const { return m_volume; }
    void setVolume(float volume);
    float pitch() const { return m_pitch; }
    void setPitch(float pitch);
    bool mute() const { return m_mute; }
    void setMute(bool mute) { m_mute = mute; }
    bool playOnAwake() const { return m_playOnAwake; }
    void setPlayOnAwake(bool play) { m_playOnAwake = play; }
    // Keeps playing (and sounding) while the listener is paused.
    bool ignoreListenerPause() const { return m_ignoreListenerPause; }
    void setIgnoreListenerPause(bool ignore) { m_ignoreListenerPause = ignore; }
    // Sounds at full level whatever the listener's volume.
    bool ignoreListenerVolume() const { return m_ignoreListenerVolume; }
    void setIgnoreListenerVolume(bool ignore) { m_ignoreListenerVolume = ignore; }
    float spatialBlend() const { return m_spatialBlend; }
    void setSpatialBlend(float blend);
    // The platform's spatialiser (head-related) is applied; data only here.
    bool spatialize() const { return m_spatialize; }
    void setSpatialize(bool on) { m_spatialize = on; }
    int priority() const { return m_priority; }
    void setPriority(int priority);
    const AudioMixerGroupPtr& outputAudioMixerGroup() const { return m_output; }
    void setOutputAudioMixerGroup(AudioMixerGroupPtr group) { m_output = std::move(group); }

    // The source's own output (after volume and mute, before the listener)
    // up to the end of the last mixer step; see AudioSpectrum for the
    // spectrum's scaling. Output reads take 1..16384 samples. False (and the
    // array untouched) for a bad size or a channel other than 0 (left) or 1
    // (right), or when the source has no clip.
    bool GetOutputData(std::span<float> samples, int channel) const;
    bool GetSpectrumData(std::span<float> samples, int channel, FFTWindow window) const;

    // Mixer side: one step of the clock.
    void Mix(const AudioMixStep& step);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool canPlay(const char* what) const;
    struct Voice {
        AudioClipPtr clip;
        double position = 0.0;  // frames of the clip
        float gain = 1.0f;
    };
    // Renders `playSeconds` of the voice into the last `activeFrames` frames of
    // the step; returns false when a non-looping voice reached its end.
    bool renderVoice(Voice& voice, bool looping, double playSeconds, int activeFrames, const AudioMixStep& step,
                     float gain);
    void startMain(double position);
    void onIdle();
    void reserveFor(const AudioClip& clip);

    Voice m_main;
    bool m_mainPlaying = false;  // playing or waiting for a scheduled start
    bool m_scheduled = false;    // waiting until m_startDsp
    double m_startDsp = 0.0;
    double m_pausedRemaining = 0.0;  // of a scheduled wait, while paused
    bool m_paused = false;
    std::vector<Voice> m_oneShots;

    bool m_loop = false;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_mute = false;
    bool m_playOnAwake = true;
    bool m_ignoreListenerPause = false;
    bool m_ignoreListenerVolume = false;
    float m_spatialBlend = 0.0f;
    bool m_spatialize = false;
    int m_priority = 128;
    AudioMixerGroupPtr m_output;

    AudioOutputHistory m_history;
    std::vector<float> m_voiceBuffer, m_clipBuffer, m_sourceMix;
};

}  // namespace engine
