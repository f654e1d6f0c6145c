#pragma once

#include "engine/web/WebForm.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

// The game server's wire format: the login form, the session key, the upload
// cipher, the upload record and the board query address. Plain functions, so
// the client and the tests' server share one definition.

// The score upload record; JSON keys in declaration order.
struct LeaderboardInfo {
    enum class SongDifficulty : std::int32_t { Easy = 0, Normal = 1, Hard = 2, Expert = 3, Master = 4, Custom = 5 };
    enum class PlayMode : std::int32_t { Rhythm = 0, Force = 1, Challenge = 2 };
    std::string SongHash;
    std::string SongName;
    std::string SongSubName;
    std::string SongAuthorName;
    std::string LevelAuthorName;
    std::int32_t BPM = 0;
    std::int32_t Difficulty = 0;
    std::int32_t Mode = 0;
    std::int32_t MaxScore = 0;
    std::int32_t MaxCombo = 0;
    std::int32_t Challenge = 0;
};

struct ScoreInfo {
    std::int32_t BaseScore = 0;
    std::int32_t NotesHit = 0;
    std::int32_t Modifiers = 0;
    double GoodHitPercent = 0;
    double PoorHitPercent = 0;
    double PerfectHitPercent = 0;
    double PunchIntensityAvg = 0;
    std::int32_t MaxCombo = 0;
    std::int32_t HMD = 0;
};

struct LeaderboardUploadData {
    orvex::LeaderboardInfo LeaderboardInfo;
    orvex::ScoreInfo ScoreInfo;

    // Compact JSON, every field, in declaration order.
    std::string ToJson() const;
    // Throws std::exception on text that is not such a record.
    static LeaderboardUploadData FromJson(const std::string& text);
};

// The login exchange's reply.
struct LeaderboardAuthResponce {
    std::string key;
    std::string cookie;
    std::int32_t multiplayerBanned = 0;
    // Keys match without regard to case. None for a reply without a text key
    // (or not a JSON object).
    static std::optional<LeaderboardAuthResponce> Parse(const std::string& text);
};

namespace GameServerProtocol {

inline constexpr const char* USER_AGENT =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:69.0) Gecko/20100101 Firefox/69.0";
inline constexpr const char* EXCHANGE_PATH = "/game/auth/exchange";
inline constexpr const char* UPLOAD_PATH = "/game/upload";
inline constexpr const char* CHALLENGES_PATH = "/game/challenge";
inline constexpr const char* FINISHED_CHALLENGES_PATH = "/game/challenge/finished";

// What the login's authType is made of.
struct AuthPlatform {
    bool headsetStore = false;  // the platform is the headset store
    bool pcStore = false;       // the platform is the PC store (arcade and Viveport builds run as one)
    bool arcade = false;
    bool viveportBoard = false;  // the board platform is Viveport
    bool viveportStore = false;  // the Viveport store is active
    bool playStation = false;
};
int AuthType(const AuthPlatform& p);

// The exchange's fields, in the order the server reads them.
engine::WebForm ExchangeForm(int authType, const std::string& playerId, const std::string& nonce,
                             const std::vector<std::string>& friends, const std::string& name);

// Lower-case hex MD5 of secret-key-player-secret.
std::string SessionKey(const std::string& secret, const std::string& key, const std::string& playerId);

// AES-256-CBC, PKCS7: key = the key text's bytes, IV = its first 16
// characters upper-cased; upper-case hex out. Empty for a key that is not 32 bytes.
std::string Encrypt(const std::string& data, const std::string& key);
// The inverse (the tests' server); none when it does not decrypt.
std::optional<std::string> Decrypt(const std::string& hex, const std::string& key);

enum class BoardKind { Global, AroundPlayer, Friends };
// The board query address; modifiers -1 asks for every modifier combined.
// The twelve headsets asked for follow "?hmd=", Unknown to Nolo.
std::string BoardUrl(const std::string& api, BoardKind kind, const std::string& songId, int mode, int difficulty,
                     int modifiers, const std::vector<std::int32_t>& headsets);

// "connect.sid=" + the session cookie.
std::string CookieHeader(const std::string& cookie);

// A base address the client may use: https only; false with the reason.
bool IsAcceptableBase(const std::string& base, std::string& why);

}  // namespace GameServerProtocol
}  // namespace orvex
