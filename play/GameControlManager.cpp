#include "play/GameControlManager.h"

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
#include "online/platform/AnalyticsHelper.h"
#include "play/SongEndChain.h"
#include "play/SongLibraryLinks.h"
#include "play/TrackController.h"
#include "play/TutorialManager.h"
#include "play/MovementMeasures.h"
#include "play/PowerupPlay.h"
#include "play/SpiralPlay.h"
#include "play/SpinFollow.h"
#include "play/ZWarp.h"
#include "play/RoomPlay.h"
#include "play/PauseControls.h"
#include "play/OrbLooks.h"
#include "play/SpecialSections.h"
#include "powerups/PowerupManager.h"
#include "state/Game_InfoProvider.h"
#include "stages/Game_TileManager.h"
#include "state/SessionPlayerState.h"
#include "state/OrvexFileManager.h"
#include "state/PlayInputs.h"
#include "state/PauseMenuView.h"
#include "state/PlatformStatus.h"
#include "state/PlaySpeed.h"
#include "state/SceneFade.h"

namespace orvex {

namespace {

// "#"-prefixed HTML colour text; `color` is kept when the text is empty or bad.
void ReadColour(const std::string& text, engine::Color& color)
{
    if (text.empty()) return;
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
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// ---------------------------------------------------------------- queries

bool GameControlManager::InRoom()
{
    const auto& rooms = engine::RoomService::Instance();
    return rooms.isConnected() && rooms.inRoom();
}

bool GameControlManager::OneHandMode() const
{
    return hasStateObject() ? inputs().modifiers.OneHandMode : m_IsOneHandMode;
}
int GameControlManager::PointerController() const { return hasStateObject() ? inputs().PointerController : 0; }

PlayTrackView* GameControlManager::Track() const { return trackController; }

engine::Transform* GameControlManager::OrbToPlace(bool left) const
{
    const Game_ControllIndicator* orb = left ? leftControllerIndicator : rightControllerIndicator;
    return orb ? orb->transform() : nullptr;
}

// ---------------------------------------------------------------- creation

GameControlManager::GameControlManager()
{
    m_specials = std::make_unique<SpecialSections>(*this);
    m_orbLooks = std::make_unique<OrbLooks>(*this);
    m_pauseControls = std::make_unique<PauseControls>(*this);
    m_roomPlay = std::make_unique<RoomPlay>(*this);
    m_zWarp = std::make_unique<ZWarp>(*this);
    m_spinFollow = std::make_unique<SpinFollow>(*this);
    m_spiralPlay = std::make_unique<SpiralPlay>(*this);
    m_powerupPlay = std::make_unique<PowerupPlay>(*this);
    m_movementMeasures = std::make_unique<MovementMeasures>(*this);
    // PARTS-INIT
}

GameControlManager::~GameControlManager() = default;

void GameControlManager::RegisterInstance()
{
    engine::SceneSingletons::Register<GameControlManager, PlayDriverView, RunningSong, ControllerOrbsHolder, PausedSong,
                                      Spiral::SpiralDriver>(&s_instance);
}

void GameControlManager::SaveSystemSettingsDirect()
{
    // The chain copies the driver's values back and writes them, and does
    // nothing while the song plays or in the tutorial.
    if (auto* chain = gameObject()->GetComponent<SongEndChain>()) chain->SaveSystemSettings();
}

void GameControlManager::Awake()
{
    s_instance = this;
    RegisterInstance();
    RegisterRoomHooks();
    // The end of the song stops the track's turn before it stops the song.
    SongEndChain::killSpinTweens = [] {
        if (GameControlManager* driver = s_instance) driver->spin.KillTweens();
    };

    // The view stays dark until the track is ready to be seen.
    if (NoRenderCamera && oculusHeadSetCamera) {
        m_HMDCullingMask = oculusHeadSetCamera->cullingMask;
        m_HMDClearFlags = oculusHeadSetCamera->clearFlags;
        m_HMDBackgroundColor = oculusHeadSetCamera->backgroundColor;
        oculusHeadSetCamera->cullingMask = 0;
        oculusHeadSetCamera->clearFlags = engine::CameraClearFlags::SolidColor;
        oculusHeadSetCamera->backgroundColor = engine::Color::black;
        oculusHeadSetCamera->gameObject()->SetActive(false);
        NoRenderCamera->SetActive(true);
        viewDark = true;
    }

    infoProvider = Game_InfoProvider::s_instance;
    if (!infoProvider) {
        if (auto* holder = engine::GameObject::Find(Game_InfoProvider::OBJECT_NAME))
            infoProvider = holder->GetComponent<Game_InfoProvider>();
    }
    if (!infoProvider)
        engine::Log::Info("There is not a [InfoProvider] game object in the scene, the score will no be saved");
    else if (PlayInputs::readFromState) {
        PlayInputs::Current() = PlayInputs::FromState(*infoProvider);
        LinkSongLibrary(PlayInputs::Current());
    }

    SetUpSpiral();

    effectsStack.clear(), effectsStackFull.clear(), lightsStack.clear(), lightsStackFull.clear();
    crouchQueue.clear(), crouchQueueFull.clear(), slideQueue.clear(), slideQueueFull.clear();
    squareQueue.clear(), squareQueueFull.clear(), triangleQueue.clear(), triangleQueueFull.clear();
    notesPool.clear(), notesPoolFull.clear();
    SetOffsetValues();
    ResetPlatformColors();
    if (hasStateObject()) {
        // Practice runs pause quickly: the player pauses there to change settings.
        if (inputs().PracticeMode) DisableScoreUpload();
        m_pauseButtonHold = inputs().PracticeMode ? 0.5f : inputs().PauseButtonDelayValue;
    }
    // Cosmetic walls off: the release leaves out walls that miss the body.
    if (hasStateObject() && !Game_InfoProvider::ShowCosmeticWalls()) wallHelper = std::make_unique<SpinControl::SpinWallHelper>();
    SetUpSpin();
    if (m_trackObject) trackController = m_trackObject->GetComponent<TrackController>();
    m_trackHandle = engine::Handle<TrackController>(trackController);
}

// ---------------------------------------------------------------- enabling

void GameControlManager::OnEnable()
{
    if (!oculusHeadSetCamera) {
        Game_InfoProvider::WriteToLogFile("oculusHeadSetCamera or steamHeadSetCamera not init");
        engine::SceneManager::LoadScene("0.AWarning");
        return;
    }
    headset = oculusHeadSetCamera->transform();
    if (engine::GameObject* mainScreen = engine::GameObject::Find("[Main Camera]"))
        m_mainScreenCamera = mainScreen->GetComponentInChildren<engine::Camera>(true);
    if (NoRenderCamera) {
        // Back on, still rendering nothing until FadeCameraIn.
        oculusHeadSetCamera->gameObject()->SetActive(true);
        NoRenderCamera->SetActive(false);
    }
    if (!trackController) {
        engine::Log::Error("GameControlManager has no track controller");
        return;
    }
    if (!m_trackLoadedToken) m_trackLoadedToken = trackController->TrackLoaded.Add(this, &GameControlManager::TrackLoadedEvent);
    SubscribePauseControls();
    if (m_tileManager) m_tileManager->Play();
    trackController->startDelay = m_playDelay;
    trackController->m_speed = std::min(trackController->m_speed, PlaySpeed::MAX_SPEED);

    selectedPointer = m_controlPointer;
    MakePowerupManager();
    InitPowerupManager();
    if (hasStateObject()) {
        PlayInputs& in = PlayInputs::Current();
        if (in.PointerController == 1) selectedPointer = m_controlPointerL;
        TrackController& track = *trackController;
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
        if (!in.SongDataIntilialized) {
            track.GetAvalaibleDifficulty();
            in.playDifficulty = track.TrackDifficulty;
            in.CurrentDifficulty = track.TrackDifficulty;
            in.songDifficulty = Upper(TrackDifficultyName(track.TrackDifficulty));
            StoreInputs();
        }
        Data::Analytics::AnalyticsHelper::SendCustomAnalyticsEvent(
            "selected_difficulty", {{"difficulty", std::string(TrackDifficultyName(in.CurrentDifficulty))}});
        track.TrackLights = in.lights;
        track.TrackBPM = in.SongBPMFloat;
        track.UsingBeatMeasure = in.UsingBeatMeasure;

        musicVolume = in.MusicVolume;
        sfxVolume = in.SFXVolume;
        sfxType = in.SFXEnabled;
        switchControlsCollors = in.SwitchControllColors;
        staticBackground = in.StaticBackground;
        renderViewScale = in.RenderViewportScale;
        glichShaderEnabled = in.GlichEnabled;
        const PlayModifiers& mods = in.modifiers;
        notePunchThreshold = mods.NotePunchThreshold;
        notLoseMode = mods.NotLoseMode || IsExperienceStage();
        accuracityLevel = mods.AccuracityRadius;
        noteSize = mods.NoteSize;
        m_AllowObstacles = mods.Obstacles && !IsExperienceStage();
        // After an experience the results' random and challenge ways on lead to the menu.
        if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->WasLastPlayAndExperience = IsExperienceStage();
        track.UseSongTime = false;
        // An earlier force play's average must not be filed for this one.
        Game_InfoProvider::PuchForceAverage = 0;
        roomAdjustX = in.RoomAdjustX;
        roomAdjustY = in.RoomAdjustY;
        roomAdjustZ = in.RoomAdjustZ;
        roomAdjustRotation = in.RoomAdjustRotation;
        doAutoHeight = in.AutoHeight;
        savedHeight = in.SavedHeight;
        eyeCenterOffset = in.CenterOffset;
        // Top and bottom offsets are not used in play; latency and grip
        // keep the values SetOffsetValues took.
        eyeTopOffset = eyeBottomOffset = 0;
        scaleInMeters = in.ScaleUnit > 0;
        immersionMode = in.ImmersionMode;
        hitParticles = in.HitParticles;
        lineQualitySelected = in.LinesQuality;
        speedSelected = mods.SpeedLevel;
        m_lineColorFill = in.LineColorFill;
        ApplyColourSettings();
        track.m_speed = std::min(SpeedLevel(), PlaySpeed::MAX_SPEED);

        ChooseSongAudio();
        StoreInputs();
    }

    AdjustRoom();
    if (savedHeight < MIN_ALLOWED_HEIGHT) {
        standingHeightMedia = GetUserHeight();
        savedHeight = standingHeightMedia;
    }
    // The stage's hit and miss effects are made now, never during play.
    Util_NoteHitEffectsStack::FillStacks();
    calcHeightMedia = true;
    if (!doAutoHeight && savedHeight >= MIN_ALLOWED_HEIGHT) CompleteInitialization(true);

    // The play's modifier counters feed the results, the party row and the
    // statistics; the report is sent once, as the stage sets up.
    GetActiveModifers();
    if (ScoreInterfaceController* display = ScoreInterfaceController::s_instance) display->RefreshDisplayedInterface();
    // The stage before (or the menu) faded the listener out on leaving.
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->UnmuteAllAudio();
}

void GameControlManager::StoreInputs()
{
    // The state object outlives the stage; read it afresh all the same.
    if (auto* state = Game_InfoProvider::s_instance; state && PlayInputs::readFromState)
        PlayInputs::Current().StoreInState(*state);
}

void GameControlManager::ApplyColourSettings()
{
    const PlayInputs& in = inputs();
    m_obstaclesColor = m_obstaclesRimColor = engine::Color(0.5372549f, 0.14901961f, 1, 1);
    ReadColour(in.DefaultIndicatorColorLeft, m_defaultIndicatorColorLeft);
    ReadColour(in.DefaultIndicatorColorRight, m_defaultIndicatorColorRight);
    ReadColour(in.OneHandSpecialIndicatorColor, m_OneHandSpecialIndicatorColor);
    ReadColour(in.TwoHandSpecialIndicatorColor, m_TwoHandSpecialIndicatorColor);
    ReadColour(in.ObstaclesColor, m_obstaclesColor);
    ReadColour(in.ObstaclesRimColor, m_obstaclesRimColor);
    PerfectPromtColor = engine::Color(0.9843137f, 0.6156863f, 0.06666667f, 1);
    GoodPromtColor = BadPromtColor = engine::Color::white;
    ReadColour(in.DefaultPerfectPointsColor, PerfectPromtColor);
    ReadColour(in.DefaultGoodPointsColor, GoodPromtColor);
    ReadColour(in.DefaultBadPointsColor, BadPromtColor);
    m_disabledColorLeft = Darker(m_defaultIndicatorColorLeft, m_disabledColorVMultipler);
    m_disabledColorRight = Darker(m_defaultIndicatorColorRight, m_disabledColorVMultipler);
    m_disabledSPC1Color = Darker(m_OneHandSpecialIndicatorColor, m_disabledColorVMultipler);
    m_disabledSPC2Color = Darker(m_TwoHandSpecialIndicatorColor, m_disabledColorVMultipler);
}

// ---------------------------------------------------------------- song audio

void GameControlManager::ChooseSongAudio()
{
    const PlayInputs& in = inputs();
    TrackController& track = *trackController;
    if (in.SongDataIntilialized || in.TutorialMode) {
        if (in.TutorialMode) {
            track.SetAudioSource(in.tutorialClip, musicVolume, in.pitch);
            canUsePaseButton = true;
        } else {
            track.SetAudioSource(in.source, musicVolume, in.pitch);
        }
        track.TrackDuration = static_cast<float>(in.DurationOnSeconds);
        unzipWait = false;
        return;
    }

    unzipWait = true;
    if (!in.IsCustomSong) {
        LoadOSTAudioClip();
        return;
    }

    std::string found;
    try {
        namespace fs = std::filesystem;
        fs::path folder = fs::path(OrvexFileManager::GetUserContentSaveFolder()) / ".tempExt" /
                          fs::path(in.FilePath).filename();
        std::error_code ec;
        if (fs::is_directory(folder, ec)) {
            std::vector<fs::path> files;
            for (const auto& entry : fs::directory_iterator(folder, ec))
                if (entry.is_regular_file(ec)) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const char* ext : {".ogg", ".wav"}) {
                auto it = std::find_if(files.begin(), files.end(), [ext](const fs::path& p) { return p.extension() == ext; });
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
        InitAudioClipForTesting(found);
        return;
    }
    // A missing container never calls back: the unzip wait times out.
    m_waitingForExtraction = true;
    m_extractionStarted = engine::Time::unscaledTime();
    if (in.GetAudioClipFromZip) {
        engine::Handle<GameControlManager> self(this);
        in.GetAudioClipFromZip(in.FilePath, [self](std::string path) {
            if (auto* driver = self.get()) driver->InitAudioClipForTesting(std::move(path));
        });
    }
}

void GameControlManager::InitAudioClipForTesting(std::string url)
{
    m_waitingForExtraction = false;
    if (GetAudioClipRoutine) StopCoroutine(GetAudioClipRoutine);
    GetAudioClipRoutine = StartCoroutine(GetAudioClipForTesting(std::move(url)));
}

engine::Routine GameControlManager::GetAudioClipForTesting(std::string url)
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
        ReturnToMenu();
        co_return;
    }
    trackController->SetAudioSource(clip, musicVolume, hasStateObject() ? inputs().pitch : 1.0f);
    trackController->TrackDuration = clip->length();
    unzipWait = false;
}

void GameControlManager::LoadOSTAudioClip()
{
    const PlayInputs& in = inputs();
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
    trackController->SetAudioSource(clip, musicVolume, hasStateObject() ? in.pitch : 1.0f);
    trackController->TrackDuration = clip->length();
    unzipWait = false;
}

void GameControlManager::AbortStageLoad(const std::string& logLine)
{
    // Without audio the song can never start and the pause controls never
    // go live, so the player could not even leave: go back to the menu.
    m_audioFailed = true;
    m_waitingForExtraction = false;
    m_stageLoadFailure = logLine;
    engine::Log::Error(logLine);
    Game_InfoProvider::WriteToLogFile(logLine);
    ReturnToMenu();
}

void GameControlManager::ReturnToMenu()
{
    if (auto* chain = gameObject()->GetComponent<SongEndChain>()) {
        chain->LeaveForMenu();
        return;
    }
    // A stage without the chain still leaves, once.
    if (onLoadOperation) return;
    onLoadOperation = true;
    engine::SceneManager::LoadScene(m_MenuScene);
}

void GameControlManager::M_pauseMenu_GameExit()
{
    if (onLoadOperation) return;
    if (PowerupManager::s_instance) PowerupManager::s_instance->ResetRandomColors();
    // The network queue is stopped by the chain after the fade.
    SetFinishLevelMP(true);
    if (InRoom())
        if (SessionPlayerState* me = SessionPlayerState::Local()) me->currentlyPlaying = false;
    PlayInputs& in = PlayInputs::Current();
    if (Game_InfoProvider::TutorialMode || in.TutorialMode) {
        Game_InfoProvider::ExitingTutorial = true;
        tutorialMode = false;
        if (Game_InfoProvider::s_instance) Game_InfoProvider::SetCurrentSpiralIntensity(SpiralIntensity::None);
        Game_InfoProvider::TutorialMode = false;
        Game_InfoProvider::TutorialType = Game_InfoProvider::TType::Basic;
        in.TutorialMode = false;
        in.TutorialType = 0;
    }
    // The practice mode itself is cleared by ReturnToMenu, after its event
    // has said whether this was a practice run.
    in.PracticeFlagForJump = in.PracticeFlagForLoop = false;
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance)
        info->practiceFlagForJump = info->practiceFlagForLoop = false;
    isUserDirectAction = true;
    ReturnToMenu();
}

// ---------------------------------------------------------------- placement

float GameControlManager::BaseSpeedLevel() const { return PlaySpeed::BASE_SPEED; }
float GameControlManager::HyperBaseSpeed() const { return PlaySpeed::hyperSpeed[SpeedSelected()]; }

void GameControlManager::SetOffsetValues()
{
    if (!hasStateObject()) return;
    const PlayInputs& in = inputs();
    eyeCenterOffset = in.CenterOffset;
    eyeTopOffset = in.TopOffset;
    eyeBottomOffset = in.BottomOffset;
    gripScale = in.GripScale;
    latencyOffset = static_cast<int>(in.LatencyOffset);
}

void GameControlManager::AdjustRoom()
{
    for (auto* root : {roomAdjustOculus, roomAdjustOVRSetup, roomAdjustSteamVRSetup, roomAdjustSimulator, roomAdjustPSVR}) {
        if (!root) continue;
        root->transform()->SetPosition(engine::Vector3(-roomAdjustX, -roomAdjustY, -roomAdjustZ));
        root->transform()->SetEulerAngles(engine::Vector3(0, -roomAdjustRotation, 0));
    }
}

void GameControlManager::QuickStandingUpdate()
{
    standingHeightMedia = GetUserHeight();
    savedHeight = standingHeightMedia;
}

engine::Vector3 GameControlManager::SeatedObstaclePosition(int kind, engine::Vector3 pos, float h, float v)
{
    // The centre of each wall kind, from which "outwards" is measured.
    static constexpr float CENTRES[9][2] = {
        {0, 0}, {0, 0.833f}, {-0.54f, 0}, {0.552f, 0}, {0, 0}, {-0.339f, 0.3f}, {0.339f, 0.3f}, {0, -0.25475f},
        {0, -0.6388f},
    };
    float cx = 0, cy = 0;
    if (kind >= 0 && kind < 9) cx = CENTRES[kind][0], cy = CENTRES[kind][1];
    if (pos.x + cx > 0) pos.x += h;
    else if (pos.x + cx < 0) pos.x -= h;
    if (pos.y + cy > 0) pos.y += v;
    else if (pos.y + cy < 0) pos.y -= v;
    else if (kind == static_cast<int>(ObstacleKind::WALL_CENTER)) pos.y += 2 * v;
    return pos;
}

engine::Vector3 GameControlManager::AdjustObstaclePositionForSeatedMode(int kind, engine::Vector3 pos) const
{
    const PlayInputs& in = inputs();
    if (!in.SeatedModeEnabled) return pos;
    return SeatedObstaclePosition(kind, pos, in.SeatedModeHorizontalObstacleAdjustment,
                                  in.SeatedModeVerticalObstacleAdjustment);
}

engine::Vector3 GameControlManager::CalcObstPosition(float timeMs, engine::Vector3 pos) const
{
    return engine::Vector3(pos.x, pos.y, timeMs / 1000 * SpeedLevel());
}

// ---------------------------------------------------------------- height

float GameControlManager::GetUserHeight()
{
    auto* follower = engine::GameObject::Find(engine::XRRig::kHeadName);
    return follower ? follower->transform()->position().y : 1.0f;
}

void GameControlManager::Update()
{
    if (isOnGameOver) return;
    // The headset store's runtime reports a lost focus only through this query.
    if (isPlaying && PlatformStatus::CurrentVRPlatform() == PlatformStatus::VRPlatform::OCULUS &&
        !engine::XR::hasInputFocus())
        StartGame(false);
    if (calcHeightMedia) GetStandingHeightMedian();
    UpdatePauseHold();
    PowerupDeveloperKeys();
}

void GameControlManager::GetStandingHeightMedian()
{
    if (!headset) return;
    ++currentCalc;
    standingHeightMedia += headset->position().y;
    if (currentCalc < HEIGHT_CALC_MIN_FRAMES) return;
    currentCalc = 0;
    calcHeightMedia = false;
    calcXPosMedia = true;
    // The sum began from the follower height when the saved height was too
    // low; it is still divided by the 45 frames alone.
    standingHeightMedia = standingHeightMedia / HEIGHT_CALC_MIN_FRAMES;
    if (doAutoHeight || savedHeight < MIN_ALLOWED_HEIGHT) UpdateTrackOffset();
}

void GameControlManager::UpdateTrackOffset()
{
    const bool measured = doAutoHeight || savedHeight < MIN_ALLOWED_HEIGHT;
    if (measured) savedHeight = standingHeightMedia < MIN_ALLOWED_HEIGHT ? FALLBACK_HEIGHT : standingHeightMedia;
    if (m_trackObject) {
        engine::Transform* root = m_trackObject->transform();
        engine::Vector3 p = root->position();
        root->SetPosition(engine::Vector3(p.x, savedHeight - shadownCenterOffset + eyeCenterOffset, p.z));
    }
    if (measured) CompleteInitialization(false);
}

// ---------------------------------------------------------------- start

void GameControlManager::CompleteInitialization(bool checkHeight)
{
    if (checkHeight && !doAutoHeight && savedHeight >= MIN_ALLOWED_HEIGHT) UpdateTrackOffset();
    HideCloseEffects();
    HideOpenEffects();
    if (SuddenDeath() > 0) LifeBarHelper::DoBlink();
    InitConsumeSwitchers();
    if (notePunchThreshold < 1) BoxingModeHelper::HideMe();
    UpdatePunchRingsL();
    UpdatePunchRingsR();
    ToggleChromaControllers();
    DoShader(false, AllowedControl::Both);
    Game_ObstacleEmiter::SetColors();
    DisableOneHandeController();
    stageInitializationComplete = true;
    if (InRoom()) {
        // The room's voice stays out of the song.
        if (Game_InfoProvider::VoiceChat() > 0)
            if (SessionPlayerState* me = SessionPlayerState::Local()) me->ForceMuteMe();
        engine::RoomService::Instance().SetMessageQueueRunning(true);
    }
    engine::Handle<GameControlManager> self(this);
    Invoke([self] {
        if (auto* driver = self.get()) driver->FadeCameraIn();
    }, 0.15f);
}

void GameControlManager::FadeCameraIn()
{
    if (!hasStateObject() && m_fadeInOverlay) m_fadeInOverlay->DoFadeOut();
    if (viewDark && oculusHeadSetCamera) {
        oculusHeadSetCamera->cullingMask = m_HMDCullingMask;
        oculusHeadSetCamera->clearFlags = m_HMDClearFlags;
        oculusHeadSetCamera->backgroundColor = m_HMDBackgroundColor;
    }
    viewDark = false;
    if (m_fadeInOverlay) m_fadeInOverlay->DoFadeOut();
    if (hasStateObject() && trackController) trackController->InitChart();
}

void GameControlManager::TrackLoadedEvent()
{
    EventsDebugger();
    if (unzipWait) StartCoroutine(UnzipWait());
    else if (LoadingNextNonStopSong) MakePauseControlsLive();
    else if (trackController->IsChartLoaded()) StartCoroutine(M_fadeOverlay_FadeInComplete());
    else StartCoroutine(OrvexLoadedWait());
    LoadingNextNonStopSong = false;
}

void GameControlManager::MakePauseControlsLive()
{
    canUsePaseButton = true;
}

engine::Routine GameControlManager::UnzipWait()
{
    while (unzipWait) {
        if (m_audioFailed) co_return;
        if (m_waitingForExtraction && engine::Time::unscaledTime() - m_extractionStarted > audioExtractionTimeout) {
            AbortStageLoad("The audio of " + inputs().FilePath + " was never extracted");
            co_return;
        }
        co_await engine::NextFrame{};
    }
    if (!trackController->IsChartLoaded()) StartCoroutine(OrvexLoadedWait());
    else if (!LoadingNextNonStopSong) StartCoroutine(M_fadeOverlay_FadeInComplete());
    MakePauseControlsLive();
}

engine::Routine GameControlManager::OrvexLoadedWait()
{
    while (!trackController->IsChartLoaded()) co_await engine::NextFrame{};
    if (!LoadingNextNonStopSong) {
        co_await engine::WaitForSeconds{0.5f};
        StartGame(true);
    }
    MakePauseControlsLive();
}

engine::Routine GameControlManager::M_fadeOverlay_FadeInComplete()
{
    co_await engine::NextFrame{};
    if (trackController->IsChartLoaded()) {
        co_await engine::WaitForSeconds{0.5f};
        StartGame(true);
        MakePauseControlsLive();
    } else {
        StartCoroutine(OrvexLoadedWait());
    }
}

void GameControlManager::StartGame(bool /*showPauseMenu*/)
{
    PauseMenuView* menu = PauseMenuView::Current();
    // In a room (or with power-ups) the song never stops: the button only
    // opens and closes the menu over it.
    if ((InRoom() || PowerupModeActive()) && isPlaying && !isCounterDown) {
        if (isOnGameOver) isPlaying = false;
        if (menu && menu->isPaused) {
            SetPointer(false);
            menu->UnPause();
        } else {
            if (menu) menu->Pause(isOnGameOver, -1);
            SetPointer(true);
        }
        return;
    }
    if (!isPlaying) {
        if (isOnGameOver && !inputs().PracticeMode) return;
        SetPointer(false);
        ToggleNotesLayerOn();
        // Walls already behind the player must not catch the head on resume.
        for (const SpinObstacle& record : activeListWalls) {
            if (!record.wall) continue;
            engine::Transform* parent = record.wall->transform()->parent();
            engine::Vector3 local = parent ? parent->InverseTransformPoint(record.unspunVector) : record.unspunVector;
            if (local.z < 0)
                if (auto* collider = record.wall->GetComponentInChildren<engine::Collider>(true)) collider->SetEnabled(false);
        }
        if (menu) menu->UnPause();
        if (isCounterDown) return;
        if (tutorialMode && tutorialManager) tutorialManager->Init();
        // In a room the song starts together with the others.
        if (InRoom()) {
            if (!syncStarted) {
                syncStarted = true;
                StartCoroutine(SyncPlayersForMultiplayer());
            }
            return;
        }
        isPlaying = true;
        if (trackController) trackController->Play();
        if (m_tileManager) m_tileManager->Play();
        StartTimeLine();
        ServePracticeRequest();
        if (tutorialMode && tutorialManager) tutorialManager->FadeMusicIn();
        return;
    }
    if (!isCounterDown) {
        isCounterDown = true;
        isPlaying = false;
        if (m_tileManager) m_tileManager->Stop();
        if (trackController) trackController->Pause();
        ToggleNotesLayerOff();
        if (menu) menu->Pause(isOnGameOver, -1);
        SetPointer(true);
        PauseTimeline();
    }
}

void GameControlManager::StartTimeLine()
{
    if (!timelineDirector) return;
    if (wasDirectorPlayed) {
        timelineDirector->Resume();
        return;
    }
    wasDirectorPlayed = true;
    timelineDirector->Play();
}

void GameControlManager::PauseTimeline()
{
    if (timelineDirector) timelineDirector->Pause();
}

void GameControlManager::ServePracticeRequest()
{
    if (!hasStateObject() || !inputs().PracticeMode) return;
    PlayInputs& in = PlayInputs::Current();
    if (trackController) trackController->SetPlaySpeed(in.PracticePlaySpeed);
    spin.SetSpinTweenSpeed(in.PracticePlaySpeed);
    // One pending practice request per start or resume.
    if (in.PracticeFlagForJump) {
        in.PracticeFlagForJump = false;
        JumpToTime(in.PracticeTimeToStart);
    } else if (in.PracticeFlagForLoop) {
        in.PracticeFlagForLoop = false;
        SetLoopTime(in.PracticeTimeToLoop);
    } else if (in.PracticeFlagLoopDisabled) {
        in.PracticeFlagLoopDisabled = false;
        SetLoopTime(static_cast<int>(std::ceil(trackController ? trackController->TrackDuration : 0)));
    }
    StoreInputs();
}

void GameControlManager::ToggleNotesLayerOn()
{
    if (!areNotesHide) return;
    areNotesHide = false;
    for (auto* object : {m_trackNotesObject, m_trackWallsObject, headSetFollowerAvatarCollider})
        if (object) object->SetActive(true);
    ShowEmitter(true);
}

void GameControlManager::ToggleNotesLayerOff()
{
    if (areNotesHide) return;
    areNotesHide = true;
    for (auto* object : {m_trackNotesObject, m_trackWallsObject, headSetFollowerAvatarCollider})
        if (object) object->SetActive(false);
    PauseDroneSwarm(true);
    ShowEmitter(false);
}

void GameControlManager::ShowEmitter(bool show)
{
    // A stage that hides its emitter outside spin play has nothing to
    // switch there; the others hide it with the notes whatever the mode.
    const bool turning = spin.spinModeEnabled || spiralMode;
    if (CheckIfEmmiterNeedToBeHide && !turning) return;
    for (engine::Transform* part : {spawnRingRotationWrap, spawnRingTrailRotationWrap})
        if (part) part->gameObject()->SetActive(show);
}

// ---------------------------------------------------------------- tear-down

void GameControlManager::OnDisable() { StopAllCoroutines(); }

void GameControlManager::OnDestroy()
{
    UnsubscribePauseControls();
    if (auto* track = m_trackHandle.get(); track && m_trackLoadedToken) track->TrackLoaded.Remove(m_trackLoadedToken);
    m_trackLoadedToken = 0;
    effectsStack.clear(), effectsStackFull.clear(), lightsStack.clear(), lightsStackFull.clear();
    crouchQueue.clear(), crouchQueueFull.clear(), slideQueue.clear(), slideQueueFull.clear();
    squareQueue.clear(), squareQueueFull.clear(), triangleQueue.clear(), triangleQueueFull.clear();
    notesPool.clear(), notesPoolFull.clear();
    activeListWalls.clear();
    spin.KillTweens();
    if (s_instance == this) s_instance = nullptr;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::GameControlManager);
