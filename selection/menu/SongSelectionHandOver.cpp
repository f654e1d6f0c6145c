// The hand-over from the song panel to play: the play and practice keys, the
// stage choice, the record given to the play state, and the fade and hub
// load that lead to the stage scene.

#include "selection/menu/SongSelectionHandOver.h"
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
#include "selection/menu/MenuChallengeStart.h"
#include "selection/menu/SongHandOver.h"
#include "state/Game_InfoProvider.h"
#include "state/MenuRoomHooks.h"
#include "state/MenuRoomList.h"
#include "state/SceneFade.h"

#include <stdexcept>

namespace orvex {

namespace {

// Ignores a null object, so the callers can switch any optional scene object held by the
// controller without checking it first.
void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

// Both conditions are needed: being connected to the room service without sitting in a room still
// counts as playing alone.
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

void SongSelectionHandOver::SongSelectionPlayButtonAction()
{
    // Nothing happens unless the key is enabled and a song is selected; every later step reads the
    // record without checking it again.
    if (!g.playButtonIsEnable || !g.selectedGameTrack) return;
    // A practice panel opened earlier may have left practice mode on, and a press of this key is
    // always a normal play.
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->practiceMode = false;
    // This runs before any of the branches, so the modifiers are up to date even when the press
    // only leads to the room panel or the spiral notice.
    g.UpdateSelectedModifiersFromProfile();
    const bool experienceSong = g.selectedGameTrack->IsExperience();
    // The room check comes first: in a room this key shows no notice, compares no stage and starts
    // no fade.
    if (InRoomNow()) {
        // The host starts a room's play from the room panel.
        g.forceStageExperienceOnPlay = false;
        g.OpenMultiplayerRoomMenu();
        return;
    }
    // A first spiral play shows its notice; the notice's own key plays on.
    if (!experienceSong && g.MustShowSpiralTutorialPanel()) {
        // The argument tells the two keys apart: false here for a normal play, true from the
        // practice key.
        g.ShowSpiralTutorialPanel(false);
        return;
    }
    const StageCatalogue* stages = engine::SceneSingletons::Find<StageCatalogue>();
    // Stays false when there is no catalogue or the index lies outside the list, for example -1.
    // An experience song then opens its pre-play panel here, while the same state makes
    // ChooseStage throw.
    bool ownStage = false;
    if (stages) {
        const auto& list = stages->ActiveStageList(SpinModeOn(), SpiralModeOn());
        const int i = stages->ActiveStageIndex(SpinModeOn(), SpiralModeOn());
        if (i >= 0 && i < static_cast<int>(list.size()))
            ownStage = list[static_cast<std::size_t>(i)].IsExperience() &&
                       list[static_cast<std::size_t>(i)].BelongToSong(g.selectedGameTrack->ExperienceTagTarget);
    }
    // An ordinary song always plays on. An experience song plays directly only if the active stage
    // is an experience stage carrying that song's tag; otherwise the pre-play panel opens and
    // nothing has been handed over yet.
    if (!experienceSong || ownStage)
        g.PlaySelectedSong(false);
    else
        SetActive(g.ExperiencePrePlayPanel, true);
}

void SongSelectionHandOver::SongSelectionPracticePanelOpenButtonAction()
{
    // The jump flag is raised only for a start time above 0, so practising from the very beginning
    // needs no jump; the loop flag copies the player's loop setting.
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) {
        info->practiceMode = true;
        info->practiceFlagForJump = Game_InfoProvider::PracticeTimeToStart() > 0;
        info->practiceFlagForLoop = info->practiceLoopEnabled;
    }
    // The practice panel takes the place of the difficulty row and both keys. Cancel has to bring
    // back exactly these three.
    SetActive(g.difficultyRow, false);
    SetActive(g.playButton, false);
    SetActive(g.practiceButton, false);
    SetActive(g.practicePanel, true);
}

void SongSelectionHandOver::SongSelectionPracticePanelCancelButtonAction()
{
    // Brings back the difficulty row and closes the panel, but leaves the play and practice keys
    // and the practice mode alone, so the lines below restore those.
    HidePracticePanelButtonsAndPanel();
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->practiceMode = false;
    SetActive(g.playButton, true);
    SetActive(g.practiceButton, true);
    g.PlayPreviewAudio(false);
}

void SongSelectionHandOver::HidePracticePanelButtonsAndPanel()
{
    // Only the jump and loop flags are cleared here. Practice mode itself stays as it was, and a
    // caller that means to leave practice must clear it, as the cancel key does.
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) {
        info->practiceFlagForJump = false;
        info->practiceFlagForLoop = false;
    }
    SetActive(g.difficultyRow, true);
    SetActive(g.practicePanel, false);
}

void SongSelectionHandOver::SongSelectionPracticePlayButtonAction()
{
    // Refreshed ahead of the room and notice checks, in the same order as the normal play key.
    g.UpdateSelectedModifiersFromProfile();
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    // A room has no practice play: the mode is switched off again before the room panel opens,
    // since opening the practice panel had switched it on.
    if (InRoomNow()) {
        if (info) info->practiceMode = false;
        g.OpenMultiplayerRoomMenu();
        return;
    }
    // As for play: the notice first, its confirm comes back here.
    if (g.MustShowSpiralTutorialPanel()) {
        g.ShowSpiralTutorialPanel(true);
        return;
    }
    // The flags are worked out again at the press, because the start time and the loop setting may
    // have changed since the panel opened and set them.
    if (info) {
        info->practiceMode = true;
        info->practiceFlagForJump = Game_InfoProvider::PracticeTimeToStart() > 0;
        info->practiceFlagForLoop = info->practiceLoopEnabled;
    }
    // Passing true skips the check for initialised song data that a normal play has to pass in
    // PlaySelectedSong.
    g.PlaySelectedSong(true);
}

// --- the hand-over --------------------------------------------------------------------

StageModel SongSelectionHandOver::ChooseStage()
{
    // Needs a selected song, which PlaySelectedSong checks before calling. A missing catalogue or
    // a bad index is thrown, and the caller's catch turns it into the warning scene. The list
    // depends on the spin and spiral modes, so the index is only meaningful together with the list
    // asked for under the same modes.
    const StageCatalogue* stages = engine::SceneSingletons::Find<StageCatalogue>();
    if (!stages) throw std::runtime_error("no stage catalogue in the scene");
    const auto& list = stages->ActiveStageList(SpinModeOn(), SpiralModeOn());
    const int n = static_cast<int>(list.size());
    const int i = stages->ActiveStageIndex(SpinModeOn(), SpiralModeOn());
    if (i < 0 || i >= n) throw std::out_of_range("stage index " + std::to_string(i) + " outside the stage list");
    StageModel stage = list[static_cast<std::size_t>(i)];
    // The last entry of the list is the random one. With five entries index 4 means random and the
    // draw is over 0 to 3, which relies on Range leaving out its upper bound.
    g.IsRandomStage = i == n - 1;
    if (g.IsRandomStage) {
        // Never the random entry itself, nor an experience stage.
        stage = list[static_cast<std::size_t>(engine::Random::Range(0, n - 1))];
        // An experience stage that was drawn is replaced by the first entry rather than drawn
        // again, so the choice always ends after one draw.
        if (stage.IsExperience()) stage = list[0];
    }
    const std::string& songTag = g.selectedGameTrack->ExperienceTagTarget;
    // An empty name is how a missing experience stage is recognised; the first entry then stands
    // in. That entry exists, as the index check above has already ruled out an empty list.
    const auto experienceStage = [&] {
        StageModel own = stages->GetExperienceStageModelBySongTag(songTag);
        return own.name.empty() ? list[0] : own;
    };
    // The forced choice replaces both the picked and the randomly drawn stage, but it still goes
    // through the checks below: for an ordinary song an experience stage is turned back into the
    // first entry.
    if (g.forceStageExperienceOnPlay) stage = experienceStage();
    const bool experienceSong = g.selectedGameTrack->IsExperience();
    // An experience song on an experience stage keeps it only if the stage is its own; another
    // song's stage is swapped for its own one. In a room that does not allow experiences it gets
    // the first entry instead. On an ordinary stage an experience song changes nothing.
    if (experienceSong && stage.IsExperience()) {
        if (InRoomNow() &&
            !(Game_InfoProvider::s_instance && Game_InfoProvider::s_instance->AllowExperienceInMultiplayer))
            stage = list[0];
        else if (!stage.BelongToSong(songTag))
            stage = experienceStage();
    } else if (!experienceSong && stage.IsExperience()) {
        // Experience stages are kept for experience songs, so any other song falls back to the
        // first entry.
        stage = list[0];
    }
    return stage;
}

void SongSelectionHandOver::PlaySelectedSong(bool forcePlay)
{
    if (!g.selectedGameTrack) return;
    Game_Track_Kelvo& track = *g.selectedGameTrack;
    // A normal play waits for the record's data to be initialised and otherwise returns without a
    // trace; a forced play goes ahead regardless.
    if (!forcePlay && !track.SongDataIntilialized) return;
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    MarkPlayStart(info, false, false);
    g.currentSelectedPanel = HomePanelType::None;

    // Everything that can fail while the play is prepared sits in this block. Whatever goes wrong,
    // control reaches the fade below with a scene to go to.
    try {
        TurnPointerOff(g.selectedPointer);
        // Must come before IsRandomStage is copied to the play state, since choosing the stage is
        // what sets that flag.
        const StageModel stage = ChooseStage();
        if (!info) throw std::runtime_error("no process-wide state");
        HandOverSong(*info, track, stage);
        SessionPlayState::RandomStage = g.IsRandomStage;
        // This name is kept only when there is no packs provider. With one, the remembered pack
        // index decides: an index inside the list gives that pack's panel name, and one outside
        // it, such as -1, gives an empty name.
        std::string pack = "multiplayer";
        if (PacksProvider* packs = PacksProvider::s_instance) {
            const int remembered = info->orvexSettings ? info->orvexSettings->SongSelected.packIndex : 0;
            const auto& list = packs->PackList();
            pack = remembered >= 0 && remembered < static_cast<int>(list.size())
                       ? list[static_cast<std::size_t>(remembered)].packPanelName
                       : std::string();
        }
        SendSongSelected(*info, track, InRoomNow(), pack, false);
        // The hub is the scene that gets preloaded; this is the scene the hub goes on to. The
        // catch below overwrites it if a later step throws.
        Game_InfoProvider::NextSceneToLoad = track.m_defaultScene;
        if (!SessionPlayState::IsPlayedThisSession(track.LeaderboardHash))
            SessionPlayState::PlayedCurrentSession.push_back(track.LeaderboardHash);
        info->RandomPlayDifficultyTarget = track.m_difficulty;
    } catch (const std::exception& e) {
        // The hub then leads to the warning scene: a play never hangs in the menu.
        Game_InfoProvider::WriteToLogFile(std::string(SongSelectionManager::STAGE_ERROR) + e.what());
        Game_InfoProvider::NextSceneToLoad = SongSelectionManager::WARNING_SCENE;
    }
    if (InRoomNow()) {
        // Changed before the fade, and so ahead of the save that AfterFadeWait makes.
        if (info && info->orvexSettings) info->orvexSettings->OnPartyMode = false;
        // No room event is handled while the scenes change; the next scene's controller resumes the queue.
        engine::RoomService::Instance().SetMessageQueueRunning(false);
    }
    // The store's rich presence is the headset platform's; this build has none.
    g.StopPreviewAudio();
    // The flag is shared with ReestartScene, so whichever comes first owns the fade. A second run
    // would add another pair of listeners and overwrite the tokens needed to remove the first
    // pair.
    if (g.isOnSceneLoading) return;
    g.isOnSceneLoading = true;
    RunOutroFade();
}

void SongSelectionHandOver::RunOutroFade()
{
    try {
        if (!g.fadeOutro) throw std::runtime_error("no outro fade overlay");
        // Both listeners are added before the fade begins, so neither event can pass unheard. The
        // tokens are kept because each listener removes itself when it fires.
        m_fadeCompleteToken = g.fadeOutro->FadeComplete.Add([this] { OnFadeOutroComplete(); });
        m_fadeStartToken = g.fadeOutro->FadeStart.Add([this] { OnFadeOutroStart(); });
        ++g.fadeOutroStarts;
        g.fadeOutro->DoFadeIn(-1.0f);
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string(SongSelectionManager::FADE_ERROR) + e.what());
        // Without a fade nothing was preloaded yet: start it, then let it in.
        StartPleloaderOp();
        if (g.stageSceneLoader) g.stageSceneLoader->ShowPreloadedScene();
    }
}

void SongSelectionHandOver::ReestartScene()
{
    // Takes the same flag as PlaySelectedSong, so a restart during a running hand-over is ignored.
    if (g.isOnSceneLoading) return;
    g.isOnSceneLoading = true;
    // With the challenge flag still set, AfterFadeWait would start the selected challenge instead
    // of showing the hub.
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->OnChallengePlay = false;
    // Without the library the scene name set earlier stays in force.
    if (const OrvexsFinder* library = OrvexsFinder::s_instance)
        Game_InfoProvider::NextSceneToLoad = library->GetCurrentMainStageSelected();
    RunOutroFade();
}

void SongSelectionHandOver::OnFadeOutroStart()
{
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->MuteAllAudio();
    // The listener takes itself off after one call, so a later fade of the same overlay does not
    // mute again. A token of 0 means that none is registered.
    if (g.fadeOutro && m_fadeStartToken) g.fadeOutro->FadeStart.Remove(m_fadeStartToken);
    m_fadeStartToken = 0;
}

void SongSelectionHandOver::OnFadeOutroComplete()
{
    if (g.fadeOutro && m_fadeCompleteToken) g.fadeOutro->FadeComplete.Remove(m_fadeCompleteToken);
    m_fadeCompleteToken = 0;
    // The cameras are swapped only when both exist; switching the headset camera off without a
    // replacement would leave nothing rendering through either.
    if (g.noRenderCamera && g.headsetCamera) {
        g.headsetCamera->gameObject()->SetActive(false);
        g.noRenderCamera->SetActive(true);
    }
    // At most one wait is pending: an earlier one is stopped before its handle is replaced.
    if (g.NextSceneLoadRoutine) g.StopCoroutine(g.NextSceneLoadRoutine);
    g.NextSceneLoadRoutine = g.StartCoroutine(AfterFadeWait());
}

engine::Routine SongSelectionHandOver::AfterFadeWait()
{
    co_await engine::WaitForSeconds{SongSelectionManager::MINI_WAIT_AFTER_FADE};
    // The lists are emptied on both routes, before the challenge or the hub takes over.
    ClearScrollListItems();
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    // A challenge leaves here: its own start code takes over, and neither the save nor the hub
    // preload below runs.
    if (info && info->OnChallengePlay) {
        if (MenuChallengeStart* start = MenuChallengeStart::Current()) start->TryPlaySelectedChallenge();
        g.NextSceneLoadRoutine = {};
        co_return;
    }
    if (info) info->Save();
    // The preload has to be started before the scene is shown. The fade is complete by now, so the
    // loading is hidden from the player.
    StartPleloaderOp();
    if (g.stageSceneLoader) g.stageSceneLoader->ShowPreloadedScene();
    // The handle is cleared at the end, so that a later fade does not try to stop a routine that
    // has already finished.
    g.NextSceneLoadRoutine = {};
}

void SongSelectionHandOver::StartPleloaderOp()
{
    // Starts the preload once. Without a loader the flag stays down, so a later call can still
    // start it.
    if (g.isPreloaderStarted || !g.stageSceneLoader) return;
    // Raised before the attempt, so a preload that throws is logged and not tried a second time by
    // this method.
    g.isPreloaderStarted = true;
    try {
        g.stageSceneLoader->StartPreloadOperation(SongSelectionManager::HUB_SCENE);
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string("Error while preloading ") + e.what());
    }
}

// Each list belongs to a different controller, and any of them may be absent from the scene, so
// each is looked up and skipped on its own.
void SongSelectionHandOver::ClearScrollListItems()
{
    // No cell outlives the scene.
    if (SongsProvider* songs = SongsProvider::s_instance) songs->ClearScroolCells();
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance)
        playlists->ClearScroolCells();
    if (ProfilesManagementController* profiles = ProfilesManagementController::s_instance) profiles->ClearScroolCells();
    if (g.multiplayerRoomProvider) g.multiplayerRoomProvider->ClearScroolCells();
    if (auto* room = engine::SceneSingletons::Find<MenuRoomPanel>()) room->ClearRoomPlayerCells();
}

// ---------------------------------------------------------------- the menu's names (SongSelectionHandOver)

engine::Routine SongSelectionManager::AfterFadeWait() { return m_handOver->AfterFadeWait(); }

// The class above calls its own actions through these names too: its play key calls
// g.PlaySelectedSong, which lands back in PlaySelectedSong here. The m_handOver part must exist
// before any of them is called, as none of them checks it.
void SongSelectionManager::SongSelectionPlayButtonAction() { m_handOver->SongSelectionPlayButtonAction(); }
void SongSelectionManager::SongSelectionPracticePanelOpenButtonAction()
{
    m_handOver->SongSelectionPracticePanelOpenButtonAction();
}
void SongSelectionManager::SongSelectionPracticePanelCancelButtonAction()
{
    m_handOver->SongSelectionPracticePanelCancelButtonAction();
}
void SongSelectionManager::HidePracticePanelButtonsAndPanel() { m_handOver->HidePracticePanelButtonsAndPanel(); }
void SongSelectionManager::SongSelectionPracticePlayButtonAction()
{
    m_handOver->SongSelectionPracticePlayButtonAction();
}
void SongSelectionManager::PlaySelectedSong(bool forcePlay) { m_handOver->PlaySelectedSong(forcePlay); }
void SongSelectionManager::ReestartScene() { m_handOver->ReestartScene(); }
void SongSelectionManager::OnFadeOutroStart() { m_handOver->OnFadeOutroStart(); }
void SongSelectionManager::OnFadeOutroComplete() { m_handOver->OnFadeOutroComplete(); }
void SongSelectionManager::StartPleloaderOp() { m_handOver->StartPleloaderOp(); }
void SongSelectionManager::ClearScrollListItems() { m_handOver->ClearScrollListItems(); }

}  // namespace orvex
