// A pack played non-stop, end to end: the runner starts the game, the player
// passes a first run's onboarding, selects the built-in pack's first song, opens the pack's information with
// the list's header and presses its non-stop key; both songs of the pack then
// play on the stage in turn, and each files its statistics before the results.
#include "RunnerTestFixture.h"
#include "app/PlayReport.h"
#include "app/Runner.h"
#include "charts/Game_Track_Kelvo.h"
#include "charts/OrvexsFinder.h"
#include "charts/SongsProvider.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RecycledList.h"
#include "engine/util/Json.h"
#include "notes/Game_ScoreSceneController.h"
#include "play/GameControlManager.h"
#include "selection/lists/ListCells.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/CurrentSongState.h"
#include "state/InfoProviderStatics.h"
#include "state/PlayInputs.h"
#include "state/UserSongStats.h"
#include "support/TempDir.h"
#include "ui/widgets/OnboardingManagementController.h"
#include "ui/widgets/SafetyWelcomeController.h"
#include "ui/widgets/VRKey.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using orvex::SongSelectionManager;
using orvex::VRKey;

bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

// What the player does in the menu, one step a frame once the step's view shows.
struct NonStopPlayer {
    enum class Step { Home, FirstSong, PackInfo, NonStop, Playing } step = Step::Home;
    std::vector<std::string> shownList;  // the pack's songs, top to bottom
    std::vector<std::string> played;     // the songs the stage played, in turn
    int results = 0;                     // frames on the results scene
    int frames = 0;
    std::string scene;
    std::string failure;

    void Frame()
    {
        ++frames;
        scene = engine::SceneManager::GetActiveScene().name();
        if (step == Step::Playing) {
            if (const auto* driver = orvex::GameControlManager::s_instance; driver && driver->isPlaying) {
                const std::string& name = orvex::PlayInputs::Current().name;
                if (played.empty() || played.back() != name) played.push_back(name);
            }
            if (engine::SceneManager::GetActiveScene().name() == orvex::Game_ScoreSceneController::SCENE &&
                ++results == 10)
                engine::Runtime::RequestQuit();
            return;
        }
        SongSelectionManager* menu = SongSelectionManager::s_instance;
        if (!menu || !orvex::OrvexsFinder::FilesLoaded()) return;
        // A first run's onboarding, page by page.
        if (auto* onboarding = orvex::OnboardingManagementController::s_instance;
            onboarding && Shown(onboarding->OnboardingMainWrap)) {
            using O = orvex::OnboardingManagementController;
            const std::pair<engine::GameObject * O::*, const char*> pages[] = {
                {&O::LanguagePanel, "Interface__ChangeSelectedOnboardingPanel(0)"},
                {&O::SafetyPanel, "Interface__OnSafetyAgree"},
                {&O::HeightPanel, "Interface__ChangeSelectedOnboardingPanel(2)"},
                {&O::PlayAreaPanel, "Interface__ChangeSelectedOnboardingPanel(3)"},
                {&O::ColorsPanel, "Interface__ChangeSelectedOnboardingPanel(4)"},
                {&O::LightsMovementPanel, "Interface__OnboardingFinish(1)"}};
            for (const auto& [page, key] : pages)
                if (Shown(onboarding->*page)) {
                    VRKey::Press(onboarding->*page, key);
                    return;
                }
            return;
        }
        if (auto* notices = orvex::SafetyWelcomeController::s_instance) {
            for (engine::GameObject* layer : {notices->welcomeLayer, notices->healthLayer, notices->waterBreakLayer})
                if (Shown(layer)) {
                    VRKey::Press(layer, "ToggleLayersOffWrap");
                    return;
                }
        }
        switch (step) {
        case Step::Home:
            // The onboarding's end opens the song panel itself.
            if (Shown(menu->songSelectionPanel))
                step = Step::FirstSong;
            else if (Shown(menu->homePanel) && VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"))
                step = Step::FirstSong;
            return;
        case Step::FirstSong: {
            const orvex::SongsProvider* songs = orvex::SongsProvider::s_instance;
            if (!Shown(menu->songSelectionPanel) || !songs || songs->FilterList().size() != 2) return;
            for (const auto& chart : songs->FilterList()) shownList.push_back(chart->Name);
            engine::GameObject* first = songs->targetScroll ? songs->targetScroll->CellForIndex(0) : nullptr;
            if (!first || !VRKey::Press(first, first->name())) failure = "the pack's first song has no cell to use";
            step = Step::PackInfo;
            return;
        }
        case Step::PackInfo:
            if (!menu->selectedGameTrack || !menu->selectedGameTrack->SongDataIntilialized) return;
            if (!VRKey::Press(menu->songSelectionPanel, "ShowPackInfo")) failure = "the list's header is no key";
            step = Step::NonStop;
            return;
        case Step::NonStop:
            if (!Shown(menu->packInfoNonStopbuttonObject)) return;
            if (!VRKey::Press(menu->packInfoPanel, "PlayNonStopList"))
                failure = "the non-stop key did not take the press";
            step = Step::Playing;
            return;
        case Step::Playing: return;
        }
    }
};

TEST(NonStopRun, ABuiltInPackStartedNonStopPlaysBothSongsInTurnAndFilesBoth)
{
    orvex::testing::ResetForRun();
    orvex::testing::TempDir tmp;
    orvex::RunOptions run = orvex::testing::RunInFolder(tmp.path());
    // Far beyond both songs: a run that hangs fails rather than waits.
    run.frames = 72 * 60 * 8;
    NonStopPlayer player;
    engine::Runtime::AddHook(engine::FramePhase::PostUpdate, [&player] { player.Frame(); });
    std::string error;
    const int code = orvex::RunGame(run, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(code, orvex::EXIT_OK);
    EXPECT_EQ(player.failure, "");
    ASSERT_EQ(player.shownList.size(), 2u) << "stopped at step " << static_cast<int>(player.step) << " after "
                                           << player.frames << " frames in " << player.scene;

    // Both songs, from the top of the list, then the results.
    EXPECT_EQ(player.played, player.shownList);
    const orvex::PlayOutcome& outcome = orvex::LastPlayOutcome();
    EXPECT_TRUE(outcome.reachedResults);
    EXPECT_FALSE(outcome.gameOver);
    orvex::UserSongStats stats;
    ASSERT_TRUE(engine::json::read(orvex::testing::readFile(tmp / "data" / "songstats.bin"), stats));
    const struct {
        const char* name;
        const char* author;
    } songs[] = {{"Lantern Run", "Mirela Voss"}, {"Copper Tide", "Fen Arbor"}};
    for (const auto& song : songs) {
        SCOPED_TRACE(song.name);
        const orvex::SongStat stat =
            stats.GetStats(orvex::CurrentSongState::SongStatKey(song.name, song.author, false));
        EXPECT_EQ(stat.TimesComplete, 1);
        EXPECT_GT(stat.BestScore, 0);
    }
    engine::ResetEngine();
    orvex::InfoProviderStatics::ResetStatics();
}

}  // namespace
