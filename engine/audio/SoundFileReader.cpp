/*
 * Decodes sound held in memory through libsndfile, which reaches the bytes by the callbacks in Io.
 * Open checks the header and hands out a reader only when its frame counts fit the engine's ints.
 * ReadFrames then serves a request from the tail of recent frames, from the decoder, or from both.
 * The cursor, the tail and the decoder's own position must move together, so each path that loses
 * track of the position also empties the tail.
 */
#include "engine/audio/SoundFileReader.h"

#include <sndfile.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace engine {

// libsndfile's virtual I/O over a byte buffer in memory.
struct SoundFileReader::Io {
    // Shared ownership keeps the bytes alive for as long as the decoder may read them.
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    sf_count_t position = 0;

    static sf_count_t length(void* user) { return static_cast<sf_count_t>(self(user).bytes->size()); }

    static sf_count_t seek(sf_count_t offset, int whence, void* user)
    {
        Io& io = self(user);
        const sf_count_t size = static_cast<sf_count_t>(io.bytes->size());
        sf_count_t target = offset;
        if (whence == SEEK_CUR)
            target = io.position + offset;
        else if (whence == SEEK_END)
            target = size + offset;
        // Clamped so that read can rely on a position within the buffer: in 100 bytes, 5 past the
        // end gives 100, not 105.
        io.position = std::clamp<sf_count_t>(target, 0, size);
        return io.position;
    }

    static sf_count_t read(void* ptr, sf_count_t count, void* user)
    {
        Io& io = self(user);
        const sf_count_t size = static_cast<sf_count_t>(io.bytes->size());
        // At position 90 of 100 bytes, a request for 16 yields 10, and the next one 0, which
        // signals the end.
        const sf_count_t n = std::clamp<sf_count_t>(size - io.position, 0, count);
        if (n > 0) std::memcpy(ptr, io.bytes->data() + io.position, static_cast<size_t>(n));
        io.position += n;
        return n;
    }

    static sf_count_t write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t tell(void* user) { return self(user).position; }

    static Io& self(void* user) { return *static_cast<Io*>(user); }
};

Result<std::unique_ptr<SoundFileReader>> SoundFileReader::Open(std::shared_ptr<const std::vector<uint8_t>> bytes)
{
    if (!bytes || bytes->empty()) return makeError(ErrorKind::Parse, "empty audio data");

    std::unique_ptr<SoundFileReader> reader(new SoundFileReader());
    reader->m_io = std::make_unique<Io>();
    reader->m_io->bytes = std::move(bytes);

    // One table serves all readers, since the state of each file is in the Io passed as user data.
    static SF_VIRTUAL_IO callbacks = {&Io::length, &Io::seek, &Io::read, &Io::write, &Io::tell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&callbacks, SFM_READ, &info, reader->m_io.get());
    if (!file) return makeError(ErrorKind::Parse, std::string("cannot decode audio: ") + sf_strerror(nullptr));
    // Stored before the checks below, so their early returns close the file through the
    // destructor.
    reader->m_file = file;

    if (info.channels <= 0 || info.samplerate <= 0 || info.frames <= 0)
        return makeError(ErrorKind::Parse, "audio data holds no samples");
    // Clip positions are ints (samples per channel); longer files cannot be addressed.
    if (info.frames > INT_MAX || info.frames * info.channels > INT_MAX)
        return makeError(ErrorKind::Unsupported, "audio data too long");

    reader->m_info = {info.channels, info.samplerate, info.frames};
    return reader;
}

SoundFileReader::~SoundFileReader()
{
    // The body runs before the members are destroyed, so the decoder closes while m_io still
    // exists.
    if (m_file) sf_close(static_cast<SNDFILE*>(m_file));
}

namespace {
constexpr int64_t TAIL_FRAMES = 64;
}

int64_t SoundFileReader::ReadFrames(int64_t start, int64_t count, float* out)
{
    if (count <= 0) return 0;
    const int channels = m_info.channels;
    // Clears the whole range up front, so every early return and short read below leaves silence
    // in the rest.
    std::fill(out, out + count * channels, 0.0f);
    if (start < 0 || start >= m_info.frames) return 0;

    // Frames just before the cursor come from the tail.
    const int64_t tailFrames = static_cast<int64_t>(m_tail.size()) / channels;
    int64_t served = 0;
    // With the cursor at 1000, 64 tail frames and a request for 10 from 998, 2 frames are copied
    // starting at tail frame 62. The other 8 start at the cursor, so no seek is needed. An unknown
    // cursor (-1) fails the first test.
    if (m_cursor > 0 && start < m_cursor && start >= m_cursor - tailFrames) {
        served = std::min(count, m_cursor - start);
        const int64_t from = tailFrames - (m_cursor - start);
        std::copy_n(m_tail.begin() + from * channels, served * channels, out);
        if (served == count) return served;
        start += served;
        out += served * channels;
        count -= served;
    }

    auto* file = static_cast<SNDFILE*>(m_file);
    if (start != m_cursor) {
        m_tail.clear();
        if (sf_seek(file, start, SEEK_SET) < 0) {
            m_cursor = -1;  // unknown: the next read seeks again
            return served;
        }
        m_cursor = start;
    }
    const int64_t wanted = std::min(count, m_info.frames - start);
    const sf_count_t got = sf_readf_float(file, out, wanted);
    if (got < 0) {
        m_cursor = -1;
        m_tail.clear();
        return served;
    }
    // Keep the last frames read for the next call, joined to the earlier tail
    // (a seek has emptied it, so only contiguous reads join).
    std::vector<float> tail;
    // New frames come first, old ones fill the room left: after reading 10 with a full tail, 54
    // old and 10 new are kept; after 100, only the last 64 new.
    const int64_t keepNew = std::min<int64_t>(got, TAIL_FRAMES);
    const int64_t keepOld = std::min<int64_t>(static_cast<int64_t>(m_tail.size()) / channels, TAIL_FRAMES - keepNew);
    tail.assign(m_tail.end() - keepOld * channels, m_tail.end());
    tail.insert(tail.end(), out + (got - keepNew) * channels, out + got * channels);
    m_tail = std::move(tail);
    // Moves by what was decoded, not by what was asked, so a short read keeps the cursor true.
    m_cursor = start + got;
    return served + got;
}

}  // namespace engine
