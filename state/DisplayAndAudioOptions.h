#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace orvex {

struct OrvexSettings;

// The player's graphics, refresh-rate and sound options of Game_InfoProvider:
// the settings record's quality choices, effect volumes and particle switches
// as static pairs, the rules that apply them to the engine, their localised
// labels, and the texture each note kind shows. Game_InfoProvider derives from
// it, so Game_InfoProvider::SFXMasterVol is the same call and
// s_instance->SetGraphicsQualtyValues() the same method; code that needs only
// these includes this header instead of the whole state object. The bodies
// (state/DisplayAndAudioOptions.cpp) read the instance and its settings record.
// (The mute fades hold the facade's own tween and stay on Game_InfoProvider.)
//
// The statics throw engine::MissingReferenceError without the instance or its
// settings record, except those that say what they read then.
class DisplayAndAudioOptions {
public:
    // The instance's options, or null while no Game_InfoProvider exists.
    static DisplayAndAudioOptions* Current();

    static int TexQuality();
    static void SetTexQuality(int value);
    static int AntiAliasing();
    static void SetAntiAliasing(int value);
    static int AnisoLevel();
    static void SetAnisoLevel(int value);
    static int SoftParticles();
    static void SetSoftParticles(int value);
    static int GlowLevel();
    static void SetGlowLevel(int value);
    static int WallsIntesity();
    static void SetWallsIntesity(int value);
    static int ShowCosmeticWalls();
    static void SetShowCosmeticWalls(int value);
    // False when the settings record is missing.
    static bool ContrastCorridor();
    static void SetContrastCorridor(bool value);
    // Effect volumes and the values below read 0 when the instance or its
    // settings record is missing.
    static float SFXMasterVol();
    static void SetSFXMasterVol(float value);
    static float NoteHitVol();
    static void SetNoteHitVol(float value);
    static float RailHitVol();
    static void SetRailHitVol(float value);
    static float SpecialHitVol();
    static void SetSpecialHitVol(float value);
    static float SpecialCompleteVol();
    static void SetSpecialCompleteVol(float value);
    static float SpecialFailVol();
    static void SetSpecialFailVol(float value);
    static float NoteFailVol();
    static void SetNoteFailVol(float value);
    static float WallHitVol();
    static void SetWallHitVol(float value);
    static float x6NotifVol();
    static void Setx6NotifVol(float value);
    static float GameOverVol();
    static void SetGameOverVol(float value);
    static float PowerupVol();
    static void SetPowerupVol(float value);
    static float MenuUIVol();
    static void SetMenuUIVol(float value);
    static float ArcadeMusicVol();
    static void SetArcadeMusicVol(float value);
    static float ArcadeSFXVol();
    static void SetArcadeSFXVol(float value);
    static int MissNoteParticle();
    static void SetMissNoteParticle(int value);
    static int HitObstacleParticle();
    static void SetHitObstacleParticle(int value);
    static int ShowPowerUpsSendingUserName();
    static void SetShowPowerUpsSendingUserName(int value);
    static int MultiplayerAudioPreview();
    static void SetMultiplayerAudioPreview(int value);
    // A local date and time in ticks.
    static std::int64_t LastNewsPrompt();
    static void SetLastNewsPrompt(std::int64_t value);

    // Applies the options to the engine: texture mip limit 3 − TexQuality, the
    // anti-aliasing samples (a stored value outside 0..2 is first stored as
    // 1), anisotropic filtering, soft particles, eye texture scale 1.
    void SetGraphicsQualtyValues();
    // The pause menu's reset of the graphics options, then applies them.
    void SetAdvanceGraphicsSettingsToDefault();
    static int GetAntiAliasingValue(int antiAliasing);
    static int GetAnisoLevelValue(int anisoLevel);
    static int GetWallsIntensityValue(int intensity);
    // Localised labels of the current options.
    std::string GetTexQualityLabelValue() const;
    std::string GetAntiAliasingLabelValue() const;
    std::string GetAnisoLevelLabelVale() const;
    std::string GetGlowLevelLabelValue() const;
    std::string GetShowUsernameLabelValue() const;
    std::string GetWallsIntesityLabelValue() const;
    std::string GetSoftParticlesLabelValue() const;
    std::string GetShowCosmeticWallsLabelValue() const;
    // Chooses the headset refresh rate. Left alone while other players'
    // avatars are shown in a room outside a song; an error goes to the log.
    void SetDisplayFrecuency();
    void UpdateViewportScale() {}
    static bool ShowNewsPrompt();

    // The texture of a note kind (1..3 their own choice, any other kind the
    // first); a choice past NotesTexture shows the first texture. Null without
    // the instance or without textures.
    std::shared_ptr<engine::Texture> GetSelectedNoteTexture(int index) const;

private:
    // The settings record of the object these options belong to; throws
    // without it.
    OrvexSettings& OwnSettings() const;
};

}  // namespace orvex
