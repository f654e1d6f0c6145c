#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/services/RoomService.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRDevice.h"
#include "engine/web/WebClient.h"
#include "play/GameControlManager.h"
#include "play/TrackController.h"
#include "shell/HubScenes.h"
#include "shell/StageScene.h"
#include "state/PlayInputs.h"
#include "support/GameTestFixture.h"

namespace orvex::testing {

inline constexpr double FRAME = 1.0 / 72.0;

// A silent clip of `seconds` at 8 kHz.
inline engine::AudioClipPtr SilentClip(float seconds, int frequency = 8000)
{
    return engine::AudioClip::Create("song", static_cast<int>(seconds * frequency), 1, frequency, false);
}

// A mono 16-bit WAV file of silence.
inline void WriteSilentWav(const std::filesystem::path& file, float seconds, int frequency = 8000)
{
    std::uint32_t frames = static_cast<std::uint32_t>(seconds * frequency);
    std::uint32_t dataBytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4), u32(36 + dataBytes), out.write("WAVE", 4);
    out.write("fmt ", 4), u32(16), u16(1), u16(1), u32(frequency), u32(frequency * 2), u16(2), u16(16);
    out.write("data", 4), u32(dataBytes);
    std::string silence(dataBytes, '\0');
    out.write(silence.data(), silence.size());
}

// An engine with the state object, the stage and an empty menu scene
// registered, and the play inputs of a built-in song whose audio is loaded.
class StageTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        engine::RoomService::ResetInstance();
        engine::SceneManager::RegisterScene("1.Room", [] { engine::GameObject::Create("[Menu]"); });
        // Leaving a stage goes through the loading hub to the menu.
        RegisterHubScenes();
        RegisterStageScenes();
        CreateState();
        PlayInputs::readFromState = false;  // the tests pin the play directly
        PlayInputs& in = PlayInputs::Current();
        in.SongDataIntilialized = true;
        in.source = SilentClip(60);
        in.DurationOnSeconds = 60;
        in.SavedHeight = 1.7f;
        in.beats = Beats{};
        in.beats->Normal = NoteMap{};
        in.playDifficulty = in.CurrentDifficulty = TrackDifficulty::Normal;
    }
    void TearDown() override
    {
        GameTest::TearDown();
        engine::RoomService::ResetInstance();
    }

    static PlayInputs& inputs() { return PlayInputs::Current(); }
    static NoteMap& normalNotes() { return *PlayInputs::Current().beats->Normal; }

    GameControlManager* LoadStage()
    {
        engine::SceneManager::LoadSceneNow(DEFAULT_STAGE_SCENE);
        return GameControlManager::s_instance;
    }
    // Steps until `done` holds, at most `frames` frames; true when it held.
    // Audio files are read by the web client's worker: each frame first lets
    // it finish what it holds, so the frame count alone bounds the wait.
    template <class F>
    static bool StepUntil(F done, int frames = 72 * 10)
    {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine::WebClient::Default().WaitUntilIdle(std::chrono::seconds(10));
            engine::Runtime::Step(FRAME);
        }
        return done();
    }
    // Loads the stage and steps until the chart is built.
    GameControlManager* BuildTrack()
    {
        GameControlManager* driver = LoadStage();
        EXPECT_TRUE(StepUntil([&] { return driver->trackController->IsChartLoaded(); }));
        return driver;
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
};

}  // namespace orvex::testing
