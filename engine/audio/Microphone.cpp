/*
 * Simulates microphones by writing samples from a feed into clips as the clock steps. One static
 * state holds the devices, the feed and the running recordings, keyed by device name. Start puts a
 * recording in that map, Advance moves each one on through capture, and End, SetDevices or a
 * filled clip takes it out again. Being in the map is what counts as recording, so there is no
 * separate flag to keep in step.
 */
#include "engine/audio/Microphone.h"

#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

namespace {

struct Recording {
    AudioClipPtr clip;
    bool loop = false;
    int frequency = 0;
    // Keeps the fraction of a sample between steps, so frame times that do not come to whole
    // samples lose nothing.
    double position = 0.0;  // within the clip
    // Does not wrap, unlike position. Modulo the clip length it equals position rounded down,
    // which capture relies on for its write offset.
    int64_t recorded = 0;   // samples written since the start
};

struct State {
    std::vector<MicrophoneDevice> devices{{"Default Microphone", 0, 0}};
    Microphone::InputFeed feed;
    std::map<std::string, Recording> recordings;
};

State& state()
{
    static State s;
    return s;
}

// The device a name stands for ("" is the first one), or null.
const MicrophoneDevice* findDevice(const std::string& name)
{
    auto& devices = state().devices;
    if (name.empty()) return devices.empty() ? nullptr : &devices.front();
    for (const auto& device : devices)
        if (device.name == name) return &device;
    return nullptr;
}

Recording* findRecording(const std::string& name)
{
    const MicrophoneDevice* device = findDevice(name);
    if (!device) return nullptr;
    auto it = state().recordings.find(device->name);
    return it == state().recordings.end() ? nullptr : &it->second;
}

void capture(Recording& rec, int64_t count, std::vector<float>& buffer)
{
    const int length = rec.clip->samples();
    int start = static_cast<int>(rec.recorded % length);
    // Zeroed first, so without a feed, or where the feed leaves samples alone, the clip gets
    // silence.
    buffer.assign(static_cast<size_t>(count), 0.0f);
    if (state().feed) state().feed(buffer, rec.recorded, rec.frequency);
    rec.clip->SetData(buffer, start);
    rec.recorded += count;
}

}  // namespace

std::vector<std::string> Microphone::devices()
{
    std::vector<std::string> names;
    for (const auto& device : state().devices) names.push_back(device.name);
    return names;
}

void Microphone::SetDevices(std::vector<MicrophoneDevice> devices)
{
    // The new list must be in place before the erase, which checks recordings against it. A device
    // named in both lists goes on recording.
    state().devices = std::move(devices);
    // A device that went away stops recording.
    std::erase_if(state().recordings, [](const auto& entry) {
        return std::none_of(state().devices.begin(), state().devices.end(),
                            [&](const MicrophoneDevice& d) { return d.name == entry.first; });
    });
}

void Microphone::SetInput(InputFeed feed) { state().feed = std::move(feed); }

AudioClipPtr Microphone::Start(const std::string& deviceName, bool loop, int lengthSec, int frequency)
{
    AudioSystem::Instance();  // its frame step records
    const MicrophoneDevice* device = findDevice(deviceName);
    if (!device || lengthSec < 1 || lengthSec > 3600 || frequency <= 0) return nullptr;
    AudioClipPtr clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency, false);
    if (!clip) return nullptr;
    // Keyed by the device's own name, not the argument, so "" and the first device's full name
    // reach the same recording.
    state().recordings[device->name] = Recording{clip, loop, frequency, 0.0, 0};
    return clip;
}

void Microphone::End(const std::string& deviceName)
{
    if (const MicrophoneDevice* device = findDevice(deviceName)) state().recordings.erase(device->name);
}

bool Microphone::IsRecording(const std::string& deviceName) { return findRecording(deviceName) != nullptr; }

int Microphone::GetPosition(const std::string& deviceName)
{
    const Recording* rec = findRecording(deviceName);
    return rec ? static_cast<int>(rec->position) : 0;
}

bool Microphone::GetDeviceCaps(const std::string& deviceName, int& minFrequency, int& maxFrequency)
{
    const MicrophoneDevice* device = findDevice(deviceName);
    if (!device) return false;
    minFrequency = device->minFrequency;
    maxFrequency = device->maxFrequency;
    return true;
}

void Microphone::Advance(double deltaTime)
{
    // Written as a negation so that NaN is turned away too.
    if (!(deltaTime > 0.0)) return;
    std::vector<float> buffer;
    for (auto it = state().recordings.begin(); it != state().recordings.end();) {
        Recording& rec = it->second;
        const int length = rec.clip->samples();
        const double target = rec.position + deltaTime * rec.frequency;
        // Counts whole samples crossed: from 10.6 to 12.2 gives 12 - 10 = 2, though the distance
        // is only 1.6.
        const int64_t due = static_cast<int64_t>(std::floor(target)) - static_cast<int64_t>(std::floor(rec.position));

        // At position 47900 of a 48000-sample clip, a step of 960 passes the end: the last 100
        // samples are captured and the entry is erased.
        if (!rec.loop && target >= length) {
            // The clip is full: write the rest and stop.
            capture(rec, length - static_cast<int64_t>(rec.position), buffer);
            it = state().recordings.erase(it);
            continue;
        }
        // Looping: a step longer than the clip only keeps the last clip's worth.
        if (due > length) rec.recorded += due - length;
        // With 50000 due in a 48000-sample clip, 2000 are counted as skipped and 48000 captured,
        // so recorded still grows by 50000.
        capture(rec, std::min<int64_t>(due, length), buffer);
        rec.position = std::fmod(target, static_cast<double>(length));
        ++it;
    }
}

void Microphone::Reset() { state() = State{}; }

}  // namespace engine
