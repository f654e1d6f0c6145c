#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/services/StoreTypes.h"
#include "engine/util/Json.h"
#include "state/OrvexSettings.h"
#include "state/ScoreUser.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class WebRequest;
}

namespace orvex {

namespace leaderboards::utils {

// The older board service's list request body.
struct PostParamsList {
    std::int32_t modifier = 0;
    std::int32_t difficulty = 0;
    std::string username;
    std::string date;
    std::string TOKEN;
    ORVEX_JSON_FIELDS(modifier, difficulty, username, date, TOKEN)
};

// Its update request body; also the extra data of a headset-store board entry.
struct PostParamsUpdate {
    std::int32_t modifier = 0;
    std::int32_t difficulty = 0;
    std::int32_t platform = 0;
    std::string username;
    std::int32_t score = 0;
    std::string date;
    std::string TOKEN;
    std::int32_t wasPerfect = 0;
    std::int32_t usingAccuracy = 0;
    std::int32_t usingBoxing = 0;
    std::int32_t usingHolo = 0;
    std::int32_t usingMirror = 0;
    std::int32_t usingNofail = 0;
    std::int32_t usingSpeed = 0;
    std::int32_t usingNotesize = 0;
    std::int32_t usingObstacles = 0;
    std::int32_t usingOnelife = 0;
    std::int32_t usingRainbow = 0;
    std::int32_t usingCollSize = 0;
    std::int32_t mapperWinner = 0;
    std::int32_t streamerWinner = 0;
    std::int32_t usingGridScale = 0;
    std::string gameVersion;
    ORVEX_JSON_FIELDS(modifier, difficulty, platform, username, score, date, TOKEN, wasPerfect, usingAccuracy,
                      usingBoxing, usingHolo, usingMirror, usingNofail, usingSpeed, usingNotesize, usingObstacles,
                      usingOnelife, usingRainbow, usingCollSize, mapperWinner, streamerWinner, usingGridScale,
                      gameVersion)
};

struct ScoresList {
    std::vector<ScoreUser> user;
    std::vector<ScoreUser> scores;
    ORVEX_JSON_FIELDS(user, scores)
};

// The service's answer.
struct ScoresStruct {
    std::string status;
    std::vector<std::string> errors;
    ScoresList data;
    ORVEX_JSON_FIELDS(status, errors, data)
};

}  // namespace leaderboards::utils

// One row of an older-service board: a service (or party) record, or a
// headset-store entry whose extra data carries the flags.
using LeaderboardRow = std::variant<ScoreUser, engine::LeaderboardEntry>;
using LeaderboardRows = std::map<std::int32_t, LeaderboardRow>;

// The older board service and the headset store's boards of one board name.
// The requests run as routines of the host component that owns the manager.
class Util_LeaderboardManager {
public:
    enum class LeaderboardType { GLOBAL = 0, USER = 1, FRIENDS = 2 };
    static constexpr int TOP_N_COUNT = 10;
    static constexpr float LEADERBOARD_POLL_FREQ = 30.0f;
    static constexpr int STORE_PAGE_SIZE = 9;

    struct Settings {
        // The service's base address, https only ($ORVEX_BOARD_SERVICE).
        std::string baseAddress;
        // The salt of every request token ($ORVEX_BOARD_SERVICE_SALT, or the
        // first line of the file $ORVEX_BOARD_SERVICE_SALT_FILE); never logged.
        std::string salt;
        // Certificates to trust ($ORVEX_CA_FILE); "" the system's.
        std::string caFile;
        double timeoutSeconds = 15.0;
        std::uint64_t maxReplyBytes = 1024 * 1024;
        // Today's date for the requests; null: the current culture's short date.
        std::function<std::string()> today;
        static Settings FromEnvironment();
    };
    // Read by every request; an engine reset restores the defaults.
    static Settings& settings();

    using HighScoreCallback = std::function<void(const LeaderboardRows& global, const LeaderboardRows& user,
                                                 const LeaderboardRows& friends, bool hasError)>;
    using FriendsCallback = std::function<void(const LeaderboardRows& friends, bool hasError)>;

    Util_LeaderboardManager(std::string boardName, engine::Behaviour& host, HighScoreCallback highScores,
                            FriendsCallback friends);
    ~Util_LeaderboardManager();
    Util_LeaderboardManager(const Util_LeaderboardManager&) = delete;
    Util_LeaderboardManager& operator=(const Util_LeaderboardManager&) = delete;

    // --- tokens and codes ---
    static std::string sha256_hash(const std::string& value);
    // Normal and Challenge: 1, or 3 with a modifier sub-mode; other modes 5, or 2 with one.
    static int ModifierCode(OrvexSettings::ModifiersMode mode, int subMode);
    static std::string ListToken(const std::string& salt, const std::string& board, int difficulty, int modifier,
                                 const std::string& date);
    static std::string UpdateToken(const std::string& salt, const std::string& board, const std::string& username,
                                   int difficulty, int modifier, int platform, int score, const std::string& date);
    // The date in a culture's short pattern ("" the invariant culture).
    static std::string ShortDate(std::chrono::system_clock::time_point when, const std::string& culture);
    static std::string Today();

    // --- requests ---
    engine::Routine GetGlobarLeaderboard();
    // Runs the store query when no global map exists yet.
    void CheckForUpdates();
    void QueryHighScoreLeaderboard();
    void QueryOculusBoards(LeaderboardType type);
    void SubmitMatchScores(std::uint32_t score, const leaderboards::utils::PostParamsUpdate& extra);
    struct ScoreFlags {
        int wasPerfect = 0, usingAccuracy = 0, usingBoxing = 0, usingHolo = 0, usingGridScale = 0, usingNofail = 0,
            usingSpeed = 0, usingNotesize = 0, usingObstacles = 0, usingEnergy = 0, usingRainbow = 0, usingCollSize = 0,
            mapperWinner = 0, streamerWinner = 0;
    };
    void SubmitMatchScoresGlobal(std::uint32_t score, const ScoreFlags& flags);

    // --- state ---
    const std::string leaderBoardName;
    std::optional<LeaderboardRows> m_highScores, m_highScoresUser, m_highScoresFriends;
    bool m_foundLocalUserHighScore = false;
    std::optional<ScoreUser> UserEntry;
    LeaderboardType CurrentLookUpType = LeaderboardType::GLOBAL;
    bool steamLeaderboardUp = false;

private:
    std::shared_ptr<engine::WebRequest> Post(const std::string& path, std::string json);
    engine::Routine SendUpdate(std::uint32_t score, leaderboards::utils::PostParamsUpdate body);
    void ReadPage(LeaderboardType type, std::string board, engine::LeaderboardQuery query);
    void FinishLookUp(LeaderboardType type);
    void Report(bool hasError);

    engine::Behaviour& m_host;
    HighScoreCallback m_highScoreCallback;
    FriendsCallback m_highScoreFriendsCallback;
    std::vector<std::shared_ptr<engine::WebRequest>> m_requests;
    std::vector<engine::RoutineHandle> m_routines;
    // Store replies reach a manager only while it lives.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The scene component that owns one manager, keeps its maps and raises the
// two events the older panels follow.
class Util_LeaderboardInterface : public engine::Behaviour {
public:
    engine::Event<Util_LeaderboardInterface*> LeaderboardUpdated;
    engine::Event<Util_LeaderboardInterface*> FriendsLeaderboardUpdated;

    std::string leaderBoardName = "TOP_SCORE";
    bool leaderboardQueryError = false;
    const std::optional<LeaderboardRows>& SavedScores() const { return scoresCache; }
    const std::optional<LeaderboardRows>& SavedScoresUser() const { return scoresCacheUser; }
    const std::optional<LeaderboardRows>& SavedScoresFriend() const { return scoresCacheFriends; }
    Util_LeaderboardManager* leaderboardsManager() const { return m_manager.get(); }

    // Makes the manager once the platform is up, when none exists.
    void Init();
    void RefreshInterface();
    void CheckForUpdates();
    // The manager's two callbacks: the maps and the error flag are kept, then the event raised.
    void OnHighScoreLeaderboardUpdated(const LeaderboardRows& global, const LeaderboardRows& user,
                                       const LeaderboardRows& friends, bool hasError);
    void OnHighScoreFriendsLeaderboardUpdated(const LeaderboardRows& friends, bool hasError);
    void OnLeaderboardUpdate() { LeaderboardUpdated.Raise(this); }
    void OnFriendsLeaderboardUpdate() { FriendsLeaderboardUpdated.Raise(this); }

protected:
    void OnDestroy() override;

private:
    std::optional<LeaderboardRows> scoresCache, scoresCacheUser, scoresCacheFriends;
    std::unique_ptr<Util_LeaderboardManager> m_manager;
    engine::RoutineHandle boardRoutine;
};

// A board's API name on a scene object.
class Util_LeaderboardItem : public engine::Behaviour {
public:
    std::string API_Name = "TOP_SCORE";
};

}  // namespace orvex
