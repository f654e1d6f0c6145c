/*
 * Takes a stage scene from its last moment to the next scene. LeaveForMenu and RestartStage claim
 * the driver's load operation, choose the target scene and start the fade; a finished song joins
 * them at the fade's end. From there M_fadeOverlay_FadeOutComplete freezes the play and starts
 * AfterFadeWait, which stores the results, tears the track down and picks the next song or scene.
 * The order matters, because the figures are read from the score manager, the track and the driver
 * before the track is stopped and destroyed. The flags m_leaving, m_ran and m_practiceRun carry
 * what the early steps knew to the later ones.
 */
#include "play/SongEndChain.h"

#include "charts/DirectPlay.h"
#include "charts/OrvexsFinder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEventEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/math/ColorUtility.h"
#include "engine/render/Camera.h"
#include "engine/services/RoomService.h"
#include "engine/tween/Tweens.h"
#include "engine/vr/LaserPointer.h"
#include "engine/vr/XR.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_ScoreManager.h"
#include "play/GameControlManager.h"
#include "play/SongEndResults.h"
#include "play/TrackController.h"
#include "powerups/PowerupManager.h"
#include "state/AnalyticsSend.h"
#include "state/Game_InfoProvider.h"
#include "state/PlatformStatus.h"
#include "state/PlayInputs.h"
#include "state/SceneFade.h"

#include <stdexcept>

namespace orvex {

namespace {
// Takes one snapshot of the play from the score manager, the track and the driver. Sources that
// are missing leave the default values of PlayFigures in place. The results and the statistics are
// both fed from the same snapshot, so they cannot disagree.
PlayFigures FiguresOf(const GameControlManager& d)
{
    PlayFigures p;
    if (Game_ScoreManager* score = Game_ScoreManager::s_instance) {
        p.currentScore = score->Score();
        p.maxCombo = score->MaxCombo();
        p.notesComplete = score->NotesCompleted();
        p.maxMultiplier = score->MaxMultiplier();
    }
    p.totals = Game_ScoreManager::CurrentPlayTotals;
    p.notesTotal = d.trackController ? d.trackController->TotalNotes() : 0;
    p.notePunchThreshold = d.notePunchThreshold;
    p.punchThresholds = d.m_puchThreshold;
    p.totalPunchNotes = d.totalPuchNotes;
    if (d.rightControllerIndicator) p.rightAverageVelocity = d.rightControllerIndicator->AverageVelocity();
    if (d.leftControllerIndicator) p.leftAverageVelocity = d.leftControllerIndicator->AverageVelocity();
    p.bailedOut = d.BailedOut();
    if (d.hasStateObject())
        p.modifierValues = ModifierScoring::TotalAddonsAndMultiplier(d.ScoreInput(), d.OverrideNotLose());
    p.usingAccuracy = d.usingAccuracy;
    p.usingBoxing = d.usingBoxing;
    p.usingHalo = d.usingHalo;
    p.usingMirror = d.usingMirror;
    p.usingJump = d.usingJump;
    p.usingNoteSize = d.usingNoteSize;
    p.usingObstacles = d.usingObstacles;
    p.usingEnergy = d.usingEnergy;
    p.usingRainbow = d.usingRainbow;
    p.usingGridScale = d.usingGridScale;
    p.usingCollSize = d.usingCollSize;
    p.specialsCompleted = d.totalEventsCompleted;
    p.specialTotals = d.TotalEvents();
    if (Game_InfoProvider::s_instance)
        p.spiralIntensity = static_cast<int>(Game_InfoProvider::CurrentSpiralIntensity());
    return p;
}

// The stage chosen in the finder wins; the driver's own menu scene is used when there is no finder
// or it returns an empty name.
std::string MenuStage(const GameControlManager& d)
{
    std::string stage;
    if (OrvexsFinder::s_instance) stage = OrvexsFinder::s_instance->GetCurrentMainStageSelected();
    return stage.empty() ? d.m_MenuScene : stage;
}

// Practice counts when either holder of the flag says so. LeaveForMenu clears both, so callers
// that need the answer after that must have kept it beforehand.
bool PracticeNow()
{
    const Game_InfoProvider* info = Game_InfoProvider::s_instance;
    return (info && info->practiceMode) || PlayInputs::Current().PracticeMode;
}

bool TutorialNow() { return Game_InfoProvider::TutorialMode || PlayInputs::Current().TutorialMode; }

// The practice flag is read at the moment of sending, so this has to run before a caller clears
// practice. The difficulty comes from the track when there is one, otherwise from the play inputs.
void SendPlayResult(const GameControlManager& d, const char* result)
{
    const PlayInputs& in = d.inputs();
    const TrackDifficulty difficulty = d.trackController ? d.trackController->TrackDifficulty : in.playDifficulty;
    SendAnalyticsEvent("song_play_result", {{"song_name", in.name + " by " + in.author},
                                            {"practice_mode", PracticeNow()},
                                            {"difficulty", std::string(TrackDifficultyName(difficulty))},
                                            {"IsCustomSong", in.IsCustomSong},
                                            {"play_result", result}});
}

// The pointers stay off in the dark, and a held activation button must not
// bring one back before the next scene.
void SwitchPointersOff()
{
    for (engine::LaserPointer* pointer : engine::Object::FindObjectsOfType<engine::LaserPointer>(true)) {
        pointer->ForceOff();
        pointer->activationButton = engine::ButtonAlias::None;
    }
}
}  // namespace

// The trace is static and so shared by all chains; clearing it here touches no running chain's
// flags.
void SongEndChain::ResetStatics() { trace.clear(); }

// LeaveForMenu or RestartStage may have run before this. Their trace is then kept, and the second
// Subscribe finds its token set and does nothing.
void SongEndChain::Start()
{
    // One chain per driver: a second copy on the object stays idle.
    if (gameObject()->GetComponent<SongEndChain>() != this) return;
    // A stage that failed while it was set up may have left already.
    if (!m_leaving && !m_ran) trace.clear();
    Subscribe();
}

// Can be called from several places in any order: a set m_completeToken means the handlers are
// already in place, and a second pair would run each fade step twice. Without an overlay both
// tokens stay 0 and the callers go on without the events.
void SongEndChain::Subscribe()
{
    if (!driver) driver = gameObject()->GetComponent<GameControlManager>();
    if (!driver || !driver->m_fadeOutOverlay || m_completeToken) return;
    m_startToken = driver->m_fadeOutOverlay->FadeStart.Add([this] { M_fadeOverlay_FadeOutStart(); });
    m_completeToken = driver->m_fadeOutOverlay->FadeComplete.Add([this] { M_fadeOverlay_FadeOutComplete(); });
}

// The handlers capture this, so they must leave the overlay before the component dies, or the next
// fade would call into a destroyed object.
void SongEndChain::OnDestroy()
{
    if (driver && driver->m_fadeOutOverlay) {
        if (m_startToken) driver->m_fadeOutOverlay->FadeStart.Remove(m_startToken);
        if (m_completeToken) driver->m_fadeOutOverlay->FadeComplete.Remove(m_completeToken);
    }
}

void SongEndChain::LeaveForMenu()
{
    if (!driver) driver = gameObject()->GetComponent<GameControlManager>();
    // onLoadOperation is the claim shared with RestartStage: the first of the two to set it
    // decides where the player goes, and later calls return without effect.
    if (!driver || driver->onLoadOperation) return;
    driver->onLoadOperation = true;
    // Lets the fade handlers act although the song did not finish, and keeps AfterFadeWait from
    // going on with non-stop play.
    m_leaving = true;
    trace.clear();
    trace.push_back("leaving for the menu");
    // Leaving can come before this component's first frame (a song whose
    // audio fails while the stage is set up).
    Subscribe();
    // Sent while the practice flags still stand, so the event reports them as they were during the
    // play.
    if (driver->isUserDirectAction) SendPlayResult(*driver, "returned to main menu");
    // Kept because practice is cleared further down, while the results step runs only after the
    // fade and must still know that it was a practice run.
    m_practiceRun = PracticeNow();

    // The target is fixed now but read only after the fade and the wait, in AfterFadeWait.
    driver->theTargetSceneToLoad = MenuStage(*driver);
    for (Game_ControllIndicator* orb : {driver->rightControllerIndicator, driver->leftControllerIndicator})
        if (orb) orb->gameObject()->SetActive(false);
    SwitchPointersOff();

    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    PlayInputs& in = PlayInputs::Current();
    if (TutorialNow()) {
        // The song may be missing; the tutorial flags are cleared either way.
        if (engine::AudioSource* song = driver->trackController ? driver->trackController->Song() : nullptr) {
            engine::Tweens::Kill(song);  // the tutorial's fade-in must not undo the fade-out
            engine::Tweens::Volume(*song, 0.0f, 1.0f);
        }
        Game_InfoProvider::TutorialMode = false;
        in.TutorialMode = false;
        if (info) Game_InfoProvider::SetCurrentSpiralIntensity(SpiralIntensity::None);
        trace.push_back("tutorial ended");
    }
    // The three flags live in both the play inputs and the info provider, and PracticeNow accepts
    // either, so both copies have to be cleared.
    in.PracticeMode = in.PracticeFlagForJump = in.PracticeFlagForLoop = false;
    if (info) {
        info->practiceMode = info->practiceFlagForJump = info->practiceFlagForLoop = false;
        info->WasASpinExperience = info->WasASpiralExperience = false;
    }

    if (driver->m_fadeOutOverlay)
        driver->m_fadeOutOverlay->DoFadeIn();
    else
        M_fadeOverlay_FadeOutComplete();
}

// Differs from LeaveForMenu in what it leaves alone: the practice flags, the jump and loop
// requests and the tutorial flags are not touched, so the reloaded stage finds them. The retry
// event goes out whether or not the player asked for the restart directly.
void SongEndChain::RestartStage()
{
    if (!driver) driver = gameObject()->GetComponent<GameControlManager>();
    if (!driver || driver->onLoadOperation) return;
    driver->onLoadOperation = true;
    m_leaving = m_restarting = true;
    trace.clear();
    trace.push_back("restart");
    Subscribe();
    SendPlayResult(*driver, "retry");
    // The target is the scene that is active now, so the same stage is loaded again.
    driver->theTargetSceneToLoad = engine::SceneManager::GetActiveScene().name();
    m_practiceRun = PracticeNow();
    if (driver->m_fadeOutOverlay) driver->m_fadeOutOverlay->DoFadeIn();
    for (Game_ControllIndicator* orb : {driver->rightControllerIndicator, driver->leftControllerIndicator})
        if (orb) orb->gameObject()->SetActive(false);
    SwitchPointersOff();
    // Without an overlay no event will arrive, so the next step is called by hand, last, once the
    // orbs and pointers are off.
    if (!driver->m_fadeOutOverlay) M_fadeOverlay_FadeOutComplete();
}

void SongEndChain::M_fadeOverlay_FadeOutStart()
{
    // The overlay can fade for other reasons too; a fade that neither ends a finished song nor
    // belongs to a leaving operation must not mute the audio.
    if (!driver || !(driver->SongFinishedCorrectly || m_leaving)) return;
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->MuteAllAudio();
}

void SongEndChain::M_fadeOverlay_FadeOutComplete()
{
    // m_ran makes this a one-time step: a second fade, or a direct call after the event, would
    // otherwise start AfterFadeWait again and store the results twice.
    if (!driver || m_ran || !(driver->SongFinishedCorrectly || m_leaving)) return;
    m_ran = true;
    // The view is black and the play frozen from here; a song that ran out is
    // still marked as playing, which would keep its settings from being saved.
    driver->isPlaying = false;
    trace.push_back("fade complete");
    // The view stays black while the next scene loads.
    if (driver->NoRenderCamera) {
        // The headset camera is switched off only when there is another camera to take its place.
        if (driver->oculusHeadSetCamera) driver->oculusHeadSetCamera->gameObject()->SetActive(false);
        driver->NoRenderCamera->SetActive(true);
    }
    StartCoroutine(AfterFadeWait());
}

// Runs the steps after the fade in a fixed order. Each part that may be missing is tested on its
// own, so a stage that was only partly set up still reaches the scene load.
engine::Routine SongEndChain::AfterFadeWait()
{
    co_await engine::WaitForSeconds{MiniWaitAfterFade};
    // Must come before the track is stopped and destroyed, since the figures include the track's
    // note total and difficulty.
    LeaderboardAndStatsMangement();
    try {
        // An error in a handler is logged and swallowed here, because the song still has to stop
        // and the next scene still has to load.
        killSpinTweens.Raise();
    } catch (const std::exception&) {
        Game_InfoProvider::WriteToLogFile("There was a error killing the spin tweens");
    }
    if (driver->trackController) driver->trackController->Stop();
    trace.push_back("song stopped");
    if (driver->m_trackObject) {
        engine::Object::Destroy(driver->m_trackObject);
        // Cleared at once, so no later step reaches the destroyed track through the driver.
        driver->m_trackObject = nullptr;
    }
    // The room's messages wait for the next scene, which starts the queue again.
    if (GameControlManager::InRoom()) engine::RoomService::Instance().SetMessageQueueRunning(false);
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (info && driver->IsExperienceStage()) {
        // Each flag guards its own setting, so a stage that changed only the rotation leaves the
        // spiral intensity alone, and the other way round.
        if (info->WasASpinExperience) Game_InfoProvider::SetRotationModeEnabled(driver->PreExperienceRotationMode);
        if (info->WasASpiralExperience)
            Game_InfoProvider::SetCurrentSpiralIntensity(driver->PreExperienceSpiralIntensity);
    }
    // Non-stop play goes on with the next queued song unless the player left
    // or the stage restarts.
    if (info && info->isOnNonStopPlay && !m_leaving && !driver->isUserDirectAction) {
        // An empty name means the queue has run out: non-stop play is then switched off and the
        // chain falls through to the normal scene load.
        const std::string next = info->GetNextNonStopSongInQueue();
        if (!next.empty()) {
            // Set before the song is started, so the new play begins with its own difficulty and
            // not with that of the song just finished.
            info->PlayDifficulty = info->GetNextNonStopSongDifficultyInQueue();
            trace.push_back("next non-stop song " + next);
            if (!nextNonStopSong.empty())
                nextNonStopSong.Raise(next);
            else
                DirectPlay::SetNewPlayingTrack(next);
            // The next song brings its own scene change, so the load below must not run as well.
            co_return;
        }
        info->isOnNonStopPlay = false;
    }
    const std::string target = driver->theTargetSceneToLoad;
    trace.push_back("load " + target);
    if (info) {
        // The real target is left in the info provider and the hub is loaded in its place. Without
        // an info provider there is nowhere to leave the name, so the target is loaded directly.
        Game_InfoProvider::NextSceneToLoad = target;
        LoadNextScene(HUB_SCENE);
    } else {
        LoadNextScene(target);
    }
}

// Tries the preloader first and returns once it has taken the scene. Only std::invalid_argument
// leads to the direct load; other exceptions go on to the caller.
void SongEndChain::LoadNextScene(const std::string& scene)
{
    if (ScenePreloader* preloader = driver->m_preloadController) {
        try {
            preloader->StartPreloadOperation(scene);
            InvokePreloader();
            return;
        } catch (const std::invalid_argument&) {
            // Not a scene the engine knows: the direct load below logs it.
        }
    }
    // Reached without a preloader or after it refused the name. The call still matters on the
    // headset, where it lowers the processor levels before the load.
    InvokePreloader();
    engine::SceneManager::LoadScene(scene);
}

void SongEndChain::InvokePreloader()
{
    if (PlatformStatus::CurrentVRPlatform() == PlatformStatus::VRPlatform::OCULUS) {
        engine::XR::headset().cpuLevel = 0;
        engine::XR::headset().gpuLevel = 0;
    }
    // Tested again because this method is public and also runs on the direct path, where there may
    // be no preloader.
    if (driver && driver->m_preloadController) driver->m_preloadController->ShowPreloadedScene();
}

// Works from the most to the least dependent step: results, upload, statistics, room figures,
// event, settings. An unfinished song skips everything between the colour reset and the settings
// save.
void SongEndChain::LeaderboardAndStatsMangement()
{
    // A colour hit that still runs ends with the play: the results and the
    // menu show the player's own note colours.
    if (PowerupManager::s_instance) PowerupManager::s_instance->ResetRandomColors();
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (driver->SongFinishedCorrectly) {
        // Both tests are needed: m_practiceRun covers a player who left, which cleared the flags,
        // and PracticeNow covers a song that simply ran out.
        const bool practice = m_practiceRun || PracticeNow();
        if (practice) {
            // Upload is barred on the driver and in the info provider, and the results block below
            // is skipped as well, so a practice run leaves neither a score nor statistics.
            driver->DisableScoreUpload();
            if (info) info->CanUpdateLeaderboard = false;
        }
        if (info && !practice) {
            const PlayFigures play = FiguresOf(*driver);
            // The score returned here is the one used for the upload gate and the statistics, so
            // all three work with the same number.
            const int finalScore = SongEndResults::WriteResults(*info, play);
            trace.push_back("results " + std::to_string(finalScore));
            try {
                SongEndResults::UploadGate gate;
                gate.partyMode = info->orvexSettings && info->orvexSettings->OnPartyMode;
                // Either side can forbid the upload: with CanUpdateLeaderboard true but
                // scoreUploadDisabled also true, the gate gets false.
                gate.canUpdateLeaderboard = info->CanUpdateLeaderboard && !driver->scoreUploadDisabled;
                gate.productionMode = info->ProductionMode;
                gate.practice = practice;
                gate.experienceStage = driver->IsExperienceStage();
                gate.platformReady = PlatformStatus::CurrentState() != PlatformStatus::State::INITIALIZING;
                gate.score = finalScore;
                if (SongEndResults::ShouldUpload(gate)) {
                    info->TrySendScoreToLeaderboard();
                    trace.push_back("upload");
                }
            } catch (const std::exception&) {
                // Dropped: the statistics and the save still follow.
            }
            // Has its own try block, so a failed upload does not cost the player the statistics,
            // and a failure here does not stop the room figures or the settings save.
            try {
                SongEndResults::RecordStatistics(*info, play, finalScore);
                trace.push_back("statistics");
            } catch (const std::exception& e) {
                Game_InfoProvider::WriteToLogFile(std::string("Update stats error ") + e.what());
            }
        }
        // Outside a room this returns at once. It is also reached after practice, unlike the
        // results above.
        if (info) driver->SetFinishLevelMP(false);
        SendPlayResult(*driver, "completed");
    }
    // Runs for unfinished songs and restarts too. It depends on isPlaying having been cleared at
    // the fade's end; otherwise it would return without saving.
    SaveSystemSettings();
}

// Copies the driver's values into the info provider field by field and then writes them once.
// Called during a song or a tutorial it changes nothing.
void SongEndChain::SaveSystemSettings()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!driver || driver->isPlaying || !info || Game_InfoProvider::TutorialMode) return;
    const GameControlManager& d = *driver;
    // Colours as eight upper-case hex digits, red, green, blue, alpha.
    auto hex = [](const engine::Color& c) { return engine::ColorUtility::ToHtmlStringRGBA(c); };
    // Covers the copying and the write together: an exception on the way skips Save, so a
    // half-copied set is not written by this call, and the trace gets no entry.
    try {
        info->SFXEnabled = d.sfxType;
        info->MusicVolume = d.musicVolume;
        info->SFXVolume = d.sfxVolume;
        info->GlichEnabled = d.glichShaderEnabled;
        info->CenterOffset = d.eyeCenterOffset;
        info->BottomOffset = d.eyeBottomOffset;
        info->TopOffset = d.eyeTopOffset;
        info->GripScale = d.gripScale;
        // Written as false whatever the driver holds; the other values here are taken from the
        // driver.
        info->UseSongTime = false;
        info->RenderViewportScale = d.renderViewScale;
        info->ScaleUnit = d.scaleInMeters ? 1 : 0;
        info->ImmersionMode = d.immersionMode;
        // The settings object is optional, so its fields are guarded here and in the colour block
        // below, while the info provider's own fields are written in any case.
        if (info->orvexSettings) info->orvexSettings->HitParticlesType = d.hitParticles;
        info->SwitchControllColors = d.switchControlsCollors;
        info->StaticBackground = d.staticBackground;
        info->LinesQuality = d.lineQualitySelected;
        info->AutoHeight = d.doAutoHeight;
        info->SavedHeight = d.savedHeight;
        info->RoomAdjustX = d.roomAdjustX;
        info->RoomAdjustY = d.roomAdjustY;
        info->RoomAdjustZ = d.roomAdjustZ;
        info->RoomAdjustRotation = d.roomAdjustRotation;
        // Opaque red (1, 0, 0, 1), for example, is stored as FF0000FF, with the alpha in the last
        // two digits.
        info->DefaultIndicatorColorLeft = hex(d.m_defaultIndicatorColorLeft);
        info->DefaultIndicatorColorRight = hex(d.m_defaultIndicatorColorRight);
        info->OneHandSpecialIndicatorColor = hex(d.m_OneHandSpecialIndicatorColor);
        info->TwoHandSpecialIndicatorColor = hex(d.m_TwoHandSpecialIndicatorColor);
        if (OrvexSettings* settings = info->orvexSettings.get()) {
            settings->ObstaclesColor = hex(d.m_obstaclesColor);
            settings->DefaultPerfectPointsColor = hex(d.PerfectPromtColor);
            settings->DefaultGoodPointsColor = hex(d.GoodPromtColor);
            settings->DefaultBadPointsColor = hex(d.BadPromtColor);
            settings->ObstaclesRimColor = hex(d.m_obstaclesRimColor);
        }
        // Comes after the last field, since it has to write the complete set.
        info->Save();
        trace.push_back("settings saved");
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string("SaveSystemSettings exception ") + e.what());
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::SongEndChain);

// A handler replaces the default start and does not add to it: AfterFadeWait raises the event only
// when one is attached, and then does not call SetNewPlayingTrack itself.
ENGINE_DORMANT_MEMBER_EVENT_HOOK(orvex::SongEndChain, nextNonStopSong,
                                 "an override: without it direct play's SetNewPlayingTrack starts the next non-stop "
                                 "song, and nothing replaces that");
ENGINE_MEMBER_EVENT_HOOK(orvex::SongEndChain, killSpinTweens);
