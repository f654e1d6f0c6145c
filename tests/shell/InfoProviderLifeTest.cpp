/*
 * Checks the life of the process-wide state object: how it is created, how it outlives scene
 * loads, how later copies remove themselves and what it hooks into. The fixture registers a scene
 * that creates the object on each load, so loading that scene twice is how the tests produce a
 * copy. Effects are read from outside, through the error log, the room service's callback list,
 * the data folder and static fields. One test fills the static instance pointers of many scene
 * classes and checks which of them the object clears. Two more run without the fixture, because
 * they call static functions that have to work with no object alive.
 */
#include "state/Game_InfoProvider.h"
#include "support/StateTestFixture.h"

#include "engine/core/Object.h"
#include "engine/services/RoomService.h"
#include "engine/util/Crypto.h"

namespace statetest {
namespace {

using orvex::Game_InfoProvider;

class InfoProviderLifeTest : public StateTest {
protected:
    // The base setup has to come first, then the scenes are registered on the prepared engine.
    // "Other" creates an unrelated object, so loading it shows whether the provider survives a
    // scene that does not create one.
    void SetUp() override
    {
        StateTest::SetUp();
        engine::SceneManager::RegisterScene("Start", [] { Game_InfoProvider::Create(); });
        engine::SceneManager::RegisterScene("Other", [] { engine::GameObject::Create("thing"); });
    }
};

TEST_F(InfoProviderLifeTest, FirstInstanceStaysAcrossSceneLoadsAndACopyDestroysItself)
{
    // This load takes effect before the call returns, so the instance can be read on the next
    // line. The later loads are only requested and need frames to happen.
    engine::SceneManager::LoadSceneNow("Start");
    Game_InfoProvider* first = Game_InfoProvider::s_instance;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Game_InfoProvider::ImAlive());

    engine::SceneManager::LoadScene("Other");
    Frame();
    EXPECT_EQ(Game_InfoProvider::s_instance, first);
    EXPECT_FALSE(first->isDestroyed());

    // Loading the creating scene again makes a second provider. Two frames are run so that the
    // load happens and the copy is gone before objects are counted.
    engine::SceneManager::LoadScene("Start");
    Frame();
    Frame();
    EXPECT_EQ(Game_InfoProvider::s_instance, first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Game_InfoProvider>().size(), 1u);

    // The copy never hooked the engine log: one exception gives one entry.
    engine::Log::Write(engine::LogType::Exception, "once", "");
    EXPECT_EQ(LogMessages(logText()).size(), 1u);
}

TEST_F(InfoProviderLifeTest, EnablingAgainDoesNotHookTheLogTwice)
{
    Game_InfoProvider* provider = CreateProvider();
    // Switching the whole object off and on runs its disable and enable steps again. A hook added
    // without removing the earlier one would write the exception below twice.
    provider->gameObject()->SetActive(false);
    provider->gameObject()->SetActive(true);
    engine::Log::Write(engine::LogType::Exception, "once", "");
    EXPECT_EQ(LogMessages(logText()).size(), 1u);
}

TEST_F(InfoProviderLifeTest, HearsTheRoomServiceWhileEnabledAndNeverAfterItIsGone)
{
    engine::SceneManager::LoadSceneNow("Start");
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    auto& rooms = engine::RoomService::Instance();
    EXPECT_TRUE(rooms.HasCallbackTarget(info));
    // Here only the component is switched, not its object; the registration has to follow that
    // flag in both directions.
    info->SetEnabled(false);
    EXPECT_FALSE(rooms.HasCallbackTarget(info));
    info->SetEnabled(true);
    EXPECT_TRUE(rooms.HasCallbackTarget(info));

    engine::SceneManager::LoadScene("Start");  // the copy never registers
    Frame();
    Frame();
    EXPECT_EQ(engine::Object::FindObjectsOfType<Game_InfoProvider>().size(), 1u);
    // The object is destroyed while still enabled, so destruction itself has to take it off the
    // callback list. A registration left behind would let the service call into an object that no
    // longer exists.
    engine::Object::DestroyImmediate(info->gameObject());
    EXPECT_FALSE(rooms.HasCallbackTarget(info));
    // Connecting queues an answer and the dispatch delivers it, so a stale target would be called
    // here. The service must still reach its connected state with no provider listening.
    EXPECT_TRUE(rooms.ConnectUsingSettings());
    rooms.DispatchCallbacks();  // answers the connection to every target still there
    EXPECT_TRUE(rooms.isConnected());
}

TEST(InfoProviderRecords, WrappersDoNothingWithoutTheProcessWideObject)
{
    // Without a fixture, this test depends on earlier tests having left no object behind. The
    // assertion stops it before the calls could write into a live one.
    ASSERT_FALSE(Game_InfoProvider::ImAlive());
    orvex::ScoreUser row;
    row.score = 10;
    Game_InfoProvider::UpdateSongStat("id", row, 100, 0, 0, 0, "Song", "", "Band");
    Game_InfoProvider::UpdateStageStat("01.Stage");
    Game_InfoProvider::UpdateScoreParty("Board-Easy", row);
    // The same board was updated just above, so an empty answer shows that the row was dropped and
    // not kept somewhere for later.
    EXPECT_FALSE(Game_InfoProvider::GetScoreParty("Board-Easy").has_value());
}

TEST_F(InfoProviderLifeTest, CreationMakesTheUserContentFolder)
{
    Configure({0});
    // The storage root is made first, so the only folder left for creation to make is the one
    // inside it.
    fs::create_directories(root(0));
    CreateProvider();
    EXPECT_TRUE(fs::is_directory(root(0) / "OrvexTullasUC"));
}

TEST(InfoProviderHash, Sha256IsLowerCaseHexOfTheUtf8Bytes)
{
    // Empty input is valid and has a digest of its own: 64 hex digits, not an empty string.
    EXPECT_EQ(Game_InfoProvider::sha256_hash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Game_InfoProvider::sha256_hash("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace statetest

#include "charts/PacksProvider.h"
#include "charts/SongsProvider.h"
#include "modes/Modifiers.h"
#include "multiplayer/MultiplayerRoomController.h"
#include "multiplayer/MultiplayerRoomProvider.h"
#include "notes/Game_ObstacleEmiter.h"
#include "notes/Game_ScoreManager.h"
#include "notes/Game_ScoreSceneController.h"
#include "notes/LifeBarHelper.h"
#include "notes/LineScoreDisplayController.h"
#include "notes/ScoreInterfaceController.h"
#include "notes/Util_NoteHitEffectsStack.h"
#include "online/ControlNewsUpdates.h"
#include "online/TwitchBot.h"
#include "online/views/LeaderboardManagementController.h"
#include "play/GameControlManager.h"
#include "powerups/ControlInvaders.h"
#include "powerups/PowerupEffects.h"
#include "powerups/PowerupManager.h"
#include "rig/ExtraSFXAudioController.h"
#include "rig/HeadPositionToUserHeight.h"
#include "rig/Util_FailSFXSource.h"
#include "rig/Util_HitSFXSource.h"
#include "selection/PlaylistManagementController.h"
#include "selection/ProfilesManagementController.h"
#include "selection/menu/SongSelectionManager.h"
#include "stages/CustomStageBundleLoader.h"
#include "stages/Game_TileManager.h"
#include "stages/ReactionsController.h"
#include "stages/StagesProvider.h"
#include "stages/Util_StageInteractions.h"
#include "ui/Util_ColorPicker.h"
#include "ui/pause/Game_PauseMenu.h"
#include "ui/widgets/OnboardingManagementController.h"
#include "ui/widgets/SafetyWelcomeController.h"

namespace statetest {
namespace {

// One entry a line, which the formatter cannot keep for a list macro like this one.
// clang-format off
#define ORVEX_PER_SCENE_SINGLETONS(X)              \
    X(SongSelectionManager, s_instance)            \
    X(PlaylistManagementController, s_instance)    \
    X(ProfilesManagementController, s_instance)    \
    X(LeaderboardManagementController, s_instance) \
    X(GameControlManager, s_instance)              \
    X(Util_StageInteractions, s_instance)          \
    X(Util_HitSFXSource, s_instance)               \
    X(Game_ObstacleEmiter, s_instance)             \
    X(Game_ScoreManager, s_instance)               \
    X(Game_ScoreSceneController, s_instance)       \
    X(Util_NoteHitEffectsStack, s_instance)        \
    X(ControlNewsUpdates, s_instance)              \
    X(SongsProvider, s_instance)                   \
    X(PacksProvider, s_instance)                   \
    X(StagesProvider, s_instance)                  \
    X(ControlInvaders, s_instance)                 \
    X(OnboardingManagementController, s_instance)  \
    X(PowerupEffects, s_instance)                  \
    X(MultiplayerRoomProvider, s_instance)         \
    X(MultiplayerRoomController, Instance)         \
    X(TwitchBot, s_instance)                       \
    X(ReactionsController, s_instance)             \
    X(HeadPositionToUserHeight, s_instance)        \
    X(Game_PauseMenu, s_instance)                  \
    X(Game_TileManager, s_instance)                \
    X(Util_ColorPicker, s_instance)                \
    X(Util_FailSFXSource, s_instance)              \
    X(CustomStageBundleLoader, s_instance)         \
    X(LifeBarHelper, s_instance)                   \
    X(LineScoreDisplayController, s_instance)      \
    X(Modifiers, s_instance)                       \
    X(SafetyWelcomeController, s_instance)         \
    X(ScoreInterfaceController, s_instance)
// clang-format on

TEST_F(InfoProviderLifeTest, ClearAllStaticRefClearsTheSceneSingletonsAndNoOther)
{
    Game_InfoProvider* provider = CreateProvider();
    engine::GameObject* scene = engine::GameObject::Create("scene singletons");
    // Counts the rows that were expanded, so adding or removing a row in the list also needs the
    // expected number below changed.
    int count = 0;
// Adds one component per row to the shared scene object and stores it in that class's static
// field. The assignment makes each pointer non-null, whether or not the class registers itself on
// creation, so the later null check means something.
#define SET(Type, field)                                                                                               \
    orvex::Type::field = scene->AddComponent<orvex::Type>();                                                           \
    ++count;
    ORVEX_PER_SCENE_SINGLETONS(SET)
#undef SET
    EXPECT_EQ(count, 33);
    // This manager is left out of the list on purpose and set by hand, so that the test can see it
    // keep its pointer.
    auto* powerups = scene->AddComponent<orvex::PowerupManager>();
    orvex::PowerupManager::s_instance = powerups;
    // No assignment is needed here: the check below finds this component in the static field, so
    // the class registers itself when it is created.
    auto* interfaceSounds = engine::GameObject::Create("sounds")->AddComponent<orvex::ExtraSFXAudioController>();

    Game_InfoProvider::ClearAllStaticRef();

// The row's type name is turned into text, so a failure names the class whose pointer was left
// set.
#define CHECK(Type, field) EXPECT_EQ(orvex::Type::field, nullptr) << #Type;
    ORVEX_PER_SCENE_SINGLETONS(CHECK)
#undef CHECK
    EXPECT_EQ(Game_InfoProvider::s_instance, provider);
    EXPECT_EQ(orvex::PowerupManager::s_instance, powerups);                  // lives with its play, not listed
    EXPECT_EQ(orvex::ExtraSFXAudioController::s_instance, interfaceSounds);  // lives across scenes
    EXPECT_FALSE(scene->isDestroyed());                                      // nothing is destroyed
    // The call under test leaves this pointer set, so the test clears it; otherwise it would still
    // point at this scene's component in later tests.
    orvex::PowerupManager::s_instance = nullptr;
}

TEST_F(InfoProviderLifeTest, ACopyReadsNoFile)
{
    engine::SceneManager::LoadSceneNow("Start");
    Game_InfoProvider* first = Game_InfoProvider::s_instance;
    // This value exists only in memory. It would be lost if the copy replaced the first object or
    // loaded settings over it.
    first->MusicVolume = 0.4f;
    // A broken settings file would be logged by anyone reading it.
    writeFile(data() / "settings.bin", "{broken");
    engine::SceneManager::LoadScene("Start");
    Frame();
    Frame();
    EXPECT_EQ(Game_InfoProvider::s_instance, first);
    EXPECT_FLOAT_EQ(first->MusicVolume, 0.4f);
    EXPECT_FALSE(fs::exists(errorLog()));
}

TEST_F(InfoProviderLifeTest, CreationWritesThePowerupDefaultsAndCountsTheStart)
{
    // The static values are set to something other than the defaults first; without that, creation
    // could skip writing them and the test would still pass.
    orvex::PowerupManager::zorbitsCount = 99;
    orvex::PowerupManager::scoreMultiplierBonusOptions = {1, 1, 1, 1};
    orvex::PowerupManager::colorRandom = engine::Color::red;
    // The stored count is 4 and creation adds one for this start, which gives the 5 checked below.
    writeFile(data() / "settings.bin", R"({"TimesOpenedBeforeCanShowNews": 4})");
    Game_InfoProvider* p = CreateProvider();
    EXPECT_EQ(orvex::PowerupManager::zorbitsCount, 3);
    EXPECT_EQ(orvex::PowerupManager::scoreMultiplierBonusOptions, (std::array<int, 4>{0, 3, 6, 9}));
    EXPECT_EQ(orvex::PowerupManager::colorRandom, engine::Color::white);
    EXPECT_EQ(p->orvexSettings->TimesOpenedBeforeCanShowNews, 5);
}

}  // namespace
}  // namespace statetest
