// The menu's way into the generated tutorial: the tutorial chart on the first
// stage, its flags set for the stage to find.
#include "charts/DirectPlay.h"
#include "charts/Game_Track.h"
#include "charts/OrvexsFinder.h"
#include "state/Game_InfoProvider.h"
#include "state/SpinSettings.h"

namespace orvex {

bool DirectPlay::PlayTutorial(int type)
{
    OrvexsFinder* finder = OrvexsFinder::s_instance;
    std::shared_ptr<Chart> chart = finder ? finder->TutorialOrvex() : nullptr;
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!chart || !info || finder->stageScenes.empty()) return false;
    Game_InfoProvider::SetRotationModeEnabled(RotationMode::NONE);
    Game_InfoProvider::SetCurrentSpiralIntensity(SpiralIntensity::None);
    info->PlayDifficulty = info->CurrentDifficulty = TrackDifficulty::Easy;
    info->IsCustomStage = false;
    // No leaderboard: a tutorial is never uploaded.
    Game_Track* track = BuildTrack(*chart, TrackDifficulty::Easy, true);
    track->m_defaultScene = finder->stageScenes.front();
    track->m_difficulty = TrackDifficulty::Easy;
    Game_InfoProvider::TutorialMode = true;
    Game_InfoProvider::TutorialType = type == 2   ? Game_InfoProvider::TType::Force
                                      : type == 1 ? Game_InfoProvider::TType::Rhythm
                                                  : Game_InfoProvider::TType::Basic;
    HandOver(*track);
    return true;
}

}  // namespace orvex
