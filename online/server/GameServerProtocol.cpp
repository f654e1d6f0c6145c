/*
 * Turns the game's records into the text the game server exchanges, and reads its replies back. At
 * login, the exchange form carries the player's identity, the reply is parsed into a key and
 * optional extras, and SessionKey mixes that key with the secret and player id. An upload record
 * becomes JSON through ToJson, which Encrypt can then turn into hex under a key of the right size.
 * Board queries need no encryption here, only a URL. The functions keep no state between calls, so
 * the caller holds the key and cookie.
 */
#include "online/server/GameServerProtocol.h"

#include "engine/util/Crypto.h"
#include "engine/web/UrlEscape.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace orvex {

namespace {

using ojson = nlohmann::ordered_json;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Expects a JSON object, since it.key() throws on an array. The result points into that object and
// must not outlive it; null means no such key.
const nlohmann::json* FindNoCase(const nlohmann::json& object, const std::string& key)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        if (Lower(it.key()) == Lower(key)) return &it.value();
    return nullptr;
}

}  // namespace

std::string LeaderboardUploadData::ToJson() const
{
    // The members share their types' names and hide them here, hence the orvex:: qualifier.
    const orvex::LeaderboardInfo& i = LeaderboardInfo;
    const orvex::ScoreInfo& s = ScoreInfo;
    // ordered_json keeps the fields in the order written; plain nlohmann::json would sort them by
    // name.
    ojson info = {{"SongHash", i.SongHash},
                  {"SongName", i.SongName},
                  {"SongSubName", i.SongSubName},
                  {"SongAuthorName", i.SongAuthorName},
                  {"LevelAuthorName", i.LevelAuthorName},
                  {"BPM", i.BPM},
                  {"Difficulty", i.Difficulty},
                  {"Mode", i.Mode},
                  {"MaxScore", i.MaxScore},
                  {"MaxCombo", i.MaxCombo},
                  {"Challenge", i.Challenge}};
    ojson score = {{"BaseScore", s.BaseScore},
                   {"NotesHit", s.NotesHit},
                   {"Modifiers", s.Modifiers},
                   {"GoodHitPercent", s.GoodHitPercent},
                   {"PoorHitPercent", s.PoorHitPercent},
                   {"PerfectHitPercent", s.PerfectHitPercent},
                   {"PunchIntensityAvg", s.PunchIntensityAvg},
                   {"MaxCombo", s.MaxCombo},
                   {"HMD", s.HMD}};
    // dump() throws if a string is not valid UTF-8, so song texts must be valid before they get
    // here.
    return ojson{{"LeaderboardInfo", info}, {"ScoreInfo", score}}.dump();
}

// Unlike LeaderboardAuthResponce::Parse, this throws on malformed text, a missing field or a wrong
// type. Key names must match exactly in case.
LeaderboardUploadData LeaderboardUploadData::FromJson(const std::string& text)
{
    const auto j = nlohmann::json::parse(text);
    const auto& i = j.at("LeaderboardInfo");
    const auto& s = j.at("ScoreInfo");
    LeaderboardUploadData d;
    // Filled by position: the order must follow the struct's declaration, or values land in the
    // wrong fields.
    d.LeaderboardInfo = {i.at("SongHash"),        i.at("SongName"), i.at("SongSubName"), i.at("SongAuthorName"),
                         i.at("LevelAuthorName"), i.at("BPM"),      i.at("Difficulty"),  i.at("Mode"),
                         i.at("MaxScore"),        i.at("MaxCombo"), i.at("Challenge")};
    d.ScoreInfo = {s.at("BaseScore"),         s.at("NotesHit"),       s.at("Modifiers"),
                   s.at("GoodHitPercent"),    s.at("PoorHitPercent"), s.at("PerfectHitPercent"),
                   s.at("PunchIntensityAvg"), s.at("MaxCombo"),       s.at("HMD")};
    return d;
}

std::optional<LeaderboardAuthResponce> LeaderboardAuthResponce::Parse(const std::string& text)
{
    // With exceptions off, bad text yields a discarded value, which the object test below turns
    // into nullopt.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    const auto* key = FindNoCase(j, "key");
    if (!key || !key->is_string()) return std::nullopt;
    LeaderboardAuthResponce r;
    r.key = key->get<std::string>();
    // Only the key is required. A cookie or ban status that is absent or of another type leaves
    // the record's default, so "1" in quotes is not taken as a ban status.
    if (const auto* cookie = FindNoCase(j, "cookie"); cookie && cookie->is_string())
        r.cookie = cookie->get<std::string>();
    if (const auto* ban = FindNoCase(j, "multiplayerBanned"); ban && ban->is_number_integer())
        r.multiplayerBanned = ban->get<std::int32_t>();
    return r;
}

namespace GameServerProtocol {

// The first match wins, so headsetStore overrides the rest. On the PC store, arcade with
// viveportStore gives 2, arcade alone 3, viveportBoard alone 4, and neither arcade nor
// viveportBoard 0, even if viveportStore is set.
int AuthType(const AuthPlatform& p)
{
    if (p.headsetStore) return 1;
    if (p.pcStore) {
        if (p.arcade || p.viveportBoard) return p.viveportStore ? 2 : p.arcade ? 3 : 4;
        return 0;
    }
    if (p.playStation) return 3;
    return 4;
}

engine::WebForm ExchangeForm(int authType, const std::string& playerId, const std::string& nonce,
                             const std::vector<std::string>& friends, const std::string& name)
{
    std::string joined;
    // Ids "a", "b" become "a,b"; an empty list sends an empty field.
    for (const std::string& id : friends) joined += (joined.empty() ? "" : ",") + id;
    engine::WebForm form;
    form.AddField("authType", static_cast<long long>(authType));
    form.AddField("playerId", playerId);
    form.AddField("nonce", nonce);
    form.AddField("friends", joined);
    form.AddField("name", name);
    return form;
}

// The MD5 hex text is 32 characters long, the key length AES-256 takes, so it can go straight to
// Encrypt as raw bytes.
std::string SessionKey(const std::string& secret, const std::string& key, const std::string& playerId)
{
    return engine::crypto::md5Hex(secret + "-" + key + "-" + playerId + "-" + secret);
}

namespace {

std::string UpperIv(const std::string& key)
{
    std::string iv = key.substr(0, engine::crypto::AES_BLOCK_SIZE);
    std::transform(iv.begin(), iv.end(), iv.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return iv;
}

}  // namespace

std::string Encrypt(const std::string& data, const std::string& key)
{
    // An empty result means failure; a cleared session key ends here too.
    if (key.size() != engine::crypto::AES_KEY_SIZE) return "";
    auto cipher =
        engine::crypto::aes256CbcEncrypt(engine::asBytes(data), engine::asBytes(key), engine::asBytes(UpperIv(key)));
    if (!cipher.ok()) return "";
    std::string hex = engine::crypto::toHex(cipher.value());
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return hex;
}

// Reverses Encrypt with the same key. Nullopt covers a wrong key size, text that is not hex and a
// failed decryption.
std::optional<std::string> Decrypt(const std::string& hex, const std::string& key)
{
    if (key.size() != engine::crypto::AES_KEY_SIZE) return std::nullopt;
    auto bytes = engine::crypto::fromHex(hex);
    if (!bytes.ok()) return std::nullopt;
    auto plain = engine::crypto::aes256CbcDecrypt(bytes.value(), engine::asBytes(key), engine::asBytes(UpperIv(key)));
    if (!plain.ok()) return std::nullopt;
    return std::string(engine::asText(plain.value()));
}

std::string BoardUrl(const std::string& api, BoardKind kind, const std::string& songId, int mode, int difficulty,
                     int modifiers, const std::vector<std::int32_t>& headsets)
{
    const char* path = kind == BoardKind::Global         ? "/game/leaderboard"
                       : kind == BoardKind::AroundPlayer ? "/game/leaderboard/around-player"
                                                         : "/game/leaderboard/friends";
    std::string hmd;
    // The list always has twelve entries: {5, 7} gives "5,7" followed by ten zeros, and entries
    // past the twelfth are dropped.
    for (std::size_t i = 0; i < 12; ++i) {
        if (i) hmd += ",";
        hmd += std::to_string(i < headsets.size() ? headsets[i] : 0);
    }
    // The song identity is a hash or a board name; escaped so it stays one segment.
    return fmt::format("{0}{1}/{2}/mode/{3}/difficulty/{4}/modifiers/{5}/?hmd={6}", api, path,
                       engine::url::Escape(songId), mode, difficulty, modifiers, hmd);
}

std::string CookieHeader(const std::string& cookie) { return "connect.sid=" + cookie; }

// Writes why only when it refuses the address.
bool IsAcceptableBase(const std::string& base, std::string& why)
{
    if (base.empty()) {
        why = "no game server address is set";
        return false;
    }
    if (Lower(base).rfind("https://", 0) != 0) {
        why = "the game server address is not https";
        return false;
    }
    return true;
}

}  // namespace GameServerProtocol
}  // namespace orvex
