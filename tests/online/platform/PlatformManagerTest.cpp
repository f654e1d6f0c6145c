/*
 * Checks platform start-up from the marker objects in the scene to the static getters the rest of
 * the game reads. A test scripts the services, then Start places the markers, adds the manager and
 * runs frames until the chain of replies has ended. Scripts and settings must therefore be in
 * place before Start. The services, the settings and the manager's data are shared by the whole
 * process, so a test that starts several platforms resets them before each one. Many tests also
 * read the log or the quit request, because a failure may either be noted and passed over or end
 * the game.
 */
#include "online/platform/Util_PlatformManager.h"

#include "engine/core/GameObject.h"
#include "engine/services/PcPlatforms.h"
#include "engine/services/StorePlatform.h"
#include "engine/vr/XR.h"
#include "state/InfoProviderStatics.h"
#include "state/UserManager.h"
#include "support/StateTestFixture.h"

#include <algorithm>
#include <regex>

namespace statetest {
namespace {

using orvex::InfoProviderStatics;
using orvex::PlatformMarker;
using orvex::Util_PlatformManager;
using LB = Util_PlatformManager::LeaderboardPlatform;
using VR = Util_PlatformManager::VRPlatform;

class PlatformManagerTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        CreateProvider();
    }

    // Builds the first scene's platform objects with these markers, as a scene would hold them.
    Util_PlatformManager* Start(std::vector<const char*> markers, bool exitOnNoPlatform = true)
    {
        // Written before the manager exists, because start-up reads it when it finds no platform.
        Util_PlatformManager::settings().exitGameOnNoPlatform = exitOnNoPlatform;
        // The name alone marks a platform. Steam gets a bare object, while the other three also
        // need their helper component.
        for (const char* name : markers) {
            auto* go = engine::GameObject::Create(name);
            if (std::string(name) == orvex::Util_OculusHelper::OBJECT_NAME)
                go->AddComponent<orvex::Util_OculusHelper>();
            if (std::string(name) == orvex::Util_SpringboardHelper::OBJECT_NAME)
                go->AddComponent<orvex::Util_SpringboardHelper>();
            if (std::string(name) == orvex::Util_ViveportHelper::OBJECT_NAME)
                go->AddComponent<orvex::Util_ViveportHelper>();
        }
        // Created last, so that its start-up finds the markers already in place.
        auto* manager = engine::GameObject::Create("[PlatformManager]")->AddComponent<Util_PlatformManager>();
        Frames(6);  // the store answers one step a frame
        return manager;
    }
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i) Frame();
    }
    int Count(const std::string& line) const
    {
        // Counts whole messages equal to the line, so a message that merely contains the text does
        // not count.
        auto lines = LogMessages(logText());
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

TEST_F(PlatformManagerTest, GettersAnswerTheirDefaultsBeforeStartUp)
{
    EXPECT_FALSE(Util_PlatformManager::IsInitialized());
    // The error getter is already true before start-up, while the state still says INITIALIZING. A
    // caller that needs to know whether start-up really failed cannot go by this getter alone.
    EXPECT_TRUE(Util_PlatformManager::ConnectionError());
    EXPECT_EQ(Util_PlatformManager::CurrentVRPlatform(), VR::NONE);
    EXPECT_EQ(Util_PlatformManager::CurrentVRDevice(), VR::NONE);
    EXPECT_EQ(Util_PlatformManager::CurrentState(), Util_PlatformManager::State::INITIALIZING);
    EXPECT_EQ(Util_PlatformManager::MyUserName(), "");
    EXPECT_EQ(Util_PlatformManager::MyID(), 0u);
    EXPECT_EQ(Util_PlatformManager::MySpringID(), 0);
    EXPECT_EQ(Util_PlatformManager::MyViveportID(), "");
    EXPECT_EQ(Util_PlatformManager::MyPSVRID(), "");
    EXPECT_FALSE(Util_PlatformManager::CanCheckLeaderboards());
    EXPECT_FALSE(Util_PlatformManager::OculusLaunchDetails().has_value());
    EXPECT_EQ(Util_PlatformManager::Achievements(), nullptr);
    EXPECT_FALSE(Util_PlatformManager::IsForVRArcade());
    Util_PlatformManager::TerminateWithError();  // nothing to terminate
    // Lets a frame pass, so that a quit put off to the next frame would show.
    Frame();
    EXPECT_FALSE(engine::Runtime::quitRequested());
}

TEST_F(PlatformManagerTest, TheFirstMarkerFoundChoosesThePlatformAndEachPathFillsItsGetters)
{
    engine::ViveportPlatform::Instance().script().userName = "vive_ana";
    struct Case {
        const char* what;
        std::vector<const char*> markers;
        bool exitOnNoPlatform;
        VR platform;
        bool initialised;
        // Matched against the whole name, because generated names end in six digits the test
        // cannot know.
        const char* namePattern;
        // Kept apart from the platform: arcade and Viveport both run as STEAM but each has its own
        // board.
        LB board;
        bool quits;
    };
    // The Steam row gets its user name and still ends uninitialised with a quit. Without a marker
    // the setting decides: with it off, a test user is signed in; with it on, the game ends. Both
    // of those rows report the Viveport board.
    const Case cases[] = {
        {"store and Steam: the store wins",
         {"[STEAM]", "[OCULUS]"},
         true,
         VR::OCULUS,
         true,
         "orvex_player",
         LB::OCULUS,
         false},
        {"Steam", {"[STEAM]"}, true, VR::STEAM, false, "Steam-User_\\d{6}", LB::STEAM, true},
        {"arcade", {"[SPRINGBOARD]"}, true, VR::STEAM, true, "Arcade-User_\\d{6}", LB::SPRINGBOARD, false},
        {"Viveport", {"[VIVEPORT]"}, true, VR::STEAM, true, "vive_ana", LB::VIVEPORT, false},
        {"no marker, test user", {}, false, VR::NONE, true, "Test-USER-NotPlatform", LB::VIVEPORT, false},
        {"no marker, the game ends", {}, true, VR::NONE, false, "", LB::VIVEPORT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The engine is reset first, then the statics, and only then are the configuration and
        // provider built again. The scripted name and the nonce follow, since they have to hold
        // for this row's start.
        engine::Runtime::ResetAll();
        InfoProviderStatics::ResetStatics();
        Configure({});
        CreateProvider();
        engine::ViveportPlatform::Instance().script().userName = "vive_ana";
        Util_PlatformManager::settings().arcadeNonce = std::string(64, 'a');
        Start(c.markers, c.exitOnNoPlatform);
        EXPECT_EQ(Util_PlatformManager::CurrentVRPlatform(), c.platform);
        EXPECT_EQ(Util_PlatformManager::IsInitialized(), c.initialised);
        EXPECT_TRUE(std::regex_match(Util_PlatformManager::MyUserName(), std::regex(c.namePattern)))
            << Util_PlatformManager::MyUserName();
        EXPECT_EQ(Util_PlatformManager::CurrentBoardPlatform(), c.board);
        EXPECT_EQ(engine::Runtime::quitRequested(), c.quits);
        EXPECT_EQ(Util_PlatformManager::ConnectionError(), c.quits);
        // The platform is STEAM for three of the rows, so the board is what tells the arcade
        // apart.
        const bool arcade = c.board == LB::SPRINGBOARD;
        // A nonce is present exactly for the headset store and, as it is configured here, for the
        // arcade.
        EXPECT_EQ(Util_PlatformManager::UserNonce().empty(), c.platform != VR::OCULUS && !arcade);
        // Two cases have no achievements manager: the arcade, and a start that found no marker and
        // quit. The test user does have one.
        EXPECT_EQ(Util_PlatformManager::Achievements() == nullptr, arcade || (c.platform == VR::NONE && c.quits));
        if (arcade) {
            EXPECT_EQ(Util_PlatformManager::UserNonce(), std::string(64, 'a'));
            // The id is generated, so only its range can be checked: from 5000000 up to, but not
            // including, 150000000.
            EXPECT_GE(Util_PlatformManager::MySpringID(), 5000000);
            EXPECT_LT(Util_PlatformManager::MySpringID(), 150000000);
        }
        if (c.platform == VR::OCULUS) {
            EXPECT_EQ(Util_PlatformManager::MyID(), 1001u);
        }
        // The rows without a marker also report the Viveport board, so the marker count is needed
        // to leave them out.
        if (c.board == LB::VIVEPORT && c.markers.size() == 1) {
            EXPECT_EQ(Util_PlatformManager::MyViveportID(), "vive-1001");
        }
        EXPECT_EQ(Util_PlatformManager::CurrentState() == Util_PlatformManager::State::WAITING_TO_PRACTICE_OR_MATCHMAKE,
                  c.initialised);
    }
}

TEST_F(PlatformManagerTest, APlatformWithoutAUserProofSaysOnceThatScoresAreNotUploaded)
{
    struct Case {
        const char* what;
        const char* marker;
        std::string arcadeNonce;
        const char* line;  // none: no such line
    };
    const Case cases[] = {
        {"Viveport", "[VIVEPORT]", std::string(64, 'a'), Util_PlatformManager::NO_UPLOAD_ON_VIVEPORT},
        {"arcade without a nonce", "[SPRINGBOARD]", "", Util_PlatformManager::NO_UPLOAD_WITHOUT_ARCADE_NONCE},
        {"arcade with its nonce", "[SPRINGBOARD]", std::string(64, 'a'), nullptr},
        {"headset store", "[OCULUS]", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Runtime::ResetAll();
        InfoProviderStatics::ResetStatics();
        Configure({});
        CreateProvider();
        Util_PlatformManager::settings().arcadeNonce = c.arcadeNonce;
        // Remembers where the log stood, so that only what this start writes is counted.
        const std::size_t before = logText().size();
        Start({c.marker});
        ASSERT_TRUE(Util_PlatformManager::IsInitialized());
        const std::string text = logText().substr(before);
        const auto lines = LogMessages(text);
        // Counts by phrase, so either of the two notices is found. With the exact match further
        // down, this proves that one notice was written and that it was the right one.
        const auto said = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("scores are not uploaded") != std::string::npos;
        });
        EXPECT_EQ(said, c.line ? 1 : 0) << text;
        if (c.line) {
            EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(c.line)), 1);
        }
        // The notice and a missing nonce go together: each row that announces has none, and each
        // row that stays quiet has one.
        EXPECT_EQ(Util_PlatformManager::UserNonce().empty(), c.line != nullptr);
        // The nonce itself never reaches the log.
        EXPECT_EQ(logText().find(std::string(64, 'a')), std::string::npos);
    }
}

TEST_F(PlatformManagerTest, TheStoreChainKeepsUserFriendsProofAndChallengesAndRaisesOnInitializedOnce)
{
    auto& store = engine::StorePlatform::Instance();
    store.script().friends = {{7, "ben", "Ben", ""}, {9, "cy", "Cy", ""}};
    store.script().nonce = "proof-123";
    engine::Challenge challenge;
    challenge.leaderboardApiName = "LanternRun-Hard";
    // Opened ten seconds ago and closing in a thousand, so the challenge is running when the store
    // is asked.
    challenge.startDate = store.script().now - 10;
    challenge.endDate = store.script().now + 1000;
    store.SeedChallenge(challenge);
    int raised = 0;
    // Added before Start, because the event is raised during the frames Start runs.
    Util_PlatformManager::OnInitialized.Add([&] { ++raised; });

    Start({"[OCULUS]"});
    EXPECT_TRUE(Util_PlatformManager::IsInitialized());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Util_PlatformManager::UserNonce(), "proof-123");
    // The store's numeric ids become text, and the list holds the ids while the names stay in the
    // records.
    EXPECT_EQ(Util_PlatformManager::MyFriendsList(), (std::vector<std::string>{"7", "9"}));
    EXPECT_EQ(Util_PlatformManager::UserFriendsList()->at("9").Name, "Cy");
    ASSERT_TRUE(Util_PlatformManager::OculusChallenges().has_value());
    EXPECT_EQ(Util_PlatformManager::OculusChallenges()->size(), 1u);
    EXPECT_TRUE(Util_PlatformManager::OculusLaunchDetails().has_value());
    // A chain without failures writes nothing at all to the log.
    EXPECT_EQ(logText(), "");

    // A retry runs the chain again over the kept data.
    store.script().friends.push_back({11, "di", "Di", ""});
    Util_PlatformManager::s_instance->RetryOculusInit();
    Frames(6);
    // The event is raised once per completed chain, so a listener has to bear a second call after
    // a retry.
    EXPECT_EQ(raised, 2);
    // Friends 7 and 9 arrive again but are not doubled. The ids are sorted as text, which puts
    // "11" before "7".
    EXPECT_EQ(Util_PlatformManager::MyFriendsList(), (std::vector<std::string>{"11", "7", "9"}));
}

TEST_F(PlatformManagerTest, FriendsProofAndChallengeFailuresGoOnWhileInitialiseAndUserEndTheGame)
{
    struct Case {
        engine::StoreRequest request;
        const char* prefix;
        // Fatal means that the chain stops and the game quits; the other failures cost just their
        // own piece of data.
        bool fatal;
    };
    const Case cases[] = {
        {engine::StoreRequest::Friends, "Friends error", false},
        {engine::StoreRequest::UserProof, "Nonce error", false},
        {engine::StoreRequest::Challenges, "GetAppChallenges error", false},
        {engine::StoreRequest::LoggedInUser, "GetLoggedInUserCallback", true},
        {engine::StoreRequest::Initialize, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        engine::Runtime::ResetAll();
        InfoProviderStatics::ResetStatics();
        Configure({});
        CreateProvider();
        auto& store = engine::StorePlatform::Instance();
        store.script().friends = {{7, "ben", "Ben", ""}};
        // The three values return in the log as hash code 42, HTTP code 503 and the message
        // "down", each on a line of its own.
        store.Fail(c.request, engine::PlatformError{42, 503, "down"});
        Start({"[OCULUS]"});
        EXPECT_EQ(Util_PlatformManager::IsInitialized(), !c.fatal);
        EXPECT_EQ(engine::Runtime::quitRequested(), c.fatal);
        // The board follows from the marker, so it is set even when the store fails at its first
        // step.
        EXPECT_EQ(Util_PlatformManager::CurrentBoardPlatform(), LB::OCULUS);
        // This failure has its own single log line and comes before any user data exists, so the
        // checks below do not apply to it.
        if (c.request == engine::StoreRequest::Initialize) {
            EXPECT_EQ(Count("There was a error initializing Oculus SDK down"), 1);
            EXPECT_EQ(Util_PlatformManager::MyUserName(), "");
            continue;
        }
        EXPECT_EQ(Count(std::string(c.prefix) + " -Message down"), 1);
        EXPECT_EQ(Count(std::string(c.prefix) + " -GetHashCode 42"), 1);
        EXPECT_EQ(Count(std::string(c.prefix) + " -HttpCode 503"), 1);
        // The user is asked for before friends, proof and challenges. When that request fails, all
        // three stay empty; when friends fail, the proof and the challenges still arrive.
        EXPECT_EQ(Util_PlatformManager::MyFriendsList().empty(),
                  c.request == engine::StoreRequest::Friends || c.request == engine::StoreRequest::LoggedInUser);
        EXPECT_EQ(Util_PlatformManager::UserNonce().empty(),
                  c.request == engine::StoreRequest::UserProof || c.request == engine::StoreRequest::LoggedInUser);
        EXPECT_EQ(Util_PlatformManager::OculusChallenges().has_value(),
                  !c.fatal && c.request != engine::StoreRequest::Challenges);
    }
}

TEST_F(PlatformManagerTest, ViveportCodesAreLoggedAndOnlyAFailedInitialisationIsFatal)
{
    {
        auto& vive = engine::ViveportPlatform::Instance();
        // A failing user lookup is logged with its code, and start-up goes on with a generated
        // name and an empty Viveport id.
        vive.script().userStatsResult = 3;
        Start({"[VIVEPORT]"});
        EXPECT_TRUE(Util_PlatformManager::IsInitialized());
        EXPECT_TRUE(std::regex_match(Util_PlatformManager::MyUserName(), std::regex("Viveport-User_\\d{6}")));
        EXPECT_EQ(Util_PlatformManager::MyViveportID(), "");
        EXPECT_EQ(Count("User credentials setup error 3"), 1);
        EXPECT_EQ(Util_PlatformManager::CurrentState(), Util_PlatformManager::State::WAITING_TO_PRACTICE_OR_MATCHMAKE);
        // Destroying at once runs the manager's teardown here, so the shutdown count can be read
        // without another frame. It also has to happen before the reset below.
        engine::Object::DestroyImmediate(Util_PlatformManager::s_instance->gameObject());
        EXPECT_EQ(vive.shutdownCount(), 1) << "a Viveport build shuts the service down";
    }
    engine::Runtime::ResetAll();
    InfoProviderStatics::ResetStatics();
    Configure({});
    CreateProvider();
    // The same platform now fails at its initialisation: the code is logged, the manager stays
    // uninitialised and the game is asked to quit.
    engine::ViveportPlatform::Instance().script().initResult = 5;
    Start({"[VIVEPORT]"});
    EXPECT_FALSE(Util_PlatformManager::IsInitialized());
    EXPECT_EQ(Count("InitStatusHandler fail 5"), 1);
    EXPECT_TRUE(engine::Runtime::quitRequested());
}

TEST_F(PlatformManagerTest, FriendsAreMadeOnFirstUseKeepTheFirstRecordOfAnIdAndUpdateOnlyKnownOnes)
{
    Start({"[OCULUS]"});
    // An empty friend list from the store leaves the optional unset, so a caller has to test it
    // before use. The plain id list is simply empty.
    EXPECT_FALSE(Util_PlatformManager::UserFriendsList().has_value()) << "the store had no friends";
    EXPECT_TRUE(Util_PlatformManager::MyFriendsList().empty());

    orvex::UserFriends friends;
    friends.AddFriend({"7", "Ben", 0, 0, ""});
    // The id is taken already, so this record is dropped and "Ben" stays.
    friends.AddFriend({"7", "Someone else", 0, 0, ""});
    // The update carries no name, and the stored one survives: the player count and the room are
    // taken over, the name is not.
    friends.UpdateFriendInfo({"7", "", 0, 0, "room-1"}, 3, 8);
    // Friend 9 was never added, and an update does not create it, so the size below is still 1.
    friends.UpdateFriendInfo({"9", "", 0, 0, "room-2"}, 1, 8);
    ASSERT_EQ(friends.ToFriendsList().size(), 1u);
    EXPECT_EQ(friends.GetFriend("7").Name, "Ben");
    EXPECT_EQ(friends.GetFriend("7").PlayerCount, 3);
    EXPECT_EQ(friends.GetFriend("7").MultiplayerInfo, "room-1");
    // An unknown id gives a record with an empty ID instead of failing, so callers can tell by
    // that member.
    EXPECT_EQ(friends.GetFriend("9").ID, "");
}

TEST_F(PlatformManagerTest, ASecondManagerRemovesItselfAndTheFirstKeepsItsData)
{
    auto* first = Start({"[OCULUS]"});
    engine::GameObject::Create("[PlatformManager]")->AddComponent<Util_PlatformManager>();
    // Gives the second manager time to remove itself before the count below.
    Frames(2);
    EXPECT_EQ(Util_PlatformManager::s_instance, first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Util_PlatformManager>().size(), 1u);
    // The data is static and shared by both managers, so this shows that the second one's removal
    // did not wipe it.
    EXPECT_EQ(Util_PlatformManager::MyUserName(), "orvex_player");
}

TEST_F(PlatformManagerTest, TheStoresUserIsTheGamesUserForTheRoomsAndBoards)
{
    engine::StorePlatform::Instance().script().user = {4711, "ayla_vr", "Ayla", ""};
    Start({"[OCULUS]"});
    Frames(2);
    // The numeric store id becomes text here, and the name is the user's "ayla_vr", not the
    // display name "Ayla".
    EXPECT_EQ(orvex::UserManager::GetUserID(), "4711");
    EXPECT_EQ(orvex::UserManager::GetUserName(), "ayla_vr");
}

TEST_F(PlatformManagerTest, TheErrorWindowShowsForFiveSecondsBeforeTheGameQuits)
{
    auto* window = engine::GameObject::Create("ErrorWindow");
    window->SetActive(false);
    engine::StorePlatform::Instance().Fail(engine::StoreRequest::Initialize, engine::PlatformError{1, 0, "no"});
    Util_PlatformManager::settings().exitGameOnNoPlatform = true;
    engine::GameObject::Create("[OCULUS]")->AddComponent<orvex::Util_OculusHelper>();
    auto* go = engine::GameObject::Create("[PlatformManager]");
    // The object stays inactive while the component is added, so that the window is assigned
    // before start-up runs. Start cannot be used here, as it adds the manager to an active object.
    go->SetActive(false);
    go->AddComponent<Util_PlatformManager>()->errorWindow = window;
    go->SetActive(true);
    // Enough for the failure to arrive and the window to open, but far short of the five seconds.
    Frames(3);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_FALSE(engine::Runtime::quitRequested());
    // Five seconds at 72 frames each are 360 frames; the two extra let the wait end and the quit
    // go through.
    Frames(72 * 5 + 2);
    EXPECT_TRUE(engine::Runtime::quitRequested());
}

TEST_F(PlatformManagerTest, DeviceFamilyNewsTagsAndAsciiTrimming)
{
    // Any model whose name contains "rift", in whatever case, counts as OCULUS; others, even a
    // Quest or an empty name, count as STEAM.
    EXPECT_EQ(Util_PlatformManager::DeviceOfModel("Oculus RIFT S"), VR::OCULUS);
    EXPECT_EQ(Util_PlatformManager::DeviceOfModel("Oculus Quest 2"), VR::STEAM);
    EXPECT_EQ(Util_PlatformManager::DeviceOfModel(""), VR::STEAM);
    // Set before Start, because the device is worked out from the headset during start-up.
    engine::XR::headset().modelName = "Rift CV1";
    Start({"[OCULUS]"});
    EXPECT_EQ(Util_PlatformManager::CurrentVRDevice(), VR::OCULUS);

    // Tags are compared whole and without regard to case: "ALL" passes and "allstars" does not.
    // One matching tag in the list is enough, so "quest2,rift" is visible although "rift" alone is
    // not. An empty list is visible to everyone.
    const std::pair<const char*, bool> tags[] = {{"", true},    {"quest2,rift", true}, {"allstars", false},
                                                 {"ALL", true}, {"testing", true},     {"rift", false}};
    for (const auto& [list, visible] : tags)
        EXPECT_EQ(Util_PlatformManager::IsNewsVisibleByTagList(list), visible) << list;
    // Works on bytes: the two bytes of the accented letter and the three of the star all go. The
    // spaces on either side of the star stay, which leaves two in a row, and "~", the last
    // printable ASCII character, is kept.
    EXPECT_EQ(Util_PlatformManager::TrimNonAscii("Jos\xC3\xA9 \xE2\x98\x85 Ng~"), "Jos  Ng~");
}

}  // namespace
}  // namespace statetest
