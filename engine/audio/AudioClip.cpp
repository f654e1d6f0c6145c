/*
 * Builds sound clips from encoded bytes, a reader callback or plain silence, and serves their
 * samples with or without wrapping. Create and decode settle the kind, which decides where later
 * reads go: to the m_data array, to the file reader or to the callback. Array clips pass through
 * ensureLoaded first, which decodes the encoded bytes if that has not happened yet. Decoding
 * lowers m_samples when fewer frames come out than the header announced.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/audio/SoundFileReader.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Reader callbacks are asked for at most this many frames at a time, so a
// long clip never needs one huge temporary buffer.
constexpr int READER_CHUNK_FRAMES = 4096;

}  // namespace

// Defined here because the header only declares SoundFileReader, and unique_ptr needs the full
// type to delete it.
AudioClip::~AudioClip() = default;

AudioClipPtr AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency, bool stream,
                               PCMReaderCallback reader, PCMSetPositionCallback setPosition)
{
    // The product is taken in 64 bits, since two valid ints can overflow when multiplied;
    // 2,000,000,000 frames in stereo are refused.
    if (lengthSamples <= 0 || channels <= 0 || frequency <= 0 ||
        static_cast<int64_t>(lengthSamples) * channels > INT32_MAX) {
        Log::Error("AudioClip.Create: length, channels and frequency must be positive (clip \"" + name + "\")");
        return nullptr;
    }

    // The constructor is private, so std::make_shared cannot reach it.
    AudioClipPtr clip(new AudioClip());
    clip->m_name = std::move(name);
    clip->m_channels = channels;
    clip->m_frequency = frequency;
    clip->m_samples = lengthSamples;
    clip->m_loadState = AudioDataLoadState::Loaded;

    // Without a reader there is nothing to stream from, so the clip becomes a silent one in
    // memory.
    if (stream && reader) {
        clip->m_kind = Kind::ReaderStream;
        clip->m_pcmReader = std::move(reader);
        clip->m_pcmSetPosition = std::move(setPosition);
        return clip;
    }

    clip->m_kind = Kind::Memory;
    clip->m_data.assign(static_cast<size_t>(lengthSamples) * channels, 0.0f);
    if (reader) {
        for (int frame = 0; frame < lengthSamples; frame += READER_CHUNK_FRAMES) {
            // The last chunk may be short: 10000 frames are asked for as 4096, 4096 and 1808.
            const int frames = std::min(READER_CHUNK_FRAMES, lengthSamples - frame);
            reader(std::span<float>(clip->m_data.data() + static_cast<size_t>(frame) * channels,
                                    static_cast<size_t>(frames) * channels));
        }
    }
    return clip;
}

Result<AudioClipPtr> AudioClip::LoadFromFile(const std::filesystem::path& file, AudioClipLoadOptions options)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return makeError(ErrorKind::NotFound, "no audio file at " + file.string());
    std::ifstream in(file, std::ios::binary);
    if (!in) return makeError(ErrorKind::Io, "cannot open " + file.string());
    auto bytes =
        std::make_shared<std::vector<uint8_t>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return makeError(ErrorKind::Io, "cannot read " + file.string());
    return decode(file.stem().string(), std::move(bytes), options);
}

Result<AudioClipPtr> AudioClip::LoadFromMemory(std::string name, std::vector<uint8_t> bytes,
                                               AudioClipLoadOptions options)
{
    return decode(std::move(name), std::make_shared<const std::vector<uint8_t>>(std::move(bytes)), options);
}

Result<AudioClipPtr> AudioClip::decode(std::string name, std::shared_ptr<const std::vector<uint8_t>> bytes,
                                       AudioClipLoadOptions options)
{
    auto opened = SoundFileReader::Open(bytes);
    if (!opened) return opened.error();

    AudioClipPtr clip(new AudioClip());
    clip->m_name = std::move(name);
    const auto& info = (*opened)->info();
    clip->m_channels = info.channels;
    clip->m_frequency = info.frequency;
    clip->m_samples = static_cast<int>(info.frames);
    clip->m_preload = options.preloadAudioData;

    if (options.stream) {
        clip->m_kind = Kind::FileStream;
        clip->m_reader = std::move(*opened);
        // Counts as loaded although no samples are decoded yet, so LoadAudioData returns true for
        // it.
        clip->m_loadState = AudioDataLoadState::Loaded;
        return clip;
    }

    clip->m_kind = Kind::Memory;
    clip->m_encoded = std::move(bytes);
    clip->m_reader = std::move(*opened);
    if (!options.preloadAudioData) return clip;  // Unloaded until first needed
    if (!clip->decodeAll()) return makeError(ErrorKind::Parse, clip->m_loadError);
    // Decoded once and for all: the encoded copy would only double the memory.
    clip->m_encoded.reset();
    return clip;
}

bool AudioClip::decodeAll()
{
    m_loadState = AudioDataLoadState::Loading;
    // The reader opened in decode serves the first pass and is used up there, so decoding after an
    // unload opens a new one on the kept bytes.
    if (!m_reader) {
        auto opened = SoundFileReader::Open(m_encoded);
        if (!opened) {
            m_loadState = AudioDataLoadState::Failed;
            m_loadError = opened.message();
            return false;
        }
        m_reader = std::move(*opened);
    }
    // Decodes into a local buffer, so m_data is replaced only on success.
    std::vector<float> data(static_cast<size_t>(m_samples) * m_channels, 0.0f);
    const int64_t got = m_reader->ReadFrames(0, m_samples, data.data());
    m_reader.reset();
    if (got <= 0) {
        m_loadState = AudioDataLoadState::Failed;
        m_loadError = "audio data could not be decoded";
        return false;
    }
    // A file cut short keeps what decoded; the header's length would promise
    // samples that are not there.
    if (got < m_samples) {
        m_samples = static_cast<int>(got);
        data.resize(static_cast<size_t>(m_samples) * m_channels);
    }
    m_data = std::move(data);
    m_loadState = AudioDataLoadState::Loaded;
    m_loadError.clear();
    return true;
}

bool AudioClip::ensureLoaded()
{
    switch (m_loadState) {
    case AudioDataLoadState::Loaded: return true;
    // A failure is remembered, so that later reads do not decode the same bytes again.
    case AudioDataLoadState::Failed: return false;
    default: return m_encoded ? decodeAll() : false;
    }
}

bool AudioClip::LoadAudioData() { return ensureLoaded(); }

bool AudioClip::UnloadAudioData()
{
    // Needs the encoded bytes, which decode drops after preloading, so only clips loaded without
    // preloading pass. Samples written by SetData are lost as well, and a failed clip becomes
    // Unloaded and may be tried again.
    if (m_kind != Kind::Memory || !m_encoded) return false;
    m_data.clear();
    m_data.shrink_to_fit();
    m_loadState = AudioDataLoadState::Unloaded;
    return true;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples)
{
    if (offsetSamples < 0 || m_kind == Kind::ReaderStream) return false;
    if (data.empty()) return true;
    const int64_t total = static_cast<int64_t>(m_samples) * m_channels;

    if (m_kind == Kind::FileStream) {
        // Decode the frames the request covers, a chunk at a time, wrapping.
        std::vector<float> chunk;
        // An offset past the end wraps: frame 130 of 100 starts at 30.
        int64_t frame = offsetSamples % m_samples;
        size_t written = 0;
        while (written < data.size()) {
            const int64_t framesLeft = m_samples - frame;
            // Rounds up to whole frames, as the request may end inside one: 5 floats of stereo
            // need 3 frames, and 5 of the chunk's 6 floats are copied.
            const int64_t wantFrames = std::min<int64_t>(
                framesLeft, (static_cast<int64_t>(data.size() - written) + m_channels - 1) / m_channels);
            chunk.resize(static_cast<size_t>(wantFrames * m_channels));
            m_reader->ReadFrames(frame, wantFrames, chunk.data());
            const size_t n = std::min(chunk.size(), data.size() - written);
            std::copy_n(chunk.begin(), n, data.begin() + static_cast<std::ptrdiff_t>(written));
            written += n;
            // Another pass happens only if the clip's end was reached, so it goes on from the
            // start.
            frame = 0;
        }
        return true;
    }

    if (!ensureLoaded()) return false;
    int64_t index = (static_cast<int64_t>(offsetSamples) * m_channels) % total;
    for (float& out : data) {
        out = m_data[static_cast<size_t>(index)];
        if (++index == total) index = 0;
    }
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples)
{
    if (offsetSamples < 0 || m_kind != Kind::Memory) return false;
    if (!ensureLoaded()) return false;
    if (data.empty()) return true;
    // Computed after ensureLoaded, because decoding may have shortened the clip.
    const int64_t total = static_cast<int64_t>(m_samples) * m_channels;
    // Counts floats, not frames: frame 130 of a 100-frame stereo clip gives 260 % 200 = 60, the
    // first channel of frame 30.
    int64_t index = (static_cast<int64_t>(offsetSamples) * m_channels) % total;
    for (float in : data) {
        m_data[static_cast<size_t>(index)] = in;
        if (++index == total) index = 0;
    }
    return true;
}

void AudioClip::ReadFrames(int64_t start, int count, float* out)
{
    if (count <= 0) return;
    const size_t floats = static_cast<size_t>(count) * m_channels;
    switch (m_kind) {
    case Kind::Memory: {
        // Silence goes in first, so that the early returns and the frames outside the clip need no
        // more work.
        std::fill(out, out + floats, 0.0f);
        if (!ensureLoaded()) return;
        // Only the overlap with the clip is copied. With start -10, count 30 and 100 samples,
        // frames 0 to 19 land from output frame 10 on.
        const int64_t from = std::max<int64_t>(start, 0);
        const int64_t to = std::min<int64_t>(start + count, m_samples);
        if (from >= to) return;
        std::copy(m_data.begin() + from * m_channels, m_data.begin() + to * m_channels,
                  out + (from - start) * m_channels);
        return;
    }
    case Kind::FileStream: m_reader->ReadFrames(start, count, out); return;
    case Kind::ReaderStream: {
        std::fill(out, out + floats, 0.0f);
        const int64_t from = std::max<int64_t>(start, 0);
        const int64_t to = std::min<int64_t>(start + count, m_samples);
        if (from >= to) return;
        // The cursor starts at 0, so playing from the beginning makes no call here; a jump or a
        // loop back does.
        if (from != m_readerCursor && m_pcmSetPosition) m_pcmSetPosition(static_cast<int>(from));
        for (int64_t frame = from; frame < to; frame += READER_CHUNK_FRAMES) {
            const int64_t frames = std::min<int64_t>(READER_CHUNK_FRAMES, to - frame);
            m_pcmReader(std::span<float>(out + (frame - start) * m_channels, static_cast<size_t>(frames) * m_channels));
        }
        // The clipped end, not start + count: the reader was asked for nothing past it.
        m_readerCursor = to;
        return;
    }
    }
}

}  // namespace engine
