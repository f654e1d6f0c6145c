/*
 * Carries the game's traffic with the game server: login, challenge lists, score uploads and board
 * downloads, from one component kept across scene loads. The login comes first, because it fills
 * the address, session key and cookie that the other requests read from
 * LeaderboardManagementController. A good login leads to the challenge list, then the finished
 * challenges, and only then to OnAuthenticationComplete; a failed one goes there directly. Each
 * kind of work has a Slot, and Restart replaces what runs in it, except the simple score sends,
 * which may overlap. Upload steps that would restart their own slot are deferred to Update.
 */
#include "online/server/GameServerClient.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/services/StorePlatform.h"
#include "engine/util/Utf.h"
#include "notes/Game_ScoreManager.h"
#include "online/ServiceSettings.h"
#include "online/platform/Util_PlatformManager.h"
#include "online/views/LeaderboardManagementController.h"
#include "state/Game_InfoProvider.h"
#include "state/HMD.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace orvex {

namespace {

using LMC = LeaderboardManagementController;

// A reply that is not JSON goes into the error log as text the log can hold:
// control bytes, backslashes and bytes that are not UTF-8 are written as \xNN,
// so a server can neither start a line of its own nor break the file's text.
std::string EscapedForLog(std::string_view text)
{
    // Each escaped byte becomes two digits, high half first: a line feed, 0x0A, gives 0 and then
    // 10, which is written as \x0A.
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    auto escape = [&](unsigned char c) {
        out += "\\x";
        out += HEX[c >> 4];
        out += HEX[c & 0xF];
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            // The backslash is escaped too, so a reply that contains the four characters \x0A
            // cannot be mistaken for an escaped line feed.
            if (c < 0x20 || c == 0x7F || c == '\\')
                escape(c);
            else
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        // The lead byte tells how long the sequence claims to be: 0xE2 gives 3. A continuation
        // byte standing alone, 0x80 to 0xBF, gives 1 and is escaped below.
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        const std::string_view sequence = text.substr(i, length);
        // At the end of the text substr returns fewer bytes than asked for, so the size test
        // catches a character that was cut off.
        if (length > 1 && sequence.size() == length && engine::utf::isValid(sequence)) {
            out += sequence;
            i += length;
        } else {
            // Only one byte is consumed here, so a good character right after a broken lead byte
            // is still read as itself.
            escape(c);
            ++i;
        }
    }
    return out;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Cuts blanks and line ends from both sides; a text of nothing else becomes empty.
std::string Trimmed(std::string text)
{
    const auto end = text.find_last_not_of(" \t\r\n");
    text.erase(end == std::string::npos ? 0 : end + 1);
    // In an empty text the search finds nothing and returns npos, and substr would throw on that.
    // The minimum turns it into 0, the text's size.
    return text.substr(std::min(text.size(), text.find_first_not_of(" \t\r\n")));
}

// Trailing slashes are dropped first, so "base", "base/" and "base//" all give "base/api".
std::string ApiOf(std::string base)
{
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/api";
}

// A share of the chart's notes; a chart without notes has none of them.
double Share(float count, float total) { return total > 0.0f ? static_cast<double>(count) / total : 0.0; }

void Log(const std::string& line) { Game_InfoProvider::WriteToLogFile(line); }

}  // namespace

// --- settings ---------------------------------------------------------------------

GameServerClient::Settings GameServerClient::Settings::FromEnvironment()
{
    Settings s;
    // A variable that is set but empty still replaces the default address, and an empty address
    // makes the login end quietly as an offline game.
    if (const char* v = std::getenv("ORVEX_GAME_SERVER")) s.baseAddress = v;
    // An empty variable counts as unset here, so the file gets its turn. When both are given, the
    // variable wins.
    if (const char* v = std::getenv("ORVEX_EXCHANGE_SECRET"); v && *v) {
        s.exchangeSecret = v;
    } else if (const char* file = std::getenv("ORVEX_EXCHANGE_SECRET_FILE"); file && *file) {
        std::ifstream in(file);
        std::string line;
        // Only the first line counts, trimmed because a file usually ends it with a line break. A
        // file that cannot be read leaves the default in place.
        if (std::getline(in, line)) s.exchangeSecret = Trimmed(line);
    }
    if (const char* v = std::getenv("ORVEX_CA_FILE")) s.caFile = v;
    return s;
}

GameServerClient::Settings& GameServerClient::settings()
{
    // The callback clears the static state that outlives a client object: the instance pointer,
    // the login values and the listeners of the simple calls. Static state added to this class or
    // to the login values belongs in this list too.
    return ServiceSettings<Settings>([] {
        s_instance = nullptr;
        LMC::SALTED_KEY.clear();
        LMC::EXCHANGE_SECRET.clear();
        LMC::API.clear();
        LMC::CONNECTION_COOKIE.clear();
        OnSimpleLeaderboardRequestCompleted.Clear();
        OnSimpleLeaderboardRequestError.Clear();
    });
}

// --- life -------------------------------------------------------------------------

GameServerClient* GameServerClient::Build()
{
    return engine::GameObject::Create(OBJECT_NAME)->AddComponent<GameServerClient>();
}

void GameServerClient::Awake()
{
    // The first client stays. A second one removes its own object and returns before it touches
    // the shared pointer or the upload hook.
    if (s_instance && s_instance != this) {
        Destroy(gameObject());
        return;
    }
    s_instance = this;
    DontDestroyOnLoad(gameObject());
    // From here on Game_InfoProvider reaches this object through the sender pointer, which is why
    // OnDestroy has to take it back.
    Game_InfoProvider::ScoreUploadSender = this;
}

void GameServerClient::OnDestroy()
{
    // A duplicate that Awake turned away also ends here, and it must not clear the pointers of the
    // client that is still in use.
    if (s_instance != this) return;
    s_instance = nullptr;
    Game_InfoProvider::ScoreUploadSender = nullptr;
    // A new slot has to be added to this list, or its request would go on after the client is
    // gone. The simple sends have no slot and are aborted from their own list.
    for (Slot* slot :
         {&m_login, &m_send, &m_challenges, &m_finished, &m_simpleRequest, &m_songBoard, &m_challengeBoard})
        if (slot->request) slot->request->Abort();
    for (auto& request : m_simpleSends) request->Abort();
}

void GameServerClient::Update()
{
    // The list is moved out before it runs, because a step may defer another one, and growing a
    // vector during the loop would break its iterators. Steps added meanwhile wait for the next
    // Update. The clear is there since a moved-from vector has no promised content.
    auto work = std::move(m_later);
    m_later.clear();
    for (auto& step : work) step();
}

// Ends whatever the slot holds and starts the new routine in its place. The old routine is stopped
// before its request is aborted, so it does not take the abort for a server failure and log or
// retry it. A routine must not restart its own slot, as that would stop the routine that is making
// the call.
void GameServerClient::Restart(Slot& slot, engine::Routine routine)
{
    if (slot.routine) StopCoroutine(slot.routine);
    if (slot.request && !slot.request->isDone()) slot.request->Abort();
    // Emptied before the start, so that this reset cannot wipe the request the new routine stores
    // in the slot.
    slot.request.reset();
    slot.routine = StartCoroutine(std::move(routine));
}

// Builds a request but does not send it, so callers can still change it and then have to call
// SendWebRequest. The path is appended to the API address, which the login sets. A form is encoded
// right here, so it need not outlive the call.
std::shared_ptr<engine::WebRequest> GameServerClient::Send(const std::string& method, const std::string& path,
                                                           const engine::WebForm* form, bool userAgent, bool cookie)
{
    auto request = std::make_shared<engine::WebRequest>(LMC::API + path, method);
    if (form) request->SetBody(form->Encode(), form->ContentType());
    const Settings& s = settings();
    request->SetTimeout(s.timeoutSeconds);
    request->SetMaxReplyBytes(s.maxReplyBytes);
    request->SetCaFile(s.caFile);
    if (userAgent) request->SetRequestHeader("User-Agent", GameServerProtocol::USER_AGENT);
    if (cookie) request->SetRequestHeader("Cookie", GameServerProtocol::CookieHeader(LMC::CONNECTION_COOKIE));
    return request;
}

// An empty text means success, and callers branch on just that. For failures below HTTP the
// request's own error is used, or the name of the result when there is none, so that the failure
// still has a text.
std::string GameServerClient::FailureOf(const engine::WebRequest& request)
{
    switch (request.result()) {
    case engine::WebResult::Success: return "";
    case engine::WebResult::ProtocolError: return "HTTP status " + std::to_string(request.responseCode());
    default: return request.error().empty() ? engine::ToString(request.result()) : request.error();
    }
}

// Makes a reply fit for the log by blanking the values of its top-level "key" and "cookie"
// entries, whatever their case: {"Key":"abc","id":1} becomes {"Key":"***","id":1}.
std::string GameServerClient::MaskedReply(const std::string& reply)
{
    // Parsing without exceptions gives a discarded value for bad text. That is not an object, so
    // it takes the plain-text path at the end, as does JSON of another kind, such as a list.
    auto j = nlohmann::ordered_json::parse(reply, nullptr, false);
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string key = Lower(it.key());
            if (key == "key" || key == "cookie") it.value() = "***";
        }
        return j.dump();
    }
    // Not JSON: nothing in it can be told apart, so only its start is kept.
    return reply.size() > 200 ? EscapedForLog(reply.substr(0, 200)) + "..." : EscapedForLog(reply);
}

// The id the server knows the player by, as text. The tests run in order and the first match
// decides, so the headset store goes before the arcade and Viveport ids. It is empty without a
// manager or when no test matches. The login sends this id and also derives the session key from
// it.
std::string GameServerClient::PlatformUserId()
{
    if (!Util_PlatformManager::s_instance) return "";
    if (Util_PlatformManager::CurrentVRPlatform() == PlatformStatus::VRPlatform::OCULUS)
        return std::to_string(Util_PlatformManager::MyID());
    if (Util_PlatformManager::IsForSpringVR()) return std::to_string(Util_PlatformManager::MySpringID());
    if (Util_PlatformManager::CurrentBoardPlatform() == PlatformStatus::LeaderboardPlatform::VIVEPORT)
        return Util_PlatformManager::MyViveportID();
    return "";
}

// --- login -----------------------------------------------------------------------------

void GameServerClient::TryAutethicantingTheUser()
{
    GameServerClient* self = s_instance;
    if (!self) return;
    // The status is 1 until the server's answer replaces it, so a failed login leaves it at 1.
    if (Game_InfoProvider::s_instance) Game_InfoProvider::s_instance->UserMultiplayerBanStatus = 1;
    self->Restart(self->m_login, self->DoUserAutenthication());
}

// The common end of every refused or failed login. With the key and the flag gone, the simple
// calls refuse to run. Completion is announced as it is after a good login, so whoever waits for
// it can go on offline.
void GameServerClient::FailLogin()
{
    LMC::SALTED_KEY.clear();
    IsConnectedToLeaderboardAPI = false;
    InGameChallenges = {};
    Game_InfoProvider::OnAuthenticationComplete();
}

// Checks the settings, sends the exchange form, derives the session key from the reply and goes on
// to the challenge lists. Each early exit passes through FailLogin, so completion is also reported
// when no request was made.
engine::Routine GameServerClient::DoUserAutenthication()
{
    const Settings& s = settings();
    std::string why;
    if (!GameServerProtocol::IsAcceptableBase(s.baseAddress, why)) {
        // No address at all is an offline game; another scheme is refused.
        if (!s.baseAddress.empty()) Log("Game server login refused: " + why);
        FailLogin();
        co_return;
    }
    if (s.exchangeSecret.empty()) {
        Log("Game server login refused: no exchange secret is set");
        FailLogin();
        co_return;
    }
    // Set before Send is called, because Send puts this address in front of its path.
    LMC::API = ApiOf(s.baseAddress);
    LMC::EXCHANGE_SECRET = s.exchangeSecret;

    // The login is tried without a platform manager too: the platform flags then keep their
    // defaults, and the id and the friends list are empty.
    const bool ready = Util_PlatformManager::s_instance != nullptr;
    GameServerProtocol::AuthPlatform p;
    if (ready) {
        const auto platform = Util_PlatformManager::CurrentVRPlatform();
        p.headsetStore = platform == PlatformStatus::VRPlatform::OCULUS;
        p.pcStore = platform == PlatformStatus::VRPlatform::STEAM;
        p.playStation = platform == PlatformStatus::VRPlatform::PLAYSTATION;
        p.arcade = Util_PlatformManager::IsForSpringVR();
        p.viveportStore = Util_PlatformManager::IsVIVEPORT();
        p.viveportBoard = Util_PlatformManager::CurrentBoardPlatform() == PlatformStatus::LeaderboardPlatform::VIVEPORT;
    }
    const std::string playerId = PlatformUserId();
    const std::string name = Util_PlatformManager::MyUserName();
    const auto form = GameServerProtocol::ExchangeForm(
        GameServerProtocol::AuthType(p), playerId, Util_PlatformManager::UserNonce(),
        ready ? Util_PlatformManager::MyFriendsList() : std::vector<std::string>{}, name);
    auto request = Send("POST", GameServerProtocol::EXCHANGE_PATH, &form, true, false);
    // Kept in the slot so that a new login or the end of the client can abort it.
    m_login.request = request;
    request->SendWebRequest();
    co_await request;

    // Read before the failure test, since the log lines for a failed exchange and for a reply
    // without a key both quote it, masked.
    const std::string reply = request->downloadHandler().text();
    if (const std::string cause = FailureOf(*request); !cause.empty()) {
        Log("The game server login exchange failed for " + name + ": " + cause + ", server response " +
            MaskedReply(reply));
        FailLogin();
        co_return;
    }
    const auto auth = LeaderboardAuthResponce::Parse(reply);
    if (!auth || auth->key.empty()) {
        Log("There was a error creating the salted key, server response " + MaskedReply(reply) +
            ", error the reply holds no key");
        FailLogin();
        co_return;
    }
    // Built from the exchange secret, the key in the reply and the same player id that went out in
    // the form. Uploads are encrypted with this key, so none can be prepared before this point.
    LMC::SALTED_KEY = GameServerProtocol::SessionKey(LMC::EXCHANGE_SECRET, auth->key, playerId);
    LMC::CONNECTION_COOKIE = auth->cookie;
    IsConnectedToLeaderboardAPI = true;
    if (Game_InfoProvider::s_instance)
        Game_InfoProvider::s_instance->UserMultiplayerBanStatus = auth->multiplayerBanned;
    // Completion is not reported here: it follows at the end of the second list request, when the
    // challenges are in place.
    GetChallenges();
}

// --- challenge lists --------------------------------------------------------------------

void GameServerClient::GetChallenges() { Restart(m_challenges, TryGetGameChallenges()); }

engine::Routine GameServerClient::TryGetGameChallenges()
{
    auto request = Send("GET", GameServerProtocol::CHALLENGES_PATH, nullptr, true, true);
    m_challenges.request = request;
    request->SendWebRequest();
    co_await request;
    const bool onStore = Util_PlatformManager::CurrentVRPlatform() == PlatformStatus::VRPlatform::OCULUS;
    // Emptied only once the answer is in, so the old list stays usable while the request runs.
    // After a failure the list is empty.
    InGameChallenges = {};
    if (const std::string cause = FailureOf(*request); !cause.empty()) {
        Log("There was a error getting the challenges list " + cause);
    } else {
        std::optional<std::vector<engine::Challenge>> store;
        // The getter goes through the manager object, hence the test. Without a manager the store
        // list stays unset, which differs from an empty one.
        if (Util_PlatformManager::s_instance) store = Util_PlatformManager::OculusChallenges();
        InGameChallenges = OrvexChallenges(request->downloadHandler().text(), store, onStore);
    }
    // Runs after a failure too, because the completion call sits at the end of that routine. It
    // has its own slot, so starting it does not stop this routine.
    Restart(m_finished, TryGetFinishedGameChallenges());
}

engine::Routine GameServerClient::TryGetFinishedGameChallenges()
{
    auto request = Send("GET", GameServerProtocol::FINISHED_CHALLENGES_PATH, nullptr, true, true);
    m_finished.request = request;
    request->SendWebRequest();
    co_await request;
    if (const std::string cause = FailureOf(*request); !cause.empty()) {
        Log("There was a error getting the finished challenges list " + cause);
    } else {
        const bool onStore = Util_PlatformManager::CurrentVRPlatform() == PlatformStatus::VRPlatform::OCULUS;
        // Adds to the lists the first request made, which is why the two requests run one after
        // the other and not side by side.
        InGameChallenges.SetFinishedChallenges(request->downloadHandler().text(), onStore);
    }
    // Reached with or without the finished list, so a failed download here does not keep the game
    // waiting.
    Game_InfoProvider::OnAuthenticationComplete();
}

// --- score upload -----------------------------------------------------------------------

LeaderboardUploadData GameServerClient::BuildSongUpload(const Game_InfoProvider& info)
{
    // Describes the play that just ended in two halves: which board it belongs to and how it went.
    // It reads live game state, so it has to be called before the next play changes the totals.
    LeaderboardUploadData d;
    LeaderboardInfo& i = d.LeaderboardInfo;
    // The board's name stands in when the song has no hash.
    i.SongHash = !info.LeaderboardHash.empty() ? info.LeaderboardHash : info.LeaderboardName;
    i.SongName = info.TrackName;
    i.SongAuthorName = info.Author;
    i.LevelAuthorName = info.IsCustomSong ? info.Beatmapper : "";
    i.Difficulty = static_cast<std::int32_t>(info.PlayDifficulty);
    const auto mode = Game_InfoProvider::ModifiersMode();
    // Both boxing modes share mode 1; every other mode is 0.
    i.Mode = mode == OrvexSettings::ModifiersMode::Boxing || mode == OrvexSettings::ModifiersMode::BoxingNormal ? 1 : 0;
    // The board's figure is the chart's note count, the highest combo it allows. The combo the
    // player reached goes into the score half below.
    i.MaxCombo = static_cast<std::int32_t>(info.NotesTotal);

    const PlayHitTotals& hits = Game_ScoreManager::CurrentPlayTotals;
    ScoreInfo& s = d.ScoreInfo;
    s.BaseScore =
        hits.packet.TotalPerfectNotesScore + hits.packet.TotalPoorNotesScore + hits.packet.TotalGoodNotesScore;
    s.NotesHit = hits.packet.TotalHittedNotes;
    s.Modifiers = GetModifiers(Game_InfoProvider::GetCurrentModifiersListSelected(true));
    // Shares run from 0 to 1 rather than to 100: 150 good notes of 200 give 0.75.
    s.GoodHitPercent = Share(static_cast<float>(hits.TotalNormalNotes), info.NotesTotal);
    s.PoorHitPercent = Share(static_cast<float>(hits.TotalBadNotes), info.NotesTotal);
    s.PerfectHitPercent = Share(static_cast<float>(hits.TotalPerfectNotes), info.NotesTotal);
    const float threshold = Game_InfoProvider::PunchIntesityThreshold;
    // The average is relative to the threshold and can pass 1: 30 against a threshold of 20 gives
    // 1.5. A threshold of 0 gives 0 instead of a division by zero.
    s.PunchIntensityAvg = threshold > 0.0f ? static_cast<double>(Game_InfoProvider::PuchForceAverage) / threshold : 0.0;
    s.MaxCombo = info.MaxCombo;
    s.HMD = HMD::Get();
    return d;
}

LeaderboardUploadData GameServerClient::BuildChallengeUpload(const Game_InfoProvider& info,
                                                             const OrvexChallenge& challenge)
{
    // The song upload is the base, so the player's results are the same in both. Only the fields
    // that name the board are replaced with the challenge's own, and the challenge id is added.
    LeaderboardUploadData d = BuildSongUpload(info);
    LeaderboardInfo& i = d.LeaderboardInfo;
    i.SongHash = challenge.LeaderboardHash;
    i.SongName = challenge.SongName;
    i.SongAuthorName = challenge.SongAuthorName;
    i.LevelAuthorName = "";
    i.Difficulty = challenge.Difficulty;
    i.Mode = challenge.Mode;
    i.Challenge = challenge.Id;
    return d;
}

void GameServerClient::SendScore(Game_InfoProvider& info, bool challenge)
{
    // Counted on entry, whichever upload follows. Retry compares the count before and after its
    // call to learn whether another try was started.
    ++m_senderCalls;
    // The song score of a challenge play resends itself alone, even while
    // the play is still marked a challenge.
    if (info.isOnUploadRetry && m_songAfterChallenge) {
        Restart(m_send, DoScoresUpload());
        return;
    }
    // A fresh upload, or a retry of the challenge score itself, is not the follow-up song score,
    // so the mark of an earlier play is removed.
    m_songAfterChallenge = false;
    Restart(m_send, challenge ? DoChallengeScoresUpload() : DoScoresUpload());
}

// Asks the game for another upload try, one step later. The wait is needed because the failed
// routine still occupies m_send, and SendScore would stop it in the middle of its work.
void GameServerClient::Retry(bool challenge)
{
    Later([this, challenge] {
        Game_InfoProvider* info = Game_InfoProvider::s_instance;
        if (!info) return;
        // If the count is 3 before the call and 4 after it, a new try is running and nothing more
        // is due. If it is still 3, no try was started.
        const int before = m_senderCalls;
        info->TrySendScoreToLeaderboard();
        // The challenge's retries are over (the limit, or no session): its
        // after-steps and the song score follow.
        if (challenge && m_senderCalls == before) {
            const auto& list = InGameChallenges.filteredChallengeList;
            if (CurrentSelectedChallengeIndex >= 0 &&
                static_cast<std::size_t>(CurrentSelectedChallengeIndex) < list.size()) {
                const OrvexChallenge& c = list[static_cast<std::size_t>(CurrentSelectedChallengeIndex)];
                AfterChallengeUpload(c.Id, c.OculusLeaderboard, info->CurrentScore);
            }
        }
    });
}

// Uploads the score of the song's own board, then hands it to the headset store. It serves plain
// plays, their retries and the song score that follows a challenge.
engine::Routine GameServerClient::DoScoresUpload()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) co_return;
    LeaderboardUploadData data;
    try {
        data = BuildSongUpload(*info);
    } catch (const std::exception& e) {
        Log("There was a error building score upload data  for the song " + info->TrackName + " - " + e.what());
        co_return;
    }
    // A play without points is not uploaded, and leaving here also skips the store's board.
    if (data.ScoreInfo.BaseScore < 1) co_return;
    const std::string cipher = GameServerProtocol::Encrypt(data.ToJson(), LMC::SALTED_KEY);
    // An empty cipher marks a failed encryption. It is not retried, as only a failed request leads
    // to Retry.
    if (cipher.empty()) {
        Log("There was a error uploading the score to the song " + info->TrackName);
        co_return;
    }
    engine::WebForm form;
    form.AddField("data", cipher);
    auto request = Send("POST", GameServerProtocol::UPLOAD_PATH, &form, true, !LMC::CONNECTION_COOKIE.empty());
    request->SetUseHttpContinue(false);
    m_send.request = request;
    request->SendWebRequest();
    co_await request;
    if (const std::string cause = FailureOf(*request); !cause.empty()) {
        Log("Error While Sending: " + cause + " " + request->downloadHandler().text());
        // In non-stop play a failed upload is dropped after the log line, so retries do not run
        // into the next song.
        if (!info->isOnNonStopPlay) {
            info->isOnUploadRetry = true;
            ++info->OnRetryAttemp;
            Retry(false);
        }
    }
    // While an upload retry is marked, the store's board is left alone.
    if (!info->isOnUploadRetry) TrySendScoresToOculus(info->CurrentScore);
}

// Uploads the score to the selected challenge's board. The song's own score does not go out beside
// it but follows from AfterChallengeUpload, since both use the m_send slot.
engine::Routine GameServerClient::DoChallengeScoresUpload()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) co_return;
    const auto& list = InGameChallenges.filteredChallengeList;
    if (CurrentSelectedChallengeIndex < 0 || static_cast<std::size_t>(CurrentSelectedChallengeIndex) >= list.size()) {
        Log("There was a error building score upload data for the Challenge  - no challenge is selected");
        co_return;
    }
    // A copy, not a reference: a new challenge list may arrive while the request is under way and
    // would replace the entry.
    const OrvexChallenge challenge = list[static_cast<std::size_t>(CurrentSelectedChallengeIndex)];
    LeaderboardUploadData data;
    try {
        data = BuildChallengeUpload(*info, challenge);
    } catch (const std::exception& e) {
        Log("There was a error building score upload data for the Challenge " + challenge.Name + " - " + e.what());
        co_return;
    }
    const std::string cipher = GameServerProtocol::Encrypt(data.ToJson(), LMC::SALTED_KEY);
    if (cipher.empty()) {
        Log("There was a error uploading the score to the Challenge " + challenge.Name);
        co_return;
    }
    engine::WebForm form;
    form.AddField("data", cipher);
    auto request = Send("POST", GameServerProtocol::UPLOAD_PATH, &form, true, !LMC::CONNECTION_COOKIE.empty());
    m_send.request = request;
    request->SendWebRequest();
    co_await request;
    if (const std::string cause = FailureOf(*request); !cause.empty()) {
        Log("Error While Sending: " + cause + " " + request->downloadHandler().text());
        if (!info->isOnNonStopPlay) {
            info->isOnUploadRetry = true;
            ++info->OnRetryAttemp;
            // Awaited: the song score goes once the challenge's retries have ended.
            Retry(true);
            co_return;
        }
    }
    const int score = info->CurrentScore;
    // Deferred, because the after-steps restart m_send, the slot this routine runs in. The
    // challenge and the score are captured by value, so they stay valid after the routine has
    // ended. In non-stop play a failed upload gets here too.
    Later([this, challenge, score] { AfterChallengeUpload(challenge.Id, challenge.OculusLeaderboard, score); });
}

// What follows a challenge upload once its tries are over, whether it succeeded or not: mark it as
// played, write the challenge's store board, then start the upload of the song score.
void GameServerClient::AfterChallengeUpload(int challengeId, const std::string& storeBoard, int score)
{
    InGameChallenges.SetChallengedAsPlayedByUser(challengeId);
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) return;
    if (Util_PlatformManager::CurrentVRPlatform() == PlatformStatus::VRPlatform::OCULUS && !storeBoard.empty() &&
        !info->IsCustomSong) {
        engine::StorePlatform::Instance().WriteLeaderboardEntry(storeBoard, score, "", false, [](const auto& reply) {
            if (reply.IsError()) Log("There was a error while saving oculus scores " + reply.error->message);
        });
    }
    // In party mode the challenge score is the last one sent; the song's own board gets none.
    if (info->orvexSettings && info->orvexSettings->OnPartyMode) return;
    // The song score has its own three tries.
    info->ClearRetryAttemps();
    // Tells SendScore that a retry from now on means the song score. Without it a failed song
    // upload would send the challenge score again.
    m_songAfterChallenge = true;
    Restart(m_send, DoScoresUpload());
}

// Writes the score to the store's board for the song. Nothing is sent on other platforms, for
// custom songs or when the song has no store board. A failure is logged and not retried.
void GameServerClient::TrySendScoresToOculus(int score)
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info || Util_PlatformManager::CurrentVRPlatform() != PlatformStatus::VRPlatform::OCULUS) return;
    if (info->IsCustomSong || info->OculusLeaderboardName.empty()) return;
    engine::StorePlatform::Instance().WriteLeaderboardEntry(
        info->OculusLeaderboardName, score, "", false, [](const auto& reply) {
            if (reply.IsError()) Log("There was a error while saving oculus scores " + reply.error->message);
        });
}

// --- simple calls --------------------------------------------------------------------

namespace {

// Shared by the example data and both tests, so the get test asks for the same board the send test
// writes to.
constexpr const char* SIMPLE_DEMO_HASH = "5f2c8e1a9b7d4c3e6f0a1b2c3d4e5f60718293a4b5c6d7e8f9a0b1c2d3e4f5a6";

}  // namespace

// The headsets each board query here asks for. A headset added to HMD has to be listed here as
// well before the queries include it.
std::vector<std::int32_t> GameServerClient::AllBoardHeadsets()
{
    return {HMD::Unknown, HMD::CV1,   HMD::Vive,   HMD::VivePro, HMD::Windows, HMD::RiftS,
            HMD::Quest,   HMD::Index, HMD::Cosmos, HMD::Quest2,  HMD::Pico,    HMD::Nolo};
}

LeaderboardUploadData GameServerClient::GetExampleData()
{
    LeaderboardUploadData d;
    // The values are matched to the fields by position. Many neighbours are plain integers, so a
    // field moved in the struct would shift values here without an error from the compiler.
    d.LeaderboardInfo = {SIMPLE_DEMO_HASH,
                         "Simple Score Demo",
                         "",
                         SIMPLE_AUTHOR,
                         SIMPLE_AUTHOR,
                         0,
                         static_cast<std::int32_t>(LeaderboardInfo::SongDifficulty::Master),
                         static_cast<std::int32_t>(LeaderboardInfo::PlayMode::Rhythm),
                         0,
                         100,
                         0};
    // The three shares, 0.2, 0.1 and 0.7, add up to 1, as they do for a play in which each of the
    // notes was hit.
    d.ScoreInfo = {1000, 100,        static_cast<std::int32_t>(LeaderboardModifier::NJS3x), 0.2, 0.1, 0.7, 0,
                   100,  HMD::Quest2};
    return d;
}

// The message is taken by value because the routine outlives the caller's text.
engine::Routine GameServerClient::ReportLater(std::string message)
{
    // Waiting a frame means the error is never raised inside the call that caused it, so listeners
    // added right after that call still hear it.
    co_await engine::NextFrame{};
    // Stored before the event is raised, so a listener can read it from the client as well.
    LeaderboardRequestErrorMessage = message;
    OnSimpleLeaderboardRequestError.Raise(message);
    Log(message);
}

// Runs outside the slots, so a new request does not cancel a report that is still waiting for its
// frame.
void GameServerClient::ReportSimpleError(const std::string& message) { StartCoroutine(ReportLater(message)); }

void GameServerClient::TrySendSimpleScoreToLeaderboard(const std::string& name, const std::string& hash, int score)
{
    try {
        // The hash comes first in the record although the name comes first in the parameters; both
        // are strings, so a swap would compile.
        LeaderboardInfo info{hash,
                             name,
                             "",
                             SIMPLE_AUTHOR,
                             SIMPLE_AUTHOR,
                             0,
                             static_cast<std::int32_t>(LeaderboardInfo::SongDifficulty::Easy),
                             static_cast<std::int32_t>(LeaderboardInfo::PlayMode::Rhythm),
                             0,
                             1,
                             0};
        // A bare score has no notes behind it, so it is sent as a play of one note: one hit, a
        // combo of one and a single share of 1.0.
        ScoreInfo scoreInfo{score, 1, 0, 1.0, 0.0, 0.0, 0.0, 1, HMD::Get()};
        TrySendSimpleScoreToLeaderboard(info, scoreInfo);
    } catch (const std::exception& e) {
        ReportSimpleError(std::string("TrySendSimpleScoreToLeaderboard Error: There was a error building score upload "
                                      "data  for the song ") +
                          e.what());
    }
}

void GameServerClient::TrySendSimpleScoreToLeaderboard(const LeaderboardInfo& info, const ScoreInfo& score)
{
    // Both are needed: the nonce is the user's proof and the key encrypts the data. The refusal
    // reaches the caller through the error event, not as a return value.
    if (Util_PlatformManager::UserNonce().empty() || LMC::SALTED_KEY.empty()) {
        ReportSimpleError("TrySendSimpleScoreToLeaderboard Error: User is not connected to leaderboard api");
        return;
    }
    LeaderboardUploadData data;
    data.LeaderboardInfo = info;
    data.ScoreInfo = score;
    // Started without a slot, so several scores can be on their way at once and a new one does not
    // cancel the last. The routine owns its data.
    StartCoroutine(SimpleLeaderboardSent(std::move(data)));
}

engine::Routine GameServerClient::SimpleLeaderboardSent(LeaderboardUploadData data)
{
    const std::string cipher = GameServerProtocol::Encrypt(data.ToJson(), LMC::SALTED_KEY);
    if (cipher.empty()) {
        ReportSimpleError("SimpleLeaderboardSent error:");
        co_return;
    }
    engine::WebForm form;
    form.AddField("data", cipher);
    auto request = Send("POST", GameServerProtocol::UPLOAD_PATH, &form, false, true);
    // Listed while it runs, so that OnDestroy can abort it. The entry is removed as soon as the
    // answer is in, before the result is looked at.
    m_simpleSends.push_back(request);
    request->SendWebRequest();
    co_await request;
    std::erase(m_simpleSends, request);
    if (const std::string cause = FailureOf(*request); !cause.empty()) {
        ReportSimpleError("SimpleLeaderboardSent error: " + cause);
        co_return;
    }
    OnSimpleLeaderboardRequestCompleted.Raise();
}

void GameServerClient::TryGetSimpleLeaderboard(const std::string& hash)
{
    if (!IsConnectedToLeaderboardAPI) {
        ReportSimpleError("TryGetSimpleLeaderboard error: User is not connected to leaderboard api");
        return;
    }
    // The last error and result are cleared before the new request, so old data is not taken for
    // its answer. A second call replaces a running one, and the first then raises neither event.
    LeaderboardRequestErrorMessage.clear();
    SimpleLeaderBoardRequestResult = nullptr;
    Restart(m_simpleRequest, SimpleLeaderboardRequest(hash));
}

engine::Routine GameServerClient::SimpleLeaderboardRequest(std::string hash)
{
    auto request = QueryBoard(GameServerProtocol::BoardKind::Global, hash, 0, 0, -1, AllBoardHeadsets());
    m_simpleRequest.request = request;
    co_await request;
    std::string cause = FailureOf(*request);
    nlohmann::json reply;
    if (cause.empty()) {
        // Bad text gives a discarded value instead of an exception. That fails the object test, so
        // broken text and a reply of the wrong shape are reported alike.
        reply = nlohmann::json::parse(request->downloadHandler().text(), nullptr, false);
        if (!reply.is_object()) cause = "the reply is not a leaderboard";
    }
    if (!cause.empty()) {
        ReportSimpleError("SimpleLeaderboardRequest error: " + cause);
        co_return;
    }
    // Stored before the event is raised, because the event has no arguments and its listeners read
    // the result from the client.
    SimpleLeaderBoardRequestResult = std::move(reply);
    OnSimpleLeaderboardRequestCompleted.Raise();
}

void GameServerClient::TestSimpleScoreSend()
{
    Log("Starting TestSimpleScoreSend...");
    OnSimpleLeaderboardRequestCompleted.Add([] { Log("TestSimpleScoreSend - Completed!"); });
    OnSimpleLeaderboardRequestError.Add(
        [](const std::string& message) { Log("There was a error in TestSimpleScoreSend: " + message); });
    TrySendSimpleScoreToLeaderboard("Simple Score Demo", SIMPLE_DEMO_HASH, 10);
}

void GameServerClient::TestSimpleScoreGet()
{
    OnSimpleLeaderboardRequestCompleted.Add([] {
        // The events are static and can outlive the client, so the listener looks it up again
        // instead of holding a pointer to it.
        if (s_instance)
            Log("TestSimpleScoreGet - Completed! Score is " + s_instance->SimpleLeaderBoardRequestResult.dump(4));
    });
    OnSimpleLeaderboardRequestError.Add(
        [](const std::string& message) { Log("There was a error in TestSimpleScoreGet: " + message); });
    TryGetSimpleLeaderboard(SIMPLE_DEMO_HASH);
}

// Unlike Send, this also starts the request, so callers only store it and wait. No user agent
// header is set, but the session cookie is.
std::shared_ptr<engine::WebRequest> GameServerClient::QueryBoard(GameServerProtocol::BoardKind kind,
                                                                 const std::string& songId, int mode, int difficulty,
                                                                 int modifiers,
                                                                 const std::vector<std::int32_t>& headsets)
{
    const std::string url = GameServerProtocol::BoardUrl(LMC::API, kind, songId, mode, difficulty, modifiers, headsets);
    // BoardUrl returns the whole address while Send adds the API part itself, so that part is cut
    // off first; otherwise it would stand there twice.
    auto request = Send("GET", url.substr(LMC::API.size()), nullptr, false, true);
    request->SendWebRequest();
    return request;
}

// --- board downloads ------------------------------------------------------------------

void GameServerClient::DownloadBoard(BoardSlot slot, float wait, BoardRequest request,
                                     std::function<void(BoardDownload)> done)
{
    // A new download for the same slot replaces the running one, whose callback is then not
    // called. The song and the challenge board have separate slots and do not disturb each other.
    Restart(BoardSlotOf(slot), BoardDownloadRoutine(slot, wait, std::move(request), std::move(done)));
}

// Works like Restart without a successor. The callback of the stopped download is not called, so
// the caller has to reset its own waiting state.
void GameServerClient::StopBoardDownload(BoardSlot slot)
{
    Slot& s = BoardSlotOf(slot);
    if (s.routine) StopCoroutine(s.routine);
    if (s.request && !s.request->isDone()) s.request->Abort();
    s.request.reset();
    s.routine = {};
}

bool GameServerClient::IsDownloadingBoard(BoardSlot slot) const
{
    const Slot& s = slot == BoardSlot::Song ? m_songBoard : m_challengeBoard;
    // Asks the routine and not the request, so the delay before the request counts as downloading
    // too.
    return s.routine.running();
}

engine::Routine GameServerClient::BoardDownloadRoutine(BoardSlot slot, float wait, BoardRequest board,
                                                       std::function<void(BoardDownload)> done)
{
    // A download replaced during this delay never reaches the server, so when boards are switched
    // quickly only the last choice costs a request.
    if (wait > 0.0f) co_await engine::WaitForSeconds{wait};
    auto request =
        QueryBoard(board.kind, board.songId, board.mode, board.difficulty, board.modifiers, AllBoardHeadsets());
    BoardSlotOf(slot).request = request;
    co_await request;
    // The slot lets go of the finished request, while the local pointer keeps it alive for the
    // reads below.
    BoardSlotOf(slot).request.reset();
    // The board's address without the headsets, to name it in the log.
    std::string what =
        GameServerProtocol::BoardUrl("", board.kind, board.songId, board.mode, board.difficulty, board.modifiers, {});
    // The address needs a '?' here: without one, find returns npos and erase throws.
    what.erase(what.find('?'));
    BoardDownload result;
    // A 403 is told apart from the other statuses and reported like a lost connection. So a
    // timeout and a 403 both give ConnectionError, while a 404 or a 500 gives Failed.
    const bool refused = request->result() == engine::WebResult::ProtocolError && request->responseCode() == 403;
    if (const std::string cause = FailureOf(*request); !cause.empty()) {
        Log("The leaderboard " + what + " could not be downloaded: " + cause);
        const bool network = request->result() != engine::WebResult::ProtocolError;
        result.outcome = network || refused ? BoardDownload::Outcome::ConnectionError : BoardDownload::Outcome::Failed;
    } else {
        // Parse throws on a reply it cannot use. Caught here, that becomes a Failed outcome, so
        // the caller still gets its answer.
        try {
            result.board = RequestLeaderboard::Parse(request->downloadHandler().text());
            result.outcome = BoardDownload::Outcome::Board;
        } catch (const std::exception& e) {
            Log("The leaderboard " + what + " could not be read: " + serverjson::ReadFailure(e));
            result.outcome = BoardDownload::Outcome::Failed;
        }
    }
    // Called once, as the last step, for success and failure alike; an empty callback is allowed.
    if (done) done(std::move(result));
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::GameServerClient);
