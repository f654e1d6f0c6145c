#include "play/SongEndChain.h"

#include "charts/DirectPlay.h"
#include "charts/OrvexsFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_ScoreManager.h"
#include "play/GameControlManager.h"
#include "play/PlayInputs.h"
#include "play/SongEndResults.h"
#include "play/TrackController.h"
#include "shell/Game_InfoProvider.h"
#include "shell/Util_FadeOverlay.h"

namespace orvex {

namespace {
PlayFigures FiguresOf(const GameControlManager& d)
{
    PlayFigures p;
    if (Game_ScoreManager* score = Game_ScoreManager::s_instance) {
        p.currentScore = score->Score();
        p.maxCombo = score->MaxCombo();
        p.notesComplete = score->NotesCompleted();
        p.maxMultiplier = score->MaxMultiplier();
    }
    p.packet = Game_ScoreManager::CurrentGameScorePacket;
    p.notesTotal = d.trackController ? d.trackController->TotalNotes() : 0;
    p.totalPerfectNotes = d.TotalPerfectNotes;
    p.totalNormalNotes = d.TotalNormalNotes;
    p.totalBadNotes = d.TotalBadNotes;
    p.notePunchThreshold = d.notePunchThreshold;
    p.punchThresholds = d.m_puchThreshold;
    if (d.rightControllerIndicator) p.rightAverageVelocity = d.rightControllerIndicator->AverageVelocity();
    if (d.leftControllerIndicator) p.leftAverageVelocity = d.leftControllerIndicator->AverageVelocity();
    p.bailedOut = d.BailedOut();
    if (Game_InfoProvider::s_instance) p.modifierValues = Game_InfoProvider::GetTotalModifiersAndMultipliersValue(d.OverrideNotLose());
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
    return p;
}

std::string MenuStage(const GameControlManager& d)
{
    std::string stage;
    if (OrvexsFinder::s_instance) stage = OrvexsFinder::s_instance->GetCurrentMainStageSelected();
    return stage.empty() ? d.m_MenuScene : stage;
}
}  // namespace

void SongEndChain::Start()
{
    // One chain per driver: a second copy on the object stays idle.
    if (gameObject()->GetComponent<SongEndChain>() != this) return;
    trace.clear();
    if (!driver) driver = gameObject()->GetComponent<GameControlManager>();
    if (!driver || !driver->m_fadeOutOverlay) return;
    m_startToken = driver->m_fadeOutOverlay->FadeStart.Add([this] { M_fadeOverlay_FadeOutStart(); });
    m_completeToken = driver->m_fadeOutOverlay->FadeComplete.Add([this] { M_fadeOverlay_FadeOutComplete(); });
}

void SongEndChain::OnDestroy()
{
    if (driver && driver->m_fadeOutOverlay) {
        if (m_startToken) driver->m_fadeOutOverlay->FadeStart.Remove(m_startToken);
        if (m_completeToken) driver->m_fadeOutOverlay->FadeComplete.Remove(m_completeToken);
    }
}

void SongEndChain::LeaveForMenu()
{
    if (!driver || driver->onLoadOperation) return;
    driver->onLoadOperation = true;
    m_leaving = true;
    driver->theTargetSceneToLoad = MenuStage(*driver);
    for (Game_ControllIndicator* orb : {driver->rightControllerIndicator, driver->leftControllerIndicator})
        if (orb) orb->gameObject()->SetActive(false);
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->practiceMode = false;
    if (driver->m_fadeOutOverlay) driver->m_fadeOutOverlay->DoFadeIn();
    else M_fadeOverlay_FadeOutComplete();
}

void SongEndChain::M_fadeOverlay_FadeOutStart()
{
    if (!driver || !(driver->SongFinishedCorrectly || m_leaving)) return;
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->MuteAllAudio();
}

void SongEndChain::M_fadeOverlay_FadeOutComplete()
{
    // A restart or a practice loop also fades; those reload the stage themselves.
    if (!driver || m_ran || !(driver->SongFinishedCorrectly || m_leaving)) return;
    m_ran = true;
    // The view is black and the play frozen from here; a song that ran out is
    // still marked as playing, which would keep its settings from being saved.
    driver->isPlaying = false;
    trace.push_back("fade complete");
    StartCoroutine(AfterFadeWait());
}

engine::Routine SongEndChain::AfterFadeWait()
{
    co_await engine::WaitForSeconds{MiniWaitAfterFade};
    LeaderboardAndStatsMangement();
    if (driver->trackController) driver->trackController->Stop();
    trace.push_back("song stopped");
    if (driver->m_trackObject) {
        engine::Object::Destroy(driver->m_trackObject);
        driver->m_trackObject = nullptr;
    }
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    // Non-stop play goes on with the next queued song unless the player left.
    if (info && info->isOnNonStopPlay && !m_leaving) {
        const std::string next = info->GetNextNonStopSongInQueue();
        if (!next.empty()) {
            info->PlayDifficulty = info->GetNextNonStopSongDifficultyInQueue();
            trace.push_back("next non-stop song " + next);
            if (nextNonStopSong) nextNonStopSong(next);
            else DirectPlay::SetNewPlayingTrack(next);
            co_return;
        }
        info->isOnNonStopPlay = false;
    }
    const std::string target = driver->theTargetSceneToLoad;
    trace.push_back("load " + target);
    if (info) {
        Game_InfoProvider::NextSceneToLoad = target;
        engine::SceneManager::LoadScene(HUB_SCENE);
    } else {
        engine::SceneManager::LoadScene(target);
    }
}

void SongEndChain::LeaderboardAndStatsMangement()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (driver->SongFinishedCorrectly) {
        const bool practice = (info && info->practiceMode) || PlayInputs::Current().PracticeMode;
        if (practice) driver->DisableScoreUpload();
        if (info && !practice) {
            const PlayFigures play = FiguresOf(*driver);
            const int finalScore = SongEndResults::WriteResults(*info, play);
            trace.push_back("results " + std::to_string(finalScore));
            try {
                SongEndResults::RecordStatistics(*info, play, finalScore);
                trace.push_back("statistics");
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("Update stats error ") + e.what());
            }
        }
    }
    SaveSystemSettings();
}

void SongEndChain::SaveSystemSettings()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!driver || driver->isPlaying || !info || Game_InfoProvider::TutorialMode) return;
    try {
        info->MusicVolume = driver->musicVolume;
        info->CenterOffset = driver->eyeCenterOffset;
        info->TopOffset = driver->eyeTopOffset;
        info->BottomOffset = driver->eyeBottomOffset;
        info->GripScale = driver->gripScale;
        info->UseSongTime = false;
        info->AutoHeight = driver->doAutoHeight;
        info->SavedHeight = driver->savedHeight;
        info->RoomAdjustX = driver->roomAdjustX;
        info->RoomAdjustY = driver->roomAdjustY;
        info->RoomAdjustZ = driver->roomAdjustZ;
        info->RoomAdjustRotation = driver->roomAdjustRotation;
        info->Save();
        trace.push_back("settings saved");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("SaveSystemSettings exception ") + e.what());
    }
}

}  // namespace orvex
