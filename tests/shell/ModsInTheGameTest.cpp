/*
 * Runs the game from its first scene with one installed mod, switches the mod on through the
 * room's own menu, and checks what it was told by reading the log the mod writes. The fixture
 * registers the scenes and the platform, then the test steps fixed-length frames until a condition
 * holds. Logged calls are compared with the room's and the library's state at that moment. The
 * test is one long sequence, so every stage relies on the one before it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "charts/Game_Track.h"
#include "charts/Game_TrackProvider.h"
#include "charts/OrvexsFinder.h"
#include "charts/Serializer.h"
#include "charts/SessionPlayState.h"
#include "engine/core/BackgroundTask.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/services/StorePlatform.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "shell/ModFixture.h"
#include "shell/Room_SceneManager.h"
#include "shell/StartupScenes.h"
#include "shell/Util_ModFinder.h"
#include "shell/Util_ModsAdmin.h"
#include "stages/room/Game_StagesProvider.h"
#include "state/InfoProviderSettings.h"
#include "ui/widgets/VRKey.h"

namespace {

using orvex::Room_SceneManager;
using orvex::Util_ModFinder;
using orvex::testing::readFile;

// Length of one step in seconds. At 72 steps a second, a limit written as 72 * 5 means five
// seconds of game time.
constexpr double FRAME = 1.0 / 72.0;

// Tests the condition before each step, so one that already holds costs no frame, and once more
// after the loop, so one met by the last step still counts. The condition therefore runs
// repeatedly and must be harmless to repeat. The default limit is 4320 frames, a minute of game
// time.
bool StepUntil(const std::function<bool()>& done, int maxFrames = 72 * 60)
{
    for (int i = 0; i < maxFrames && !done(); ++i) engine::Runtime::Step(FRAME);
    return done();
}

// A final newline adds no entry: "a\nb\n" gives two lines and empty text gives none.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The whole game from its first scene, with the sample mod installed.
class ModsInTheGameTest : public orvex::testing::ModTest {
protected:
    void SetUp() override
    {
        ModTest::SetUp();
        engine::StorePlatform::ResetInstance();
        orvex::Serializer::ResetStatics();
        orvex::RegisterStartupScenes();
        engine::StorePlatform::Instance().InitializeAsync("orvex", {});
        // As the runner does: the library's scan is taken at a fixed frame, so
        // the waits below count frames, not how busy the machine is.
        engine::Runtime::SetAwaitBackgroundWork(true);
    }
    void TearDown() override
    {
        // Background work has to end before the base tear-down and the resets below, or a running
        // task could meet state that is being taken apart.
        engine::WaitForBackgroundWork();
        ModTest::TearDown();
        orvex::SessionPlayState::Reset();
        orvex::Serializer::ResetStatics();
        engine::StorePlatform::ResetInstance();
    }
    // Reads the file afresh on each call, so the result includes what the mod wrote since the last
    // one.
    std::vector<std::string> received() const { return Lines(readFile(modLog())); }
    // Keeps the log's order. The text after ": " is matched as a prefix, so an op would also pick
    // up a longer call name that begins with it.
    std::vector<std::string> receivedWith(const std::string& op) const
    {
        std::vector<std::string> out;
        for (const auto& l : received())
            if (l.find(": " + op) != std::string::npos) out.push_back(l);
        return out;
    }
};

TEST_F(ModsInTheGameTest, ModSwitchedOnInTheRoomsMenuIsToldTheRoomsColoursAndTheLibrarysSongs)
{
    install("alpha", "Alpha", "libsample.so", "Records calls");
    engine::SceneManager::LoadSceneNow(orvex::FIRST_SCENE);
    ASSERT_NE(Util_ModFinder::s_instance, nullptr) << "the host is one of the run-long objects";
    // The record-player room holds the mods menu.
    orvex::InfoProviderSettings::SetMenuScene(1);
    ASSERT_TRUE(StepUntil([] { return Room_SceneManager::ImActive(); }));
    ASSERT_NE(Util_ModFinder::s_instance, nullptr) << "kept through the hub and the warning scene";
    auto* initializer = engine::Object::FindObjectOfType<orvex::Util_uModInitializer>();
    ASSERT_NE(initializer, nullptr);
    EXPECT_TRUE(initializer->started());
    EXPECT_TRUE(std::filesystem::is_directory(modsFolder()));

    // The room menu's mods key opens the panel, which lists the installed mod.
    ASSERT_TRUE(StepUntil([] { return Room_SceneManager::s_instance->m_roomMenu->activeSelf(); }))
        << "the room menu shows once the room has faded in";
    ASSERT_TRUE(orvex::VRKey::Press(Room_SceneManager::s_instance->m_roomMenu, "ToggleModsMenu"));
    engine::Runtime::Step(FRAME);
    auto* admin = engine::Object::FindObjectOfType<orvex::Util_ModsAdmin>();
    ASSERT_NE(admin, nullptr);
    // The row is looked up by the manifest name in square brackets, "[Alpha]", while the log lines
    // below start with the folder name, "alpha".
    auto* row = admin->GetItemInfoByModName("[Alpha]").second;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_ButtonLabel->text(), "Activate");
    // Raises the row's event directly, so no controller has to be simulated.
    row->m_Interactable->InteractableObjectUsed.Raise(*row->m_Interactable, {});

    ASSERT_TRUE(StepUntil([this] { return !receivedWith("SetLoadedTracks").empty(); }, 72 * 5))
        << "the hand-over waits for the room's song list, which the library completes";
    // Comparing the whole list also fixes the number of calls: a second hand-over of colours would
    // fail here.
    EXPECT_EQ(
        receivedWith("SetUserSelectedColors"),
        std::vector<std::string>{"alpha/Recorder: SetUserSelectedColors (0,0.87451,1,1)(0.92549,0.0196078,0.45098,1)"
                                 "(0.290196,0.737255,0.0313726,1)(0.984314,0.615686,0.0666667,1)"})
        << "the room's colours, not four white ones";
    const std::string tracks = receivedWith("SetLoadedTracks").front();
    std::size_t songs = 0;
    for (const auto& entry : orvex::OrvexsFinder::OrvexsList()) {
        auto chart = orvex::OrvexsFinder::GetFromCache(entry.Name);
        ASSERT_NE(chart, nullptr);
        EXPECT_NE(tracks.find(" " + chart->Name + "|" + chart->Author + "|"), std::string::npos) << tracks;
        ++songs;
    }
    EXPECT_GT(songs, 0u);
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test. The space after the count keeps 1 from matching 12.
    EXPECT_EQ(tracks.rfind("alpha/Recorder: SetLoadedTracks " + std::to_string(songs) + " ", 0), 0u) << tracks;
    EXPECT_EQ(receivedWith("SetCurrentSongSelected").size(), 1u);

    // Leaving the room tells the mod.
    auto* room = Room_SceneManager::s_instance;
    room->selectedTrack = room->TracksProvider(0);
    ASSERT_NE(room->selectedTrack, nullptr);
    auto first = orvex::OrvexsFinder::GetFromCache(orvex::OrvexsFinder::OrvexsList().front().Name);
    EXPECT_EQ(room->selectedTrack->m_name, first->Name) << "the room's record of its first song";
    auto* provider = engine::Object::FindObjectOfType<orvex::Game_TrackProvider>(true);
    ASSERT_NE(provider, nullptr);
    // Compares pointers: the room and the provider must hand out the same record, not two equal
    // ones.
    EXPECT_EQ(provider->GetTrackByIndex(0), room->selectedTrack);
    EXPECT_EQ(provider->GetTotalTracks(), static_cast<int>(songs)) << "one record a song";
    // Valid indices run from 0 to songs - 1, so the first index past the end gives null.
    EXPECT_EQ(room->TracksProvider(static_cast<int>(songs)), nullptr);
    room->selectedStage = room->StagesProvider->GetStageByIndex(0);
    room->StartGame();
    // No frame is stepped after StartGame, so the mod has to be told during that call.
    EXPECT_EQ(receivedWith("OnRoomUnloaded").size(), 1u);
}

}  // namespace
