// The versus host's quit reaches the running song through the interface the
// driver answers once it wakes.
#include "StageFixture.h"

#include "engine/core/MainThreadQueue.h"
#include "versus/Client.h"

namespace orvex::testing {
namespace {

class VersusQuitTest : public StageTest {};

TEST_F(VersusQuitTest, AnExitLevelMessageEndsTheSongAsAHostQuit)
{
    Versus::Client client("777", "Kel");
    const engine::Bytes exit{static_cast<std::uint8_t>(Versus::Types::PacketType::ExitLevel)};
    client.OnMessage(exit);  // no driver: nothing is queued
    EXPECT_EQ(engine::MainThreadQueue::pending(), 0u);

    GameControlManager* driver = BuildTrack();
    ASSERT_NE(driver, nullptr);
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }));
    client.OnMessage(exit);
    EXPECT_FALSE(driver->hostPlayerQuit);  // waits for the main thread's queue
    engine::Runtime::Step(FRAME);
    EXPECT_TRUE(driver->hostPlayerQuit);
    EXPECT_TRUE(driver->isOnGameOver);
}

}  // namespace
}  // namespace orvex::testing
