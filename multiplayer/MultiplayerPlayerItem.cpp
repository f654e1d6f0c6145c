/*
 * Draws one row of the room's player list and carries out its buttons. ScrollCellIndex binds the
 * row to a player; from then on LateUpdate calls Refresh each frame, which gathers the values
 * through Watched and calls Draw only when they differ from m_shown. The actions check for a bound
 * player, and the host's ones also for the master client, before they hand the work to the room
 * service or the room panel. The local volume is stored by user id in Game_InfoProvider, while the
 * local mute lives on the voice source alone.
 */
#include "multiplayer/MultiplayerPlayerItem.h"

#include "engine/core/CensusEntry.h"
#include "engine/services/RoomService.h"
#include "engine/util/NumberText.h"
#include "multiplayer/MultiplayerRoomController.h"
#include "multiplayer/OrvexSessionPlayer.h"
#include "state/Game_InfoProvider.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace orvex {

namespace {

constexpr float VOLUME_STEP = 0.1f;

void Show(const engine::Handle<engine::GameObject>& object, bool on)
{
    if (engine::GameObject* go = object.get(); go && go->activeSelf() != on) go->SetActive(on);
}

void Show(const engine::Handle<engine::Button>& button, bool on)
{
    if (engine::Button* b = button.get(); b && b->gameObject()->activeSelf() != on) b->gameObject()->SetActive(on);
}

void Listen(const engine::Handle<engine::Button>& button, std::function<void()> action)
{
    if (engine::Button* b = button.get()) b->onClick.AddListener(std::move(action));
}

bool AnyoneInGame()
{
    const Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) return false;
    // A slot can be empty, so it is tested before its inGame flag is read.
    return std::any_of(info->SessionPlayers.begin(), info->SessionPlayers.end(),
                       [](const auto& slot) { return slot.get() && slot->inGame; });
}

}  // namespace

void MultiplayerPlayerItem::Awake()
{
    Listen(settingsButton, [this] { OpenSettings(); });
    Listen(changeHostButton, [this] { ChangeHost(); });
    Listen(kickButton, [this] { KickPlayer(); });
    Listen(banButton, [this] { BanPlayer(); });
    Listen(globalMuteButton, [this] { GlobalMute(); });
    Listen(globalUnmuteButton, [this] { GlobalUnmute(); });
}

void MultiplayerPlayerItem::ScrollCellIndex(int index)
{
    searchIndex = index + 1;
    MultiplayerRoomController* panel = MultiplayerRoomController::Instance;
    // An index past the panel's list, such as 4 when filterPlayers holds four players, binds the
    // row to nobody instead of reading past the end.
    const bool listed = panel && index >= 0 && index < static_cast<int>(panel->filterPlayers.size());
    engine::Handle<OrvexSessionPlayer> player =
        listed ? panel->filterPlayers[static_cast<std::size_t>(index)] : engine::Handle<OrvexSessionPlayer>();
    // The source belongs to the earlier player. If it were kept, FindVoiceSource would return
    // early and the new player's volume would be set on the old voice.
    if (player.get() != baseClient.get()) voiceSource = {};
    baseClient = player;
    // Forgetting the last drawing makes the Refresh below draw even when the values are equal.
    m_shown.reset();
    Refresh();
}

void MultiplayerPlayerItem::LateUpdate() { Refresh(); }

bool MultiplayerPlayerItem::LocalIsHost() { return engine::RoomService::Instance().isMasterClient(); }

std::string MultiplayerPlayerItem::UserId() const
{
    const OrvexSessionPlayer* player = baseClient.get();
    return player ? player->id : std::string();
}

std::string MultiplayerPlayerItem::Nickname() const
{
    const OrvexSessionPlayer* player = baseClient.get();
    return player ? player->Nickname() : std::string();
}

void MultiplayerPlayerItem::FindVoiceSource()
{
    // While the known source still exists the search ends here, which spares the child lookup on
    // most frames.
    if (voiceSource.get()) return;
    OrvexSessionPlayer* player = baseClient.get();
    if (!player) return;
    // The player's head source comes first; a search through the children is the fallback.
    engine::AudioSource* source = player->HeadAudioSource();
    if (!source) source = player->GetComponentInChildren<engine::AudioSource>(true);
    voiceSource = source;
}

// Takes the snapshot that decides whether to redraw. A value newly used in Draw needs a field in
// Shown and a line here, or a change to it alone will not redraw the row.
MultiplayerPlayerItem::Shown MultiplayerPlayerItem::Watched() const
{
    Shown now;
    const OrvexSessionPlayer* player = baseClient.get();
    now.player = player;
    now.row = searchIndex;
    // Without a player the other fields keep their defaults, so an empty row compares equal from
    // frame to frame.
    if (!player) return now;
    const engine::Room* room = engine::RoomService::Instance().currentRoom();
    const MultiplayerRoomController* panel = MultiplayerRoomController::Instance;
    now.volume = Game_InfoProvider::GetMultiplayerPlayerVolume(player->id);
    // isHost is about the player in this row, localIsHost about the user looking at the list.
    now.isHost = room && player->OwnerActorNumber() == room->masterClientId;
    now.localIsHost = LocalIsHost();
    now.ownerSettings = panel && panel->showOwnerSettings;
    now.inGame = player->inGame;
    now.anyoneInGame = AnyoneInGame();
    now.muted = player->isMuted;
    now.speaking = player->speaking;
    now.ready = player->isSetAsReady;
    now.targetSong = player->hasTargetSong;
    now.roomMuted = player->globalMuted;
    now.wins = player->wins;
    // The score column follows the song while anyone plays.
    now.score = now.anyoneInGame ? player->StatsScore() : 0;
    return now;
}

void MultiplayerPlayerItem::Refresh()
{
    FindVoiceSource();
    const Shown now = Watched();
    if (m_shown && *m_shown == now) return;
    m_shown = now;
    if (now.player) Draw(now);
}

void MultiplayerPlayerItem::Draw(const Shown& now)
{
    // Refresh calls Draw only with a player set, so the pointer is not null here.
    const OrvexSessionPlayer& player = *now.player;
    const bool own = player.IsLocal();
    if (engine::AudioSource* source = voiceSource.get()) source->setVolume(now.volume);

    if (engine::Text* name = nameField.get()) {
        name->setText(player.Nickname());
        name->setColor(now.isHost ? hostNameColor : nameColor);
    }
    if (engine::Text* number = numberField.get()) {
        number->setText(std::to_string(searchIndex));
        number->setColor(now.inGame ? inGameColor : inRoomColor);
    }
    if (engine::Image* state = stateImage.get()) state->setColor(now.inGame ? inGameColor : inRoomColor);

    Show(settingsButton, !own);
    Show(hostIcon, now.isHost);
    // The host is ready by holding the song; the others also say so.
    const bool ready = (now.isHost || now.ready) && !now.inGame && now.targetSong;
    // Without the song this icon is off and missingSongIcon takes over.
    Show(readyIcon, ready);
    Show(missingSongIcon, !now.targetSong);
    // Once anyone is in a song, all rows switch to scores, also those of players still waiting in
    // the room.
    if (engine::Text* score = scoreField.get())
        score->setText(now.anyoneInGame ? engine::text::formatNumber(static_cast<std::int64_t>(player.StatsScore()))
                                        : std::to_string(now.wins));

    Show(changeHostButton, now.localIsHost && !own);
    Show(ownerControls, now.localIsHost && now.ownerSettings && !own);
    Show(globalMuteButton, !now.roomMuted);
    Show(globalUnmuteButton, now.roomMuted);

    // The room mute outranks the player's own mute, and either outranks speaking. A player who
    // speaks while muted by the room gets mutedSprite in roomMutedColor.
    if (engine::Image* icon = muteIcon.get()) {
        const bool muted = now.roomMuted || now.muted;
        icon->setSprite(muted ? mutedSprite : unmutedSprite);
        icon->setColor(now.roomMuted  ? roomMutedColor
                       : now.muted    ? mutedColor
                       : now.speaking ? speakingColor
                                      : unmutedColor);
    }
}

// --- row actions ---

void MultiplayerPlayerItem::KickPlayer()
{
    const OrvexSessionPlayer* player = baseClient.get();
    // Checked again at the click, because the host role may have moved since the button was drawn.
    if (!player || !LocalIsHost() || player->IsLocal()) return;
    // Closes the connection without recording anything, unlike a ban, which also lists the user id
    // in the room.
    engine::RoomService::Instance().CloseConnection(player->OwnerActorNumber());
}

void MultiplayerPlayerItem::BanPlayer()
{
    if (!baseClient.get() || !LocalIsHost()) return;
    if (MultiplayerRoomController* panel = MultiplayerRoomController::Instance) panel->BanPlayer(this);
}

void MultiplayerPlayerItem::ChangeHost()
{
    const OrvexSessionPlayer* player = baseClient.get();
    if (!player || !LocalIsHost() || player->IsLocal()) return;
    // This only starts the question; the role moves later, in ChangeCurrentRoomHost.
    if (MultiplayerRoomController* panel = MultiplayerRoomController::Instance) panel->AskChangeHost(this);
}

void MultiplayerPlayerItem::GlobalMute()
{
    OrvexSessionPlayer* player = baseClient.get();
    if (!player || !LocalIsHost()) return;
    // The flag is set here at once so the next Refresh shows it; the panel then updates the room's
    // list and sends the event.
    player->globalMuted = true;
    if (MultiplayerRoomController* panel = MultiplayerRoomController::Instance) panel->GlobalMute(this, true);
}

void MultiplayerPlayerItem::GlobalUnmute()
{
    OrvexSessionPlayer* player = baseClient.get();
    if (!player || !LocalIsHost()) return;
    player->globalMuted = false;
    if (MultiplayerRoomController* panel = MultiplayerRoomController::Instance) panel->GlobalMute(this, false);
}

void MultiplayerPlayerItem::OpenSettings()
{
    const OrvexSessionPlayer* player = baseClient.get();
    if (!player || player->IsLocal()) return;
    if (MultiplayerRoomController* panel = MultiplayerRoomController::Instance) panel->ShowPlayerSettings(this);
}

void MultiplayerPlayerItem::ApplyVolume()
{
    FindVoiceSource();
    if (engine::AudioSource* source = voiceSource.get())
        source->setVolume(Game_InfoProvider::GetMultiplayerPlayerVolume(UserId()));
}

void MultiplayerPlayerItem::ChangeLocalVolume(bool increment)
{
    if (!baseClient.get()) return;
    const std::string user = UserId();
    // With a stored 0.34, a step down gives 0.24, which is rounded to 0.2. From 1 a step up gives
    // 1.1, which the clamp brings back to 1.
    const float stepped =
        Game_InfoProvider::GetMultiplayerPlayerVolume(user) + (increment ? VOLUME_STEP : -VOLUME_STEP);
    // Kept on whole tenths, so ten steps down reach silence and the shown
    // percentage never drifts between two numbers.
    Game_InfoProvider::SetMultiplayerPlayerVolume(user, std::clamp(std::round(stepped * 10.0f) / 10.0f, 0.0f, 1.0f));
    ApplyVolume();
}

void MultiplayerPlayerItem::ResetLocalVolume()
{
    if (!baseClient.get()) return;
    Game_InfoProvider::SetMultiplayerPlayerVolume(UserId(), 1.0f);
    ApplyVolume();
    // Volume and mute are separate, so resetting the volume alone would leave a muted voice
    // silent.
    if (engine::AudioSource* source = voiceSource.get()) source->setMute(false);
}

void MultiplayerPlayerItem::ToggleMuteLocalVolume()
{
    FindVoiceSource();
    if (engine::AudioSource* source = voiceSource.get()) source->setMute(!source->mute());
}

bool MultiplayerPlayerItem::IsLocalVolumeMuted() const
{
    const engine::AudioSource* source = voiceSource.get();
    // A player without a voice source counts as not muted.
    return source && source->mute();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::MultiplayerPlayerItem);
