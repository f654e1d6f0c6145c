/*
 * Checks the simulated microphone and the permission request that goes with it. Devices, the input
 * signal and the user's answer are set by the test, and engine frames then drive both the
 * recording and the arrival of the answer. Recordings are read back through the clip that Start
 * returns.
 */
#include "AudioFixture.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Permission.h"

using namespace engine;

namespace {

class MicrophoneTest : public audiotest::AudioTest {};

}  // namespace

TEST_F(MicrophoneTest, DevicesAreSettableAndReportTheirCaps)
{
    EXPECT_EQ(Microphone::devices(), std::vector<std::string>{"Default Microphone"});
    Microphone::SetDevices({{"Headset", 16000, 48000}, {"USB", 8000, 44100}});
    EXPECT_EQ(Microphone::devices(), (std::vector<std::string>{"Headset", "USB"}));
    int lo = -1, hi = -1;
    ASSERT_TRUE(Microphone::GetDeviceCaps("USB", lo, hi));
    EXPECT_EQ(lo, 8000);
    EXPECT_EQ(hi, 44100);
    ASSERT_TRUE(Microphone::GetDeviceCaps("", lo, hi));  // "" is the first device
    EXPECT_EQ(lo, 16000);
    EXPECT_FALSE(Microphone::GetDeviceCaps("Gone", lo, hi));

    // Start gives null and no clip for an unknown device, a length of zero or a frequency of zero.
    // With an empty device list even "" finds nothing.
    EXPECT_EQ(Microphone::Start("Gone", true, 1, 16000), nullptr);
    EXPECT_EQ(Microphone::Start("", true, 0, 16000), nullptr);
    EXPECT_EQ(Microphone::Start("", true, 1, 0), nullptr);
    Microphone::SetDevices({});
    EXPECT_EQ(Microphone::Start("", true, 1, 16000), nullptr);
}

TEST_F(MicrophoneTest, RecordingFollowsTheMixerClockWrapsWhenLoopingAndEndsWhenFull)
{
    // The microphone hears its own recorded sample index.
    Microphone::SetInput([](std::span<float> samples, int64_t first, int) {
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(first + static_cast<int64_t>(i));
    });

    auto looping = Microphone::Start("", true, 1, 1000);
    ASSERT_NE(looping, nullptr);
    EXPECT_EQ(looping->channels(), 1);
    EXPECT_EQ(looping->frequency(), 1000);
    EXPECT_EQ(looping->samples(), 1000);
    EXPECT_TRUE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);

    run(0.5);
    EXPECT_EQ(Microphone::GetPosition("Default Microphone"), 500);
    run(0.75);
    // 1.25 s at 1000 Hz is 1250 samples, 250 beyond the clip's 1000.
    EXPECT_EQ(Microphone::GetPosition(""), 250);  // wrapped
    float sample = 0;
    ASSERT_TRUE(looping->GetData({&sample, 1}, 100));
    // The second pass has written slots 0 to 249, so slot 100 holds sample 1100 while slot 900
    // still holds 900 from the first pass.
    EXPECT_EQ(sample, 1100.0f);  // the second pass overwrote the first
    ASSERT_TRUE(looping->GetData({&sample, 1}, 900));
    EXPECT_EQ(sample, 900.0f);

    Microphone::End("");
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);

    // A new recording counts from 0 again. It ends by itself at 1000 samples, before the 1.25 s
    // are over, and the clip stays readable afterwards.
    auto once = Microphone::Start("", false, 1, 1000);
    run(1.25);
    EXPECT_FALSE(Microphone::IsRecording(""));
    ASSERT_TRUE(once->GetData({&sample, 1}, 999));
    EXPECT_EQ(sample, 999.0f);
}

TEST_F(MicrophoneTest, PermissionAnswerArrivesOnTheNextFrameNotInsideTheRequest)
{
    const std::string mic = Permission::Microphone;
    EXPECT_EQ(mic, "android.permission.RECORD_AUDIO");
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(mic));

    std::vector<std::string> heard;
    PermissionCallbacks callbacks;
    callbacks.PermissionGranted = [&](const std::string& p) { heard.push_back("granted " + p); };
    callbacks.PermissionDenied = [&](const std::string& p) { heard.push_back("denied " + p); };

    Permission::RequestUserPermission(mic, callbacks);
    // Nothing may change inside the request: callers can finish their own setup before a callback
    // runs, and the permission still reads as not given until the next frame.
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(mic));
    run(1.0 / 64);
    EXPECT_EQ(heard, std::vector<std::string>{"granted " + mic});
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(mic));
    EXPECT_EQ(Permission::requestCount(mic), 1);
}

TEST_F(MicrophoneTest, RefusalsReachTheRightCallbackAndDontAskAgainSticks)
{
    const std::string mic = Permission::Microphone;
    std::vector<std::string> heard;
    PermissionCallbacks onlyDenied;
    onlyDenied.PermissionGranted = [&](const std::string&) { heard.push_back("granted"); };
    onlyDenied.PermissionDenied = [&](const std::string&) { heard.push_back("denied"); };
    // Copied before the third callback is added, so `onlyDenied` stays without one and can show
    // the fallback.
    PermissionCallbacks all = onlyDenied;
    all.PermissionDeniedAndDontAskAgain = [&](const std::string&) { heard.push_back("never"); };

    Permission::SetAnswer(mic, PermissionAnswer::Deny);
    Permission::RequestUserPermission(mic, all);
    run(1.0 / 64);
    Permission::SetAnswer(mic, PermissionAnswer::DenyAndDontAskAgain);
    Permission::RequestUserPermission(mic, onlyDenied);  // falls back to the plain refusal
    run(1.0 / 64);
    // The earlier refusal outlasts this new answer. The last request reports "never" because `all`
    // has the third callback, and the permission stays refused.
    Permission::SetAnswer(mic, PermissionAnswer::Grant);
    Permission::RequestUserPermission(mic, all);  // not asked again
    run(1.0 / 64);
    EXPECT_EQ(heard, (std::vector<std::string>{"denied", "denied", "never"}));
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(mic));
}
