#pragma once

#include "chartdata/TrackDifficulty.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/services/RoomService.h"
#include "engine/tween/Tween.h"
#include "state/BannedWordFilter.h"
#include "state/BodyPlacement.h"
#include "state/CurrentSongState.h"
#include "state/DefaultUsersBadges.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/InternetCheck.h"
#include "state/LeaderboardModifier.h"
#include "state/LocalisedText.h"
#include "state/ModifierSelection.h"
#include "state/OrvexAvatarsSettings.h"
#include "state/OrvexFriendInfo.h"
#include "state/OrvexSettings.h"
#include "state/PeriodicShellTasks.h"
#include "state/PlayerDecalData.h"
#include "state/PowerupRules.h"
#include "state/ScoreUser.h"
#include "state/SessionPlayerBadge.h"
#include "state/SessionPlayerState.h"
#include "state/SongListSortFilterSaveObject.h"
#include "state/SpinSettings.h"
#include "state/TwitchAuthSettings.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace orvex {

struct Chart;
struct FavoritesSongs;
struct PartyModeModel;
struct PlayedSongs;
class ScoreSender;
struct Strings;
struct UserSongStats;

// The one object that lives for the whole run: the user's settings and
// records, the live copies of the settings, the song chosen for play and the
// last results, the session's mode flags and the statics through which scenes
// hand data to each other. It is a component on the scene object
// "[InfoProvider]", created by the first scene that holds it and kept across
// scene loads; later copies of that object destroy themselves before they read
// any file.
//
// When created it reads the user's files from the internal data folder
// ("settings.bin", "Avatars/avatars.settings.bin", "played.bin",
// "favorites.bin", "strings.bin", "twith.auth.bin", "partymode.bin",
// "songstats.bin", "decal.bin"): a missing file leaves the defaults, a broken
// one the defaults and a log line; creation never stops on a file. Files are
// written only by Save and the single-record writers, each by atomic replace.
//
// Other code reaches it through s_instance or through static accessors. A few
// answer a default while no instance exists; the others need the instance (and
// the settings record, for settings): asking one without them is a caller
// error and throws engine::MissingReferenceError. Further members (current
// song, run results, modifier and spin rules, graphics, body adjustments…) are
// added beside these by the code that owns them.
//
// Threads: everything runs on the main thread except WriteToLogFile, which any
// thread may call (the engine's log callback runs on the thread that logged).
class Game_InfoProvider : public engine::Behaviour,
                          public CurrentSongState,
                          public engine::RoomCallbacks,
                          public ErrorLogWriter,
                          public LocalisedText,
                          public InfoProviderStatics,
                          public InfoProviderSettings,
                          public ModifierSelection,
                          public DisplayAndAudioOptions,
                          public BodyPlacement,
                          public InfoProviderRecords,
                          public InfoProviderLiveSettings,
                          public InfoProviderSession {
    // The error log and the texts reach the instance's log path and strings
    // table; code that needs only them includes their own headers.
    friend class ErrorLogWriter;
    friend class LocalisedText;
    friend class InfoProviderSettings;
    friend class ModifierSelection;
    friend class DisplayAndAudioOptions;
    friend class BodyPlacement;
    friend class InfoProviderRecords;
    friend class InfoProviderStatics;

public:
    static constexpr const char* OBJECT_NAME = "[InfoProvider]";

    Game_InfoProvider();
    ~Game_InfoProvider() override;
    Game_InfoProvider(const Game_InfoProvider&);

    // Create comes from InfoProviderStatics (state/InfoProviderStatics.h).

    // --- constants ------------------------------------------------------------

    static constexpr float MIN_TOP_POS = 0.3501f;
    static constexpr float MIN_BOTTOM_POS = -0.25f;
    static constexpr float OFFSET_STEP = 0.01f;
    static constexpr float CENTER_STEP_MAX = 2.3f;
    static constexpr float TOP_STEP_MAX = 1.15f;
    static constexpr float BOTTOM_STEP_MAX = 1.18f;
    static constexpr float MIN_NOTES_DISTANCE_ALLOWED = 0.15f;
    static constexpr float NOTE_AUTOSEPARATION_OFFSET = 0.25f;
    static constexpr float MAX_LATENCY_OFFSET_ALLOWED = 2.0f;
    static constexpr float MIN_RENDER_SCALE = 0.6f;
    static constexpr float DEFAULT_HEIGHT = 1.68f;
    static constexpr float MIN_INTERVAL_BETWEEN_LOGS = 1.0f;
    // seatedModeHorizontalDefault and seatedModeVerticalDefault come from InfoProviderLiveSettings.
    static constexpr float MAX_ORB_POSITION = 0.05f;
    static constexpr float MAX_ORB_ROTATION = 360.0f;
    static constexpr int maxNetPlayers = 10;

    // Room event codes.
    static constexpr std::uint8_t ResetWinsEvent = 3;
    static constexpr std::uint8_t HostWasChanged = 4;
    static constexpr std::uint8_t FinalSyncCountdown = 6;
    static constexpr std::uint8_t PowerupActivated = 7;
    static constexpr std::uint8_t GlobalMuteEvent = 9;
    static constexpr std::uint8_t TeleportRoomEvent = 10;
    static constexpr std::uint8_t DisintegrateRoomEvent = 11;
    static constexpr std::uint8_t AllocateBallID = 12;
    static constexpr std::uint8_t DecalChangeEvent = 13;

    // --- process-wide statics (kept across scene loads; ResetStatics restores them)
    //
    // s_instance, ImAlive, the hand-over statics, ClearAllStaticRef and
    // ResetStatics come from InfoProviderStatics (state/InfoProviderStatics.h).

    // Raised when the game server's login sequence has ended.
    static inline engine::Event<> UserAuthenticationCompleteAction;
    static void OnAuthenticationComplete();

    // --- records read from the user's files (null: not there) -----------------

    // (orvexSettings and the other records come from InfoProviderRecords, state/InfoProviderRecords.h.)

    // recordFolder() comes from InfoProviderRecords too.

    // The live copies of the settings (tip, MusicVolume, ImmersionMode …) come
    // from InfoProviderLiveSettings (state/InfoProviderLiveSettings.h); the
    // session's other live values (CurrentDifficulty, the practice flags,
    // NotesTexture …) from InfoProviderSession (state/InfoProviderSession.h).

    // --- settings file ----------------------------------------------------------

    // Copies the record into the live fields (a stored SavedHeight of 0 or
    // less gives DEFAULT_HEIGHT), sets CurrentDifficulty Normal, resets the
    // saved song-list position before onboarding is complete, and replaces a
    // blank badge by a preset. Throws when there is no settings record.
    void SetSettingsDefaults();
    // Save and FlushDataToDisk come from InfoProviderRecords (state/InfoProviderRecords.h).

    // --- played songs, favourites, badge ---------------------------------------
    //
    // IsOnPlayedList, the favourites and the badge come from InfoProviderRecords.

    // --- error log ------------------------------------------------------------

    // Real time since start-up of the last written entry, and its message.
    float LastErrorLogTime = 0.0f;
    std::string LastLoggedMSG;
    // When true nothing is dropped. Set at creation and never cleared, so every
    // entry is written; the repeat and 1 s throttle only apply when it is off.
    bool OnDebugMode = true;

    // WriteToLogFile and HandleLog come from ErrorLogWriter (state/ErrorLogWriter.h).

    // Path of "ErrorLog.txt" (empty before creation).
    const std::string& logFilePath() const { return m_logFilePath; }

    // sha256_hash comes from InfoProviderStatics (state/InfoProviderStatics.h).

    // The instance setting pairs (HitParticles, PointerController,
    // HapticsIntensity, CurrentSelectedModifiersProfile, SupportAvatar …) come
    // from InfoProviderRecords (state/InfoProviderRecords.h); the static pairs
    // from InfoProviderSettings (state/InfoProviderSettings.h).

    // Seconds before the pause button acts: 0 to 3 by the setting, 3 for any other value.
    static float PauseButtonDelayValue();
    bool PowerupModeActivated() const { return powerupModeEnabled != PowerupMode::None; }
    void SetPowerupModeActivated(bool value) { powerupModeEnabled = value ? PowerupMode::Flat : PowerupMode::None; }
    // Notes of the song not completed, to the nearest integer.
    int TotalFailNotes() const;
    // Friends boards exist on the headset store and on Steam only.
    static bool AllowFriendsLeaderboards();
    // Deletes every engine preference (the game keeps no setting there).
    static void ResetPrefs();

    // The modifier selection and the spin and spiral choice (ModifiersMode,
    // NoteSize, RotationModeEnabled, rotationModeEnabled …) come from
    // ModifierSelection (state/ModifierSelection.h).

    // --- graphics, display and audio -------------------------------------------------
    //
    // The options, their labels and the note textures come from
    // DisplayAndAudioOptions (state/DisplayAndAudioOptions.h).

    // One mute fade at a time: each call stops the running one first.
    void MuteAllAudio();
    void UnmuteAllAudio();

    // --- localised strings and word filter -------------------------------------------

    // GetString and GetLocalizedDiff come from LocalisedText (state/LocalisedText.h).
    static std::string GetLocalizedGameMode(OrvexSettings::ModifiersMode mode);

    // The banned-word list (a scene value): words separated by line breaks or
    // blanks. Empty: the list is read from "BannedWords.txt" in the packaged
    // assets when the object starts.
    std::string bannedWordsList;
    // Builds the mask from the list; called once when the object starts.
    void InitFilterWordsList();
    // `target` with every banned whole word (same case) masked by '*'.
    static std::string FilterTextOfBannedWords(const std::string& target);

    // --- body, room and controller adjustments ----------------------------------------
    //
    // The grid scale, room adjustment, controller orbs and seated play come
    // from BodyPlacement (state/BodyPlacement.h).

    // --- non-stop play -------------------------------------------------------------
    //
    // The songs of a non-stop run still to play (file names) and the
    // difficulty of each, in the same order. They live here so they outlast
    // the scene changes between songs (shell/Game_InfoProviderNonStop.cpp).

    // The queues, their total and the flags (NonStopPlayList, ShuffleNonStop,
    // isOnNonStopPlay …) come from InfoProviderSession (state/InfoProviderSession.h).

    // Queues the charts of `songs` that the song list provider's library
    // holds (by name) and that are playable (not coming soon), each with the
    // entry of `DifficultyList` at its position in `songs`, or the current
    // difficulty without a list; then drops the first `startIndex` entries
    // when that many were queued. With ShuffleNonStop, `songs` and
    // `DifficultyList` are shuffled in place together, so each song keeps its
    // difficulty. A DifficultyList shorter than `songs` queues nothing (log
    // line, both queues empty, total 0).
    void FillNonStopList(std::vector<std::shared_ptr<Chart>>& songs, std::vector<int>* DifficultyList, int startIndex);
    // Removes and returns the next file name; "" when the queue is empty.
    std::string GetNextNonStopSongInQueue();
    // Removes and returns the next difficulty; PlayDifficulty when empty.
    TrackDifficulty GetNextNonStopSongDifficultyInQueue();

    // --- experience stages and the score upload -----------------------------------

    // The experience and challenge flags (WasASpinExperience, OnChallengePlay,
    // _scene …) come from InfoProviderSession (state/InfoProviderSession.h).

    // Starts the upload of the finished play's score (shell/Game_InfoProviderUpload.cpp).
    // Nothing in party mode; after more than 2 failed retries it writes the
    // limit line (forced) and stops; nothing while the platform's user proof
    // or the session key is empty; else ScoreUploadSender sends it.
    void TrySendScoreToLeaderboard();
    // Re-arms the retries (the results scene calls it).
    void ClearRetryAttemps();
    // The party board's new entry (the results scene, once the party player
    // named itself): the play's figures and modifiers as it ended
    // (PartyScoreTemp) under PartyModeUserName, with the spin, vanish and
    // seated modes, the song and the time now, kept under the song's board
    // name and the party difficulty; the last party score and time follow
    // and the user's files are saved.
    void SavePartyScore();
    // What sends the play's score: the online boards' client while it lives
    // (it sets and clears this itself, see ScoreSender). Unset: nothing is sent.
    static inline ScoreSender* ScoreUploadSender = nullptr;

    // --- periodic tasks -----------------------------------------------------------

    // The water-break and winner-tally timers (lastWaterBreak, lastTally).
    PeriodicShellTasks periodicTasks;
    static constexpr float TALLY_INTERVAL = PeriodicShellTasks::TALLY_INTERVAL;
    // Set and cleared by the room code while the winners of a song are counted.
    bool doTallyWinners = false;
    // Counts the win of the song just played once every room player is done;
    // while one still plays it stays pending (doTallyWinners) for the next try.
    void TallyingWinners();
    // The room player with the highest score above 0, the earlier slot on a
    // tie; none when nobody scored.
    SessionPlayerState* TallyTopScorer() const;

    // --- room events (state/RoomSessionEvents.cpp) ---
    // The last items of event 1 and event 8 as received; the song's go when
    // the player leaves the room or is disconnected.
    nlohmann::json returnSetSongEventData;
    nlohmann::json returnSetPowerupsEventData;
    // Every room event: codes 1, 3, 4 … 13 (2 is the menu's).
    void OnEvent(const engine::RoomEvent& event) override;

    // The room host only: raises the final count-down event to every player,
    // carrying the network time 3 s on, once no player in the game is still
    // loading, or at once with `abortSyncCheck`.
    static void CheckForSongStartSync(bool abortSyncCheck);

    void OnLeftRoom() override;
    void OnDisconnected(engine::DisconnectCause cause) override;
    void SendResetWinsEvent();
    void SendGlobalMuteEvent(const std::string& id, bool muted);
    void SendHostChangedEvent();
    void SendTeleportRoomEvent(int newIndex, int oldIndex, const std::string& id);
    void SendDisintegrateRoomEvent(bool isIntegration, float x, float y, float z);
    void SendAllocateBallIDRoomEvent(int ballID);
    void SendDecalChangeRoomEvent(const std::string& playerID, const nlohmann::json& decalData);

    // --- room connection, lobby and friends (state/RoomSessionGlue.cpp, state/RoomSession.cpp) ---
    static constexpr int SESSION_PLAYER_SLOTS = 10;
    // The room's networked players: 10 slots (a slot may be empty); empty
    // outside a room. CurrentSessionPlayer is the local player's entry.
    std::vector<engine::Handle<SessionPlayerState>> SessionPlayers;
    // The lobby's open, visible rooms by name; none until the first list update.
    std::optional<std::map<std::string, engine::Room>> LobbyRoomsCache;
    // Voice volumes by user id, 0..1, kept for the process.
    std::optional<std::map<std::string, float>> multiplayerPlayerVolumes;
    // The player chosen to become host.
    engine::Handle<SessionPlayerState> nextHostTarget;
    // (wasDisconnetedWhildePlaying is the current song's, in CurrentSongState.)
    std::vector<std::string> initConnectedClients;
    // (The platform friends and the songs tallied are the room session's own.)

    // A networked player made in the room takes the first empty slot (none
    // past ten); the local one becomes CurrentSessionPlayer. Only while connected.
    void RefreshSessionRooms(SessionPlayerState* toAdd);
    // The first player whose owner is the room's host, or none.
    SessionPlayerState* GetCurrentSessionMaster() const;
    SessionPlayerState* CurrentSessionPlayerState() const;
    static float GetMultiplayerPlayerVolume(const std::string& user);
    static void SetMultiplayerPlayerVolume(const std::string& user, float volume);
    static bool WasDisconnetedWhildePlaying();
    static void SetWasDisconnetedWhildePlaying(bool value);
    static std::vector<std::string> InitConnectedClients();
    // Keeps each listed room that is open, visible and still listed; drops the others.
    void UpdateCachedRoomList(const std::vector<engine::Room>& roomList);
    // The cached rooms; empty without a cache.
    std::vector<engine::Room> ChacheRoomsCacheToArray() const;
    void SetHostUsernameRoomProperty();
    void ToggleFriendsMultiView();
    void FindFriendsOnMultiplayer() {}
    // Asks the store for the friends list, then the room service where they are.
    void RequestFriendsRooms();

    void OnConnectedToMaster() override;
    void OnRoomListUpdate(const std::vector<engine::Room>& rooms) override;
    void OnJoinedLobby() override;
    void OnLeftLobby() override;
    void OnJoinedRoom() override;
    void OnFriendListUpdate(const std::vector<engine::RoomFriend>& friends) override;
    // The song hand-over, the session-player table and the local player go.
    void ClearRoomSession();
    // The end of a song in a room: the local player's statistics take the
    // result and it is no longer in game. Nothing outside a room. False when
    // nothing was written.
    bool StoreRoomSongResult(const SongFinishFigures& figures, bool wasGameOverOrQuit);

    // The page the one internet check asks (see InternetCheck::ConfiguredUrl).
    std::string internetCheckUrl = InternetCheck::ConfiguredUrl();
    // Sends the check; a network error turns HasInternetConection off.
    void checkInternetConnection();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void LateUpdate() override;
    // The current song's statistics and tip counter (shell/Game_InfoProviderTrack.cpp).
    std::pair<int, int> StatOf(const std::string& key) const override;
    int& TipCounter() override { return tip; }

private:
    static void SetInstance(Game_InfoProvider* instance);
    static Game_InfoProvider& Self()
    {
        if (!s_instance) throw engine::MissingReferenceError("Game_InfoProvider does not exist");
        return *s_instance;
    }
    static OrvexSettings& Settings() { return Record(Self().orvexSettings); }

    std::string m_logFilePath;
    std::string m_logNewline = "\n";  // the platform's, fixed at creation for writers on any thread
    engine::Log::Token m_logHandler = 0;

    BannedWordFilter m_bannedWordFilter;
    engine::Tween m_muteTween;
    InternetCheck m_internetCheck;

    // The parts the facade's definitions live in, each with its own header
    // (state/UserRecords.h, state/RoomSession.h, state/NonStopQueue.h); the
    // facade forwards its names to them and they reach its fields as friends.
    friend class UserRecords;
    friend class RoomSession;
    friend class NonStopQueue;
    std::unique_ptr<class UserRecords> userRecords;
    std::unique_ptr<class RoomSession> roomSession;
    std::unique_ptr<class NonStopQueue> nonStopQueue;

public:
    // The room session part, for its own fields (the platform friends, the
    // songs tallied).
    class RoomSession& RoomSessionPart() const;
};

}  // namespace orvex
