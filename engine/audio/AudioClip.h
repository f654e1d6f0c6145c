#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/util/Result.h"

namespace engine {

class SoundFileReader;
class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

struct AudioClipLoadOptions {
    // Decode on demand while playing instead of holding every sample.
    bool stream = false;
    // With false (and no streaming) only the header is read; the samples are
    // decoded by LoadAudioData() or by the first read that needs them.
    bool preloadAudioData = true;
};

// A piece of sound: `channels` interleaved channels of `samples` frames at
// `frequency` frames per second. Positions and lengths in samples always
// count frames (samples per channel).
//
// Three kinds:
// - decoded from a file or bytes (Ogg Vorbis, WAV; the type comes from the
//   header): held whole, or streamed from the encoded bytes;
// - made by Create: silent until SetData, or filled by a reader callback, all
//   at once (not streamed) or on demand while a source plays it (streamed);
// - recorded by the Microphone stand-in.
// Clips are shared by the sources that play them; main thread only, except
// that decoding (LoadFromFile, LoadFromMemory) may run on any thread.
class AudioClip {
public:
    // Fills `data` with the next data.size() interleaved samples.
    using PCMReaderCallback = std::function<void(std::span<float> data)>;
    // The position (in frames) the next read of a streamed clip starts at.
    using PCMSetPositionCallback = std::function<void(int position)>;

    // Null (and an error logged) for a length, channel count or frequency
    // that is not positive.
    // Not streamed: the reader (if any) fills the whole clip now, in order.
    // Streamed: the reader is asked for data as sources play the clip, with
    // `setPosition` told first whenever a read does not follow the last one.
    static AudioClipPtr Create(std::string name, int lengthSamples, int channels, int frequency, bool stream,
                               PCMReaderCallback reader = {}, PCMSetPositionCallback setPosition = {});

    // The clip's name is the file name without its extension.
    static Result<AudioClipPtr> LoadFromFile(const std::filesystem::path& file, AudioClipLoadOptions options = {});
    static Result<AudioClipPtr> LoadFromMemory(std::string name, std::vector<uint8_t> bytes,
                                               AudioClipLoadOptions options = {});

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int channels() const { return m_channels; }
    int frequency() const { return m_frequency; }
    int samples() const { return m_samples; }
    // Seconds: samples / frequency.
    float length() const { return m_frequency > 0 ? static_cast<float>(m_samples) / m_frequency : 0.0f; }
    bool isStreamed() const { return m_kind == Kind::FileStream || m_kind == Kind::ReaderStream; }
    bool preloadAudioData() const { return m_preload; }

    AudioDataLoadState loadState() const { return m_loadState; }
    // Why the last load failed; empty otherwise.
    const std::string& loadError() const { return m_loadError; }

    // Decodes the samples of a clip made without preloading; true when the
    // data is there (also when it already was). Other clips: true.
    bool LoadAudioData();
    // Drops decoded samples that can be decoded again (a file clip); false
    // for clips whose samples exist nowhere else.
    bool UnloadAudioData();

    // Interleaved samples from frame `offsetSamples` on, wrapping around the
    // clip's end, into `data`. False (and `data` untouched) for a negative
    // offset, a clip whose data failed to load, or a reader-streamed clip,
    // whose samples exist only as the reader makes them.
    bool GetData(std::span<float> data, int offsetSamples);
    // Writes interleaved samples from frame `offsetSamples` on, wrapping the
    // same way. False for a negative offset or a streamed clip.
    bool SetData(std::span<const float> data, int offsetSamples);

    // Mixer side: `count` frames from frame `start` (no wrapping) into `out`
    // (count × channels floats); frames outside the clip read as silence.
    void ReadFrames(int64_t start, int count, float* out);

private:
    enum class Kind { Memory, FileStream, ReaderStream };
    AudioClip() = default;
    static Result<AudioClipPtr> decode(std::string name, std::shared_ptr<const std::vector<uint8_t>> bytes,
                                       AudioClipLoadOptions options);
    bool ensureLoaded();
    bool decodeAll();

    std::string m_name;
    Kind m_kind = Kind::Memory;
    int m_channels = 0;
    int m_frequency = 0;
    int m_samples = 0;
    bool m_preload = true;
    AudioDataLoadState m_loadState = AudioDataLoadState::Unloaded;
    std::string m_loadError;

    std::vector<float> m_data;                              // Memory: samples × channels
    std::shared_ptr<const std::vector<uint8_t>> m_encoded;  // file clips that can decode again
    std::unique_ptr<SoundFileReader> m_reader;              // FileStream
    PCMReaderCallback m_pcmReader;                          // ReaderStream
    PCMSetPositionCallback m_pcmSetPosition;
    int64_t m_readerCursor = 0;
};

}  // namespace engine
