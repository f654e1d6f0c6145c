// Hits, fails, life and game over of the driver, and the song's end.
#include <algorithm>

#include "charts/OrvexsFinder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_ScoreManager.h"
#include "notes/LifeBarHelper.h"
#include "notes/Util_NoteHitEffectsStack.h"
#include "play/FailRules.h"
#include "play/GameControlManager.h"
#include "play/TutorialManager.h"
#include "play/TrackController.h"
#include "powerups/PowerupManager.h"
#include "state/AnalyticsSend.h"
#include "state/Game_InfoProvider.h"
#include "rig/Util_HitSFXSource.h"
#include "rig/bhaptics/OrvexBhapticsManager.h"
#include "stages/ReactionsController.h"
#include "stages/Util_StageInteractions.h"
#include "state/PauseMenuView.h"
#include "state/PlayInputs.h"
#include "state/SceneFade.h"
#include "state/SessionPlayerState.h"

namespace orvex {

namespace {

TrackDifficulty CurrentTrackDifficulty(const GameControlManager& d)
{
    // Without a track controller the play counts as Normal, both for the analytics event and for
    // the healing step in OnScore.
    return d.trackController ? d.trackController->TrackDifficulty : TrackDifficulty::Normal;
}

void SendPlayResult(const GameControlManager& d, bool bailedOut)
{
    // Callers pass the driver's bailedOut flag, so BailOut has to run before this for the event to
    // say so. Practice resets and real fail-outs both report "game over".
    const PlayInputs& in = d.inputs();
    SendAnalyticsEvent(
        "song_play_result", {{"song_name", in.name + " by " + in.author},
                             {"practice_mode", in.PracticeMode},
                             {"difficulty", std::string(TrackDifficultyName(CurrentTrackDifficulty(d)))},
                             {"IsCustomSong", in.IsCustomSong},
                             {"play_result", bailedOut ? "No fail mode bailed out" : "game over"}});
}

// The steps of failing out shared by the fail limit and a forced game over:
// the song stops, the game-over sound and the slow motion run, notes and score hide.
void StopForFailOut(GameControlManager& d)
{
    // Set before DoSlowMotionIn, whose completion step reads this flag to decide whether to call
    // StartGame, and which runs at once when there is no song.
    d.isOnGameOver = true;
    ++d.failOutCount;
    if (d.trackController) d.trackController->Stop();
    d.PlaySpecialClip(d.m_GameOverClip, Game_InfoProvider::GameOverVol());
    // The manager is fetched only when haptics are enabled, since asking for it creates one if the
    // scene has none.
    if (Game_InfoProvider::BHapticsEnabled()) d.OrvexBHapticsManager()->TriggerGameOver();
    d.DoSlowMotionIn();
    d.ToggleNotesLayerOff();
    if (d.scoreDisplayObject) d.scoreDisplayObject->SetActive(false);
    // A power-up held or a colour running ends with the play.
    if (PowerupManager::s_instance) PowerupManager::s_instance->GameOver();
    // Failed out, the room's player no longer plays: power-ups leave it alone.
    if (GameControlManager::InRoom())
        if (SessionPlayerState* me = SessionPlayerState::Local()) me->currentlyPlaying = false;
}

}  // namespace

bool GameControlManager::TamselMode() const { return hasStateObject() && inputs().modifiers.TamselMode; }

float GameControlManager::GetMaxFailsAllowed() const
{
    // Worked out anew on each call, so a bail-out or a change of sudden death moves the limit, and
    // with it the scale of the life bar, straight away.
    return FailRules::MaxFailsAllowed(bailedOut, SuddenDeath(), TamselMode(), notLoseThrehold[0]);
}

void GameControlManager::OnScore(const HitResult& hit)
{
    // A hook that is set replaces the whole method, including healing, score, colours and the x6
    // reward.
    if (outcomes.OnScore) {
        outcomes.OnScore(hit);
        return;
    }
    Game_ScoreManager* score = Game_ScoreManager::s_instance;
    // Hits heal only outside sudden death.
    if (SuddenDeath() == 0) {
        const auto step = FailRules::HealStep(CurrentTrackDifficulty(*this), Game_InfoProvider::s_instance != nullptr);
        // Notes and walls are judged and healed separately, so one hit can lower both: a step of
        // -0.5 turns counts of 3 and 1 into 2.5 and 0.5. The bar is redrawn after each change from
        // the sum of the two.
        for (float* count : {&TotalFailNotes, &TotalFailWalls}) {
            FailRules::HealInput in{0, *count, score ? score->currentCombo : 0, bailedOut, IsExperienceStage(),
                                    TamselMode()};
            if (!step || !FailRules::CanHeal(in)) continue;
            *count += *step;  // no clamp: a count may end just below 0, which the bar shows as full
            LifeBarHelper::SetScalePercent((TotalFailNotes + TotalFailWalls) / GetMaxFailsAllowed());
        }
    }

    // The score takes the hit before the multiplier is read further down, so the x6 test sees the
    // state after this hit. Healing above still used the combo from before it.
    if (score) score->UpdateScore(hit);

    if (isOnSpecialMode)
        lastPlatformFlashColor = isType2Special ? m_TwoHandSpecialIndicatorColor : m_OneHandSpecialIndicatorColor;
    else if (hit.hand == HitHand::Right)
        lastPlatformFlashColor = m_defaultIndicatorColorRight;
    else
        lastPlatformFlashColor = m_defaultIndicatorColorLeft;
    DoPlatformColorsSingle(lastPlatformFlashColor);

    // The stage's lights wake with the first hit of the play, each in one of the hands' colours.
    if (!firstNoteHit) Util_StageInteractions::PlayAllInteractions(engine::Color::black);
    firstNoteHit = true;

    // While a power-up mode is active the x6 state is frozen: the effect is neither shown nor
    // hidden from here.
    if (PowerupModeActive() || !score) return;
    // wasRewardPlayed works as a latch. For multipliers of 4, 6, 6, 4 the reward fires on the
    // first 6, is skipped on the second, and the drop to 4 hides the effect and arms it again.
    // Experience stages set the latch without showing anything.
    if (score->TotalMultiplier() == 6) {
        if (!wasRewardPlayed) {
            wasRewardPlayed = true;
            if (!IsExperienceStage()) {
                score->Show6XEffect();
                PlaySpecialClip(Util_HitSFXSource::RewardClip(), Game_InfoProvider::x6NotifVol());
            }
        }
    } else if (wasRewardPlayed) {
        wasRewardPlayed = false;
        score->Hide6XEffect();
    }
}

void GameControlManager::OnComboBreak(const HitMiss& miss)
{
    if (outcomes.OnComboBreak) {
        outcomes.OnComboBreak(miss);
        return;
    }
    // Comes before the no-fail test, so the tutorial phase fails in that mode too. Hands held
    // apart do not fail the phase.
    if (tutorialMode && tutorialManager && !miss.handsApart) tutorialManager->FailPhase();
    if (isOnNotFailMode) return;
    // A missed note also breaks the combo and ends a running special section. Any other miss goes
    // to the wall count and leaves the combo alone here.
    if (miss.noteMissed) {
        TotalFailNotes += 1;
        if (Game_ScoreManager::s_instance) Game_ScoreManager::s_instance->BreakCombo(false, false);
        if (isOnSpecialMode) OnSpecialEnd(true, miss.comboId, false);
    } else {
        TotalFailWalls += 1;
    }
    if (!tutorialMode) CheckForGameOverAction();
}

void GameControlManager::CheckForGameOverAction()
{
    if (tutorialMode) return;
    Game_ScoreManager* score = Game_ScoreManager::s_instance;
    // After a bail-out there is no limit left to check. This return also keeps the BailOut case
    // below, and its event, from running a second time.
    if (bailedOut || IsExperienceStage()) {
        if (score) score->TurOffLivesBar(false);
        return;
    }
    const float total = TotalFailNotes + TotalFailWalls;
    const auto outcome =
        FailRules::OnLimit(total, GetMaxFailsAllowed(), notLoseMode, inputs().PracticeMode);
    switch (outcome) {
    case FailRules::Outcome::None: break;
    case FailRules::Outcome::BailOut:
        // Must come before the event, which reads bailedOut.
        BailOut();
        SendPlayResult(*this, bailedOut);
        break;
    case FailRules::Outcome::PracticeReset:
        isOnGameOver = false;
        justFailedPractice = true;
        // The jump request goes to both the inputs and the info provider, and it is in place
        // before StartGame runs.
        PlayInputs::Current().PracticeFlagForJump = true;
        if (Game_InfoProvider::s_instance) Game_InfoProvider::SetPracticeFlagForJump(true);
        TotalFailNotes = TotalFailWalls = 0;
        if (score) score->Init();
        StartGame(false);
        SendPlayResult(*this, bailedOut);
        break;
    case FailRules::Outcome::FailOut:
        // Walls still count after failing out; the stop, the sound, the
        // slow motion, the event and the un-pause happen once.
        if (isOnGameOver) break;
        StopForFailOut(*this);
        if (ReactionsController* reactions = ReactionsController::GetInstance()) reactions->DoOutAnimation();
        if (PauseMenuView* menu = PauseMenuView::Current(); menu && menu->isPaused) menu->UnPause();
        SendPlayResult(*this, bailedOut);
        break;
    }
    // Sums the counts again instead of using `total`, because a practice reset has just zeroed
    // them, and the limit is read again because a bail-out may have changed it.
    LifeBarHelper::SetScalePercent((TotalFailNotes + TotalFailWalls) / GetMaxFailsAllowed());
}

void GameControlManager::BailOut()
{
    // Only the first call has an effect, so the score manager is told once.
    if (bailedOut) return;
    bailedOut = true;
    if (Game_InfoProvider::s_instance) Game_InfoProvider::s_instance->WasBailedOut = true;
    if (Game_ScoreManager::s_instance) Game_ScoreManager::s_instance->BailOut();
}

void GameControlManager::ForceGameOver()
{
    // Shares the fail-out steps but sends no play result, plays no out animation and does not
    // close the pause menu.
    if (!isOnGameOver) StopForFailOut(*this);
}

void GameControlManager::PlaySpecialClip(const std::shared_ptr<engine::AudioClip>& clip, float volume)
{
    if (!m_SpecialsAudioSource || !clip) return;
    // All special clips share one source, so a new clip cuts off the one still playing.
    m_SpecialsAudioSource->Stop();
    m_SpecialsAudioSource->setClip(clip);
    // The clip's own volume is scaled by the effects master: 0.8 with a master of 0.5 plays at
    // 0.4.
    m_SpecialsAudioSource->setVolume(volume * Game_InfoProvider::SFXMasterVol());
    m_SpecialsAudioSource->Play();
}

void GameControlManager::DoSlowMotionIn()
{
    // The flag is cleared only when the return to normal speed is finished, so a second slow
    // motion cannot start over a running one.
    if (isInSlowMotion || !isPlaying) return;
    isInSlowMotion = true;
    engine::AudioSource* song = trackController ? trackController->Song() : nullptr;
    // Runs when the low pitch is reached. A fail-out calls StartGame at this point, not at the
    // moment of failing, and the pitch then goes back to normal.
    auto done = [this] {
        if (isOnGameOver) StartGame(false);
        DoSlowMotionOut();
    };
    // With no song there is no pitch to tween, so the completion step runs directly;
    // DoSlowMotionOut finds no song either and just clears the flag.
    if (!song) {
        done();
        return;
    }
    // The stage may be left while the pitch runs: the tween dies with the song or the driver.
    engine::Handle<engine::AudioSource> songAlive(song);
    engine::Handle<GameControlManager> driverAlive(this);
    engine::Tweens::To([song] { return song->pitch(); }, [song](float p) { song->setPitch(p); }, m_targetPitch,
                       m_effectDurationInInSeconds)
        .SetTarget(this)
        .SetLink([songAlive, driverAlive] { return songAlive && driverAlive; })
        .OnComplete(done);
}

void GameControlManager::DoSlowMotionOut()
{
    if (!isInSlowMotion) return;
    engine::AudioSource* song = trackController ? trackController->Song() : nullptr;
    if (!song) {
        isInSlowMotion = false;
        return;
    }
    // The getter and setter hold a plain pointer to the song, so these handles in the link are
    // what stop the tween once the song or the driver is gone.
    engine::Handle<engine::AudioSource> songAlive(song);
    engine::Handle<GameControlManager> driverAlive(this);
    engine::Tweens::To([song] { return song->pitch(); }, [song](float p) { song->setPitch(p); }, defaultPitch,
                       m_effectDurationOutInSeconds)
        .SetTarget(this)
        .SetLink([songAlive, driverAlive] { return songAlive && driverAlive; })
        .OnComplete([this] { isInSlowMotion = false; });
}

void GameControlManager::OnMovementCheck(engine::Transform* wallTransform, bool wasFailed)
{
    // A contact exactly at the cooldown is still ignored; it has to be longer ago than that.
    if (lastWallHitCheck <= WALL_HIT_COOLDOWN) return;
    lastWallHitCheck = 0;  // a contact that does not fail restarts the window too
    if (!wasFailed) return;
    ++wallContacts;
    // The message is set first because OnComboBreak may call the tutorial's FailPhase.
    if (tutorialMode && tutorialManager) tutorialManager->SetFailMessage(TutorialFail::Wall);
    OnComboBreak(HitMiss{false, false, -1, false});
    // Experience stages count the contact but show no effect, play no sound and trigger no
    // haptics.
    if (IsExperienceStage()) return;
    if (Game_InfoProvider::s_instance && Game_InfoProvider::HitObstacleParticle() >= 1) {
        if (engine::GameObject* effect = Util_NoteHitEffectsStack::GetNextEffectOnTheQueue(false, false, true, false)) {
            if (wallTransform) {
                // The effect is moved before it is activated, so it does not appear at its
                // previous place.
                effect->transform()->SetPosition(wallTransform->position());
                effect->transform()->SetRotation(wallTransform->rotation());
            }
            effect->SetActive(true);
        }
    }
    // Tested after OnComboBreak, which may itself have failed the player out; the wall sound then
    // stays off and leaves the game-over clip alone.
    if (isOnGameOver || IsPaused()) return;
    Util_HitSFXSource::PlayFailWallSFX();
    if (Game_InfoProvider::BHapticsEnabled()) {
        const engine::Vector3 wall = wallTransform ? wallTransform->position() : engine::Vector3::zero;
        const engine::Vector3 head = headset ? headset->position() : engine::Vector3::zero;
        OrvexBHapticsManager()->TriggerWall(wall.x, wall.y, head.x, head.y);
    }
}

void GameControlManager::OnTrackEnd() { SongEndReached(); }

void GameControlManager::SongEndReached()
{
    const PlayInputs& in = inputs();
    // Both ways to the end, the track's own signal and the timer in LateUpdate, meet here. A
    // practice loop takes precedence over game over, and in each case a hook replaces the built-in
    // handler.
    if (hasStateObject() && in.PracticeMode && in.PracticeLoopEnabled) {
        if (outcomes.LoopForSongEnd) outcomes.LoopForSongEnd();
        else LoopForSongEnd();
    } else if (outcomes.GameOver) {
        outcomes.GameOver();
    } else {
        GameOver();
    }
}

void GameControlManager::LoopForSongEnd()
{
    // Tests the loop again because it can be called directly; without a loop the song ends
    // normally.
    if (inputs().PracticeMode && inputs().PracticeLoopEnabled) {
        if (trackController) trackController->Pause();
        isPlaying = false;
        GameRestartForLoop();
        DisableScoreUpload();
        return;
    }
    GameOver();
}

void GameControlManager::GameOver()
{
    // onGameOver marks the end of the song, while isOnGameOver marks failing out. Only the first
    // call goes on, and none does once a load has begun.
    if (onGameOver || onLoadOperation) return;
    onGameOver = true;
    if (inputs().PracticeMode) DisableScoreUpload();
    if (InRoom())
        if (SessionPlayerState* me = SessionPlayerState::Local()) me->currentlyPlaying = false;
    if (spin.spinModeEnabled) ReturnEmitter();

    Game_ScoreManager* score = Game_ScoreManager::s_instance;
    // Without a track controller the total is 0, and EndTextIndex may then return no message to
    // show.
    const float total = trackController ? trackController->TotalNotes() : 0.0f;
    if (score) {
        if (auto index = FailRules::EndTextIndex(score->notesCompleted, total)) score->ShowEndTextMessage(*index);
    }

    if (spiralMode && Game_InfoProvider::s_instance) {
        // Finishing a spiral opens the next intensity and never lowers the stored level: finishing
        // intensity 2 gives 3, but a stored 5 stays 5.
        const int reached = static_cast<int>(Game_InfoProvider::CurrentSpiralIntensity()) + 1;
        Game_InfoProvider::SetSpiralUnlockLevel(std::max(Game_InfoProvider::SpiralUnlockLevel(), reached));
    }

    for (Game_ControllIndicator* orb : {rightControllerIndicator, leftControllerIndicator})
        if (orb) orb->gameObject()->SetActive(false);
    SetPointer(false);
    theTargetSceneToLoad = m_GameOverScene;
    SongFinishedCorrectly = true;
    // The end text stays up for 3 seconds before the fade begins. If a load has started by then,
    // DoFadeInGameOverQuick does nothing.
    Invoke([this] { DoFadeInGameOverQuick(); }, 3.0f);
}

void GameControlManager::DoFadeInGameOverQuick()
{
    if (onLoadOperation) return;
    onLoadOperation = true;
    theTargetSceneToLoad = m_GameOverScene;
    // Practice and experience stages skip the game-over scene and go back to the selected main
    // stage, or to the menu when no stage name is found.
    if (inputs().PracticeMode || IsExperienceStage()) {
        std::string stage;
        if (OrvexsFinder::s_instance) stage = OrvexsFinder::s_instance->GetCurrentMainStageSelected();
        theTargetSceneToLoad = stage.empty() ? m_MenuScene : stage;
    }
    // The target scene is settled before the fade starts. Without an overlay nothing more happens
    // here.
    if (m_fadeOutOverlay) m_fadeOutOverlay->DoFadeIn();
}

}  // namespace orvex
