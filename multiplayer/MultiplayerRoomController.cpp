/*
 * Drives the room panel: the player list, the chosen song with its modifiers, the host's controls
 * and the local voice options. Most changes go through ScheduleRefresh, which puts up the loading
 * look and posts UpdateRoomInfoThreaded; that reads the room, sends or applies the track, rebuilds
 * the list and ends the loading look. FillSelectedTrackData turns a track's items into settings,
 * labels, icons and a delayed cover and preview. LateUpdate adds the timed checks. Bans and room
 * mutes are lists of user ids in the room's properties, written by the host and read by each guest
 * on itself.
 */
#include "multiplayer/MultiplayerRoomController.h"

#include "charts/Game_Track_Kelvo.h"
#include "charts/OrvexsFinder.h"
#include "charts/Serializer.h"
#include "charts/SongsProvider.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/services/VoiceClient.h"
#include "engine/ui/RichText.h"
#include "engine/util/Files.h"
#include "engine/util/Unicode.h"
#include "engine/web/WebRequest.h"
#include "multiplayer/MultiplayerAvatarPositionController.h"
#include "multiplayer/MultiplayerFavoritesController.h"
#include "multiplayer/MultiplayerPlayerItem.h"
#include "multiplayer/MultiplayerPlayerSettings.h"
#include "multiplayer/MultiplayerRoomProvider.h"
#include "multiplayer/OrvexSessionPlayer.h"
#include "state/Game_InfoProvider.h"
#include "state/RoomGlue.h"
#include "state/SessionPlayerState.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace orvex {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

engine::RoomService& Rooms() { return engine::RoomService::Instance(); }

bool InRoomNow() { return Rooms().isConnected() && Rooms().inRoom(); }

float Now() { return engine::Time::time(); }

std::string S(const std::string& key) { return Game_InfoProvider::GetString(key); }

void Show(const engine::Handle<engine::GameObject>& object, bool shown)
{
    // A part missing from the scene is skipped, so callers need not test for it.
    if (object) object->SetActive(shown);
}

void Write(const engine::Handle<engine::Text>& field, const std::string& text)
{
    if (field) field->setText(text);
}

// The room's property, or null when there is no room or no such key.
Json RoomProperty(const char* key)
{
    const engine::Room* room = Rooms().currentRoom();
    if (!room || !room->customProperties.is_object() || !room->customProperties.contains(key)) return nullptr;
    return room->customProperties[key];
}

// A string list property as the host keeps it: anything else reads as empty.
std::vector<std::string> IdList(const char* key)
{
    std::vector<std::string> ids;
    const Json list = RoomProperty(key);
    if (!list.is_array()) return ids;
    // An entry that is not a string is dropped alone; the rest of the list still counts.
    for (const Json& id : list)
        if (id.is_string()) ids.push_back(id.get<std::string>());
    return ids;
}

bool Holds(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string LocalUserId() { return Rooms().localPlayer().userId; }

// The user id the room bound to the player's owner, which the server checks
// at every join; the streamed id until the room knows the owner.
std::string RoomUserId(const SessionPlayerState& player)
{
    const engine::Room* room = Rooms().currentRoom();
    const engine::RoomPlayer* owner = room ? room->Player(player.OwnerActorNumber()) : nullptr;
    return owner && !owner->userId.empty() ? owner->userId : player.id;
}

// Keeps an option index within 0 to count - 1 in both directions. In C++ -1 % 5 is -1, so the
// added count is what turns a step back from 0 into 4. The count must not be 0.
int Wrap(int value, int count) { return ((value % count) + count) % count; }

// Event 1's items, read and checked whole before any is applied, so a bad
// array changes nothing.
struct TrackData {
    std::string name;
    int difficulty = 0;
    int modifiersMode = 0;
    int accuracyRadius = 0;
    int punchThreshold = 0;
    int colliderSize = 0;
    bool holo = false;
    bool noFail = false;
    int speedLevel = 0;
    int noteSize = 0;
    bool obstacles = false;
    int suddenDeath = 0;
    bool rainbow = false;
    std::string author;
    int vanish = 0;
    int spin = 0;
    int spinIntensity = 0;
    int spiral = 0;
    std::string hash;
    bool experience = false;

    // Throws at the first missing or mistyped item, which FillSelectedTrackData catches. Item 1 is
    // not read, and items after 20 are ignored.
    static TrackData Read(const Json& items)
    {
        // The index is tested on every access, so a short array throws with the item's number in
        // the message instead of being read past its end.
        const auto item = [&](std::size_t i) -> const Json& {
            if (!items.is_array() || i >= items.size()) throw std::runtime_error("no item " + std::to_string(i));
            return items[i];
        };
        const auto integer = [&](std::size_t i) {
            // A number written with a fraction, such as 2.0, is refused too, because the JSON
            // library holds it as floating point.
            if (!item(i).is_number_integer()) throw std::runtime_error("item " + std::to_string(i) + " is not an int");
            return item(i).get<int>();
        };
        const auto flag = [&](std::size_t i) {
            if (!item(i).is_boolean()) throw std::runtime_error("item " + std::to_string(i) + " is not a bool");
            return item(i).get<bool>();
        };
        const auto text = [&](std::size_t i) {
            if (!item(i).is_string()) throw std::runtime_error("item " + std::to_string(i) + " is not a string");
            return item(i).get<std::string>();
        };
        TrackData d;
        // These indexes must match the order in which RoomEvents::SelectedTrackItems builds the
        // array. A change on one side alone would fill the wrong fields, or throw where the types
        // differ.
        d.name = text(0);
        d.difficulty = integer(2);
        d.modifiersMode = integer(3);
        d.accuracyRadius = integer(4);
        d.punchThreshold = integer(5);
        d.colliderSize = integer(6);
        d.holo = flag(7);
        d.noFail = flag(8);
        d.speedLevel = integer(9);
        d.noteSize = integer(10);
        d.obstacles = flag(11);
        d.suddenDeath = integer(12);
        d.rainbow = flag(13);
        d.author = text(14);
        d.vanish = integer(15);
        d.spin = integer(16);
        d.spinIntensity = integer(17);
        d.spiral = integer(18);
        d.hash = text(19);
        d.experience = flag(20);
        return d;
    }

    // Overwrites this player's own settings with the sender's, so that the room shares one set of
    // modifiers. It needs a fully read TrackData, since nothing is checked here.
    void ApplyToSettings() const
    {
        using G = Game_InfoProvider;
        // The difficulty lives on the instance and is skipped when there is none; the other values
        // are static and are applied regardless.
        if (G::s_instance) G::s_instance->CurrentDifficulty = static_cast<TrackDifficulty>(difficulty);
        G::SetModifiersMode(static_cast<OrvexSettings::ModifiersMode>(modifiersMode));
        G::SetAccuracityRadius(accuracyRadius);
        G::SetNotePunchThreshold(punchThreshold);
        G::SetColliderSizeTest(colliderSize);
        G::SetHoloMode(holo);
        G::SetNotLoseMode(noFail);
        G::SetSpeedLevel(speedLevel);
        G::SetNoteSize(noteSize);
        G::SetObstacles(obstacles);
        G::SetSuddenDeath(suddenDeath);
        G::SetRainbowMode(rainbow);
        G::VanishMode = vanish;
        G::SetRotationModeEnabled(static_cast<RotationMode>(spin));
        G::SetSpinChallengeModeEnabled(spinIntensity);
        G::SetCurrentSpiralIntensity(static_cast<SpiralIntensity>(spiral));
        G::LastStageExperienceOnPlay = experience;
    }
};

// A song that plays on its own stage: a built-in song tagged as such.
bool IsExperience(const Chart& chart)
{
    if (!chart.IsAdminOnly || !chart.Tags) return false;
    // Upper and lower case do not matter, and the text may stand anywhere in the tag:
    // "Experience-One" matches, while "experience" without the hyphen does not.
    for (const std::string& tag : *chart.Tags)
        if (engine::unicode::toLower(tag).find("experience-") != std::string::npos) return true;
    return false;
}

// The first file of the folder with this extension, in name order.
std::string FirstFileWith(const fs::path& folder, const std::string& extension)
{
    // The error_code overloads keep a missing or unreadable folder from throwing; the answer is
    // then empty.
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return {};
    std::vector<std::string> found;
    // An error on the way ends the walk, and the files found up to then still count.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        // The extension must be passed in lower case with its dot: ".ogg" then also finds
        // "Song.OGG".
        if (engine::unicode::toLower(it->path().extension().string()) == extension)
            found.push_back(it->path().string());
    }
    if (found.empty()) return {};
    // A directory is walked in no fixed order, so sorting makes the choice repeatable.
    std::sort(found.begin(), found.end());
    return found.front();
}

}  // namespace

// --- life ---

void MultiplayerRoomController::Awake()
{
    // Two pointers with different lives: this one holds until OnDestroy, even while the panel is
    // disabled, whereas Instance holds only while it is enabled.
    s_scenePanel = this;
    // The room events find the enabled panel as the room panel.
    engine::SceneSingletons::Register<MultiplayerRoomController, RoomPanelView>(&Instance);
    // A session player that enters the room's table shows in the list at once:
    // the room glue finds the scene's panel as the player list.
    // The menu's room play key, lobby and hand-over and the power-up
    // settings find it as the menu's room panel.
    engine::SceneSingletons::Register<MultiplayerRoomController, RoomPlayerList, MenuRoomPanel>(&s_scenePanel);
    HookMenu();
}

void MultiplayerRoomController::OnEnable()
{
    // The callback target is added on the first enable and stays through a disable, so room
    // callbacks are not tied to the panel being open. The flag keeps later enables from adding it
    // again.
    if (!m_callbacksAdded) {
        Rooms().AddCallbackTarget(this);
        m_callbacksAdded = true;
    }
    Instance = this;
    // A guest checks itself against the host's lists whenever the panel opens; the host, who
    // writes them, is left out.
    if (InRoomNow() && !Rooms().isMasterClient()) {
        CheckBan("there was a error in OnEable Banning method ");
        CheckGlobalMute("there was a error in OnEable global muting method ");
    }
    // The ban check may have left the room: this refresh then sees it.
    InitRoomData();
    // Called directly, not posted, so the panel is filled within this same enable.
    UpdateRoomInfoThreaded();
    SetOwnerSettingsVisuals();
    if (auto* lobby = MultiplayerAvatarPositionController::s_instance) lobby->OnEnableRoom();
}

void MultiplayerRoomController::OnDisable()
{
    // Cleared only while it still points here, so another panel that has taken over is left in
    // place.
    if (Instance == this) Instance = nullptr;
    if (menu) menu->ShowLeaderboard(false);
    StopCoverRoutine();
    // With the hash forgotten, opening the panel again previews the same song again.
    lastPreviewedItem.clear();
    if (auto* lobby = MultiplayerAvatarPositionController::s_instance) lobby->OnDisableRoom();
}

void MultiplayerRoomController::OnDestroy()
{
    if (m_callbacksAdded) Rooms().RemoveCallbackTarget(this);
    m_callbacksAdded = false;
    if (Instance == this) Instance = nullptr;
    if (s_scenePanel == this) s_scenePanel = nullptr;
    StopCoverRoutine();
    roomTitleField = songNameField = modeField = difficultyField = winsTitleField = timeLeftField = loadingLabel =
        readyButtonLabel = accessLevelLabel = pushToTalkLabel = voiceChatLabel = voiceChatFadeLabel = announcerLabel =
            nullptr;
    coverTexture.reset();
    if (coverImage) coverImage->setTexture(nullptr);
    ClearAvatarJoinedRoom();
}

namespace {

// Holds nothing: the room service's voice client is read when asked.
class RoomVoiceLink : public RoomVoiceRecorder {
public:
    void SetVoiceRecording(bool record) override
    {
        // Without a voice client the request is dropped.
        if (engine::VoiceClient* voice = Rooms().voice()) voice->SetRecorderStarted(record);
    }
};

RoomVoiceRecorder& VoiceRecorderLink()
{
    // Static, so the address that HookMenu hands to the hooks stays valid after a panel is
    // destroyed.
    static RoomVoiceLink link;
    return link;
}

}  // namespace

void MultiplayerRoomController::HookMenu()
{
    // The room voice's recorder runs while connected to the room service.
    RoomGlueHooks::Get().voiceRecorder = &VoiceRecorderLink();
}

void MultiplayerRoomController::ClearAvatarJoinedRoom()
{
    if (auto* lobby = MultiplayerAvatarPositionController::s_instance) lobby->SetJoinedRoom(false);
}

void MultiplayerRoomController::ClearRoomPlayerCells()
{
    if (playersList) playersList->ClearCells();
}

// --- the loading look and the full refresh ---

void MultiplayerRoomController::InitRoomData()
{
    Show(songWrap, false);
    Show(noSongSelectedView, false);
    Show(leaderboardWrap, false);
    Show(ownerButtons, false);
    Show(playerButtons, false);
    Show(playButton, false);
    if (loadingLabel) {
        loadingLabel->setText(S("labelLoading"));
        loadingLabel->gameObject()->SetActive(true);
    }
    Show(preloader, true);
    // Restarts the wait after which LateUpdate retries the refresh if the preloader is still
    // showing.
    lastPreloaderCheck = Now();
}

void MultiplayerRoomController::ShowRoomInfo()
{
    if (loadingLabel) loadingLabel->gameObject()->SetActive(false);
    // Hiding the preloader also ends the retries in LateUpdate, which run only while it is active.
    Show(preloader, false);
    Show(leaderboardWrap, true);
}

void MultiplayerRoomController::ScheduleRefresh()
{
    InitRoomData();
    // Marks a refresh as pending: LateUpdate holds back its still-playing check until
    // UpdateRoomInfoThreaded clears this.
    roomInfoUpdated = true;
    // The posted task holds a handle instead of this, so a panel destroyed before the queue runs
    // is simply skipped.
    engine::Handle<MultiplayerRoomController> self(this);
    engine::MainThreadQueue::Post([self] {
        if (MultiplayerRoomController* panel = self.get()) panel->UpdateRoomInfoThreaded();
    });
}

void MultiplayerRoomController::LeaveRoom()
{
    // With a provider the exit is a full disconnect; without one only the room is left.
    if (MultiplayerRoomProvider* provider = MultiplayerRoomProvider::s_instance)
        provider->Disconnect();
    else if (Rooms().inRoom())
        Rooms().LeaveRoom();
}

// The full refresh, run on the main thread by a direct call or from the posted task. Its order
// counts: the track is sent or applied before the list is rebuilt, and the loading look ends only
// after both.
void MultiplayerRoomController::UpdateRoomInfoThreaded()
{
    roomInfoUpdated = false;
    if (!InRoomNow()) {
        engine::Log::Info("there was a error accessing the room");
        LeaveRoom();
        return;
    }
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    const bool host = Rooms().isMasterClient();
    PlayerStillPlayingCheck();

    const engine::Room* room = Rooms().currentRoom();
    // A visibility asked for shows at once; the room takes it at its next dispatch.
    if (m_requestedVisible && room && room->isVisible == *m_requestedVisible) m_requestedVisible.reset();
    // Until the room confirms, the request wins: asked to be visible while the room still says
    // hidden, it already shows as public. Without a room it reads as not visible.
    const bool visible = m_requestedVisible.value_or(room && room->isVisible);
    // The label names what a press would do, so it is the opposite of the icon: a visible room
    // offers multiplayerSetPrivate beside PublicIcon.
    Write(accessLevelLabel, S(visible ? "multiplayerSetPrivate" : "multiplayerSetPublic"));
    Show(PublicIcon, visible);
    Show(PrivateIcon, !visible);

    if (host) {
        Game_Track_Kelvo* selected = menu ? menu->SelectedTrack() : nullptr;
        // The host is the source of the track. The menu's selection comes first and the last
        // played song is the fallback; with neither, no track event is sent.
        if (selected && !selected->m_name.empty()) {
            SendSelectedTrackEvent(selected->m_name, selected->m_author, selected->LeaderboardHash,
                                   menu && menu->ForceStageExperienceOnPlay());
        } else if (!Game_InfoProvider::LasPlayID.empty()) {
            SendSelectedTrackEvent(Game_InfoProvider::LasPlayID, Game_InfoProvider::LasPlayAuthorID,
                                   Game_InfoProvider::LastPlayHash, Game_InfoProvider::LastStageExperienceOnPlay);
        }
        SendSelectedPowerupsEvent();
    } else if (info && info->returnSetSongEventData.is_array()) {
        // For a guest, the event data kept by the settings object comes before the room's
        // LastTrack property. With neither, the song area stays as it was.
        FillSelectedTrackData(info->returnSetSongEventData);
    } else if (Json kept = RoomProperty(RoomKeys::LastTrack); !kept.is_null()) {
        FillSelectedTrackData(kept);
    }

    RefrehsPlayersList();
    SetReadyLabel();
    ShowRoomInfo();
    if (auto* lobby = MultiplayerAvatarPositionController::s_instance) {
        lobby->JoinRoom();
        // One departure is passed on per refresh. Two players leaving raise the count to 2 and
        // post two refreshes, and each of these takes one.
        if (playersLeft > 0) {
            lobby->PlayerLeft();
            --playersLeft;
        }
    }

    if (host) {
        // The host has no ready button, so holding the song is enough to mark it ready.
        if (SessionPlayerState* me = SessionPlayerState::Local(); me && me->hasTargetSong) me->isSetAsReady = true;
        // Clears a playing flag that no longer holds: the room says a song is running while no
        // session player is in one.
        if (Json playing = RoomProperty(RoomKeys::IsPlaying);
            playing.is_boolean() && playing.get<bool>() && TotalPlaying() == 0)
            Rooms().SetRoomProperties({{RoomKeys::IsPlaying, false}});
    }
}

void MultiplayerRoomController::PlayerStillPlayingCheck()
{
    const bool host = Rooms().isMasterClient();
    Show(ownerButtons, host);
    Show(playerButtons, !host);
    if (host) {
        // While anyone is still in a song, the host's start buttons give way to the waiting
        // message.
        const bool playing = TotalPlaying() > 0;
        Show(ownerStartButtons, !playing);
        Show(waitForSongMessage, playing);
    } else {
        Show(waitForSongMessage, false);
    }
    if (auto* powerups = engine::SceneSingletons::Find<PowerupPanelView>()) powerups->ShowEnableButtons();
}

void MultiplayerRoomController::RefrehsPlayersList()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    const SessionPlayerState* host = info ? info->GetCurrentSessionMaster() : nullptr;
    std::vector<OrvexSessionPlayer*> others;
    OrvexSessionPlayer* hostPlayer = nullptr;
    if (info) {
        for (const auto& slot : info->SessionPlayers) {
            auto* player = dynamic_cast<OrvexSessionPlayer*>(slot.get());
            // Empty slots and session players of another type are left out of the list.
            if (!player) continue;
            if (player == host)
                hostPlayer = player;
            else
                others.push_back(player);
        }
    }
    // Stable: equal wins keep the table's order.
    std::stable_sort(others.begin(), others.end(),
                     [](const OrvexSessionPlayer* a, const OrvexSessionPlayer* b) { return a->wins > b->wins; });
    // The host was held back from the sort and goes last whatever its wins: players with 1, 3 and
    // 3 wins and a host with 5 are listed as 3, 3, 1, 5.
    filterPlayers.clear();
    for (OrvexSessionPlayer* p : others) filterPlayers.emplace_back(p);
    if (hostPlayer) filterPlayers.emplace_back(hostPlayer);

    const engine::Room* room = Rooms().currentRoom();
    const engine::RoomPlayer* master = room ? room->Player(room->masterClientId) : nullptr;
    // A name is the player's own text: its tags would restyle the title or
    // close the host colour, so the title shows it plain, as the list and rows do.
    Write(roomTitleField, (room ? engine::RichText::Strip(room->name) : std::string()) + "\n" +
                              "<size=50%><color=#7B787E>HOST</color> <color=#53D2FF>" +
                              (master ? engine::RichText::Strip(master->nickName) : std::string()) + "</color>");
    if (playersList) {
        playersList->totalCount = static_cast<int>(filterPlayers.size());
        // Refilled even when the count is the same, because rows find their player by index and
        // the order may have changed.
        playersList->RefillCells(0);
    }
}

void MultiplayerRoomController::SetReadyLabel()
{
    const SessionPlayerState* me = SessionPlayerState::Local();
    // The label names the next action, so a ready player reads setUnreadyLabel. Without a local
    // player it falls back to setReadyLabel.
    Write(readyButtonLabel, S(me && me->isSetAsReady ? "setUnreadyLabel" : "setReadyLabel"));
}

void MultiplayerRoomController::SetOwnerSettingsVisuals()
{
    // showOwnerSettings keeps the wish, but it takes effect only for the host; everyone else sees
    // the wins column in its place.
    const bool shown = showOwnerSettings && Rooms().isMasterClient();
    Show(hostSettingsWrap, shown);
    Show(winsField, !shown);
    Show(hostSettingOn, shown);
    Show(hostSettingOff, !shown);
}

// --- each frame ---

void MultiplayerRoomController::LateUpdate()
{
    const float now = Now();
    // Skipped while a refresh is pending, as that refresh makes the same check itself.
    if (!roomInfoUpdated && now - lastUpdateCheck >= STILL_PLAYING_CHECK) {
        lastUpdateCheck = now;
        if (InRoomNow()) PlayerStillPlayingCheck();
    }
    if (now - lastRemainTimeCheck >= REMAIN_TIME_CHECK) {
        lastRemainTimeCheck = now;
        Write(timeLeftField, FormatTimeLeft(RoomProperty(RoomKeys::EstimateTime)));
    }
    if (winsTitleField) {
        const bool playing = InRoomNow() && TotalPlaying() > 0;
        // The title follows the rows, which show scores while anyone plays and wins otherwise.
        Write(winsTitleField, S(playing ? "labelMultCurrentScore" : "labelWins"));
        if (timeLeftField) timeLeftField->gameObject()->SetActive(playing);
    }
    // A preloader still showing means that no refresh has finished since it came on, so one is
    // tried again every PRELOADER_CHECK.
    if (preloader && preloader->activeSelf() && now - lastPreloaderCheck >= PRELOADER_CHECK) {
        lastPreloaderCheck = now;
        UpdateRoomInfoThreaded();
    }
    const engine::Room* room = Rooms().currentRoom();
    if (Rooms().isMasterClient() && room && room->playerCount() >= 2) {
        // The announcement plays once when nobody is left unready, and is armed again when someone
        // becomes unready. READY_ANNOUNCE_GAP keeps quick toggling from repeating it.
        if (TotalNotReady() > 0) {
            wasReadyAnnounce = false;
        } else if (!wasReadyAnnounce && now - lastReadyAnnounce >= READY_ANNOUNCE_GAP) {
            wasReadyAnnounce = true;
            lastReadyAnnounce = now;
            if (menu) menu->PlayReadyAnnouncer();
        }
    }
}

// Shows seconds as minutes and seconds: 125.9 is cut to 125 and gives "02:05", and a negative
// value gives "00:00". Minutes are not folded into hours, so 3725 gives "62:05". A missing
// property arrives as null and gives "...".
std::string MultiplayerRoomController::FormatTimeLeft(const Json& seconds)
{
    if (!seconds.is_number()) return "...";
    const double value = seconds.get<double>();
    if (!std::isfinite(value)) return "...";
    const long long whole = std::max(0LL, static_cast<long long>(value));
    const auto twoDigits = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return twoDigits(whole / 60) + ":" + twoDigits(whole % 60);
}

// --- events 1 and 8 ---

void MultiplayerRoomController::SendSelectedTrackEvent(const std::string& trackName, const std::string& trackAuthor,
                                                       const std::string& hash, bool forceStageExperienceOnPlay)
{
    // Sent to all, on which the host branches of FillSelectedTrackData rely: the host fills its
    // own panel from the same event.
    Rooms().RaiseEvent(SetSelectedVersusTrack,
                       RoomEvents::SelectedTrackItems(trackName, trackAuthor, hash, forceStageExperienceOnPlay),
                       engine::ReceiverGroup::All, true);
}

void MultiplayerRoomController::FillSelectedTrackData(const Json& data)
{
    // Null data, or data that arrives outside a room, is treated as a lost room and leads to
    // leaving.
    if (!InRoomNow() || data.is_null()) {
        LeaveRoom();
        return;
    }
    SessionPlayerState* me = SessionPlayerState::Local();
    const bool host = Rooms().isMasterClient();
    try {
        // Throws before anything has changed, so bad items leave the settings as they were and end
        // in the catch below, which puts an error text in the song field.
        const TrackData d = TrackData::Read(data);
        canQueryLeaderboards = true;
        // Item 1, the sender's stage, stays the receiver's own.
        d.ApplyToSettings();
        if (menu) menu->SetForceStageExperienceOnPlay(d.experience);
        // Room properties have one writer here, the host; guests only take the settings.
        if (host) Rooms().SetRoomProperties({{RoomKeys::RoomLevel, RoomEvents::RoomLevelFor(d.difficulty)}});

        // An empty name means that the sender has no song chosen. The modifiers have been applied
        // by then; only the song's display, preview and favourite control are turned off.
        if (d.name.empty()) {
            Show(songWrap, false);
            Show(noSongSelectedView, true);
            if (menu) menu->StopPreviewAudio();
            if (favoritesController) favoritesController->gameObject()->SetActive(false);
            Show(experienceLabel, false);
            return;
        }
        Show(noSongSelectedView, false);
        Show(songWrap, true);
        // Remembered so that a later host refresh with nothing selected in the menu can send this
        // song again.
        Game_InfoProvider::LasPlayID = d.name;
        Game_InfoProvider::LasPlayAuthorID = d.author;
        Game_InfoProvider::LastPlayHash = d.hash;
        Game_InfoProvider::LastStageExperienceOnPlay = d.experience;

        SongsProvider* songs = SongsProvider::s_instance;
        // Matched by hash, so a different song of the same name is not taken for it. Without a
        // song library this counts as not found.
        std::shared_ptr<Chart> chart = songs ? songs->GetSongByLeaderboardHash(d.hash) : nullptr;
        if (!chart) {
            ShowSongNotFound(d.name);
            return;
        }
        // Must come before the routine starts, since the routine takes its song from the menu's
        // selection.
        if (menu) menu->SelectRoomSong(*chart);
        // Ending the earlier routine first means that quick changes of song load only the last
        // one.
        StopCoverRoutine();
        m_coverRoutine = StartCoroutine(CoverAndPreviewRoutine());
        const bool comingSoon = chart->DisplayAsSoon;
        // Holding the song makes the host ready at once, while a guest gets only hasTargetSong and
        // declares itself ready. A coming-soon song gives the host neither the play button nor the
        // ready state.
        if (host) {
            Show(playButton, !comingSoon);
            if (me && !comingSoon) {
                me->hasTargetSong = true;
                me->isSetAsReady = true;
            }
        } else if (me) {
            me->hasTargetSong = true;
        }

        std::string text = d.name + "\n<size=80%>" + d.author + "\n";
        // Built-in songs show no mapper line.
        if (!chart->IsAdminOnly)
            text += "<size=80%><color=#9A9292>" + S("labelMapperName") + " " + chart->Beatmapper + "</color>";
        Write(songNameField, text);
        Write(modeField,
              Game_InfoProvider::GetLocalizedGameMode(static_cast<OrvexSettings::ModifiersMode>(d.modifiersMode)));
        Write(difficultyField, Game_InfoProvider::GetLocalizedDiff(d.difficulty));

        // The icons of the modifiers in play, left to right, with their tool tips.
        std::vector<ModifierIcon*> shown;
        // Switches one icon and, when it is on, adds it to the list that ShowIcons lays out.
        // Without a tip the tool tip keeps its present text.
        const auto add = [&](ModifierIcon& icon, bool on, const std::string& tip = {}) {
            Show(icon.icon, on);
            if (!on) return;
            if (!tip.empty()) Write(icon.toolTip, tip);
            shown.push_back(&icon);
        };
        add(accuracyIcon, d.accuracyRadius > 0);
        add(forceIcon, d.punchThreshold > 0);
        add(colliderSizeIcon, d.colliderSize > 0);
        add(haloIcon, d.holo);
        add(noFailIcon, d.noFail);
        // Level 2 reads "3x" and any other level above 0 reads "2x".
        add(njsIcon, d.speedLevel > 0, d.speedLevel == 2 ? "3x" : "2x");
        add(noteSizeIcon, d.noteSize > 0, S(d.noteSize == 2 ? "labelBig" : "labelSmall"));
        // Inverted on purpose of meaning: the icon stands for obstacles being switched off.
        add(obstaclesIcon, !d.obstacles);
        add(lifeIcon, d.suddenDeath > 0);
        add(rainbowIcon, d.rainbow);
        add(gridScaleIcon, false);
        add(vanishIcon, d.vanish > 0);
        static const char* const kSpinTips[] = {"", "90", "180", "360", "360+"};
        // The number comes from another player, so it is checked against the table before it is
        // used as an index. A value of 5 would show the icon with its tip unchanged.
        add(spinModeIcon, d.spin != static_cast<int>(RotationMode::NONE),
            d.spin >= 1 && d.spin <= 4 ? kSpinTips[d.spin] : "");
        // Here 2 is the value that hides the icon; 0 does not, unlike in the checks above that ask
        // for more than 0.
        add(spinIntensityIcon, d.spinIntensity != 2,
            d.spinIntensity == 1   ? S("modeSpinIntensityWild")
            : d.spinIntensity == 0 ? S("modeSpinIntensityStyled")
                                   : "");
        static const char* const kSpiralTips[] = {"", "modeSpinIntensityMild", "modeSpinIntensityStyled",
                                                  "modeSpinIntensityWild"};
        add(spiralIntensityIcon, d.spiral != static_cast<int>(SpiralIntensity::None),
            d.spiral >= 1 && d.spiral <= 3 ? S(kSpiralTips[d.spiral]) : "");
        // Cannot appear together with forceIcon, which needs a threshold above 0.
        add(rhythmModeIcon, d.punchThreshold == 0);
        ShowIcons(shown);

        Show(leaderboardWrap, true);
        if (menu) menu->ShowLeaderboard(true);
        if (canQueryLeaderboards && menu) {
            menu->QueryLeaderboard();
            lastLeaderboardRefresh = Now();
        }
        Show(readyButton, !host);
        // Takes both the sender's flag and the tag on this player's own copy of the song.
        Show(experienceLabel, d.experience && IsExperience(*chart));
        if (favoritesController) {
            favoritesController->gameObject()->SetActive(true);
            favoritesController->SetSong(d.name, d.author, d.hash);
        }
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string("There was a error setting multiplayer room song data ") +
                                          e.what());
        engine::Log::Info(std::string("There was a error setting multiplayer room song data ") + e.what());
        Write(songNameField, "<color=#FF1D6B>" + S("labelMultServerErr1"));
    }
}

void MultiplayerRoomController::ShowSongNotFound(const std::string& name)
{
    if (Game_Track_Kelvo* selected = menu ? menu->SelectedTrack() : nullptr) {
        // Without a name the menu's earlier selection no longer counts in UpdateRoomInfoThreaded,
        // which could otherwise send that song in place of the room's.
        selected->m_name.clear();
        selected->CanUpdateLeaderboard = false;
    }
    Write(songNameField, name + "\n<size=60%><color=#FF1D6B>" + S("labelMultNoSong"));
    if (SessionPlayerState* me = SessionPlayerState::Local()) {
        // A player without the song cannot play it, so an earlier ready state must not survive the
        // change of song.
        me->isSetAsReady = false;
        me->hasTargetSong = false;
    }
    Show(playerButtons, false);
    Show(playButton, false);
}

void MultiplayerRoomController::ShowIcons(const std::vector<ModifierIcon*>& shown)
{
    // The rank counts only icons that are on, so hidden ones leave no gap. With an iconOffset of
    // 10 the third one shown sits at x = 20; y and z stay as placed.
    for (std::size_t rank = 0; rank < shown.size(); ++rank) {
        engine::GameObject* icon = shown[rank]->icon.get();
        if (!icon) continue;
        engine::Vector3 at = icon->transform()->localPosition();
        at.x = iconOffset * static_cast<float>(rank);
        icon->transform()->SetLocalPosition(at);
    }
}

void MultiplayerRoomController::SendSelectedPowerupsEvent()
{
    // Also sent when the mode is None, with false as the first argument, so receivers learn that
    // power-ups are off.
    Rooms().RaiseEvent(SetSelectedPowerups,
                       RoomEvents::SelectedPowerupsItems(Game_InfoProvider::PowerupModeEnabled() != PowerupMode::None,
                                                         RoomEvents::CurrentPowerupSwitches()),
                       engine::ReceiverGroup::All, true);
}

void MultiplayerRoomController::HandleSelectedPowerupsData(const Json& data)
{
    // The shared state is updated first, because the panel then syncs itself from it. Without a
    // power-up panel only the state changes.
    RoomEvents::HandleSelectedPowerupsData(data);
    if (auto* powerups = engine::SceneSingletons::Find<PowerupPanelView>()) powerups->SyncPanelAfterEventReceived();
}

// --- cover and preview ---

namespace {

// A user's chart shows the cover the library wrote from the chart's own
// image when it read the chart (the menu's selected song carries none).
std::shared_ptr<engine::Texture> UserChartCover(const std::string& hash)
{
    const OrvexsFinder* finder = OrvexsFinder::s_instance;
    if (!finder || finder->ImagesCachePath.empty() || hash.empty()) return nullptr;
    // The hash names a file of the library's cover folder, nothing outside it.
    const bool plain =
        std::all_of(hash.begin(), hash.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
    if (!plain) return nullptr;
    auto bytes = engine::files::readBytes(finder->ImagesCachePath + hash + ".png");
    // A file that cannot be read or decoded gives null, and the caller then shows no cover.
    if (!bytes.ok()) return nullptr;
    auto texture = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::ASTC_6x6, false);
    if (!texture->LoadImage(bytes.value())) return nullptr;
    return texture;
}

}  // namespace

void MultiplayerRoomController::StopCoverRoutine()
{
    if (m_coverRoutine) StopCoroutine(m_coverRoutine);
    m_coverRoutine = {};
    // Stopping the routine alone would leave its download running, so the request is aborted as
    // well. Both members end up empty, so a second call finds nothing to stop.
    if (m_previewRequest) m_previewRequest->Abort();
    m_previewRequest.reset();
}

// Loads the cover and then the preview audio of the menu's selected track. The first wait lets a
// player pass over songs without loading each. It can also pause for the audio's extraction and
// its download, and StopCoverRoutine can end it at any of these points.
engine::Routine MultiplayerRoomController::CoverAndPreviewRoutine()
{
    co_await engine::WaitForSeconds{mediaPreviewWait};
    Game_Track_Kelvo* track = menu ? menu->SelectedTrack() : nullptr;
    // A refresh with the same song stops here, so its preview does not start over. The hash is
    // noted before loading, so a failed load is not retried until another song is previewed or the
    // panel is disabled.
    if (!track || track->LeaderboardHash == lastPreviewedItem) co_return;
    lastPreviewedItem = track->LeaderboardHash;
    engine::Handle<Game_Track_Kelvo> record(track);
    // Author first, then name: "A" and "B" give "A-B". The cover and audio caches of built-in
    // songs are both asked with this key.
    const std::string cacheKey = track->m_author + "-" + track->m_name;

    if (!track->IsCustomSong) {
        coverTexture = OrvexsFinder::GetTextureFromCache(cacheKey);
    } else {
        coverTexture = track->m_cover ? track->m_cover : UserChartCover(track->LeaderboardHash);
    }
    if (coverImage) coverImage->setTexture(coverTexture);

    if (!track->m_clip) {
        if (track->IsCustomSong) {
            // The container's audio, extracted beside the others once.
            const fs::path folder = fs::path(Serializer::CHART_TEMP_PATH()) / fs::path(track->FilePath).filename();
            // Ogg is tried before wav, so a folder with both plays the ogg file.
            std::string file = FirstFileWith(folder, ".ogg");
            if (file.empty()) file = FirstFileWith(folder, ".wav");
            if (file.empty()) {
                // Shared between callback and routine, so a callback that arrives after the
                // routine was stopped still has somewhere valid to write. The optional tells "no
                // answer yet" from an answer with an empty path.
                auto extracted = std::make_shared<std::optional<std::string>>();
                Serializer::GetAudioClipFromZip(
                    track->FilePath, [extracted](const std::string& path) { *extracted = path; }, true);
                if (!track->FilePath.empty())
                    co_await engine::WaitUntil{[extracted] { return extracted->has_value(); }};
                // An empty FilePath skips the wait, so there may be no answer yet; value_or then
                // gives an empty name and the routine ends below.
                file = extracted->value_or(std::string());
            }
            if (file.empty()) co_return;
            auto request = engine::WebRequest::GetAudioClip(SongRecord::FileUrl(file), true);
            // Kept in the member during the download so that StopCoverRoutine can abort it.
            m_previewRequest = request;
            request->SendWebRequest();
            co_await std::shared_ptr<engine::AsyncOperation>(request);
            m_previewRequest.reset();
            if (request->result() != engine::WebResult::Success || !request->audioClip()) {
                engine::Log::Info("Multiplayer GetAudioClip Error " + request->error());
                co_return;
            }
            // The track may have gone away during the download, so it is fetched again through the
            // handle before it is written to.
            track = record.get();
            if (!track) co_return;
            // The clip stays on the track, so a later preview of the same track skips the
            // extraction and the download.
            track->m_clip = request->audioClip();
            track->DurationOnSeconds = static_cast<int>(track->m_clip->length());
            track->m_Duration = SongRecord::GetDurationFormated(track->DurationOnSeconds);
            track->SongDataIntilialized = true;
        } else {
            track->m_clip = OrvexsFinder::GetAudioFromCache(cacheKey);
        }
    }
    // The setting decides only about playing; cover and audio are loaded either way.
    if (Game_InfoProvider::MultiplayerAudioPreview() >= 1 && menu) menu->PlayPreviewAudio();
}

// --- players entering and leaving ---

void MultiplayerRoomController::CheckBan(const char* failure)
{
    try {
        // The banned player's own client does the leaving. A missing or malformed list reads as
        // empty and bans nobody.
        if (Holds(IdList(RoomKeys::BannedPlayers), LocalUserId())) LeaveRoom();
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(failure + std::string(e.what()));
    }
}

void MultiplayerRoomController::CheckGlobalMute(const char* failure)
{
    try {
        // Sets the flag in both directions, so a player taken off the list is unmuted as well.
        if (SessionPlayerState* me = SessionPlayerState::Local())
            me->globalMuted = Holds(IdList(RoomKeys::MutedPlayers), me->id.empty() ? LocalUserId() : me->id);
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(failure + std::string(e.what()));
    }
}

void MultiplayerRoomController::OnPlayerEnteredRoom(const engine::RoomPlayer& player)
{
    // Another player's arrival needs no check here and only causes the refresh.
    if (player.isLocal && !Rooms().isMasterClient()) {
        CheckBan("there was a error in OnPlayerEnteredRoom global muting method ");
        CheckGlobalMute("there was a error in OnPlayerEnteredRoom global muting method ");
    }
    ScheduleRefresh();
}

void MultiplayerRoomController::OnPlayerLeftRoom(const engine::RoomPlayer&)
{
    ++playersLeft;
    ScheduleRefresh();
}

// --- host rules ---

void MultiplayerRoomController::BanPlayer(MultiplayerPlayerItem* item)
{
    if (!Rooms().isMasterClient() || !item || !item->baseClient) return;
    try {
        OrvexSessionPlayer* player = item->baseClient.get();
        // Listed again when already listed: the list is the host's record.
        std::vector<std::string> banned = IdList(RoomKeys::BannedPlayers);
        banned.push_back(RoomUserId(*player));
        // The ban is written before the connection is closed; the other way round, the player
        // could return before the id is in the list.
        Rooms().SetRoomProperties({{RoomKeys::BannedPlayers, banned}});
        Rooms().CloseConnection(player->OwnerActorNumber());
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string("There was a error banning the player ") + e.what());
    }
}

void MultiplayerRoomController::GlobalMute(MultiplayerPlayerItem* item, bool muted)
{
    if (!Rooms().isMasterClient() || !item || !item->baseClient) return;
    try {
        const std::string id = RoomUserId(*item->baseClient);
        std::vector<std::string> list = IdList(RoomKeys::MutedPlayers);
        if (muted) {
            // Added once only, while the removal below takes out every copy.
            if (!Holds(list, id)) list.push_back(id);
        } else {
            list.erase(std::remove(list.begin(), list.end(), id), list.end());
        }
        // The property reaches players who join or open the panel later, through CheckGlobalMute;
        // the event addresses the player by id right away.
        Rooms().SetRoomProperties({{RoomKeys::MutedPlayers, list}});
        if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->SendGlobalMuteEvent(id, muted);
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string("There was an error muting the player ") + e.what());
    }
}

void MultiplayerRoomController::AskChangeHost(MultiplayerPlayerItem* item)
{
    if (!Rooms().isMasterClient() || !item || !item->baseClient) return;
    // Only notes the target and opens the question. The transfer waits for ChangeCurrentRoomHost,
    // which needs this target.
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->nextHostTarget = item->baseClient.get();
    if (menu) menu->AskHostChange();
}

void MultiplayerRoomController::ChangeCurrentRoomHost()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!Rooms().isMasterClient() || !info || !info->nextHostTarget) return;
    if (auto* lobby = MultiplayerAvatarPositionController::s_instance) lobby->SetAsHost(false);
    Rooms().SetMasterClient(info->nextHostTarget->OwnerActorNumber());
    // Cleared so that a second confirmation finds no target and does nothing.
    info->nextHostTarget = nullptr;
    // The prompt that asked has hidden the panel: the settings object, which
    // lives on, keeps the time.
    engine::Handle<MultiplayerRoomController> self(this);
    // The refresh waits because it reads who the host is, and right after the request the room
    // could still name the old one.
    info->Invoke(
        [self] {
            if (MultiplayerRoomController* panel = self.get()) panel->UpdateRoomInfoThreaded();
        },
        HOST_CHANGE_DELAY);
    info->Invoke(
        [] {
            if (Game_InfoProvider* provider = Game_InfoProvider::s_instance) provider->SendHostChangedEvent();
        },
        HOST_CHANGE_DELAY);
}

void MultiplayerRoomController::ToggleRoomAccessLevel()
{
    const engine::Room* room = Rooms().currentRoom();
    if (!Rooms().isMasterClient() || !room) return;
    // A request still pending is the starting point, so a second press undoes the first: room
    // hidden, request visible, next request hidden.
    const bool visible = !m_requestedVisible.value_or(room->isVisible);
    // A request that was not accepted leaves nothing pending and the display unchanged.
    if (!Rooms().SetRoomVisible(visible)) return;
    m_requestedVisible = visible;
    ScheduleRefresh();
}

void MultiplayerRoomController::ShowPlayerSettings(MultiplayerPlayerItem* item)
{
    if (playerSettings) playerSettings->Toggle(item);
}

void MultiplayerRoomController::HidePlayerSettings(MultiplayerPlayerItem* item)
{
    // Only the row whose player the panel is showing may close it.
    if (playerSettings && playerSettings->PlayerItem() == item) playerSettings->Hide();
}

void MultiplayerRoomController::ToggleHostSettings()
{
    showOwnerSettings = !showOwnerSettings;
    SetOwnerSettingsVisuals();
    if (playerSettings) playerSettings->UpdatePanel();
}

void MultiplayerRoomController::TogglePlayerReadyState()
{
    if (SessionPlayerState* me = SessionPlayerState::Local()) me->isSetAsReady = !me->isSetAsReady;
    SetReadyLabel();
}

// --- local options ---

const std::vector<std::string>& MultiplayerRoomController::PushToTalkLabels()
{
    // The position in this list is the stored option value, so 0 is valueOFF and 1 is
    // valueAnyTriggers. Reordering the labels would change the meaning of values already stored;
    // the same goes for the lists below.
    static const std::vector<std::string> labels{"valueOFF", "valueAnyTriggers", "valueAnyGrip", "valueLeftTriggers",
                                                 "valueRightTriggers"};
    return labels;
}

const std::vector<std::string>& MultiplayerRoomController::VoiceChatLabels()
{
    // Here 0 stands for valueAlways, while in the fade list below 0 is valueOFF and 2 is
    // valueAlways, so the two settings' numbers cannot be exchanged.
    static const std::vector<std::string> labels{"valueAlways", "valueLobbyOnly"};
    return labels;
}

const std::vector<std::string>& MultiplayerRoomController::VoiceChatFadeLabels()
{
    static const std::vector<std::string> labels{"valueOFF", "valueLobbyOnly", "valueAlways"};
    return labels;
}

const std::vector<std::string>& MultiplayerRoomController::AnnouncerLabels()
{
    static const std::vector<std::string> labels{"valueOFF", "valueON"};
    return labels;
}

void MultiplayerRoomController::OnPushToTalkChange(bool increment)
{
    const auto& labels = PushToTalkLabels();
    // With five labels a step up from 4 gives 0 and a step down from 0 gives 4. The wrapped value
    // also indexes the labels below.
    const int value = Wrap(Game_InfoProvider::PushToTalk() + (increment ? 1 : -1), static_cast<int>(labels.size()));
    Game_InfoProvider::SetPushToTalk(value);
    if (value > 0 && InRoomNow()) {
        if (OrvexSessionPlayer* me = OrvexSessionPlayer::LocalPlayerInstance) me->NormalizeMe();
    }
    Write(pushToTalkLabel, S(labels[static_cast<std::size_t>(value)]));
}

void MultiplayerRoomController::OnVoiceChatChange(bool increment)
{
    const auto& labels = VoiceChatLabels();
    // With only two labels either direction gives the other value: from 0, both 1 and -1 wrap to
    // 1.
    const int value = Wrap(Game_InfoProvider::VoiceChat() + (increment ? 1 : -1), static_cast<int>(labels.size()));
    Game_InfoProvider::SetVoiceChat(value);
    Write(voiceChatLabel, S(labels[static_cast<std::size_t>(value)]));
}

void MultiplayerRoomController::OnVoiceChatFadeChange(bool increment)
{
    const auto& labels = VoiceChatFadeLabels();
    // Three labels make the direction matter: from 0, up gives valueLobbyOnly and down gives
    // valueAlways.
    const int value =
        Wrap(Game_InfoProvider::MusicFadeForVoiceChatEnabled() + (increment ? 1 : -1), static_cast<int>(labels.size()));
    Game_InfoProvider::SetMusicFadeForVoiceChatEnabled(value);
    Write(voiceChatFadeLabel, S(labels[static_cast<std::size_t>(value)]));
}

void MultiplayerRoomController::OnAnnoucerChange(bool increment)
{
    const auto& labels = AnnouncerLabels();
    const int value = Wrap(Game_InfoProvider::AnnouncerVoice() + (increment ? 1 : -1), static_cast<int>(labels.size()));
    Game_InfoProvider::SetAnnouncerVoice(value);
    Write(announcerLabel, S(labels[static_cast<std::size_t>(value)]));
}

// --- counts ---

int MultiplayerRoomController::TotalPlaying() const
{
    const Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) return 0;
    // Counts session slots, not members of the room, so someone whose slot is still empty is not
    // counted.
    int total = 0;
    for (const auto& slot : info->SessionPlayers)
        if (const SessionPlayerState* p = slot.get(); p && p->inGame) ++total;
    return total;
}

bool MultiplayerRoomController::IsHostPlaying() const
{
    const Game_InfoProvider* info = Game_InfoProvider::s_instance;
    const SessionPlayerState* host = info ? info->GetCurrentSessionMaster() : nullptr;
    // While no host is known the answer is false.
    return host && host->inGame;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::MultiplayerRoomController);

ENGINE_MEMBER_HOOK(orvex::MultiplayerRoomController, menu);
