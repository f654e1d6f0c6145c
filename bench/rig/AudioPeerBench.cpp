// The spectrum analyser runs every frame for each stage visualiser and the
// menu's tile lights: one analysis (a 1024-point spectrum read and the 64
// bands) must stay a small part of a 72 Hz frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "rig/AudioPeer.h"

namespace {

void BM_AudioPeerFrame(benchmark::State& state)
{
    engine::ResetEngine();
    const int rate = 48000;
    auto clip = engine::AudioClip::Create("music", rate, 2, rate, false);
    std::vector<float> data(static_cast<size_t>(rate) * 2);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = 0.5f * static_cast<float>(std::sin(0.05 * static_cast<double>(i)));
    clip->SetData(data, 0);
    engine::GameObject* object = engine::GameObject::Create("peer");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->setClip(clip);
    source->setLoop(true);
    auto* peer = object->AddComponent<orvex::AudioPeer>();
    peer->_totalBands = state.range(0) ? orvex::AudioPeer::MaxBands::Bands_64 : orvex::AudioPeer::MaxBands::Bands_8;
    engine::Runtime::StepFrames(10, 1.0 / 72.0);  // the output history fills
    for (auto _ : state) {
        peer->GetSpectrumAudioSource();
        if (state.range(0)) {
            peer->MakeFrequencyBands64();
            peer->BandBuffer64();
            peer->CreateAudioBands64();
        } else {
            peer->MakeFrequencyBands();
            peer->BandBuffer();
            peer->CreateAudioBands();
        }
        peer->GetAmplitude();
        benchmark::DoNotOptimize(peer->Amplitude());
    }
    engine::ResetEngine();
}
BENCHMARK(BM_AudioPeerFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
