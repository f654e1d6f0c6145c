#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// A capture device as the stand-in reports it. Capture rates of 0 and 0
// mean the device takes any rate.
struct MicrophoneDevice {
    std::string name;
    int minFrequency = 0;
    int maxFrequency = 0;
};

// Microphone stand-in. Recording fills a mono clip on the mixer clock: the
// position advances by frame time × frequency, wraps when looping, and a
// recording that is not looping ends when the clip is full. The samples come
// from the input feed (silence without one), so tests can make the game hear
// a voice. An empty device name means the first device. There is one device,
// "Default Microphone", until SetDevices says otherwise.
class Microphone {
public:
    // Fills `samples` (mono) with what the microphone hears from recorded
    // sample `firstSample` (counted from the start of the recording) on.
    using InputFeed = std::function<void(std::span<float> samples, int64_t firstSample, int frequency)>;

    static std::vector<std::string> devices();
    static void SetDevices(std::vector<MicrophoneDevice> devices);
    static void SetInput(InputFeed feed);

    // The clip being recorded ("Microphone", lengthSec × frequency samples),
    // or null for an unknown device, a length outside 1..3600 s or a
    // frequency that is not positive. Starting a device that records
    // already starts it over into a new clip.
    static AudioClipPtr Start(const std::string& deviceName, bool loop, int lengthSec, int frequency);
    static void End(const std::string& deviceName);
    static bool IsRecording(const std::string& deviceName);
    // The next sample the recording writes; 0 when the device is not recording.
    static int GetPosition(const std::string& deviceName);
    // False for an unknown device.
    static bool GetDeviceCaps(const std::string& deviceName, int& minFrequency, int& maxFrequency);

    // Mixer side: one step of the clock.
    static void Advance(double deltaTime);
    // Back to the default device, no feed, nothing recording.
    static void Reset();
};

}  // namespace engine
