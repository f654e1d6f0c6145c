/*
 * Keeps the latest stereo frames in one ring per channel, with a single write index shared by both
 * rings so that left and right stay aligned. Pushes also track how many trailing frames are
 * silent, which lets repeated silence cost nothing once the whole ring is zero. Read walks forward
 * from a point behind the write index and changes nothing.
 */
#include "engine/audio/AudioOutputHistory.h"

#include <algorithm>

namespace engine {

void AudioOutputHistory::Push(const float* interleaved, int frames)
{
    if (frames <= 0) return;
    if (frames > CAPACITY) {
        interleaved += static_cast<size_t>(frames - CAPACITY) * CHANNELS;
        frames = CAPACITY;
    }
    Reserve();
    int lastSound = -1;
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < CHANNELS; ++c) {
            const float v = interleaved[i * CHANNELS + c];
            m_channel[c][m_write] = v;
            if (v != 0.0f) lastSound = i;
        }
        m_write = (m_write + 1) % CAPACITY;
    }
    m_silentTail = lastSound < 0 ? std::min(CAPACITY, m_silentTail + frames) : frames - 1 - lastSound;
}

void AudioOutputHistory::PushSilence(int frames)
{
    // The tail starts at CAPACITY and drops only in Push, which reserves first, so this return
    // also keeps the loop off rings that have no memory yet.
    if (frames <= 0 || m_silentTail >= CAPACITY) return;  // already all silent
    frames = std::min(frames, CAPACITY);
    for (int i = 0; i < frames; ++i) {
        for (auto& channel : m_channel) channel[m_write] = 0.0f;
        m_write = (m_write + 1) % CAPACITY;
    }
    m_silentTail = std::min(CAPACITY, m_silentTail + frames);
}

void AudioOutputHistory::Reserve()
{
    if (!m_channel[0].empty()) return;
    for (auto& channel : m_channel) channel.assign(CAPACITY, 0.0f);
}

void AudioOutputHistory::Clear()
{
    for (auto& channel : m_channel) std::fill(channel.begin(), channel.end(), 0.0f);
    m_silentTail = CAPACITY;
}

bool AudioOutputHistory::Read(int channel, std::span<float> out) const
{
    if (channel < 0 || channel >= CHANNELS || out.size() > static_cast<size_t>(CAPACITY)) return false;
    if (m_channel[0].empty()) {
        std::fill(out.begin(), out.end(), 0.0f);
        return true;
    }
    const int n = static_cast<int>(out.size());
    // Adding CAPACITY keeps the index from going negative: with m_write 10 and n 100 it gives
    // 16294.
    int index = (m_write - n + CAPACITY) % CAPACITY;
    for (int i = 0; i < n; ++i) {
        out[i] = m_channel[channel][index];
        index = (index + 1) % CAPACITY;
    }
    return true;
}

}  // namespace engine
