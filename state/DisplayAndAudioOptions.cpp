/*
 * Reads and writes the player's graphics, sound and refresh-rate choices in the settings record of
 * Game_InfoProvider, and pushes some of them to the engine. The static pairs reach the record
 * through the one live instance, while the member functions mostly go through the object they are
 * called on. A plain setter changes only the record; texture, anti-aliasing, anisotropy and
 * particle choices take effect when SetGraphicsQualtyValues runs, and the refresh rate when
 * SetDisplayFrecuency runs. The instance's Awake calls both, after the user files are read and the
 * defaults filled in, because each needs a settings record. Rules and label tables live in
 * GraphicsSettings and BodyAdjustments, so the code here mainly joins them to the record and the
 * engine.
 */
#include "state/DisplayAndAudioOptions.h"

#include "engine/core/SceneSingletons.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/services/RoomService.h"
#include "engine/util/DateTime.h"
#include "engine/vr/XR.h"
#include "state/BodyAdjustments.h"
#include "state/Game_InfoProvider.h"
#include "state/GraphicsSettings.h"
#include "state/RunningSong.h"

#include <exception>
#include <stdexcept>
#include <vector>

namespace orvex {

namespace {

// The state object; its Settings(), Self() and Record() are open to this part.
using Info = Game_InfoProvider;

// The object these options belong to: only Game_InfoProvider derives from
// this part.
const Game_InfoProvider& Facade(const DisplayAndAudioOptions& options)
{
    // The cast has no run-time check: calling this on an object that is not a Game_InfoProvider
    // would be undefined behaviour.
    return static_cast<const Game_InfoProvider&>(options);
}

}  // namespace

// The derived pointer converts to this base, and a null instance stays null, so callers must test
// the result.
DisplayAndAudioOptions* DisplayAndAudioOptions::Current() { return Info::s_instance; }

// Goes through this object's own record, not s_instance. The method is const yet hands out a
// writable reference, because the record is held by pointer and is not part of this object's
// constness.
OrvexSettings& DisplayAndAudioOptions::OwnSettings() const { return Info::Record(Facade(*this).orvexSettings); }

// --- graphics options --------------------------------------------------------------

int DisplayAndAudioOptions::TexQuality() { return Info::Settings().TexQuality; }
// The value is stored as given, with no range check here; SetGraphicsQualtyValues turns it into a
// mip limit later.
void DisplayAndAudioOptions::SetTexQuality(int value) { Info::Settings().TexQuality = value; }
int DisplayAndAudioOptions::AntiAliasing() { return Info::Settings().AntiAliasing; }
void DisplayAndAudioOptions::SetAntiAliasing(int value) { Info::Settings().AntiAliasing = value; }
int DisplayAndAudioOptions::AnisoLevel() { return Info::Settings().AnisoLevel; }
void DisplayAndAudioOptions::SetAnisoLevel(int value) { Info::Settings().AnisoLevel = value; }
int DisplayAndAudioOptions::SoftParticles() { return Info::Settings().SoftParticles; }
void DisplayAndAudioOptions::SetSoftParticles(int value) { Info::Settings().SoftParticles = value; }
int DisplayAndAudioOptions::GlowLevel() { return Info::Settings().GlowLevel; }
void DisplayAndAudioOptions::SetGlowLevel(int value) { Info::Settings().GlowLevel = value; }
int DisplayAndAudioOptions::WallsIntesity() { return Info::Settings().WallsIntesity; }
void DisplayAndAudioOptions::SetWallsIntesity(int value) { Info::Settings().WallsIntesity = value; }
int DisplayAndAudioOptions::ShowCosmeticWalls() { return Info::Settings().ShowCosmeticWalls; }
void DisplayAndAudioOptions::SetShowCosmeticWalls(int value) { Info::Settings().ShowCosmeticWalls = value; }

bool DisplayAndAudioOptions::ContrastCorridor()
{
    // Only a missing record gives false. A missing instance still throws from Self(), unlike the
    // volume getters below, which return 0 in both cases.
    return Info::Self().orvexSettings ? Info::s_instance->orvexSettings->ContrastCorridor : false;
}
void DisplayAndAudioOptions::SetContrastCorridor(bool value) { Info::Settings().ContrastCorridor = value; }

// Volumes and counters that sound and menu components read at any time, also
// before the state object exists: 0 then.
#define ORVEX_SETTING_OR_ZERO(T, Name, Field)                                                                          \
    T DisplayAndAudioOptions::Name()                                                                                   \
    {                                                                                                                  \
        const Game_InfoProvider* self = Info::s_instance;                                                              \
        if (self && self->orvexSettings) return self->orvexSettings->Field;                                            \
        return {};                                                                                                     \
    }                                                                                                                  \
    void DisplayAndAudioOptions::Set##Name(T value) { Info::Settings().Field = value; }

// Each line makes a getter and a setter that differ before start-up: the getter tests the instance
// and the record and falls back to 0, while the setter goes through Settings() and throws. The
// name is pasted after "Set" unchanged, so x6NotifVol gives Setx6NotifVol.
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

void DisplayAndAudioOptions::SetGraphicsQualtyValues()
{
    OrvexSettings& settings = OwnSettings();
    // A higher quality means a lower limit: TexQuality 1 gives 2, and 3 gives 0.
    engine::QualitySettings::masterTextureLimit = GraphicsSettings::TextureMipLimit(settings.TexQuality);
    // The repair comes before the lookup and is written back, so a stored 7 becomes 1 in the
    // record and the menu label agrees with what is applied.
    settings.AntiAliasing = GraphicsSettings::RepairedAntiAliasing(settings.AntiAliasing);
    engine::QualitySettings::antiAliasing = GetAntiAliasingValue(settings.AntiAliasing);
    // The lookup's plain int is cast straight to the engine's enum, so its results must stay in
    // step with the enum's values.
    engine::QualitySettings::anisotropicFiltering =
        static_cast<engine::AnisotropicFiltering>(GetAnisoLevelValue(settings.AnisoLevel));
    // Any positive value turns soft particles on; 0 and negative values turn them off.
    engine::QualitySettings::softParticles = settings.SoftParticles > 0;
    engine::XR::headset().eyeTextureScale = 1.0f;
}

void DisplayAndAudioOptions::SetAdvanceGraphicsSettingsToDefault()
{
    // Glow level, contrast corridor, volumes and the refresh rate are not part of this reset and
    // keep their values.
    OrvexSettings& settings = OwnSettings();
    settings.TexQuality = 1;
    settings.AntiAliasing = 2;
    settings.AnisoLevel = 1;
    settings.SoftParticles = 1;
    // The one default here that depends on the connected headset; the others are fixed numbers.
    settings.WallsIntesity = GraphicsSettings::DefaultWallsIntensity(static_cast<int>(engine::XR::headsetType()));
    settings.ShowCosmeticWalls = 1;
    // Must come last, since it reads the values just stored. The two wall options are only stored,
    // as the call does not push them to the engine.
    SetGraphicsQualtyValues();
}

int DisplayAndAudioOptions::GetAntiAliasingValue(int antiAliasing)
{
    return GraphicsSettings::GetAntiAliasingValue(antiAliasing);
}
int DisplayAndAudioOptions::GetAnisoLevelValue(int anisoLevel)
{
    return GraphicsSettings::GetAnisoLevelValue(anisoLevel);
}
int DisplayAndAudioOptions::GetWallsIntensityValue(int intensity)
{
    return GraphicsSettings::GetWallsIntensityValue(intensity);
}

std::string DisplayAndAudioOptions::GetTexQualityLabelValue() const
{
    // The stored number picks an entry from the label table, and GetString turns that entry into
    // the player's language. The other label getters work the same way.
    return Info::GetString(GraphicsSettings::Label(GraphicsSettings::texQualityLabels, OwnSettings().TexQuality));
}
std::string DisplayAndAudioOptions::GetAntiAliasingLabelValue() const
{
    return Info::GetString(GraphicsSettings::Label(GraphicsSettings::antiAlisingLabels, OwnSettings().AntiAliasing));
}
std::string DisplayAndAudioOptions::GetAnisoLevelLabelVale() const
{
    return Info::GetString(
        GraphicsSettings::Label(GraphicsSettings::anisotropicFilteringLabels, OwnSettings().AnisoLevel));
}
std::string DisplayAndAudioOptions::GetGlowLevelLabelValue() const
{
    return Info::GetString(GraphicsSettings::Label(GraphicsSettings::glowLevelLabels, OwnSettings().GlowLevel));
}
std::string DisplayAndAudioOptions::GetShowUsernameLabelValue() const
{
    return Info::GetString(GraphicsSettings::Label(GraphicsSettings::showPowerUpsSendingUserNameLabels,
                                                   OwnSettings().ShowPowerUpsSendingUserName));
}
std::string DisplayAndAudioOptions::GetWallsIntesityLabelValue() const
{
    // The walls choice shares the quality words Low, Norm, High, Max.
    return Info::GetString(GraphicsSettings::Label(GraphicsSettings::texQualityLabels, OwnSettings().WallsIntesity));
}
std::string DisplayAndAudioOptions::GetSoftParticlesLabelValue() const
{
    // A switch rather than a scale, so it uses the shared on/off words instead of a table of its
    // own.
    return Info::GetString(GraphicsSettings::OnOffLabel(OwnSettings().SoftParticles));
}
std::string DisplayAndAudioOptions::GetShowCosmeticWallsLabelValue() const
{
    return Info::GetString(GraphicsSettings::OnOffLabel(OwnSettings().ShowCosmeticWalls));
}

// --- refresh rate --------------------------------------------------------------------

void DisplayAndAudioOptions::SetDisplayFrecuency()
{
    try {
        // In a room, outside a song, with the other players' avatars shown the
        // room's own performance settings hold the rate.
        if (Info::ShowOtherOculusAvatars() && engine::RoomService::Instance().isConnected() &&
            !engine::SceneSingletons::Find<RunningSong>())
            return;
        // Reached only when the room does not hold the rate; the early return above leaves the
        // stored choice untouched too.
        OrvexSettings& settings = OwnSettings();
        const std::vector<float>& rates = engine::XR::headset().availableRefreshRates;
        // The choice is a position in the headset's list, not a rate in hertz. It is written back
        // because a stored position may not fit the list of the headset now in use.
        settings.DisplayFrecuencySelected =
            GraphicsSettings::ChooseDisplayFrequency(settings.DisplayFrecuencySelected, rates);
        // This test must stay ahead of the cast below: a negative position turned into size_t
        // would index far past the end of the list.
        if (settings.DisplayFrecuencySelected < 0) throw std::out_of_range("the headset offers no refresh rate");
        engine::XR::SetRefreshRate(rates[static_cast<std::size_t>(settings.DisplayFrecuencySelected)]);
    } catch (const std::exception& e) {
        // The failure ends here, so start-up continues with the rate unchanged. Outside debug mode
        // the log may drop a repeated message.
        Info::WriteToLogFile(std::string("OVRManager displayFrequency error ") + e.what());
    }
}

// --- news prompt -------------------------------------------------------------------------

bool DisplayAndAudioOptions::ShowNewsPrompt()
{
    OrvexSettings& settings = Info::Settings();
    // Local time, because LastNewsPrompt is also kept as local ticks; mixing in UTC would shift
    // the comparison by the time zone offset.
    const auto now = engine::text::DateTime::fromTimePoint(engine::Time::LocalNow());
    return GraphicsSettings::ShowNewsPrompt(settings.TimesOpenedBeforeCanShowNews, settings.LastNewsPrompt,
                                            now.ticks());
}

// --- note textures ---------------------------------------------------------------------------

std::shared_ptr<engine::Texture> DisplayAndAudioOptions::GetSelectedNoteTexture(int index) const
{
    const Game_InfoProvider* instance = Info::s_instance;
    // Returns null where Settings() would throw, so this can be called before the state object is
    // ready.
    if (!instance || !instance->orvexSettings) return nullptr;
    const OrvexSettings& settings = *instance->orvexSettings;
    // Kind 2 takes TextureIdNote02, for example, while kinds 0 and 7 both take TextureIdNote.
    const int id = BodyAdjustments::TextureIdForKind(index, settings.TextureIdNote, settings.TextureIdNote01,
                                                     settings.TextureIdNote02, settings.TextureIdNote03);
    const std::vector<std::shared_ptr<engine::Texture>>& textures = Facade(*this).NotesTexture;
    // With five textures loaded, id 5 is past the end and gives slot 0; an empty list gives a
    // negative slot, which becomes null below.
    const int slot = BodyAdjustments::TextureSlot(id, static_cast<int>(textures.size()));
    return slot < 0 ? nullptr : textures[static_cast<std::size_t>(slot)];
}

}  // namespace orvex
