/*
 * Steps the shell's start-up through simulated frames and checks which scenes become active, when
 * the game quits and what a launch deep link does. One fixture runs the real scenes from the first
 * one to the menu room. A second calls the warning scene's manager directly with hand-made links
 * over a small song library, and a third sends links through the warning scene while recorders
 * stand in for the scenes after it. Session, serializer and platform state is static, so the
 * fixtures reset it around each test, and platform scripts are set before the scene that acts on
 * them is loaded.
 */
#include "shell/StartupScenes.h"

#include "charts/DirectPlay.h"
#include "charts/Game_Track.h"
#include "charts/OSTMiddleware.h"
#include "charts/OrvexsFinder.h"
#include "charts/SessionPlayState.h"
#include "editor/charts/SerializerFixture.h"
#include "engine/audio/Permission.h"
#include "engine/services/PcPlatforms.h"
#include "engine/services/StorePlatform.h"
#include "online/platform/Util_PlatformManager.h"
#include "selection/menu/SongSelectionManager.h"
#include "shell/PVRSetupScene.h"
#include "shell/Room_SceneManager.h"
#include "shell/Warn_SceneManager.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "support/HeardHandOver.h"
#include "ui/widgets/OnboardingManagementController.h"

namespace {

using orvex::ActionAfterFirstLoad;
using orvex::SessionPlayState;
using orvex::Warn_SceneManager;
namespace fs = std::filesystem;

std::string Active() { return engine::SceneManager::GetActiveScene().name(); }

// Records every scene that becomes active, in order.
struct SceneTrail {
    SceneTrail()
    {
        token = engine::SceneManager::sceneLoaded().Add(
            [this](engine::Scene scene, engine::LoadSceneMode) { names.push_back(scene.name()); });
    }
    std::vector<std::string> names;
    std::uint64_t token = 0;
};

// Steps frames at 72 Hz until the condition holds; the default limit of 72 * 60 = 4320 frames is
// one simulated minute. The condition is checked before each step, so nothing runs if it already
// holds. Running out of frames is not reported here, so callers check the result themselves.
void StepUntil(const std::function<bool()>& done, int maxFrames = 72 * 60)
{
    for (int i = 0; i < maxFrames && !done(); ++i) engine::Runtime::Step(1.0 / 72.0);
}

// --- the whole start-up, from the first scene ---------------------------------------------

class StartupFlowTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        engine::StorePlatform::ResetInstance();
        orvex::Serializer::ResetStatics();
        Configure({0});
        fs::create_directories(root(0));
        orvex::RegisterStartupScenes();
        engine::SceneManager::RegisterScene("01.Stage", [] {});
    }
    void TearDown() override
    {
        // Background work has to end first, or it could still be using objects and statics while
        // they are torn down.
        engine::WaitForBackgroundWork();
        StateTest::TearDown();
        SessionPlayState::Reset();
        orvex::Serializer::ResetStatics();
        engine::StorePlatform::ResetInstance();
    }
};

TEST_F(StartupFlowTest, FirstRunGoesThroughTheHubAndTheWarningSceneToTheMenuRoom)
{
    engine::StorePlatform::Instance().InitializeAsync("orvex", {});
    SceneTrail trail;
    engine::SceneManager::LoadSceneNow(orvex::FIRST_SCENE);
    // Waits until the menu has picked a home panel, not just until the room is active, because the
    // checks below read that panel.
    StepUntil([] {
        return orvex::SongSelectionManager::s_instance &&
               orvex::SongSelectionManager::s_instance->currentSelectedPanel !=
                   orvex::SongSelectionManager::HomePanelType::None;
    });

    // The hub appears twice because both hops pass through it: first scene to warning scene, then
    // warning scene to menu room.
    const std::vector<std::string> expected = {orvex::FIRST_SCENE, "4.PreloaderRoom", "0.AWarning", "4.PreloaderRoom",
                                               "1.Room"};
    EXPECT_EQ(trail.names, expected);
    EXPECT_EQ(Active(), "1.Room");
    EXPECT_EQ(engine::Permission::requestCount(Warn_SceneManager::MICROPHONE_PERMISSION), 1);
    EXPECT_EQ(SessionPlayState::FirstLoadAction, ActionAfterFirstLoad::NONE);
    ASSERT_TRUE(orvex::InfoProviderStatics::ImAlive());
    EXPECT_FALSE(orvex::InfoProviderSession::Current()->HasBeenInitialized) << "no song was started yet";
    // A first run: the menu opens onboarding on its language page.
    ASSERT_NE(orvex::OnboardingManagementController::s_instance, nullptr);
    EXPECT_EQ(orvex::SongSelectionManager::s_instance->currentSelectedPanel,
              orvex::SongSelectionManager::HomePanelType::OnboardingPanel);
    EXPECT_EQ(orvex::OnboardingManagementController::s_instance->CurrentPage(), 5);
}

TEST_F(StartupFlowTest, MenuSceneSettingPicksTheSecondRoom)
{
    engine::StorePlatform::Instance().InitializeAsync("orvex", {});
    engine::SceneManager::LoadSceneNow(orvex::FIRST_SCENE);
    ASSERT_TRUE(orvex::InfoProviderStatics::ImAlive());
    // Set after the first scene has brought the static provider up and before a frame is stepped,
    // so the value is in place when a room is picked. The first-run test leaves the setting alone
    // and ends in "1.Room".
    orvex::InfoProviderSettings::SetMenuScene(1);
    StepUntil([] { return orvex::Room_SceneManager::ImActive(); });
    EXPECT_EQ(Active(), "1.Room 2");
}

TEST_F(StartupFlowTest, PlatformThatNeverComesUpStopsInTheWarningScene)
{
    // A Viveport service whose initialisation never answers.
    orvex::Util_PlatformManager::settings().marker = orvex::PlatformMarker::Viveport;
    engine::ViveportPlatform::Instance().script().answerInit = false;
    engine::LogCapture log;
    engine::SceneManager::LoadSceneNow(orvex::FIRST_SCENE);
    // The Viveport path counts as started at once; only its user would follow.
    ASSERT_NE(orvex::Util_PlatformManager::s_instance, nullptr);
    // Clearing the flag by hand makes the warning scene wait for a platform that will not report
    // in; otherwise it would find the platform ready.
    orvex::Util_PlatformManager::SetIsInitialized(false);
    StepUntil([] { return Active() == "0.AWarning"; });
    ASSERT_EQ(Active(), "0.AWarning");

    // Brackets the wait from both sides: after 72 * 29 = 2088 frames there is no error yet, and
    // 144 frames later, at 31 s, there is. A limit moved outside that range fails one of the two
    // checks.
    engine::Runtime::StepFrames(72 * 29, 1.0 / 72.0);
    EXPECT_FALSE(orvex::Util_PlatformManager::ConnectionError()) << "29 s is still within the wait";
    engine::Runtime::StepFrames(72 * 2, 1.0 / 72.0);
    EXPECT_TRUE(orvex::Util_PlatformManager::ConnectionError());
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "VR Platform not Initilazed"));
    EXPECT_TRUE(engine::Runtime::quitRequested()) << "the platform ends the game";
    EXPECT_EQ(Active(), "0.AWarning");
}

TEST_F(StartupFlowTest, WithoutAPlatformTheGameEndsAtStartUpUnlessTheSettingKeepsATestUser)
{
    // Two frames are enough for the quit request to show. WarningSceneTest::Launch turns
    // exitGameOnNoPlatform off where a test has to go on without a platform.
    orvex::Util_PlatformManager::settings().marker = orvex::PlatformMarker::None;
    engine::SceneManager::LoadSceneNow(orvex::FIRST_SCENE);
    engine::Runtime::StepFrames(2, 1.0 / 72.0);
    EXPECT_TRUE(engine::Runtime::quitRequested());
    EXPECT_FALSE(orvex::Util_PlatformManager::IsInitialized());
}

TEST_F(StartupFlowTest, HeadsetSetUpScenesLeadToTheWarningSceneAndBack)
{
    engine::StorePlatform::Instance().InitializeAsync("orvex", {});
    orvex::BuildPersistentObjects();
    SceneTrail trail;
    engine::SceneManager::LoadSceneNow(orvex::PVRSetupFailScene::SCENE);
    auto* fail = engine::Object::FindObjectOfType<orvex::PVRSetupFailScene>();
    ASSERT_NE(fail, nullptr);
    EXPECT_TRUE(fail->SceneCamera->activeSelf());
    // The second call must be ignored while the first change is under way: the expected trail
    // below holds the set-up scene once.
    fail->TryChangingScene();
    fail->TryChangingScene();
    EXPECT_FALSE(fail->SceneCamera->activeSelf());
    EXPECT_TRUE(fail->NoRenderCamera->activeSelf());
    engine::Runtime::StepFrames(36, 1.0 / 72.0);
    EXPECT_EQ(Active(), orvex::PVRSetupFailScene::SCENE) << "1 s before going back";
    StepUntil([] { return Active() == "0.AWarning"; });
    const std::vector<std::string> expected = {orvex::PVRSetupFailScene::SCENE, orvex::PVRSetupScene::SCENE,
                                               "4.PreloaderRoom", "0.AWarning"};
    EXPECT_EQ(trail.names, expected);
}

// --- the launch deep link ---------------------------------------------------------------

struct Handed {
    std::string name, scene;
    orvex::TrackDifficulty difficulty;
};

// Hands links straight to HandleLaunchDeepLink and reads what they leave in the session state.
// Tracks handed over for playing are copied into the handed list. The hub, the rooms and the stage
// have empty builders, so loading one brings in none of their real objects.
class DeepLinkTest : public charttest::SerializerTest {
protected:
    void SetUp() override
    {
        SerializerTest::SetUp();
        engine::StorePlatform::ResetInstance();
        for (const char* scene : {"4.PreloaderRoom", "1.Room", "1.Room 2", "01.Stage"})
            engine::SceneManager::RegisterScene(scene, [] {});
        handOver.Listen([this](orvex::Game_Track& t) {
            handed.push_back({t.m_name, t.m_defaultScene, t.m_difficulty});
        });
    }
    void TearDown() override
    {
        SessionPlayState::Reset();
        SerializerTest::TearDown();
        engine::StorePlatform::ResetInstance();
    }

    // A library of three built-in songs and `userSongs` containers; the stage
    // scan (and so FilesLoaded) waits for a frame after the song scan.
    void StartLibrary(int userSongs = 0, bool waitLoaded = true)
    {
        // Each chart is made the serializer's current one and then written out, so user0.orvex
        // carries the title User 0. The files have to be on disk before the finder is activated
        // below, because its scan starts then.
        for (int i = 0; i < userSongs; ++i) {
            auto chart = std::make_shared<orvex::Chart>();
            chart->Name = "User " + std::to_string(i);
            chart->Author = "Someone";
            chart->Tags = std::vector<std::string>{};
            orvex::Serializer::SetChartData(chart);
            fs::create_directories(content() / "CustomSongs");
            auto path = content() / "CustomSongs" / ("user" + std::to_string(i) + ".orvex");
            ASSERT_TRUE(orvex::Serializer::SerializeToFile(path.string()).ok());
        }
        auto* object = engine::GameObject::Create("[OrvexsFinder]");
        // The object stays inactive while the finder gets its songs and stages, so it does not
        // start with empty lists. SetActive(true) further down lets it scan.
        object->SetActive(false);
        finder = object->AddComponent<orvex::OrvexsFinder>();
        finder->UseThreadForTrackLoad = false;
        finder->stageScenes = {"01.Stage"};
        for (int i = 0; i < 3; ++i) {
            auto* songObject = engine::GameObject::Create("OST");
            songObject->transform()->SetParent(object->transform());
            auto* song = songObject->AddComponent<orvex::OSTMiddleware>();
            song->Name = "Built In " + std::to_string(i);
            song->Author = "Orvex";
            song->OrvexFileName = "ost" + std::to_string(i);
            song->IsAdminOnly = true;
            song->Tags = std::vector<std::string>{"OST"};
            finder->ostOrvexFiles.push_back(song);
        }
        object->SetActive(true);
        if (waitLoaded) {
            StepUntil([] { return orvex::OrvexsFinder::FilesLoaded(); }, 100);
            ASSERT_TRUE(orvex::OrvexsFinder::FilesLoaded());
        } else {
            // Stops at the earlier stage: the song scan is done, but the stage scan still keeps
            // FilesLoaded false. Tests for links that arrive during loading rely on this gap and
            // must not step more frames before handing in the link.
            StepUntil([] { return orvex::OrvexsFinder::IsLoadThreadFinished(); }, 100);
            ASSERT_TRUE(orvex::OrvexsFinder::IsLoadThreadFinished());
        }
    }

    Warn_SceneManager* MakeManager()
    {
        return engine::GameObject::Create("[WarnScene]")->AddComponent<Warn_SceneManager>();
    }

    // A room id of 0 stands for no room and leaves the decision to the destination name and
    // message.
    static engine::LaunchDetails Link(std::string destination, std::string message, std::uint64_t roomId = 0)
    {
        engine::LaunchDetails d;
        d.launchType = engine::LaunchType::Deeplink;
        d.destinationApiName = std::move(destination);
        d.deeplinkMessage = std::move(message);
        d.roomId = roomId;
        return d;
    }

    orvex::OrvexsFinder* finder = nullptr;
    std::vector<Handed> handed;
    orvex::testing::HeardHandOver handOver;
};

TEST_F(DeepLinkTest, DestinationTableSetsTheFirstLoadAction)
{
    struct Case {
        const char* what;
        engine::LaunchDetails link;
        ActionAfterFirstLoad action;
        bool stored;           // DeeplinkData replaced
        std::uint64_t roomId;  // of the stored record
    };
    engine::LaunchDetails normal = Link("orvex_lobby", "");
    normal.launchType = engine::LaunchType::Normal;
    // In the first row room 77 gives the random lobby, although the name alone gives the plain
    // lobby in the second. Random and private lobbies replace the stored record; the plain lobby
    // does not. For orvex_news the SongIndex decides: -1 opens the lobby, 2 leaves no action.
    const Case cases[] = {
        {"room id wins over the name", Link("orvex_lobby", "", 77), ActionAfterFirstLoad::MULTIPLAYER_LOBBY_RANDOM,
         true, 77},
        {"lobby", Link("orvex_lobby", "{\"SongIndex\":3}"), ActionAfterFirstLoad::MULTIPLAYER_LOBBY, false, 0},
        {"random lobby", Link("orvex_lobby_random", ""), ActionAfterFirstLoad::MULTIPLAYER_LOBBY_RANDOM, true, 0},
        {"private lobby", Link("orvex_lobby_private", "{}"), ActionAfterFirstLoad::MULTIPLAYER_LOBBY_PRIVATE, true, 0},
        {"song without a message", Link("app.orvex_song.7", ""), ActionAfterFirstLoad::NONE, false, 0},
        {"other name, index -1", Link("orvex_news", "{\"SongIndex\":-1}"), ActionAfterFirstLoad::MULTIPLAYER_LOBBY,
         false, 0},
        {"other name, a song index", Link("orvex_news", "{\"SongIndex\":2}"), ActionAfterFirstLoad::NONE, false, 0},
        {"not a deep link launch", normal, ActionAfterFirstLoad::SONG, false, 0},
    };
    auto* manager = MakeManager();
    // One manager and one set of statics serve all rows, so action and record are put back before
    // each. Rows that expect NONE or a lobby prove an overwrite; the last row, a normal launch,
    // expects SONG and so proves that the action was left alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SessionPlayState::FirstLoadAction = ActionAfterFirstLoad::SONG;  // a marker the rules must overwrite
        SessionPlayState::DeeplinkData = {};
        EXPECT_FALSE(manager->HandleLaunchDeepLink(c.link));
        EXPECT_EQ(SessionPlayState::FirstLoadAction, c.action);
        const auto& data = SessionPlayState::DeeplinkData;
        EXPECT_EQ(!data.ApiName.empty(), c.stored);
        if (c.stored) {
            EXPECT_EQ(data.ApiName, c.link.destinationApiName);
            EXPECT_EQ(data.MessageString, c.link.deeplinkMessage);
            EXPECT_EQ(data.LaunchType, "Deeplink");
            EXPECT_EQ(data.RoomID, c.roomId);
            EXPECT_FALSE(data.IsPrivate);
        }
    }
    // This text comes from the first row, so the row with room 77 has to stay at the top of the
    // table.
    EXPECT_EQ(ErrorLogLines().front(), "Trying to set Destination to orvex_lobby, with room id of 77");
}

TEST_F(DeepLinkTest, ChallengeLinkOpensTheChallengeUnlessItHasNoBoardName)
{
    StartLibrary();
    auto* manager = MakeManager();
    EXPECT_FALSE(manager->HandleLaunchDeepLink(
        Link("orvex_song", R"({"SongIndex":1,"IsChallenge":true,"ChallengeLeaderboardName":"weekly-7"})")));
    EXPECT_EQ(SessionPlayState::DeepLinkOculusChallengeApiName, "weekly-7");
    EXPECT_TRUE(orvex::InfoProviderSession::Current()->HasBeenInitialized);
    EXPECT_EQ(SessionPlayState::DeeplinkData.Message.SongIndex, 1);

    // Cleared so that the check after the second link cannot be misled by the weekly-7 left from
    // the first.
    SessionPlayState::DeepLinkOculusChallengeApiName.clear();
    EXPECT_TRUE(manager->HandleLaunchDeepLink(
        Link("orvex_song", R"({"SongIndex":1,"IsChallenge":true,"ChallengeLeaderboardName":"","Difficulty":3})")))
        << "an empty board name is a song link";
    EXPECT_TRUE(SessionPlayState::DeepLinkOculusChallengeApiName.empty());
    EXPECT_EQ(manager->targetDestinationDifficulty, orvex::TrackDifficulty::Expert);
}

TEST_F(DeepLinkTest, SongLinkWithManyUserSongsStillLoadingSearchesInstead)
{
    // Eleven user songs are one more than the ten of the next test, which still starts directly.
    // The pair pins the limit from both sides, so both counts have to move if the limit does.
    StartLibrary(11, /*waitLoaded=*/false);
    ASSERT_FALSE(orvex::OrvexsFinder::FilesLoaded()) << "the fixture needs the library still loading";
    auto* manager = MakeManager();
    EXPECT_FALSE(manager->HandleLaunchDeepLink(Link("orvex_song", R"({"SongIndex":2,"Difficulty":1})")));
    // The link becomes a prepared search in the saved song selection: index 2 is looked up as the
    // title Built In 2.
    const auto& pos = orvex::InfoProviderRecords::Current()->orvexSettings->SongSelected;
    EXPECT_EQ(pos.filter, static_cast<int>(orvex::SongListFilter::Search));
    EXPECT_EQ(pos.lastSearchTerm, std::optional<std::string>("Built In 2"));
    EXPECT_EQ(pos.playlistIndex, -1);
    EXPECT_TRUE(pos.isInit);
    EXPECT_TRUE(orvex::InfoProviderSession::Current()->HasBeenInitialized);

    // Index 40 lies past the three built-in songs, so the fallback title is searched for instead.
    EXPECT_FALSE(manager->HandleLaunchDeepLink(Link("orvex_song", R"({"SongIndex":40})")));
    EXPECT_EQ(orvex::InfoProviderRecords::Current()->orvexSettings->SongSelected.lastSearchTerm,
              std::optional<std::string>(Warn_SceneManager::FALLBACK_SEARCH_TITLE));
}

TEST_F(DeepLinkTest, SongLinkWithFewUserSongsStartsWhileTheLibraryIsStillLoading)
{
    StartLibrary(10, /*waitLoaded=*/false);
    ASSERT_FALSE(orvex::OrvexsFinder::FilesLoaded());
    auto* manager = MakeManager();
    // Difficulty 9 falls back to Easy and the start still goes ahead. The last two checks tell
    // this path from the search: the start routine exists and no search term was written.
    EXPECT_TRUE(manager->HandleLaunchDeepLink(Link("orvex_song", R"({"SongIndex":0,"Difficulty":9})")));
    EXPECT_EQ(manager->targetDestinationDifficulty, orvex::TrackDifficulty::Easy) << "no such difficulty";
    EXPECT_TRUE(manager->DirectSongStartRoutine);
    EXPECT_FALSE(orvex::InfoProviderRecords::Current()->orvexSettings->SongSelected.lastSearchTerm.has_value());
}

// Through the scene: the fade, then the link.
class WarningSceneTest : public DeepLinkTest {
protected:
    void SetUp() override
    {
        DeepLinkTest::SetUp();
        // Order matters: the real start-up scenes come first, then recorders replace the hub, the
        // room and the stage. The hub recorder does not load NextSceneToLoad, so these runs end at
        // the hub.
        orvex::RegisterStartupScenes();
        for (const char* scene : {"4.PreloaderRoom", "1.Room", "01.Stage"})
            engine::SceneManager::RegisterScene(scene, [this, scene] { reached.push_back(scene); });
    }

    // Loads the warning scene last, because the scene acts on the scripted platform and link.
    // Kinds other than Oculus get the None marker, so exitGameOnNoPlatform is turned off to keep
    // the missing platform from ending the game.
    void Launch(engine::PlatformKind kind, engine::LaunchDetails link)
    {
        auto& platform = engine::StorePlatform::Instance();
        platform.script().kind = kind;
        platform.script().launch = std::move(link);
        // The first scene's platform objects, which the warning scene waits for.
        orvex::Util_PlatformManager::settings().marker =
            kind == engine::PlatformKind::Oculus ? orvex::PlatformMarker::Oculus : orvex::PlatformMarker::None;
        orvex::Util_PlatformManager::settings().exitGameOnNoPlatform = false;
        orvex::Util_PlatformManager::BuildPlatformObjects();
        engine::SceneManager::LoadSceneNow(orvex::WARNING_SCENE);
    }

    std::vector<std::string> reached;
};

TEST_F(WarningSceneTest, SongLinkStartsTheSongTwoSecondsAfterTheFadeWithoutTheHubFromHere)
{
    StartLibrary(2);
    orvex::InfoProviderRecords::Current()->orvexSettings->Obstacles = false;  // a modifier the start resets
    std::vector<std::string> reachedAtHandOver;
    float timeAtHandOver = 0.0f;
    // Takes over from the fixture's listener: if both ran, handed would hold two entries and the
    // size check would fail. The reached scenes are copied here because the hub follows the
    // hand-over and would hide the order.
    handOver.Listen([&](orvex::Game_Track& t) {
        handed.push_back({t.m_name, t.m_defaultScene, t.m_difficulty});
        reachedAtHandOver = reached;
        timeAtHandOver = engine::Time::time();
    });
    Launch(engine::PlatformKind::Oculus, Link("orvex_song", R"({"SongIndex":1,"Difficulty":2})"));
    StepUntil([this] { return !handed.empty() || !reached.empty(); }, 72 * 10);

    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].name, "Built In 1");
    EXPECT_EQ(handed[0].scene, "01.Stage");
    EXPECT_EQ(handed[0].difficulty, orvex::TrackDifficulty::Hard);
    EXPECT_TRUE(reachedAtHandOver.empty()) << "the hub comes only from the direct start";
    EXPECT_GE(timeAtHandOver, 1.0f + 2.0f) << "fade of the scene's overlay, then the 2 s wait";
    EXPECT_LT(timeAtHandOver, 1.0f + 2.0f + 0.5f);
    EXPECT_TRUE(orvex::InfoProviderSession::Current()->CanUpdateLeaderboard);
    EXPECT_TRUE(orvex::InfoProviderRecords::Current()->orvexSettings->Obstacles);
    EXPECT_EQ(orvex::InfoProviderStatics::NextSceneToLoad, "01.Stage");
    // No frame has run since the wait ended, so the hub was loaded in the same step as the
    // hand-over.
    EXPECT_EQ(reached, std::vector<std::string>{"4.PreloaderRoom"});
}

TEST_F(WarningSceneTest, BrokenLinkIsLoggedAndTheMenuFollows)
{
    StartLibrary();
    Launch(engine::PlatformKind::Oculus, Link("orvex_song", "not json"));
    StepUntil([this] { return !reached.empty(); }, 72 * 10);
    EXPECT_EQ(reached, std::vector<std::string>{"4.PreloaderRoom"});
    EXPECT_EQ(orvex::InfoProviderStatics::NextSceneToLoad, "1.Room");
    ASSERT_FALSE(ErrorLogLines().empty());
    EXPECT_EQ(ErrorLogLines().back().rfind("There was a error while setting the Destination ", 0), 0u);
    EXPECT_TRUE(handed.empty());
}

TEST_F(WarningSceneTest, OnlyTheStorePlatformFollowsLinks)
{
    StartLibrary();
    // On the store platform room 9 would leave the random lobby action and a RoomID of 9. Here
    // both must keep their defaults while the menu follows as usual.
    Launch(engine::PlatformKind::Steam, Link("orvex_lobby", "", 9));
    StepUntil([this] { return !reached.empty(); }, 72 * 10);
    EXPECT_EQ(reached, std::vector<std::string>{"4.PreloaderRoom"});
    EXPECT_EQ(SessionPlayState::FirstLoadAction, ActionAfterFirstLoad::NONE);
    EXPECT_EQ(SessionPlayState::DeeplinkData.RoomID, 0u);
}

}  // namespace
