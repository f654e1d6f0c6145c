/*
 * Follows a play while it runs, gathers what happened into one static PlayOutcome and, if asked,
 * prints it line by line. InstallPlayReport must come first: it clears the shared state, then
 * hooks Progress to the end of each frame and Results to the loading of the score scene. Progress
 * polls the stage driver and detects changes by comparing with the flags and numbers the last
 * frame left behind. Results runs when the stage is over, so wall counts, modifiers and the spiral
 * flag must have been stored by then. A caller reads the record through LastPlayOutcome.
 */
#include "app/PlayReport.h"

#include "app/LaunchOptions.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/util/NumberText.h"
#include "modes/spiral/PipeRotationByHeadset.h"
#include "notes/Game_ScoreManager.h"
#include "notes/Game_ScoreSceneController.h"
#include "play/ActiveModifiers.h"
#include "play/GameControlManager.h"
#include "play/TrackController.h"
#include "play/TutorialManager.h"
#include "state/CurrentSongState.h"
#include "state/InfoProviderSession.h"
#include "state/ModifierSelection.h"
#include "state/PlayInputs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace orvex {

namespace {
// The ten-second step of the last progress line. -1 matches no step of a running song, so the next
// playing frame prints a line.
int s_lastReported = -1;
// Gates the printing only: the outcome is recorded either way.
bool s_print = true;
bool s_modifiersReported = false;
// Song seconds played at the last frame before the play failed out: the
// slow motion that follows runs the song clock on (and back) before the
// game-over menu opens.
float s_lastPlayed = 0;
// Latches the first failed-out frame, so that gameOverAt is taken once and the frames after it
// cannot overwrite it.
bool s_gameOverSeen = false;
// What the last frame showed of a pause: the menu open, counting down.
bool s_wasPaused = false, s_wasCounting = false;
// The play was spiral play (its unlock level goes into the results).
bool s_spiralPlay = false;
PlayOutcome s_outcome;
// The clock watch: the driver and its song time at the last playing frame,
// frames seen, and the frame of the first progress line.
const GameControlManager* s_clockDriver = nullptr;
float s_lastClock = 0;
// s_frames counts every call of Progress, paused frames included. s_firstLineFrame stays -1 until
// a progress line has been reported.
std::int64_t s_frames = 0, s_firstLineFrame = -1;

// The song clock only goes forward, and the audio keeps within the clock's
// snap distance of it. A practice start (a jump there, or a loop or a failed
// run going back to it) is the one way back.
void WatchClock(const GameControlManager& driver, const TrackController& track)
{
    const float clock = driver.PlayTime();
    // The last clock is from the last playing frame, not simply the last frame, so a step back
    // made during a pause is still found on resuming. A different driver has nothing to compare
    // with.
    if (&driver == s_clockDriver && clock < s_lastClock) {
        const PlayInputs& in = driver.inputs();
        const float start = static_cast<float>(in.PracticeTimeToStart) + driver.practiceStartOffset;
        // The window around the start widens with the offset. With a start at 30 s and an offset
        // of 2 s, start is 32 and the tolerance 3, so a step back to anywhere between 29 and 35 s
        // is accepted; one to 20 s is counted.
        const bool practiceStart = in.PracticeMode && std::fabs(clock - start) < 1 + driver.practiceStartOffset;
        if (!practiceStart) ++s_outcome.clockBackSteps;
    }
    s_clockDriver = &driver;
    // Taken over even after a step back, so one jump counts once and not again on each frame until
    // the clock has caught up.
    s_lastClock = clock;
    const engine::AudioSource* song = track.Song();
    if (song && song->isPlaying() && song->clip() && song->clip()->frequency() > 0) {
        // Sample position over sample rate gives seconds, and StartOffset is in milliseconds. For
        // example 96000 samples at 48000 Hz with an offset of 500 make 2.5 s; against a clock of
        // 2.52 the drift is 0.02 s. The frequency check above keeps the division from zero.
        const float audio = static_cast<float>(song->timeSamples()) / static_cast<float>(song->clip()->frequency()) +
                            track.StartOffset / 1000;
        s_outcome.maxAudioDrift = std::max(s_outcome.maxAudioDrift, std::fabs(audio - clock));
    }
    // SongProgressOnSeconds counts down, so zero or less means the song has run out. A negative
    // songFrames means not yet measured: the count from the first progress line to the song's end
    // is taken once.
    if (s_firstLineFrame >= 0 && s_outcome.songFrames < 0 && track.SongProgressOnSeconds() <= 0) {
        s_outcome.songFrames = s_frames - s_firstLineFrame;
        s_outcome.songLength = track.TrackDuration;
    }
}

// The values go to printf as C variadic arguments: a std::string must be passed as c_str(), and
// each format must match its argument's type. They are evaluated even when printing is off. The
// flush makes each line appear at once when the output goes to a pipe or file.
void Say(const char* format, auto... values)
{
    if (!s_print) return;
    std::printf(format, values...);
    std::fflush(stdout);
}

std::string Joined(const std::vector<std::string>& labels)
{
    std::string text;
    for (const std::string& label : labels) text += (text.empty() ? "" : ", ") + label;
    return text.empty() ? "none" : text;
}

// Cuts fractions off rather than rounding: 125.9 gives "2:05". Zero, negative and NaN all give
// "0:00", and minutes run on past 59.
std::string Clock(float seconds)
{
    const int s = seconds > 0 ? static_cast<int>(seconds) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    return text;
}

// The tutorial's phases as they end: passed, or failed and played again.
void WatchTutorial()
{
    TutorialManager* tutorial = TutorialManager::s_instance;
    // Called every frame but attaches once per tutorial: the callback it sets is itself the mark
    // that the work is done. A new TutorialManager with an empty callback is picked up in the same
    // way.
    if (!tutorial || tutorial->onPhaseEnded || !tutorial->initialized) return;
    // Indexed by the value of TutorialType, so the order and number of names must follow that
    // enum.
    static constexpr const char* TYPES[] = {"basic course", "rhythm drill", "force drill"};
    Say("orvex: tutorial: %s\n", TYPES[static_cast<int>(tutorial->TutorialType)]);
    tutorial->onPhaseEnded = [](int phase, bool failed) {
        if (failed)
            ++s_outcome.tutorialRepeats;
        else
            ++s_outcome.tutorialPassed;
        Say("orvex: tutorial phase %d %s\n", phase, failed ? "failed: repeated" : "passed");
    };
}

// A practice run ends back in the menu room, with no results scene: what it
// showed as its song ended is its result, and the song's best stays as it was.
void PracticeOver(const GameControlManager& driver)
{
    PlayOutcome& o = s_outcome;
    // Set first, because Progress tests it: SongFinishedCorrectly may stay true for many frames,
    // and the result must be taken only once.
    o.practiceOver = true;
    const Game_ScoreManager* score = Game_ScoreManager::s_instance;
    o.score = score ? score->Score() : 0;
    o.longestCombo = score ? score->MaxCombo() : 0;
    o.notesHit = score ? score->NotesCompleted() : 0.0f;
    o.notesTotal = driver.trackController ? driver.trackController->TotalNotes() : 0.0f;
    // The hit totals are static, so they can be read even when there is no score manager and the
    // numbers above fall back to zero.
    const PlayHitTotals& hits = Game_ScoreManager::CurrentPlayTotals;
    o.perfect = hits.TotalPerfectNotes;
    o.good = hits.TotalNormalNotes;
    o.bad = hits.TotalBadNotes;
    // One lookup fills both fields, as a practice run leaves the best score unchanged.
    if (CurrentSongState* info = CurrentSongState::Current())
        o.bestScore = o.previousBest = info->GetHighScoreByTrackName(info->TrackName, info->Author, info->IsCustomSong);
    Say("orvex: practice over  score %s  notes hit %s/%s  perfect %d  good %d  bad %d\n",
        engine::text::formatNumber(static_cast<std::int64_t>(o.score)).c_str(),
        engine::text::toString(o.notesHit).c_str(), engine::text::toString(o.notesTotal).c_str(), o.perfect, o.good,
        o.bad);
    Say("orvex:   walls passed %d  hit %d\n", o.wallsPassed, o.wallsHit);
    Say("orvex:   best score %s (a practice score is not kept)\n",
        engine::text::formatNumber(static_cast<std::int64_t>(o.bestScore)).c_str());
}

// Runs at the end of every frame. The order matters: practice end, tutorial, game over and pauses
// are looked at before the early returns below, since they can occur while the song is not
// playing. Only a frame of normal play gets as far as the clock watch and the progress line.
void Progress()
{
    ++s_frames;
    GameControlManager* driver = GameControlManager::s_instance;
    if (driver && driver->inputs().PracticeMode) {
        s_outcome.practice = true;
        if (driver->SongFinishedCorrectly && !s_outcome.practiceOver) PracticeOver(*driver);
    }
    WatchTutorial();
    if (driver && driver->isOnGameOver && !s_gameOverSeen) {
        s_gameOverSeen = true;
        // s_lastPlayed is not updated once isOnGameOver is set, so it still holds the song time of
        // the last good frame. A play that failed at 83.4 s is reported at 1:23 however far the
        // slow motion runs on.
        s_outcome.gameOverAt = s_lastPlayed;
    }
    // A failed-out play stops in the game-over page of the pause menu, where
    // the player chooses to leave.
    if (driver && driver->isOnGameOver && driver->IsPaused() && driver->trackController && !s_outcome.gameOver) {
        Game_ScoreManager* score = Game_ScoreManager::s_instance;
        s_outcome.gameOver = true;
        s_outcome.score = score ? score->Score() : 0;
        s_outcome.notesHit = score ? score->NotesCompleted() : 0.0f;
        s_outcome.notesTotal = driver->trackController->TotalNotes();
        Say("orvex: game over at %s  score %d  notes %s/%s\n", Clock(s_outcome.gameOverAt).c_str(), s_outcome.score,
            engine::text::toString(s_outcome.notesHit).c_str(), engine::text::toString(s_outcome.notesTotal).c_str());
        return;
    }
    if (driver && driver->trackController && !driver->isOnGameOver) {
        const TrackController& t = *driver->trackController;
        // The tutorial's song loops: its own play time says where it is.
        const std::string at =
            Clock(driver->tutorialManager ? driver->PlayTime() : t.TrackDuration - t.SongProgressOnSeconds());
        const bool paused = driver->IsPaused();
        // Excludes both the open menu and running play, so each state change shows as a single
        // edge: a pause is counted on its first frame, and "resumed" is printed on the first
        // playing frame straight after a count-down. Pausing again during a count-down counts as
        // another pause.
        const bool counting = !paused && driver->isCounterDown && !driver->isPlaying;
        if (paused && !s_wasPaused) {
            ++s_outcome.pauses;
            Say("orvex: paused at %s\n", at.c_str());
        }
        if (counting && !s_wasCounting) Say("orvex: count-down from %d\n", driver->m_CounterTime);
        if (s_wasCounting && driver->isPlaying) Say("orvex: resumed at %s\n", at.c_str());
        s_wasPaused = paused;
        s_wasCounting = counting;
    }
    if (driver) {
        // Latched, because Results asks this after the stage and does not look at the driver. The
        // wall and spin numbers below are copied each frame for the same reason.
        if (driver->spiralMode) s_spiralPlay = true;
        s_outcome.wallsPassed = driver->wallsPassed;
        s_outcome.wallsHit = driver->wallContacts;
        if (driver->SpinModeEnabled()) {
            const auto& spin = driver->spin;
            s_outcome.spinTurns = spin.eventsPlayed;
            s_outcome.spinYaw = spin.spinOverride;
            // Exact comparison is meant literally: the turn is at rest only when both yaws equal
            // their targets and the tilt is exactly zero, not merely close.
            s_outcome.spinAtRest = spin.spinOverride == spin.targetSpinOverride &&
                                   spin.delayedSpinOverride == spin.delayedTargetSpinOverride &&
                                   spin.spinOverrideVertical == 0;
        }
    }
    if (!driver || !driver->isPlaying || !driver->trackController) {
        // A stop without a count-down forgets the last step, so play that resumes within the same
        // ten seconds prints a fresh line. During a count-down the step is left as it is.
        if (!driver || !driver->isCounterDown) s_lastReported = -1;
        return;
    }
    // The game-over slow-down winds the song back a little: a line from
    // then would show the clock running backwards.
    if (driver->isOnGameOver) return;
    // The tutorial's song loops and its modifiers are off: its phases say how it goes.
    if (driver->tutorialManager) return;
    WatchClock(*driver, *driver->trackController);
    // Once per install, on the first frame of normal play, when the track controller is there to
    // tell which difficulty is really played.
    if (!s_modifiersReported) {
        s_modifiersReported = true;
        TrackDifficulty played = driver->trackController->TrackDifficulty;
        if (played == TrackDifficulty::NONE) played = TrackDifficulty::Easy;  // what the track plays then
        s_outcome.difficulty = TrackDifficultyName(played);
        if (auto asked = AskedDifficulty(); asked && *asked != played)
            Say("orvex: '%s' has no %s chart; playing %s\n", driver->inputs().name.c_str(),
                std::string(TrackDifficultyName(*asked)).c_str(), s_outcome.difficulty.c_str());
        s_outcome.modifiers = ActiveModifierReport::From(driver->CurrentModifierInput()).labels;
        Say("orvex: modifiers %s\n", Joined(s_outcome.modifiers).c_str());
    }
    const TrackController& track = *driver->trackController;
    const float played = track.TrackDuration - track.SongProgressOnSeconds();
    s_lastPlayed = played;
    // A line for each ten seconds of song: 19.9 s is step 1, 20.0 s is step 2, and 23 s adds
    // nothing. The test is for a different step, not a higher one, so a practice loop going back
    // reports its place again.
    const int step = static_cast<int>(played / 10);
    if (step == s_lastReported) return;
    s_lastReported = step;
    s_outcome.progressLines.push_back(played);
    if (s_firstLineFrame < 0) s_firstLineFrame = s_frames;
    Game_ScoreManager* score = Game_ScoreManager::s_instance;
    std::string turns;
    // Spiral play comes first, as it shows the pipe's angle beside its target. The target is the
    // negated delayed yaw: a yaw of 30 means a pipe target of -30.
    if (driver->spiralMode && Spiral::PipeRotationByHeadset::s_instance)
        turns = "  turns " + std::to_string(driver->spin.eventsPlayed) + "  pipe " +
                std::to_string(static_cast<int>(std::lround(Spiral::PipeRotationByHeadset::s_instance->pipeAngle))) +
                " (target " + std::to_string(static_cast<int>(std::lround(-driver->spin.delayedSpinOverride))) + ")";
    else if (driver->SpinModeEnabled())
        turns = "  turns " + std::to_string(driver->spin.eventsPlayed) + "  yaw " +
                std::to_string(static_cast<int>(std::lround(driver->spin.spinOverride)));
    Say("orvex: playing %s / %s  score %d  combo %d  notes %s/%s%s\n", Clock(played).c_str(),
        Clock(track.TrackDuration).c_str(), score ? score->Score() : 0, score ? score->currentCombo : 0,
        engine::text::toString(score ? score->NotesCompleted() : 0.0f).c_str(),
        engine::text::toString(track.TotalNotes()).c_str(), turns.c_str());
}

// Takes the final numbers from CurrentSongState, overwriting those of the stage. Without that
// state it returns early and reachedResults is left unset.
void Results()
{
    CurrentSongState* info = CurrentSongState::Current();
    if (!info) return;
    PlayOutcome& o = s_outcome;
    o.reachedResults = true;
    o.score = info->CurrentScore;
    o.longestCombo = info->CurrentCombo;
    // A stored multiplier below 1 is reported as 6.
    o.maxMultiplier = info->MaxMultiplier < 1 ? 6 : info->MaxMultiplier;
    o.notesHit = info->NotesComplete;
    o.notesTotal = info->NotesTotal;
    const PlayHitTotals& hits = Game_ScoreManager::CurrentPlayTotals;
    o.perfect = hits.TotalPerfectNotes;
    o.good = hits.TotalNormalNotes;
    o.bad = hits.TotalBadNotes;
    o.bestScore = info->GetHighScoreByTrackName(info->TrackName, info->Author, info->IsCustomSong);
    o.previousBest = info->LastHightScore;
    const float total = o.notesTotal;
    // Shares are of all the notes in the song, not of those hit: 50 perfect out of 200 is worked
    // out from 50 and 200 even if only 100 were hit.
    auto share = [total](int count) { return Game_ScoreSceneController::Percent(static_cast<float>(count), total); };
    Say("orvex: results %s - %s (%s)\n", info->Author.c_str(), info->TrackName.c_str(),
        std::string(TrackDifficultyName(InfoProviderSession::Current()->CurrentDifficulty)).c_str());
    Say("orvex:   score %s  longest combo %d  multiplier %dX\n",
        engine::text::formatNumber(static_cast<std::int64_t>(o.score)).c_str(), o.longestCombo, o.maxMultiplier);
    Say("orvex:   notes hit %s/%s  perfect %d (%s)  good %d (%s)  bad %d (%s)\n",
        engine::text::toString(o.notesHit).c_str(), engine::text::toString(total).c_str(), o.perfect,
        share(o.perfect).c_str(), o.good, share(o.good).c_str(), o.bad, share(o.bad).c_str());
    Say("orvex:   walls passed %d  hit %d\n", o.wallsPassed, o.wallsHit);
    o.specialsCompleted = info->SpecialsCompleted;
    o.specialsTotal = info->SpecialTotals;
    Say("orvex:   special sections completed %d/%d\n", o.specialsCompleted, o.specialsTotal);
    Say("orvex:   best score %s (before this play %s)\n",
        engine::text::formatNumber(static_cast<std::int64_t>(o.bestScore)).c_str(),
        engine::text::formatNumber(static_cast<std::int64_t>(o.previousBest)).c_str());
    if (s_spiralPlay) {
        o.spiralUnlockLevel = ModifierSelection::SpiralUnlockLevel();
        Say("orvex:   spiral unlock level %d\n", o.spiralUnlockLevel);
    }
}
}  // namespace

void InstallPlayReport(bool print)
{
    s_print = print;
    s_lastReported = -1;
    s_modifiersReported = false;
    s_lastPlayed = 0;
    s_gameOverSeen = false;
    s_wasPaused = s_wasCounting = false;
    s_spiralPlay = false;
    s_outcome = {};
    s_clockDriver = nullptr;
    s_lastClock = 0;
    s_frames = 0;
    s_firstLineFrame = -1;
    engine::SceneManager::sceneLoaded().Add([](engine::Scene scene, engine::LoadSceneMode) {
        s_outcome.lastScene = scene.name();
        // Comparing pointers would not be enough, since a new driver can be given the address of
        // the old one.
        s_clockDriver = nullptr;  // a reloaded stage starts its own clock
        if (scene.name() == Game_ScoreSceneController::SCENE) Results();
    });
    engine::Runtime::AddHook(engine::FramePhase::EndOfFrame, Progress);
}

// Refers to the live record, which goes on changing each frame and is cleared by the next
// InstallPlayReport. Copy it to keep a result.
const PlayOutcome& LastPlayOutcome() { return s_outcome; }

// The seconds are frames over rate, not time on the wall: 7200 frames at 72 Hz are 100 s. hz must
// not be zero.
void ReportRunLimit(std::int64_t frames, double hz)
{
    s_outcome.stoppedAtLimit = true;
    Say("orvex: stopped at the run's limit: %lld frames, %s s of frame time\n", static_cast<long long>(frames),
        engine::text::toString(static_cast<float>(static_cast<double>(frames) / hz)).c_str());
}

// Prints through printf, which must not be called inside a signal handler: call this from ordinary
// code once the handler has returned.
void ReportRunSignal(const char* signal, std::int64_t frames, double hz)
{
    s_outcome.stoppedBySignal = true;
    Say("orvex: stopped by %s after %lld frames, %s s of frame time\n", signal, static_cast<long long>(frames),
        engine::text::toString(static_cast<float>(static_cast<double>(frames) / hz)).c_str());
}

}  // namespace orvex
