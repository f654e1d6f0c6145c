// What the pause menu shows around its pages, and the order of its label refreshers.
#include "ui/pause/PauseFrame.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/vr/XR.h"
#include "state/CurrentSongState.h"
#include "state/InfoProviderSession.h"
#include "state/LocalisedText.h"
#include "ui/pause/Game_PauseMenu.h"

namespace orvex {

namespace {

// Switches the panels and headers of the pause menu on and off and writes its song and version
// lines, from the state of the paused song, the network room and the non-stop list. The methods
// keep nothing of their own: what they show or write belongs to the menu behind g. Objects and
// labels are tested for null first, so a scene that leaves one out just lacks that part. The show
// methods set both sides of a choice, so they can run again when the state has changed.
// MakeLabelRefreshers stands apart: it adds to a list the menu keeps.
void SetShown(engine::GameObject* object, bool show)
{
    if (object) object->SetActive(show);
}

}  // namespace

// One of the two parts is on after this call and the other is off. WriteSongLine picks its label
// by the same pair of tests, so a change to the condition here has to be made there too, or the
// line written no longer goes with the part shown.
void PauseFrame::ShowNonStopBarParts()
{
    // Skip acts on the song being played: a menu room opened after a non-stop
    // list shows the list's line, not a key that can skip nothing.
    const bool nonStop = Game_PauseMenu::OnNonStopPlay() && Game_PauseMenu::DuringSong();
    SetShown(g.m_nonStopBarButtons, nonStop);
    SetShown(g.m_nonStopBarOnlyInfo, !nonStop);
}

// The failed header needs a paused song that has just failed in practice; with no song at all the
// plain header shows.
void PauseFrame::ShowPracticeHeader()
{
    const PausedSong* song = PausedSong::Current();
    const bool failed = song && song->JustFailedPractice();
    SetShown(g.m_practicePanelHeaderFailed, failed);
    SetShown(g.m_practicePanelHeader, !failed);
}

// The network room is tested first and returns early, so a disconnection error counts only outside
// a room. Both branches set the same six panels, which clears whatever the other branch left on at
// an earlier opening.
void PauseFrame::ShowPauseVariant()
{
    const PausedSong* song = PausedSong::Current();
    if (Game_PauseMenu::InNetworkRoom()) {
        SetShown(g.normalPauseButtonsPanel, false);
        SetShown(g.normalGameOverButtonPanel, false);
        SetShown(g.multiplayerPauseButtonsPanel, true);
        SetShown(g.multiplayerGameOverButtonPanel, true);
        if (g.m_normalPanelHeaderText) g.m_normalPanelHeaderText->setText(LocalisedText::GetString("titleForfeit"));
        SetShown(g.multiplayerDisconnectedButtonPanel, false);
        SetShown(g.multiplayerDisconnectedButtons, false);
        // With no song this is false and the game over buttons show. Once the host has quit, the
        // message takes their place; the two are never switched on together.
        const bool hostQuit = song && song->HostPlayerQuit();
        SetShown(g.multiplayerGameOverButtons, !hostQuit);
        SetShown(g.multiplayerGameOverMessage, hostQuit);
        return;
    }
    // Single play and a lost connection share this branch. When the connection was lost, the two
    // normal panels go off and the two disconnected ones come on, but the header reads the pause
    // title either way.
    const bool disconnected = song && song->WasDisconnectionError();
    SetShown(g.normalPauseButtonsPanel, !disconnected);
    SetShown(g.normalGameOverButtonPanel, !disconnected);
    SetShown(g.multiplayerDisconnectedButtonPanel, disconnected);
    SetShown(g.multiplayerDisconnectedButtons, disconnected);
    SetShown(g.multiplayerPauseButtonsPanel, false);
    SetShown(g.multiplayerGameOverButtonPanel, false);
    if (g.m_normalPanelHeaderText) g.m_normalPanelHeaderText->setText(LocalisedText::GetString("titlePause"));
}

void PauseFrame::WriteSongLine()
{
    // In a room DuringSong() is false, so the choice falls on m_nonStopSongInfo2, and that is the
    // label cleared below. If the chosen label or the song state is missing, the old text stays.
    engine::Text* line =
        Game_PauseMenu::OnNonStopPlay() && Game_PauseMenu::DuringSong() ? g.m_nonStopSongInfo : g.m_nonStopSongInfo2;
    const CurrentSongState* info = CurrentSongState::Current();
    if (!line || !info) return;
    const InfoProviderSession* session = InfoProviderSession::Current();
    // Opened in a room, the menu has no song to name.
    if (!Game_PauseMenu::DuringSong()) {
        line->setText("");
        return;
    }
    // A track "A" by author "B" reads "A by B - " followed by the difficulty name in the current
    // language, so the line has to be written again to follow a language change.
    line->setText(info->TrackName + " by " + info->Author + " - " +
                  LocalisedText::GetLocalizedDiff(static_cast<int>(session->CurrentDifficulty)));
}

void PauseFrame::WriteVersionLine()
{
    if (!g.m_VersionField) return;
    // There are just two tags: version 1.2 reads "v1.2 Q01" on a headset of type Quest and "v1.2
    // Q02" on any other type.
    const bool firstGeneration = engine::XR::headsetType() == engine::HeadsetType::Quest;
    g.m_VersionField->setText("v" + engine::Application::version() + " Q" + (firstGeneration ? "01" : "02"));
}

// The table's element type takes no arguments, and that is what picks the right
// UpdateScreenResolutionText: the overload with a bool steps the resolution and does not fit here.
// A new row's label needs an entry in this table to be refreshed with the others.
void PauseFrame::MakeLabelRefreshers()
{
    // In the order the rows' labels are refreshed; the first that throws
    // leaves the rest as they were.
    void (Game_PauseMenu::*const refreshers[])() = {
        &Game_PauseMenu::UpdateSFXText,
        &Game_PauseMenu::UpdateSFXVolumeText,
        &Game_PauseMenu::UpdateMusicVolumeText,
        &Game_PauseMenu::UpdateGlowText,
        &Game_PauseMenu::UpdateScreenResolutionText,
        &Game_PauseMenu::UpdateHitEffectText,
        &Game_PauseMenu::UpdateStaticBackgroundText,
        &Game_PauseMenu::UpdateShowTimeRemainingStageText,
        &Game_PauseMenu::UpdateShowTimeRemainingPracticeText,
        &Game_PauseMenu::UpdateImmersionText,
        &Game_PauseMenu::UpdatePlayAreaSettingMinText,
        &Game_PauseMenu::UpdateColorsPreviews,
        &Game_PauseMenu::UpdateHandPointerText,
        &Game_PauseMenu::UpdateOneHandModeText,
        &Game_PauseMenu::UpdateHapticsText,
        &Game_PauseMenu::UpdateHapticsLineText,
        &Game_PauseMenu::UpdateCameraTypeText,
        &Game_PauseMenu::UpdateOculusAvatarsText,
        &Game_PauseMenu::UpdateOtherAvatarsText,
        &Game_PauseMenu::UpdateOrvexIntroText,
        &Game_PauseMenu::UpdateMenuSceneText,
        &Game_PauseMenu::UpdateAllowFlashText,
        &Game_PauseMenu::UpdateWaterBreakText,
        &Game_PauseMenu::UpdatePauseButtonDelayText,
        &Game_PauseMenu::UpdateLightsIntensity,
        &Game_PauseMenu::UpdateInterfaceDisplayText,
        &Game_PauseMenu::UpdateLanguageText,
        &Game_PauseMenu::UpdateSpawnEffectText,
        &Game_PauseMenu::UpdateScaleGridHeightText,
        &Game_PauseMenu::UpdateScaleGridWidthText,
        &Game_PauseMenu::UpdateLatencyOffset,
        &Game_PauseMenu::UpdateVoiceInGameText,
        &Game_PauseMenu::UpdateRoomAdjustXText,
        &Game_PauseMenu::UpdateRoomAdjustYText,
        &Game_PauseMenu::UpdateRoomAdjustZText,
        &Game_PauseMenu::UpdateRoomAdjustRotationText,
        &Game_PauseMenu::UpdateSeatedModeHorizontalText,
        &Game_PauseMenu::UpdateSeatedModeVerticalText,
        &Game_PauseMenu::UpdateSeatedModeEnabledText,
        &Game_PauseMenu::UpdateObstacleAdjustmentText,
        &Game_PauseMenu::UpdateYURWatchDisplayText,
        &Game_PauseMenu::UpdateEnableBHapticsText,
        &Game_PauseMenu::UpdateAdvancedGraphicsSettingsTest,
        &Game_PauseMenu::UpdateSFXVolFieldsText,
        &Game_PauseMenu::UpdateMissParticlesText,
        &Game_PauseMenu::Multiplayer__UpdateActivatePowerupButtonText,
        &Game_PauseMenu::Multiplayer__UpdatePushToTalkText,
        &Game_PauseMenu::Multiplayer__UpdateVoiceChatTypeText,
        &Game_PauseMenu::Multiplayer__UpdateVoiceChatFadeText,
        &Game_PauseMenu::Multiplayer__UpdateAnnoucerText,
        &Game_PauseMenu::Multiplayer__UpdateShowPlayerDecalText,
        &Game_PauseMenu::Multiplayer__UpdateShowSPPlayerDecalText,
        &Game_PauseMenu::Multiplayer__UpdateProtectPersonalSpaceText,
        &Game_PauseMenu::UpdateShowSendingUserLabel,
        &Game_PauseMenu::UpdateMissMultiplayerAudioPrevText,
        &Game_PauseMenu::UpdateDipslayFrecuencyText,
        &Game_PauseMenu::UpdateOrbsPositionText,
        &Game_PauseMenu::UpdateContrastCorridorText,
    };
    // Entries go behind what the list already holds, so a second call would make each refresher
    // run twice. The lambdas keep the menu's address and must not run once the menu is gone; the
    // member pointer is captured by value, so the local table may end with this method.
    for (auto refresher : refreshers) g.m_labelRefreshers.push_back([menu = &g, refresher] { (menu->*refresher)(); });
}

}  // namespace orvex
