// The menu's way into the generated tutorial: the tutorial chart on the first
// stage, its flags set for the stage to find.
#include "charts/DirectPlay.h"
#include "charts/Game_Track.h"
#include "charts/OrvexsFinder.h"
#include "state/CurrentSongState.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "state/SpinSettings.h"

namespace orvex {

bool DirectPlay::PlayTutorial(int type)
{
    OrvexsFinder* finder = OrvexsFinder::s_instance;
    std::shared_ptr<Chart> chart = finder ? finder->TutorialOrvex() : nullptr;
    CurrentSongState* song = CurrentSongState::Current();
    if (!chart || !song || finder->stageScenes.empty()) return false;
    ModifierSelection::SetRotationModeEnabled(RotationMode::NONE);
    ModifierSelection::SetCurrentSpiralIntensity(SpiralIntensity::None);
    song->PlayDifficulty = InfoProviderSession::Current()->CurrentDifficulty = TrackDifficulty::Easy;
    song->IsCustomStage = false;
    // No leaderboard: a tutorial is never uploaded.
    Game_Track* track = BuildTrack(*chart, TrackDifficulty::Easy, true);
    track->m_defaultScene = finder->stageScenes.front();
    track->m_difficulty = TrackDifficulty::Easy;
    InfoProviderStatics::TutorialMode = true;
    InfoProviderStatics::TutorialType = type == 2   ? InfoProviderStatics::TType::Force
                                        : type == 1 ? InfoProviderStatics::TType::Rhythm
                                                    : InfoProviderStatics::TType::Basic;
    HandOver(*track);
    return true;
}

}  // namespace orvex
