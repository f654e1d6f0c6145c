#pragma once

#include "engine/services/CallbackQueue.h"
#include "engine/services/StoreTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine {

// The request kinds, for scripting failures.
enum class StoreRequest {
    Initialize,
    Entitlement,
    LoggedInUser,
    Friends,
    UserProof,
    LeaderboardWrite,
    LeaderboardRead,
    Challenges,
    ChallengeCreate,
    ChallengeJoin,
    ChallengeLeave,
    ChallengeEntries,
    AchievementRead,
    AchievementWrite,
    RichPresence,
};

// The headset store's platform service, headless and local: a logged-in user
// and friends, user proofs, leaderboards, challenges, achievements, rich
// presence and launch details, all answered from data the tests (or the
// headless runner) script through script() and the seeding calls.
//
// Every request returns a request id at once; its reply runs on the main
// thread at the next DispatchCallbacks, never inside the call, and replies
// come in the order asked. Until InitializeAsync has answered successfully,
// every other request answers the error "The platform is not initialised".
class StorePlatform {
public:
    template <typename T>
    using Callback = std::function<void(const PlatformReply<T>&)>;
    using RequestId = std::uint64_t;
    using Token = std::uint64_t;

    static constexpr int ERROR_NOT_INITIALISED = 1;
    static constexpr int ERROR_NOT_FOUND = 2;
    static constexpr int ERROR_INVALID = 3;

    struct Script {
        PlatformKind kind = PlatformKind::Oculus;
        std::string headsetModel = "Oculus Quest 2";
        PlatformUser user{1001, "orvex_player", "Orvex Player", ""};
        std::vector<PlatformUser> friends;
        bool entitled = true;
        // The user proof answered; empty gives a fresh 64-hex-digit one each time.
        std::string nonce;
        std::uint64_t seed = 1;
        // What GetLaunchDetails answers once initialised.
        LaunchDetails launch;
        // Destination names rich presence accepts; empty accepts any.
        std::vector<std::string> destinations;
        // The store's clock, Unix seconds: entry times and challenge windows.
        std::uint64_t now = 1700000000;
    };

    StorePlatform();

    // The process's platform; tests reset it between cases.
    static StorePlatform& Instance();
    static void ResetInstance();

    // --- scripting ---
    Script& script() { return m_script; }
    // The next `times` requests of that kind fail with the error (times < 0: every one).
    void Fail(StoreRequest request, PlatformError error, int times = 1);
    void ClearFailures() { m_failures.clear(); }
    // Puts an entry on a board as if written earlier (by anyone), without a reply.
    void SeedLeaderboardEntry(const std::string& board, const PlatformUser& user, long long score,
                              std::string extraData = {});
    void DefineAchievement(AchievementDefinition definition);
    // Adds a challenge as if made on the store; returns its id (given or new).
    std::uint64_t SeedChallenge(Challenge challenge);
    // Raised at the next dispatch to the join-intent handlers.
    void SimulateJoinIntent(JoinIntent intent);
    // At the next dispatch: the launch details become these, then the handlers run.
    void SimulateLaunchIntentChanged(LaunchDetails details);

    // --- state ---
    PlatformKind platformKind() const { return m_script.kind; }
    const std::string& headsetModel() const { return m_script.headsetModel; }
    bool isInitialized() const { return m_initialized; }
    // Launch type Unknown until initialised.
    LaunchDetails GetLaunchDetails() const;
    const std::optional<RichPresence>& richPresence() const { return m_presence; }

    // Records that the app asked to quit because of a platform error.
    void TerminateWithError(std::string message);
    bool terminateRequested() const { return m_terminated; }
    const std::string& terminateMessage() const { return m_terminateMessage; }

    // --- requests ---
    RequestId InitializeAsync(std::string appId, Callback<bool> done);
    RequestId CheckEntitlement(Callback<bool> done);
    RequestId GetLoggedInUser(Callback<PlatformUser> done);
    RequestId GetLoggedInUserFriends(Callback<std::vector<PlatformUser>> done);
    RequestId GetUserProof(Callback<std::string> done);

    // Keeps the better of the user's old and new score unless forceUpdate; the
    // reply tells whether the board changed.
    RequestId WriteLeaderboardEntry(std::string board, long long score, std::string extraData, bool forceUpdate,
                                    Callback<bool> done);
    RequestId GetLeaderboardEntries(std::string board, LeaderboardQuery query, Callback<LeaderboardPage> done);

    RequestId GetChallenges(ChallengeQuery query, Callback<std::vector<Challenge>> done);
    RequestId CreateChallenge(std::string board, ChallengeOptions options, Callback<Challenge> done);
    RequestId JoinChallenge(std::uint64_t id, Callback<Challenge> done);
    RequestId LeaveChallenge(std::uint64_t id, Callback<Challenge> done);
    // The challenge board's entries of its participants, ranked among them.
    RequestId GetChallengeEntries(std::uint64_t id, LeaderboardQuery query, Callback<LeaderboardPage> done);

    RequestId GetAllAchievementDefinitions(Callback<std::vector<AchievementDefinition>> done);
    // One entry per known name asked (untouched ones locked at zero); unknown names are left out.
    RequestId GetAchievementProgressByName(std::vector<std::string> names,
                                           Callback<std::vector<AchievementProgress>> done);
    RequestId GetAllAchievementProgress(Callback<std::vector<AchievementProgress>> done);
    RequestId UnlockAchievement(std::string name, Callback<AchievementUpdate> done);
    RequestId AddAchievementCount(std::string name, std::uint64_t count, Callback<AchievementUpdate> done);
    // `fields` is a string of '0' and '1', one per field, OR-ed into the progress.
    RequestId AddAchievementFields(std::string name, std::string fields, Callback<AchievementUpdate> done);

    RequestId SetRichPresence(RichPresence presence, Callback<bool> done);
    RequestId ClearRichPresence(Callback<bool> done);

    // --- events from outside the app ---
    Token OnJoinIntentReceived(std::function<void(const JoinIntent&)> handler);
    Token OnLaunchIntentChanged(std::function<void(const LaunchDetails&)> handler);
    void RemoveHandler(Token token);

    // Main thread: runs the replies and events that are due.
    std::size_t DispatchCallbacks() { return m_queue.Dispatch(); }
    std::size_t pendingCallbacks() const { return m_queue.size(); }

private:
    struct StoredEntry {
        PlatformUser user;
        long long score = 0;
        std::string extraData;
        std::uint64_t timestamp = 0;
        std::uint64_t sequence = 0;
    };

    std::optional<PlatformError> TakeFailure(StoreRequest request);
    template <typename T, typename Make>
    RequestId Request(StoreRequest kind, Callback<T> done, Make make, bool needsInit = true);

    std::vector<StoredEntry>& Board(const std::string& name);
    LeaderboardPage Page(const std::vector<StoredEntry>& ranked, const LeaderboardQuery& query,
                         bool friendsOnlyAllowed) const;
    bool IsFriendOrViewer(std::uint64_t id) const;
    Challenge* FindChallenge(std::uint64_t id);
    Challenge ViewerCopy(const Challenge& c) const;
    PlatformReply<AchievementUpdate> Progress(
        const std::string& name,
        const std::function<std::optional<PlatformError>(const AchievementDefinition&, AchievementProgress&)>& change);
    AchievementProgress ProgressOf(const std::string& name) const;
    std::string NewNonce();

    Script m_script;
    CallbackQueue m_queue;
    RequestId m_nextRequest = 1;
    bool m_initialized = false;
    bool m_terminated = false;
    std::string m_terminateMessage;
    std::optional<RichPresence> m_presence;
    std::optional<LaunchDetails> m_launchOverride;

    struct Failure {
        PlatformError error;
        int times;
    };
    std::map<StoreRequest, Failure> m_failures;

    std::map<std::string, std::vector<StoredEntry>> m_boards;
    std::uint64_t m_sequence = 0;
    std::map<std::uint64_t, Challenge> m_challenges;
    std::uint64_t m_nextChallenge = 9001;
    std::map<std::string, AchievementDefinition> m_achievements;
    std::map<std::string, AchievementProgress> m_progress;
    std::mt19937_64 m_random;
    bool m_randomSeeded = false;

    Token m_nextToken = 1;
    std::map<Token, std::function<void(const JoinIntent&)>> m_joinHandlers;
    std::map<Token, std::function<void(const LaunchDetails&)>> m_launchHandlers;
};

}  // namespace engine
