/*
 * Forwards each menu setting to the single Game_InfoProvider instance, along one of two paths.
 * Plain fields go through Read and Write, which take a member pointer and need only the instance.
 * The other values go through the provider's own accessors, guarded by WithSettings, which also
 * demands the settings object. Nothing is cached here, so a getter shows what the provider holds
 * at the moment of the call.
 */
#include "selection/menu/MenuSettingValues.h"

#include "state/Game_InfoProvider.h"

namespace orvex {

namespace {

Game_InfoProvider* Info() { return Game_InfoProvider::s_instance; }
// Null both when the provider is missing and when its orvexSettings is empty, so callers need one
// test for the two cases.
Game_InfoProvider* WithSettings()
{
    Game_InfoProvider* info = Info();
    return info && info->orvexSettings ? info : nullptr;
}

// The fields live in the facade's bases, so their member pointers name the base.
template <class Base, class T>
T Read(T Base::*field, T fallback = T{})
{
    // The instance is looked up on every call, so a provider that appears or goes later is
    // noticed. The default fallback T{} gives 0, 0.0f or false.
    Game_InfoProvider* info = Info();
    return info ? info->*field : fallback;
}

// T is deduced from the field and from the value, and the two must agree exactly: handing an int
// to a float field does not compile.
template <class Base, class T>
void Write(T Base::*field, T value)
{
    if (Game_InfoProvider* info = Info()) info->*field = value;
}

}  // namespace

float MenuSettingValues::MusicVolume() const { return Read(&Game_InfoProvider::MusicVolume); }
void MenuSettingValues::SetMusicVolume(float value) { Write(&Game_InfoProvider::MusicVolume, value); }
float MenuSettingValues::SFXVolume() const { return Read(&Game_InfoProvider::SFXVolume); }
void MenuSettingValues::SetSFXVolume(float value) { Write(&Game_InfoProvider::SFXVolume, value); }
// SFXEnabled is an int in spite of its name, so a value above 1 comes back unchanged.
int MenuSettingValues::SFXType() const { return Read(&Game_InfoProvider::SFXEnabled); }
void MenuSettingValues::SetSFXType(int value) { Write(&Game_InfoProvider::SFXEnabled, value); }
bool MenuSettingValues::AllowGlow() const { return Read(&Game_InfoProvider::AllowGlow); }
void MenuSettingValues::SetAllowGlow(bool value) { Write(&Game_InfoProvider::AllowGlow, value); }
bool MenuSettingValues::StaticBackground() const { return Read(&Game_InfoProvider::StaticBackground); }
void MenuSettingValues::SetStaticBackground(bool value) { Write(&Game_InfoProvider::StaticBackground, value); }
bool MenuSettingValues::DoAutoHeight() const { return Read(&Game_InfoProvider::AutoHeight); }
void MenuSettingValues::SetDoAutoHeight(bool value) { Write(&Game_InfoProvider::AutoHeight, value); }
float MenuSettingValues::SavedHeight() const { return Read(&Game_InfoProvider::SavedHeight); }
void MenuSettingValues::SetSavedHeight(float value) { Write(&Game_InfoProvider::SavedHeight, value); }
float MenuSettingValues::EyeCenterOffset() const { return Read(&Game_InfoProvider::CenterOffset); }
void MenuSettingValues::SetEyeCenterOffset(float value) { Write(&Game_InfoProvider::CenterOffset, value); }
float MenuSettingValues::GripScale() const { return Read(&Game_InfoProvider::GripScale); }
void MenuSettingValues::SetGripScale(float value) { Write(&Game_InfoProvider::GripScale, value); }
// Any positive ScaleUnit reads as meters; zero, a negative value or a missing provider reads as
// false. Writing stores just 1 or 0, so a stored 2 becomes 1 once true is set.
bool MenuSettingValues::ScaleInMeters() const { return Read(&Game_InfoProvider::ScaleUnit) > 0; }
void MenuSettingValues::SetScaleInMeters(bool value) { Write(&Game_InfoProvider::ScaleUnit, value ? 1 : 0); }
bool MenuSettingValues::ImmersionMode() const { return Read(&Game_InfoProvider::ImmersionMode); }
void MenuSettingValues::SetImmersionMode(bool value) { Write(&Game_InfoProvider::ImmersionMode, value); }
float MenuSettingValues::RoomAdjustX() const { return Read(&Game_InfoProvider::RoomAdjustX); }
void MenuSettingValues::SetRoomAdjustX(float value) { Write(&Game_InfoProvider::RoomAdjustX, value); }
float MenuSettingValues::RoomAdjustY() const { return Read(&Game_InfoProvider::RoomAdjustY); }
void MenuSettingValues::SetRoomAdjustY(float value) { Write(&Game_InfoProvider::RoomAdjustY, value); }
float MenuSettingValues::RoomAdjustZ() const { return Read(&Game_InfoProvider::RoomAdjustZ); }
void MenuSettingValues::SetRoomAdjustZ(float value) { Write(&Game_InfoProvider::RoomAdjustZ, value); }
float MenuSettingValues::RoomAdjustRotation() const { return Read(&Game_InfoProvider::RoomAdjustRotation); }
void MenuSettingValues::SetRoomAdjustRotation(float value) { Write(&Game_InfoProvider::RoomAdjustRotation, value); }

int MenuSettingValues::LatencyOffset() const
{
    return WithSettings() ? static_cast<int>(Game_InfoProvider::LatencyOffset()) : 0;
}
void MenuSettingValues::SetLatencyOffset(int value)
{
    if (WithSettings()) Game_InfoProvider::SetLatencyOffset(static_cast<float>(value));
}
// Info() is used unchecked after WithSettings, which has just found the same instance to be
// non-null. The accessors below rely on this too.
int MenuSettingValues::HitParticles() const { return WithSettings() ? Info()->HitParticles() : 0; }
void MenuSettingValues::SetHitParticles(int value)
{
    if (WithSettings()) Info()->SetHitParticles(value);
}
int MenuSettingValues::PointerController() const { return WithSettings() ? Info()->PointerController() : 0; }
void MenuSettingValues::SetPointerController(int value)
{
    if (WithSettings()) Info()->SetPointerController(value);
}
float MenuSettingValues::HapticsIntensity() const { return WithSettings() ? Info()->HapticsIntensity() : 0.0f; }
void MenuSettingValues::SetHapticsIntensity(float value)
{
    if (WithSettings()) Info()->SetHapticsIntensity(value);
}
float MenuSettingValues::HapticsIntensityLine() const { return WithSettings() ? Info()->HapticsIntensityLine() : 0.0f; }
void MenuSettingValues::SetHapticsIntensityLine(float value)
{
    if (WithSettings()) Info()->SetHapticsIntensityLine(value);
}
// The provider's accessor is static and could be called without an instance; the guard is what
// makes a missing settings object read as false.
bool MenuSettingValues::OneHandMode() const { return WithSettings() ? Game_InfoProvider::OneHandMode() : false; }
void MenuSettingValues::SetOneHandMode(bool value)
{
    if (WithSettings()) Game_InfoProvider::SetOneHandMode(value);
}
bool MenuSettingValues::OrvexIntroEnable() const
{
    return WithSettings() ? Game_InfoProvider::OrvexIntroEnable() : false;
}
void MenuSettingValues::SetOrvexIntroEnable(bool value)
{
    if (WithSettings()) Game_InfoProvider::SetOrvexIntroEnable(value);
}

}  // namespace orvex
