// The stage's set-up: the driver's creation, the chart and settings handed
// to the track controller, the song audio chosen and awaited, the view shown
// once the track is built, the start and pause of the song, and tear-down.
#include "play/StageSetUp.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Time.h"
#include "engine/math/ColorUtility.h"
#include "engine/physics/Collider.h"
#include "engine/render/PlayableDirector.h"
#include "engine/services/RoomService.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRRig.h"
#include "engine/web/WebRequest.h"
#include "notes/BoxingModeHelper.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_ObstacleEmiter.h"
#include "notes/LifeBarHelper.h"
#include "notes/ScoreInterfaceController.h"
#include "notes/SpinObstacle.h"
#include "notes/SpinWallHelper.h"
#include "notes/Util_NoteHitEffectsStack.h"
#include "play/GameControlManager.h"
#include "play/PauseControls.h"
#include "play/PowerupPlay.h"
#include "play/SongEndChain.h"
#include "play/SongLibraryLinks.h"
#include "play/SpecialSections.h"
#include "play/SpinFollow.h"
#include "play/TrackController.h"
#include "play/TutorialManager.h"
#include "play/ZWarp.h"
#include "powerups/PowerupManager.h"
#include "stages/Game_TileManager.h"
#include "state/AnalyticsSend.h"
#include "state/Game_InfoProvider.h"
#include "state/OrvexFileManager.h"
#include "state/PauseMenuView.h"
#include "state/PlatformStatus.h"
#include "state/PlayInputs.h"
#include "state/PlaySpeed.h"
#include "state/SceneFade.h"
#include "state/SessionPlayerState.h"

namespace orvex {

namespace {

using AllowedControl = PlayDriverView::AllowedControl;

// "#"-prefixed HTML colour text; `color` is kept when the text is empty or bad.
void ReadColour(const std::string& text, engine::Color& color)
{
    if (text.empty()) return;
    // Parsing goes into a local, so a failed parse cannot disturb the colour the caller already
    // holds.
    engine::Color parsed;
    if (engine::ColorUtility::TryParseHtmlString("#" + text, parsed)) color = parsed;
}

engine::Color Darker(const engine::Color& color, float factor)
{
    float h = 0, s = 0, v = 0;
    engine::Color::RGBToHSV(color, h, s, v);
    return engine::Color::HSVToRGB(h, s, v * factor);
}

std::string Upper(std::string_view text)
{
    std::string out(text);
    // The cast to unsigned char matters because toupper is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// First of the set-up steps, and its order counts: the view goes dark, the inputs are read from
// the state object, then spiral and spin play are set up from them, and last the track controller
// is looked up. OnEnable relies on all of it.
void StageSetUp::Awake()
{
    GameControlManager::s_instance = &g;
    GameControlManager::RegisterInstance();

    // The view stays dark until the track is ready to be seen.
    if (g.NoRenderCamera && g.oculusHeadSetCamera) {
        // The camera's own settings are kept for FadeCameraIn, and viewDark records that they were
        // really taken. Without that flag the restore would write values that were never read.
        m_HMDCullingMask = g.oculusHeadSetCamera->cullingMask;
        m_HMDClearFlags = g.oculusHeadSetCamera->clearFlags;
        m_HMDBackgroundColor = g.oculusHeadSetCamera->backgroundColor;
        g.oculusHeadSetCamera->cullingMask = 0;
        g.oculusHeadSetCamera->clearFlags = engine::CameraClearFlags::SolidColor;
        g.oculusHeadSetCamera->backgroundColor = engine::Color::black;
        g.oculusHeadSetCamera->gameObject()->SetActive(false);
        g.NoRenderCamera->SetActive(true);
        viewDark = true;
    }

    g.infoProvider = Game_InfoProvider::s_instance;
    // When the singleton is not set, the state object is looked up by name. If that fails too,
    // play goes on without one and the parts that need stored inputs are skipped.
    if (!g.infoProvider) {
        if (auto* holder = engine::GameObject::Find(Game_InfoProvider::OBJECT_NAME))
            g.infoProvider = holder->GetComponent<Game_InfoProvider>();
    }
    if (!g.infoProvider)
        engine::Log::Info("There is not a [InfoProvider] game object in the scene, the score will no be saved");
    else if (PlayInputs::readFromState) {
        // The inputs must be filled before the spin set-up below, which reads the practice setting
        // from them.
        PlayInputs::Current() = PlayInputs::FromState(*g.infoProvider);
        LinkSongLibrary(PlayInputs::Current());
    }

    // Decides g.spiralMode, which SetUpSpin reads further down; swapped, spin set-up would see the
    // old mode and could return early on a spiral stage.
    g.SetUpSpiral();

    g.effectsStack.clear(), g.effectsStackFull.clear(), g.lightsStack.clear(), g.lightsStackFull.clear();
    g.crouchQueue.clear(), g.crouchQueueFull.clear(), g.slideQueue.clear(), g.slideQueueFull.clear();
    g.squareQueue.clear(), g.squareQueueFull.clear(), g.triangleQueue.clear(), g.triangleQueueFull.clear();
    g.notesPool.clear(), g.notesPoolFull.clear();
    g.SetOffsetValues();
    g.ResetPlatformColors();
    if (g.hasStateObject()) {
        // Practice runs pause quickly: the player pauses there to change settings.
        if (g.inputs().PracticeMode) g.DisableScoreUpload();
        // Practice uses a fixed hold of 0.5, while other plays take the player's own delay
        // setting.
        g.m_pauseButtonHold = g.inputs().PracticeMode ? 0.5f : g.inputs().PauseButtonDelayValue;
    }
    // Cosmetic walls off: the release leaves out walls that miss the body.
    if (g.hasStateObject() && !Game_InfoProvider::ShowCosmeticWalls())
        g.wallHelper = std::make_unique<SpinControl::SpinWallHelper>();
    g.m_spinFollow->SetUpSpin();
    if (g.m_trackObject) g.trackController = g.m_trackObject->GetComponent<TrackController>();
    // OnDestroy goes through this handle instead of the plain pointer, since the track controller
    // may be destroyed before the driver.
    m_trackHandle = engine::Handle<TrackController>(g.trackController);
}

// Hands the inputs to the track controller and the driver, picks the audio and settles the
// player's height. The chart is not started here: that happens in FadeCameraIn, after
// CompleteInitialization.
void StageSetUp::OnEnable()
{
    if (!g.oculusHeadSetCamera) {
        Game_InfoProvider::WriteToLogFile("oculusHeadSetCamera or steamHeadSetCamera not init");
        engine::SceneManager::LoadScene("0.AWarning");
        return;
    }
    g.headset = g.oculusHeadSetCamera->transform();
    if (engine::GameObject* mainScreen = engine::GameObject::Find("[Main Camera]"))
        g.m_mainScreenCamera = mainScreen->GetComponentInChildren<engine::Camera>(true);
    if (g.NoRenderCamera) {
        // Back on, still rendering nothing until FadeCameraIn.
        g.oculusHeadSetCamera->gameObject()->SetActive(true);
        g.NoRenderCamera->SetActive(false);
    }
    if (!g.trackController) {
        engine::Log::Error("GameControlManager has no track controller");
        return;
    }
    // The token guards against a second subscription when the driver is disabled and enabled
    // again; two would run TrackLoadedEvent twice for each load. OnDestroy gives it back.
    if (!m_trackLoadedToken)
        m_trackLoadedToken = g.trackController->TrackLoaded.Add(&g, &GameControlManager::TrackLoadedEvent);
    g.m_pauseControls->SubscribePauseControls();
    if (g.m_tileManager) g.m_tileManager->Play();
    g.trackController->startDelay = g.m_playDelay;
    // Caps the speed the track already has, which matters when there is no state object. With one,
    // the speed is set again below from the speed level, under the same cap.
    g.trackController->m_speed = std::min(g.trackController->m_speed, PlaySpeed::MAX_SPEED);

    g.selectedPointer = g.m_controlPointer;
    // The manager has to be made before the next call initialises it.
    g.m_zWarp->MakePowerupManager();
    g.m_powerupPlay->InitPowerupManager();
    if (g.hasStateObject()) {
        PlayInputs& in = PlayInputs::Current();
        if (in.PointerController == 1) g.selectedPointer = g.m_controlPointerL;
        TrackController& track = *g.trackController;
        track.TrackBeats = in.beats;
        track.TrackEffects = in.effects;
        track.TrackJumps = in.jumps;
        track.TrackCrouchs = in.crouchs;
        track.TrackSlides = in.slides;
        track.TrackSquares = in.squares;
        track.TrackTriangles = in.triangles;
        track.Bookmarks = in.bookmarks;
        track.StartOffset = in.SongOffset;
        track.TrackDifficulty = in.playDifficulty;
        // Without ready song data the track controller settles the difficulty itself. The result
        // is copied back to the inputs and stored, so that the inputs, the state object and the
        // event sent below all name the same one.
        if (!in.SongDataIntilialized) {
            track.GetAvalaibleDifficulty();
            in.playDifficulty = track.TrackDifficulty;
            in.CurrentDifficulty = track.TrackDifficulty;
            in.songDifficulty = Upper(TrackDifficultyName(track.TrackDifficulty));
            StoreInputs();
        }
        SendAnalyticsEvent("selected_difficulty",
                           {{"difficulty", std::string(TrackDifficultyName(in.CurrentDifficulty))}});
        track.TrackLights = in.lights;
        track.TrackBPM = in.SongBPMFloat;
        track.UsingBeatMeasure = in.UsingBeatMeasure;

        g.musicVolume = in.MusicVolume;
        g.sfxVolume = in.SFXVolume;
        g.sfxType = in.SFXEnabled;
        g.switchControlsCollors = in.SwitchControllColors;
        g.staticBackground = in.StaticBackground;
        g.renderViewScale = in.RenderViewportScale;
        g.glichShaderEnabled = in.GlichEnabled;
        const PlayModifiers& mods = in.modifiers;
        g.notePunchThreshold = mods.NotePunchThreshold;
        // An experience stage cannot be lost, whatever the modifier says, and a few lines down it
        // gets no obstacles either.
        g.notLoseMode = mods.NotLoseMode || g.IsExperienceStage();
        g.accuracityLevel = mods.AccuracityRadius;
        g.noteSize = mods.NoteSize;
        g.m_AllowObstacles = mods.Obstacles && !g.IsExperienceStage();
        // After an experience the results' random and challenge ways on lead to the menu.
        if (Game_InfoProvider* info = Game_InfoProvider::s_instance)
            info->WasLastPlayAndExperience = g.IsExperienceStage();
        track.UseSongTime = false;
        // An earlier force play's average must not be filed for this one.
        Game_InfoProvider::PuchForceAverage = 0;
        g.roomAdjustX = in.RoomAdjustX;
        g.roomAdjustY = in.RoomAdjustY;
        g.roomAdjustZ = in.RoomAdjustZ;
        g.roomAdjustRotation = in.RoomAdjustRotation;
        g.doAutoHeight = in.AutoHeight;
        g.savedHeight = in.SavedHeight;
        g.eyeCenterOffset = in.CenterOffset;
        // Top and bottom offsets are not used in play; latency and grip
        // keep the values SetOffsetValues took.
        g.eyeTopOffset = g.eyeBottomOffset = 0;
        g.scaleInMeters = in.ScaleUnit > 0;
        g.immersionMode = in.ImmersionMode;
        g.hitParticles = in.HitParticles;
        g.lineQualitySelected = in.LinesQuality;
        g.speedSelected = mods.SpeedLevel;
        g.m_lineColorFill = in.LineColorFill;
        // Runs before the audio is chosen and before CompleteInitialization, which passes colours
        // on to the obstacle emitter.
        ApplyColourSettings();
        // The final speed for this play. A level above MAX_SPEED is cut to it; lower ones pass
        // unchanged.
        track.m_speed = std::min(g.SpeedLevel(), PlaySpeed::MAX_SPEED);

        ChooseSongAudio();
        StoreInputs();
    }

    g.AdjustRoom();
    // A saved height below the minimum is treated as not set and replaced by a measured one. The
    // measured value may itself be too low, so the check further down tests it again.
    if (g.savedHeight < GameControlManager::MIN_ALLOWED_HEIGHT) {
        g.standingHeightMedia = GameControlManager::GetUserHeight();
        g.savedHeight = g.standingHeightMedia;
    }
    // The stage's hit and miss effects are made now, never during play.
    Util_NoteHitEffectsStack::FillStacks();
    g.calcHeightMedia = true;
    // With a usable height and automatic height off, set-up finishes at once. Otherwise
    // stageInitializationComplete stays false here, and FollowSpin holds still until
    // CompleteInitialization has run.
    if (!g.doAutoHeight && g.savedHeight >= GameControlManager::MIN_ALLOWED_HEIGHT) g.CompleteInitialization(true);

    // The play's modifier counters feed the results, the party row and the
    // statistics; the report is sent once, as the stage sets up.
    g.GetActiveModifers();
    if (ScoreInterfaceController* display = ScoreInterfaceController::s_instance) display->RefreshDisplayedInterface();
    // The stage before (or the menu) faded the listener out on leaving.
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->UnmuteAllAudio();
}

void StageSetUp::StoreInputs()
{
    // The state object outlives the stage; read it afresh all the same.
    if (auto* state = Game_InfoProvider::s_instance; state && PlayInputs::readFromState)
        PlayInputs::Current().StoreInState(*state);
}

// Defaults are written first and the player's colours read over them, because ReadColour leaves
// its target alone on empty or bad text. An empty obstacle colour therefore keeps the default set
// on the next lines.
void StageSetUp::ApplyColourSettings()
{
    const PlayInputs& in = g.inputs();
    g.m_obstaclesColor = g.m_obstaclesRimColor = engine::Color(0.5372549f, 0.14901961f, 1, 1);
    ReadColour(in.DefaultIndicatorColorLeft, g.m_defaultIndicatorColorLeft);
    ReadColour(in.DefaultIndicatorColorRight, g.m_defaultIndicatorColorRight);
    ReadColour(in.OneHandSpecialIndicatorColor, g.m_OneHandSpecialIndicatorColor);
    ReadColour(in.TwoHandSpecialIndicatorColor, g.m_TwoHandSpecialIndicatorColor);
    ReadColour(in.ObstaclesColor, g.m_obstaclesColor);
    ReadColour(in.ObstaclesRimColor, g.m_obstaclesRimColor);
    g.PerfectPromtColor = engine::Color(0.9843137f, 0.6156863f, 0.06666667f, 1);
    g.GoodPromtColor = g.BadPromtColor = engine::Color::white;
    ReadColour(in.DefaultPerfectPointsColor, g.PerfectPromtColor);
    ReadColour(in.DefaultGoodPointsColor, g.GoodPromtColor);
    ReadColour(in.DefaultBadPointsColor, g.BadPromtColor);
    // The disabled shades come last since they are derived from the indicator colours read above.
    // Computed earlier, they would darken the old ones.
    g.m_disabledColorLeft = Darker(g.m_defaultIndicatorColorLeft, g.m_disabledColorVMultipler);
    g.m_disabledColorRight = Darker(g.m_defaultIndicatorColorRight, g.m_disabledColorVMultipler);
    g.m_disabledSPC1Color = Darker(g.m_OneHandSpecialIndicatorColor, g.m_disabledColorVMultipler);
    g.m_disabledSPC2Color = Darker(g.m_TwoHandSpecialIndicatorColor, g.m_disabledColorVMultipler);
}

// Tries the sources in turn: a clip already in the inputs, the cache for built-in songs, a file
// already extracted, and last the chart's container. Only the first is finished without
// g.unzipWait ever being raised; the others clear it once the clip and duration are set.
void StageSetUp::ChooseSongAudio()
{
    const PlayInputs& in = g.inputs();
    TrackController& track = *g.trackController;
    if (in.SongDataIntilialized || in.TutorialMode) {
        if (in.TutorialMode) {
            // The tutorial brings its own clip and makes the pause button live at once, without
            // waiting for the track to load.
            track.SetAudioSource(in.tutorialClip, g.musicVolume, in.pitch);
            g.canUsePaseButton = true;
        } else {
            track.SetAudioSource(in.source, g.musicVolume, in.pitch);
        }
        track.TrackDuration = static_cast<float>(in.DurationOnSeconds);
        g.unzipWait = false;
        return;
    }

    // Raised before a source is tried, so a TrackLoadedEvent that arrives meanwhile goes to
    // UnzipWait. When loading fails it stays up and m_audioFailed ends that wait instead.
    g.unzipWait = true;
    if (!in.IsCustomSong) {
        g.LoadOSTAudioClip();
        return;
    }

    std::string found;
    try {
        namespace fs = std::filesystem;
        // The extraction folder carries the chart's file name, extension included: a path ending
        // in songs/tune.zip leads to .tempExt/tune.zip.
        fs::path folder =
            fs::path(OrvexFileManager::GetUserContentSaveFolder()) / ".tempExt" / fs::path(in.FilePath).filename();
        // With an error code a missing or unreadable folder simply counts as not there. Stepping
        // through the folder can still throw, and the catch below turns that into no file found.
        std::error_code ec;
        if (fs::is_directory(folder, ec)) {
            std::vector<fs::path> files;
            for (const auto& entry : fs::directory_iterator(folder, ec))
                if (entry.is_regular_file(ec)) files.push_back(entry.path());
            // Directory order is unspecified, so sorting makes the choice the same on every run.
            std::sort(files.begin(), files.end());
            // The extension loop is the outer one, so an .ogg wins over a .wav whatever their
            // names: from a.wav and b.ogg it takes b.ogg.
            for (const char* ext : {".ogg", ".wav"}) {
                auto it =
                    std::find_if(files.begin(), files.end(), [ext](const fs::path& p) { return p.extension() == ext; });
                if (it != files.end()) {
                    found = it->string();
                    break;
                }
            }
        }
    } catch (const std::exception& error) {
        Game_InfoProvider::WriteToLogFile(std::string("Error on SetTrackControllerSongData: ") + error.what());
        found.clear();
    }
    if (!found.empty()) {
        g.InitAudioClipForTesting(found);
        return;
    }
    // A missing container never calls back: the unzip wait times out.
    m_waitingForExtraction = true;
    // Unscaled time keeps the timeout in UnzipWait counting even when game time is slowed or
    // stopped.
    m_extractionStarted = engine::Time::unscaledTime();
    if (in.GetAudioClipFromZip) {
        // The path may arrive after the stage has gone. The handle then yields null and the late
        // answer is dropped.
        engine::Handle<GameControlManager> self(&g);
        in.GetAudioClipFromZip(in.FilePath, [self](std::string path) {
            if (auto* driver = self.get()) driver->InitAudioClipForTesting(std::move(path));
        });
    }
}

// Both the extracted file and the container's callback arrive here. Clearing the waiting flag
// stops the extraction timeout, and an earlier request is stopped so that two loads cannot both
// set the song.
void StageSetUp::InitAudioClipForTesting(std::string url)
{
    m_waitingForExtraction = false;
    if (g.GetAudioClipRoutine) g.StopCoroutine(g.GetAudioClipRoutine);
    g.GetAudioClipRoutine = g.StartCoroutine(g.GetAudioClipForTesting(std::move(url)));
}

// The address is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
engine::Routine StageSetUp::GetAudioClipForTesting(std::string url)
{
    auto request = engine::WebRequest::GetAudioClip("file://" + url, true);
    request->SendWebRequest();
    co_await std::static_pointer_cast<engine::AsyncOperation>(request);
    if (request->result() != engine::WebResult::Success) {
        AbortStageLoad("GetAudioClip Error " + request->error());
        co_return;
    }
    const engine::AudioClipPtr& clip = request->audioClip();
    if (!clip) {
        Game_InfoProvider::WriteToLogFile("GetAudioClipForTesting error no audio clip in " + url);
        g.ReturnToMenu();
        co_return;
    }
    g.trackController->SetAudioSource(clip, g.musicVolume, g.hasStateObject() ? g.inputs().pitch : 1.0f);
    g.trackController->TrackDuration = clip->length();
    // Lowered last: UnzipWait may start the game as soon as it sees this, so the clip and the
    // duration must already be in place.
    g.unzipWait = false;
}

// Finishes within the call, with no routine. The cache key is looked up from author and name
// joined by a hyphen, such as "Band-Tune"; a missing lookup, key or clip aborts the load.
void StageSetUp::LoadOSTAudioClip()
{
    const PlayInputs& in = g.inputs();
    std::optional<std::string> key;
    if (in.NameCacheKey) key = in.NameCacheKey(in.author + "-" + in.name);
    if (!key) {
        AbortStageLoad("There was a error loading OST Audio key " + in.author + "-" + in.name);
        return;
    }
    engine::AudioClipPtr clip = in.GetAudioFromCache ? in.GetAudioFromCache(*key) : nullptr;
    if (!clip) {
        AbortStageLoad("There was a error loading OST Audio key " + *key);
        return;
    }
    g.trackController->SetAudioSource(clip, g.musicVolume, g.hasStateObject() ? in.pitch : 1.0f);
    g.trackController->TrackDuration = clip->length();
    g.unzipWait = false;
}

void StageSetUp::AbortStageLoad(const std::string& logLine)
{
    // Without audio the song can never start and the pause controls never
    // go live, so the player could not even leave: go back to the menu.
    m_audioFailed = true;
    // Extraction is no longer awaited, so the timeout cannot report a second failure over this
    // one.
    m_waitingForExtraction = false;
    g.m_stageLoadFailure = logLine;
    engine::Log::Error(logLine);
    Game_InfoProvider::WriteToLogFile(logLine);
    g.ReturnToMenu();
}

// Last step of set-up, reached once the height is known. It dresses the stage, marks it complete
// and schedules FadeCameraIn, which starts the chart.
void StageSetUp::CompleteInitialization(bool checkHeight)
{
    // The track offset is applied only when the caller asks for the check, automatic height is off
    // and the height is usable.
    if (checkHeight && !g.doAutoHeight && g.savedHeight >= GameControlManager::MIN_ALLOWED_HEIGHT)
        g.UpdateTrackOffset();
    g.HideCloseEffects();
    g.HideOpenEffects();
    if (g.SuddenDeath() > 0) LifeBarHelper::DoBlink();
    g.m_specials->InitConsumeSwitchers();
    if (g.notePunchThreshold < 1) BoxingModeHelper::HideMe();
    g.UpdatePunchRingsL();
    g.UpdatePunchRingsR();
    g.ToggleChromaControllers();
    g.DoShader(false, AllowedControl::Both);
    Game_ObstacleEmiter::SetColors();
    g.DisableOneHandeController();
    // FollowSpin does nothing until this is set, so the track's followers hold still during
    // set-up.
    g.stageInitializationComplete = true;
    if (GameControlManager::InRoom()) {
        // The room's voice stays out of the song.
        if (Game_InfoProvider::VoiceChat() > 0)
            if (SessionPlayerState* me = SessionPlayerState::Local()) me->ForceMuteMe();
        // Turned on only after the flag above, so that queued room messages meet a stage that is
        // already set up.
        engine::RoomService::Instance().SetMessageQueueRunning(true);
    }
    // The fade is delayed by 0.15 seconds and the stage may be left in between, hence the handle
    // rather than a plain pointer.
    engine::Handle<GameControlManager> self(&g);
    g.Invoke(
        [self] {
            if (auto* driver = self.get()) driver->FadeCameraIn();
        },
        0.15f);
}

// Gives the headset camera back what Awake took from it, then starts the chart. The chart comes
// last so the notes are not set going behind a dark view.
void StageSetUp::FadeCameraIn()
{
    if (!g.hasStateObject() && g.m_fadeInOverlay) g.m_fadeInOverlay->DoFadeOut();
    if (viewDark && g.oculusHeadSetCamera) {
        g.oculusHeadSetCamera->cullingMask = m_HMDCullingMask;
        g.oculusHeadSetCamera->clearFlags = m_HMDClearFlags;
        g.oculusHeadSetCamera->backgroundColor = m_HMDBackgroundColor;
    }
    // Cleared so that a second call does not write the saved camera settings again.
    viewDark = false;
    if (g.m_fadeInOverlay) g.m_fadeInOverlay->DoFadeOut();
    if (g.hasStateObject() && g.trackController) g.trackController->InitChart();
}

// Chooses how the song gets started once the track is built. Missing audio comes first, since
// nothing can play without it; a following non-stop song only needs its pause controls; otherwise
// it depends on whether the chart is ready or must be awaited.
void StageSetUp::TrackLoadedEvent()
{
    g.EventsDebugger();
    if (g.unzipWait)
        g.StartCoroutine(g.UnzipWait());
    else if (g.LoadingNextNonStopSong)
        MakePauseControlsLive();
    else if (g.trackController->IsChartLoaded())
        g.StartCoroutine(g.M_fadeOverlay_FadeInComplete());
    else
        g.StartCoroutine(g.OrvexLoadedWait());
    g.LoadingNextNonStopSong = false;
}

void StageSetUp::MakePauseControlsLive() { g.canUsePaseButton = true; }

// Checks once per frame until the clip is set. A failed load ends the routine before the pause
// controls go live, as AbortStageLoad is already leaving for the menu.
engine::Routine StageSetUp::UnzipWait()
{
    while (g.unzipWait) {
        if (m_audioFailed) co_return;
        // Only the extraction is timed. Once a path has arrived the flag is down, and a slow file
        // load is not cut off here.
        if (m_waitingForExtraction && engine::Time::unscaledTime() - m_extractionStarted > g.audioExtractionTimeout) {
            AbortStageLoad("The audio of " + g.inputs().FilePath + " was never extracted");
            co_return;
        }
        co_await engine::NextFrame{};
    }
    // The audio can be ready before the chart, in which case a second wait takes over and starts
    // the game.
    if (!g.trackController->IsChartLoaded())
        g.StartCoroutine(g.OrvexLoadedWait());
    else if (!g.LoadingNextNonStopSong)
        g.StartCoroutine(g.M_fadeOverlay_FadeInComplete());
    MakePauseControlsLive();
}

// Polls for the chart, then leaves half a second before the start. A following non-stop song skips
// the start and only gets its pause controls.
engine::Routine StageSetUp::OrvexLoadedWait()
{
    while (!g.trackController->IsChartLoaded()) co_await engine::NextFrame{};
    if (!g.LoadingNextNonStopSong) {
        co_await engine::WaitForSeconds{0.5f};
        g.StartGame(true);
    }
    MakePauseControlsLive();
}

engine::Routine StageSetUp::M_fadeOverlay_FadeInComplete()
{
    co_await engine::NextFrame{};
    // Checked again after the frame's wait, since the chart may have changed meanwhile; if it is
    // not loaded, the longer wait takes over.
    if (g.trackController->IsChartLoaded()) {
        co_await engine::WaitForSeconds{0.5f};
        g.StartGame(true);
        MakePauseControlsLive();
    } else {
        g.StartCoroutine(g.OrvexLoadedWait());
    }
}

// Works as a toggle for start, resume and pause, chosen by g.isPlaying. With a song that must not
// stop it only opens or closes the menu; when nothing plays it starts or resumes; otherwise it
// pauses. The parameter is ignored, so calling it twice undoes the first call.
void StageSetUp::StartGame(bool /*showPauseMenu*/)
{
    PauseMenuView* menu = PauseMenuView::Current();
    // In a room (or with power-ups) the song never stops: the button only
    // opens and closes the menu over it.
    if ((GameControlManager::InRoom() || g.PowerupModeActive()) && g.isPlaying && !g.isCounterDown) {
        if (g.isOnGameOver) g.isPlaying = false;
        if (menu && menu->isPaused) {
            g.m_pauseControls->SetPointer(false);
            menu->UnPause();
        } else {
            if (menu) menu->Pause(g.isOnGameOver, -1);
            g.m_pauseControls->SetPointer(true);
        }
        return;
    }
    if (!g.isPlaying) {
        // After a game over only a practice run may go on; anywhere else the call is ignored.
        if (g.isOnGameOver && !g.inputs().PracticeMode) return;
        g.m_pauseControls->SetPointer(false);
        g.ToggleNotesLayerOn();
        // Walls already behind the player must not catch the head on resume.
        for (const SpinObstacle& record : g.activeListWalls) {
            if (!record.wall) continue;
            engine::Transform* parent = record.wall->transform()->parent();
            // The wall's unturned position is brought into its parent's space, so the test does
            // not depend on how the track is turned. A local z of -0.5 is behind the player and
            // loses its collider; 2 keeps it.
            engine::Vector3 local = parent ? parent->InverseTransformPoint(record.unspunVector) : record.unspunVector;
            if (local.z < 0)
                if (auto* collider = record.wall->GetComponentInChildren<engine::Collider>(true))
                    collider->SetEnabled(false);
        }
        if (menu) menu->UnPause();
        // The pause branch below raises this flag. While it stays up, a resume ends here with the
        // notes shown and the menu closed, but the song is not played.
        if (g.isCounterDown) return;
        if (g.tutorialMode && g.tutorialManager) g.tutorialManager->Init();
        // In a room the song starts together with the others.
        if (GameControlManager::InRoom()) {
            // One synchronising routine per stage: further calls while it waits must not start
            // another.
            if (!syncStarted) {
                syncStarted = true;
                g.StartCoroutine(g.SyncPlayersForMultiplayer());
            }
            return;
        }
        g.isPlaying = true;
        if (g.trackController) g.trackController->Play();
        if (g.m_tileManager) g.m_tileManager->Play();
        g.StartTimeLine();
        // Served after Play, so a jump or loop acts on a track that is already running.
        ServePracticeRequest();
        if (g.tutorialMode && g.tutorialManager) g.tutorialManager->FadeMusicIn();
        return;
    }
    // Pausing stops the tiles, the track and the timeline together and hides the notes, so nothing
    // moves on under the menu. The flag raised here also keeps a call from pausing twice.
    if (!g.isCounterDown) {
        g.isCounterDown = true;
        g.isPlaying = false;
        if (g.m_tileManager) g.m_tileManager->Stop();
        if (g.trackController) g.trackController->Pause();
        g.ToggleNotesLayerOff();
        if (menu) menu->Pause(g.isOnGameOver, -1);
        g.m_pauseControls->SetPointer(true);
        g.PauseTimeline();
    }
}

void StageSetUp::StartTimeLine()
{
    if (!g.timelineDirector) return;
    // Only the first start plays the timeline. Later ones resume it, since it would otherwise be
    // started anew after each pause.
    if (g.wasDirectorPlayed) {
        g.timelineDirector->Resume();
        return;
    }
    g.wasDirectorPlayed = true;
    g.timelineDirector->Play();
}

void StageSetUp::PauseTimeline()
{
    if (g.timelineDirector) g.timelineDirector->Pause();
}

// Ends the load waits and any audio request still running on the driver, so none of them touches
// the stage after it is switched off.
void StageSetUp::OnDisable() { g.StopAllCoroutines(); }

void StageSetUp::OnDestroy()
{
    g.m_pauseControls->UnsubscribePauseControls();
    // Unsubscribes only if the track controller still exists and a token was given; either may be
    // missing when the stage failed early in OnEnable.
    if (auto* track = m_trackHandle.get(); track && m_trackLoadedToken) track->TrackLoaded.Remove(m_trackLoadedToken);
    m_trackLoadedToken = 0;
    g.effectsStack.clear(), g.effectsStackFull.clear(), g.lightsStack.clear(), g.lightsStackFull.clear();
    g.crouchQueue.clear(), g.crouchQueueFull.clear(), g.slideQueue.clear(), g.slideQueueFull.clear();
    g.squareQueue.clear(), g.squareQueueFull.clear(), g.triangleQueue.clear(), g.triangleQueueFull.clear();
    g.notesPool.clear(), g.notesPoolFull.clear();
    g.activeListWalls.clear();
    g.spin.KillTweens();
    // The next stage's driver may already have put itself here in its Awake, so the pointer is
    // cleared only if it is still this one.
    if (GameControlManager::s_instance == &g) GameControlManager::s_instance = nullptr;
}

// ---------------------------------------------------------------- leaving, practice and the notes layer

void StageSetUp::ReturnToMenu()
{
    // The end chain, where present, takes over the whole departure, and nothing below runs.
    // g.onLoadOperation is left to the plain route, which uses it to load the menu only once.
    if (auto* chain = g.gameObject()->GetComponent<SongEndChain>()) {
        chain->LeaveForMenu();
        return;
    }
    // A stage without the chain still leaves, once.
    if (g.onLoadOperation) return;
    g.onLoadOperation = true;
    engine::SceneManager::LoadScene(g.m_MenuScene);
}

// Leaving from the pause menu. Everything the menu or the next play would read is settled first
// and ReturnToMenu comes last, because it begins the departure.
void StageSetUp::M_pauseMenu_GameExit()
{
    if (g.onLoadOperation) return;
    if (PowerupManager::s_instance) PowerupManager::s_instance->ResetRandomColors();
    // The network queue is stopped by the chain after the fade.
    g.SetFinishLevelMP(true);
    if (GameControlManager::InRoom())
        if (SessionPlayerState* me = SessionPlayerState::Local()) me->currentlyPlaying = false;
    PlayInputs& in = PlayInputs::Current();
    // The tutorial flag lives both in the static state and in the inputs. Either one is enough to
    // count as leaving a tutorial, and both are cleared so the next play does not begin as one.
    if (Game_InfoProvider::TutorialMode || in.TutorialMode) {
        Game_InfoProvider::ExitingTutorial = true;
        g.tutorialMode = false;
        if (Game_InfoProvider::s_instance) Game_InfoProvider::SetCurrentSpiralIntensity(SpiralIntensity::None);
        Game_InfoProvider::TutorialMode = false;
        Game_InfoProvider::TutorialType = Game_InfoProvider::TType::Basic;
        in.TutorialMode = false;
        in.TutorialType = 0;
    }
    // The practice mode itself is cleared by ReturnToMenu, after its event
    // has said whether this was a practice run.
    in.PracticeFlagForJump = in.PracticeFlagForLoop = false;
    // The state object holds its own copies of these two flags. Left set, they would be read back
    // into the inputs by the next stage's Awake.
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance)
        info->practiceFlagForJump = info->practiceFlagForLoop = false;
    g.isUserDirectAction = true;
    g.ReturnToMenu();
}

// Applies the practice speed at every start or resume, then at most one request, with a jump
// before a loop before switching the loop off. If jump and loop are both pending, the jump runs
// now and the loop stays for the next resume.
void StageSetUp::ServePracticeRequest()
{
    if (!g.hasStateObject() || !g.inputs().PracticeMode) return;
    PlayInputs& in = PlayInputs::Current();
    if (g.trackController) g.trackController->SetPlaySpeed(in.PracticePlaySpeed);
    // The turns take the same speed as the song; at 0.5 both run at half pace and stay in step.
    g.spin.SetSpinTweenSpeed(in.PracticePlaySpeed);
    // One pending practice request per start or resume.
    if (in.PracticeFlagForJump) {
        in.PracticeFlagForJump = false;
        g.JumpToTime(in.PracticeTimeToStart);
    } else if (in.PracticeFlagForLoop) {
        in.PracticeFlagForLoop = false;
        g.SetLoopTime(in.PracticeTimeToLoop);
    } else if (in.PracticeFlagLoopDisabled) {
        in.PracticeFlagLoopDisabled = false;
        // Switching the loop off passes the song's full length, rounded up so the end is not cut:
        // 183.2 seconds gives 184. Without a track it is 0.
        g.SetLoopTime(static_cast<int>(std::ceil(g.trackController ? g.trackController->TrackDuration : 0)));
    }
    // Stores the used-up request as well, so the state object does not bring it back.
    StoreInputs();
}

void StageSetUp::ToggleNotesLayerOn()
{
    // Already shown means nothing to do, so StartGame can call this on every start. The emitter is
    // likewise touched only on a real change.
    if (!g.areNotesHide) return;
    g.areNotesHide = false;
    for (auto* object : {g.m_trackNotesObject, g.m_trackWallsObject, g.headSetFollowerAvatarCollider})
        if (object) object->SetActive(true);
    ShowEmitter(true);
}

void StageSetUp::ToggleNotesLayerOff()
{
    if (g.areNotesHide) return;
    g.areNotesHide = true;
    for (auto* object : {g.m_trackNotesObject, g.m_trackWallsObject, g.headSetFollowerAvatarCollider})
        if (object) object->SetActive(false);
    PowerupPlay::PauseDroneSwarm(true);
    ShowEmitter(false);
}

// Switches the ring and its trail together. Either may be absent, as the trail is only sure to
// exist beside a ring once SetUpSpin has turned spin on.
void StageSetUp::ShowEmitter(bool show)
{
    // A stage that hides its emitter outside spin play has nothing to
    // switch there; the others hide it with the notes whatever the mode.
    const bool turning = g.spin.spinModeEnabled || g.spiralMode;
    if (g.CheckIfEmmiterNeedToBeHide && !turning) return;
    for (engine::Transform* part : {g.spawnRingRotationWrap, g.spawnRingTrailRotationWrap})
        if (part) part->gameObject()->SetActive(show);
}

// ---------------------------------------------------------------- the driver's names

void GameControlManager::ReturnToMenu() { m_stageSetUp->ReturnToMenu(); }
void GameControlManager::M_pauseMenu_GameExit() { m_stageSetUp->M_pauseMenu_GameExit(); }
void GameControlManager::ToggleNotesLayerOn() { m_stageSetUp->ToggleNotesLayerOn(); }
void GameControlManager::ToggleNotesLayerOff() { m_stageSetUp->ToggleNotesLayerOff(); }
// The engine's callbacks arrive at the driver and are passed on, so m_stageSetUp must already
// exist when Awake is called.
void GameControlManager::Awake() { m_stageSetUp->Awake(); }
void GameControlManager::OnEnable() { m_stageSetUp->OnEnable(); }
void GameControlManager::InitAudioClipForTesting(std::string url) { m_stageSetUp->InitAudioClipForTesting(url); }
engine::Routine GameControlManager::GetAudioClipForTesting(std::string url)
{
    return m_stageSetUp->GetAudioClipForTesting(url);
}
void GameControlManager::LoadOSTAudioClip() { m_stageSetUp->LoadOSTAudioClip(); }
void GameControlManager::CompleteInitialization(bool checkHeight) { m_stageSetUp->CompleteInitialization(checkHeight); }
void GameControlManager::FadeCameraIn() { m_stageSetUp->FadeCameraIn(); }
void GameControlManager::TrackLoadedEvent() { m_stageSetUp->TrackLoadedEvent(); }
// The routine's body belongs to the set-up object but runs on the driver, which is why
// StopAllCoroutines on the driver ends it.
engine::Routine GameControlManager::UnzipWait() { return m_stageSetUp->UnzipWait(); }
engine::Routine GameControlManager::OrvexLoadedWait() { return m_stageSetUp->OrvexLoadedWait(); }
engine::Routine GameControlManager::M_fadeOverlay_FadeInComplete()
{
    return m_stageSetUp->M_fadeOverlay_FadeInComplete();
}
void GameControlManager::StartGame(bool showPauseMenu) { m_stageSetUp->StartGame(showPauseMenu); }
void GameControlManager::StartTimeLine() { m_stageSetUp->StartTimeLine(); }
void GameControlManager::PauseTimeline() { m_stageSetUp->PauseTimeline(); }
void GameControlManager::OnDisable() { m_stageSetUp->OnDisable(); }
void GameControlManager::OnDestroy() { m_stageSetUp->OnDestroy(); }

}  // namespace orvex
