/*
 * Gives the song menu its access to player settings and handles a few menu actions. The getters
 * and setters hold no copy: they go straight to the shared Game_InfoProvider instance, either
 * through its fields with Read and Write or through its accessors once WithSettings has confirmed
 * the extra settings object. Without a provider, getters return zero or false and setters do
 * nothing. Setters change the live values only; SaveSystemSettings copies the manager's colours
 * across and then calls Save. The remaining methods change the background, the standing height and
 * the active laser pointer.
 */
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

// Looks the instance up on every call and may return null, so callers test the result before using
// it.
Game_InfoProvider* Info() { return Game_InfoProvider::s_instance; }
// Non-null only when both the provider and its orvexSettings exist. The accessors further down use
// it as a gate, even where the call behind it is static and needs no instance.
Game_InfoProvider* WithSettings()
{
    Game_InfoProvider* info = Info();
    return info && info->orvexSettings ? info : nullptr;
}

// Takes a pointer to member, so one body serves fields of different types. With the fallback
// omitted, a missing provider yields T{}: MusicVolume reads 0.0 and AllowGlow reads false, which
// callers cannot tell from stored values.
template <class T>
T Read(T Game_InfoProvider::*field, T fallback = T{})
{
    Game_InfoProvider* info = Info();
    return info ? info->*field : fallback;
}

// T is deduced from both arguments, so the value must have exactly the field's type; an int passed
// for a float field does not compile. Without a provider the value is silently dropped.
template <class T>
void Write(T Game_InfoProvider::*field, T value)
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
// Any positive unit counts as meters, while the setter stores only 1 or 0. A stored 2 therefore
// reads as true, and writing that true back turns it into 1.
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

// The cast drops any fraction toward zero, so 12.7 would read as 12 and -12.7 as -12.
int SongSelectionManager::LatencyOffset() const
{
    return WithSettings() ? static_cast<int>(Game_InfoProvider::LatencyOffset()) : 0;
}
void SongSelectionManager::SetLatencyOffset(int value)
{
    if (WithSettings()) Game_InfoProvider::SetLatencyOffset(static_cast<float>(value));
}
int SongSelectionManager::HitParticles() const { return WithSettings() ? Info()->HitParticles() : 0; }
void SongSelectionManager::SetHitParticles(int value)
{
    if (WithSettings()) Info()->SetHitParticles(value);
}
int SongSelectionManager::PointerController() const { return WithSettings() ? Info()->PointerController() : 0; }
void SongSelectionManager::SetPointerController(int value)
{
    if (WithSettings()) Info()->SetPointerController(value);
}
float SongSelectionManager::HapticsIntensity() const { return WithSettings() ? Info()->HapticsIntensity() : 0.0f; }
void SongSelectionManager::SetHapticsIntensity(float value)
{
    if (WithSettings()) Info()->SetHapticsIntensity(value);
}
float SongSelectionManager::HapticsIntensityLine() const
{
    return WithSettings() ? Info()->HapticsIntensityLine() : 0.0f;
}
void SongSelectionManager::SetHapticsIntensityLine(float value)
{
    if (WithSettings()) Info()->SetHapticsIntensityLine(value);
}
bool SongSelectionManager::OneHandMode() const { return WithSettings() ? Game_InfoProvider::OneHandMode() : false; }
void SongSelectionManager::SetOneHandMode(bool value)
{
    if (WithSettings()) Game_InfoProvider::SetOneHandMode(value);
}
bool SongSelectionManager::OrvexIntroEnable() const
{
    return WithSettings() ? Game_InfoProvider::OrvexIntroEnable() : false;
}
void SongSelectionManager::SetOrvexIntroEnable(bool value)
{
    if (WithSettings()) Game_InfoProvider::SetOrvexIntroEnable(value);
}

// Colours are edited in the manager's own members and reach the provider only here, so a colour
// change is not stored until this runs. Without a provider it returns before the animator check as
// well.
void SongSelectionManager::SaveSystemSettings()
{
    Game_InfoProvider* info = Info();
    if (!info) return;
    info->DefaultIndicatorColorLeft = StoredColor::Write(DefaultIndicatorColorLeft);
    info->DefaultIndicatorColorRight = StoredColor::Write(DefaultIndicatorColorRight);
    info->OneHandSpecialIndicatorColor = StoredColor::Write(OneHandSpecialIndicatorColor);
    info->TwoHandSpecialIndicatorColor = StoredColor::Write(TwoHandSpecialIndicatorColor);
    // Borrowed pointer; info keeps ownership. When it is null these five colours are skipped, but
    // the four above are still saved.
    if (OrvexSettings* s = info->orvexSettings.get()) {
        s->ObstaclesColor = StoredColor::Write(ObstaclesColor);
        s->DefaultPerfectPointsColor = StoredColor::Write(PerfectPromtColor);
        s->DefaultGoodPointsColor = StoredColor::Write(GoodPromtColor);
        s->DefaultBadPointsColor = StoredColor::Write(BadPromtColor);
        s->ObstaclesRimColor = StoredColor::Write(ObstaclesRimColor);
    }
    // Must follow the colour copies, or Save would run with the previous colours still in the
    // provider.
    info->Save();
    CheckAnimatorsToDisable();
}

// The early return matters for the label: without a provider the flip would be lost, yet the text
// would still be rewritten. The label is read after the flip, so going from false to true shows
// valueOFF. Saving here also stores the manager's current colours.
void SongSelectionManager::ToggleStaticBG()
{
    if (!Info()) return;
    SetStaticBackground(!StaticBackground());
    // The label names the moving background: on while the background stands still is "off".
    if (stageBackgroundLabel) stageBackgroundLabel->setText(Game_InfoProvider::GetString(StaticBackground() ? "valueOFF" : "valueON"));
    SaveSystemSettings();
}

// Selects the last stage in the active mode's list: with 5 stages the index becomes 4, and a
// repeated call leaves it at 4. An empty list returns early, since n - 1 would store -1.
void SongSelectionManager::ToggleRandomBG()
{
    StageCatalogue* stages = engine::SceneSingletons::Find<StageCatalogue>();
    if (!stages) return;
    const int mode = ActiveStageMode();
    const int n = static_cast<int>(stages->StageList(mode).size());
    if (n == 0) return;
    // Copied before the assignment below overwrites the same slot, because
    // UpdateVisibleStageObject needs both the old and the new index.
    const int previous = stages->CurrentStageIndex(mode);
    stages->CurrentStageIndex(mode) = n - 1;
    UpdateVisibleStageObject(previous, n - 1);
}

// Keeps the measured height in the manager and in the provider. It does not call Save, so storing
// it is left to a later SaveSystemSettings.
void SongSelectionManager::QuickStandingUpdate()
{
    standingHeightMedia = HeadPositionToUserHeight::GetUserHeight();
    SetSavedHeight(standingHeightMedia);
}

// The old pointer must be hidden before selectedPointer changes, otherwise ForceOff would hit the
// new one and leave the old one on. Value 1 picks the left hand and anything else the right,
// including the 0 returned when settings are absent. Set the controller value before calling this.
void SongSelectionManager::SwitPointerHand()
{
    HidePointer();
    selectedPointer = PointerController() == 1 ? leftPointer : rightPointer;
    EnablePointer();
}

// Leaves selectedPointer in place, so EnablePointer can later turn the same pointer on.
void SongSelectionManager::HidePointer()
{
    if (!selectedPointer) return;
    selectedPointer->ForceOff();
    selectedPointer->activationButton = engine::ButtonAlias::None;
}

// The null check also covers SwitPointerHand choosing a hand that has no pointer assigned.
void SongSelectionManager::EnablePointer()
{
    if (selectedPointer) selectedPointer->TurnOn();
}

}  // namespace orvex
