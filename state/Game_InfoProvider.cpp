#include "state/Game_InfoProvider.h"
#include "state/RoomEvents.h"
#include "state/RoomSession.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Mathf.h"
#include "engine/services/RoomService.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Crypto.h"
#include "state/FavoritesSongs.h"
#include "state/NonStopQueue.h"
#include "state/OrvexAvatarsSettings.h"
#include "state/OrvexFileManager.h"
#include "state/PartyModeModel.h"
#include "state/PauseMenuView.h"
#include "state/PlatformStatus.h"
#include "state/PlayedSongs.h"
#include "state/PowerupRules.h"
#include "state/Strings.h"
#include "state/TwitchAuthSettings.h"
#include "state/UserRecords.h"
#include "state/UserSongStats.h"

#include <limits>
#include <mutex>

namespace orvex {

namespace detail {
std::mutex& LogLock();
void StartLogClock();
const char* PlatformNewline();
}  // namespace detail

namespace {

// Start-up steps of the first instance; they need only its public parts.

void ApplySettingsDefaults(Game_InfoProvider& info)
{
    try {
        info.SetSettingsDefaults();
    } catch (...) {
        ErrorLogWriter::WriteToLogFile("Settins defaults parsing error");
        info.orvexSettings = std::make_unique<OrvexSettings>();
        info.SetSettingsDefaults();
    }
}

std::vector<DefaultUsersBadges> BuiltInBadgeUsers()
{
    // Our own staff and community names: platform (0 headset store, 1 Steam,
    // 2 Viveport, 3 arcade, 4 PlayStation) and badge kind (1 mapper, 2
    // developer, 3 bot, 4 tester, 5 modder).
    return {
        {"maren.vold", 0, 2},   {"tobiaskrell", 0, 2}, {"ilsa_fenwick", 1, 2}, {"quillon", 0, 1},
        {"beatsmith_ro", 0, 1}, {"noctavia", 1, 1},    {"harrowlane", 0, 1},   {"orvexbot", 0, 3},
        {"orvexbot", 1, 3},     {"pell.amsel", 0, 4},  {"wrenna_t", 2, 4},     {"kodiak.lune", 0, 5},
        {"skiffwright", 1, 5},  {"dunmore_ia", 3, 4},  {"vesperkai", 4, 1},
    };
}

void WritePowerupDefaults()
{
    PowerupRules::scoreMultiplierDisabled = true;
    PowerupRules::scoreMultiplier = true;
    PowerupRules::scoreMultiplierBonus = 3;
    PowerupRules::scoreMultiplierBonusDuration = 15;
    PowerupRules::scoreMultiplierBonusOptions = {0, 3, 6, 9};
    PowerupRules::zWarp = true;
    PowerupRules::zWarpBonusScale = 3;
    PowerupRules::zWarpBonusScaleMin = 0.35f;
    PowerupRules::zWarpBonusDuration = 15;
    PowerupRules::vanishNotes = true;
    PowerupRules::vanishDistance = 0.75f;
    PowerupRules::vanishBonusDuration = 15;
    PowerupRules::shieldPowerup = true;
    PowerupRules::shieldDeflects = true;
    PowerupRules::shieldDeflectDuration = 1;
    PowerupRules::shieldBonusDuration = 5;
    PowerupRules::colorPowerup = true;
    PowerupRules::colorMax = 224;
    PowerupRules::colorMin = 32;
    PowerupRules::colorRandom = engine::Color::white;
    PowerupRules::colorBonusDuration = 15;
    PowerupRules::prismatic = true;
    PowerupRules::prismaticBonusDuration = 15;
    PowerupRules::zorbits = true;
    PowerupRules::zorbitsCount = 3;
    PowerupRules::zorbitsBonusDuration = 15;
    PowerupRules::smol = true;
    PowerupRules::smolScale = 0.5f;
    PowerupRules::smolBonusDuration = 15;
    PowerupRules::enbiggen = true;
    PowerupRules::enbiggenScale = 3;
    PowerupRules::enbiggenBonusDuration = 15;
}

void RepairModifiersProfile(Game_InfoProvider& info)
{
    const ModifiersProfile& stored = info.orvexSettings->CurrentSelectedModifiersProfile;
    constexpr std::size_t supported = ModifiersProfile::TOTAL_AMOUNT_MODIFIERS_SUPPORTED;
    if (!stored.ModIndexValue || stored.ModIndexValue->size() == supported) return;

    ErrorLogWriter::WriteToLogFile("CurrentSelectedModifiersProfile List and DB is incompatible, trying to fix");
    const std::vector<std::int32_t>& values = *stored.ModIndexValue;
    if (values.size() > supported) {
        // The values do not fit the supported list; the stored profile stays.
        ErrorLogWriter::WriteToLogFile(
            "There was a error fixing CurrentSelectedModifiersProfile the stored list holds " +
            std::to_string(values.size()) + " values, more than " + std::to_string(supported));
        return;
    }
    ModifiersProfile fixed = stored;
    std::vector<std::int32_t> list(supported, 0);
    std::copy(values.begin(), values.end(), list.begin());
    fixed.ModIndexValue = std::move(list);
    info.SetCurrentSelectedModifiersProfile(fixed);
}

}  // namespace

Game_InfoProvider::Game_InfoProvider()
    : userRecords(std::make_unique<UserRecords>(*this)),
      roomSession(std::make_unique<RoomSession>(*this)),
      nonStopQueue(std::make_unique<NonStopQueue>(*this))
{
}
Game_InfoProvider::~Game_InfoProvider() = default;

// A copy (Instantiate of the scene object) carries its own records; it is a
// second instance and removes itself when it wakes.
// NOLINTNEXTLINE(bugprone-copy-constructor-init): a copy's live values start from their defaults, on purpose
Game_InfoProvider::Game_InfoProvider(const Game_InfoProvider& other)
    : engine::Behaviour(other),
      CurrentSongState(other),
      InfoProviderRecords(other),
      // The live settings and session values are not copied: they start from
      // their defaults, as they always have in a copy.
      InfoProviderLiveSettings(),
      InfoProviderSession(),
      userRecords(std::make_unique<UserRecords>(*this)),
      roomSession(std::make_unique<RoomSession>(*this)),
      nonStopQueue(std::make_unique<NonStopQueue>(*this))
{
}

Game_InfoProvider* InfoProviderStatics::Create()
{
    engine::GameObject* go = engine::GameObject::Create(Game_InfoProvider::OBJECT_NAME);
    return go->AddComponent<Game_InfoProvider>();
}

void Game_InfoProvider::SetInstance(Game_InfoProvider* instance)
{
    std::lock_guard lock(detail::LogLock());
    s_instance = instance;
}

void InfoProviderStatics::ResetStatics()
{
    Game_InfoProvider::SetInstance(nullptr);
    NextSceneToLoad.clear();
    TutorialMode = false;
    TutorialType = TType::Basic;
    ShowWaterBreak = false;
    HasInternetConection = false;
    PlayButtonEnable = false;
    LasPlayID.clear();
    LasPlayAuthorID.clear();
    LastPlayHash.clear();
    LastStageExperienceOnPlay = false;
    PartyScoreTemp = ScoreUser{};
    PartyModeUserName.clear();
    PartyModeUserLastScore = 0;
    PartyModeUserLastTimeStamp = 0;
    OnChallengeViewType = 0;
    CurrentChallengeFilter = 0;
    DeepLinkOculusChallengeApiName.clear();
    CabinetSessionHighScore = 0;
    CurrentSearchFilter = 0;
    CurrentSearchQuery.clear();
    FirstSearchOpened = false;
    PunchIntesityThreshold = 0.0f;
    PuchForceAverage = 0.0f;
    VanishMode = 0;
    CurrentTimeDisplayType = 0;
    ExitingTutorial = false;
    PauseMenuView::ReestartRequired = false;
    const engine::Vector3 roomOrigin(0.0f, 0.0f, -3.83f);
    RoomAdjustOculusOriginalPosition = roomOrigin;
    RoomAdjustOVRSetupOriginalPosition = roomOrigin;
    RoomAdjustSteamVRSetupOriginalPosition = roomOrigin;
    RoomAdjustSimulatorOriginalPosition = roomOrigin;
    IsOnDebugMode = false;
    EmitterGhostBaseline = 6.0f;
    PlayerBanned = 5;
    Game_InfoProvider::UserAuthenticationCompleteAction.Clear();
}

void Game_InfoProvider::OnAuthenticationComplete() { UserAuthenticationCompleteAction.Raise(); }

void InfoProviderStatics::ClearAllStaticRef()
{
    // Every per-scene singleton registered its instance pointer when it woke.
    engine::SceneSingletons::ClearAll();
}

void Game_InfoProvider::Awake()
{
    // A second "[InfoProvider]" (its scene loaded again) goes away before it
    // touches any file, so the first instance and its data stay as they are.
    if (s_instance) {
        engine::Object::Destroy(gameObject());
        return;
    }
    m_recordFolder = OrvexFileManager::GetUserContentSaveFolder("/", true);
    m_logFilePath = m_recordFolder + "ErrorLog.txt";
    m_logNewline = detail::PlatformNewline();
    detail::StartLogClock();
    // The engine's reset (between tests) also brings these statics back.
    static std::once_flag resettable;
    std::call_once(resettable, [] { engine::Runtime::AddResetHandler(&Game_InfoProvider::ResetStatics); });
    SetInstance(this);
    engine::Object::DontDestroyOnLoad(gameObject());

    // Asked once so the user content folder exists from the first start.
    (void)OrvexFileManager::GetUserContentSaveFolder("/", false);

    userRecords->ReadUserFiles();
    ApplySettingsDefaults(*this);
    defaultUserBadges = BuiltInBadgeUsers();

    checkInternetConnection();
    HasInternetConection = true;
    PlayButtonEnable = true;
    TutorialMode = false;
    TutorialType = TType::Basic;

    InitFilterWordsList();
    SetGraphicsQualtyValues();

    WritePowerupDefaults();
    // Counted up to the largest int and kept there: only "at least twice" matters.
    if (orvexSettings->TimesOpenedBeforeCanShowNews < std::numeric_limits<std::int32_t>::max())
        orvexSettings->TimesOpenedBeforeCanShowNews += 1;
    SetDisplayFrecuency();
    RepairModifiersProfile(*this);
}

void Game_InfoProvider::OnEnable()
{
    if (s_instance != this) return;
    // Registered once, however often the object is enabled again, so an
    // exception is never written twice.
    if (m_logHandler == 0)
        m_logHandler = engine::Log::AddCallback([](const std::string& message, const std::string& stack,
                                                   engine::LogType type) { HandleLog(message, stack, type); });
    const engine::Vector3 roomOrigin(0.0f, 0.0f, -3.83f);
    RoomAdjustOculusOriginalPosition = roomOrigin;
    RoomAdjustOVRSetupOriginalPosition = roomOrigin;
    RoomAdjustSteamVRSetupOriginalPosition = roomOrigin;
    RoomAdjustSimulatorOriginalPosition = roomOrigin;
    engine::RoomService::Instance().AddCallbackTarget(this);
    engine::RoomService::Instance().SetHostOnlyEventCodes(kHostOnlyRoomEvents);
}

void Game_InfoProvider::OnDisable() { engine::RoomService::Instance().RemoveCallbackTarget(this); }

void Game_InfoProvider::OnDestroy()
{
    // The service must never call an object that is gone.
    engine::RoomService::Instance().RemoveCallbackTarget(this);
    if (m_logHandler != 0) {
        engine::Log::RemoveCallback(m_logHandler);
        m_logHandler = 0;
    }
    if (s_instance == this) SetInstance(nullptr);
}

void Game_InfoProvider::OnApplicationQuit()
{
    // Nothing is saved here: the user's files are written only by the saves.
    try {
        engine::Tweens::KillAll();
    } catch (...) {
        WriteToLogFile("There was a error killing all tweens");
    }
}

float Game_InfoProvider::PauseButtonDelayValue()
{
    const int delay = PauseButtonDelay();
    return delay >= 0 && delay <= 3 ? static_cast<float>(delay) : 3.0f;
}

int Game_InfoProvider::TotalFailNotes() const { return engine::Mathf::RoundToInt(NotesTotal - NotesComplete); }

bool Game_InfoProvider::AllowFriendsLeaderboards()
{
    const auto platform = PlatformStatus::CurrentBoardPlatform();
    return platform == PlatformStatus::LeaderboardPlatform::OCULUS ||
           platform == PlatformStatus::LeaderboardPlatform::STEAM;
}

void Game_InfoProvider::ResetPrefs()
{
    engine::Prefs::DeleteAll();
    engine::Log::Info("Player preferences deleted");
}

std::string InfoProviderStatics::sha256_hash(const std::string& value) { return engine::crypto::sha256Hex(value); }

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_InfoProvider);

ENGINE_HOOK("Game_InfoProvider::ScoreUploadSender", orvex::Game_InfoProvider::ScoreUploadSender);
ENGINE_SEAM(orvex::PauseMenuView);
ENGINE_SEAM(orvex::PausedSong);
