/*
 * Drives the static HapticSuit service through refusal, play, replacement, stop and expiry. The
 * service keeps its state between calls, so the fixture resets the engine before and after each
 * test.
 */
#include "engine/vr/HapticSuit.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace {

using engine::HapticSuit;

class HapticSuitTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetEngine(); }
    void TearDown() override { engine::ResetEngine(); }
    // Steps whole frames of 1/64 s, so 0.25 gives 16 frames and 0.5 gives 32. The cast cuts off
    // any part of a frame.
    static void Seconds(double s) { engine::Runtime::StepFrames(static_cast<int>(s * 64), 1.0 / 64.0); }
};

TEST_F(HapticSuitTest, NothingPlaysBeforeTheServiceIsInitialised)
{
    EXPECT_FALSE(HapticSuit::IsInitialised());
    HapticSuit::Play("vest", "1", 1, 1, 0, 0);
    EXPECT_TRUE(HapticSuit::Plays().empty());
    // A refused play is counted here but leaves no entry in Plays().
    EXPECT_EQ(HapticSuit::RefusedPlays(), 1);

    HapticSuit::Initialise();
    HapticSuit::Play("vest", "1", 0.5f, 0.2f, -67.5f, 0.1f);
    ASSERT_EQ(HapticSuit::Plays().size(), 1u);
    const engine::HapticSuitPlay& play = HapticSuit::Plays()[0];
    EXPECT_EQ(play.clip, "vest");
    EXPECT_EQ(play.identifier, "1");
    EXPECT_EQ(play.intensity, 0.5f);
    EXPECT_EQ(play.duration, 0.2f);
    EXPECT_EQ(play.angleX, -67.5f);
    EXPECT_EQ(play.offsetY, 0.1f);
}

TEST_F(HapticSuitTest, PlaysUnderOtherKeysRunSideBySideAndTheSameKeyReplaces)
{
    HapticSuit::Initialise();
    HapticSuit::Play("vest", "1", 1, 1, 0, 0);
    HapticSuit::Play("vest", "2", 1, 1, 0, 0);
    HapticSuit::Play("arm", "1", 1, 1, 0, 0);
    EXPECT_EQ(HapticSuit::ActiveCount(), 3);
    HapticSuit::Play("vest", "1", 1, 1, 0, 0);
    // Clip and identifier together form the key, so this replaces a running play: three stay
    // active while the record of plays grows to four.
    EXPECT_EQ(HapticSuit::ActiveCount(), 3);
    EXPECT_EQ(HapticSuit::Plays().size(), 4u);

    // Stop names a clip without an identifier, so play "2" of the vest ends too.
    HapticSuit::Stop("vest");
    EXPECT_FALSE(HapticSuit::IsPlaying("vest", "2"));
    EXPECT_TRUE(HapticSuit::IsPlaying("arm", "1"));
    EXPECT_EQ(HapticSuit::Stops(), std::vector<std::string>{"vest"});
}

TEST_F(HapticSuitTest, APlayEndsAfterItsDurationAndTheResetForgetsEverything)
{
    HapticSuit::Initialise();
    HapticSuit::Play("vest", "", 1, 0.5f, 0, 0);
    Seconds(0.25);
    EXPECT_TRUE(HapticSuit::IsPlaying("vest", ""));
    // Now 0.75 s in, past the duration of 0.5 s.
    Seconds(0.5);
    EXPECT_FALSE(HapticSuit::IsPlaying("vest", ""));

    engine::ResetEngine();
    EXPECT_FALSE(HapticSuit::IsInitialised());
    EXPECT_TRUE(HapticSuit::Plays().empty());
}

}  // namespace
