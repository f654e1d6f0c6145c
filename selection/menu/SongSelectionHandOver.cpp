// The hand-over from the song panel to play: the play and practice keys, the
// stage choice, the record given to the play state, and the fade and hub
// load that lead to the stage scene.

#include "selection/menu/SongSelectionManager.h"

#include "charts/Game_Track_Kelvo.h"
#include "charts/OrvexsFinder.h"
#include "charts/PacksProvider.h"
#include "charts/SessionPlayState.h"
#include "charts/SongsProvider.h"
#include "charts/StageCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Random.h"
#include "engine/services/RoomService.h"
#include "engine/ui/RecycledList.h"
#include "selection/PlaylistManagementController.h"
#include "selection/ProfilesManagementController.h"
#include "selection/menu/SongHandOver.h"
#include "state/Game_InfoProvider.h"
#include "state/MenuRoomHooks.h"
#include "state/MenuRoomList.h"
#include "state/SceneFade.h"

#include <stdexcept>

namespace orvex {

namespace {

void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

bool InRoomNow()
{
    const engine::RoomService& service = engine::RoomService::Instance();
    return service.isConnected() && service.inRoom();
}

// Spin is on while a spin amount is chosen. The spin type number cannot tell: it is -1 with no
// spin and 0 for a quarter turn.
bool SpinModeOn()
{
    return Game_InfoProvider::s_instance && Game_InfoProvider::RotationModeEnabled() != RotationMode::NONE;
}
bool SpiralModeOn() { return Game_InfoProvider::s_instance && Game_InfoProvider::SpiralModeEnabled(); }

}  // namespace

// --- keys -----------------------------------------------------------------------------

void SongSelectionManager::SongSelectionPlayButtonAction()
{
    if (!playButtonIsEnable || !selectedGameTrack) return;
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->practiceMode = false;
    UpdateSelectedModifiersFromProfile();
    const bool experienceSong = selectedGameTrack->IsExperience();
    if (InRoomNow()) {
        // The host starts a room's play from the room panel.
        forceStageExperienceOnPlay = false;
        OpenMultiplayerRoomMenu();
        return;
    }
    // A first spiral play shows its notice; the notice's own key plays on.
    if (!experienceSong && MustShowSpiralTutorialPanel()) {
        ShowSpiralTutorialPanel(false);
        return;
    }
    const StageCatalogue* stages = engine::SceneSingletons::Find<StageCatalogue>();
    bool ownStage = false;
    if (stages) {
        const auto& list = stages->ActiveStageList(SpinModeOn(), SpiralModeOn());
        const int i = stages->ActiveStageIndex(SpinModeOn(), SpiralModeOn());
        if (i >= 0 && i < static_cast<int>(list.size()))
            ownStage = list[static_cast<std::size_t>(i)].IsExperience() &&
                       list[static_cast<std::size_t>(i)].BelongToSong(selectedGameTrack->ExperienceTagTarget);
    }
    if (!experienceSong || ownStage) PlaySelectedSong(false);
    else SetActive(ExperiencePrePlayPanel, true);
}

void SongSelectionManager::SongSelectionPracticePanelOpenButtonAction()
{
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) {
        info->practiceMode = true;
        info->practiceFlagForJump = Game_InfoProvider::PracticeTimeToStart() > 0;
        info->practiceFlagForLoop = info->practiceLoopEnabled;
    }
    SetActive(difficultyRow, false);
    SetActive(playButton, false);
    SetActive(practiceButton, false);
    SetActive(practicePanel, true);
}

void SongSelectionManager::SongSelectionPracticePanelCancelButtonAction()
{
    HidePracticePanelButtonsAndPanel();
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->practiceMode = false;
    SetActive(playButton, true);
    SetActive(practiceButton, true);
    PlayPreviewAudio(false);
}

void SongSelectionManager::HidePracticePanelButtonsAndPanel()
{
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) {
        info->practiceFlagForJump = false;
        info->practiceFlagForLoop = false;
    }
    SetActive(difficultyRow, true);
    SetActive(practicePanel, false);
}

void SongSelectionManager::SongSelectionPracticePlayButtonAction()
{
    UpdateSelectedModifiersFromProfile();
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (InRoomNow()) {
        if (info) info->practiceMode = false;
        OpenMultiplayerRoomMenu();
        return;
    }
    // As for play: the notice first, its confirm comes back here.
    if (MustShowSpiralTutorialPanel()) {
        ShowSpiralTutorialPanel(true);
        return;
    }
    if (info) {
        info->practiceMode = true;
        info->practiceFlagForJump = Game_InfoProvider::PracticeTimeToStart() > 0;
        info->practiceFlagForLoop = info->practiceLoopEnabled;
    }
    PlaySelectedSong(true);
}

// --- the hand-over --------------------------------------------------------------------

StageModel SongSelectionManager::ChooseStage()
{
    const StageCatalogue* stages = engine::SceneSingletons::Find<StageCatalogue>();
    if (!stages) throw std::runtime_error("no stage catalogue in the scene");
    const auto& list = stages->ActiveStageList(SpinModeOn(), SpiralModeOn());
    const int n = static_cast<int>(list.size());
    const int i = stages->ActiveStageIndex(SpinModeOn(), SpiralModeOn());
    if (i < 0 || i >= n) throw std::out_of_range("stage index " + std::to_string(i) + " outside the stage list");
    StageModel stage = list[static_cast<std::size_t>(i)];
    IsRandomStage = i == n - 1;
    if (IsRandomStage) {
        // Never the random entry itself, nor an experience stage.
        stage = list[static_cast<std::size_t>(engine::Random::Range(0, n - 1))];
        if (stage.IsExperience()) stage = list[0];
    }
    const std::string& songTag = selectedGameTrack->ExperienceTagTarget;
    const auto experienceStage = [&] {
        StageModel own = stages->GetExperienceStageModelBySongTag(songTag);
        return own.name.empty() ? list[0] : own;
    };
    if (forceStageExperienceOnPlay) stage = experienceStage();
    const bool experienceSong = selectedGameTrack->IsExperience();
    if (experienceSong && stage.IsExperience()) {
        if (InRoomNow() && !(Game_InfoProvider::s_instance && Game_InfoProvider::s_instance->AllowExperienceInMultiplayer))
            stage = list[0];
        else if (!stage.BelongToSong(songTag)) stage = experienceStage();
    } else if (!experienceSong && stage.IsExperience()) {
        stage = list[0];
    }
    return stage;
}

void SongSelectionManager::PlaySelectedSong(bool forcePlay)
{
    if (!selectedGameTrack) return;
    Game_Track_Kelvo& track = *selectedGameTrack;
    if (!forcePlay && !track.SongDataIntilialized) return;
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    MarkPlayStart(info, false, false);
    currentSelectedPanel = HomePanelType::None;

    try {
        TurnPointerOff(selectedPointer);
        const StageModel stage = ChooseStage();
        if (!info) throw std::runtime_error("no process-wide state");
        HandOverSong(*info, track, stage);
        SessionPlayState::RandomStage = IsRandomStage;
        std::string pack = "multiplayer";
        if (PacksProvider* packs = PacksProvider::s_instance) {
            const int remembered = info->orvexSettings ? info->orvexSettings->SongSelected.packIndex : 0;
            const auto& list = packs->PackList();
            pack = remembered >= 0 && remembered < static_cast<int>(list.size())
                       ? list[static_cast<std::size_t>(remembered)].packPanelName
                       : std::string();
        }
        SendSongSelected(*info, track, InRoomNow(), pack, false);
        Game_InfoProvider::NextSceneToLoad = track.m_defaultScene;
        if (!SessionPlayState::IsPlayedThisSession(track.LeaderboardHash))
            SessionPlayState::PlayedCurrentSession.push_back(track.LeaderboardHash);
        info->RandomPlayDifficultyTarget = track.m_difficulty;
    } catch (const std::exception& e) {
        // The hub then leads to the warning scene: a play never hangs in the menu.
        Game_InfoProvider::WriteToLogFile(std::string(STAGE_ERROR) + e.what());
        Game_InfoProvider::NextSceneToLoad = WARNING_SCENE;
    }
    if (InRoomNow()) {
        if (info && info->orvexSettings) info->orvexSettings->OnPartyMode = false;
        // No room event is handled while the scenes change; the next scene's controller resumes the queue.
        engine::RoomService::Instance().SetMessageQueueRunning(false);
    }
    // The store's rich presence is the headset platform's; this build has none.
    StopPreviewAudio();
    if (isOnSceneLoading) return;
    isOnSceneLoading = true;
    RunOutroFade();
}

void SongSelectionManager::RunOutroFade()
{
    try {
        if (!fadeOutro) throw std::runtime_error("no outro fade overlay");
        m_fadeCompleteToken = fadeOutro->FadeComplete.Add([this] { OnFadeOutroComplete(); });
        m_fadeStartToken = fadeOutro->FadeStart.Add([this] { OnFadeOutroStart(); });
        ++fadeOutroStarts;
        fadeOutro->DoFadeIn(-1.0f);
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string(FADE_ERROR) + e.what());
        // Without a fade nothing was preloaded yet: start it, then let it in.
        StartPleloaderOp();
        if (stageSceneLoader) stageSceneLoader->ShowPreloadedScene();
    }
}

void SongSelectionManager::ReestartScene()
{
    if (isOnSceneLoading) return;
    isOnSceneLoading = true;
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->OnChallengePlay = false;
    if (const OrvexsFinder* library = OrvexsFinder::s_instance)
        Game_InfoProvider::NextSceneToLoad = library->GetCurrentMainStageSelected();
    RunOutroFade();
}

void SongSelectionManager::OnFadeOutroStart()
{
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->MuteAllAudio();
    if (fadeOutro && m_fadeStartToken) fadeOutro->FadeStart.Remove(m_fadeStartToken);
    m_fadeStartToken = 0;
}

void SongSelectionManager::OnFadeOutroComplete()
{
    if (fadeOutro && m_fadeCompleteToken) fadeOutro->FadeComplete.Remove(m_fadeCompleteToken);
    m_fadeCompleteToken = 0;
    if (noRenderCamera && headsetCamera) {
        headsetCamera->gameObject()->SetActive(false);
        noRenderCamera->SetActive(true);
    }
    if (NextSceneLoadRoutine) StopCoroutine(NextSceneLoadRoutine);
    NextSceneLoadRoutine = StartCoroutine(AfterFadeWait());
}

engine::Routine SongSelectionManager::AfterFadeWait()
{
    co_await engine::WaitForSeconds{MINI_WAIT_AFTER_FADE};
    ClearScrollListItems();
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (info && info->OnChallengePlay) {
        if (auto& hooks = MenuRoomHooks::Get(); hooks.tryPlaySelectedChallenge) hooks.tryPlaySelectedChallenge();
        NextSceneLoadRoutine = {};
        co_return;
    }
    if (info) info->Save();
    StartPleloaderOp();
    if (stageSceneLoader) stageSceneLoader->ShowPreloadedScene();
    NextSceneLoadRoutine = {};
}

void SongSelectionManager::StartPleloaderOp()
{
    if (isPreloaderStarted || !stageSceneLoader) return;
    isPreloaderStarted = true;
    try {
        stageSceneLoader->StartPreloadOperation(HUB_SCENE);
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string("Error while preloading ") + e.what());
    }
}

void SongSelectionManager::ClearScrollListItems()
{
    // No cell outlives the scene.
    if (SongsProvider* songs = SongsProvider::s_instance) songs->ClearScroolCells();
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance)
        playlists->ClearScroolCells();
    if (ProfilesManagementController* profiles = ProfilesManagementController::s_instance)
        profiles->ClearScroolCells();
    if (multiplayerRoomProvider) multiplayerRoomProvider->ClearScroolCells();
    if (const auto& players = MenuRoomHooks::Get().clearRoomPlayerCells) players();
}

}  // namespace orvex
