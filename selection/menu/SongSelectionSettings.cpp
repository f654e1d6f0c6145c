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

Game_InfoProvider* Info() { return Game_InfoProvider::s_instance; }
Game_InfoProvider* WithSettings()
{
    Game_InfoProvider* info = Info();
    return info && info->orvexSettings ? info : nullptr;
}

// The fields live in the facade's bases, so their member pointers name the base.
template <class Base, class T>
T Read(T Base::*field, T fallback = T{})
{
    Game_InfoProvider* info = Info();
    return info ? info->*field : fallback;
}

template <class Base, class T>
void Write(T Base::*field, T value)
{
    if (Game_InfoProvider* info = Info()) info->*field = value;
}

}  // namespace

float SongSelectionManager::MusicVolume() const { return Read(&Game_InfoProvider::MusicVolume); }
void SongSelectionManager::SetMusicVolume(float value) { Write(&Game_InfoProvider::MusicVolume, value); }
float SongSelectionManager::SFXVolume() const { return Read(&Game_InfoProvider::SFXVolume); }
void SongSelectionManager::SetSFXVolume(float value) { Write(&Game_InfoProvider::SFXVolume, value); }
int SongSelectionManager::SFXType() const { return Read(&Game_InfoProvider::SFXEnabled); }
void SongSelectionManager::SetSFXType(int value) { Write(&Game_InfoProvider::SFXEnabled, value); }
bool SongSelectionManager::AllowGlow() const { return Read(&Game_InfoProvider::AllowGlow); }
void SongSelectionManager::SetAllowGlow(bool value) { Write(&Game_InfoProvider::AllowGlow, value); }
bool SongSelectionManager::StaticBackground() const { return Read(&Game_InfoProvider::StaticBackground); }
void SongSelectionManager::SetStaticBackground(bool value) { Write(&Game_InfoProvider::StaticBackground, value); }
bool SongSelectionManager::DoAutoHeight() const { return Read(&Game_InfoProvider::AutoHeight); }
void SongSelectionManager::SetDoAutoHeight(bool value) { Write(&Game_InfoProvider::AutoHeight, value); }
float SongSelectionManager::SavedHeight() const { return Read(&Game_InfoProvider::SavedHeight); }
void SongSelectionManager::SetSavedHeight(float value) { Write(&Game_InfoProvider::SavedHeight, value); }
float SongSelectionManager::EyeCenterOffset() const { return Read(&Game_InfoProvider::CenterOffset); }
void SongSelectionManager::SetEyeCenterOffset(float value) { Write(&Game_InfoProvider::CenterOffset, value); }
float SongSelectionManager::GripScale() const { return Read(&Game_InfoProvider::GripScale); }
void SongSelectionManager::SetGripScale(float value) { Write(&Game_InfoProvider::GripScale, value); }
bool SongSelectionManager::ScaleInMeters() const { return Read(&Game_InfoProvider::ScaleUnit) > 0; }
void SongSelectionManager::SetScaleInMeters(bool value) { Write(&Game_InfoProvider::ScaleUnit, value ? 1 : 0); }
bool SongSelectionManager::ImmersionMode() const { return Read(&Game_InfoProvider::ImmersionMode); }
void SongSelectionManager::SetImmersionMode(bool value) { Write(&Game_InfoProvider::ImmersionMode, value); }
float SongSelectionManager::RoomAdjustX() const { return Read(&Game_InfoProvider::RoomAdjustX); }
void SongSelectionManager::SetRoomAdjustX(float value) { Write(&Game_InfoProvider::RoomAdjustX, value); }
float SongSelectionManager::RoomAdjustY() const { return Read(&Game_InfoProvider::RoomAdjustY); }
void SongSelectionManager::SetRoomAdjustY(float value) { Write(&Game_InfoProvider::RoomAdjustY, value); }
float SongSelectionManager::RoomAdjustZ() const { return Read(&Game_InfoProvider::RoomAdjustZ); }
void SongSelectionManager::SetRoomAdjustZ(float value) { Write(&Game_InfoProvider::RoomAdjustZ, value); }
float SongSelectionManager::RoomAdjustRotation() const { return Read(&Game_InfoProvider::RoomAdjustRotation); }
void SongSelectionManager::SetRoomAdjustRotation(float value) { Write(&Game_InfoProvider::RoomAdjustRotation, value); }

int SongSelectionSettings::LatencyOffset() const
{
    return WithSettings() ? static_cast<int>(Game_InfoProvider::LatencyOffset()) : 0;
}
void SongSelectionSettings::SetLatencyOffset(int value)
{
    if (WithSettings()) Game_InfoProvider::SetLatencyOffset(static_cast<float>(value));
}
int SongSelectionManager::HitParticles() const { return WithSettings() ? Info()->HitParticles() : 0; }
void SongSelectionSettings::SetHitParticles(int value)
{
    if (WithSettings()) Info()->SetHitParticles(value);
}
int SongSelectionManager::PointerController() const { return WithSettings() ? Info()->PointerController() : 0; }
void SongSelectionSettings::SetPointerController(int value)
{
    if (WithSettings()) Info()->SetPointerController(value);
}
float SongSelectionManager::HapticsIntensity() const { return WithSettings() ? Info()->HapticsIntensity() : 0.0f; }
void SongSelectionSettings::SetHapticsIntensity(float value)
{
    if (WithSettings()) Info()->SetHapticsIntensity(value);
}
float SongSelectionSettings::HapticsIntensityLine() const
{
    return WithSettings() ? Info()->HapticsIntensityLine() : 0.0f;
}
void SongSelectionSettings::SetHapticsIntensityLine(float value)
{
    if (WithSettings()) Info()->SetHapticsIntensityLine(value);
}
bool SongSelectionManager::OneHandMode() const { return WithSettings() ? Game_InfoProvider::OneHandMode() : false; }
void SongSelectionSettings::SetOneHandMode(bool value)
{
    if (WithSettings()) Game_InfoProvider::SetOneHandMode(value);
}
bool SongSelectionSettings::OrvexIntroEnable() const
{
    return WithSettings() ? Game_InfoProvider::OrvexIntroEnable() : false;
}
void SongSelectionSettings::SetOrvexIntroEnable(bool value)
{
    if (WithSettings()) Game_InfoProvider::SetOrvexIntroEnable(value);
}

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
    g.SetStaticBackground(!g.StaticBackground());
    // The label names the moving background: on while the background stands still is "off".
    if (g.stageBackgroundLabel)
        g.stageBackgroundLabel->setText(Game_InfoProvider::GetString(g.StaticBackground() ? "valueOFF" : "valueON"));
    SaveSystemSettings();
}

void SongSelectionSettings::ToggleRandomBG()
{
    StageCatalogue* stages = engine::SceneSingletons::Find<StageCatalogue>();
    if (!stages) return;
    const int mode = SongSelectionManager::ActiveStageMode();
    const int n = static_cast<int>(stages->StageList(mode).size());
    if (n == 0) return;
    const int previous = stages->CurrentStageIndex(mode);
    stages->CurrentStageIndex(mode) = n - 1;
    g.UpdateVisibleStageObject(previous, n - 1);
}

void SongSelectionSettings::QuickStandingUpdate()
{
    g.standingHeightMedia = HeadPositionToUserHeight::GetUserHeight();
    g.SetSavedHeight(g.standingHeightMedia);
}

void SongSelectionSettings::SwitPointerHand()
{
    HidePointer();
    g.selectedPointer = g.PointerController() == 1 ? g.leftPointer : g.rightPointer;
    EnablePointer();
}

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

int SongSelectionManager::LatencyOffset() const { return m_settings->LatencyOffset(); }
void SongSelectionManager::SetLatencyOffset(int value) { m_settings->SetLatencyOffset(value); }
void SongSelectionManager::SetHitParticles(int value) { m_settings->SetHitParticles(value); }
void SongSelectionManager::SetPointerController(int value) { m_settings->SetPointerController(value); }
void SongSelectionManager::SetHapticsIntensity(float value) { m_settings->SetHapticsIntensity(value); }
float SongSelectionManager::HapticsIntensityLine() const { return m_settings->HapticsIntensityLine(); }
void SongSelectionManager::SetHapticsIntensityLine(float value) { m_settings->SetHapticsIntensityLine(value); }
void SongSelectionManager::SetOneHandMode(bool value) { m_settings->SetOneHandMode(value); }
bool SongSelectionManager::OrvexIntroEnable() const { return m_settings->OrvexIntroEnable(); }
void SongSelectionManager::SetOrvexIntroEnable(bool value) { m_settings->SetOrvexIntroEnable(value); }
void SongSelectionManager::SaveSystemSettings() { m_settings->SaveSystemSettings(); }
void SongSelectionManager::ToggleStaticBG() { m_settings->ToggleStaticBG(); }
void SongSelectionManager::ToggleRandomBG() { m_settings->ToggleRandomBG(); }
void SongSelectionManager::QuickStandingUpdate() { m_settings->QuickStandingUpdate(); }
void SongSelectionManager::SwitPointerHand() { m_settings->SwitPointerHand(); }
void SongSelectionManager::HidePointer() { m_settings->HidePointer(); }
void SongSelectionManager::EnablePointer() { m_settings->EnablePointer(); }

}  // namespace orvex
