#include "state/Game_InfoProvider.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/services/RoomService.h"
#include "engine/tween/Tweens.h"
#include "engine/util/DateTime.h"
#include "engine/vr/XR.h"
#include "state/GraphicsSettings.h"
#include "state/RunningSong.h"

#include <exception>

namespace orvex {

// --- graphics options --------------------------------------------------------------

int Game_InfoProvider::TexQuality() { return Settings().TexQuality; }
void Game_InfoProvider::SetTexQuality(int value) { Settings().TexQuality = value; }
int Game_InfoProvider::AntiAliasing() { return Settings().AntiAliasing; }
void Game_InfoProvider::SetAntiAliasing(int value) { Settings().AntiAliasing = value; }
int Game_InfoProvider::AnisoLevel() { return Settings().AnisoLevel; }
void Game_InfoProvider::SetAnisoLevel(int value) { Settings().AnisoLevel = value; }
int Game_InfoProvider::SoftParticles() { return Settings().SoftParticles; }
void Game_InfoProvider::SetSoftParticles(int value) { Settings().SoftParticles = value; }
int Game_InfoProvider::GlowLevel() { return Settings().GlowLevel; }
void Game_InfoProvider::SetGlowLevel(int value) { Settings().GlowLevel = value; }
int Game_InfoProvider::WallsIntesity() { return Settings().WallsIntesity; }
void Game_InfoProvider::SetWallsIntesity(int value) { Settings().WallsIntesity = value; }
int Game_InfoProvider::ShowCosmeticWalls() { return Settings().ShowCosmeticWalls; }
void Game_InfoProvider::SetShowCosmeticWalls(int value) { Settings().ShowCosmeticWalls = value; }

bool Game_InfoProvider::ContrastCorridor()
{
    return Self().orvexSettings ? s_instance->orvexSettings->ContrastCorridor : false;
}
void Game_InfoProvider::SetContrastCorridor(bool value) { Settings().ContrastCorridor = value; }

// Volumes and counters that sound and menu components read at any time, also
// before the state object exists: 0 then.
#define ORVEX_SETTING_OR_ZERO(T, Name, Field)                                                                          \
    T Game_InfoProvider::Name()                                                                                        \
    {                                                                                                                  \
        return s_instance && s_instance->orvexSettings ? s_instance->orvexSettings->Field : T{};                       \
    }                                                                                                                  \
    void Game_InfoProvider::Set##Name(T value) { Settings().Field = value; }

ORVEX_SETTING_OR_ZERO(float, SFXMasterVol, SFXMasterVol)
ORVEX_SETTING_OR_ZERO(float, NoteHitVol, NoteHitVol)
ORVEX_SETTING_OR_ZERO(float, RailHitVol, RailHitVol)
ORVEX_SETTING_OR_ZERO(float, SpecialHitVol, SpecialHitVol)
ORVEX_SETTING_OR_ZERO(float, SpecialCompleteVol, SpecialCompleteVol)
ORVEX_SETTING_OR_ZERO(float, SpecialFailVol, SpecialFailVol)
ORVEX_SETTING_OR_ZERO(float, NoteFailVol, NoteFailVol)
ORVEX_SETTING_OR_ZERO(float, WallHitVol, WallHitVol)
ORVEX_SETTING_OR_ZERO(float, x6NotifVol, x6NotifVol)
ORVEX_SETTING_OR_ZERO(float, GameOverVol, GameOverVol)
ORVEX_SETTING_OR_ZERO(float, PowerupVol, PowerupVol)
ORVEX_SETTING_OR_ZERO(float, MenuUIVol, MenuUIVol)
ORVEX_SETTING_OR_ZERO(float, ArcadeMusicVol, ArcadeMusicVol)
ORVEX_SETTING_OR_ZERO(float, ArcadeSFXVol, ArcadeSFXVol)
ORVEX_SETTING_OR_ZERO(int, MissNoteParticle, MissNoteParticle)
ORVEX_SETTING_OR_ZERO(int, HitObstacleParticle, HitObstacleParticle)
ORVEX_SETTING_OR_ZERO(int, ShowPowerUpsSendingUserName, ShowPowerUpsSendingUserName)
ORVEX_SETTING_OR_ZERO(int, MultiplayerAudioPreview, MultiplayerAudioPreview)
ORVEX_SETTING_OR_ZERO(std::int64_t, LastNewsPrompt, LastNewsPrompt)

#undef ORVEX_SETTING_OR_ZERO

void Game_InfoProvider::SetGraphicsQualtyValues()
{
    OrvexSettings& settings = Record(orvexSettings);
    engine::QualitySettings::masterTextureLimit = GraphicsSettings::TextureMipLimit(settings.TexQuality);
    settings.AntiAliasing = GraphicsSettings::RepairedAntiAliasing(settings.AntiAliasing);
    engine::QualitySettings::antiAliasing = GetAntiAliasingValue(settings.AntiAliasing);
    engine::QualitySettings::anisotropicFiltering =
        static_cast<engine::AnisotropicFiltering>(GetAnisoLevelValue(settings.AnisoLevel));
    engine::QualitySettings::softParticles = settings.SoftParticles > 0;
    engine::XR::headset().eyeTextureScale = 1.0f;
}

void Game_InfoProvider::SetAdvanceGraphicsSettingsToDefault()
{
    OrvexSettings& settings = Record(orvexSettings);
    settings.TexQuality = 1;
    settings.AntiAliasing = 2;
    settings.AnisoLevel = 1;
    settings.SoftParticles = 1;
    settings.WallsIntesity = GraphicsSettings::DefaultWallsIntensity(static_cast<int>(engine::XR::headsetType()));
    settings.ShowCosmeticWalls = 1;
    SetGraphicsQualtyValues();
}

int Game_InfoProvider::GetAntiAliasingValue(int antiAliasing)
{
    return GraphicsSettings::GetAntiAliasingValue(antiAliasing);
}
int Game_InfoProvider::GetAnisoLevelValue(int anisoLevel) { return GraphicsSettings::GetAnisoLevelValue(anisoLevel); }
int Game_InfoProvider::GetWallsIntensityValue(int intensity)
{
    return GraphicsSettings::GetWallsIntensityValue(intensity);
}

std::string Game_InfoProvider::GetTexQualityLabelValue() const
{
    return GetString(GraphicsSettings::Label(GraphicsSettings::texQualityLabels, Record(orvexSettings).TexQuality));
}
std::string Game_InfoProvider::GetAntiAliasingLabelValue() const
{
    return GetString(GraphicsSettings::Label(GraphicsSettings::antiAlisingLabels, Record(orvexSettings).AntiAliasing));
}
std::string Game_InfoProvider::GetAnisoLevelLabelVale() const
{
    return GetString(
        GraphicsSettings::Label(GraphicsSettings::anisotropicFilteringLabels, Record(orvexSettings).AnisoLevel));
}
std::string Game_InfoProvider::GetGlowLevelLabelValue() const
{
    return GetString(GraphicsSettings::Label(GraphicsSettings::glowLevelLabels, Record(orvexSettings).GlowLevel));
}
std::string Game_InfoProvider::GetShowUsernameLabelValue() const
{
    return GetString(GraphicsSettings::Label(GraphicsSettings::showPowerUpsSendingUserNameLabels,
                                             Record(orvexSettings).ShowPowerUpsSendingUserName));
}
std::string Game_InfoProvider::GetWallsIntesityLabelValue() const
{
    // The walls choice shares the quality words Low, Norm, High, Max.
    return GetString(GraphicsSettings::Label(GraphicsSettings::texQualityLabels, Record(orvexSettings).WallsIntesity));
}
std::string Game_InfoProvider::GetSoftParticlesLabelValue() const
{
    return GetString(GraphicsSettings::OnOffLabel(Record(orvexSettings).SoftParticles));
}
std::string Game_InfoProvider::GetShowCosmeticWallsLabelValue() const
{
    return GetString(GraphicsSettings::OnOffLabel(Record(orvexSettings).ShowCosmeticWalls));
}

// --- refresh rate --------------------------------------------------------------------

void Game_InfoProvider::SetDisplayFrecuency()
{
    try {
        // In a room, outside a song, with the other players' avatars shown the
        // room's own performance settings hold the rate.
        if (ShowOtherOculusAvatars() && engine::RoomService::Instance().isConnected() &&
            !engine::SceneSingletons::Find<RunningSong>())
            return;
        OrvexSettings& settings = Record(orvexSettings);
        const std::vector<float>& rates = engine::XR::headset().availableRefreshRates;
        settings.DisplayFrecuencySelected =
            GraphicsSettings::ChooseDisplayFrequency(settings.DisplayFrecuencySelected, rates);
        if (settings.DisplayFrecuencySelected < 0) throw std::out_of_range("the headset offers no refresh rate");
        engine::XR::SetRefreshRate(rates[static_cast<std::size_t>(settings.DisplayFrecuencySelected)]);
    } catch (const std::exception& e) {
        WriteToLogFile(std::string("OVRManager displayFrequency error ") + e.what());
    }
}

// --- mute fades -------------------------------------------------------------------------

void Game_InfoProvider::MuteAllAudio()
{
    m_muteTween.Kill(false);
    try {
        m_muteTween = engine::Tweens::FromTo([] { return engine::AudioListener::volume(); },
                                             [](float v) { engine::AudioListener::setVolume(v); }, 1.0f, 0.0f, 0.5f)
                          .SetTarget(engine::Tweens::ListenerTarget());
    } catch (...) {
        engine::AudioListener::setVolume(0.0f);
    }
}

void Game_InfoProvider::UnmuteAllAudio()
{
    m_muteTween.Kill(false);
    try {
        m_muteTween = engine::Tweens::FromTo([] { return engine::AudioListener::volume(); },
                                             [](float v) { engine::AudioListener::setVolume(v); }, 0.0f, 1.0f, 0.8f)
                          .SetDelay(0.5f)
                          .SetTarget(engine::Tweens::ListenerTarget());
    } catch (...) {
        engine::AudioListener::setVolume(1.0f);
    }
}

// --- news prompt -------------------------------------------------------------------------

bool Game_InfoProvider::ShowNewsPrompt()
{
    OrvexSettings& settings = Settings();
    const auto now = engine::text::DateTime::fromTimePoint(engine::Time::LocalNow());
    return GraphicsSettings::ShowNewsPrompt(settings.TimesOpenedBeforeCanShowNews, settings.LastNewsPrompt,
                                            now.ticks());
}

}  // namespace orvex
