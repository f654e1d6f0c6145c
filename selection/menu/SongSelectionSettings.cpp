/*
 * Writes the menu's colours and background choice to the stored settings, and handles the stage
 * choice, the standing height and the laser pointer. The working values sit in the menu controller
 * `g`; saving copies the colours from there into the info provider, which then stores them. The
 * controller's methods at the end forward here.
 */
#include "selection/menu/SongSelectionSettings.h"
#include "selection/menu/SongSelectionManager.h"

#include "charts/StageCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/ui/Text.h"
#include "engine/vr/LaserPointer.h"
#include "rig/HeadPositionToUserHeight.h"
#include "state/Game_InfoProvider.h"
#include "state/StoredColor.h"

namespace orvex {

namespace {

// Null until the provider exists, so callers test the result before use.
Game_InfoProvider* Info() { return Game_InfoProvider::s_instance; }

}  // namespace

// The colours are converted to their stored form and copied first, and Save comes after them, or
// it would store the previous ones. Without the settings object the four indicator colours are
// still saved.
void SongSelectionSettings::SaveSystemSettings()
{
    Game_InfoProvider* info = Info();
    if (!info) return;
    info->DefaultIndicatorColorLeft = StoredColor::Write(g.DefaultIndicatorColorLeft);
    info->DefaultIndicatorColorRight = StoredColor::Write(g.DefaultIndicatorColorRight);
    info->OneHandSpecialIndicatorColor = StoredColor::Write(g.OneHandSpecialIndicatorColor);
    info->TwoHandSpecialIndicatorColor = StoredColor::Write(g.TwoHandSpecialIndicatorColor);
    if (OrvexSettings* s = info->orvexSettings.get()) {
        s->ObstaclesColor = StoredColor::Write(g.ObstaclesColor);
        s->DefaultPerfectPointsColor = StoredColor::Write(g.PerfectPromtColor);
        s->DefaultGoodPointsColor = StoredColor::Write(g.GoodPromtColor);
        s->DefaultBadPointsColor = StoredColor::Write(g.BadPromtColor);
        s->ObstaclesRimColor = StoredColor::Write(g.ObstaclesRimColor);
    }
    info->Save();
    g.CheckAnimatorsToDisable();
}

void SongSelectionSettings::ToggleStaticBG()
{
    if (!Info()) return;
    // Flipped before the label is written, because the label reads the new value back.
    g.SetStaticBackground(!g.StaticBackground());
    // The label names the moving background: on while the background stands still is "off".
    if (g.stageBackgroundLabel)
        g.stageBackgroundLabel->setText(Game_InfoProvider::GetString(g.StaticBackground() ? "valueOFF" : "valueON"));
    SaveSystemSettings();
}

// Selects the last stage of the active mode's list: with 12 stages, index 11.
void SongSelectionSettings::ToggleRandomBG()
{
    StageCatalogue* stages = engine::SceneSingletons::Find<StageCatalogue>();
    if (!stages) return;
    const int mode = SongSelectionManager::ActiveStageMode();
    const int n = static_cast<int>(stages->StageList(mode).size());
    // An empty list would give index -1.
    if (n == 0) return;
    // Read before the index is overwritten, since the update needs the old stage as well as the
    // new one.
    const int previous = stages->CurrentStageIndex(mode);
    stages->CurrentStageIndex(mode) = n - 1;
    g.UpdateVisibleStageObject(previous, n - 1);
}

// The height is kept in the menu for use now and saved for later, so both hold the same
// measurement.
void SongSelectionSettings::QuickStandingUpdate()
{
    g.standingHeightMedia = HeadPositionToUserHeight::GetUserHeight();
    g.SetSavedHeight(g.standingHeightMedia);
}

// The old pointer is hidden before the selection changes: HidePointer works on the selected one,
// and after the change the old hand's beam would stay on. Controller value 1 is the left hand, any
// other the right.
void SongSelectionSettings::SwitPointerHand()
{
    HidePointer();
    g.selectedPointer = g.PointerController() == 1 ? g.leftPointer : g.rightPointer;
    EnablePointer();
}

// Also takes away the activation button, so that a press does not bring the hidden beam back.
void SongSelectionSettings::HidePointer()
{
    if (!g.selectedPointer) return;
    g.selectedPointer->ForceOff();
    g.selectedPointer->activationButton = engine::ButtonAlias::None;
}

void SongSelectionSettings::EnablePointer()
{
    if (g.selectedPointer) g.selectedPointer->TurnOn();
}

// ---------------------------------------------------------------- the menu's names (SongSelectionSettings)

void SongSelectionManager::SaveSystemSettings() { m_settings->SaveSystemSettings(); }
void SongSelectionManager::ToggleStaticBG() { m_settings->ToggleStaticBG(); }
void SongSelectionManager::ToggleRandomBG() { m_settings->ToggleRandomBG(); }
void SongSelectionManager::QuickStandingUpdate() { m_settings->QuickStandingUpdate(); }
void SongSelectionManager::SwitPointerHand() { m_settings->SwitPointerHand(); }
void SongSelectionManager::HidePointer() { m_settings->HidePointer(); }
void SongSelectionManager::EnablePointer() { m_settings->EnablePointer(); }

}  // namespace orvex
