/*
 * Starts the platform the game runs on and publishes its user, state and leaderboard kind through
 * the shared PlatformStatus. BuildPlatformObjects creates a marker object and then the manager;
 * the manager's OnEnable finds the marker by name, and InitVRPlatforms takes that platform's
 * route. The headset store runs a chain of callbacks from StartOculusChain to OnChallenges,
 * Viveport a shorter one, and the arcade route finishes at once. Successful routes end in
 * WAITING_TO_PRACTICE_OR_MATCHMAKE, while fatal errors go to TerminateWithError. Callbacks hold a
 * Handle, so a reply after the manager's destruction does nothing.
 */
#include "online/platform/Util_PlatformManager.h"

#include "engine/core/Application.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/services/PcPlatforms.h"
#include "engine/services/StorePlatform.h"
#include "engine/vr/XR.h"
#include "online/ServiceSettings.h"
#include "state/ErrorLogWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace orvex {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Callers build the line even when debug is off. The outer catch of InitVRPlatforms passes true so
// that its failure is logged in any mode.
void Console(bool debug, const std::string& line)
{
    if (debug) engine::Log::Info(line);
}

const char* PlatformName(PlatformStatus::VRPlatform platform)
{
    switch (platform) {
    case PlatformStatus::VRPlatform::OCULUS: return "OCULUS";
    case PlatformStatus::VRPlatform::STEAM: return "STEAM";
    case PlatformStatus::VRPlatform::VIVEPORT: return "VIVEPORT";
    case PlatformStatus::VRPlatform::PLAYSTATION: return "PLAYSTATION";
    case PlatformStatus::VRPlatform::NONE: return "NONE";
    }
    return "NONE";
}

// Each marker: the first copy detaches, becomes the instance and lives across
// scene loads; a later copy removes its scene object.
template <class Marker>
void AwakeMarker(Marker* self)
{
    if (Marker::s_instance && Marker::s_instance != self) {
        engine::Object::Destroy(self->gameObject());
        return;
    }
    Marker::s_instance = self;
    self->transform()->SetParent(nullptr);
    engine::Object::DontDestroyOnLoad(self->gameObject());
}

// A duplicate that AwakeMarker destroyed also ends here; the comparison keeps it from clearing the
// pointer to the first copy.
template <class Marker>
void DestroyMarker(Marker* self)
{
    if (Marker::s_instance == self) Marker::s_instance = nullptr;
}

}  // namespace

void Util_OculusHelper::Awake() { AwakeMarker(this); }
void Util_OculusHelper::OnDestroy() { DestroyMarker(this); }
void Util_SpringboardHelper::Awake() { AwakeMarker(this); }
void Util_SpringboardHelper::OnDestroy() { DestroyMarker(this); }
void Util_ViveportHelper::Awake() { AwakeMarker(this); }
void Util_ViveportHelper::OnDestroy() { DestroyMarker(this); }

// Ignores case but needs the whole name: "STEAM" gives Steam, "steam " gives nullopt. The text
// "none" is a valid marker and differs from nullopt, which means an unknown name.
std::optional<PlatformMarker> ParsePlatformMarker(const std::string& name)
{
    for (PlatformMarker m : {PlatformMarker::Oculus, PlatformMarker::Arcade, PlatformMarker::Viveport,
                             PlatformMarker::Steam, PlatformMarker::None})
        if (Lower(name) == PlatformMarkerName(m)) return m;
    return std::nullopt;
}

// These names must stay lower case: ParsePlatformMarker compares them with lowered input, so a
// capital here would make that marker impossible to parse.
const char* PlatformMarkerName(PlatformMarker marker)
{
    switch (marker) {
    case PlatformMarker::Oculus: return "oculus";
    case PlatformMarker::Arcade: return "arcade";
    case PlatformMarker::Viveport: return "viveport";
    case PlatformMarker::Steam: return "steam";
    case PlatformMarker::None: return "none";
    }
    return "none";
}

void Util_PlatformManager::BuildPlatformObjects()
{
    // The marker object has to exist before the manager is added below, because the manager's
    // OnEnable searches for it once and does not look again.
    switch (settings().marker) {
    case PlatformMarker::Oculus:
        engine::GameObject::Create(Util_OculusHelper::OBJECT_NAME)->AddComponent<Util_OculusHelper>();
        break;
    case PlatformMarker::Arcade:
        engine::GameObject::Create(Util_SpringboardHelper::OBJECT_NAME)->AddComponent<Util_SpringboardHelper>();
        break;
    case PlatformMarker::Viveport:
        engine::GameObject::Create(Util_ViveportHelper::OBJECT_NAME)->AddComponent<Util_ViveportHelper>();
        break;
    // A bare object is enough here, since OnEnable looks for its name and not for a component.
    case PlatformMarker::Steam: engine::GameObject::Create(STEAM_MARKER); break;
    case PlatformMarker::None: break;
    }
    engine::GameObject::Create(OBJECT_NAME)->AddComponent<Util_PlatformManager>();
}

// --- settings -------------------------------------------------------------------

Util_PlatformManager::Settings Util_PlatformManager::Settings::FromEnvironment()
{
    Settings s;
    // An empty variable counts as unset for both app ids, so the default stays. The nonce below is
    // taken even when empty.
    if (const char* v = std::getenv("ORVEX_STORE_APP_ID"); v && *v) s.storeAppId = v;
    if (const char* v = std::getenv("ORVEX_VIVEPORT_APP_ID"); v && *v) s.viveportAppId = v;
    if (const char* v = std::getenv("ORVEX_ARCADE_NONCE")) s.arcadeNonce = v;
    // Anything except an empty text or "0" keeps the game running after a platform error: "1"
    // does, and so does "false".
    if (const char* v = std::getenv("ORVEX_KEEP_ON_PLATFORM_ERROR"); v && *v && std::string(v) != "0")
        s.exitGameOnNoPlatform = false;
    return s;
}

Util_PlatformManager::Settings& Util_PlatformManager::settings()
{
    return ServiceSettings<Settings>([] {
        // This callback forgets the manager without destroying it, and also drops the
        // OnInitialized listeners and the shared status.
        s_instance = nullptr;
        OnInitialized.Clear();
        PlatformStatus::ResetStatics();
    });
}

// Throws when there is no manager, unlike TransitionToState and TerminateWithError, which then do
// nothing.
Util_PlatformManager& Util_PlatformManager::Self()
{
    if (!s_instance) throw engine::MissingReferenceError("Util_PlatformManager does not exist");
    return *s_instance;
}

void Util_PlatformManager::SetIsVIVEPORT(bool value)
{
    Self().isVIVEPORT = value;
    // The board platform is derived from the flag, so it has to be published again. On a STEAM
    // platform without the arcade flag, setting true moves it from STEAM to VIVEPORT.
    Self().Publish();
}

// --- life -------------------------------------------------------------------------

void Util_PlatformManager::Awake()
{
    // A duplicate leaves before it touches the shared status. OnEnable and OnDestroy compare with
    // s_instance too, so its remaining life cycle has no effect either.
    if (s_instance && s_instance != this) {
        Destroy(gameObject());
        return;
    }
    s_instance = this;
    // Quitting needs both the component's flag and the setting; either one being false keeps the
    // game running.
    exitGameOnNoPlatform = exitGameOnNoPlatform && settings().exitGameOnNoPlatform;
    SetCurrentVRPlatform(VRPlatform::NONE);
    currentVRDevice = VRPlatform::NONE;
    SetUserNonce("");
    myFriendsID.clear();
    DontDestroyOnLoad(gameObject());
    // With a headset rig the toolkit enables the manager once a VR set-up is
    // loaded; headless, with no rig to load one, it starts at once.
    if (engine::XR::isSetupLoaded() || engine::XR::rig()) {
        engine::XR::RegisterToggleOnSetupChange(this);
        m_registeredWithToolkit = true;
    }
}

void Util_PlatformManager::OnEnable()
{
    // Enabling can happen more than once, but the platform is chosen and started a single time.
    if (s_instance != this || m_platformChosen) return;
    m_platformChosen = true;
    VRPlatform platform = VRPlatform::NONE;
    // The first marker found wins. Arcade and Viveport builds also count as STEAM; their flags are
    // what later separates them in InitVRPlatforms and BoardPlatformOf.
    if (engine::GameObject::Find(Util_OculusHelper::OBJECT_NAME)) {
        platform = VRPlatform::OCULUS;
    } else if (engine::GameObject::Find(STEAM_MARKER)) {
        platform = VRPlatform::STEAM;
    } else if (engine::GameObject::Find(Util_SpringboardHelper::OBJECT_NAME)) {
        platform = VRPlatform::STEAM;
        isForSpringVR = true;
    } else if (engine::GameObject::Find(Util_ViveportHelper::OBJECT_NAME)) {
        platform = VRPlatform::STEAM;
        isVIVEPORT = true;
    }
    SetCurrentVRPlatform(platform);
    const std::string model = engine::XR::modelName();
    Console(debugMode, "Device model found: " + (model.empty() ? std::string("Not Found") : model));
    currentVRDevice = DeviceOfModel(model);
    // Published before the start, because the arcade route raises OnInitialized inside
    // InitVRPlatforms and its listeners may read the board platform.
    Publish();
    InitVRPlatforms();
}

void Util_PlatformManager::OnDestroy()
{
    if (s_instance != this) return;
    // Still set only if the manager goes away before InitVRPlatforms has run, since that method
    // unregisters and clears the flag.
    if (m_registeredWithToolkit) engine::XR::UnregisterToggleOnSetupChange(this);
    if (isVIVEPORT)
        engine::ViveportPlatform::Instance().Shutdown([](int) { engine::Log::Info("Viveport API Shutdown"); });
    s_instance = nullptr;
    PlatformStatus::ResetStatics();
}

// Case is ignored: a model containing "Rift" gives OCULUS, and any other text, an empty one
// included, gives STEAM.
Util_PlatformManager::VRPlatform Util_PlatformManager::DeviceOfModel(const std::string& model)
{
    return Lower(model).find("rift") != std::string::npos ? VRPlatform::OCULUS : VRPlatform::STEAM;
}

Util_PlatformManager::LeaderboardPlatform Util_PlatformManager::BoardPlatformOf() const
{
    const VRPlatform platform = CurrentVRPlatform();
    // The order matters: an arcade build also has the STEAM platform, so its flag is tested before
    // STEAM. Whatever is left, NONE included, ends as VIVEPORT.
    if (platform == VRPlatform::OCULUS) return LeaderboardPlatform::OCULUS;
    if (isForSpringVR) return LeaderboardPlatform::SPRINGBOARD;
    if (platform == VRPlatform::STEAM && !isVIVEPORT) return LeaderboardPlatform::STEAM;
    return LeaderboardPlatform::VIVEPORT;
}

void Util_PlatformManager::Publish() { SetCurrentBoardPlatform(BoardPlatformOf()); }

std::string Util_PlatformManager::RandomUserName(const std::string& prefix)
{
    // Pads to six digits: with the prefix "Steam-User_", 42 becomes "Steam-User_000042". Nothing
    // checks for a name already in use.
    return prefix + fmt::format("{:06d}", engine::Random::Range(1, 200000));
}

// --- start of the platform ----------------------------------------------------------

void Util_PlatformManager::InitVRPlatforms()
{
    if (m_registeredWithToolkit) {
        // Later set-up changes leave the manager alone.
        engine::XR::UnregisterToggleOnSetupChange(this);
        m_registeredWithToolkit = false;
    }
    const VRPlatform platform = CurrentVRPlatform();
    try {
        if (platform == VRPlatform::OCULUS) {
            // Catches what StartOculusChain itself throws; error replies go to the chain's own
            // methods instead. If the game may run on, play continues under a test name. Both
            // outcomes go on to create the achievements manager below.
            try {
                StartOculusChain();
            } catch (const std::exception& e) {
                engine::Log::Info(e.what());
                ErrorLogWriter::WriteToLogFile(e.what());
                if (!exitGameOnNoPlatform) {
                    isInitialized = true;
                    SetMyUserName(RandomUserName("Test-USER_"));
                    SetCurrentState(State::WAITING_TO_PRACTICE_OR_MATCHMAKE);
                } else {
                    isInitialized = false;
                    TerminateWithError();
                }
            }
        } else if (platform == VRPlatform::STEAM && isForSpringVR) {
            // No callback is involved here. The name and nonce are set before OnInitialized is
            // raised, so listeners already find them.
            isInitialized = true;
            SetMyUserName(RandomUserName("Arcade-User_"));
            m_springID = engine::Random::Range(5000000, 150000000);
            SetUserNonce(settings().arcadeNonce);
            // The game server takes a score only from a user with a proof.
            if (settings().arcadeNonce.empty()) ErrorLogWriter::WriteToLogFile(NO_UPLOAD_WITHOUT_ARCADE_NONCE, true);
            OnInitialized.Raise();
            SetCurrentState(State::WAITING_TO_PRACTICE_OR_MATCHMAKE);
            Console(debugMode, "Is SpringVR Build");
        } else if (platform == VRPlatform::STEAM && isVIVEPORT) {
            // Set before Init is called, because OnViveportInit ignores its result while this is
            // false. The random name serves until the store supplies the real one.
            isInitialized = true;
            SetMyUserName(RandomUserName("Viveport-User_"));
            Console(debugMode, "Is VivePort Build");
            ErrorLogWriter::WriteToLogFile(NO_UPLOAD_ON_VIVEPORT, true);
            engine::Handle<Util_PlatformManager> self(this);
            engine::ViveportPlatform::Instance().Init(settings().viveportAppId, [self](int result) {
                if (auto* manager = self.get()) manager->OnViveportInit(result);
            });
        } else if (platform == VRPlatform::STEAM) {
            isInitialized = false;
            engine::Log::Info("Steam Cannot be Initialized");
            ErrorLogWriter::WriteToLogFile("Steam Cannot be Initialized");
            SetMyUserName(RandomUserName("Steam-User_"));
            TerminateWithError();
        } else {
            Console(debugMode, "No VR Platform found");
            // This return also skips the achievements manager and the summary line at the end of
            // the try block.
            if (exitGameOnNoPlatform) {
                isInitialized = false;
                TerminateWithError();
                return;
            }
            isInitialized = true;
            SetMyUserName("Test-USER-NotPlatform");
            SetCurrentState(State::WAITING_TO_PRACTICE_OR_MATCHMAKE);
        }
        // On the headset store the chain may still be waiting for replies at this point, so a
        // manager that exists does not mean a ready platform. AttempConnection therefore checks
        // the state as well.
        if (!isForSpringVR) m_achievements = std::make_unique<Util_AchievementsManager>(debugMode);
        Console(debugMode, std::string("VR SDK initialice, Selected Platform ") + PlatformName(platform) +
                               " Connected Device: " + PlatformName(currentVRDevice));
    } catch (const std::exception& e) {
        // Because std::exception is polymorphic, this names the type actually thrown and not the
        // base class. The spelling depends on the compiler.
        const char* type = typeid(e).name();
        Console(true, std::string("Can't reach ") + PlatformName(platform) + " plataform exception " + type +
                          " with message: " + e.what());
        ErrorLogWriter::WriteToLogFile(fmt::format("Can't reach {0} plataform exception {1} with message: {2}",
                                                   PlatformName(platform), type, e.what()));
        isInitialized = false;
        TerminateWithError();
    }
}

// --- the headset store's chain: each completion starts the next step ----------------

void Util_PlatformManager::StartOculusChain()
{
    // InitializeAsync leads to OnOculusInitialized, then OnLoggedInUser, OnFriends, OnUserProof
    // and OnChallenges. Errors in the first two stop the chain; errors in the last three are
    // logged and it goes on.
    engine::Handle<Util_PlatformManager> self(this);
    engine::StorePlatform::Instance().InitializeAsync(settings().storeAppId, [self](const auto& reply) {
        if (auto* manager = self.get()) manager->OnOculusInitialized(reply);
    });
}

// Repeats the whole chain, not just the step that failed. Friends already stored are left as they
// are by AddFriend.
void Util_PlatformManager::RetryOculusInit() { StartOculusChain(); }

void Util_PlatformManager::LogPlatformError(const std::string& prefix, const engine::PlatformError& error)
{
    ErrorLogWriter::WriteToLogFile(prefix + " -Message " + error.message);
    ErrorLogWriter::WriteToLogFile(fmt::format("{0} -GetHashCode {1}", prefix, error.code));
    ErrorLogWriter::WriteToLogFile(fmt::format("{0} -HttpCode {1}", prefix, error.httpCode));
}

void Util_PlatformManager::OnOculusInitialized(const engine::PlatformReply<bool>& reply)
{
    if (reply.IsError()) {
        ErrorLogWriter::WriteToLogFile("There was a error initializing Oculus SDK " + reply.error->message);
        TerminateWithError();
        return;
    }
    auto& store = engine::StorePlatform::Instance();
    // Read as soon as the store is initialised and before the user is requested, so the details
    // are there for all later steps.
    oculusLaunchDetails = store.GetLaunchDetails();
    engine::Handle<Util_PlatformManager> self(this);
    store.GetLoggedInUser([self](const auto& r) {
        if (auto* manager = self.get()) manager->OnLoggedInUser(r);
    });
}

void Util_PlatformManager::OnLoggedInUser(const engine::PlatformReply<engine::PlatformUser>& reply)
{
    // Fatal, unlike the errors of the later steps: without this reply there is no store id to
    // publish and no store name to show.
    if (reply.IsError()) {
        LogPlatformError("GetLoggedInUserCallback", *reply.error);
        TerminateWithError();
        return;
    }
    m_myID = reply.data.id;
    SetMyUserName(reply.data.oculusID);
    // The layers below read the user through the shared status: from here
    // on the room and the boards know the store's user, not a stand-in id.
    PlatformStatus::SetMyID(reply.data.id);
    // The shared status counts as initialised from here, while friends, proof and challenges are
    // still to come. Code that needs those has to wait for OnInitialized or for the state set in
    // OnChallenges.
    PlatformStatus::SetInitialized(true);
    engine::Handle<Util_PlatformManager> self(this);
    engine::StorePlatform::Instance().GetLoggedInUserFriends([self](const auto& r) {
        if (auto* manager = self.get()) manager->OnFriends(r);
    });
}

void Util_PlatformManager::OnFriends(const engine::PlatformReply<std::vector<engine::PlatformUser>>& reply)
{
    // A failed friends request leaves the list as it was, and the user proof is requested all the
    // same.
    if (reply.IsError()) {
        LogPlatformError("Friends error", *reply.error);
    } else {
        // Ids become text keys, so the friends are ordered as text: "10" comes before "9". Player
        // counts start at zero and the room information empty until UpdateFriendInfo fills them.
        for (const engine::PlatformUser& user : reply.data)
            OrvexUserFriends.AddFriend(OrvexFriendInfo{std::to_string(user.id), user.displayName, 0, 0, ""});
    }
    engine::Handle<Util_PlatformManager> self(this);
    engine::StorePlatform::Instance().GetUserProof([self](const auto& r) {
        if (auto* manager = self.get()) manager->OnUserProof(r);
    });
}

void Util_PlatformManager::OnUserProof(const engine::PlatformReply<std::string>& reply)
{
    // On an error the nonce keeps its earlier value and the challenges are still requested.
    if (reply.IsError())
        LogPlatformError("Nonce error", *reply.error);
    else
        SetUserNonce(reply.data);
    // Asks for public challenges that are running now, with a limit of 200.
    engine::ChallengeQuery query;
    query.includeActive = true;
    query.includeFuture = false;
    query.includePast = false;
    query.visibility = engine::ChallengeVisibility::Public;
    query.limit = 200;
    engine::Handle<Util_PlatformManager> self(this);
    engine::StorePlatform::Instance().GetChallenges(query, [self](const auto& r) {
        if (auto* manager = self.get()) manager->OnChallenges(r);
    });
}

void Util_PlatformManager::OnChallenges(const engine::PlatformReply<std::vector<engine::Challenge>>& reply)
{
    if (reply.IsError())
        LogPlatformError("GetAppChallenges error", *reply.error);
    else
        oculusChallenges = reply.data;
    Console(debugMode, "Oculus platform initialised");
    // Set before the event, so a listener that checks it finds true. The state changes last, after
    // the listeners have been called, and that also releases achievement items waiting for
    // INITIALIZING to end.
    isInitialized = true;
    OnInitialized.Raise();
    SetCurrentState(State::WAITING_TO_PRACTICE_OR_MATCHMAKE);
}

// --- Viveport -----------------------------------------------------------------------

void Util_PlatformManager::OnViveportInit(int result)
{
    // TerminateWithError clears this flag, so a result that arrives after a fatal error is
    // ignored.
    if (!isInitialized) return;
    if (result != 0) {
        ErrorLogWriter::WriteToLogFile(fmt::format("InitStatusHandler fail {0}", result));
        Console(debugMode, "Init setup error ...");
        TerminateWithError();
        return;
    }
    Console(debugMode, "InitStatusHandler");
    engine::Handle<Util_PlatformManager> self(this);
    engine::ViveportPlatform::Instance().IsUserStatsReady([self](int r) {
        if (auto* manager = self.get()) manager->OnViveportUserStats(r);
    });
}

void Util_PlatformManager::OnViveportUserStats(int result)
{
    // A failure here is not fatal: the random "Viveport-User_" name stays, and the state moves on
    // as it does after success.
    if (result == 0) {
        auto& vive = engine::ViveportPlatform::Instance();
        m_myViveportID = vive.GetUserId();
        SetMyUserName(vive.GetUserName());
        Console(debugMode, "VIVEPOR USER IS " + MyUserName());
    } else {
        ErrorLogWriter::WriteToLogFile(fmt::format("User credentials setup error {0}", result));
        Console(debugMode, "User credentials setup error ...");
    }
    SetCurrentState(State::WAITING_TO_PRACTICE_OR_MATCHMAKE);
}

// --- other operations ---------------------------------------------------------------

void Util_PlatformManager::TerminateWithError()
{
    // Works on the instance because callers may have no manager at hand. The failure is recorded
    // first; then the game runs on if allowed, quits at once without an error window, or shows the
    // window and quits after a delay. The platform state is not changed here.
    Util_PlatformManager* self = s_instance;
    if (!self) return;
    self->isInitialized = false;
    self->connectionError = true;
    if (!self->exitGameOnNoPlatform) return;
    if (!self->errorWindow) {
        engine::Application::Quit();
        return;
    }
    self->errorWindow->SetActive(true);
    // A second error while the window is showing must not start another countdown.
    if (!self->m_quitRoutine) self->m_quitRoutine = self->StartCoroutine(self->QuitAfterErrorWindow());
}

// The text is neither shown nor logged, so a caller that wants it kept has to write it to the log
// first.
void Util_PlatformManager::TerminateWithError(const std::string&) { TerminateWithError(); }

// Ends in the same method as the quit button, so the game closes even if the player never presses
// it.
engine::Routine Util_PlatformManager::QuitAfterErrorWindow()
{
    co_await engine::WaitForSeconds{errorWindowSeconds};
    QuitButtonPressed();
}

void Util_PlatformManager::QuitButtonPressed() { engine::Application::Quit(); }

void Util_PlatformManager::TransitionToState(State state)
{
    // Does nothing without a manager, so a late caller cannot change the shared state after the
    // manager is gone.
    if (s_instance) SetCurrentState(state);
}

bool Util_PlatformManager::IsNewsVisibleByTagList(const std::string& tags)
{
    // News without tags is visible to everyone. Otherwise "all" and "testing" count when a comma
    // follows or when they are the whole text, and "quest" counts anywhere: "PC,Quest" is visible,
    // "steam" is not.
    if (tags.empty()) return true;
    const std::string t = Lower(tags);
    return t.find("all,") != std::string::npos || t == "all" || t.find("testing,") != std::string::npos ||
           t == "testing" || t.find("quest") != std::string::npos;
}

// Keeps the characters from space to tilde, so tabs and line breaks go too. Each byte of a
// multi-byte UTF-8 character falls outside that range whether char is signed or not: "Zoë 1"
// becomes "Zo 1".
std::string Util_PlatformManager::TrimNonAscii(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c >= ' ' && c <= '~') out += c;
    return out;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_OculusHelper);
ENGINE_COMPONENT(orvex::Util_PlatformManager);
ENGINE_COMPONENT(orvex::Util_SpringboardHelper);
ENGINE_COMPONENT(orvex::Util_ViveportHelper);
