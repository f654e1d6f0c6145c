#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/util/Result.h"

namespace engine {

// Decodes an encoded sound file (Ogg Vorbis, WAV and whatever else libsndfile
// recognises) held in memory. The format comes from the file's header, never
// from a name, so a renamed file still decodes. Reads are by frame and keep a
// cursor, so sequential reads (a streamed clip playing) never seek.
class SoundFileReader {
public:
    struct Info {
        int channels = 0;
        int frequency = 0;
        int64_t frames = 0;
    };

    // Opens the bytes, which the reader shares. Fails with the decoder's
    // reason when the header is not a sound file it knows, or says nothing
    // playable (no channels, no rate, no frames).
    static Result<std::unique_ptr<SoundFileReader>> Open(std::shared_ptr<const std::vector<uint8_t>> bytes);

    ~SoundFileReader();
    SoundFileReader(const SoundFileReader&) = delete;
    SoundFileReader& operator=(const SoundFileReader&) = delete;

    const Info& info() const { return m_info; }

    // Interleaved floats of `count` frames from frame `start` into `out`
    // (count × channels floats). Frames past the end, or that the decoder
    // cannot produce, read as silence. Returns the frames actually decoded.
    int64_t ReadFrames(int64_t start, int64_t count, float* out);

private:
    SoundFileReader() = default;

    struct Io;
    std::unique_ptr<Io> m_io;
    void* m_file = nullptr;  // SNDFILE*, kept out of the header
    Info m_info;
    int64_t m_cursor = 0;
    // The last frames decoded, ending at m_cursor: a player that reads a
    // frame or two again (to interpolate) is served from here, not by a seek.
    std::vector<float> m_tail;
};

}  // namespace engine
