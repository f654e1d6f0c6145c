#pragma once

#include <span>
#include <vector>

namespace engine {

// The most recent frames of a stereo output (a source's own or the mixed
// signal), newest last. Output and spectrum reads look back over it, so it
// holds enough for the largest spectrum (8192 bins need 16384 samples).
// Memory is taken by Reserve or on the first sound; a history that was never
// given a clip and only ever heard silence costs nothing.
class AudioOutputHistory {
public:
    static constexpr int CHANNELS = 2;
    static constexpr int CAPACITY = 16384;

    // `frames` interleaved stereo frames; only the last CAPACITY are kept.
    void Push(const float* interleaved, int frames);
    void PushSilence(int frames);
    void Clear();
    // Takes the memory now (once): the first sound of a song comes on its
    // first playing frame, which must not pay for it.
    void Reserve();

    // The last out.size() samples of `channel`, oldest first. False for a
    // channel outside 0..1 or more samples than the history holds.
    bool Read(int channel, std::span<float> out) const;

private:
    std::vector<float> m_channel[CHANNELS];
    int m_write = 0;              // next slot to write
    int m_silentTail = CAPACITY;  // frames of silence at the end, up to CAPACITY
};

}  // namespace engine
