#include "AudioFixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

// Counts the allocations made while `counting` is set, for this test binary.
namespace {
std::atomic<bool> counting{false};
std::atomic<int> allocations{0};
}  // namespace

void* operator new(std::size_t size)
{
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// The counting operator new above takes its memory from malloc, so free is
// the match; GCC only sees free meet a pointer from operator new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace audiotest {
namespace {

using engine::AudioSource;
using engine::AudioSystem;

int AllocationsOf(double seconds)
{
    allocations = 0;
    counting = true;
    AudioSystem::Instance().Advance(seconds);
    counting = false;
    return allocations;
}

using FirstPlayingFrameTest = AudioTest;

// A song's first playing frame comes right after the track build freed
// thousands of blocks: the mix must not allocate then, whatever the step.
TEST_F(FirstPlayingFrameTest, MixingAClipGivenEarlierAllocatesNothing)
{
    auto* song = make<AudioSource>("song");
    song->setClip(constantClip(4.0f, 44100, 0.25f, 2));
    auto* sounds = make<AudioSource>("hit sounds");
    AudioSystem::Instance().Advance(FRAME);  // a silent frame before the song
    song->Play();
    for (double step : {FRAME, 1.0 / 120, 1.0 / 72, 0.25}) {
        SCOPED_TRACE(step);
        EXPECT_EQ(AllocationsOf(step), 0);
    }
    EXPECT_TRUE(song->isPlaying());
    // A one-shot takes its voice when it is started, its buffers with it.
    sounds->PlayOneShot(constantClip(0.5f, 8000, 0.5f, 1), 1.0f);
    EXPECT_EQ(AllocationsOf(FRAME), 0);
    // The clip is heard: its samples reached the output history.
    std::vector<float> last(64);
    ASSERT_TRUE(AudioSystem::Instance().output().Read(0, last));
    EXPECT_GT(last.back(), 0.2f);
}

}  // namespace
}  // namespace audiotest
