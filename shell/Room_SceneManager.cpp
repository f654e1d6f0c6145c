/*
 * Runs the menu room from waking to the hand-over to the next scene. Awake takes a working copy of
 * the user's settings from the state object, the room and its static accessors work on that copy,
 * and SaveSystemSettings writes it back before a song starts and when the pause ends. Starting a
 * song or switching the menu scene goes through the fade-out overlay into OnFadeOutComplete, which
 * picks the target scene and passes it to the loader. s_instance is the shared entry for the
 * static methods, so they have to cope with no room being there. Subscriptions made in Awake last
 * until OnDestroy, those made in OnEnable until OnDisable.
 */
#include "shell/Room_SceneManager.h"

#include "charts/Game_Track.h"
#include "charts/OrvexsFinder.h"
#include "charts/Serializer.h"
#include "charts/SessionPlayState.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/vr/ControllerTooltips.h"
#include "engine/vr/LaserPointer.h"
#include "engine/vr/VRControllerEvents.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRRig.h"
#include "rig/AudioPeer.h"
#include "rig/helpers/Util_PositionRewindCustom.h"
#include "shell/Game_TracksLoad.h"
#include "shell/PreloaderController.h"
#include "shell/RoomModHostLinks.h"
#include "shell/Util_FadeOverlay.h"
#include "shell/Util_ModFinder.h"
#include "stages/effects/GlitchCameraShader.h"
#include "stages/room/Game_Stage.h"
#include "stages/room/Game_StagesProvider.h"
#include "state/Game_InfoProvider.h"
#include "state/StoredColor.h"
#include "ui/pause/Game_PauseMenu.h"
#include "ui/recordroom/Room_SleeveArranger.h"
#include "ui/recordroom/Util_TwoStageButton.h"
#include "ui/widgets/SafetyWelcomeController.h"

#include <array>
#include <optional>

namespace orvex {

namespace {

// Turns byte channels into the engine's 0 to 1 range with full alpha: 0x00, 0xDF, 0xFF becomes 0,
// 223/255 (about 0.875) and 1.
engine::Color Opaque(int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// Lets callers pass scene references that may not be set; a null object is skipped.
void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

}  // namespace

// These defaults are the fallbacks handed to ParseStoredColor when the settings are copied into
// the room. The obstacles share their value with the right hand.
engine::Color Room_SceneManager::DefaultLeftColor() { return Opaque(0x00, 0xDF, 0xFF); }
engine::Color Room_SceneManager::DefaultRightColor() { return Opaque(0xEC, 0x05, 0x73); }
engine::Color Room_SceneManager::DefaultOneHandColor() { return Opaque(0x4A, 0xBC, 0x08); }
engine::Color Room_SceneManager::DefaultTwoHandColor() { return Opaque(0xFB, 0x9D, 0x11); }
engine::Color Room_SceneManager::DefaultObstaclesColor() { return Opaque(0xEC, 0x05, 0x73); }

engine::Color Room_SceneManager::ParseStoredColor(const std::string& stored, const engine::Color& fallback)
{
    return StoredColor::Parse(stored, fallback);
}

// --- relayed settings ------------------------------------------------------------------

namespace {

// For setters that would otherwise lose a value silently: without a room they throw instead of
// returning.
Room_SceneManager& RoomOrThrow()
{
    if (!Room_SceneManager::s_instance) throw engine::MissingReferenceError("Room_SceneManager does not exist");
    return *Room_SceneManager::s_instance;
}

// The process-wide object with its settings record, or null.
Game_InfoProvider* ProviderWithSettings()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    return info && info->orvexSettings ? info : nullptr;
}

// One reader for the four room adjustments, with the field chosen by a member pointer. Without a
// room or its state object the answer is 0, meaning no adjustment.
float RoomAdjust(float Game_InfoProvider::*field)
{
    Room_SceneManager* room = Room_SceneManager::s_instance;
    return room && room->infoProvider ? room->infoProvider->*field : 0.0f;
}

// Unlike the reader, this throws when there is no room. A room without a state object drops the
// value quietly. The value goes straight into the state object, with no copy kept in the room.
void SetRoomAdjust(float Game_InfoProvider::*field, float value)
{
    Room_SceneManager& room = RoomOrThrow();
    if (room.infoProvider) room.infoProvider->*field = value;
}

// Takes the room's working copy of the user's settings, the note colours
// among them, from the state object.
void CopySettingsIntoRoom(Room_SceneManager& room, Game_InfoProvider& info)
{
    // The reverse direction is SaveSystemSettings. A setting the room may change needs a line in
    // both, or the change is lost when the room goes.
    room.musicVolume = info.MusicVolume;
    room.sfxVolume = info.SFXVolume;
    room.sfxType = info.SFXEnabled;
    if (room.m_mainSound) room.m_mainSound->setVolume(room.musicVolume);
    room.allowGlow = info.AllowGlow;
    room.switchControlsCollors = info.SwitchControllColors;
    room.staticBackground = info.StaticBackground;
    room.renderViewScale = info.RenderViewportScale;
    room.glichShaderEnabled = info.GlichEnabled;
    // Without a settings record these six keep the values the room already had.
    if (info.orvexSettings) {
        room.notePunchThreshold = info.orvexSettings->NotePunchThreshold;
        room.notLoseMode = info.orvexSettings->NotLoseMode;
        room.m_AllowObstacles = info.orvexSettings->Obstacles;
        // The cast drops any fraction, so 12.9 would become 12.
        room.latencyOffset = static_cast<int>(info.orvexSettings->LatencyOffset);
        room.speedSelected = info.orvexSettings->SpeedLevel;
        room.hitParticles = info.orvexSettings->HitParticlesType;
    }
    room.doAutoHeight = info.AutoHeight;
    room.savedHeight = info.SavedHeight;
    room.eyeCenterOffset = info.CenterOffset;
    room.eyeBottomOffset = info.BottomOffset;
    room.eyeTopOffset = info.TopOffset;
    room.gripScale = info.GripScale;
    // Any positive unit counts as metres. Saving writes back 1 or 0, so a stored 2 returns as 1.
    room.scaleInMeters = info.ScaleUnit > 0;
    // The song clock never follows the audio position in this build.
    room.useSongTime = false;
    room.immersionMode = info.ImmersionMode;
    room.lineQualitySelected = info.LinesQuality;

    // The note colours are the room's statics, read by the rest of the menu room.
    using R = Room_SceneManager;
    // The obstacle and points colours live in the settings record, which may be null, so each read
    // below tests s. The four indicator colours live on the state object itself and need no test.
    const OrvexSettings* s = info.orvexSettings.get();
    R::DefaultIndicatorColorLeft = R::ParseStoredColor(info.DefaultIndicatorColorLeft, R::DefaultLeftColor());
    R::DefaultIndicatorColorRight = R::ParseStoredColor(info.DefaultIndicatorColorRight, R::DefaultRightColor());
    R::OneHandSpecialIndicatorColor = R::ParseStoredColor(info.OneHandSpecialIndicatorColor, R::DefaultOneHandColor());
    R::TwoHandSpecialIndicatorColor = R::ParseStoredColor(info.TwoHandSpecialIndicatorColor, R::DefaultTwoHandColor());
    R::ObstaclesColor = R::ParseStoredColor(s ? s->ObstaclesColor : "", R::DefaultObstaclesColor());
    R::PerfectPromtColor = R::ParseStoredColor(s ? s->DefaultPerfectPointsColor : "", engine::Color::white);
    R::GoodPromtColor = R::ParseStoredColor(s ? s->DefaultGoodPointsColor : "", engine::Color::white);
    R::BadPromtColor = R::ParseStoredColor(s ? s->DefaultBadPointsColor : "", engine::Color::white);
}

}  // namespace

// Throws without a room, where SetSFXVolume simply returns. It changes the room's copy, which
// reaches the state object with the next SaveSystemSettings.
void Room_SceneManager::SetMusicVolume(float value) { RoomOrThrow().musicVolume = value; }

// The rain and ambient sources follow at once; the number is kept for the next save.
void Room_SceneManager::SetSFXVolume(float value)
{
    if (!s_instance) return;
    if (s_instance->m_rainSound) s_instance->m_rainSound->setVolume(value);
    if (s_instance->m_ambientSound) s_instance->m_ambientSound->setVolume(value);
    s_instance->sfxVolume = value;
}

float Room_SceneManager::RoomAdjustX() { return RoomAdjust(&Game_InfoProvider::RoomAdjustX); }
float Room_SceneManager::RoomAdjustY() { return RoomAdjust(&Game_InfoProvider::RoomAdjustY); }
float Room_SceneManager::RoomAdjustZ() { return RoomAdjust(&Game_InfoProvider::RoomAdjustZ); }
float Room_SceneManager::RoomAdjustRotation() { return RoomAdjust(&Game_InfoProvider::RoomAdjustRotation); }
void Room_SceneManager::SetRoomAdjustX(float value) { SetRoomAdjust(&Game_InfoProvider::RoomAdjustX, value); }
void Room_SceneManager::SetRoomAdjustY(float value) { SetRoomAdjust(&Game_InfoProvider::RoomAdjustY, value); }
void Room_SceneManager::SetRoomAdjustZ(float value) { SetRoomAdjust(&Game_InfoProvider::RoomAdjustZ, value); }
void Room_SceneManager::SetRoomAdjustRotation(float value)
{
    SetRoomAdjust(&Game_InfoProvider::RoomAdjustRotation, value);
}

// 0 means the pointer in m_controlPointer and 1 the one in m_controlPointerL. 0 is also the answer
// when there are no settings to ask.
int Room_SceneManager::PointerController()
{
    Game_InfoProvider* info = ProviderWithSettings();
    return info ? info->PointerController() : 0;
}

// Stores the choice without touching the live pointers; SwitPointerHand reads it and makes the
// change.
void Room_SceneManager::SetPointerController(int value)
{
    if (Game_InfoProvider* info = ProviderWithSettings()) info->SetPointerController(value);
}

float Room_SceneManager::HapticsIntensity()
{
    Game_InfoProvider* info = ProviderWithSettings();
    return info ? info->HapticsIntensity() : 0.0f;
}

void Room_SceneManager::SetHapticsIntensity(float value)
{
    if (Game_InfoProvider* info = ProviderWithSettings()) info->SetHapticsIntensity(value);
}

float Room_SceneManager::HapticsIntensityLine()
{
    Game_InfoProvider* info = ProviderWithSettings();
    return info ? info->HapticsIntensityLine() : 0.0f;
}

void Room_SceneManager::SetHapticsIntensityLine(float value)
{
    if (Game_InfoProvider* info = ProviderWithSettings()) info->SetHapticsIntensityLine(value);
}

// The accessor behind this is static, yet it is called only once a state object with a settings
// record is known to exist; otherwise the mode reads as off.
bool Room_SceneManager::OneHandMode() { return ProviderWithSettings() ? Game_InfoProvider::OneHandMode() : false; }

void Room_SceneManager::SetOneHandMode(bool value)
{
    if (ProviderWithSettings()) Game_InfoProvider::SetOneHandMode(value);
}

bool Room_SceneManager::OrvexIntroEnable()
{
    return ProviderWithSettings() ? Game_InfoProvider::OrvexIntroEnable() : false;
}

void Room_SceneManager::SetOrvexIntroEnable(bool value)
{
    if (ProviderWithSettings()) Game_InfoProvider::SetOrvexIntroEnable(value);
}

// Null when there is no room, no main camera or no such component on the camera's object, so
// callers have to test the result.
GlitchCameraShader* Room_SceneManager::GetGlichShader()
{
    if (!s_instance || !s_instance->m_mainScreenCamera) return nullptr;
    return s_instance->m_mainScreenCamera->gameObject()->GetComponent<GlitchCameraShader>();
}

void Room_SceneManager::TogglefGlichShader()
{
    // A non-null effect implies s_instance is set, because GetGlichShader returns null without it;
    // that is why the instance is used here without its own test.
    if (GlitchCameraShader* effect = GetGlichShader()) effect->SetEnabled(s_instance->glichShaderEnabled);
}

// speedSelected comes from the stored settings. 2 reads speedLevels[2], while 3 or -1 falls back
// to speedLevels[0]. Without a room the menu's constant table supplies the first level.
float Room_SceneManager::SpeedLevel()
{
    if (!s_instance) return MENU_SPEED_LEVELS[0];
    const int index = s_instance->speedSelected;
    // A stored level past the table must not read outside it.
    return index >= 0 && index < 3 ? s_instance->speedLevels[index] : s_instance->speedLevels[0];
}

// --- life --------------------------------------------------------------------------------

void Room_SceneManager::Awake()
{
    // The room needs both the finder and the serializer. If either has not been initialised, it
    // sends the player to the warning scene, through the preloader when one can be found and
    // directly otherwise.
    if (!OrvexsFinder::Initialized() || !Serializer::Initialized()) {
        PreloaderController* controller = preloaderController;
        if (!controller && loader) controller = loader->m_loadController;
        if (controller)
            controller->LoadScene(WARNING_SCENE);
        else
            engine::SceneManager::LoadScene(WARNING_SCENE);
        // Leaving here keeps m_active false and s_instance unset by this room, so OnEnable and
        // Update do nothing while the warning scene loads.
        return;
    }
    m_active = true;
    s_instance = this;
    MainSoundSourcePlayDelayedWait = delayBeforePlayingSong;
    // Clears itself when it goes; direct play finds it while it is up.
    engine::SceneSingletons::Expose<Room_SceneManager, DirectPlayRoom>(&s_instance);
    // Both pointers are disarmed first and the selected one is armed further down, so the two
    // hands do not both answer the button.
    for (engine::LaserPointer* pointer : {m_controlPointer, m_controlPointerL})
        if (pointer) pointer->activationButton = engine::ButtonAlias::None;
    selectedPointer = m_controlPointer;

    auto* infoObject = engine::GameObject::Find(Game_InfoProvider::OBJECT_NAME);
    Game_InfoProvider* info = infoObject ? infoObject->GetComponent<Game_InfoProvider>() : nullptr;
    if (info) {
        infoProvider = info;
        if (info->orvexSettings && info->PointerController() == 1) selectedPointer = m_controlPointerL;
        if (selectedPointer) selectedPointer->activationButton = engine::ButtonAlias::ButtonOnePress;
        CopySettingsIntoRoom(*this, *info);
        // The flag is still the one left by an earlier room: when it is set, the main sound starts
        // silent. This must follow CopySettingsIntoRoom, which has just set the volume to the
        // stored value, and come before the flag is raised below.
        if (info->HasBeenInitialized && m_mainSound) m_mainSound->setVolume(0.0f);
        // Remembers which menu scene this room belongs to; ReloadNewMenuScene compares the setting
        // with it to see whether a change is needed.
        newMenuScene = Game_InfoProvider::MenuScene();
        info->HasBeenInitialized = true;
    } else {
        engine::Log::Info("There is not a [InfoProvider] game object in the scene, the score will no be saved");
    }
    // The room's picture glitches only for a player who asked for it.
    TogglefGlichShader();

    // Both StartGame and ReloadNewMenuScene end in this handler; isReloadMenu tells it which of
    // them began the fade.
    if (m_fadeOutOverlay) m_fadeOutToken = m_fadeOutOverlay->FadeComplete.Add([this] { OnFadeOutComplete(); });
    if (m_vinylStartSound) delayBeforePlayingSong = m_vinylStartSound->length();
    if (m_positionRewind) {
        // The handle lets OnDestroy find out whether the rewind object still exists before it
        // touches the pointer to unsubscribe.
        m_rewindHeard = engine::Handle<engine::Object>(m_positionRewind);
        m_rewindToken = m_positionRewind->PositionRewound.Add([this] { OnPositionRewound(); });
    }

    SetActive(m_creditsScreen, false);
    for (Util_TwoStageButton* window : {tutorialAsset, creditsAsset})
        if (window) window->ShowWindow(false);
    if (selectedPointer) selectedPointer->TurnOn();
    // These three stay hidden until DoFadeInScene, which shows the platform at once and the other
    // two after a delay.
    SetActive(platFormHolder, false);
    SetActive(sceneObjects, false);
    SetActive(m_roomMenu, false);

    LinkRoomToModHost();
    // Switched off and on again when the VR set-up changes, so OnEnable takes
    // the new headset. Without a rig nothing ever loads a set-up, and the room
    // would stay off for good (bare scenes, headless tools). The scene's rig
    // may not have woken yet: it loads its set-up when it is enabled.
    if (engine::XR::isSetupLoaded() || engine::Object::FindObjectOfType<engine::XRRig>()) {
        // Recorded so that OnDestroy unregisters only a room that was registered.
        m_followsSetup = true;
        engine::XR::RegisterToggleOnSetupChange(this);
    }
}

void Room_SceneManager::OnEnable()
{
    // False when Awake went to the warning scene; nothing below may run then.
    if (!m_active) return;
    // Read again on each enable, since a change of headset switches the room off and on.
    headset = engine::XR::headsetTransform();
    // Starts the height sampling in Update, either because the user wants automatic height or
    // because no positive height is stored.
    if (doAutoHeight || savedHeight <= 0.0f) calcHeightMedia = true;
    isStarted = true;
    if (m_pauseMenu) {
        m_menuHeard = engine::Handle<engine::Object>(m_pauseMenu);
        m_menuResumeToken = m_pauseMenu->GameResume.Add([this] { GameResume(); });
        m_menuExitToken = m_pauseMenu->GameExit.Add([this] { QuitGame(); });
        // The menu's Restart starts the room again, as a song's restarts its stage.
        // RestartGame only preloads; the menu's press also lets the room it
        // preloaded show, or the player would wait in the old one for ever.
        m_menuRestartToken = m_pauseMenu->GameRestart.Add([this] {
            // Taken before RestartGame, which sets onLoadOperation itself. The loaded scene is
            // shown only if this press began the load: a press while another load runs finds
            // loading true and changes nothing, and without a loader onLoadOperation stays false.
            const bool loading = onLoadOperation;
            RestartGame();
            if (!loading && onLoadOperation && loader) loader->ShowLoadedScene();
        });
    }
    BindControllers();
    const Game_InfoProvider* info = Game_InfoProvider::s_instance;
    // Repeats on each enable until the WelcomeShow flag is set, which AutoPlayAfterInit does on
    // its first pass.
    if (info && info->orvexSettings && !Game_InfoProvider::WelcomeShow()) SafetyWelcomeController::ShowWelcome();
}

void Room_SceneManager::BindControllers()
{
    // OnEnable can run many times; this flag keeps a second call from adding the handlers twice.
    if (m_controllersBound) return;
    m_controllersBound = true;
    // Button two of either hand and the left start button open the pause
    // menu; the left hand's button two switches the tool tips (its button one
    // does nothing here).
    if (m_rightControllerEvents) {
        m_rightHeard = engine::Handle<engine::Object>(m_rightControllerEvents);
        m_rightControllerEvents->ButtonTwoPressed.Add(this, &Room_SceneManager::OnPauseButton);
    }
    if (m_leftControllerEvents) {
        m_leftHeard = engine::Handle<engine::Object>(m_leftControllerEvents);
        m_leftControllerEvents->StartMenuPressed.Add(this, &Room_SceneManager::OnPauseButton);
        m_leftControllerEvents->ButtonTwoPressed.Add(this, &Room_SceneManager::OnTooltipsButton);
    }
}

void Room_SceneManager::UnbindControllers()
{
    if (!m_controllersBound) return;
    m_controllersBound = false;
    // A controller torn down with the scene before the room took its handlers with it.
    if (m_rightHeard.get() && m_rightControllerEvents)
        m_rightControllerEvents->ButtonTwoPressed.Remove(this, &Room_SceneManager::OnPauseButton);
    if (m_leftHeard.get() && m_leftControllerEvents) {
        m_leftControllerEvents->StartMenuPressed.Remove(this, &Room_SceneManager::OnPauseButton);
        m_leftControllerEvents->ButtonTwoPressed.Remove(this, &Room_SceneManager::OnTooltipsButton);
    }
    m_leftHeard = m_rightHeard = {};
}

void Room_SceneManager::OnPositionRewound()
{
    if (m_audioPeer && m_sleeveArranger) m_audioPeer->SetSpectrumAudioSource(m_sleeveArranger->m_tracksAudioSource);
}

void Room_SceneManager::Update()
{
    // Costs almost nothing once the height is known, because the sampling returns at its first
    // test.
    if (m_active) GetStandingHeightMedian();
}

void Room_SceneManager::OnDisable()
{
    // This also ends a pending EnableElementsAfterFade, so a disable within its 0.8 seconds leaves
    // the scene objects and the room menu as they were.
    StopAllCoroutines();
    UnbindControllers();
    // The menu may have gone first when the scene is torn down.
    if (m_menuHeard.get() && m_pauseMenu) {
        m_pauseMenu->GameResume.Remove(m_menuResumeToken);
        m_pauseMenu->GameExit.Remove(m_menuExitToken);
        m_pauseMenu->GameRestart.Remove(m_menuRestartToken);
    }
    m_menuHeard = {};
    m_menuResumeToken = m_menuExitToken = 0;
}

// Undoes what Awake set up. The room can be disabled and enabled again without losing these
// subscriptions, as OnDisable does not touch them.
void Room_SceneManager::OnDestroy()
{
    if (m_fadeOutOverlay && m_fadeOutToken) m_fadeOutOverlay->FadeComplete.Remove(m_fadeOutToken);
    if (m_followsSetup) engine::XR::UnregisterToggleOnSetupChange(this);
    if (m_rewindHeard.get() && m_positionRewind && m_rewindToken)
        m_positionRewind->PositionRewound.Remove(m_rewindToken);
    m_rewindHeard = {};
    // The mod host's room links read s_instance, so they go quiet with it.
    if (s_instance == this) s_instance = nullptr;
}

// --- saving ------------------------------------------------------------------------------

void Room_SceneManager::SaveSystemSettings()
{
    // Without a state object there is nowhere to save to, and the room's values last only as long
    // as the room.
    if (!infoProvider) return;
    Game_InfoProvider& info = *infoProvider;
    info.SFXEnabled = sfxType;
    info.MusicVolume = musicVolume;
    info.SFXVolume = sfxVolume;
    info.GlichEnabled = glichShaderEnabled;
    info.CenterOffset = eyeCenterOffset;
    info.BottomOffset = eyeBottomOffset;
    info.TopOffset = eyeTopOffset;
    info.GripScale = gripScale;
    info.RenderViewportScale = renderViewScale;
    info.ScaleUnit = scaleInMeters ? 1 : 0;
    // Written as a constant to match useSongTime in the room, so any other stored value is
    // replaced on the first save.
    info.UseSongTime = false;
    info.ImmersionMode = immersionMode;
    // Of the settings record, this method writes the hit particles and the four colours below. The
    // punch threshold, lose mode, obstacles, latency and speed are copied into the room but not
    // written back from here.
    if (info.orvexSettings) info.orvexSettings->HitParticlesType = hitParticles;
    info.AllowGlow = allowGlow;
    info.SwitchControllColors = switchControlsCollors;
    info.StaticBackground = staticBackground;
    info.LinesQuality = lineQualitySelected;
    info.AutoHeight = doAutoHeight;
    info.SavedHeight = savedHeight;
    // StoredColor::Write is the counterpart of the Parse used on the way in, so the text form has
    // to stay readable by both.
    info.DefaultIndicatorColorLeft = StoredColor::Write(DefaultIndicatorColorLeft);
    info.DefaultIndicatorColorRight = StoredColor::Write(DefaultIndicatorColorRight);
    info.OneHandSpecialIndicatorColor = StoredColor::Write(OneHandSpecialIndicatorColor);
    info.TwoHandSpecialIndicatorColor = StoredColor::Write(TwoHandSpecialIndicatorColor);
    if (info.orvexSettings) {
        info.orvexSettings->ObstaclesColor = StoredColor::Write(ObstaclesColor);
        info.orvexSettings->DefaultPerfectPointsColor = StoredColor::Write(PerfectPromtColor);
        info.orvexSettings->DefaultGoodPointsColor = StoredColor::Write(GoodPromtColor);
        info.orvexSettings->DefaultBadPointsColor = StoredColor::Write(BadPromtColor);
    }
    // Comes last so that one save covers all the fields set above.
    info.Save();
}

void Room_SceneManager::SaveSystemSettingsDirect()
{
    // For callers without a room pointer; it does nothing unless both the state object and the
    // room are there.
    if (Game_InfoProvider::ImAlive() && s_instance) s_instance->SaveSystemSettings();
}

// --- standing height ---------------------------------------------------------------------

void Room_SceneManager::GetStandingHeightMedian()
{
    // Takes one headset height per frame and keeps their mean. With a count of 3 and a sum
    // starting at 0, heights of 1.6, 1.7 and 1.8 add up to 5.1 and give a savedHeight of 1.7. No
    // frame is counted while the headset is missing.
    if (!calcHeightMedia || !headset) return;
    standingHeightMedia += headset->position().y;
    // The counter goes up before the test, so the division runs on the frame that brings the last
    // sample and the divisor matches the number of samples.
    if (++currentCalc < HEIGHT_CALC_MIN_FRAMES) return;
    standingHeightMedia /= static_cast<float>(HEIGHT_CALC_MIN_FRAMES);
    savedHeight = standingHeightMedia;
    calcHeightMedia = false;
    currentCalc = 0;
}

// One reading of the headset instead of the averaged run, for moments that cannot wait: the start
// of a song and the pause, when the saved height is 0.2 or less.
void Room_SceneManager::QuickStandingUpdate()
{
    if (!s_instance || !s_instance->headset) return;
    s_instance->standingHeightMedia = s_instance->headset->position().y;
    s_instance->savedHeight = s_instance->standingHeightMedia;
}

// --- scene changes -----------------------------------------------------------------------

void Room_SceneManager::DoFadeInScene()
{
    if (!s_instance) return;
    // The overlay covers the view, so fading it out is what brings the scene in.
    if (s_instance->m_fadeInOverlay) s_instance->m_fadeInOverlay->DoFadeOut();
    s_instance->StartCoroutine(s_instance->EnableElementsAfterFade());
    SetActive(s_instance->platFormHolder, true);
}

engine::Routine Room_SceneManager::EnableElementsAfterFade()
{
    // Gives the overlay time to clear before the scene objects and the menu appear. DoFadeInScene
    // does not wait for this; it shows the platform straight away.
    co_await engine::WaitForSeconds{0.8f};
    SetActive(sceneObjects, true);
    SetActive(m_roomMenu, true);
}

void Room_SceneManager::StartGame()
{
    // One flag guards both StartGame and RestartGame, so a second press during the fade or the
    // load is ignored.
    if (onLoadOperation) return;
    onLoadOperation = true;
    // A height this low is taken as not measured. It must be settled before the save on the next
    // line, or the old value would be stored.
    if (savedHeight <= 0.2f) QuickStandingUpdate();
    SaveSystemSettings();
    // Mods hear of the unloading while the scene objects and menus are still up; those are
    // switched off after the fade.
    Util_ModFinder::CallProxyMethodsEvents("OnRoomUnloaded");
    SetActive(avatarWrap, false);
    // Turned off and disarmed, so the pointer cannot press anything in the room during the fade.
    if (selectedPointer) {
        selectedPointer->ForceOff();
        selectedPointer->activationButton = engine::ButtonAlias::None;
    }
    StopArrangerPreviewSoon();
    // The fade last: an overlay that cannot fade completes at once, and the
    // hand-over must see the settings saved.
    if (m_fadeOutOverlay)
        m_fadeOutOverlay->DoFadeIn();
    else
        OnFadeOutComplete();
}

// Starts a song from plain indices, without the menu. The stage is set before the track is looked
// up, so an unknown track leaves the new stage selected but starts nothing.
void Room_SceneManager::StartGameDirect(int track, int stage, TrackDifficulty difficulty)
{
    if (!s_instance) return;
    Room_SceneManager& room = *s_instance;
    if (room.StagesProvider) room.selectedStage = room.StagesProvider->GetStageByIndex(stage);
    // TracksProvider is a hook that may be empty; that case and an index with no record both end
    // in the log line below.
    Game_Track* record = room.TracksProvider ? room.TracksProvider(track) : nullptr;
    if (!record) {
        Game_InfoProvider::WriteToLogFile("Error in direct playback of song on index " + std::to_string(track));
        return;
    }
    room.selectedTrack = record;
    // Written to the provider's own record through the pointer, not to a copy.
    record->m_difficulty = difficulty;
    room.StartGame();
}

// Runs when the fade ends, or straight from the caller when there is no overlay. It settles the
// target scene first, and only then takes the room apart, so a failed choice can still return to a
// working room.
void Room_SceneManager::OnFadeOutComplete()
{
    std::string target;
    if (isReloadMenu) {
        // Menu scene 0 is the first room; any other value loads the second.
        target = newMenuScene != 0 ? "1.Room 2" : "1.Room";
    } else {
        // A local pointer, so a random draw does not replace the random item in selectedStage.
        Game_Stage* stage = selectedStage;
        // The random item is drawn among the others: its own scene is not a stage.
        if (stage && stage->IsRandom && StagesProvider && StagesProvider->GetTotalStages() > 1)
            stage = StagesProvider->GetStageByIndex(engine::Random::Range(0, StagesProvider->GetTotalStages() - 1));
        if (!selectedTrack || !stage) {
            // Nothing chosen: the room stays where it is rather than load an empty scene.
            engine::Log::Warning("Room_SceneManager: no song or stage selected to start");
            // Cleared so that StartGame can be tried again once something is chosen.
            onLoadOperation = false;
            return;
        }
        // The stage decides the scene, so the track's own is overwritten. This has to come before
        // SetTrack, which receives the record with the scene already in it.
        selectedTrack->m_defaultScene = stage->m_scene;
        if (Game_InfoProvider::ImAlive()) {
            Game_InfoProvider::s_instance->IsCustomStage = stage->IsCustomStage;
            // Emptied for a built-in stage, so the path of an earlier custom stage does not stay
            // behind.
            Game_InfoProvider::s_instance->CustomStageBundlePath = stage->IsCustomStage ? stage->BundeAssetRoute : "";
            Game_InfoProvider::AddToPlayedList(selectedTrack->m_name);
            SessionPlayState::SetTrack(*selectedTrack);
            Game_InfoProvider::s_instance->CanUpdateLeaderboard = selectedTrack->CanUpdateLeaderboard;
        }
        target = selectedTrack->m_defaultScene;
    }

    // From here the room is going: its objects and menus go dark before the load starts.
    SetActive(platFormHolder, false);
    SetActive(sceneObjects, false);
    CloseMenuWindows(false);
    if (m_pauseMenu) m_pauseMenu->gameObject()->SetActive(false);
    SetActive(m_roomMenu, false);
    // The room's music stops with the room; a source already gone changes nothing.
    try {
        if (m_sleeveArranger && m_sleeveArranger->BackgroundAudioSource()) {
            engine::AudioSource* music = m_sleeveArranger->BackgroundAudioSource();
            music->Stop();
            music->SetEnabled(false);
        }
    } catch (const std::exception&) {
    }
    if (!loader) {
        // The hub scene is what gets loaded on this path, so the real target travels in
        // NextSceneToLoad and must be written before the load call.
        Game_InfoProvider::NextSceneToLoad = target;
        engine::SceneManager::LoadScene(Game_TracksLoad::HUB_SCENE);
        return;
    }
    // The target comes first, then the load, then the permission to show it. RestartGame stops
    // after the load, which is why its menu handler calls ShowLoadedScene itself.
    loader->SetPreloaderScene(target);
    loader->LoadTrack();
    loader->ShowLoadedScene();
}

void Room_SceneManager::RestartGame()
{
    // Without a loader nothing happens and onLoadOperation stays clear, which the menu's restart
    // handler relies on.
    if (onLoadOperation || !loader) return;
    onLoadOperation = true;
    loader->SetPreloaderScene(engine::SceneManager::GetActiveScene().name());
    loader->LoadTrack();
}

void Room_SceneManager::ReloadNewMenuScene()
{
    // Nothing to do if the setting still names this room's scene, or if the change is already
    // under way.
    if (Game_InfoProvider::MenuScene() == newMenuScene || isReloadMenu) return;
    // This flag and newMenuScene must be set before the fade: without an overlay OnFadeOutComplete
    // runs at once and reads both.
    isReloadMenu = true;
    newMenuScene = Game_InfoProvider::MenuScene();
    if (m_fadeOutOverlay)
        m_fadeOutOverlay->DoFadeIn();
    else
        OnFadeOutComplete();
}

// --- pause -------------------------------------------------------------------------------

void Room_SceneManager::TogglePause()
{
    // One call serves both ways: while the room is playing it pauses, and while it is paused it
    // resumes. With isPauseActive off it does neither.
    if (!isPauseActive) return;
    if (!isPlaying) {
        GameResume();
        return;
    }
    isPlaying = false;
    if (m_pauseMenu) m_pauseMenu->Pause(false, -1);
    NormalizeMenuWindows(nullptr, false, false, false);
    // Fills in a missing height during the pause; GameResume then saves it with the other
    // settings.
    if (savedHeight <= 0.2f) QuickStandingUpdate();
}

// Reached from TogglePause and from the pause menu's resume event, so settings changed during the
// pause are saved either way.
void Room_SceneManager::GameResume()
{
    isPlaying = true;
    if (m_pauseMenu) m_pauseMenu->UnPause();
    SaveSystemSettings();
}

void Room_SceneManager::SwitPointerHand()
{
    if (!s_instance) return;
    Room_SceneManager& room = *s_instance;
    // The old pointer is disarmed before selectedPointer changes, because afterwards the room no
    // longer knows which one it was.
    if (room.selectedPointer) {
        room.selectedPointer->ForceOff();
        room.selectedPointer->activationButton = engine::ButtonAlias::None;
    }
    const bool left =
        room.infoProvider && room.infoProvider->orvexSettings && room.infoProvider->PointerController() != 0;
    // If the chosen hand has no pointer, selectedPointer becomes null and the room goes on without
    // one.
    room.selectedPointer = left ? room.m_controlPointerL : room.m_controlPointer;
    if (room.selectedPointer) {
        room.selectedPointer->activationButton = engine::ButtonAlias::ButtonOnePress;
        room.selectedPointer->TurnOn();
    }
}

void Room_SceneManager::ToggleTooltips()
{
    areTooltipsEnabled = !areTooltipsEnabled;
    for (engine::ControllerTooltips* tips : m_controllersToolTips) {
        if (!tips) continue;
        // Switched off, a controller's tips stay hidden through every reset below.
        tips->SetEnabled(areTooltipsEnabled);
        tips->ToggleTips(areTooltipsEnabled);
    }
    // Must follow the loop above, since ResetToolTips skips controllers whose tips have just been
    // switched off.
    ResetToolTips();
    // The menu's tip is hidden together with the others, but switching them on again does not
    // bring it back; that waits for TooltipMenuOn.
    if (!areTooltipsEnabled) SetActive(m_menuTooltip, false);
}

void Room_SceneManager::ResetToolTips()
{
    for (engine::ControllerTooltips* tips : m_controllersToolTips)
        if (tips && tips->isActiveAndEnabled()) tips->ResetTooltip();
}

void Room_SceneManager::TooltipMenuOn()
{
    if (areTooltipsEnabled) SetActive(m_menuTooltip, true);
}

void Room_SceneManager::TooltipMenuOff() { SetActive(m_menuTooltip, false); }

void Room_SceneManager::OnInputFocus(bool hasFocus)
{
    // Both menus follow the focus directly: they are hidden when it is lost and shown when it
    // returns.
    if (m_pauseMenu) m_pauseMenu->gameObject()->SetActive(hasFocus);
    SetActive(m_roomMenu, hasFocus);
}

void Room_SceneManager::ShowCredits() { SetActive(m_creditsScreen, true); }

void Room_SceneManager::QuitGame() { engine::Application::Quit(); }

void Room_SceneManager::MainSoundSourcePlayDelayed()
{
    // The wait is the value Awake took from delayBeforePlayingSong, not a value read at this
    // moment.
    Invoke([this] { MainSoundSourcePlay(); }, MainSoundSourcePlayDelayedWait);
}

void Room_SceneManager::MainSoundSourcePlay()
{
    // The track is looked up when the delay is over, so a selection changed in the meantime
    // decides which clip plays.
    if (selectedTrack) PlayBGM(selectedTrack->m_clip);
}

void Room_SceneManager::PlayBGM(engine::AudioClipPtr clip)
{
    if (!m_mainSound) return;
    m_mainSound->setClip(std::move(clip));
    m_mainSound->Play();
}

// Takes at most one step per call. For a new player the first call only marks the welcome as
// shown, the second marks and shows the health notice, and a later one shows the water break if it
// is due or else starts playing.
void Room_SceneManager::AutoPlayAfterInit()
{
    if (!infoProvider || !infoProvider->HasBeenInitialized || !infoProvider->orvexSettings) return;
    if (!Game_InfoProvider::WelcomeShow()) {
        Game_InfoProvider::SetWelcomeShow(true);
        return;
    }
    if (!Game_InfoProvider::SafetyShow()) {
        Game_InfoProvider::SetSafetyShow(true);
        SafetyWelcomeController::ShowHealth();
    } else if (Game_InfoProvider::ShowWaterBreak) {
        // Lowered before the notice is shown, so the next call goes on to play instead of showing
        // the break again.
        Game_InfoProvider::ShowWaterBreak = false;
        SafetyWelcomeController::ShowWaterBreak();
    } else {
        PlayFromRoomMenu();
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Room_SceneManager);

// StartGameDirect calls this hook to turn a track index into a record, and tests it first because
// it may not be set.
ENGINE_MEMBER_HOOK(orvex::Room_SceneManager, TracksProvider);
ENGINE_MEMBER_HOOK(orvex::Room_SceneManager, SongCharts);
