/*
 * Answers store requests from in-memory data instead of a real store. A request method wraps its
 * work in a lambda and hands it to Request, which posts it to m_queue; the work and the caller's
 * callback then run together when DispatchCallbacks drains that queue. Lambdas read m_script and
 * the stored maps at that moment, so a script change made between asking and dispatch shows in the
 * reply. Simulated events travel through the same queue. Instance ties the process-wide object to
 * the frame loop, so InitializeAsync has to be asked before the other requests for them to
 * succeed.
 */
#include "engine/services/StorePlatform.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <memory>

namespace engine {

const char* ToString(PlatformKind kind)
{
    // With no default case, a compiler can warn when a new enumerator lacks a name here. The
    // return after the switch covers a value cast from outside the enum.
    switch (kind) {
    case PlatformKind::None: return "None";
    case PlatformKind::Oculus: return "Oculus";
    case PlatformKind::Steam: return "Steam";
    case PlatformKind::Viveport: return "Viveport";
    case PlatformKind::Arcade: return "Arcade";
    case PlatformKind::PSVR: return "PSVR";
    }
    return "None";
}

const char* ToString(LaunchType type)
{
    // Same shape as above: the trailing return gives such a stray value the name of the Unknown
    // type.
    switch (type) {
    case LaunchType::Unknown: return "Unknown";
    case LaunchType::Normal: return "Normal";
    case LaunchType::Invite: return "Invite";
    case LaunchType::Coordinated: return "Coordinated";
    case LaunchType::Deeplink: return "Deeplink";
    }
    return "Unknown";
}

namespace {

// Holds the one process-wide instance. The function-local static is built on first call, so
// Instance, ResetInstance and the frame hook share it without depending on static initialisation
// order across files.
std::unique_ptr<StorePlatform>& Slot()
{
    static std::unique_ptr<StorePlatform> instance;
    return instance;
}

PlatformError NotFound(const std::string& what) { return PlatformError{StorePlatform::ERROR_NOT_FOUND, 404, what}; }

PlatformError Invalid(const std::string& what) { return PlatformError{StorePlatform::ERROR_INVALID, 400, what}; }

// Best first; an equal score keeps the earlier write ahead.
template <typename Entry>
void Rank(std::vector<Entry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        // Scores 50, 70 and 70 with sequences 3, 5 and 4 come out as 70 (4), 70 (5), 50 (3). Page
        // derives ranks from position, so a board must be ranked again after entries are added.
        if (a.score != b.score) return a.score > b.score;
        return a.sequence < b.sequence;
    });
}

}  // namespace

StorePlatform::StorePlatform() = default;

StorePlatform& StorePlatform::Instance()
{
    // The flag outlives ResetInstance, so a platform created after a reset does not register the
    // hook and reset handler a second time and dispatch twice per frame.
    static bool hooked = false;
    if (!hooked) {
        // The process's platform answers in the frame's queued-work phase, before Update.
        hooked = true;
        Runtime::AddHook(
            FramePhase::PreUpdate,
            [] {
                // The slot is looked up on each run instead of capturing a pointer: after a reset
                // it may be empty or hold a different platform.
                if (Slot()) Slot()->DispatchCallbacks();
            },
            0, true);
        Runtime::AddResetHandler([] { ResetInstance(); });
    }
    auto& slot = Slot();
    // Creation is lazy, so the first call after ResetInstance starts with default script data, an
    // empty queue and no handlers.
    if (!slot) slot = std::make_unique<StorePlatform>();
    return *slot;
}

void StorePlatform::ResetInstance() { Slot().reset(); }

// --- scripting ---

void StorePlatform::Fail(StoreRequest request, PlatformError error, int times)
{
    // Zero cancels a scripted failure of this kind. Any other count overwrites the earlier one and
    // does not add to it: Fail(kind, e, 2) followed by Fail(kind, e, 1) fails one request.
    if (times == 0) {
        m_failures.erase(request);
        return;
    }
    m_failures[request] = Failure{std::move(error), times};
}

void StorePlatform::SeedLeaderboardEntry(const std::string& board, const PlatformUser& user, long long score,
                                         std::string extraData)
{
    auto& entries = Board(board);
    // Keeps the rule of one entry per user per board. Unlike WriteLeaderboardEntry, seeding
    // replaces the old entry even when the new score is lower, and it works before initialisation.
    std::erase_if(entries, [&](const StoredEntry& e) { return e.user.id == user.id; });
    entries.push_back(StoredEntry{user, score, std::move(extraData), m_script.now, ++m_sequence});
    Rank(entries);
}

void StorePlatform::DefineAchievement(AchievementDefinition definition)
{
    // The key is copied out first because the definition is moved into the map. Defining a name
    // again replaces the definition but leaves progress already stored in m_progress as it is.
    std::string name = definition.name;
    m_achievements[name] = std::move(definition);
}

std::uint64_t StorePlatform::SeedChallenge(Challenge challenge)
{
    // Id 0 asks for a new id, taken from m_nextChallenge. A given id pushes that counter past
    // itself, so later new ids cannot collide: from 9001, seeding id 9500 makes the next one 9501,
    // while seeding id 5 leaves it at 9001. A given id already in the map replaces that challenge.
    if (challenge.id == 0)
        challenge.id = m_nextChallenge++;
    else
        m_nextChallenge = std::max(m_nextChallenge, challenge.id + 1);
    std::uint64_t id = challenge.id;
    m_challenges[id] = std::move(challenge);
    return id;
}

void StorePlatform::SimulateJoinIntent(JoinIntent intent)
{
    m_queue.Post([this, intent = std::move(intent)] {
        // Iterates over a copy, so a handler may add or remove handlers without invalidating the
        // loop. The count check skips one that an earlier handler has just removed; one added
        // during the event waits for the next event.
        auto handlers = m_joinHandlers;
        for (auto& [token, handler] : handlers) {
            if (m_joinHandlers.count(token)) handler(intent);
        }
    });
}

void StorePlatform::SimulateLaunchIntentChanged(LaunchDetails details)
{
    m_queue.Post([this, details = std::move(details)] {
        // Set before the handlers run, so a handler that calls GetLaunchDetails on an initialised
        // platform gets the new details and not the old ones.
        m_launchOverride = details;
        auto handlers = m_launchHandlers;
        for (auto& [token, handler] : handlers) {
            if (m_launchHandlers.count(token)) handler(details);
        }
    });
}

// --- state ---

LaunchDetails StorePlatform::GetLaunchDetails() const
{
    if (!m_initialized) return LaunchDetails{};
    // Once an override exists it wins for the life of this instance, and later edits to
    // m_script.launch no longer show.
    return m_launchOverride ? *m_launchOverride : m_script.launch;
}

void StorePlatform::TerminateWithError(std::string message)
{
    // Only records the wish to quit; nothing here ends the process or stops requests. A later call
    // replaces the message.
    m_terminated = true;
    m_terminateMessage = std::move(message);
}

// --- request plumbing ---

std::optional<PlatformError> StorePlatform::TakeFailure(StoreRequest request)
{
    auto it = m_failures.find(request);
    if (it != m_failures.end()) {
        // The error is copied before the count goes down, because the erase would destroy the one
        // in the map. With times 2, the first request leaves 1 and the second reaches 0 and
        // removes the entry. A negative count is not decremented and lasts until Fail with 0 or
        // ClearFailures.
        PlatformError error = it->second.error;
        if (it->second.times > 0 && --it->second.times == 0) m_failures.erase(it);
        return error;
    }
    return std::nullopt;
}

// The common path of the requests. `make` produces the reply and runs only if neither the
// initialisation check nor a scripted failure has answered first, so a failed request leaves the
// stored data unchanged. T must be named by the caller, since a lambda passed as `done` would not
// let it be deduced.
template <typename T, typename Make>
StorePlatform::RequestId StorePlatform::Request(StoreRequest kind, Callback<T> done, Make make, bool needsInit)
{
    RequestId id = m_nextRequest++;
    // The failure is taken when asked, so a scripted failure hits the request
    // the test means, whatever else is queued.
    std::optional<PlatformError> failure = TakeFailure(kind);
    m_queue.Post([this, done = std::move(done), make = std::move(make), failure, needsInit] {
        PlatformReply<T> reply;
        // Checked at dispatch and not when asked, so a request made right after InitializeAsync in
        // the same frame succeeds once the earlier reply has set m_initialized. This error takes
        // precedence over a scripted failure, which has still been used up by then.
        if (needsInit && !m_initialized) {
            reply.error = PlatformError{ERROR_NOT_INITIALISED, 0, "The platform is not initialised"};
        } else if (failure) {
            reply.error = failure;
        } else {
            reply = make();
        }
        // An empty callback is allowed: the work above still takes effect and only the
        // notification is dropped.
        if (done) done(reply);
    });
    return id;
}

// Ok and Err build the two reply forms. Both return the same PlatformReply<T>, which lets a lambda
// with several returns keep one deduced return type.
template <typename T>
PlatformReply<T> Ok(T data)
{
    PlatformReply<T> reply;
    reply.data = std::move(data);
    return reply;
}

// T appears in no parameter, so callers have to spell it out, as in Err<bool>(...). The data
// member keeps its default value.
template <typename T>
PlatformReply<T> Err(PlatformError error)
{
    PlatformReply<T> reply;
    reply.error = std::move(error);
    return reply;
}

// --- user ---

StorePlatform::RequestId StorePlatform::InitializeAsync(std::string appId, Callback<bool> done)
{
    return Request<bool>(
        StoreRequest::Initialize, std::move(done),
        [this, appId = std::move(appId)] {
            // An empty id answers with an error and leaves the flag as it was, so the app may try
            // again with a proper id.
            if (appId.empty()) return Err<bool>(Invalid("No app id"));
            // Set before the callback runs, so `done` already sees an initialised platform. A
            // scripted Initialize failure skips this line.
            m_initialized = true;
            return Ok(true);
        },
        false);
}

StorePlatform::RequestId StorePlatform::CheckEntitlement(Callback<bool> done)
{
    return Request<bool>(StoreRequest::Entitlement, std::move(done), [this] {
        // Lack of entitlement arrives as an error reply, not as data of false, so callers must
        // look at the error.
        if (!m_script.entitled) return Err<bool>(PlatformError{ERROR_INVALID, 403, "The user is not entitled"});
        return Ok(true);
    });
}

StorePlatform::RequestId StorePlatform::GetLoggedInUser(Callback<PlatformUser> done)
{
    return Request<PlatformUser>(StoreRequest::LoggedInUser, std::move(done), [this] { return Ok(m_script.user); });
}

StorePlatform::RequestId StorePlatform::GetLoggedInUserFriends(Callback<std::vector<PlatformUser>> done)
{
    return Request<std::vector<PlatformUser>>(StoreRequest::Friends, std::move(done),
                                              [this] { return Ok(m_script.friends); });
}

std::string StorePlatform::NewNonce()
{
    // Seeding waits for the first proof so that a test can still set script().seed after
    // construction. Changing the seed later has no effect on this instance; the same seed gives
    // the same series of proofs.
    if (!m_randomSeeded) {
        m_random.seed(m_script.seed);
        m_randomSeeded = true;
    }
    static constexpr char HEX[] = "0123456789abcdef";
    std::string nonce;
    for (int i = 0; i < 4; ++i) {
        std::uint64_t bits = m_random();
        // Each 64-bit draw yields 16 digits, lowest four bits first, so a draw ending in hex 1a
        // begins with "a1". Four draws give the 64 digits.
        for (int j = 0; j < 16; ++j) nonce += HEX[(bits >> (j * 4)) & 0xF];
    }
    return nonce;
}

StorePlatform::RequestId StorePlatform::GetUserProof(Callback<std::string> done)
{
    return Request<std::string>(StoreRequest::UserProof, std::move(done),
                                [this] { return Ok(m_script.nonce.empty() ? NewNonce() : m_script.nonce); });
}

// --- leaderboards ---

std::vector<StorePlatform::StoredEntry>& StorePlatform::Board(const std::string& name) { return m_boards[name]; }

bool StorePlatform::IsFriendOrViewer(std::uint64_t id) const
{
    // The viewer counts as a friend, so a friends-only page still contains the viewer's own entry.
    if (id == m_script.user.id) return true;
    return std::any_of(m_script.friends.begin(), m_script.friends.end(),
                       [&](const PlatformUser& f) { return f.id == id; });
}

// Cuts one page out of a ranked list in three steps: filter into a pool, choose the start index,
// copy up to the limit. `ranked` must already be in Rank order, because ranks are taken from
// positions in it.
LeaderboardPage StorePlatform::Page(const std::vector<StoredEntry>& ranked, const LeaderboardQuery& query,
                                    bool friendsOnlyAllowed) const
{
    std::vector<LeaderboardEntry> pool;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const StoredEntry& e = ranked[i];
        if (friendsOnlyAllowed && query.filter == LeaderboardFilter::Friends && !IsFriendOrViewer(e.user.id)) {
            continue;
        }
        // The rank comes from the unfiltered list. If the viewer's friends hold places 2 and 7,
        // their entries keep ranks 2 and 7 while totalCount is 2.
        pool.push_back(LeaderboardEntry{static_cast<int>(i) + 1, e.score, e.user, e.extraData, e.timestamp});
    }
    LeaderboardPage page;
    page.totalCount = static_cast<int>(pool.size());
    // A negative limit becomes 0 before the cast; otherwise it would turn into a huge unsigned
    // number. With 0 the page has no entries but still carries totalCount.
    const std::size_t limit = static_cast<std::size_t>(std::max(0, query.limit));

    std::size_t start = 0;
    bool centred = query.startAt != LeaderboardStart::Top;
    if (centred) {
        auto viewer = std::find_if(pool.begin(), pool.end(),
                                   [&](const LeaderboardEntry& e) { return e.user.id == m_script.user.id; });
        if (viewer == pool.end()) {
            // A viewer without an entry gives an empty page when strictly centred; any other
            // centred mode falls back to reading from the top.
            if (query.startAt == LeaderboardStart::CenteredOnViewer) return page;
            centred = false;
        } else {
            std::size_t at = static_cast<std::size_t>(viewer - pool.begin());
            // The test for 0 keeps the unsigned subtraction from wrapping. An even limit puts the
            // extra row below the viewer: limit 4 gives one row before and two after.
            std::size_t before = limit > 0 ? (limit - 1) / 2 : 0;
            start = at > before ? at - before : 0;
            // Near the end the window slides back to stay full. With 9 entries, limit 5 and the
            // viewer at index 7, start is first 5; since 5 + 5 exceeds 9 it becomes 4, showing
            // indices 4 to 8. A pool smaller than the limit starts at 0.
            if (start + limit > pool.size()) start = pool.size() > limit ? pool.size() - limit : 0;
        }
    }
    // Top paging skips by rank and not by row count, so it also works on a filtered pool: with
    // ranks 2, 7 and 12 and afterRank 7, the page begins at 12. A centred page ignores afterRank.
    if (!centred) {
        while (start < pool.size() && pool[start].rank <= query.afterRank) ++start;
    }
    for (std::size_t i = start; i < pool.size() && page.entries.size() < limit; ++i) page.entries.push_back(pool[i]);
    return page;
}

StorePlatform::RequestId StorePlatform::WriteLeaderboardEntry(std::string board, long long score, std::string extraData,
                                                              bool forceUpdate, Callback<bool> done)
{
    return Request<bool>(
        StoreRequest::LeaderboardWrite, std::move(done),
        [this, board = std::move(board), score, extraData = std::move(extraData), forceUpdate] {
            if (board.empty()) return Err<bool>(Invalid("No leaderboard name"));
            auto& entries = Board(board);
            auto mine = std::find_if(entries.begin(), entries.end(),
                                     [&](const StoredEntry& e) { return e.user.id == m_script.user.id; });
            if (mine != entries.end()) {
                // Equalling the old score is not an improvement: the entry keeps its time and its
                // place among ties, and the reply is a successful false.
                if (!forceUpdate && score <= mine->score) return Ok(false);
                entries.erase(mine);
            }
            // The replacement gets a new sequence number, so a forced rewrite of the same score
            // drops behind other users already holding that score.
            entries.push_back(StoredEntry{m_script.user, score, extraData, m_script.now, ++m_sequence});
            Rank(entries);
            return Ok(true);
        });
}

StorePlatform::RequestId StorePlatform::GetLeaderboardEntries(std::string board, LeaderboardQuery query,
                                                              Callback<LeaderboardPage> done)
{
    return Request<LeaderboardPage>(StoreRequest::LeaderboardRead, std::move(done),
                                    [this, board = std::move(board), query] {
                                        // Uses find instead of Board, which would create the
                                        // missing board and turn this error into an empty page.
                                        auto it = m_boards.find(board);
                                        if (it == m_boards.end()) {
                                            return Err<LeaderboardPage>(NotFound("No leaderboard " + board));
                                        }
                                        return Ok(Page(it->second, query, true));
                                    });
}

// --- challenges ---

Challenge* StorePlatform::FindChallenge(std::uint64_t id)
{
    // The pointer leads into the map, so changes through it alter the stored challenge. Map nodes
    // do not move when others are inserted, so it holds until that challenge is erased.
    auto it = m_challenges.find(id);
    return it == m_challenges.end() ? nullptr : &it->second;
}

Challenge StorePlatform::ViewerCopy(const Challenge& c) const
{
    // viewerJoined is worked out from the participant list for the current script user on each
    // copy, so the value in the stored challenge does not matter and switching users needs no
    // update.
    Challenge copy = c;
    copy.viewerJoined =
        std::find(c.participantIds.begin(), c.participantIds.end(), m_script.user.id) != c.participantIds.end();
    return copy;
}

StorePlatform::RequestId StorePlatform::GetChallenges(ChallengeQuery query, Callback<std::vector<Challenge>> done)
{
    return Request<std::vector<Challenge>>(StoreRequest::Challenges, std::move(done), [this, query] {
        std::vector<Challenge> list;
        const std::uint64_t now = m_script.now;
        for (const auto& [id, c] : m_challenges) {
            // An endDate of 0 means no end. The end is exclusive and the start inclusive: at now =
            // 1700000000, a challenge starting at that second is active and one ending at it is
            // past.
            bool past = c.endDate != 0 && c.endDate <= now;
            bool future = c.startDate > now;
            bool active = !past && !future;
            if ((active && !query.includeActive) || (past && !query.includePast) || (future && !query.includeFuture)) {
                continue;
            }
            if (query.visibility && c.visibility != *query.visibility) continue;
            Challenge copy = ViewerCopy(c);
            if (query.viewerParticipatingOnly && !copy.viewerJoined) continue;
            // Tested after the filters, so the limit counts matches and not challenges looked at.
            // The map is walked in ascending id, so the lowest matching ids are kept. A limit of 0
            // or less gives an empty list.
            if (static_cast<int>(list.size()) >= query.limit) break;
            list.push_back(std::move(copy));
        }
        return Ok(std::move(list));
    });
}

StorePlatform::RequestId StorePlatform::CreateChallenge(std::string board, ChallengeOptions options,
                                                        Callback<Challenge> done)
{
    return Request<Challenge>(StoreRequest::ChallengeCreate, std::move(done),
                              [this, board = std::move(board), options = std::move(options)] {
                                  if (board.empty()) return Err<Challenge>(Invalid("No leaderboard name"));
                                  Challenge c;
                                  c.title = options.title;
                                  c.description = options.description;
                                  c.leaderboardApiName = board;
                                  c.visibility = options.visibility;
                                  c.creationType = ChallengeCreationType::UserCreated;
                                  // A start of 0 stands for now, which makes the challenge active
                                  // at once unless its end has already passed.
                                  c.startDate = options.startDate ? options.startDate : m_script.now;
                                  c.endDate = options.endDate;
                                  // The creator takes part from the start, so the returned copy
                                  // has viewerJoined set.
                                  c.participantIds.push_back(m_script.user.id);
                                  std::uint64_t id = SeedChallenge(std::move(c));
                                  // `c` has been moved from, so the reply is built from the stored
                                  // challenge found by its id.
                                  return Ok(ViewerCopy(m_challenges[id]));
                              });
}

StorePlatform::RequestId StorePlatform::JoinChallenge(std::uint64_t id, Callback<Challenge> done)
{
    return Request<Challenge>(StoreRequest::ChallengeJoin, std::move(done), [this, id] {
        Challenge* c = FindChallenge(id);
        if (!c) return Err<Challenge>(NotFound("No challenge " + std::to_string(id)));
        auto& ids = c->participantIds;
        // Joining twice adds no second id and still succeeds.
        if (std::find(ids.begin(), ids.end(), m_script.user.id) == ids.end()) ids.push_back(m_script.user.id);
        return Ok(ViewerCopy(*c));
    });
}

StorePlatform::RequestId StorePlatform::LeaveChallenge(std::uint64_t id, Callback<Challenge> done)
{
    return Request<Challenge>(StoreRequest::ChallengeLeave, std::move(done), [this, id] {
        Challenge* c = FindChallenge(id);
        if (!c) return Err<Challenge>(NotFound("No challenge " + std::to_string(id)));
        // Leaving without having joined also succeeds. The challenge stays in the map even when
        // its last participant has gone.
        std::erase(c->participantIds, m_script.user.id);
        return Ok(ViewerCopy(*c));
    });
}

StorePlatform::RequestId StorePlatform::GetChallengeEntries(std::uint64_t id, LeaderboardQuery query,
                                                            Callback<LeaderboardPage> done)
{
    return Request<LeaderboardPage>(StoreRequest::ChallengeEntries, std::move(done), [this, id, query] {
        Challenge* c = FindChallenge(id);
        if (!c) return Err<LeaderboardPage>(NotFound("No challenge " + std::to_string(id)));
        // Copying in board order keeps the list ranked, so Page numbers the participants from 1:
        // those at board places 1, 4 and 9 become 1, 2 and 3. A board that does not exist yet
        // gives an empty page and not an error.
        std::vector<StoredEntry> among;
        auto board = m_boards.find(c->leaderboardApiName);
        if (board != m_boards.end()) {
            for (const StoredEntry& e : board->second) {
                const auto& ids = c->participantIds;
                if (std::find(ids.begin(), ids.end(), e.user.id) != ids.end()) among.push_back(e);
            }
        }
        return Ok(Page(among, query, true));
    });
}

// --- achievements ---

AchievementProgress StorePlatform::ProgressOf(const std::string& name) const
{
    // Returns stored progress, or a fresh locked record that is not saved, so merely reading does
    // not add to m_progress.
    auto it = m_progress.find(name);
    if (it != m_progress.end()) return it->second;
    AchievementProgress fresh;
    fresh.name = name;
    auto def = m_achievements.find(name);
    if (def != m_achievements.end() && def->second.type == AchievementType::Bitfield) {
        // A fresh bitfield gets its full length of '0' at once, because AddAchievementFields
        // checks its input against this length. A negative length counts as 0.
        fresh.bitfield.assign(static_cast<std::size_t>(std::max(0, def->second.bitfieldLength)), '0');
    }
    return fresh;
}

// The shared write path for achievements. `change` edits a copy of the progress or returns an
// error; only after success are the unlock rules applied and the copy stored, so a refused change
// leaves the old progress intact.
PlatformReply<AchievementUpdate> StorePlatform::Progress(
    const std::string& name,
    const std::function<std::optional<PlatformError>(const AchievementDefinition&, AchievementProgress&)>& change)
{
    auto def = m_achievements.find(name);
    if (def == m_achievements.end()) return Err<AchievementUpdate>(NotFound("No achievement " + name));
    AchievementProgress progress = ProgressOf(name);
    const bool wasUnlocked = progress.isUnlocked;
    if (auto error = change(def->second, progress)) return Err<AchievementUpdate>(*error);
    // Skipped once unlocked, so an achievement never locks again here, even if its target has
    // since been raised.
    if (!progress.isUnlocked) {
        const auto& d = def->second;
        // With target 10, a count of 8 plus 3 gives 11 and unlocks; the count is not cut back to
        // the target.
        if (d.type == AchievementType::Count) progress.isUnlocked = progress.count >= d.target;
        if (d.type == AchievementType::Bitfield) {
            // The target of a bitfield is a number of set fields, whichever they are: "0110" meets
            // a target of 2.
            auto set = static_cast<std::uint64_t>(std::count(progress.bitfield.begin(), progress.bitfield.end(), '1'));
            progress.isUnlocked = set >= d.target;
        }
    }
    // Stamped only on the change from locked to unlocked, so later writes keep the first time. The
    // reply's flag below follows the same rule and is true for one update only.
    if (progress.isUnlocked && !wasUnlocked) progress.unlockTime = m_script.now;
    m_progress[name] = progress;
    return Ok(AchievementUpdate{name, progress.isUnlocked && !wasUnlocked});
}

StorePlatform::RequestId StorePlatform::GetAllAchievementDefinitions(Callback<std::vector<AchievementDefinition>> done)
{
    return Request<std::vector<AchievementDefinition>>(StoreRequest::AchievementRead, std::move(done), [this] {
        std::vector<AchievementDefinition> list;
        // The map orders the list by achievement name, not by order of definition.
        for (const auto& [name, def] : m_achievements) list.push_back(def);
        return Ok(std::move(list));
    });
}

StorePlatform::RequestId StorePlatform::GetAchievementProgressByName(std::vector<std::string> names,
                                                                     Callback<std::vector<AchievementProgress>> done)
{
    return Request<std::vector<AchievementProgress>>(StoreRequest::AchievementRead, std::move(done),
                                                     [this, names = std::move(names)] {
                                                         std::vector<AchievementProgress> list;
                                                         // Replies follow the order of the names asked, and a
                                                         // name given twice is answered twice.
                                                         for (const auto& name : names) {
                                                             if (m_achievements.count(name)) {
                                                                 list.push_back(ProgressOf(name));
                                                             }
                                                         }
                                                         return Ok(std::move(list));
                                                     });
}

StorePlatform::RequestId StorePlatform::GetAllAchievementProgress(Callback<std::vector<AchievementProgress>> done)
{
    return Request<std::vector<AchievementProgress>>(StoreRequest::AchievementRead, std::move(done), [this] {
        std::vector<AchievementProgress> list;
        // Lists only achievements that a successful write has touched;
        // GetAchievementProgressByName also answers for untouched ones.
        for (const auto& [name, progress] : m_progress) list.push_back(progress);
        return Ok(std::move(list));
    });
}

StorePlatform::RequestId StorePlatform::UnlockAchievement(std::string name, Callback<AchievementUpdate> done)
{
    return Request<AchievementUpdate>(StoreRequest::AchievementWrite, std::move(done), [this, name] {
        return Progress(name, [](const AchievementDefinition& d, AchievementProgress& p) {
            p.isUnlocked = true;
            // Raises the count to the target so that it agrees with the unlocked state; a count
            // already above the target is kept.
            if (d.type == AchievementType::Count) p.count = std::max(p.count, d.target);
            return std::optional<PlatformError>();
        });
    });
}

StorePlatform::RequestId StorePlatform::AddAchievementCount(std::string name, std::uint64_t count,
                                                            Callback<AchievementUpdate> done)
{
    return Request<AchievementUpdate>(StoreRequest::AchievementWrite, std::move(done), [this, name, count] {
        return Progress(name, [&](const AchievementDefinition& d, AchievementProgress& p) {
            // Both returns must have the same type for the lambda to compile, hence the wrapped
            // error here and the typed empty optional below. Capturing by reference holds because
            // Progress calls the lambda before it returns.
            if (d.type != AchievementType::Count) return std::optional(Invalid(name + " is not a count achievement"));
            p.count += count;
            return std::optional<PlatformError>();
        });
    });
}

StorePlatform::RequestId StorePlatform::AddAchievementFields(std::string name, std::string fields,
                                                             Callback<AchievementUpdate> done)
{
    return Request<AchievementUpdate>(StoreRequest::AchievementWrite, std::move(done), [this, name, fields] {
        return Progress(name, [&](const AchievementDefinition& d, AchievementProgress& p) {
            if (d.type != AchievementType::Bitfield) {
                return std::optional(Invalid(name + " is not a bitfield achievement"));
            }
            // A string shorter than the bitfield is accepted and applies to the leading fields; a
            // longer one, or any character but 0 and 1, is refused before a field changes.
            if (fields.size() > p.bitfield.size() || fields.find_first_not_of("01") != std::string::npos) {
                return std::optional(Invalid("Bad fields \"" + fields + "\" for " + name));
            }
            for (std::size_t i = 0; i < fields.size(); ++i) {
                // Fields are only ever set: "01" applied to "1000" gives "1100", and a '0' leaves
                // the field as it was.
                if (fields[i] == '1') p.bitfield[i] = '1';
            }
            return std::optional<PlatformError>();
        });
    });
}

// --- rich presence ---

StorePlatform::RequestId StorePlatform::SetRichPresence(RichPresence presence, Callback<bool> done)
{
    return Request<bool>(StoreRequest::RichPresence, std::move(done), [this, presence = std::move(presence)] {
        const auto& known = m_script.destinations;
        // An empty destination is refused even when the script lists no destinations and so
        // accepts any other name.
        if (presence.destinationApiName.empty() ||
            (!known.empty() && std::find(known.begin(), known.end(), presence.destinationApiName) == known.end())) {
            return Err<bool>(Invalid("Unknown destination \"" + presence.destinationApiName + "\""));
        }
        // Equal capacities pass, so a full session can be shown. A refused presence leaves the
        // earlier one in place.
        if (presence.maxCapacity < presence.currentCapacity) {
            return Err<bool>(Invalid("Current capacity above the maximum"));
        }
        m_presence = presence;
        return Ok(true);
    });
}

StorePlatform::RequestId StorePlatform::ClearRichPresence(Callback<bool> done)
{
    return Request<bool>(StoreRequest::RichPresence, std::move(done), [this] {
        // Clearing when no presence is set still answers true.
        m_presence.reset();
        return Ok(true);
    });
}

// --- events ---

StorePlatform::Token StorePlatform::OnJoinIntentReceived(std::function<void(const JoinIntent&)> handler)
{
    // Both handler kinds draw tokens from one counter, so a token belongs to one map at most. It
    // starts at 1, which leaves 0 free for callers to mean no handler.
    Token token = m_nextToken++;
    m_joinHandlers[token] = std::move(handler);
    return token;
}

StorePlatform::Token StorePlatform::OnLaunchIntentChanged(std::function<void(const LaunchDetails&)> handler)
{
    Token token = m_nextToken++;
    m_launchHandlers[token] = std::move(handler);
    return token;
}

void StorePlatform::RemoveHandler(Token token)
{
    // Because tokens are shared, erasing from both maps removes the right handler without knowing
    // its kind. An unknown or already removed token does nothing.
    m_joinHandlers.erase(token);
    m_launchHandlers.erase(token);
}

}  // namespace engine
