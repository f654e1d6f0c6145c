#include "app/PlayReport.h"

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/util/NumberText.h"
#include "notes/Game_ScoreManager.h"
#include "notes/Game_ScoreSceneController.h"
#include "play/GameControlManager.h"
#include "play/TrackController.h"
#include "shell/Game_InfoProvider.h"

#include <cstdio>

namespace orvex {

namespace {
int s_lastReported = -1;

std::string Clock(float seconds)
{
    const int s = seconds > 0 ? static_cast<int>(seconds) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    return text;
}

void Progress()
{
    GameControlManager* driver = GameControlManager::s_instance;
    // A failed-out play stops in the game-over pause menu, which waits for a
    // player's choice: report it and end the run rather than wait for ever.
    if (driver && driver->isOnGameOver && driver->pauseMenuOpen && driver->trackController) {
        Game_ScoreManager* score = Game_ScoreManager::s_instance;
        std::printf("orvex: game over at %s  score %d  notes %s/%s\n",
                    Clock(driver->trackController->TrackDuration - driver->trackController->SongProgressOnSeconds()).c_str(),
                    score ? score->Score() : 0, engine::text::toString(score ? score->NotesCompleted() : 0.0f).c_str(),
                    engine::text::toString(driver->trackController->TotalNotes()).c_str());
        std::fflush(stdout);
        engine::Application::Quit();
        return;
    }
    if (!driver || !driver->isPlaying || !driver->trackController) {
        s_lastReported = -1;
        return;
    }
    const TrackController& track = *driver->trackController;
    const float played = track.TrackDuration - track.SongProgressOnSeconds();
    const int step = static_cast<int>(played / 10);
    if (step == s_lastReported) return;
    s_lastReported = step;
    Game_ScoreManager* score = Game_ScoreManager::s_instance;
    std::printf("orvex: playing %s / %s  score %d  combo %d  notes %s/%s\n", Clock(played).c_str(),
                Clock(track.TrackDuration).c_str(), score ? score->Score() : 0, score ? score->currentCombo : 0,
                engine::text::toString(score ? score->NotesCompleted() : 0.0f).c_str(),
                engine::text::toString(track.TotalNotes()).c_str());
    std::fflush(stdout);
}

void Results()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) return;
    const float total = info->NotesTotal;
    std::printf("orvex: results %s - %s (%s)\n", info->Author.c_str(), info->TrackName.c_str(),
                std::string(TrackDifficultyName(info->CurrentDifficulty)).c_str());
    std::printf("orvex:   score %s  longest combo %d  multiplier %dX\n",
                engine::text::formatNumber(static_cast<std::int64_t>(info->CurrentScore)).c_str(), info->CurrentCombo,
                info->MaxMultiplier < 1 ? 6 : info->MaxMultiplier);
    std::printf("orvex:   notes hit %s/%s  perfect %d (%s)  good %d (%s)  bad %d (%s)\n",
                engine::text::toString(info->NotesComplete).c_str(), engine::text::toString(total).c_str(),
                info->TotalPerfectNotes,
                Game_ScoreSceneController::Percent(static_cast<float>(info->TotalPerfectNotes), total).c_str(),
                info->TotalNormalNotes,
                Game_ScoreSceneController::Percent(static_cast<float>(info->TotalNormalNotes), total).c_str(),
                info->TotalBadNotes,
                Game_ScoreSceneController::Percent(static_cast<float>(info->TotalBadNotes), total).c_str());
    std::printf("orvex:   best score %s (before this play %s)\n",
                engine::text::formatNumber(static_cast<std::int64_t>(
                    info->GetHighScoreByTrackName(info->TrackName, info->Author, info->IsCustomSong))).c_str(),
                engine::text::formatNumber(static_cast<std::int64_t>(info->LastHightScore)).c_str());
    std::fflush(stdout);
}
}  // namespace

void InstallPlayReport()
{
    engine::SceneManager::sceneLoaded().Add([](engine::Scene scene, engine::LoadSceneMode) {
        if (scene.name() == Game_ScoreSceneController::SCENE) Results();
    });
    engine::Runtime::AddHook(engine::FramePhase::EndOfFrame, Progress, 0, true);
}

}  // namespace orvex
