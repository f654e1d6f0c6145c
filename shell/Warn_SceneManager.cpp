/*
 * Carries the start-up scene from its first frame to either the preloaded hub or a directly
 * started song. Enabling it sets the next scene, begins the hub preload and picks a pointer; the
 * per-frame wait then ends in a fade or in a termination request. The end of the fade leads to
 * OnFadeComplete, which raises the login event, lets a launch link fill the shared
 * SessionPlayState, and shows the hub unless a song start was scheduled. The link is read only
 * after FirstLoadAction has been reset, so the action it chooses survives.
 */
#include "shell/Warn_SceneManager.h"

#include "charts/DirectPlay.h"
#include "charts/OSTMiddleware.h"
#include "charts/OrvexsFinder.h"
#include "engine/audio/Permission.h"
#include "engine/core/CensusEventEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/vr/LaserPointer.h"
#include "online/platform/Util_PlatformManager.h"
#include "shell/MiniPreloader.h"
#include "shell/PreloaderController.h"
#include "shell/Util_FadeOverlay.h"
#include "state/Game_InfoProvider.h"
#include "state/SongListSortFilterSaveObject.h"

#include <stdexcept>

namespace orvex {

namespace {

// LOBBY is the beginning of the two names below it, so these three are compared whole. SONG is
// searched for anywhere in the destination name, so a longer name such as "orvex_song_a" counts as
// a song link too.
const char* const LOBBY = "orvex_lobby";
const char* const LOBBY_RANDOM = "orvex_lobby_random";
const char* const LOBBY_PRIVATE = "orvex_lobby_private";
const char* const SONG = "orvex_song";

// A pointer that the scene left unset is skipped.
void SetActivationButton(engine::LaserPointer* pointer, engine::ButtonAlias button)
{
    if (pointer) pointer->activationButton = button;
}

}  // namespace

DeepLinkMessageData Warn_SceneManager::ParseMessage(const std::string& message)
{
    // Empty text is answered before the reader sees it, because a launch without a message is
    // normal and must not throw.
    DeepLinkMessageData data;
    if (message.empty()) return data;
    if (!engine::json::read(message, data))
        throw std::invalid_argument("the deep link message is not a JSON object: " + message);
    return data;
}

void Warn_SceneManager::Awake()
{
    // A controller assigned in the scene wins; the component on this object is only the fallback.
    if (!preloaderController) preloaderController = GetComponent<PreloaderController>();
    if (m_fadeOverlay) m_fadeToken = m_fadeOverlay->FadeComplete.Add([this] { OnFadeComplete(); });
}

void Warn_SceneManager::OnDestroy()
{
    // A token of 0 means Awake never subscribed. The handler captures this object, so it has to be
    // taken off the overlay before the object goes.
    if (m_fadeOverlay && m_fadeToken) m_fadeOverlay->FadeComplete.Remove(m_fadeToken);
}

void Warn_SceneManager::OnEnable()
{
    // Set before the preload below starts, so the hub's next scene is already named by then.
    Game_InfoProvider::NextSceneToLoad = DirectPlay::MenuSceneName();
    roomAdjustOculus = engine::GameObject::Find("[Oculus]");
    roomAdjustOVRSetup = engine::GameObject::Find("OVRSetup");
    roomAdjustSteamVRSetup = engine::GameObject::Find("SteamVRSetup");
    roomAdjustSimulator = engine::GameObject::Find("Simulator");
    if (Game_InfoProvider::ImAlive()) {
        try {
            Utils::MiniPreloader::AdjustRigRoots(
                {roomAdjustOculus, roomAdjustOVRSetup, roomAdjustSteamVRSetup, roomAdjustSimulator});
        } catch (const std::exception& e) {
            // The rig stays where the scene put it; the start-up goes on.
            engine::Log::Warning(std::string("Warn_SceneManager: rig roots not adjusted: ") + e.what());
        }
    }
    if (preloaderController) preloaderController->StartPreloadOperation(HUB_SCENE);
    SetActivationButton(leftControlPointer, engine::ButtonAlias::None);
    SetActivationButton(rightControlPointer, engine::ButtonAlias::None);
    // The right pointer is the default; only a PointerController of 1, read from existing
    // settings, selects the left one.
    selectedPointer = rightControlPointer;
    if (auto* info = Game_InfoProvider::s_instance; info && info->orvexSettings && info->PointerController() == 1)
        selectedPointer = leftControlPointer;
}

void Warn_SceneManager::Start()
{
    if (!engine::Permission::HasUserAuthorizedPermission(MICROPHONE_PERMISSION))
        engine::Permission::RequestUserPermission(MICROPHONE_PERMISSION);
}

void Warn_SceneManager::LateUpdate()
{
    // The flag latches on either outcome, so the fade or the termination is started once and later
    // frames do nothing.
    if (initialized) return;
    if (Util_PlatformManager::IsInitialized()) {
        // With an overlay, OnFadeComplete comes through the FadeComplete subscription made in
        // Awake. Without one no such event would come, so it is called directly.
        if (m_fadeOverlay)
            m_fadeOverlay->DoFadeIn();
        else
            OnFadeComplete();
        initialized = true;
    } else if (lastWait >= m_sceneDuration) {
        engine::Log::Info("VR Platform not Initilazed");
        Util_PlatformManager::TerminateWithError("VR Platform not Initilazed");
        initialized = true;
    }
    // Added after the test, so a frame compares the time of the frames before it. At 0.5 s a frame
    // and a limit of 30, the 61st frame is the first to see 30 and give up, unless the platform is
    // up by then, which is tested first.
    lastWait += engine::Time::deltaTime();
}

void Warn_SceneManager::CompleteInit()
{
    if (m_fadeOverlay) m_fadeOverlay->DoFadeIn();
    if (selectedPointer) {
        selectedPointer->ForceOff();
        selectedPointer->activationButton = engine::ButtonAlias::None;
    }
}

void Warn_SceneManager::OnFadeComplete()
{
    startLogin.Raise();
    // Reset before the link is read, so a launch without one, or one that fails early, leaves no
    // action behind.
    SessionPlayState::FirstLoadAction = ActionAfterFirstLoad::NONE;
    if (Util_PlatformManager::CurrentVRPlatform() == Util_PlatformManager::VRPlatform::OCULUS) {
        try {
            const auto launch = Util_PlatformManager::OculusLaunchDetails();
            // True means a song start is pending, and showing the hub as well would compete with
            // it.
            if (launch && HandleLaunchDeepLink(*launch)) return;
        } catch (const std::exception& e) {
            Game_InfoProvider::WriteToLogFile(std::string("There was a error while setting the Destination ") +
                                              e.what());
        }
    }
    // Reached on other platforms, for links that schedule no song, and after a link error, so a
    // bad message still leads to the hub.
    if (preloaderController) preloaderController->ShowPreloadedScene();
}

bool Warn_SceneManager::HandleLaunchDeepLink(const engine::LaunchDetails& details)
{
    if (details.launchType != engine::LaunchType::Deeplink) return false;
    const std::string& name = details.destinationApiName;
    // The message is parsed while the new record is being built, so one that throws leaves
    // DeeplinkData as it was.
    auto store = [&](std::uint64_t roomId) {
        SessionPlayState::DeeplinkData = {details.deeplinkMessage,
                                          ParseMessage(details.deeplinkMessage),
                                          name,
                                          engine::ToString(details.launchType),
                                          roomId,
                                          false};
    };
    auto& action = SessionPlayState::FirstLoadAction;

    // A room id names the room to join, whatever the destination says.
    if (details.roomId != 0) {
        // Set before store, which may throw: a room link with a broken message still opens the
        // random lobby, though the room id is then not stored.
        action = ActionAfterFirstLoad::MULTIPLAYER_LOBBY_RANDOM;
        Game_InfoProvider::WriteToLogFile("Trying to set Destination to " + name + ", with room id of " +
                                          std::to_string(details.roomId));
        store(details.roomId);
        return false;
    }
    if (name == LOBBY) {
        action = ActionAfterFirstLoad::MULTIPLAYER_LOBBY;
        return false;
    }
    if (name == LOBBY_RANDOM || name == LOBBY_PRIVATE) {
        action = name == LOBBY_RANDOM ? ActionAfterFirstLoad::MULTIPLAYER_LOBBY_RANDOM
                                      : ActionAfterFirstLoad::MULTIPLAYER_LOBBY_PRIVATE;
        store(0);
        return false;
    }
    if (name.find(SONG) == std::string::npos) {
        // An unknown destination is judged by its message alone: a SongIndex of -1 goes to the
        // lobby, any other index to no action. Nothing is stored for it.
        action = ParseMessage(details.deeplinkMessage).SongIndex == -1 ? ActionAfterFirstLoad::MULTIPLAYER_LOBBY
                                                                       : ActionAfterFirstLoad::NONE;
        return false;
    }

    action = ActionAfterFirstLoad::NONE;
    // A song link without a message names no song, so the hub is shown with no action.
    if (details.deeplinkMessage.empty()) return false;
    store(0);
    const DeepLinkMessageData& message = SessionPlayState::DeeplinkData.Message;
    Game_InfoProvider* info = Game_InfoProvider::s_instance;

    // A challenge with a leaderboard name goes through the hub and is not started here, even if it
    // also carries a song index.
    if (message.IsChallenge && !message.ChallengeLeaderboardName.empty()) {
        if (info) info->HasBeenInitialized = true;
        SessionPlayState::DeepLinkOculusChallengeApiName = message.ChallengeLeaderboardName;
        return false;
    }

    // The user list is the scan's own until it has finished; before that the
    // scan's count of song files found stands for it.
    const std::size_t userSongs = OrvexsFinder::IsLoadThreadFinished()
                                      ? OrvexsFinder::CustomOrvexsList().size()
                                      : static_cast<std::size_t>(std::max(0, OrvexsFinder::CurrentTotalSongs()));
    // With the limit of 10, a library still loading with 10 user songs starts the song at once,
    // while 11 falls through to the search below. Once the files are loaded the count no longer
    // matters.
    if (OrvexsFinder::FilesLoaded() || userSongs <= MAX_USER_SONGS_FOR_DIRECT_START) {
        if (info) {
            info->CanUpdateLeaderboard = true;
            Game_InfoProvider::ResetAllSelectedModifiers();
        }
        // A number that is no difficulty plays Easy rather than an undefined one.
        targetDestinationDifficulty = message.Difficulty >= 0 && message.Difficulty <= 5
                                          ? static_cast<TrackDifficulty>(message.Difficulty)
                                          : TrackDifficulty::Easy;
        // A start still waiting is cancelled first, so a second link replaces the first and does
        // not play after it.
        if (DirectSongStartRoutine) StopCoroutine(DirectSongStartRoutine);
        DirectSongStartRoutine = StartCoroutine(DirectSongStart(message.SongIndex, targetDestinationDifficulty));
        return true;
    }

    // Too many songs still loading: the menu opens searched for the song instead.
    if (info) info->HasBeenInitialized = true;
    // The fallback stays unless the index is within the built-in list and its entry is not null.
    // An index of -1 is caught by the sign test before the cast could turn it into a huge number.
    std::string title = FALLBACK_SEARCH_TITLE;
    if (auto* finder = OrvexsFinder::s_instance;
        finder && message.SongIndex >= 0 &&
        static_cast<std::size_t>(message.SongIndex) < finder->ostOrvexFiles.size() &&
        finder->ostOrvexFiles[static_cast<std::size_t>(message.SongIndex)])
        title = finder->ostOrvexFiles[static_cast<std::size_t>(message.SongIndex)]->Name;
    SongSelectedItem position;
    position.filter = static_cast<std::int32_t>(SongListFilter::Search);
    position.playlistIndex = -1;
    position.isInit = true;
    position.lastSearchTerm = title;
    // Without settings the search is dropped, and the hub still opens.
    if (info && info->orvexSettings) info->orvexSettings->SongSelected = position;
    return false;
}

engine::Routine Warn_SceneManager::DirectSongStart(int songIndex, TrackDifficulty difficulty)
{
    // The index and difficulty are held by value, so a change to DeeplinkData during the wait does
    // not alter the song that plays.
    co_await engine::WaitForSeconds{directSongStartWait};
    DirectPlay::PlayTrackFromMiddleware(songIndex, false, difficulty, true, "", false);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Warn_SceneManager);

ENGINE_MEMBER_EVENT_HOOK(orvex::Warn_SceneManager, startLogin);
