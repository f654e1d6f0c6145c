#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/web/WebRequest.h"
#include "online/server/BoardRecords.h"
#include "online/server/GameServerProtocol.h"
#include "online/server/OrvexChallenge.h"
#include "state/ScoreSender.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvex {

class Game_InfoProvider;

// The client side of the game server: the login exchange at start-up, the
// challenge lists, the finished play's encrypted score upload with its
// retries, the headset store's boards, and the board query. One persistent
// object; each kind of request has one routine, and starting it again stops
// the running one and aborts its request.
//
// A bad answer (refused connection, HTTP error status, time-out, a reply that
// is not the JSON expected or over the size limit) writes one error-log line
// naming the request and the cause, then takes the failure path: the login
// clears the session key and ends with empty challenge lists; the lists stay
// empty; an upload retries. No line holds the session key, the cookie, the
// user proof, the secret or an upload's plain text.
class GameServerClient : public engine::Behaviour, public ScoreSender {
public:
    static constexpr const char* OBJECT_NAME = "[GameServerClient]";

    struct Settings {
        // The server's base address, https only ($ORVEX_GAME_SERVER, --game-server).
        std::string baseAddress;
        // $ORVEX_EXCHANGE_SECRET, or the first line of the file $ORVEX_EXCHANGE_SECRET_FILE.
        std::string exchangeSecret;
        // Certificates to trust for the server ($ORVEX_CA_FILE, --ca-file); "" the system's.
        std::string caFile;
        double timeoutSeconds = 15.0;
        std::uint64_t maxReplyBytes = 1024 * 1024;
        static Settings FromEnvironment();
    };
    // Read by every request; an engine reset restores the defaults.
    static Settings& settings();

    static inline GameServerClient* s_instance = nullptr;

    // The persistent object, in the scene being built; it links the login
    // and upload hooks of the state while it lives.
    static GameServerClient* Build();

    // --- state ---
    bool IsConnectedToLeaderboardAPI = false;
    OrvexChallenges InGameChallenges;
    // Index into the filtered list of the challenge being played; -1 none.
    int CurrentSelectedChallengeIndex = -1;

    // --- operations ---
    // Stops a running login, sets the ban status to 1 and starts the exchange.
    static void TryAutethicantingTheUser();
    // Restarts the challenge list, then the finished list, then ends the login.
    void GetChallenges();
    // As the state's score sender: the challenge upload or the song score.
    void SendScore(Game_InfoProvider& info, bool challenge) override;
    // On the headset store, a built-in song's store board gets the score.
    static void TrySendScoresToOculus(int score);

    // The platform user id the server knows the player by.
    static std::string PlatformUserId();
    // The upload record of the finished play (the song score), and of the
    // play of a challenge. Shares of a chart without notes are 0.
    static LeaderboardUploadData BuildSongUpload(const Game_InfoProvider& info);
    static LeaderboardUploadData BuildChallengeUpload(const Game_InfoProvider& info, const OrvexChallenge& challenge);
    // The reply with the values of "key" and "cookie" masked, for the log.
    static std::string MaskedReply(const std::string& reply);
    // --- simple calls, for callers that bring their own song data ---
    static inline engine::Event<> OnSimpleLeaderboardRequestCompleted;
    static inline engine::Event<const std::string&> OnSimpleLeaderboardRequestError;
    std::string LeaderboardRequestErrorMessage;
    // The last simple board query's reply (RequestLeaderboard); null until one succeeded.
    nlohmann::json SimpleLeaderBoardRequestResult;
    static constexpr const char* SIMPLE_AUTHOR = "Orvex Tullas Engine";
    // Uploads a score of 1 note on Easy under the hash (no "User-Agent"; a
    // send in flight is not stopped).
    void TrySendSimpleScoreToLeaderboard(const std::string& name, const std::string& hash, int score);
    void TrySendSimpleScoreToLeaderboard(const LeaderboardInfo& info, const ScoreInfo& score);
    // The global board of the hash, every modifier combined, rhythm, Easy.
    void TryGetSimpleLeaderboard(const std::string& hash);
    void TestSimpleScoreSend();
    void TestSimpleScoreGet();
    // A fixed sample record (Master, rhythm, triple speed).
    static LeaderboardUploadData GetExampleData();
    // The twelve headsets a board asks for: Unknown to Nolo.
    static std::vector<std::int32_t> AllBoardHeadsets();

    // What a board download ends with: the board, a connection error (a network
    // error or 403: the panels show their connection-error view) or another
    // failure (a bad status or a reply that does not read: the board stays empty).
    struct BoardDownload {
        enum class Outcome { Board, ConnectionError, Failed };
        Outcome outcome = Outcome::Failed;
        RequestLeaderboard board;
    };
    struct BoardRequest {
        GameServerProtocol::BoardKind kind = GameServerProtocol::BoardKind::Global;
        std::string songId;
        int mode = 0;
        int difficulty = 0;
        int modifiers = 0;
    };
    // The song boards and the challenge boards have one download each.
    enum class BoardSlot { Song, Challenge };
    // Waits `wait` seconds (scaled time), then asks for the board of every
    // headset and hands `done` what came of it. Starting one stops the running
    // download of the slot and aborts its request; a stopped one never calls
    // `done`. A failure writes one line with the board and the cause (never the reply).
    void DownloadBoard(BoardSlot slot, float wait, BoardRequest request, std::function<void(BoardDownload)> done);
    void StopBoardDownload(BoardSlot slot);
    bool IsDownloadingBoard(BoardSlot slot) const;

    // A board query; `done` gets the request once it is done.
    std::shared_ptr<engine::WebRequest> QueryBoard(GameServerProtocol::BoardKind kind, const std::string& songId,
                                                   int mode, int difficulty, int modifiers,
                                                   const std::vector<std::int32_t>& headsets);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Slot {
        engine::RoutineHandle routine;
        std::shared_ptr<engine::WebRequest> request;
    };
    void Restart(Slot& slot, engine::Routine routine);
    // Runs `work` at the next Update, outside the routine that asks for it.
    void Later(std::function<void()> work) { m_later.push_back(std::move(work)); }
    static std::shared_ptr<engine::WebRequest> Send(const std::string& method, const std::string& path,
                                                    const engine::WebForm* form, bool userAgent, bool cookie);
    // "" for a request that succeeded, else its cause.
    static std::string FailureOf(const engine::WebRequest& request);

    engine::Routine DoUserAutenthication();
    void FailLogin();
    engine::Routine TryGetGameChallenges();
    engine::Routine TryGetFinishedGameChallenges();
    engine::Routine DoScoresUpload();
    engine::Routine DoChallengeScoresUpload();
    // After the challenge upload and its retries: the challenge is joined, its
    // store board written and the song score sent.
    void AfterChallengeUpload(int challengeId, const std::string& storeBoard, int score);
    void Retry(bool challenge);
    // One frame later: the message is kept, the error event raised and the line logged.
    void ReportSimpleError(const std::string& message);
    engine::Routine SimpleLeaderboardSent(LeaderboardUploadData data);
    engine::Routine SimpleLeaderboardRequest(std::string hash);
    engine::Routine ReportLater(std::string message);
    engine::Routine BoardDownloadRoutine(BoardSlot slot, float wait, BoardRequest board,
                                         std::function<void(BoardDownload)> done);

    Slot m_login, m_send, m_challenges, m_finished, m_simpleRequest, m_songBoard, m_challengeBoard;
    Slot& BoardSlotOf(BoardSlot slot) { return slot == BoardSlot::Song ? m_songBoard : m_challengeBoard; }
    std::vector<std::shared_ptr<engine::WebRequest>> m_simpleSends;
    std::vector<std::function<void()>> m_later;
    // The song score of a challenge play is being sent: its retries resend it alone.
    bool m_songAfterChallenge = false;
    int m_senderCalls = 0;
};

}  // namespace orvex
