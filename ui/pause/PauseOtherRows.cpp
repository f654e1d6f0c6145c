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

using pause_rows::OnOff;
using pause_rows::Wrap;
using pause_rows::Write;

// Turns the direction of a row's button into +1 or -1, so a changer can add it to the stored value
// and then bring the sum back into range.
int Step(bool increment) { return increment ? 1 : -1; }

// A label of a fixed list by value, localised; an index off the list shows nothing.
std::string Listed(std::initializer_list<const char*> ids, int value)
{
    // The end is exclusive: with five labels, 4 shows the last one, while 5 and -1 give an empty
    // string instead of reading outside the list.
    if (value < 0 || value >= static_cast<int>(ids.size())) return {};
    // An initializer_list has no index operator, so the entry is reached through its begin
    // pointer; the entry is an id that GetString turns into the text shown.
    return Game_InfoProvider::GetString(ids.begin()[value]);
}

// The position in this list is the stored setting, so 0 is off and 4 is the right triggers; moving
// an entry would change what stored values mean. The power-up and push-to-talk rows both use it.
// Being constexpr at namespace scope, its backing array lives as long as the program, so Listed
// can read it at any time.
constexpr std::initializer_list<const char*> BUTTON_LABELS = {"valueOFF", "valueAnyTriggers", "valueAnyGrip",
                                                              "valueLeftTriggers", "valueRightTriggers"};

}  // namespace

// ---------------------------------------------------------------- multiplayer

void PauseOtherRows::Multiplayer__OnActivatePowerupButtonChange(bool increment)
{
    // The settings are read and written only while ImAlive holds; otherwise the press is dropped
    // and the label stays as it was. The other multiplayer changers open with the same test.
    if (!Game_InfoProvider::ImAlive()) return;
    // The power-up button can never be off: the choices are 1..4.
    int value = Game_InfoProvider::ActivatePowerupButton() + Step(increment);
    // Both ends wrap past the off entry. The list has 5 entries, so 4 + 1 = 5 becomes 1, and 1 - 1
    // = 0 becomes 4.
    if (value >= static_cast<int>(BUTTON_LABELS.size())) value = 1;
    // This 4 is the last index of BUTTON_LABELS written out, while the test above follows the
    // list's size, so a change to the list's length has to be carried over here by hand.
    if (value < 1) value = 4;
    Game_InfoProvider::SetActivatePowerupButton(value);
    // The refresh goes out through the menu, whose method of this name forwards back to this
    // object; it comes after the setter because it reads the setting again.
    g.Multiplayer__UpdateActivatePowerupButtonText();
}

// Reads the stored setting rather than taking a value, so it can be called at any time to bring
// the label in line; while ImAlive is false the old text stays.
void PauseOtherRows::Multiplayer__UpdateActivatePowerupButtonText()
{
    if (Game_InfoProvider::ImAlive())
        Write(m_activatePowerupButtonText, Listed(BUTTON_LABELS, Game_InfoProvider::ActivatePowerupButton()));
}

void PauseOtherRows::Multiplayer__OnPushToTalkChange(bool increment)
{
    if (!Game_InfoProvider::ImAlive()) return;
    // Unlike the power-up button, 0 is a valid choice here, so the full count of 5 goes to Wrap.
    // It has to match the length of BUTTON_LABELS, or the label could go blank or an entry could
    // not be reached.
    Game_InfoProvider::SetPushToTalk(Wrap(Game_InfoProvider::PushToTalk() + Step(increment), 5));
    // With a talk button chosen the player is silent until it is pressed, so
    // in a room the microphone stops at once.
    if (Game_InfoProvider::PushToTalk() > 0 && Game_PauseMenu::InNetworkRoom())
        if (OrvexSessionPlayer* me = OrvexSessionPlayer::LocalPlayerInstance) me->NormalizeMe();
    g.Multiplayer__UpdatePushToTalkText();
}

void PauseOtherRows::Multiplayer__UpdatePushToTalkText()
{
    if (Game_InfoProvider::ImAlive()) Write(m_pushToTalkText, Listed(BUTTON_LABELS, Game_InfoProvider::PushToTalk()));
}

void PauseOtherRows::Multiplayer__OnVoiceChatChange(bool increment)
{
    if (!Game_InfoProvider::ImAlive()) return;
    // The count of 2 belongs to the two labels in Multiplayer__UpdateVoiceChatTypeText; a third
    // mode needs a change in both places.
    Game_InfoProvider::SetVoiceChat(Wrap(Game_InfoProvider::VoiceChat() + Step(increment), 2));
    g.Multiplayer__UpdateVoiceChatTypeText();
}

// Here 0 stands for always and 1 for lobby only. There is no off entry, and the order differs from
// the fade row, where 0 is off and 2 is always.
void PauseOtherRows::Multiplayer__UpdateVoiceChatTypeText()
{
    if (Game_InfoProvider::ImAlive())
        Write(m_voiceChatText, Listed({"valueAlways", "valueLobbyOnly"}, Game_InfoProvider::VoiceChat()));
}

void PauseOtherRows::Multiplayer__OnVoiceChatFadeChange(bool increment)
{
    if (!Game_InfoProvider::ImAlive()) return;
    // Despite the Enabled in its name the setting has three states, 0 to 2, so it is stepped like
    // a list and not negated like a switch.
    Game_InfoProvider::SetMusicFadeForVoiceChatEnabled(
        Wrap(Game_InfoProvider::MusicFadeForVoiceChatEnabled() + Step(increment), 3));
    g.Multiplayer__UpdateVoiceChatFadeText();
}

void PauseOtherRows::Multiplayer__UpdateVoiceChatFadeText()
{
    if (Game_InfoProvider::ImAlive())
        Write(m_voiceChatFadeText,
              Listed({"valueOFF", "valueLobbyOnly", "valueAlways"}, Game_InfoProvider::MusicFadeForVoiceChatEnabled()));
}

void PauseOtherRows::Multiplayer__OnAnnoucerChange(bool increment)
{
    if (!Game_InfoProvider::ImAlive()) return;
    // Stored as a number, not a bool: the label method reads 0 as off and 1 as on.
    Game_InfoProvider::SetAnnouncerVoice(Wrap(Game_InfoProvider::AnnouncerVoice() + Step(increment), 2));
    g.Multiplayer__UpdateAnnoucerText();
}

void PauseOtherRows::Multiplayer__UpdateAnnoucerText()
{
    if (Game_InfoProvider::ImAlive())
        Write(m_announcerText, Listed({"valueOFF", "valueON"}, Game_InfoProvider::AnnouncerVoice()));
}

void PauseOtherRows::Multiplayer__OnShowPlayerDecalChange(bool /*increment*/)
{
    if (!Game_InfoProvider::ImAlive()) return;
    // The direction is ignored, since a switch has just two states: each press stores the opposite
    // of what is set.
    const bool show = !Game_InfoProvider::ShowMultiPlayerDecal();
    Game_InfoProvider::SetShowMultiPlayerDecal(show);
    // Written back whole, so the room's player carries the badge as now shown.
    PlayerDecalData badge = Game_InfoProvider::MultiPlayerDecalData();
    // badge is a local copy, so changing enabled has no effect on the settings until the copy is
    // handed to the setter. Giving it the same value as the show setting keeps the two in
    // agreement after a press.
    badge.enabled = show;
    Game_InfoProvider::SetMultiPlayerDecalData(badge);
    g.Multiplayer__UpdateShowPlayerDecalText();
}

void PauseOtherRows::Multiplayer__UpdateShowPlayerDecalText()
{
    if (Game_InfoProvider::ImAlive()) Write(m_showPlayerDecalText, OnOff(Game_InfoProvider::ShowMultiPlayerDecal()));
}

// Cycles through 0 off, 1 on and 2 the user's own decal, with 2 left out while no custom decal is
// loaded. With one loaded, stepping up goes 0, 1, 2, 0; without one it goes 0, 1, 0.
void PauseOtherRows::Multiplayer__OnShowSPPlayerDecalChange(bool increment)
{
    if (!Game_InfoProvider::ImAlive()) return;
    const bool custom = PlayerDecalLibrary::CustomDecalIsLoaded();
    int value = Game_InfoProvider::ShowSinglePlayerDecal() + Step(increment);
    // Stepping down from 0 gives -1 and lands on the highest choice there is: 2 with a custom
    // decal, otherwise 1.
    if (value < 0) value = custom ? 2 : 1;
    if (value > 2) value = 0;
    // The user's own image is a choice only while there is one.
    if (value == 2 && !custom) value = 0;
    Game_InfoProvider::SetShowSinglePlayerDecal(value);
    // The badge data itself is not altered here; it is passed through its setter again once the
    // new mode is stored, so this stays after the line above.
    Game_InfoProvider::SetMultiPlayerDecalData(Game_InfoProvider::MultiPlayerDecalData());
    g.Multiplayer__UpdateShowSPPlayerDecalText();
    // Besides the label, the panel has to follow, since the new choice decides which decal it
    // shows.
    g.ShowPlayerDecal();
}

void PauseOtherRows::Multiplayer__UpdateShowSPPlayerDecalText()
{
    if (!Game_InfoProvider::ImAlive()) return;
    const int value = Game_InfoProvider::ShowSinglePlayerDecal();
    // 2 is tested first, and a value other than 1 or 2 reads as off.
    Write(m_showSPPlayerDecalText,
          Game_PauseMenu::GetLabelLocale(value == 2 ? "valueUseCustomDecal" : (value == 1 ? "valueON" : "valueOFF")));
}

void PauseOtherRows::ShowPlayerDecal()
{
    // m_playerDecalPanel is a game object; the panel component is looked up on it at each call,
    // and a missing object or component ends the method quietly.
    PlayerDecalPanel* panel = g.m_playerDecalPanel ? g.m_playerDecalPanel->GetComponent<PlayerDecalPanel>() : nullptr;
    if (!panel || !Game_InfoProvider::ImAlive()) return;
    // A stored 2 is not enough: the image must be loaded now, or the standard decal is shown. The
    // settings 0 and 1 show the standard one too.
    if (Game_InfoProvider::ShowSinglePlayerDecal() == 2 && PlayerDecalLibrary::CustomDecalIsLoaded())
        panel->ShowCustomPlayerDecal();
    else
        panel->ShowStandardPlayerDecal();
}

// The row is a switch as it reads: each press turns the protection over.
void PauseOtherRows::Multiplayer__OnProtectPersonalSpace(bool /*increment*/)
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetProtectPersonalSpace(!Game_InfoProvider::ProtectPersonalSpace());
    g.Multiplayer__UpdateProtectPersonalSpaceText();
}

void PauseOtherRows::Multiplayer__UpdateProtectPersonalSpaceText()
{
    if (Game_InfoProvider::ImAlive())
        Write(m_protectPersonalSpaceText, OnOff(Game_InfoProvider::ProtectPersonalSpace()));
}

void PauseOtherRows::Multiplayer__UpdateShowSendingUser(bool increase)
{
    if (!Game_InfoProvider::ImAlive()) return;
    // There are four modes, and the label does not come from a list here but from
    // GetShowUsernameLabelValue, so a new mode must be known there as well.
    Game_InfoProvider::SetShowPowerUpsSendingUserName(
        Wrap(Game_InfoProvider::ShowPowerUpsSendingUserName() + Step(increase), 4));
    g.UpdateShowSendingUserLabel();
}

void PauseOtherRows::UpdateShowSendingUserLabel()
{
    // The text comes from a method of the instance, so the instance and its settings object are
    // tested directly, in this order; the short circuit keeps orvexSettings from being read
    // through a null instance.
    if (m_showSendingUserText && Game_InfoProvider::s_instance && Game_InfoProvider::s_instance->orvexSettings)
        m_showSendingUserText->setText(Game_InfoProvider::s_instance->GetShowUsernameLabelValue());
}

void PauseOtherRows::Multiplayer__OnAudioPreviewChange(bool increment)
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetMultiplayerAudioPreview(
        Wrap(Game_InfoProvider::MultiplayerAudioPreview() + Step(increment), 2));
    g.UpdateMissMultiplayerAudioPrevText();
}

void PauseOtherRows::UpdateMissMultiplayerAudioPrevText()
{
    // The setting is a number, and anything above 0 reads as on.
    if (Game_InfoProvider::ImAlive())
        Write(m_audioPreviewText, OnOff(Game_InfoProvider::MultiplayerAudioPreview() > 0));
}

void PauseOtherRows::UpdateVoiceInGame(bool /*increment*/)
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetVoiceIngame(!Game_InfoProvider::VoiceIngame());
    g.UpdateVoiceInGameText();
}

void PauseOtherRows::UpdateVoiceInGameText()
{
    // Unlike its neighbours, this label is written even when ImAlive is false, and then reads off;
    // the conditional keeps VoiceIngame from being asked in that case.
    Write(m_voiceInGameText, Game_InfoProvider::ImAlive() ? OnOff(Game_InfoProvider::VoiceIngame())
                                                          : Game_PauseMenu::GetLabelLocale("valueOFF"));
}

// ---------------------------------------------------------------- other rows

void PauseOtherRows::SetWaterBreakTimer(bool increment)
{
    // m_waterBreakTimes sets the number of choices, so an empty list leaves nothing to step
    // through and is stopped before its size could reach Wrap as 0.
    if (!Game_InfoProvider::ImAlive() || g.m_waterBreakTimes.empty()) return;
    Game_InfoProvider::SetWaterBreakTimer(
        Wrap(Game_InfoProvider::WaterBreakTimer() + Step(increment), static_cast<int>(g.m_waterBreakTimes.size())));
    // The save comes after the setter, so the new value is in place by then; without a song
    // selection manager it is skipped and just the label follows.
    if (SongSelectionManager* room = SongSelectionManager::s_instance) room->SaveSystemSettings();
    g.UpdateWaterBreakText();
}

void PauseOtherRows::UpdateWaterBreakText()
{
    if (!m_waterBreakText || !Game_InfoProvider::ImAlive()) return;
    const int index = Game_InfoProvider::WaterBreakTimer();
    // Index 0 means no breaks, so the entry at position 0 of the list is never shown. With the
    // times 0, 10 and 20, index 2 shows 20, while a stored index of 3 is off the list and reads
    // off.
    if (index <= 0 || index >= static_cast<int>(g.m_waterBreakTimes.size())) {
        m_waterBreakText->setText(Game_InfoProvider::GetString("valueOFF"));
        return;
    }
    // index is at least 1 here, so the cast to an unsigned type cannot turn a negative number into
    // a huge position. Number and label are joined without a space, unlike the pause delay below.
    m_waterBreakText->setText(fmt::format("{}{}", g.m_waterBreakTimes[static_cast<std::size_t>(index)],
                                          Game_InfoProvider::GetString("labelMinutes")));
}

void PauseOtherRows::SetPauseButtonDelay(bool increment)
{
    if (!Game_InfoProvider::ImAlive()) return;
    // What is stored is one of four choices, not the seconds; UpdatePauseButtonDelayText gets the
    // seconds from PauseButtonDelayValue.
    Game_InfoProvider::SetPauseButtonDelay(Wrap(Game_InfoProvider::PauseButtonDelay() + Step(increment), 4));
    if (SongSelectionManager* room = SongSelectionManager::s_instance) room->SaveSystemSettings();
    g.UpdatePauseButtonDelayText();
}

void PauseOtherRows::UpdatePauseButtonDelayText()
{
    if (!m_pauseButtonDelayText || !Game_InfoProvider::ImAlive()) return;
    // The cast drops a fraction, so a delay of 1.5 would read as 1.
    const int seconds = static_cast<int>(Game_InfoProvider::PauseButtonDelayValue());
    m_pauseButtonDelayText->setText(
        fmt::format("{} {}", seconds, Game_InfoProvider::GetString("labelSecondsAbbreviated")));
}

void PauseOtherRows::DisplaySettings_DisplayYURWatch(bool increment)
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetDisplayYURWatch(Wrap(Game_InfoProvider::DisplayYURWatch() + Step(increment), 3));
    g.UpdateYURWatchDisplayText();
}

// Value 2 has its own lobby label, 1 reads on and anything else off, which matches the three
// states the changer steps through.
void PauseOtherRows::UpdateYURWatchDisplayText()
{
    if (Game_InfoProvider::ImAlive())
        Write(m_watchText, Game_PauseMenu::GetLabelLocale(
                               Game_InfoProvider::DisplayYURWatch() == 2
                                   ? "YURDisplayWatchLabelLobby"
                                   : (Game_InfoProvider::DisplayYURWatch() == 1 ? "valueON" : "valueOFF")));
}

// ---------------------------------------------------------------- the own avatar

void PauseOtherRows::SetOculusAvatar(bool /*increment*/)
{
    // The setting changes only with a song selection manager present, as that object also does the
    // saving; otherwise a press just refreshes the label.
    SongSelectionManager* room = SongSelectionManager::s_instance;
    if (room && Game_InfoProvider::ImAlive()) {
        const bool on = !Game_InfoProvider::ShowOculusAvatar();
        Game_InfoProvider::SetShowOculusAvatar(on);
        Avatar2Enabler* avatars = Avatar2Enabler::instance;
        if (on) {
            // avatarCalls gets the name of each avatar step in the order taken, even when there is
            // no Avatar2Enabler to carry it out, so the names and the calls below have to be
            // changed together.
            g.avatarCalls.push_back("SetTextureForGPUSkinning");
            g.avatarCalls.push_back("EnableAvatar2");
            if (avatars) {
                // The texture setting is made before the avatar is enabled, and the other branch
                // restores it before disabling the avatar.
                avatars->SetTextureForGPUSkinning();
                avatars->EnableAvatar2();
            }
        } else {
            g.avatarCalls.push_back("RestoreTextureValue");
            g.avatarCalls.push_back("DisableAvatar2");
            if (avatars) {
                avatars->RestoreTextureValue();
                avatars->DisableAvatar2();
            }
        }
        room->SaveSystemSettings();
    }
    g.UpdateOculusAvatarsText();
}

void PauseOtherRows::SetOculusAvatarOff()
{
    // SetOculusAvatar ignores its argument and flips the setting, so the test that it is on now is
    // what makes this a plain off; without it a second call would turn the avatar on again.
    if (Game_InfoProvider::ImAlive() && Game_InfoProvider::ShowOculusAvatar()) g.SetOculusAvatar(false);
    g.UpdateOculusAvatarsText();
}

void PauseOtherRows::UpdateOculusAvatarsText()
{
    if (Game_InfoProvider::ImAlive()) Write(m_ownAvatarText, OnOff(Game_InfoProvider::ShowOculusAvatar()));
}

// ---------------------------------------------------------------- chat-bot credentials

void PauseOtherRows::DisplayTwitchAuthSettings()
{
    if (!Game_InfoProvider::ImAlive()) return;
    // Each field is optional and tested by itself, so a scene that binds just some of them still
    // gets those filled.
    if (g.twitch_userField) g.twitch_userField->setText(Game_InfoProvider::TwitchUserName());
    if (g.twitch_channelField) g.twitch_channelField->setText(Game_InfoProvider::TwitchChannel());
    if (g.twitch_oauthField) {
        // Whatever the scene set, the key is shown only as its mask.
        g.twitch_oauthField->setContentType(engine::InputContentType::Password);
        // The text goes in after the content type, so the stored value does not enter the field
        // while it could still be in a readable mode.
        g.twitch_oauthField->setText(Game_InfoProvider::TwitchOAuth());
    }
}

void PauseOtherRows::SaveTwitchAuthSettings()
{
    // The fields are read before the panel changes below, while they still hold what was typed. If
    // ImAlive is false nothing is stored, but the page is left all the same.
    if (Game_InfoProvider::ImAlive()) {
        if (g.twitch_userField) Game_InfoProvider::SetTwitchUserName(g.twitch_userField->text());
        if (g.twitch_channelField) Game_InfoProvider::SetTwitchChannel(g.twitch_channelField->text());
        if (g.twitch_oauthField) Game_InfoProvider::SetTwitchOAuth(g.twitch_oauthField->text());
    }
    // Leaving the page closes the keyboard, which forgets what it typed.
    g.ChangeSelectedPanel(0);
}

}  // namespace orvex

namespace orvex {

// ---------------------------------------------------------------- controls
//
// During a song the driver plays with the inputs it took at the start, so
// these rows change the settings it takes them from and ask for a restart; in
// the room they go through the menu controller and are saved at once.

namespace {

// One press moves the strength by a tenth and stops at the ends instead of wrapping: 0.95 going up
// gives 1.05 and is held at 1, and 0.05 going down is held at 0.
float StepHaptics(float value, bool increment) { return std::clamp(value + (increment ? 0.1f : -0.1f), 0.0f, 1.0f); }

std::string Percent(float value) { return fmt::format("{}%", static_cast<int>(std::lround(value * 100.0f))); }

}  // namespace

void PauseOtherRows::UpdatePointerController(bool increment)
{
    // There are two hands, 0 and 1, so both directions swap them: 1 + 1 = 2 becomes 0, and 0 - 1 =
    // -1 becomes 1. A stored value outside that range is brought back to 0 or 1 as well.
    auto step = [&](int value) {
        value += Step(increment);
        if (value < 0) value = 1;
        if (value > 1) value = 0;
        return value;
    };
    // The paused song is asked for first, so it wins if a song selection manager exists too; with
    // neither, nothing is stored and just the label is refreshed.
    if (PausedSong* song = PausedSong::Current()) {
        if (Game_InfoProvider* info = Game_InfoProvider::s_instance)
            info->SetPointerController(step(info->PointerController()));
        // Set on each press without comparing with the hand the song started with, so swapping
        // twice still leaves the flag up.
        Game_PauseMenu::ReestartRequired = true;
        // The new hand is stored before the switch and the save, so both run with it in place.
        song->SwitPointerHand();
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = SongSelectionManager::s_instance) {
        room->SetPointerController(step(room->PointerController()));
        room->SwitPointerHand();
        room->SaveSystemSettings();
    }
    g.UpdateHandPointerText();
}

// Takes the value from the song selection when there is one, else from the settings object; 0
// reads as the right hand and any other value as the left.
void PauseOtherRows::UpdateHandPointerText()
{
    int value = 0;
    if (SongSelectionManager* room = SongSelectionManager::s_instance)
        value = room->PointerController();
    else if (Game_InfoProvider* info = Game_InfoProvider::s_instance; info && info->orvexSettings)
        value = info->PointerController();
    if (Game_InfoProvider::ImAlive())
        Write(m_handPointerText,
              Game_InfoProvider::GetString(value != 0 ? "labelColorLeftHand" : "labelColorRightHand"));
}

// Takes no direction because it flips a bool. Like the pointer hand it flags a restart inside a
// song, while in the song selection the change is saved without one.
void PauseOtherRows::UpdateOneHandMode()
{
    if (PausedSong* song = PausedSong::Current()) {
        if (Game_InfoProvider::ImAlive()) Game_InfoProvider::SetOneHandMode(!Game_InfoProvider::OneHandMode());
        Game_PauseMenu::ReestartRequired = true;
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = SongSelectionManager::s_instance) {
        room->SetOneHandMode(!room->OneHandMode());
        room->SaveSystemSettings();
    }
    g.UpdateOneHandModeText();
}

void PauseOtherRows::UpdateOneHandModeText()
{
    bool on = false;
    // The same source order as for the pointer label; with no source at all the row reads off.
    if (SongSelectionManager* room = SongSelectionManager::s_instance)
        on = room->OneHandMode();
    else if (Game_InfoProvider::ImAlive())
        on = Game_InfoProvider::OneHandMode();
    Write(m_oneHandModeText, OnOff(on));
}

// A press at either end of the range still saves and refreshes, though the clamped value stays the
// same.
void PauseOtherRows::UpdateHapticsIntensity(bool increment)
{
    if (PausedSong* song = PausedSong::Current()) {
        // No restart is flagged here, unlike in the hand rows above: the strength is just stored
        // and saved.
        if (Game_InfoProvider* info = Game_InfoProvider::s_instance)
            info->SetHapticsIntensity(StepHaptics(info->HapticsIntensity(), increment));
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = SongSelectionManager::s_instance) {
        room->SetHapticsIntensity(StepHaptics(room->HapticsIntensity(), increment));
        room->SaveSystemSettings();
    }
    g.UpdateHapticsText();
}

void PauseOtherRows::UpdateHapticsText()
{
    // Starts at 0 so that the label reads 0% when neither source is there.
    float value = 0;
    if (SongSelectionManager* room = SongSelectionManager::s_instance)
        value = room->HapticsIntensity();
    else if (Game_InfoProvider* info = Game_InfoProvider::s_instance; info && info->orvexSettings)
        value = info->HapticsIntensity();
    Write(m_hapticsText, Percent(value));
}

// Takes the same path as UpdateHapticsIntensity for a second, separate strength; both use
// StepHaptics and Percent, so step, range and rounding stay alike.
void PauseOtherRows::UpdateHapticsIntensityLine(bool increment)
{
    if (PausedSong* song = PausedSong::Current()) {
        if (Game_InfoProvider* info = Game_InfoProvider::s_instance)
            info->SetHapticsIntensityLine(StepHaptics(info->HapticsIntensityLine(), increment));
        song->SaveSystemSettingsDirect();
    } else if (SongSelectionManager* room = SongSelectionManager::s_instance) {
        room->SetHapticsIntensityLine(StepHaptics(room->HapticsIntensityLine(), increment));
        room->SaveSystemSettings();
    }
    g.UpdateHapticsLineText();
}

void PauseOtherRows::UpdateHapticsLineText()
{
    float value = 0;
    if (SongSelectionManager* room = SongSelectionManager::s_instance)
        value = room->HapticsIntensityLine();
    else if (Game_InfoProvider* info = Game_InfoProvider::s_instance; info && info->orvexSettings)
        value = info->HapticsIntensityLine();
    Write(m_hapticsLineText, Percent(value));
}

void PauseOtherRows::UpdateBHapticsEnabled(bool /*increment*/)
{
    if (!Game_InfoProvider::ImAlive()) return;
    Game_InfoProvider::SetBHapticsEnabled(!Game_InfoProvider::BHapticsEnabled());
    try {
        // The panel gets the value just stored, read back from the settings. A standard exception
        // thrown while switching it is logged and goes no further, so the setting stays changed
        // and the label below is still refreshed.
        if (g.m_bHapticsPanel) g.m_bHapticsPanel->SetActive(Game_InfoProvider::BHapticsEnabled());
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string("bHaptics panel error: ") + e.what());
    }
    g.UpdateEnableBHapticsText();
}

void PauseOtherRows::UpdateEnableBHapticsText() { Write(m_bHapticsText, OnOff(Game_InfoProvider::BHapticsEnabled())); }

// ---------------------------------------------------------------- the menu's names

void Game_PauseMenu::Multiplayer__OnActivatePowerupButtonChange(bool increment)
{
    // This and the methods below hand their call to the method of the same name on m_otherRows,
    // which must be set before the first call, as it is not tested. A press on a row thus makes
    // two trips: the changer runs in the row object, calls the menu's label method through g, and
    // that call is forwarded back once more.
    m_otherRows->Multiplayer__OnActivatePowerupButtonChange(increment);
}
void Game_PauseMenu::Multiplayer__UpdateActivatePowerupButtonText()
{
    m_otherRows->Multiplayer__UpdateActivatePowerupButtonText();
}
void Game_PauseMenu::Multiplayer__OnPushToTalkChange(bool increment)
{
    m_otherRows->Multiplayer__OnPushToTalkChange(increment);
}
void Game_PauseMenu::Multiplayer__UpdatePushToTalkText() { m_otherRows->Multiplayer__UpdatePushToTalkText(); }
void Game_PauseMenu::Multiplayer__OnVoiceChatChange(bool increment)
{
    m_otherRows->Multiplayer__OnVoiceChatChange(increment);
}
void Game_PauseMenu::Multiplayer__UpdateVoiceChatTypeText() { m_otherRows->Multiplayer__UpdateVoiceChatTypeText(); }
void Game_PauseMenu::Multiplayer__OnVoiceChatFadeChange(bool increment)
{
    m_otherRows->Multiplayer__OnVoiceChatFadeChange(increment);
}
void Game_PauseMenu::Multiplayer__UpdateVoiceChatFadeText() { m_otherRows->Multiplayer__UpdateVoiceChatFadeText(); }
void Game_PauseMenu::Multiplayer__OnAnnoucerChange(bool increment)
{
    m_otherRows->Multiplayer__OnAnnoucerChange(increment);
}
void Game_PauseMenu::Multiplayer__UpdateAnnoucerText() { m_otherRows->Multiplayer__UpdateAnnoucerText(); }
// The direction is passed on although the row ignores it, which keeps the signature the same as
// that of the stepping rows.
void Game_PauseMenu::Multiplayer__OnShowPlayerDecalChange(bool increment)
{
    m_otherRows->Multiplayer__OnShowPlayerDecalChange(increment);
}
void Game_PauseMenu::Multiplayer__UpdateShowPlayerDecalText() { m_otherRows->Multiplayer__UpdateShowPlayerDecalText(); }
void Game_PauseMenu::Multiplayer__OnShowSPPlayerDecalChange(bool increment)
{
    m_otherRows->Multiplayer__OnShowSPPlayerDecalChange(increment);
}
void Game_PauseMenu::Multiplayer__UpdateShowSPPlayerDecalText()
{
    m_otherRows->Multiplayer__UpdateShowSPPlayerDecalText();
}
// Also reached from the single-player decal changer through g, so the panel follows each press on
// that row.
void Game_PauseMenu::ShowPlayerDecal() { m_otherRows->ShowPlayerDecal(); }
void Game_PauseMenu::Multiplayer__OnProtectPersonalSpace(bool increment)
{
    m_otherRows->Multiplayer__OnProtectPersonalSpace(increment);
}
void Game_PauseMenu::Multiplayer__UpdateProtectPersonalSpaceText()
{
    m_otherRows->Multiplayer__UpdateProtectPersonalSpaceText();
}
void Game_PauseMenu::Multiplayer__UpdateShowSendingUser(bool increase)
{
    m_otherRows->Multiplayer__UpdateShowSendingUser(increase);
}
void Game_PauseMenu::UpdateShowSendingUserLabel() { m_otherRows->UpdateShowSendingUserLabel(); }
void Game_PauseMenu::Multiplayer__OnAudioPreviewChange(bool increment)
{
    m_otherRows->Multiplayer__OnAudioPreviewChange(increment);
}
void Game_PauseMenu::UpdateMissMultiplayerAudioPrevText() { m_otherRows->UpdateMissMultiplayerAudioPrevText(); }
void Game_PauseMenu::UpdateVoiceInGame(bool increment) { m_otherRows->UpdateVoiceInGame(increment); }
void Game_PauseMenu::UpdateVoiceInGameText() { m_otherRows->UpdateVoiceInGameText(); }
void Game_PauseMenu::SetWaterBreakTimer(bool increment) { m_otherRows->SetWaterBreakTimer(increment); }
void Game_PauseMenu::UpdateWaterBreakText() { m_otherRows->UpdateWaterBreakText(); }
void Game_PauseMenu::SetPauseButtonDelay(bool increment) { m_otherRows->SetPauseButtonDelay(increment); }
void Game_PauseMenu::UpdatePauseButtonDelayText() { m_otherRows->UpdatePauseButtonDelayText(); }
void Game_PauseMenu::DisplaySettings_DisplayYURWatch(bool increment)
{
    m_otherRows->DisplaySettings_DisplayYURWatch(increment);
}
void Game_PauseMenu::UpdateYURWatchDisplayText() { m_otherRows->UpdateYURWatchDisplayText(); }
// The argument has no effect: the row object flips the setting whichever way it is pressed.
void Game_PauseMenu::SetOculusAvatar(bool increment) { m_otherRows->SetOculusAvatar(increment); }
void Game_PauseMenu::SetOculusAvatarOff() { m_otherRows->SetOculusAvatarOff(); }
void Game_PauseMenu::UpdateOculusAvatarsText() { m_otherRows->UpdateOculusAvatarsText(); }
void Game_PauseMenu::DisplayTwitchAuthSettings() { m_otherRows->DisplayTwitchAuthSettings(); }
// More than a save: the row object also leaves the page by selecting panel 0.
void Game_PauseMenu::SaveTwitchAuthSettings() { m_otherRows->SaveTwitchAuthSettings(); }
void Game_PauseMenu::UpdatePointerController(bool increment) { m_otherRows->UpdatePointerController(increment); }
void Game_PauseMenu::UpdateHandPointerText() { m_otherRows->UpdateHandPointerText(); }
void Game_PauseMenu::UpdateOneHandMode() { m_otherRows->UpdateOneHandMode(); }
void Game_PauseMenu::UpdateOneHandModeText() { m_otherRows->UpdateOneHandModeText(); }
void Game_PauseMenu::UpdateHapticsIntensity(bool increment) { m_otherRows->UpdateHapticsIntensity(increment); }
void Game_PauseMenu::UpdateHapticsText() { m_otherRows->UpdateHapticsText(); }
void Game_PauseMenu::UpdateHapticsIntensityLine(bool increment) { m_otherRows->UpdateHapticsIntensityLine(increment); }
void Game_PauseMenu::UpdateHapticsLineText() { m_otherRows->UpdateHapticsLineText(); }
void Game_PauseMenu::UpdateBHapticsEnabled(bool increment) { m_otherRows->UpdateBHapticsEnabled(increment); }
void Game_PauseMenu::UpdateEnableBHapticsText() { m_otherRows->UpdateEnableBHapticsText(); }

}  // namespace orvex
