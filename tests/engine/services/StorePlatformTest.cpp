/*
 * Drives StorePlatform through scripted users, failures, leaderboards, challenges, achievements,
 * presence and launch intents, and checks the replies. A request only queues its work; the
 * callback runs when DispatchCallbacks is called, which is why the Ask helper pairs each request
 * with a dispatch. The fixtures own a separate store per test and need Initialise before ordinary
 * requests succeed. The last two tests use the process-wide instance instead, so they reset it to
 * keep state from reaching other tests.
 */
#include "engine/services/StorePlatform.h"

#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace engine;

const PlatformUser VIEWER{1001, "orvex_player", "Orvex Player", ""};
const PlatformUser ANA{2, "ana", "Ana", ""};
const PlatformUser BEN{3, "ben", "Ben", ""};
const PlatformUser CAT{4, "cat", "Cat", ""};
const PlatformUser DAN{5, "dan", "Dan", ""};
const PlatformUser EVE{6, "eve", "Eve", ""};

class StorePlatformTest : public ::testing::Test {
protected:
    void SetUp() override { store.script().user = VIEWER; }

    // A fatal assertion in here returns from this helper only; the calling test carries on after
    // it.
    void Initialise()
    {
        store.InitializeAsync("app-1", {});
        store.DispatchCallbacks();
        ASSERT_TRUE(store.isInitialized());
    }

    // Runs a request and returns its reply.
    template <typename T, typename F>
    PlatformReply<T> Ask(F ask)
    {
        // T appears only in the return type and the callback, so callers have to name it. The
        // callback writes to these locals by reference, which means the reply has to arrive in the
        // dispatch below, before they go out of scope.
        PlatformReply<T> out;
        bool answered = false;
        ask([&](const PlatformReply<T>& r) {
            out = r;
            answered = true;
        });
        store.DispatchCallbacks();
        // ASSERT_TRUE needs a void function, so an unanswered request is reported here and a
        // default-built reply goes back to the caller.
        EXPECT_TRUE(answered);
        return out;
    }

    StorePlatform store;
};

TEST_F(StorePlatformTest, InitialisationAnswersOnDispatchAndGatesEveryRequest)
{
    // A request made too early is still answered through the callback, with an error reply, so
    // callers need no separate path for it.
    auto early = Ask<PlatformUser>([&](auto cb) { store.GetLoggedInUser(cb); });
    ASSERT_TRUE(early.IsError());
    EXPECT_EQ(early.error->code, StorePlatform::ERROR_NOT_INITIALISED);

    int calls = 0;
    store.InitializeAsync("app-1", [&](const PlatformReply<bool>& r) {
        ++calls;
        EXPECT_FALSE(r.IsError());
        EXPECT_TRUE(store.isInitialized());
    });
    EXPECT_EQ(calls, 0);  // never inside the call
    EXPECT_FALSE(store.isInitialized());
    store.DispatchCallbacks();
    EXPECT_EQ(calls, 1);

    auto user = Ask<PlatformUser>([&](auto cb) { store.GetLoggedInUser(cb); });
    ASSERT_FALSE(user.IsError());
    EXPECT_EQ(user.data.id, 1001u);
    EXPECT_EQ(user.data.oculusID, "orvex_player");
}

TEST_F(StorePlatformTest, ScriptedFailuresHitTheRequestsAskedAndWearOff)
{
    // Without a count the failure is used up by one request: the first InitializeAsync fails and
    // leaves the store uninitialised, and the second succeeds.
    store.Fail(StoreRequest::Initialize, {7, 0, "no service"});
    auto failed = Ask<bool>([&](auto cb) { store.InitializeAsync("app-1", cb); });
    ASSERT_TRUE(failed.IsError());
    EXPECT_EQ(failed.error->message, "no service");
    EXPECT_FALSE(store.isInitialized());
    EXPECT_FALSE(Ask<bool>([&](auto cb) { store.InitializeAsync("app-1", cb); }).IsError());

    // A count of -1 keeps failing until ClearFailures. Failures belong to one kind of request, so
    // the user proof still succeeds in between.
    store.Fail(StoreRequest::Friends, {9, 500, "friends down"}, -1);
    EXPECT_TRUE(Ask<std::vector<PlatformUser>>([&](auto cb) { store.GetLoggedInUserFriends(cb); }).IsError());
    EXPECT_TRUE(Ask<std::vector<PlatformUser>>([&](auto cb) { store.GetLoggedInUserFriends(cb); }).IsError());
    EXPECT_FALSE(Ask<std::string>([&](auto cb) { store.GetUserProof(cb); }).IsError());
    store.ClearFailures();
    EXPECT_FALSE(Ask<std::vector<PlatformUser>>([&](auto cb) { store.GetLoggedInUserFriends(cb); }).IsError());

    // A missing entitlement arrives as an error reply, not as a successful reply holding false.
    store.script().entitled = false;
    EXPECT_TRUE(Ask<bool>([&](auto cb) { store.CheckEntitlement(cb); }).IsError());
}

TEST_F(StorePlatformTest, UserProofIsScriptedOrFreshFromTheSeed)
{
    Initialise();
    // Each call issues a new request, so a and b are the first and second proofs of this store.
    auto proof = [&] { return Ask<std::string>([&](auto cb) { store.GetUserProof(cb); }).data; };
    std::string a = proof();
    std::string b = proof();
    EXPECT_EQ(a.size(), 64u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(a, b);

    // A new store repeats the same sequence, so its first proof has to equal a. Asking it for
    // another proof beforehand would shift the sequence and break the comparison.
    StorePlatform same;
    same.InitializeAsync("app-1", {});
    std::string again;
    // Asked before any dispatch, while the store is still uninitialised. It succeeds because
    // initialisation is ahead of it in the queue and completes first in the same dispatch.
    same.GetUserProof([&](const PlatformReply<std::string>& r) { again = r.data; });
    same.DispatchCallbacks();
    EXPECT_EQ(again, a);

    store.script().nonce = "fixed-proof";
    EXPECT_EQ(proof(), "fixed-proof");
}

TEST_F(StorePlatformTest, RepliesComeInTheOrderAsked)
{
    Initialise();
    std::vector<std::string> order;
    // All three requests wait for one dispatch. "read 1" shows that the write had taken effect by
    // the time the read was answered, and that writing to an unseeded board creates it.
    store.WriteLeaderboardEntry("board", 50, "", false, [&](auto&) { order.push_back("write"); });
    store.GetLeaderboardEntries("board", {}, [&](const PlatformReply<LeaderboardPage>& r) {
        order.push_back("read " + std::to_string(r.data.entries.size()));
    });
    store.GetLoggedInUser([&](auto&) { order.push_back("user"); });
    store.DispatchCallbacks();
    EXPECT_EQ(order, (std::vector<std::string>{"write", "read 1", "user"}));
}

// Adds a "song" board with six users, two of them friends of the viewer, to an initialised store.
// The expected ranks in the tests below depend on these scores, so changing one means working out
// the ranks again.
class StoreLeaderboardTest : public StorePlatformTest {
protected:
    void SetUp() override
    {
        // This override replaces the base version, so without the call no viewer would be set and
        // the seeds and centred reads would not match.
        StorePlatformTest::SetUp();
        store.script().friends = {BEN, EVE};
        // Ranks: ana 1, ben 2, viewer 3, cat 4, dan 5, eve 6.
        store.SeedLeaderboardEntry("song", ANA, 900);
        store.SeedLeaderboardEntry("song", BEN, 800, "ben-extra");
        store.SeedLeaderboardEntry("song", VIEWER, 700);
        store.SeedLeaderboardEntry("song", CAT, 700);  // same score, written later: behind
        store.SeedLeaderboardEntry("song", DAN, 500);
        store.SeedLeaderboardEntry("song", EVE, 100);
        Initialise();
    }

    PlatformReply<LeaderboardPage> Read(const std::string& board, LeaderboardQuery q)
    {
        return Ask<LeaderboardPage>([&](auto cb) { store.GetLeaderboardEntries(board, q, cb); });
    }

    // Reduces a page to user id and rank, so that an expected page can be written as a literal and
    // compared whole.
    static std::vector<std::pair<std::uint64_t, int>> IdsAndRanks(const LeaderboardPage& page)
    {
        std::vector<std::pair<std::uint64_t, int>> out;
        for (const auto& e : page.entries) out.emplace_back(e.user.id, e.rank);
        return out;
    }
};

TEST_F(StoreLeaderboardTest, ReadsTopAroundTheViewerAndAmongFriends)
{
    using F = LeaderboardFilter;
    using S = LeaderboardStart;
    // The query holds the limit, filter, start and the rank to continue after. Centring puts
    // (limit - 1) / 2 entries ahead of the viewer: a limit of 4 gives one ahead and two behind,
    // ranks 2 to 5, and a limit of 2 gives none ahead. The friends filter includes the viewer. The
    // total counts what passes the filter, not what fits on the page.
    struct Case {
        const char* what;
        LeaderboardQuery query;
        std::vector<std::pair<std::uint64_t, int>> expected;
        int total;
    } cases[] = {
        {"top two", {2, F::None, S::Top, 0}, {{2, 1}, {3, 2}}, 6},
        {"page after rank 2", {2, F::None, S::Top, 2}, {{1001, 3}, {4, 4}}, 6},
        {"centred", {3, F::None, S::CenteredOnViewer, 0}, {{3, 2}, {1001, 3}, {4, 4}}, 6},
        {"centred, even window", {4, F::None, S::CenteredOnViewer, 0}, {{3, 2}, {1001, 3}, {4, 4}, {5, 5}}, 6},
        {"friends keep global ranks", {10, F::Friends, S::Top, 0}, {{3, 2}, {1001, 3}, {6, 6}}, 3},
        {"friends centred, two", {2, F::Friends, S::CenteredOnViewer, 0}, {{1001, 3}, {6, 6}}, 3},
    };
    for (const auto& c : cases) {
        auto reply = Read("song", c.query);
        ASSERT_FALSE(reply.IsError()) << c.what;
        EXPECT_EQ(IdsAndRanks(reply.data), c.expected) << c.what;
        EXPECT_EQ(reply.data.totalCount, c.total) << c.what;
    }
    // Continuing after rank 1 with a limit of 1 lands on ben, the one seeded with extra data.
    EXPECT_EQ(Read("song", {1, F::None, S::Top, 1}).data.entries[0].extraData, "ben-extra");
    EXPECT_TRUE(Read("no-such-board", {}).IsError());
}

TEST_F(StoreLeaderboardTest, ViewerMissingFromTheBoard)
{
    // Only ana is on this board. Plain centring then yields an empty page without an error, while
    // CenteredOnViewerOrTop falls back to the top entries.
    store.SeedLeaderboardEntry("other", ANA, 10);
    auto centred = Read("other", {5, LeaderboardFilter::None, LeaderboardStart::CenteredOnViewer, 0});
    ASSERT_FALSE(centred.IsError());
    EXPECT_TRUE(centred.data.entries.empty());
    auto orTop = Read("other", {5, LeaderboardFilter::None, LeaderboardStart::CenteredOnViewerOrTop, 0});
    EXPECT_EQ(IdsAndRanks(orTop.data), (std::vector<std::pair<std::uint64_t, int>>{{2, 1}}));
}

TEST_F(StoreLeaderboardTest, WritesKeepTheBetterScoreUnlessForced)
{
    // The reply's data tells whether the board changed; a score that is not taken is a successful
    // reply holding false.
    auto write = [&](long long score, bool force) {
        return Ask<bool>([&](auto cb) { store.WriteLeaderboardEntry("song", score, "x", force, cb); });
    };
    EXPECT_FALSE(write(650, false).data);  // worse: the board keeps 700
    EXPECT_FALSE(write(700, false).data);  // equal is no improvement
    // A centred read with a limit of 1 returns just the viewer's entry, so entries[0] is the
    // viewer's throughout this test.
    EXPECT_EQ(Read("song", {1, {}, LeaderboardStart::CenteredOnViewer, 0}).data.entries[0].score, 700);

    // 850 falls between ana's 900 and ben's 800, hence rank 2. The extra data is replaced along
    // with the score.
    EXPECT_TRUE(write(850, false).data);
    auto page = Read("song", {1, {}, LeaderboardStart::CenteredOnViewer, 0});
    EXPECT_EQ(page.data.entries[0].rank, 2);
    EXPECT_EQ(page.data.entries[0].extraData, "x");

    // Forcing stores 10 over the better 850, which drops the viewer below eve's 100 to rank 6.
    EXPECT_TRUE(write(10, true).data);
    EXPECT_EQ(Read("song", {1, {}, LeaderboardStart::CenteredOnViewer, 0}).data.entries[0].rank, 6);
    EXPECT_EQ(Read("song", {}).data.totalCount, 6);  // still one entry per user

    EXPECT_TRUE(write(5, false).data == false);
    EXPECT_TRUE(Ask<bool>([&](auto cb) { store.WriteLeaderboardEntry("", 1, "", false, cb); }).IsError());
}

TEST_F(StoreLeaderboardTest, ChallengesListJoinLeaveAndRankTheirParticipants)
{
    // Challenges are sorted into active and past by this scripted time: 900 to 2000 is running at
    // 1000, while an end of 950 is over.
    store.script().now = 1000;
    Challenge active;
    active.title = "Weekly";
    active.leaderboardApiName = "song";
    active.startDate = 900;
    active.endDate = 2000;
    active.participantIds = {BEN.id, DAN.id};
    std::uint64_t activeId = store.SeedChallenge(active);
    // The copies keep the board and participants of the first challenge and differ only in what is
    // set here, so each listing result can be traced to one property.
    Challenge past = active;
    past.id = 0;
    past.title = "Old";
    past.endDate = 950;
    store.SeedChallenge(past);
    Challenge invite = active;
    invite.id = 0;
    invite.title = "Invite";
    invite.visibility = ChallengeVisibility::InviteOnly;
    store.SeedChallenge(invite);

    auto titles = [&](ChallengeQuery q) {
        std::vector<std::string> out;
        for (const auto& c : Ask<std::vector<Challenge>>([&](auto cb) { store.GetChallenges(q, cb); }).data) {
            out.push_back(c.title);
        }
        return out;
    };
    // Otherwise default, the query leaves out "Old" because it has ended and "Invite" because of
    // its visibility.
    ChallengeQuery publicActive;
    publicActive.visibility = ChallengeVisibility::Public;
    EXPECT_EQ(titles(publicActive), (std::vector<std::string>{"Weekly"}));
    // No visibility filter and a limit of 200 let all three through, in the order they were
    // seeded.
    ChallengeQuery everything{true, true, true, std::nullopt, 200, false};
    EXPECT_EQ(titles(everything), (std::vector<std::string>{"Weekly", "Old", "Invite"}));
    everything.limit = 1;
    EXPECT_EQ(titles(everything).size(), 1u);

    auto entries = [&] {
        return IdsAndRanks(Ask<LeaderboardPage>([&](auto cb) { store.GetChallengeEntries(activeId, {}, cb); }).data);
    };
    // Ranks are counted among the participants: ben is second on the board but first here. This
    // differs from the friends filter, which keeps the board's ranks.
    EXPECT_EQ(entries(), (std::vector<std::pair<std::uint64_t, int>>{{3, 1}, {5, 2}}));

    auto joined = Ask<Challenge>([&](auto cb) { store.JoinChallenge(activeId, cb); });
    ASSERT_FALSE(joined.IsError());
    EXPECT_TRUE(joined.data.viewerJoined);
    // The viewer's 700 goes between ben's 800 and dan's 500, so dan moves from 2 to 3. Joining
    // needs no new score, since the entries come from the board.
    EXPECT_EQ(entries(), (std::vector<std::pair<std::uint64_t, int>>{{3, 1}, {1001, 2}, {5, 3}}));
    ChallengeQuery mine;
    mine.viewerParticipatingOnly = true;
    EXPECT_EQ(titles(mine), (std::vector<std::string>{"Weekly"}));

    EXPECT_FALSE(Ask<Challenge>([&](auto cb) { store.LeaveChallenge(activeId, cb); }).data.viewerJoined);
    EXPECT_TRUE(Ask<Challenge>([&](auto cb) { store.JoinChallenge(424242, cb); }).IsError());

    // The creator takes part without a separate join, and the start is filled in from the scripted
    // time of 1000.
    auto created = Ask<Challenge>([&](auto cb) { store.CreateChallenge("song", {"Mine", "", {}, 0, 5000}, cb); });
    ASSERT_FALSE(created.IsError());
    EXPECT_TRUE(created.data.viewerJoined);
    EXPECT_EQ(created.data.creationType, ChallengeCreationType::UserCreated);
    EXPECT_EQ(created.data.startDate, 1000u);
}

TEST_F(StorePlatformTest, AchievementsUnlockOnceByTheirKindsRule)
{
    Initialise();
    // After the name and type come the target and, for a bitfield, its length: ALL_STAGES unlocks
    // once two of its four fields are set.
    store.DefineAchievement({"FIRST_SONG", AchievementType::Simple, 1, 0});
    store.DefineAchievement({"SONGS_COMPLETED", AchievementType::Count, 3, 0});
    store.DefineAchievement({"ALL_STAGES", AchievementType::Bitfield, 2, 4});
    using Update = PlatformReply<AchievementUpdate>;
    auto unlock = [&](const char* n) {
        return Ask<AchievementUpdate>([&](auto cb) { store.UnlockAchievement(n, cb); });
    };
    auto count = [&](const char* n, int c) {
        return Ask<AchievementUpdate>([&](auto cb) { store.AddAchievementCount(n, c, cb); });
    };
    auto fields = [&](const char* n, const char* f) {
        return Ask<AchievementUpdate>([&](auto cb) { store.AddAchievementFields(n, f, cb); });
    };

    // justUnlocked is true only for the update that reaches the target. A repeated unlock succeeds
    // but reports false, and the count gets there with 2 + 1 = 3.
    EXPECT_TRUE(unlock("FIRST_SONG").data.justUnlocked);
    EXPECT_FALSE(unlock("FIRST_SONG").data.justUnlocked);
    EXPECT_FALSE(count("SONGS_COMPLETED", 2).data.justUnlocked);
    EXPECT_TRUE(count("SONGS_COMPLETED", 1).data.justUnlocked);
    EXPECT_FALSE(fields("ALL_STAGES", "1000").data.justUnlocked);
    EXPECT_FALSE(fields("ALL_STAGES", "1000").data.justUnlocked);  // the same field twice counts once
    // Fields are merged into those already set: "1000" and "0001" make "1001", whose two set
    // fields meet the target.
    EXPECT_TRUE(fields("ALL_STAGES", "0001").data.justUnlocked);

    // The requests run in order while this array is being filled; the loop below only looks at the
    // stored replies. "10000" is refused for having five fields where four are defined.
    struct Bad {
        const char* what;
        Update reply;
    } bad[] = {
        {"unknown name", unlock("NOPE")},
        {"count on a simple one", count("FIRST_SONG", 1)},
        {"fields on a count one", fields("SONGS_COMPLETED", "1")},
        {"too many fields", fields("ALL_STAGES", "10000")},
        {"not a field string", fields("ALL_STAGES", "1x")},
    };
    for (const auto& b : bad) EXPECT_TRUE(b.reply.IsError()) << b.what;

    store.DefineAchievement({"LOCKED", AchievementType::Simple, 1, 0});
    // An unknown name is left out without failing the request, so three names give two results, in
    // the order asked. LOCKED is listed although it has had no update, and the "1001" shows that
    // the refused field updates changed nothing.
    auto progress = Ask<std::vector<AchievementProgress>>([&](auto cb) {
        store.GetAchievementProgressByName({"ALL_STAGES", "LOCKED", "NOPE"}, cb);
    });
    ASSERT_EQ(progress.data.size(), 2u);
    EXPECT_TRUE(progress.data[0].isUnlocked);
    EXPECT_EQ(progress.data[0].bitfield, "1001");
    EXPECT_EQ(progress.data[1].name, "LOCKED");
    EXPECT_FALSE(progress.data[1].isUnlocked);
    // The three defined at the start plus LOCKED; the failed unlock of "NOPE" added no definition.
    EXPECT_EQ(
        Ask<std::vector<AchievementDefinition>>([&](auto cb) { store.GetAllAchievementDefinitions(cb); }).data.size(),
        4u);
}

TEST_F(StorePlatformTest, RichPresenceNeedsAKnownDestination)
{
    Initialise();
    // Only names in this list are accepted as destinations, so it has to be set before the first
    // SetRichPresence.
    store.script().destinations = {"orvex_song_drift", "orvex_lobby"};
    RichPresence presence{"orvex_song_drift", "", "", "", false, 1, 1, ""};
    EXPECT_FALSE(Ask<bool>([&](auto cb) { store.SetRichPresence(presence, cb); }).IsError());
    ASSERT_TRUE(store.richPresence());
    EXPECT_EQ(store.richPresence()->destinationApiName, "orvex_song_drift");

    RichPresence unknown = presence;
    unknown.destinationApiName = "orvex_nowhere";
    EXPECT_TRUE(Ask<bool>([&](auto cb) { store.SetRichPresence(unknown, cb); }).IsError());
    RichPresence over = presence;
    // The presence allows a capacity of 1, so a current count of 2 is over the limit and refused.
    over.currentCapacity = 2;
    EXPECT_TRUE(Ask<bool>([&](auto cb) { store.SetRichPresence(over, cb); }).IsError());
    // Neither refused request has replaced the presence that was accepted before them.
    EXPECT_EQ(store.richPresence()->destinationApiName, "orvex_song_drift");

    EXPECT_FALSE(Ask<bool>([&](auto cb) { store.ClearRichPresence(cb); }).IsError());
    EXPECT_FALSE(store.richPresence());
}

TEST_F(StorePlatformTest, DeepLinkLaunchDetailsAndIntentsArriveOnDispatch)
{
    LaunchDetails link;
    link.launchType = LaunchType::Deeplink;
    link.destinationApiName = "orvex_song";
    link.deeplinkMessage = R"({"SongIndex":3,"Difficulty":2})";
    link.roomId = 77;
    // The link is scripted before initialisation, yet it can be read only afterwards; until then
    // the launch type is Unknown.
    store.script().launch = link;
    EXPECT_EQ(store.GetLaunchDetails().launchType, LaunchType::Unknown);  // not before initialisation
    Initialise();
    EXPECT_EQ(store.GetLaunchDetails().deeplinkMessage, link.deeplinkMessage);
    EXPECT_EQ(store.GetLaunchDetails().roomId, 77u);

    std::vector<std::string> heard;
    // The token is kept because RemoveHandler needs it to drop this handler further down.
    auto joinToken =
        store.OnJoinIntentReceived([&](const JoinIntent& i) { heard.push_back("join " + i.lobbySessionId); });
    store.OnLaunchIntentChanged([&](const LaunchDetails& d) {
        heard.push_back("launch " + d.destinationApiName);
        // The stored launch details are already the new ones when the handler runs, so a handler
        // may read either its argument or the store.
        EXPECT_EQ(store.GetLaunchDetails().destinationApiName, d.destinationApiName);
    });
    store.SimulateJoinIntent({"", "orvex_lobby", "lobby-9", ""});
    LaunchDetails again;
    again.launchType = LaunchType::Deeplink;
    again.destinationApiName = "orvex_lobby_private";
    store.SimulateLaunchIntentChanged(again);
    // Simulated intents wait in the queue like replies do: before the dispatch no handler has run
    // and the launch details are still the old ones.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(store.GetLaunchDetails().destinationApiName, "orvex_song");
    store.DispatchCallbacks();
    EXPECT_EQ(heard, (std::vector<std::string>{"join lobby-9", "launch orvex_lobby_private"}));

    store.RemoveHandler(joinToken);
    store.SimulateJoinIntent({"", "orvex_lobby", "lobby-10", ""});
    store.DispatchCallbacks();
    // With its handler removed, the join to lobby-10 adds nothing to the two entries heard
    // earlier.
    EXPECT_EQ(heard.size(), 2u);
}

TEST(StorePlatformInstance, TerminationIsRecordedAndResetClearsIt)
{
    // Terminating only records the request and its message; the process keeps running, which lets
    // the test read them back.
    StorePlatform::Instance().TerminateWithError("VR Platform not Initilazed");
    EXPECT_TRUE(StorePlatform::Instance().terminateRequested());
    EXPECT_EQ(StorePlatform::Instance().terminateMessage(), "VR Platform not Initilazed");
    StorePlatform::ResetInstance();
    EXPECT_FALSE(StorePlatform::Instance().terminateRequested());
    EXPECT_EQ(StorePlatform::Instance().platformKind(), PlatformKind::Oculus);
    // The instance is shared by the whole process, so it is reset once more for whichever test
    // comes next.
    StorePlatform::ResetInstance();
}

}  // namespace

namespace {

TEST(StorePlatformFrameLoop, TheProcessPlatformAnswersDuringAFrame)
{
    using namespace engine;
    // Starts from a fresh engine, because an instance initialised by an earlier test would defeat
    // the checks below.
    ResetEngine();
    bool initialised = false;
    StorePlatform::Instance().InitializeAsync("app-1",
                                              [&](const PlatformReply<bool>& r) { initialised = !r.IsError(); });
    EXPECT_FALSE(initialised);
    // No DispatchCallbacks is called here: one engine step has to deliver the waiting reply by
    // itself.
    Runtime::Step(1.0 / 72.0);
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(StorePlatform::Instance().isInitialized());
    // Resetting the engine also discards the platform's initialised state, so InitializeAsync is
    // needed again afterwards.
    ResetEngine();
    EXPECT_FALSE(StorePlatform::Instance().isInitialized());
}

}  // namespace
