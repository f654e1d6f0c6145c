#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The records the store platform answers with.

enum class PlatformKind { None, Oculus, Steam, Viveport, Arcade, PSVR };
const char* ToString(PlatformKind kind);

struct PlatformError {
    int code = 0;
    int httpCode = 0;
    std::string message;
};

// What every request answers: an error, or the data.
template <typename T>
struct PlatformReply {
    std::optional<PlatformError> error;
    T data{};
    bool IsError() const { return error.has_value(); }
};

struct PlatformUser {
    std::uint64_t id = 0;
    std::string oculusID;  // the unique user name
    std::string displayName;
    std::string imageUrl;
};

enum class LaunchType { Unknown, Normal, Invite, Coordinated, Deeplink };
const char* ToString(LaunchType type);

struct LaunchDetails {
    LaunchType launchType = LaunchType::Unknown;
    std::string deeplinkMessage;
    std::string destinationApiName;
    std::string lobbySessionId;
    std::string matchSessionId;
    std::uint64_t roomId = 0;
    std::string launchSource;
    std::string trackingId;
};

// Someone asked, from outside the app, to join the user at a destination.
struct JoinIntent {
    std::string deeplinkMessage;
    std::string destinationApiName;
    std::string lobbySessionId;
    std::string matchSessionId;
};

struct RichPresence {
    std::string destinationApiName;
    std::string deeplinkMessageOverride;
    std::string lobbySessionId;
    std::string matchSessionId;
    bool isJoinable = false;
    int currentCapacity = 0;
    int maxCapacity = 0;
    // What the player is doing there ("LookingForAMatch", "CurrentCapacity").
    std::string extraContext;
};

// --- leaderboards ---

enum class LeaderboardFilter { None, Friends };
enum class LeaderboardStart { Top, CenteredOnViewer, CenteredOnViewerOrTop };

struct LeaderboardEntry {
    int rank = 0;  // 1 = best; ranks are global even in a friends read
    long long score = 0;
    PlatformUser user;
    std::string extraData;
    std::uint64_t timestamp = 0;  // Unix seconds of the write
};

struct LeaderboardQuery {
    int limit = 10;
    LeaderboardFilter filter = LeaderboardFilter::None;
    LeaderboardStart startAt = LeaderboardStart::Top;
    int afterRank = 0;  // with Top: the first entry read has a rank above this
};

struct LeaderboardPage {
    std::vector<LeaderboardEntry> entries;
    int totalCount = 0;  // entries that pass the filter
};

// --- challenges ---

enum class ChallengeVisibility { InviteOnly, Public, Private };
enum class ChallengeCreationType { UserCreated, DeveloperCreated };

struct Challenge {
    std::uint64_t id = 0;
    std::string title;
    std::string description;
    std::string leaderboardApiName;
    ChallengeVisibility visibility = ChallengeVisibility::Public;
    ChallengeCreationType creationType = ChallengeCreationType::DeveloperCreated;
    std::uint64_t startDate = 0;  // Unix seconds; active while start <= now < end
    std::uint64_t endDate = 0;
    std::vector<std::uint64_t> participantIds;
    bool viewerJoined = false;
};

struct ChallengeQuery {
    bool includeActive = true;
    bool includeFuture = false;
    bool includePast = false;
    std::optional<ChallengeVisibility> visibility;  // none: every visibility
    int limit = 200;
    bool viewerParticipatingOnly = false;
};

struct ChallengeOptions {
    std::string title;
    std::string description;
    ChallengeVisibility visibility = ChallengeVisibility::Private;
    std::uint64_t startDate = 0;
    std::uint64_t endDate = 0;
};

// --- achievements ---

enum class AchievementType { Simple, Count, Bitfield };

struct AchievementDefinition {
    std::string name;
    AchievementType type = AchievementType::Simple;
    std::uint64_t target = 1;  // count to reach, or bits to set
    int bitfieldLength = 0;
};

struct AchievementProgress {
    std::string name;
    bool isUnlocked = false;
    std::uint64_t count = 0;
    std::string bitfield;  // '0'/'1' per field, for bitfield achievements
    std::uint64_t unlockTime = 0;
};

struct AchievementUpdate {
    std::string name;
    bool justUnlocked = false;
};

}  // namespace engine
