#include "online/server/Util_LeaderboardManager.h"

#include "engine/core/Application.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/RoomService.h"
#include "engine/services/StorePlatform.h"
#include "engine/util/Unicode.h"
#include "engine/web/WebRequest.h"
#include "online/platform/Util_PlatformManager.h"
#include "state/CurrentSongState.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"

#include <unicode/datefmt.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <fstream>

namespace orvex {

namespace {

using namespace leaderboards::utils;
using Manager = Util_LeaderboardManager;

void Log(const std::string& line) { ErrorLogWriter::WriteToLogFile(line); }

std::string FirstLine(const char* file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    return line;
}

bool OnStore() { return Util_PlatformManager::CurrentVRPlatform() == PlatformStatus::VRPlatform::OCULUS; }

bool PartyMode()
{
    const InfoProviderRecords* info = InfoProviderRecords::Current();
    return info && info->orvexSettings && info->orvexSettings->OnPartyMode;
}

bool InRealtimeRoom() { return engine::RoomService::Instance().inRoom(); }

int Difficulty() { return static_cast<int>(InfoProviderSettings::CurrentDifficultyS()); }

int CurrentModifierCode()
{
    return Manager::ModifierCode(ModifierSelection::ModifiersMode(), ModifierSelection::ModfierSubMode());
}

std::string Joined(std::initializer_list<std::string> parts)
{
    std::string text;
    for (const auto& p : parts) {
        if (!text.empty()) text += '-';
        text += p;
    }
    return text;
}

std::string FailureOf(const engine::WebRequest& request)
{
    switch (request.result()) {
    case engine::WebResult::Success: return "";
    case engine::WebResult::ProtocolError: return "HTTP status " + std::to_string(request.responseCode());
    default: return request.error().empty() ? engine::ToString(request.result()) : request.error();
    }
}

}  // namespace

// --- settings ---------------------------------------------------------------------

Manager::Settings Manager::Settings::FromEnvironment()
{
    Settings s;
    if (const char* v = std::getenv("ORVEX_BOARD_SERVICE")) s.baseAddress = v;
    if (const char* v = std::getenv("ORVEX_BOARD_SERVICE_SALT"); v && *v)
        s.salt = v;
    else if (const char* file = std::getenv("ORVEX_BOARD_SERVICE_SALT_FILE"); file && *file)
        s.salt = FirstLine(file);
    if (const char* v = std::getenv("ORVEX_CA_FILE")) s.caFile = v;
    return s;
}

Manager::Settings& Manager::settings()
{
    static Settings s = Settings::FromEnvironment();
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Runtime::AddResetHandler([] { s = Settings::FromEnvironment(); });
    }
    return s;
}

// --- tokens -----------------------------------------------------------------------

std::string Manager::sha256_hash(const std::string& value) { return InfoProviderStatics::sha256_hash(value); }

int Manager::ModifierCode(OrvexSettings::ModifiersMode mode, int subMode)
{
    const bool withSubMode = subMode >= 1;
    if (mode == OrvexSettings::ModifiersMode::Normal || mode == OrvexSettings::ModifiersMode::Challenge)
        return withSubMode ? 3 : 1;
    return withSubMode ? 2 : 5;
}

std::string Manager::ListToken(const std::string& salt, const std::string& board, int difficulty, int modifier,
                               const std::string& date)
{
    return sha256_hash(Joined({salt, board, std::to_string(difficulty), std::to_string(modifier), date}));
}

std::string Manager::UpdateToken(const std::string& salt, const std::string& board, const std::string& username,
                                 int difficulty, int modifier, int platform, int score, const std::string& date)
{
    return sha256_hash(Joined({salt, board, username, std::to_string(difficulty), std::to_string(modifier),
                               std::to_string(platform), std::to_string(score), date}));
}

std::string Manager::ShortDate(std::chrono::system_clock::time_point when, const std::string& culture)
{
    const icu::Locale locale = culture.empty() ? icu::Locale::getRoot() : icu::Locale::createCanonical(culture.c_str());
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    if (!format) return "";
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    icu::UnicodeString text;
    format->format(static_cast<UDate>(ms), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string Manager::Today()
{
    const Settings& s = settings();
    if (s.today) return s.today();
    return ShortDate(std::chrono::system_clock::now(), engine::unicode::currentCulture());
}

// --- life -------------------------------------------------------------------------

Manager::Util_LeaderboardManager(std::string boardName, engine::Behaviour& host, HighScoreCallback highScores,
                                 FriendsCallback friends)
    : leaderBoardName(std::move(boardName)),
      m_host(host),
      m_highScoreCallback(std::move(highScores)),
      m_highScoreFriendsCallback(std::move(friends))
{
}

Manager::~Util_LeaderboardManager()
{
    *m_alive = false;
    for (auto& routine : m_routines)
        if (routine) m_host.StopCoroutine(routine);
    for (auto& request : m_requests)
        if (!request->isDone()) request->Abort();
}

std::shared_ptr<engine::WebRequest> Manager::Post(const std::string& path, std::string json)
{
    const Settings& s = settings();
    std::string base = s.baseAddress;
    while (!base.empty() && base.back() == '/') base.pop_back();
    auto request = std::make_shared<engine::WebRequest>(base + path, "POST");
    request->SetBody(std::move(json), "application/json");
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetTimeout(s.timeoutSeconds);
    request->SetMaxReplyBytes(s.maxReplyBytes);
    request->SetCaFile(s.caFile);
    std::erase_if(m_requests, [](const auto& r) { return r->isDone(); });
    m_requests.push_back(request);
    return request;
}

void Manager::Report(bool hasError)
{
    static const LeaderboardRows none;
    if (m_highScoreCallback)
        m_highScoreCallback(m_highScores ? *m_highScores : none, m_highScoresUser ? *m_highScoresUser : none,
                            m_highScoresFriends ? *m_highScoresFriends : none, hasError);
}

// --- list -------------------------------------------------------------------------

engine::Routine Manager::GetGlobarLeaderboard()
{
    const std::string date = Today();
    if (m_highScores) {
        co_await engine::NextFrame{};
        co_return;
    }
    m_highScores.emplace();
    m_highScoresUser.emplace();
    const bool hasState = InfoProviderStatics::s_instance != nullptr;
    if (hasState && PartyMode()) {
        // The party board is kept on this machine: it stands for all three lists.
        LeaderboardRows party;
        if (auto rows =
                CurrentSongState::GetScoreParty(leaderBoardName + "-" + CurrentSongState::PartyModeDifficulty()))
            for (const auto& [key, row] : *rows) party.emplace(key, row);
        *m_highScores = party;
        *m_highScoresUser = party;
        m_highScoresFriends = party;
        Report(false);
        co_return;
    }
    if (!hasState || !InfoProviderStatics::HasInternetConection) {
        co_await engine::NextFrame{};
        Report(true);
        co_return;
    }
    const Settings& s = settings();
    if (!s.baseAddress.starts_with("https://")) {
        co_await engine::NextFrame{};
        Log("Leaderboards error the board service address is not set to an https address");
        Report(true);
        co_return;
    }

    PostParamsList body;
    body.difficulty = Difficulty();
    body.username = Util_PlatformManager::MyUserName();
    body.date = date;
    body.modifier = CurrentModifierCode();
    body.TOKEN = ListToken(s.salt, leaderBoardName, body.difficulty, body.modifier, date);
    auto request = Post("/list/" + leaderBoardName, engine::json::write(body, engine::json::Indent::Compact));
    request->SendWebRequest();
    co_await request;

    if (const std::string cause = FailureOf(*request); !cause.empty()) {
        Log("Leaderboards error " + cause);
        Report(true);
        co_return;
    }
    engine::json::ParseError where;
    auto parsed = engine::json::parse(request->downloadHandler().text(), &where);
    ScoresStruct answer;
    if (!parsed || !parsed->is_object() || !engine::json::fromJson(*parsed, answer)) {
        // A reply that cannot be read is a failed request, not an empty board.
        Log(leaderBoardName + " - Leaderboards error the reply is not readable at byte " + std::to_string(where.byte));
        m_highScores->clear();
        m_highScoresUser->clear();
        Report(true);
        co_return;
    }
    if (!answer.errors.empty()) {
        Log(leaderBoardName + " - Leaderboards error " + answer.errors.front());
    } else {
        for (std::size_t k = 0; k < answer.data.scores.size(); ++k)
            m_highScores->emplace(static_cast<std::int32_t>(k), answer.data.scores[k]);
        for (std::size_t k = 0; k < answer.data.user.size(); ++k)
            m_highScoresUser->emplace(static_cast<std::int32_t>(k), answer.data.user[k]);
    }
    if (!InRealtimeRoom()) QueryHighScoreLeaderboard();
    Report(false);
}

// --- store ------------------------------------------------------------------------

void Manager::CheckForUpdates()
{
    if (!m_highScores) QueryOculusBoards(LeaderboardType::GLOBAL);
}

void Manager::QueryHighScoreLeaderboard()
{
    if (!m_highScoresFriends) m_highScoresFriends.emplace();
    switch (Util_PlatformManager::CurrentVRPlatform()) {
    case PlatformStatus::VRPlatform::OCULUS: QueryOculusBoards(LeaderboardType::FRIENDS); break;
    case PlatformStatus::VRPlatform::STEAM: break;
    default:
        if (m_highScoreFriendsCallback) m_highScoreFriendsCallback(*m_highScoresFriends, false);
        break;
    }
}

void Manager::QueryOculusBoards(LeaderboardType type)
{
    CurrentLookUpType = type;
    if (leaderBoardName == "TOP_SCORE") {
        if (m_highScoreFriendsCallback) m_highScoreFriendsCallback(LeaderboardRows{}, false);
        return;
    }
    auto& map = type == LeaderboardType::GLOBAL ? m_highScores
                : type == LeaderboardType::USER ? m_highScoresUser
                                                : m_highScoresFriends;
    map.emplace();
    engine::LeaderboardQuery query;
    query.limit = STORE_PAGE_SIZE;
    query.filter =
        type == LeaderboardType::FRIENDS ? engine::LeaderboardFilter::Friends : engine::LeaderboardFilter::None;
    query.startAt =
        type == LeaderboardType::USER ? engine::LeaderboardStart::CenteredOnViewer : engine::LeaderboardStart::Top;
    ReadPage(type, leaderBoardName + "-" + CurrentSongState::PartyModeDifficulty(), query);
}

void Manager::ReadPage(LeaderboardType type, std::string board, engine::LeaderboardQuery query)
{
    std::weak_ptr<bool> alive = m_alive;
    engine::StorePlatform::Instance().GetLeaderboardEntries(
        board, query, [this, alive, type, board, query](const engine::PlatformReply<engine::LeaderboardPage>& reply) {
            if (alive.expired()) return;
            if (reply.IsError()) {
                steamLeaderboardUp = false;
                FinishLookUp(type);
                return;
            }
            auto& map = type == LeaderboardType::GLOBAL ? *m_highScores
                        : type == LeaderboardType::USER ? *m_highScoresUser
                                                        : *m_highScoresFriends;
            for (const auto& entry : reply.data.entries) map.emplace(static_cast<std::int32_t>(map.size()), entry);
            // A full page from the top may have another after it; a centred read is one page.
            if (query.startAt == engine::LeaderboardStart::Top &&
                static_cast<int>(reply.data.entries.size()) == query.limit) {
                engine::LeaderboardQuery next = query;
                next.afterRank = reply.data.entries.back().rank;
                ReadPage(type, board, next);
                return;
            }
            steamLeaderboardUp = true;
            FinishLookUp(type);
        });
}

void Manager::FinishLookUp(LeaderboardType type)
{
    switch (type) {
    case LeaderboardType::GLOBAL: QueryOculusBoards(LeaderboardType::USER); break;
    case LeaderboardType::USER: QueryOculusBoards(LeaderboardType::FRIENDS); break;
    case LeaderboardType::FRIENDS:
        if (m_highScoreFriendsCallback) m_highScoreFriendsCallback(*m_highScoresFriends, false);
        break;
    }
}

// --- submit -----------------------------------------------------------------------

void Manager::SubmitMatchScores(std::uint32_t score, const PostParamsUpdate& extra)
{
    const CurrentSongState* info = CurrentSongState::Current();
    if (score == 0 || !OnStore() || !info || info->IsCustomSong) return;
    engine::StorePlatform::Instance().WriteLeaderboardEntry(
        leaderBoardName + "-" + CurrentSongState::PartyModeDifficulty(), score,
        engine::json::write(extra, engine::json::Indent::Compact), false, [](const engine::PlatformReply<bool>& reply) {
            if (reply.IsError()) engine::Log::Error("Leaderboard can't be summited");
        });
}

void Manager::SubmitMatchScoresGlobal(std::uint32_t score, const ScoreFlags& f)
{
    if (PartyMode()) {
        ScoreUser row;
        row.username = InfoProviderStatics::PartyModeUserName;
        row.score = static_cast<std::int32_t>(score);
        row.wasPerfect = f.wasPerfect;
        row.usingAccuracy = f.usingAccuracy;
        row.usingBoxing = f.usingBoxing;
        row.usingHolo = f.usingHolo;
        row.usingMirror = f.usingGridScale;
        row.usingGridScale = f.usingGridScale;
        row.usingNofail = f.usingNofail;
        row.usingSpeed = f.usingSpeed;
        row.usingNotesize = f.usingNotesize;
        row.usingObstacles = f.usingObstacles;
        row.usingOnelife = f.usingEnergy;
        row.usingRainbow = f.usingRainbow;
        row.usingCollSize = f.usingCollSize;
        row.mapperWinner = f.mapperWinner;
        row.streamerWinner = f.streamerWinner;
        row.timeStamp =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        CurrentSongState::UpdateScoreParty(leaderBoardName + "-" + CurrentSongState::PartyModeDifficulty(), row);
        InfoProviderStatics::PartyModeUserLastScore = row.score;
        InfoProviderStatics::PartyModeUserLastTimeStamp = row.timeStamp;
        return;
    }
    const Settings& s = settings();
    PostParamsUpdate body;
    body.username = Util_PlatformManager::MyUserName();
    body.difficulty = Difficulty();
    body.modifier = CurrentModifierCode();
    body.platform = static_cast<int>(Util_PlatformManager::CurrentBoardPlatform());
    body.score = static_cast<std::int32_t>(score);
    body.date = Today();
    body.wasPerfect = f.wasPerfect;
    body.usingAccuracy = f.usingAccuracy;
    body.usingBoxing = f.usingBoxing;
    body.usingHolo = f.usingHolo;
    body.usingMirror = f.usingGridScale;
    body.usingNofail = f.usingNofail;
    body.usingSpeed = f.usingSpeed;
    body.usingNotesize = f.usingNotesize;
    body.usingObstacles = f.usingObstacles;
    body.usingOnelife = f.usingEnergy;
    body.usingRainbow = f.usingRainbow;
    body.usingCollSize = f.usingCollSize;
    body.mapperWinner = f.mapperWinner;
    body.streamerWinner = f.streamerWinner;
    body.usingGridScale = f.usingGridScale;
    body.gameVersion = engine::Application::version();
    body.TOKEN = UpdateToken(s.salt, leaderBoardName, body.username, body.difficulty, body.modifier, body.platform,
                             body.score, body.date);
    m_routines.push_back(m_host.StartCoroutine(SendUpdate(score, std::move(body))));
}

engine::Routine Manager::SendUpdate(std::uint32_t score, PostParamsUpdate body)
{
    if (!settings().baseAddress.starts_with("https://")) {
        Log("Leaderboards error the board service address is not set to an https address");
        co_return;
    }
    auto request = Post("/update/" + leaderBoardName, engine::json::write(body, engine::json::Indent::Compact));
    request->SendWebRequest();
    co_await request;
    if (const std::string cause = FailureOf(*request); !cause.empty()) {
        Log("Leaderboards error " + cause);
        co_return;
    }
    if (!InRealtimeRoom()) SubmitMatchScores(score, body);
}

// --- interface --------------------------------------------------------------------

void Util_LeaderboardInterface::Init()
{
    if (m_manager || !Util_PlatformManager::s_instance || !Util_PlatformManager::s_instance->isInitialized) return;
    m_manager = std::make_unique<Util_LeaderboardManager>(
        leaderBoardName, *this,
        [this](const LeaderboardRows& global, const LeaderboardRows& user, const LeaderboardRows& friends,
               bool hasError) { OnHighScoreLeaderboardUpdated(global, user, friends, hasError); },
        [this](const LeaderboardRows& friends, bool hasError) {
            OnHighScoreFriendsLeaderboardUpdated(friends, hasError);
        });
}

void Util_LeaderboardInterface::OnHighScoreLeaderboardUpdated(const LeaderboardRows& global,
                                                              const LeaderboardRows& user,
                                                              const LeaderboardRows& friends, bool hasError)
{
    scoresCache = global;
    scoresCacheUser = user;
    scoresCacheFriends = friends;
    leaderboardQueryError = hasError;
    OnLeaderboardUpdate();
}

void Util_LeaderboardInterface::OnHighScoreFriendsLeaderboardUpdated(const LeaderboardRows& friends, bool hasError)
{
    scoresCacheFriends = friends;
    leaderboardQueryError = hasError;
    OnFriendsLeaderboardUpdate();
}

void Util_LeaderboardInterface::CheckForUpdates()
{
    if (!m_manager) return;
    if (boardRoutine) StopCoroutine(boardRoutine);
    boardRoutine = StartCoroutine(m_manager->GetGlobarLeaderboard());
}

void Util_LeaderboardInterface::RefreshInterface()
{
    // The list routine runs on the manager: it goes with it.
    if (boardRoutine) StopCoroutine(boardRoutine);
    m_manager.reset();
}

void Util_LeaderboardInterface::OnDestroy()
{
    if (boardRoutine) StopCoroutine(boardRoutine);
    m_manager.reset();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_LeaderboardInterface);
ENGINE_DORMANT_COMPONENT(orvex::Util_LeaderboardItem, "nothing in the game reads it");
