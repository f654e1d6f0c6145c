#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingletons.h"
#include "engine/render/Texture.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "multiplayer/RoomPanelMenu.h"
#include "state/MenuRoomHooks.h"
#include "state/RoomEvents.h"
#include "state/RoomGlue.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class WebRequest;
}

namespace orvex {

struct Chart;
class MultiplayerFavoritesController;
class MultiplayerPlayerItem;
class MultiplayerPlayerSettings;
class OrvexSessionPlayer;
class SessionPlayerState;

// The room's panel in the menu: the room and its host, the song and
// modifiers the host chose with cover and preview, the players, the host's
// settings and the local voice options. The host hands its song and
// power-up choice to the room (events 1 and 8) on every refresh and every
// player applies them; the host's rules (ban, room-wide mute, host change,
// visibility) go through the room server, which refuses them from anyone
// else. Instance is set while the panel is enabled; the scene-wide instance
// is cleared by every scene change, so a scene never sees the one before it.
class MultiplayerRoomController : public engine::Behaviour,
                                  public engine::RoomCallbacks,
                                  public RoomPlayerList,
                                  public RoomPanelView,
                                  public MenuRoomPanel {
public:
    static inline MultiplayerRoomController* Instance = nullptr;
    // The scene's panel, shown or not: the menu's play key counts the ready
    // players and sends the power-ups after its loading view has hidden it.
    static inline MultiplayerRoomController* s_scenePanel = nullptr;
    static constexpr std::uint8_t SetSelectedVersusTrack = 1;
    static constexpr std::uint8_t SetSelectedPowerups = 8;

    // One modifier icon and the label of its tool tip.
    struct ModifierIcon {
        engine::Handle<engine::GameObject> icon;
        engine::Handle<engine::Text> toolTip;
    };

    // --- scene values ---
    // The menu that carries the panel, handed over by the builder that places
    // it (BuildRoomPanel); without one the panel asks nothing of a menu.
    std::shared_ptr<RoomPanelMenu> menu;
    float iconOffset = 0.6f;
    ModifierIcon accuracyIcon, forceIcon, colliderSizeIcon, haloIcon, noFailIcon, njsIcon, noteSizeIcon, obstaclesIcon,
        lifeIcon, rainbowIcon, gridScaleIcon, vanishIcon, spinModeIcon, spinIntensityIcon, spiralIntensityIcon,
        rhythmModeIcon;
    engine::Handle<engine::GameObject> iconsWrap;
    engine::Handle<engine::Text> roomTitleField;
    engine::Handle<engine::Text> songNameField;
    engine::Handle<engine::Text> modeField;
    engine::Handle<engine::Text> difficultyField;
    engine::Handle<engine::Text> winsTitleField;
    engine::Handle<engine::Text> timeLeftField;
    engine::Handle<engine::Text> loadingLabel;
    engine::Handle<engine::Text> readyButtonLabel;
    engine::Handle<engine::Text> accessLevelLabel;
    engine::Handle<engine::Text> pushToTalkLabel;
    engine::Handle<engine::Text> voiceChatLabel;
    engine::Handle<engine::Text> voiceChatFadeLabel;
    engine::Handle<engine::Text> announcerLabel;
    // The song's part of the panel, and the no-song view in its place.
    engine::Handle<engine::GameObject> songWrap;
    engine::Handle<engine::GameObject> noSongSelectedView;
    engine::Handle<engine::GameObject> leaderboardWrap;
    engine::Handle<engine::GameObject> experienceLabel;
    engine::Handle<engine::GameObject> preloader;
    // The host's buttons, its start buttons within them and the message that
    // stands in for those while a song is being played; the players' buttons.
    engine::Handle<engine::GameObject> ownerButtons;
    engine::Handle<engine::GameObject> ownerStartButtons;
    engine::Handle<engine::GameObject> waitForSongMessage;
    engine::Handle<engine::GameObject> playerButtons;
    engine::Handle<engine::GameObject> readyButton;
    engine::Handle<engine::GameObject> playButton;
    engine::Handle<engine::GameObject> winsField;
    engine::Handle<engine::GameObject> hostSettingsWrap;
    engine::Handle<engine::GameObject> hostSettingOn;
    engine::Handle<engine::GameObject> hostSettingOff;
    engine::Handle<engine::GameObject> PublicIcon;
    engine::Handle<engine::GameObject> PrivateIcon;
    engine::Handle<engine::RawImage> coverImage;
    engine::Handle<engine::RecycledList> playersList;
    engine::Handle<MultiplayerPlayerSettings> playerSettings;
    engine::Handle<MultiplayerFavoritesController> favoritesController;
    float mediaPreviewWait = 1.0f;

    // --- state ---
    // The room's players as the list shows them (non-hosts first, by wins).
    std::vector<engine::Handle<OrvexSessionPlayer>> filterPlayers;
    // True while a full refresh is asked for and not yet made: the periodic
    // role check waits for it.
    bool roomInfoUpdated = false;
    float lastUpdateCheck = 0;
    bool canQueryLeaderboards = false;
    float lastLeaderboardRefresh = 0;
    // Players that left and were not yet taken off the lobby space.
    int playersLeft = 0;
    // The host's settings show instead of the wins field.
    bool showOwnerSettings = false;
    bool wasReadyAnnounce = true;
    float lastReadyAnnounce = -1000;
    float lastRemainTimeCheck = -1000;
    float lastPreloaderCheck = 0;
    // The hash of the song whose cover and preview were last loaded.
    std::string lastPreviewedItem;
    std::shared_ptr<engine::Texture> coverTexture;

    static constexpr float STILL_PLAYING_CHECK = 2.0f;
    static constexpr float REMAIN_TIME_CHECK = 5.0f;
    static constexpr float PRELOADER_CHECK = 1.5f;
    static constexpr float READY_ANNOUNCE_GAP = 2.0f;
    static constexpr float HOST_CHANGE_DELAY = 1.0f;

    // The "loading" look until the next refresh.
    void InitRoomData();
    // The full refresh: buttons by role, access level, the host's song
    // hand-over (or a non-host's take of the kept one), the player list, the
    // lobby space, the host's ready and playing marks.
    void UpdateRoomInfoThreaded();
    // Players by role and wins, and the room title.
    void RefrehsPlayersList();
    // The room glue's call once a networked player took a slot.
    void RebuildRoomPlayerList() override { RefrehsPlayersList(); }
    // The room events' check before they hand the panel events 1 and 8 (and
    // the lobby its events 10 to 13).
    bool RoomPanelActive() const override { return isActiveAndEnabled(); }
    // The host's owner buttons (start buttons or the wait message) or the
    // players' buttons.
    void PlayerStillPlayingCheck();
    void SetOwnerSettingsVisuals();

    void SendSelectedTrackEvent(const std::string& trackName, const std::string& trackAuthor, const std::string& hash,
                                bool forceStageExperienceOnPlay);
    // Event 8 with the power-up mode and switches, to the whole room.
    void SendSelectedPowerupsEvent() override;
    // Event 1 as every player applies it.
    void FillSelectedTrackData(const nlohmann::json& data) override;
    // Event 8 as every player applies it; the power-up panel follows.
    void HandleSelectedPowerupsData(const nlohmann::json& data) override;

    // --- host rules, asked for by the player rows and the per-player panel ---
    void BanPlayer(MultiplayerPlayerItem* item);
    void GlobalMute(MultiplayerPlayerItem* item, bool muted);
    // Keeps the row's player as the new host and asks for confirmation;
    // ChangeCurrentRoomHost runs on acceptance.
    void AskChangeHost(MultiplayerPlayerItem* item);
    void ChangeCurrentRoomHost();
    void ToggleRoomAccessLevel();
    void ShowPlayerSettings(MultiplayerPlayerItem* item);
    void HidePlayerSettings(MultiplayerPlayerItem* item);
    void ToggleHostSettings();
    // The local player's ready flag, flipped, with its button's label.
    void TogglePlayerReadyState();

    // --- local options: each steps by one and wraps at its label count ---
    void OnPushToTalkChange(bool increment);
    void OnVoiceChatChange(bool increment);
    void OnVoiceChatFadeChange(bool increment);
    void OnAnnoucerChange(bool increment);

    // --- counts ---
    // Session players in a song.
    int TotalPlaying() const;
    // Session players neither set as ready nor the host.
    int TotalNotReady() const override;
    // The lobby space leaves its joined-room state.
    void ClearAvatarJoinedRoom() override;
    // Drops the player list's recycled cells before the menu scene goes.
    void ClearRoomPlayerCells() override;
    bool IsHostPlaying() const;

    // The time-left text of a "com.orvex.estimateTime" value: minutes and
    // seconds of two digits each, "..." for none or a value that is no number.
    static std::string FormatTimeLeft(const nlohmann::json& seconds);
    // Labels of the local options, in setting order.
    static const std::vector<std::string>& PushToTalkLabels();
    static const std::vector<std::string>& VoiceChatLabels();
    static const std::vector<std::string>& VoiceChatFadeLabels();
    static const std::vector<std::string>& AnnouncerLabels();

    // --- room callbacks ---
    void OnPlayerEnteredRoom(const engine::RoomPlayer& player) override;
    void OnPlayerLeftRoom(const engine::RoomPlayer& player) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    // Hands the room glue the voice recorder's link, so the room voice
    // records while connected once a room panel has woken.
    static void HookMenu();
    // Non-hosts: a listed ban leaves the room; the room-wide mute is taken.
    void CheckBan(const char* failure);
    void CheckGlobalMute(const char* failure);
    // Shows loading and asks for a full refresh on the main thread.
    void ScheduleRefresh();
    void ShowRoomInfo();
    void SetReadyLabel();
    void ShowSongNotFound(const std::string& name);
    void ShowIcons(const std::vector<ModifierIcon*>& shown);
    void LeaveRoom();
    void StopCoverRoutine();
    engine::Routine CoverAndPreviewRoutine();
    engine::Routine LoadPreviewClip(std::string path);

    engine::RoutineHandle m_coverRoutine;
    std::shared_ptr<engine::WebRequest> m_previewRequest;
    bool m_callbacksAdded = false;
    std::optional<bool> m_requestedVisible;
};

}  // namespace orvex
