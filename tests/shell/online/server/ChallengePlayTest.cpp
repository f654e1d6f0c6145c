/*
 * Checks what happens between choosing a challenge and handing its song to play. SetUp loads a
 * three-song library and builds the client; a test then adds challenges, sets the selected index
 * and calls TryPlaySelectedChallenge. The results are read from shared static state (session info,
 * modifier selection, analytics), from the error log and from the tracks caught by the hand-over
 * listener. Joining the store challenge finishes some frames later than the hand-over, so the
 * tests run frames before they look at it.
 */
#include "online/server/ChallengePlay.h"
#include "charts/DirectPlay.h"
#include "charts/Game_Track.h"
#include "charts/OSTMiddleware.h"
#include "charts/OrvexsFinder.h"
#include "charts/SessionPlayState.h"
#include "editor/charts/SerializerFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/services/StorePlatform.h"
#include "online/server/GameServerClient.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderStatics.h"
#include "state/LeaderboardModifier.h"
#include "state/ModifierSelection.h"
#include "support/HeardHandOver.h"

namespace charttest {
namespace {

using orvex::ChallengePlay;
using orvex::GameServerClient;
using orvex::OrvexChallenge;
using orvex::SessionPlayState;
using orvex::TrackDifficulty;

// Built-in songs "Song 0" … "Song 2" in a running library, the game server
// client holding the challenge lists, and what the hand-over to play gets.
class ChallengePlayTest : public SerializerTest {
protected:
    void SetUp() override
    {
        SerializerTest::SetUp();
        engine::Analytics::Reset();
        // A fixed seed keeps random picks the same from run to run.
        orvex::DirectPlay::random().InitState(5);
        for (const char* scene : {"4.PreloaderRoom", "1.Room"}) engine::SceneManager::RegisterScene(scene, [] {});
        // The listener copies the three values out, so the checks don't depend on the track still
        // being there after the hand-over.
        handOver.Listen([this](orvex::Game_Track& t) {
            handed.push_back({t.m_name, t.m_defaultScene, t.m_difficulty});
        });
        orvex::ModifierSelection::ResetAllSelectedModifiers();
        auto* object = engine::GameObject::Create("[OrvexsFinder]");
        // The finder stays inactive until its scene lists and songs are filled in; switched on
        // earlier, it could start loading from an incomplete library.
        object->SetActive(false);
        auto* finder = object->AddComponent<orvex::OrvexsFinder>();
        finder->UseThreadForTrackLoad = false;
        finder->stageScenes = {"Stage A"};
        finder->spinStageScene = {"Spin A"};
        for (int i = 0; i < 3; ++i) {
            auto* songObject = engine::GameObject::Create("OST " + std::to_string(i));
            songObject->transform()->SetParent(object->transform());
            auto* song = songObject->AddComponent<orvex::OSTMiddleware>();
            song->Name = "Song " + std::to_string(i);
            song->Author = "Orvex";
            song->OrvexFileName = "song" + std::to_string(i) + ".orvex";
            song->Tags = std::vector<std::string>{"OST"};
            finder->ostOrvexFiles.push_back(song);
        }
        object->SetActive(true);
        // Loading advances with the frames because the thread is turned off. The limit of 50 makes
        // a stuck load fail at the assertion below instead of hanging the run.
        for (int i = 0; i < 50 && !orvex::OrvexsFinder::FilesLoaded(); ++i) Frame();
        ASSERT_TRUE(orvex::OrvexsFinder::FilesLoaded());
        client = GameServerClient::Build();
    }
    void TearDown() override
    {
        SessionPlayState::Reset();
        SerializerTest::TearDown();
    }
    // The challenge goes into both lists as separate copies, and the returned reference is to the
    // filtered one. Edits made through it don't reach challengesList, and it should be used before
    // another Add, which may move the list's elements.
    OrvexChallenge& Add(int id, int songId, int mode, int modifiers)
    {
        OrvexChallenge c;
        c.Id = id;
        c.Name = "c" + std::to_string(id);
        c.SongId = songId;
        c.Mode = mode;
        c.Difficulty = 3;
        c.Modifiers = modifiers;
        client->InGameChallenges.challengesList.push_back(c);
        client->InGameChallenges.filteredChallengeList.push_back(c);
        return client->InGameChallenges.filteredChallengeList.back();
    }

    struct Handed {
        std::string name, scene;
        TrackDifficulty difficulty;
    };
    std::vector<Handed> handed;
    orvex::testing::HeardHandOver handOver;
    GameServerClient* client = nullptr;
};

TEST_F(ChallengePlayTest, APlayTakesTheChallengesModifiersJoinsItsStoreChallengeAndPlaysItsSong)
{
    using M = orvex::LeaderboardModifier;
    auto& store = engine::StorePlatform::Instance();
    engine::Challenge storeChallenge;
    storeChallenge.leaderboardApiName = "Song1-Expert";
    const std::uint64_t storeId = store.SeedChallenge(storeChallenge);
    OrvexChallenge& c = Add(7, 1, 1, static_cast<int>(M::NoFail) | static_cast<int>(M::Spin90));
    // The id exists only after seeding, so it is set before the copy into the challenge; otherwise
    // the join would ask for an id the store did not give out.
    storeChallenge.id = storeId;
    c.OculusChallenge = storeChallenge;
    // The index is a position in the list, not the challenge's Id, which is 7 here.
    client->CurrentSelectedChallengeIndex = 0;

    ASSERT_TRUE(ChallengePlay::TryPlaySelectedChallenge());
    auto* info = orvex::InfoProviderSession::Current();
    EXPECT_TRUE(info->OnChallengePlay);
    EXPECT_EQ(orvex::InfoProviderStatics::OnChallengeViewType, 2);
    EXPECT_EQ(orvex::ModifierSelection::ModifiersMode(), orvex::OrvexSettings::ModifiersMode::Boxing);
    const auto events = engine::Analytics::Instance().EventsNamed("challenge_selected");
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].name, "Song 1");
    // Add sets Difficulty to 3, which arrives as Expert; mode 1 arrived above as Boxing.
    EXPECT_EQ(handed[0].difficulty, TrackDifficulty::Expert);
    EXPECT_EQ(handed[0].scene, "Spin A") << "a spin challenge leaves the stage to the spin list";
    for (int i = 0; i < 3; ++i) Frame();
    // The store was not up: the join's failure is logged, the play went on.
    const auto lines = ErrorLogLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "OnJoinOculusChallenge error -Message The platform is not initialised");
    EXPECT_EQ(lines[2], "OnJoinOculusChallenge error -HttpCode 0");
    EXPECT_FALSE(client->InGameChallenges.filteredChallengeList[0].OculusChallenge->viewerJoined);

    // With the store up, the same selection is played again. The hand-over count goes to 2 and the
    // joined flag is now set on the list's own entry.
    store.InitializeAsync("orvex", nullptr);
    Frame();
    ASSERT_TRUE(ChallengePlay::TryPlaySelectedChallenge());
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(handed.size(), 2u);
    ASSERT_TRUE(client->InGameChallenges.filteredChallengeList[0].OculusChallenge);
    EXPECT_TRUE(client->InGameChallenges.filteredChallengeList[0].OculusChallenge->viewerJoined);
}

TEST_F(ChallengePlayTest, AChallengeOutsideTheListOrOfASongThatIsNotBuiltInLogsAndDoesNotStart)
{
    // Only song ids 0 to 2 exist, so index 0 fails on its song, while 3 and -1 fail on the
    // one-entry list.
    Add(1, 7, 0, static_cast<int>(orvex::LeaderboardModifier::NoFail));
    for (int index : {0, 3, -1}) {
        SCOPED_TRACE(index);
        // The log is removed on each turn so that the count of one line belongs to this attempt
        // alone. The check after the loop therefore reads the line left by index -1.
        fs::remove(errorLog());
        client->CurrentSelectedChallengeIndex = index;
        EXPECT_FALSE(ChallengePlay::TryPlaySelectedChallenge());
        EXPECT_EQ(ErrorLogLines().size(), 1u);
    }
    EXPECT_NE(ErrorLogLines()[0].find("not in the challenge list"), std::string::npos);
    EXPECT_TRUE(handed.empty());
    EXPECT_FALSE(orvex::InfoProviderSession::Current()->OnChallengePlay);
    EXPECT_TRUE(orvex::ModifierSelection::GetCurrentModifiersListSelected(false).empty())
        << "the modifiers stay as chosen";
    EXPECT_TRUE(engine::Analytics::Instance().EventsNamed("challenge_selected").empty());
}

}  // namespace
}  // namespace charttest
