// The analyser runs every frame for every visualiser: its per-frame steps
// must not allocate. Counts the allocations of this test binary while a
// flag is up.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "rig/AudioPeer.h"

// GCC sees the replaced pair through inlining and takes malloc and free
// behind it for a mismatch; they are one pair here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};
}  // namespace

namespace {
void* Allocate(std::size_t size)
{
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
}  // namespace

// Every form but the aligned ones (left to the library) is replaced, so that
// each allocation is freed by its own pair, also under the sanitizers.
void* operator new(std::size_t size)
{
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

TEST(AudioPeerAllocationTest, TheFrameStepsAllocateNothingForEitherBandSet)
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
    engine::Runtime::StepFrames(10, 1.0 / 72.0);  // the first read makes the transform's plan

    for (auto bands : {orvex::AudioPeer::MaxBands::Bands_8, orvex::AudioPeer::MaxBands::Bands_64}) {
        peer->_totalBands = bands;
        g_allocations = 0;
        g_counting = true;
        for (int frame = 0; frame < 3; ++frame) {
            peer->GetSpectrumAudioSource();
            peer->MakeFrequencyBands();
            peer->BandBuffer();
            peer->CreateAudioBands();
            peer->MakeFrequencyBands64();
            peer->BandBuffer64();
            peer->CreateAudioBands64();
            peer->GetAmplitude();
        }
        g_counting = false;
        EXPECT_EQ(g_allocations.load(), 0) << static_cast<int>(bands);
    }
    EXPECT_GT(peer->Amplitude(), 0.0f);

    source->setClip(nullptr);  // a failed read allocates nothing either
    g_allocations = 0;
    g_counting = true;
    peer->GetSpectrumAudioSource();
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    engine::ResetEngine();
}

}  // namespace
