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
#include "play/HitsAndFails.h"
#include "play/PauseControls.h"
#include "play/TrackController.h"
#include "play/TutorialManager.h"
#include "powerups/PowerupManager.h"
#include "rig/Util_HitSFXSource.h"
#include "rig/bhaptics/OrvexBhapticsManager.h"
#include "stages/ReactionsController.h"
#include "stages/Util_StageInteractions.h"
#include "state/AnalyticsSend.h"
#include "state/CurrentSongState.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "state/PauseMenuView.h"
#include "state/PlayInputs.h"
#include "state/SceneFade.h"
#include "state/SessionPlayerState.h"

namespace orvex {

namespace {

// Turns the reports of notes and walls into life, score and the end of the play. A hit may heal,
// scores and asks for a platform flash; a miss adds to one of two fail counts, whose sum is held
// against the limit and can lead to a bail-out, a practice reset or a fail-out. A song that
// reaches its end loops in practice or goes through GameOver to the closing fade. Three flags keep
// these paths from running twice: isOnGameOver marks a fail-out, onGameOver the song's end and
// onLoadOperation the fade that has begun.
TrackDifficulty CurrentTrackDifficulty(const GameControlManager& d)
{
    return d.trackController ? d.trackController->TrackDifficulty : TrackDifficulty::Normal;
}

void SendPlayResult(const GameControlManager& d, bool bailedOut)
{
    const PlayInputs& in = d.inputs();
    SendAnalyticsEvent("song_play_result", {{"song_name", in.name + " by " + in.author},
                                            {"practice_mode", in.PracticeMode},
                                            {"difficulty", std::string(TrackDifficultyName(CurrentTrackDifficulty(d)))},
                                            {"IsCustomSong", in.IsCustomSong},
                                            {"play_result", bailedOut ? "No fail mode bailed out" : "game over"}});
}

// The steps of failing out shared by the fail limit and a forced game over:
// the song stops, the game-over sound and the slow motion run, notes and score hide.
void StopForFailOut(GameControlManager& d)
{
    // Set before DoSlowMotionIn, whose completion reads it to decide on the restart and can run
    // inside that very call when there is no song.
    d.isOnGameOver = true;
    ++d.failOutCount;
    if (d.trackController) d.trackController->Stop();
    d.PlaySpecialClip(d.m_GameOverClip, DisplayAndAudioOptions::GameOverVol());
    if (InfoProviderSettings::BHapticsEnabled()) d.OrvexBHapticsManager()->TriggerGameOver();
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

bool HitsAndFails::TamselMode() const { return g.hasStateObject() && g.inputs().modifiers.TamselMode; }

// Worked out from the flags at each call, so bailing out or a changed modifier counts from the
// next call on. The life bar divides by this value as well.
float HitsAndFails::GetMaxFailsAllowed() const
{
    return FailRules::MaxFailsAllowed(g.bailedOut, g.SuddenDeath(), g.TamselMode(), g.notLoseThrehold[0]);
}

void HitsAndFails::OnScore(const HitResult& hit)
{
    // A hook that is set replaces the whole default path: no healing, score, flash or multiplier
    // effect follows here.
    if (g.outcomes.OnScore) {
        g.outcomes.OnScore(hit);
        return;
    }
    Game_ScoreManager* score = Game_ScoreManager::s_instance;
    if (g.SuddenDeath() == 0) {
        // An empty step means that this hit heals nothing.
        const auto step = FailRules::HealStep(CurrentTrackDifficulty(g), InfoProviderStatics::s_instance != nullptr);
        // Notes and walls heal apart, each by the full step. With a step of -0.5, 2 note fails and
        // 1 wall fail become 1.5 and 0.5 if both may heal, so a limit of 10 moves the bar's value
        // from 0.3 to 0.2.
        for (float* count : {&g.TotalFailNotes, &g.TotalFailWalls}) {
            FailRules::HealInput in{
                0, *count, score ? score->currentCombo : 0, g.bailedOut, g.IsExperienceStage(), g.TamselMode()};
            if (!step || !FailRules::CanHeal(in)) continue;
            *count += *step;  // no clamp: a count may end just below 0, which the bar shows as full
            LifeBarHelper::SetScalePercent((g.TotalFailNotes + g.TotalFailWalls) / g.GetMaxFailsAllowed());
        }
    }

    // Comes after the healing, which is therefore judged on the combo before this hit, and before
    // the multiplier test below, which needs the value with this hit in it.
    if (score) score->UpdateScore(hit);

    // A special section outranks the hand: inside one, both hands flash the section's colour.
    if (g.isOnSpecialMode)
        g.lastPlatformFlashColor =
            g.isType2Special ? g.m_TwoHandSpecialIndicatorColor : g.m_OneHandSpecialIndicatorColor;
    else if (hit.hand == HitHand::Right)
        g.lastPlatformFlashColor = g.m_defaultIndicatorColorRight;
    else
        g.lastPlatformFlashColor = g.m_defaultIndicatorColorLeft;
    g.DoPlatformColorsSingle(g.lastPlatformFlashColor);

    // The stage's lights wake with the first hit of the play, each in one of the hands' colours.
    if (!g.firstNoteHit) Util_StageInteractions::PlayAllInteractions(engine::Color::black);
    // Set after the test above, so later hits find it true and do not wake the lights again.
    g.firstNoteHit = true;

    if (g.PowerupModeActive() || !score) return;
    // wasRewardPlayed makes this act on the change, not on every hit. For multipliers 4, 6, 6, 4,
    // 6 the effect shows at the second, hides at the fourth and shows again at the fifth. On an
    // experience stage the flag still follows the multiplier, but the effect and the clip are left
    // out.
    if (score->TotalMultiplier() == 6) {
        if (!g.wasRewardPlayed) {
            g.wasRewardPlayed = true;
            if (!g.IsExperienceStage()) {
                score->Show6XEffect();
                g.PlaySpecialClip(Util_HitSFXSource::RewardClip(), DisplayAndAudioOptions::x6NotifVol());
            }
        }
    } else if (g.wasRewardPlayed) {
        g.wasRewardPlayed = false;
        score->Hide6XEffect();
    }
}

void HitsAndFails::OnComboBreak(const HitMiss& miss)
{
    if (g.outcomes.OnComboBreak) {
        g.outcomes.OnComboBreak(miss);
        return;
    }
    // A miss flagged handsApart does not fail the tutorial's phase, though it is still counted
    // below.
    if (g.tutorialMode && g.tutorialManager && !miss.handsApart) g.tutorialManager->FailPhase();
    // In this mode the miss ends here: no count rises, the combo holds and a special section goes
    // on.
    if (g.isOnNotFailMode) return;
    if (miss.noteMissed) {
        g.TotalFailNotes += 1;
        if (Game_ScoreManager::s_instance) Game_ScoreManager::s_instance->BreakCombo(false, false);
        if (g.isOnSpecialMode) g.OnSpecialEnd(true, miss.comboId, false);
    } else {
        // A wall has its own count and leaves the combo and the special section alone. Both counts
        // weigh the same against the limit.
        g.TotalFailWalls += 1;
    }
    if (!g.tutorialMode) g.CheckForGameOverAction();
}

void HitsAndFails::CheckForGameOverAction()
{
    if (g.tutorialMode) return;
    Game_ScoreManager* score = Game_ScoreManager::s_instance;
    // With the fail already used up by a bail-out, or on an experience stage, there is no limit to
    // reach, so the bar is turned off instead of updated.
    if (g.bailedOut || g.IsExperienceStage()) {
        if (score) score->TurOffLivesBar(false);
        return;
    }
    const float total = g.TotalFailNotes + g.TotalFailWalls;
    const auto outcome = FailRules::OnLimit(total, g.GetMaxFailsAllowed(), g.notLoseMode, g.inputs().PracticeMode);
    switch (outcome) {
    case FailRules::Outcome::None: break;
    case FailRules::Outcome::BailOut:
        // Runs before the event is sent, because it sets bailedOut, from which the event takes its
        // play_result text.
        g.BailOut();
        SendPlayResult(g, g.bailedOut);
        break;
    case FailRules::Outcome::PracticeReset:
        g.isOnGameOver = false;
        g.justFailedPractice = true;
        PlayInputs::Current().PracticeFlagForJump = true;
        if (InfoProviderStatics::s_instance) InfoProviderSettings::SetPracticeFlagForJump(true);
        // Cleared before the restart, so the new run begins with no fails and the bar update after
        // the switch shows full life.
        g.TotalFailNotes = g.TotalFailWalls = 0;
        if (score) score->Init();
        g.StartGame(false);
        SendPlayResult(g, g.bailedOut);
        break;
    case FailRules::Outcome::FailOut:
        // Walls still count after failing out; the stop, the sound, the
        // slow motion, the event and the un-pause happen once.
        if (g.isOnGameOver) break;
        // Sets isOnGameOver, which the guard above tests; fails that come later still reach the
        // bar but do not repeat these steps.
        StopForFailOut(g);
        if (ReactionsController* reactions = ReactionsController::GetInstance()) reactions->DoOutAnimation();
        if (PauseMenuView* menu = PauseMenuView::Current(); menu && menu->isPaused) menu->UnPause();
        SendPlayResult(g, g.bailedOut);
        break;
    }
    // Both values are read anew after the switch, since the practice reset clears the counts and
    // the limit depends on bailedOut. The bar takes the share of the limit used up: 3 fails of 12
    // give 0.25, and 0 is full life.
    LifeBarHelper::SetScalePercent((g.TotalFailNotes + g.TotalFailWalls) / g.GetMaxFailsAllowed());
}

void HitsAndFails::BailOut()
{
    if (g.bailedOut) return;
    // Not cleared here, so a second call in the same state returns at once and the record and the
    // score manager are told once.
    g.bailedOut = true;
    if (InfoProviderStatics::s_instance) CurrentSongState::Current()->WasBailedOut = true;
    if (Game_ScoreManager::s_instance) Game_ScoreManager::s_instance->BailOut();
}

// Shares its guard with the fail limit, so whichever comes first runs the stopping steps. Unlike
// the limit, this path plays no stage reaction, does not un-pause and sends no play result.
void HitsAndFails::ForceGameOver()
{
    if (!g.isOnGameOver) StopForFailOut(g);
}

void HitsAndFails::PlaySpecialClip(const std::shared_ptr<engine::AudioClip>& clip, float volume)
{
    if (!g.m_SpecialsAudioSource || !clip) return;
    // All special clips share one source, so a new one cuts off the clip still playing. The volume
    // given is scaled by the effects master: 0.8 with a master of 0.5 plays at 0.4.
    g.m_SpecialsAudioSource->Stop();
    g.m_SpecialsAudioSource->setClip(clip);
    g.m_SpecialsAudioSource->setVolume(volume * DisplayAndAudioOptions::SFXMasterVol());
    g.m_SpecialsAudioSource->Play();
}

// Runs the song's pitch to m_targetPitch and then hands over to DoSlowMotionOut. isInSlowMotion
// stays true over both halves, so a second request during either of them is ignored, as is one
// while nothing is playing.
void HitsAndFails::DoSlowMotionIn()
{
    if (g.isInSlowMotion || !g.isPlaying) return;
    g.isInSlowMotion = true;
    engine::AudioSource* song = g.trackController ? g.trackController->Song() : nullptr;
    auto done = [this] {
        // After a fail-out the restart comes here, at the end of the slow-down, so the player
        // hears the song sink first. The pitch goes back in either case.
        if (g.isOnGameOver) g.StartGame(false);
        g.DoSlowMotionOut();
    };
    // Without a song there is no pitch to run, so the restart and the clearing of the flag happen
    // inside this call.
    if (!song) {
        done();
        return;
    }
    // The stage may be left while the pitch runs: the tween dies with the song or the driver.
    engine::Handle<engine::AudioSource> songAlive(song);
    engine::Handle<GameControlManager> driverAlive(&g);
    engine::Tweens::To([song] { return song->pitch(); }, [song](float p) { song->setPitch(p); }, g.m_targetPitch,
                       g.m_effectDurationInInSeconds)
        .SetTarget(&g)
        .SetLink([songAlive, driverAlive] { return songAlive && driverAlive; })
        .OnComplete(done);
}

void HitsAndFails::DoSlowMotionOut()
{
    if (!g.isInSlowMotion) return;
    engine::AudioSource* song = g.trackController ? g.trackController->Song() : nullptr;
    if (!song) {
        // No tween will run to clear the flag, and left set it would block later slow motions.
        g.isInSlowMotion = false;
        return;
    }
    engine::Handle<engine::AudioSource> songAlive(song);
    engine::Handle<GameControlManager> driverAlive(&g);
    // Starts from the pitch as it stands, and the flag falls when defaultPitch is reached. The
    // setters hold a bare song pointer, which is why the tween is linked to both handles.
    engine::Tweens::To([song] { return song->pitch(); }, [song](float p) { song->setPitch(p); }, g.defaultPitch,
                       g.m_effectDurationOutInSeconds)
        .SetTarget(&g)
        .SetLink([songAlive, driverAlive] { return songAlive && driverAlive; })
        .OnComplete([this] { g.isInSlowMotion = false; });
}

void HitsAndFails::OnMovementCheck(engine::Transform* wallTransform, bool wasFailed)
{
    // A wall can touch the head over many frames; contacts up to and including the cooldown are
    // dropped, so one wall does not cost a fail in each of them.
    if (g.lastWallHitCheck <= GameControlManager::WALL_HIT_COOLDOWN) return;
    g.lastWallHitCheck = 0;  // a contact that does not fail restarts the window too
    if (!wasFailed) return;
    ++g.wallContacts;
    // Set before OnComboBreak, which fails the tutorial's phase, so the reason is in place by
    // then.
    if (g.tutorialMode && g.tutorialManager) g.tutorialManager->SetFailMessage(TutorialFail::Wall);
    // With all flags false this takes the wall branch of OnComboBreak. It goes through the driver,
    // so an outcome hook sees walls too.
    g.OnComboBreak(HitMiss{false, false, -1, false});
    if (g.IsExperienceStage()) return;
    if (InfoProviderStatics::s_instance && DisplayAndAudioOptions::HitObstacleParticle() >= 1) {
        if (engine::GameObject* effect = Util_NoteHitEffectsStack::GetNextEffectOnTheQueue(false, false, true, false)) {
            // Placed before it is activated, so it does not appear first where it was last used.
            // Without a wall transform it stays at its old place.
            if (wallTransform) {
                effect->transform()->SetPosition(wallTransform->position());
                effect->transform()->SetRotation(wallTransform->rotation());
            }
            effect->SetActive(true);
        }
    }
    // OnComboBreak above may just have failed the play out; the wall sound and the buzz then stay
    // silent under the game-over clip.
    if (g.isOnGameOver || g.IsPaused()) return;
    Util_HitSFXSource::PlayFailWallSFX();
    if (InfoProviderSettings::BHapticsEnabled()) {
        // A missing wall or headset counts as the origin. Only x and y are passed on, so depth
        // plays no part in the buzz.
        const engine::Vector3 wall = wallTransform ? wallTransform->position() : engine::Vector3::zero;
        const engine::Vector3 head = g.headset ? g.headset->position() : engine::Vector3::zero;
        g.OrvexBHapticsManager()->TriggerWall(wall.x, wall.y, head.x, head.y);
    }
}

void HitsAndFails::OnTrackEnd() { SongEndReached(); }

void HitsAndFails::SongEndReached()
{
    const PlayInputs& in = g.inputs();
    // The practice loop is looked at first, so a GameOver hook is not called while the song is to
    // loop. In both cases a hook takes the place of the driver's own method.
    if (g.hasStateObject() && in.PracticeMode && in.PracticeLoopEnabled) {
        if (g.outcomes.LoopForSongEnd)
            g.outcomes.LoopForSongEnd();
        else
            g.LoopForSongEnd();
    } else if (g.outcomes.GameOver) {
        g.outcomes.GameOver();
    } else {
        g.GameOver();
    }
}

void HitsAndFails::LoopForSongEnd()
{
    // Tested again because the driver offers this method to callers that have not been through
    // SongEndReached; outside a practice loop it ends the play like any other song.
    if (g.inputs().PracticeMode && g.inputs().PracticeLoopEnabled) {
        if (g.trackController) g.trackController->Pause();
        // The track is paused and the play marked as stopped before the restart sets up the next
        // round.
        g.isPlaying = false;
        g.GameRestartForLoop();
        g.DisableScoreUpload();
        return;
    }
    g.GameOver();
}

void HitsAndFails::GameOver()
{
    // The track's end marker and the end of the audio can both report the same end; the second one
    // stops here, as does one that comes after the fade has begun.
    if (g.onGameOver || g.onLoadOperation) return;
    g.onGameOver = true;
    if (g.inputs().PracticeMode) g.DisableScoreUpload();
    if (GameControlManager::InRoom())
        if (SessionPlayerState* me = SessionPlayerState::Local()) me->currentlyPlaying = false;
    if (g.spin.spinModeEnabled) g.ReturnEmitter();

    Game_ScoreManager* score = Game_ScoreManager::s_instance;
    // Without a track the total is 0, and EndTextIndex decides whether any text fits.
    const float total = g.trackController ? g.trackController->TotalNotes() : 0.0f;
    if (score) {
        if (auto index = FailRules::EndTextIndex(score->notesCompleted, total)) score->ShowEndTextMessage(*index);
    }

    if (g.spiralMode && InfoProviderStatics::s_instance) {
        // Finishing a spiral opens the level after it, and the larger value is kept so that an
        // easier run takes nothing away: intensity 2 reaches 3, but a stored level of 5 stays 5.
        const int reached = static_cast<int>(ModifierSelection::CurrentSpiralIntensity()) + 1;
        ModifierSelection::SetSpiralUnlockLevel(std::max(ModifierSelection::SpiralUnlockLevel(), reached));
    }

    for (Game_ControllIndicator* orb : {g.rightControllerIndicator, g.leftControllerIndicator})
        if (orb) orb->gameObject()->SetActive(false);
    g.m_pauseControls->SetPointer(false);
    g.theTargetSceneToLoad = g.m_GameOverScene;
    g.SongFinishedCorrectly = true;
    // The end text has three seconds before the fade. onGameOver is already set, so further end
    // reports in that time change nothing.
    g.Invoke([this] { g.DoFadeInGameOverQuick(); }, 3.0f);
}

void HitsAndFails::DoFadeInGameOverQuick()
{
    if (g.onLoadOperation) return;
    // Set before the fade begins; from here on both this method and GameOver return at once.
    g.onLoadOperation = true;
    g.theTargetSceneToLoad = g.m_GameOverScene;
    // Practice and experience stages skip the game-over scene and go back to the selected main
    // stage, or to the menu when no stage name is found.
    if (g.inputs().PracticeMode || g.IsExperienceStage()) {
        std::string stage;
        if (OrvexsFinder::s_instance) stage = OrvexsFinder::s_instance->GetCurrentMainStageSelected();
        g.theTargetSceneToLoad = stage.empty() ? g.m_MenuScene : stage;
    }
    if (g.m_fadeOutOverlay) g.m_fadeOutOverlay->DoFadeIn();
}

// ---------------------------------------------------------------- the driver's names

bool GameControlManager::TamselMode() const { return m_hitsAndFails->TamselMode(); }
float GameControlManager::GetMaxFailsAllowed() const { return m_hitsAndFails->GetMaxFailsAllowed(); }
void GameControlManager::OnScore(const HitResult& hit) { m_hitsAndFails->OnScore(hit); }
void GameControlManager::OnComboBreak(const HitMiss& miss) { m_hitsAndFails->OnComboBreak(miss); }
void GameControlManager::CheckForGameOverAction() { m_hitsAndFails->CheckForGameOverAction(); }
void GameControlManager::BailOut() { m_hitsAndFails->BailOut(); }
void GameControlManager::ForceGameOver() { m_hitsAndFails->ForceGameOver(); }
void GameControlManager::PlaySpecialClip(const std::shared_ptr<engine::AudioClip>& clip, float volume)
{
    m_hitsAndFails->PlaySpecialClip(clip, volume);
}
void GameControlManager::DoSlowMotionIn() { m_hitsAndFails->DoSlowMotionIn(); }
void GameControlManager::DoSlowMotionOut() { m_hitsAndFails->DoSlowMotionOut(); }
void GameControlManager::OnMovementCheck(engine::Transform* wallTransform, bool wasFailed)
{
    m_hitsAndFails->OnMovementCheck(wallTransform, wasFailed);
}
void GameControlManager::OnTrackEnd() { m_hitsAndFails->OnTrackEnd(); }
void GameControlManager::LoopForSongEnd() { m_hitsAndFails->LoopForSongEnd(); }
void GameControlManager::GameOver() { m_hitsAndFails->GameOver(); }
void GameControlManager::DoFadeInGameOverQuick() { m_hitsAndFails->DoFadeInGameOverQuick(); }

}  // namespace orvex
