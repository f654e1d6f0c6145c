// The multiplayer, avatar and other rows of the pause menu, and the chat-bot
// credentials.

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "multiplayer/Avatar2Enabler.h"
#include "multiplayer/OrvexSessionPlayer.h"
#include "multiplayer/PlayerDecalLibrary.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/Game_InfoProvider.h"
#include "ui/colours/PlayerDecalPanel.h"
#include "ui/pause/Game_PauseMenu.h"
#include "ui/pause/PauseMenuRows.h"
#include "ui/pause/PauseOtherRows.h"

namespace orvex {

namespace {

using pause_rows::Write;
using pause_rows::OnOff;
using pause_rows::Wrap;

// Turns a row's direction flag into +1 or -1, which the handlers add to the stored value before
// bringing it back into range.
int Step(bool increment) { return increment ? 1 : -1; }

// A label of a fixed list by value, localised; an index off the list shows nothing.
std::string Listed(std::initializer_list<const char*> ids, int value)
{
    // The cast keeps the comparison signed, and the negative test comes first, so a stored value
    // of -1 or 5 against five labels gives an empty string instead of reading outside the list.
    if (value < 0 || value >= static_cast<int>(ids.size())) return {};
    return Game_InfoProvider::GetString(ids.begin()[value]);
}

// The position in this list is the stored setting value, so 0 is off and 3 is the left triggers.
// The power-up and push-to-talk rows share it; inserting or reordering an entry changes what saved
// values mean for both.
constexpr std::initializer_list<const char*> BUTTON_LABELS = {"valueOFF", "valueAnyTriggers", "valueAnyGrip",
                                                              "valueLeftTriggers", "valueRightTriggers"};

}  // namespace

// ---------------------------------------------------------------- multiplayer

void Game_PauseMenu::Multiplayer__OnActivatePowerupButtonChange(bool increment)
{
    // The handlers for these rows share one shape: leave if the settings are not available, store
    // the new value, then call the matching text method, which reads the setting back. The label
    // therefore shows what was stored, not what was asked for.
    if (!Game_InfoProvider::ImAlive()) return;
    // The power-up button can never be off: the choices are 1..4.
    int value = Game_InfoProvider::ActivatePowerupButton() + Step(increment);
    // Written out by hand because index 0 has to be skipped. With five labels, stepping up from 4
    // gives 5 and lands on 1; stepping down from 1 gives 0 and lands on 4. A stored 0 also leaves
    // the off state on the first press, to 1 going up or 4 going down.
    if (value >= static_cast<int>(BUTTON_LABELS.size())) value = 1;
    if (value < 1) value = 4;
    Game_InfoProvider::SetActivatePowerupButton(value);
    Multiplayer__UpdateActivatePowerupButtonText();
}

// Uses the full label list, off entry included, so the stored number indexes it directly with no
// shift for the skipped zero.
void Game_PauseMenu::Multiplayer__UpdateActivatePowerupButtonText()
{
    if (Game_InfoProvider::ImAlive())
        Write(m_otherRows->m_activatePowerupButtonText, Listed(BUTTON_LABELS, Game_InfoProvider::ActivatePowerupButton()));
}

// Unlike the power-up row, this one may hold 0, which means no talk button is needed. The 5
// matches the number of entries in BUTTON_LABELS and has to change with it.
void Game_PauseMenu::Multiplayer__OnPushToTalkChange(bool increment)
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetPushToTalk(Wrap(Game_InfoProvider::PushToTalk() + Step(increment), 5));
    // With a talk button chosen the player is silent until it is pressed, so
    // in a room the microphone stops at once.
    if (Game_InfoProvider::PushToTalk() > 0 && InNetworkRoom())
        if (OrvexSessionPlayer* me = OrvexSessionPlayer::LocalPlayerInstance) me->NormalizeMe();
    Multiplayer__UpdatePushToTalkText();
}

void Game_PauseMenu::Multiplayer__UpdatePushToTalkText()
{
    if (Game_InfoProvider::ImAlive()) Write(m_otherRows->m_pushToTalkText, Listed(BUTTON_LABELS, Game_InfoProvider::PushToTalk()));
}

// Two choices, neither of them off: 0 is always and 1 is lobby only, in the order of the list in
// the text method.
void Game_PauseMenu::Multiplayer__OnVoiceChatChange(bool increment)
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetVoiceChat(Wrap(Game_InfoProvider::VoiceChat() + Step(increment), 2));
    Multiplayer__UpdateVoiceChatTypeText();
}

void Game_PauseMenu::Multiplayer__UpdateVoiceChatTypeText()
{
    if (Game_InfoProvider::ImAlive())
        Write(m_otherRows->m_voiceChatText, Listed({"valueAlways", "valueLobbyOnly"}, Game_InfoProvider::VoiceChat()));
}

// Three choices whose order differs from the voice chat row: here 0 is off, 1 is lobby only and 2
// is always. The same number therefore means different things in the two settings.
void Game_PauseMenu::Multiplayer__OnVoiceChatFadeChange(bool increment)
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetMusicFadeForVoiceChatEnabled(
        Wrap(Game_InfoProvider::MusicFadeForVoiceChatEnabled() + Step(increment), 3));
    Multiplayer__UpdateVoiceChatFadeText();
}

void Game_PauseMenu::Multiplayer__UpdateVoiceChatFadeText()
{
    if (Game_InfoProvider::ImAlive())
        Write(m_otherRows->m_voiceChatFadeText, Listed({"valueOFF", "valueLobbyOnly", "valueAlways"},
                                          Game_InfoProvider::MusicFadeForVoiceChatEnabled()));
}

// The announcer setting is an integer used as an index, with 0 for off and 1 for on, so its label
// comes from a list and not from OnOff.
void Game_PauseMenu::Multiplayer__OnAnnoucerChange(bool increment)
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetAnnouncerVoice(Wrap(Game_InfoProvider::AnnouncerVoice() + Step(increment), 2));
    Multiplayer__UpdateAnnoucerText();
}

void Game_PauseMenu::Multiplayer__UpdateAnnoucerText()
{
    if (Game_InfoProvider::ImAlive())
        Write(m_otherRows->m_announcerText, Listed({"valueOFF", "valueON"}, Game_InfoProvider::AnnouncerVoice()));
}

// A two-state switch, so the direction is ignored and either arrow flips it. The choice is held in
// two places, the show setting and the enabled flag inside the badge data, and both are written
// here so that they agree.
void Game_PauseMenu::Multiplayer__OnShowPlayerDecalChange(bool /*increment*/)
{
    if (!Game_InfoProvider::ImAlive()) return;
    const bool show = !Game_InfoProvider::ShowMultiPlayerDecal();
    Game_InfoProvider::SetShowMultiPlayerDecal(show);
    // Written back whole, so the room's player carries the badge as now shown.
    PlayerDecalData badge = Game_InfoProvider::MultiPlayerDecalData();
    badge.enabled = show;
    Game_InfoProvider::SetMultiPlayerDecalData(badge);
    Multiplayer__UpdateShowPlayerDecalText();
}

void Game_PauseMenu::Multiplayer__UpdateShowPlayerDecalText()
{
    if (Game_InfoProvider::ImAlive()) Write(m_otherRows->m_showPlayerDecalText, OnOff(Game_InfoProvider::ShowMultiPlayerDecal()));
}

// Cycles through 0 off, 1 standard badge and 2 the user's own image, where 2 is reachable only
// while a custom image is loaded. The setting is stored before the label and the badge panel are
// refreshed, since both read it back.
void Game_PauseMenu::Multiplayer__OnShowSPPlayerDecalChange(bool increment)
{
    if (!Game_InfoProvider::ImAlive()) return;
    const bool custom = PlayerDecalLibrary::CustomDecalIsLoaded();
    int value = Game_InfoProvider::ShowSinglePlayerDecal() + Step(increment);
    // Going down from 0 picks the highest choice on offer: 2 with a custom image, 1 without. Going
    // up from 1 without one gives 2, which the later check turns into 0, so the row then
    // alternates between off and on.
    if (value < 0) value = custom ? 2 : 1;
    if (value > 2) value = 0;
    // The user's own image is a choice only while there is one.
    if (value == 2 && !custom) value = 0;
    Game_InfoProvider::SetShowSinglePlayerDecal(value);
    Game_InfoProvider::SetMultiPlayerDecalData(Game_InfoProvider::MultiPlayerDecalData());
    Multiplayer__UpdateShowSPPlayerDecalText();
    ShowPlayerDecal();
}

void Game_PauseMenu::Multiplayer__UpdateShowSPPlayerDecalText()
{
    if (!Game_InfoProvider::ImAlive()) return;
    const int value = Game_InfoProvider::ShowSinglePlayerDecal();
    Write(m_otherRows->m_showSPPlayerDecalText, GetLabelLocale(value == 2 ? "valueUseCustomDecal" : (value == 1 ? "valueON" : "valueOFF")));
}

// Brings the badge panel in line with the single-player setting. A stored 2 is checked against the
// library again, because the setting can outlast the image; the standard badge is then shown.
// Without a panel object, its component or the settings, nothing happens.
void Game_PauseMenu::ShowPlayerDecal()
{
    PlayerDecalPanel* panel = m_playerDecalPanel ? m_playerDecalPanel->GetComponent<PlayerDecalPanel>() : nullptr;
    if (!panel || !Game_InfoProvider::ImAlive()) return;
    if (Game_InfoProvider::ShowSinglePlayerDecal() == 2 && PlayerDecalLibrary::CustomDecalIsLoaded())
        panel->ShowCustomPlayerDecal();
    else
        panel->ShowStandardPlayerDecal();
}

// The row is a switch as it reads: each press turns the protection over.
void Game_PauseMenu::Multiplayer__OnProtectPersonalSpace(bool /*increment*/)
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetProtectPersonalSpace(!Game_InfoProvider::ProtectPersonalSpace());
    Multiplayer__UpdateProtectPersonalSpaceText();
}

void Game_PauseMenu::Multiplayer__UpdateProtectPersonalSpaceText()
{
    if (Game_InfoProvider::ImAlive()) Write(m_otherRows->m_protectPersonalSpaceText, OnOff(Game_InfoProvider::ProtectPersonalSpace()));
}

// Despite its name this changes the setting, stepping through four choices;
// UpdateShowSendingUserLabel is the part that only refreshes the text.
void Game_PauseMenu::Multiplayer__UpdateShowSendingUser(bool increase)
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetShowPowerUpsSendingUserName(
        Wrap(Game_InfoProvider::ShowPowerUpsSendingUserName() + Step(increase), 4));
    UpdateShowSendingUserLabel();
}

void Game_PauseMenu::UpdateShowSendingUserLabel()
{
    // The label text comes from a member of the settings instance, not from a list here, so the
    // instance and its settings object are tested directly before the call.
    if (m_otherRows->m_showSendingUserText && Game_InfoProvider::s_instance && Game_InfoProvider::s_instance->orvexSettings)
        m_otherRows->m_showSendingUserText->setText(Game_InfoProvider::s_instance->GetShowUsernameLabelValue());
}

// Stored as an integer with two values although it reads as a switch; the text method treats
// anything above 0 as on.
void Game_PauseMenu::Multiplayer__OnAudioPreviewChange(bool increment)
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetMultiplayerAudioPreview(Wrap(Game_InfoProvider::MultiplayerAudioPreview() + Step(increment), 2));
    UpdateMissMultiplayerAudioPrevText();
}

void Game_PauseMenu::UpdateMissMultiplayerAudioPrevText()
{
    if (Game_InfoProvider::ImAlive()) Write(m_otherRows->m_audioPreviewText, OnOff(Game_InfoProvider::MultiplayerAudioPreview() > 0));
}

// Flips the setting whichever arrow was pressed. The name suggests a refresh, but that is the work
// of UpdateVoiceInGameText.
void Game_PauseMenu::UpdateVoiceInGame(bool /*increment*/)
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetVoiceIngame(!Game_InfoProvider::VoiceIngame());
    UpdateVoiceInGameText();
}

void Game_PauseMenu::UpdateVoiceInGameText()
{
    // Where the neighbouring text methods leave the old label when the settings are unavailable,
    // this one writes off.
    Write(m_otherRows->m_voiceInGameText, Game_InfoProvider::ImAlive() ? OnOff(Game_InfoProvider::VoiceIngame()) : GetLabelLocale("valueOFF"));
}

// ---------------------------------------------------------------- other rows

void Game_PauseMenu::SetWaterBreakTimer(bool increment)
{
    // The setting is an index into m_waterBreakTimes, not a number of minutes. An empty table is
    // turned away first, as its size is the count of choices passed to Wrap and there would be
    // nothing to choose.
    if (!Game_InfoProvider::ImAlive() || m_waterBreakTimes.empty()) return;
    Game_InfoProvider::SetWaterBreakTimer(
        Wrap(Game_InfoProvider::WaterBreakTimer() + Step(increment), static_cast<int>(m_waterBreakTimes.size())));
    // Saving goes through the song selection manager, so with no such manager the new value is set
    // and shown, but this method does not save it.
    if (SongSelectionManager* room = SongSelectionManager::s_instance) room->SaveSystemSettings();
    UpdateWaterBreakText();
}

void Game_PauseMenu::UpdateWaterBreakText()
{
    if (!m_otherRows->m_waterBreakText || !Game_InfoProvider::ImAlive()) return;
    const int index = Game_InfoProvider::WaterBreakTimer();
    // Index 0 means off whatever the table holds there, and an index past the end, as a shorter
    // table would leave behind, also reads as off. Otherwise the entry is joined to the minutes
    // label without a space: an index of 2 whose entry is 10 shows 10 followed directly by the
    // label.
    if (index <= 0 || index >= static_cast<int>(m_waterBreakTimes.size())) {
        m_otherRows->m_waterBreakText->setText(Game_InfoProvider::GetString("valueOFF"));
        return;
    }
    m_otherRows->m_waterBreakText->setText(fmt::format("{}{}", m_waterBreakTimes[static_cast<std::size_t>(index)],
                                          Game_InfoProvider::GetString("labelMinutes")));
}

// Steps through four delay choices by index. The seconds that belong to the index come from
// PauseButtonDelayValue, which the text method reads.
void Game_PauseMenu::SetPauseButtonDelay(bool increment)
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetPauseButtonDelay(Wrap(Game_InfoProvider::PauseButtonDelay() + Step(increment), 4));
    if (SongSelectionManager* room = SongSelectionManager::s_instance) room->SaveSystemSettings();
    UpdatePauseButtonDelayText();
}

void Game_PauseMenu::UpdatePauseButtonDelayText()
{
    if (!m_otherRows->m_pauseButtonDelayText || !Game_InfoProvider::ImAlive()) return;
    // The cast drops any fraction, so a delay of 1.5 would be shown as 1.
    const int seconds = static_cast<int>(Game_InfoProvider::PauseButtonDelayValue());
    m_otherRows->m_pauseButtonDelayText->setText(fmt::format("{} {}", seconds, Game_InfoProvider::GetString("labelSecondsAbbreviated")));
}

// The values are 0 for off, 1 for on and 2 for lobby only, as the text method maps them; the 3
// passed to Wrap is that number of choices.
void Game_PauseMenu::DisplaySettings_DisplayYURWatch(bool increment)
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetDisplayYURWatch(Wrap(Game_InfoProvider::DisplayYURWatch() + Step(increment), 3));
    UpdateYURWatchDisplayText();
}

void Game_PauseMenu::UpdateYURWatchDisplayText()
{
    if (Game_InfoProvider::ImAlive())
        Write(m_otherRows->m_watchText, GetLabelLocale(Game_InfoProvider::DisplayYURWatch() == 2
                                              ? "YURDisplayWatchLabelLobby"
                                              : (Game_InfoProvider::DisplayYURWatch() == 1 ? "valueON" : "valueOFF")));
}

// ---------------------------------------------------------------- the own avatar

void Game_PauseMenu::SetOculusAvatar(bool /*increment*/)
{
    SongSelectionManager* room = SongSelectionManager::s_instance;
    if (room && Game_InfoProvider::ImAlive()) {
        const bool on = !Game_InfoProvider::ShowOculusAvatar();
        Game_InfoProvider::SetShowOculusAvatar(on);
        Avatar2Enabler* avatars = Avatar2Enabler::instance;
        if (on) {
            // The names are recorded in call order before the null check, so avatarCalls lists the
            // steps for this switch even when there is no avatar object to carry them out.
            avatarCalls.push_back("SetTextureForGPUSkinning");
            avatarCalls.push_back("EnableAvatar2");
            if (avatars) {
                // The texture setting is put in place before the avatar is enabled; switching off
                // likewise restores it before disabling.
                avatars->SetTextureForGPUSkinning();
                avatars->EnableAvatar2();
            }
        } else {
            avatarCalls.push_back("RestoreTextureValue");
            avatarCalls.push_back("DisableAvatar2");
            if (avatars) {
                avatars->RestoreTextureValue();
                avatars->DisableAvatar2();
            }
        }
        room->SaveSystemSettings();
    }
    UpdateOculusAvatarsText();
}

void Game_PauseMenu::SetOculusAvatarOff()
{
    // SetOculusAvatar ignores its argument and always flips, so the test that the avatar is on is
    // what makes this a one-way switch. Without it, a call while the avatar is off would turn it
    // on.
    if (Game_InfoProvider::ImAlive() && Game_InfoProvider::ShowOculusAvatar()) SetOculusAvatar(false);
    UpdateOculusAvatarsText();
}

void Game_PauseMenu::UpdateOculusAvatarsText()
{
    if (Game_InfoProvider::ImAlive()) Write(m_otherRows->m_ownAvatarText, OnOff(Game_InfoProvider::ShowOculusAvatar()));
}

// ---------------------------------------------------------------- chat-bot credentials

void Game_PauseMenu::DisplayTwitchAuthSettings()
{
    if (!Game_InfoProvider::ImAlive()) return;
    if (twitch_userField) twitch_userField->setText(Game_InfoProvider::TwitchUserName());
    if (twitch_channelField) twitch_channelField->setText(Game_InfoProvider::TwitchChannel());
    if (twitch_oauthField) {
        // Whatever the scene set, the key is shown only as its mask.
        twitch_oauthField->setContentType(engine::InputContentType::Password);
        twitch_oauthField->setText(Game_InfoProvider::TwitchOAuth());
    }
}

// The reverse of DisplayTwitchAuthSettings: each field that exists overwrites its setting, an
// emptied field included, while a missing field leaves its setting alone. The panel is changed
// even when the settings are unavailable and nothing could be stored.
void Game_PauseMenu::SaveTwitchAuthSettings()
{
    if (Game_InfoProvider::ImAlive()) {
        if (twitch_userField) Game_InfoProvider::SetTwitchUserName(twitch_userField->text());
        if (twitch_channelField) Game_InfoProvider::SetTwitchChannel(twitch_channelField->text());
        if (twitch_oauthField) Game_InfoProvider::SetTwitchOAuth(twitch_oauthField->text());
    }
    // Leaving the page closes the keyboard, which forgets what it typed.
    ChangeSelectedPanel(0);
}

}  // namespace orvex

namespace orvex {

// ---------------------------------------------------------------- controls
//
// During a song the driver plays with the inputs it took at the start, so
// these rows change the settings it takes them from and ask for a restart; in
// the room they go through the menu controller and are saved at once.

namespace {

// Moves a strength by a tenth and holds it within 0 to 1. It stops at the ends instead of going
// round: 0.95 stepped up gives 1.0, and 0.0 stepped down stays 0.0.
float StepHaptics(float value, bool increment) { return std::clamp(value + (increment ? 0.1f : -0.1f), 0.0f, 1.0f); }

// Rounds instead of truncating, because repeated steps of 0.1f drift slightly: a value of
// 0.6999999 shows as 70%, where a plain cast would give 69%.
std::string Percent(float value) { return fmt::format("{}%", static_cast<int>(std::lround(value * 100.0f))); }

}  // namespace

// Switches the pointer hand between 0 and 1. A paused song is looked for first and takes
// precedence over the room; with neither, only the label is refreshed.
void Game_PauseMenu::UpdatePointerController(bool increment)
{
    // With two values both directions give the same result: from 0, up gives 1 and down gives -1,
    // which becomes 1; from 1, up gives 2, which becomes 0, and down gives 0. The parameter is a
    // copy, so the caller has to store what is returned.
    auto step = [&](int value) {
        value += Step(increment);
        if (value < 0) value = 1;
        if (value > 1) value = 0;
        return value;
    };
    if (PausedSong* song = PausedSong::Current()) {
        if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->SetPointerController(step(info->PointerController()));
        // Set for a song only, since the room branch applies the change through its own
        // controller. The pointer itself still changes hand at once in both cases.
        ReestartRequired = true;
        song->SwitPointerHand();
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = SongSelectionManager::s_instance) {
        room->SetPointerController(step(room->PointerController()));
        room->SwitPointerHand();
        room->SaveSystemSettings();
    }
    UpdateHandPointerText();
}

void Game_PauseMenu::UpdateHandPointerText()
{
    int value = 0;
    // The room's value is preferred; the settings are read only when there is no room and their
    // settings object exists. If neither is there, value stays 0, which stands for the right hand.
    if (SongSelectionManager* room = SongSelectionManager::s_instance) value = room->PointerController();
    else if (Game_InfoProvider* info = Game_InfoProvider::s_instance; info && info->orvexSettings)
        value = info->PointerController();
    if (Game_InfoProvider::ImAlive())
        Write(m_otherRows->m_handPointerText, Game_InfoProvider::GetString(value != 0 ? "labelColorLeftHand" : "labelColorRightHand"));
}

// A plain flip, so it takes no direction. During a song the restart is asked for and the settings
// are saved through the song; in the room the manager holds the value and saves it.
void Game_PauseMenu::UpdateOneHandMode()
{
    if (PausedSong* song = PausedSong::Current()) {
        if (Game_InfoProvider::ImAlive()) Game_InfoProvider::SetOneHandMode(!Game_InfoProvider::OneHandMode());
        ReestartRequired = true;
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = SongSelectionManager::s_instance) {
        room->SetOneHandMode(!room->OneHandMode());
        room->SaveSystemSettings();
    }
    UpdateOneHandModeText();
}

void Game_PauseMenu::UpdateOneHandModeText()
{
    bool on = false;
    if (SongSelectionManager* room = SongSelectionManager::s_instance) on = room->OneHandMode();
    else if (Game_InfoProvider::ImAlive()) on = Game_InfoProvider::OneHandMode();
    // Written without a check on the settings, so with neither a room nor settings the row reads
    // as off.
    Write(m_otherRows->m_oneHandModeText, OnOff(on));
}

// Steps the strength by a tenth through whichever object is in charge, the paused song's settings
// or the room. Unlike the pointer and one-hand rows, this does not set the restart flag.
void Game_PauseMenu::UpdateHapticsIntensity(bool increment)
{
    if (PausedSong* song = PausedSong::Current()) {
        if (Game_InfoProvider* info = Game_InfoProvider::s_instance)
            info->SetHapticsIntensity(StepHaptics(info->HapticsIntensity(), increment));
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = SongSelectionManager::s_instance) {
        room->SetHapticsIntensity(StepHaptics(room->HapticsIntensity(), increment));
        room->SaveSystemSettings();
    }
    UpdateHapticsText();
}

void Game_PauseMenu::UpdateHapticsText()
{
    // Remains 0, shown as 0%, when neither the room nor a settings object can supply a strength.
    float value = 0;
    if (SongSelectionManager* room = SongSelectionManager::s_instance) value = room->HapticsIntensity();
    else if (Game_InfoProvider* info = Game_InfoProvider::s_instance; info && info->orvexSettings)
        value = info->HapticsIntensity();
    Write(m_otherRows->m_hapticsText, Percent(value));
}

// The same steps as UpdateHapticsIntensity, but on the separate line strength; the two values move
// independently and each has its own label.
void Game_PauseMenu::UpdateHapticsIntensityLine(bool increment)
{
    if (PausedSong* song = PausedSong::Current()) {
        if (Game_InfoProvider* info = Game_InfoProvider::s_instance)
            info->SetHapticsIntensityLine(StepHaptics(info->HapticsIntensityLine(), increment));
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = SongSelectionManager::s_instance) {
        room->SetHapticsIntensityLine(StepHaptics(room->HapticsIntensityLine(), increment));
        room->SaveSystemSettings();
    }
    UpdateHapticsLineText();
}

// Looks for its value in the same order as UpdateHapticsText, the room first and then the
// settings.
void Game_PauseMenu::UpdateHapticsLineText()
{
    float value = 0;
    if (SongSelectionManager* room = SongSelectionManager::s_instance) value = room->HapticsIntensityLine();
    else if (Game_InfoProvider* info = Game_InfoProvider::s_instance; info && info->orvexSettings)
        value = info->HapticsIntensityLine();
    Write(m_otherRows->m_hapticsLineText, Percent(value));
}

void Game_PauseMenu::UpdateBHapticsEnabled(bool /*increment*/)
{
    if (!Game_InfoProvider::ImAlive()) return;
    // Stored before the panel is touched, as the panel's visibility is read back from the setting.
    Game_InfoProvider::SetBHapticsEnabled(!Game_InfoProvider::BHapticsEnabled());
    try {
        if (m_bHapticsPanel) m_bHapticsPanel->SetActive(Game_InfoProvider::BHapticsEnabled());
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string("bHaptics panel error: ") + e.what());
    }
    UpdateEnableBHapticsText();
}

void Game_PauseMenu::UpdateEnableBHapticsText() { Write(m_otherRows->m_bHapticsText, OnOff(Game_InfoProvider::BHapticsEnabled())); }

}  // namespace orvex
