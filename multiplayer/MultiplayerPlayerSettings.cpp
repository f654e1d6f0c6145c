/*
 * Runs the pop-up panel that acts on one player. Show stores the row and UpdatePanel fills the
 * labels and buttons from it; the actions on the player then ask BoundRow again, because the list
 * can rebind or empty the row in the meantime. After an action only the affected parts are
 * refreshed. A ban takes two steps, and its question is withdrawn by confirming, cancelling,
 * closing or a full update.
 */
#include "multiplayer/MultiplayerPlayerSettings.h"

#include "engine/core/CensusEntry.h"
#include "engine/services/RoomService.h"
#include "engine/util/Format.h"
#include "multiplayer/MultiplayerPlayerItem.h"
#include "multiplayer/OrvexSessionPlayer.h"
#include "state/Game_InfoProvider.h"

#include <cmath>

namespace orvex {

namespace {

bool LocalIsHost() { return engine::RoomService::Instance().isMasterClient(); }

void Listen(const engine::Handle<engine::Button>& button, std::function<void()> action)
{
    if (engine::Button* b = button.get()) b->onClick.AddListener(std::move(action));
}

}  // namespace

void MultiplayerPlayerSettings::Awake()
{
    if (engine::Button* b = globalMuteButton.get()) globalMuteGO = b->gameObject();
    if (engine::Button* b = globalUnmuteButton.get()) globalUnmuteGO = b->gameObject();
    Listen(muteButton, [this] { ToggleMuteAction(); });
    Listen(volumeUpButton, [this] { ChangeLocalVolume(true); });
    Listen(volumeDownButton, [this] { ChangeLocalVolume(false); });
    Listen(banButton, [this] { BanAction(); });
    Listen(closeButton, [this] { Hide(); });
    Listen(defaultButton, [this] { DefaultAction(); });
    Listen(confirmBanButton, [this] { ConfirmBanAction(); });
    Listen(cancelBanButton, [this] { CancelBanAction(); });
    Listen(globalMuteButton, [this] { GlobalMuteAction(); });
    Listen(globalUnmuteButton, [this] { GlobalUnmuteAction(); });
}

void MultiplayerPlayerSettings::SetShown(const engine::Handle<engine::GameObject>& object, bool on)
{
    if (engine::GameObject* go = object.get(); go && go->activeSelf() != on) go->SetActive(on);
}

MultiplayerPlayerItem* MultiplayerPlayerSettings::BoundRow() const
{
    MultiplayerPlayerItem* row = m_playerItem.get();
    // The list clears a row's baseClient when its index is no longer listed. Such a row counts as
    // none, so callers can use baseClient without testing it again.
    return row && row->baseClient.get() ? row : nullptr;
}

std::string MultiplayerPlayerSettings::VolumeText(float volume)
{
    // 0.7 gives "70%". Rounding matters for values between whole percents: 0.296 gives 30%, where
    // a plain cast would give 29%.
    return engine::text::format("{0}%", static_cast<int>(std::lround(volume * 100.0f)));
}

void MultiplayerPlayerSettings::Show(MultiplayerPlayerItem* playerItem)
{
    // Must be set before UpdatePanel, which does nothing while the panel is inactive.
    m_active = true;
    m_playerItem = playerItem;
    UpdatePanel();
    if (engine::Animator* a = animator.get()) a->Play("Show");
}

void MultiplayerPlayerSettings::Hide()
{
    SetShown(confirmBanWrap, false);
    if (engine::Animator* a = animator.get()) a->Play("Hide");
    // Toggle and UpdatePanel go by this flag, not by the animation, so the panel counts as closed
    // as soon as the hiding starts.
    m_active = false;
}

void MultiplayerPlayerSettings::Toggle(MultiplayerPlayerItem* playerItem)
{
    if (m_active)
        Hide();
    else
        Show(playerItem);
}

void MultiplayerPlayerSettings::UpdatePanel()
{
    MultiplayerPlayerItem* row = BoundRow();
    // The room panel also calls this when the host settings are toggled, whether or not this panel
    // is open.
    if (!m_active || !row) return;
    const OrvexSessionPlayer& player = *row->baseClient.get();
    const bool host = LocalIsHost();
    if (engine::Button* ban = banButton.get()) ban->gameObject()->SetActive(host);
    // A guest sees neither button; the host sees the one that would change the current state.
    SetShown(globalMuteGO, host && !player.globalMuted);
    SetShown(globalUnmuteGO, host && player.globalMuted);
    SetShown(confirmBanWrap, false);
    const std::string nickname = row->Nickname();
    // The localized text serves as the format and the nickname is its argument.
    confirmString = engine::text::format(Game_InfoProvider::GetString("copyConfirmBanPlayer"), nickname);
    if (engine::Text* text = confirmText.get()) text->setText(confirmString);
    if (engine::Text* name = playerNameField.get()) name->setText(nickname);
    RefreshMuteImage();
    RefreshVolume();
}

void MultiplayerPlayerSettings::RefreshMuteImage()
{
    MultiplayerPlayerItem* row = BoundRow();
    engine::Image* image = muteImage.get();
    if (row && image) image->setSprite(row->IsLocalVolumeMuted() ? mutedSprite : unmutedSprite);
}

void MultiplayerPlayerSettings::RefreshVolume()
{
    MultiplayerPlayerItem* row = BoundRow();
    engine::Text* field = volumeField.get();
    if (!row || !field) return;
    // Muting leaves the stored volume alone, so the percentage stays and only its colour marks the
    // mute.
    field->setColor(row->IsLocalVolumeMuted() ? MUTED_VOLUME_COLOR : engine::Color::white);
    field->setText(VolumeText(Game_InfoProvider::GetMultiplayerPlayerVolume(row->UserId())));
}

void MultiplayerPlayerSettings::ChangeLocalVolume(bool increment)
{
    MultiplayerPlayerItem* row = BoundRow();
    if (!row) return;
    row->ChangeLocalVolume(increment);
    RefreshVolume();
}

void MultiplayerPlayerSettings::ToggleMuteAction()
{
    MultiplayerPlayerItem* row = BoundRow();
    if (!row) return;
    row->ToggleMuteLocalVolume();
    RefreshMuteImage();
    if (engine::Text* field = volumeField.get())
        field->setColor(row->IsLocalVolumeMuted() ? MUTED_VOLUME_COLOR : engine::Color::white);
}

void MultiplayerPlayerSettings::GlobalMuteAction()
{
    MultiplayerPlayerItem* row = BoundRow();
    if (!row || !LocalIsHost()) return;
    // The row's GlobalMute does not redraw this panel, so the two buttons are swapped here.
    SetShown(globalMuteGO, false);
    SetShown(globalUnmuteGO, true);
    row->GlobalMute();
}

void MultiplayerPlayerSettings::GlobalUnmuteAction()
{
    MultiplayerPlayerItem* row = BoundRow();
    if (!row || !LocalIsHost()) return;
    SetShown(globalUnmuteGO, false);
    SetShown(globalMuteGO, true);
    row->GlobalUnmute();
}

void MultiplayerPlayerSettings::BanAction()
{
    if (!BoundRow()) return;
    // Only opens the question; ConfirmBanAction does the banning.
    SetShown(confirmBanWrap, true);
}

void MultiplayerPlayerSettings::ConfirmBanAction()
{
    MultiplayerPlayerItem* row = BoundRow();
    if (!row) return;
    // The row checks the host role again, so a user who lost it while the question was open bans
    // nobody, though the panel still closes.
    row->BanPlayer();
    SetShown(confirmBanWrap, false);
    Hide();
}

void MultiplayerPlayerSettings::CancelBanAction() { SetShown(confirmBanWrap, false); }

void MultiplayerPlayerSettings::DefaultAction()
{
    MultiplayerPlayerItem* row = BoundRow();
    if (!row) return;
    // Only the host can lift the room-wide mute. For a guest the reset covers just the local
    // volume and mute.
    if (LocalIsHost() && row->baseClient->globalMuted) GlobalUnmuteAction();
    row->ResetLocalVolume();
    RefreshMuteImage();
    RefreshVolume();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::MultiplayerPlayerSettings);
