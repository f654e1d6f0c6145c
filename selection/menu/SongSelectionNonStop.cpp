/*
 * Starts the two kinds of play that don't launch a single chosen song: a queue cut from the shown
 * list, and an online challenge. Both choose a stage through the same method, write the result
 * into the process-wide info provider, stop the preview and then fade the menu out, with the
 * actual start left to a listener on the end of that fade. A failed preparation is logged and
 * selects the warning scene instead of leaving the method by exception. The loading flag on the
 * menu controller is shared by both paths and lets only the first request start a fade, while the
 * listener tokens sit in the hand-over object so that they can be removed later.
 */
#include "selection/menu/SongSelectionNonStop.h"
#include "selection/menu/SongSelectionHandOver.h"
#include "selection/menu/SongSelectionManager.h"

#include "chartdata/Chart.h"
#include "charts/DirectPlay.h"
#include "charts/Game_Track_Kelvo.h"
#include "charts/PacksProvider.h"
#include "charts/SongsProvider.h"
#include "charts/StageCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Random.h"
#include "engine/services/RoomService.h"
#include "selection/PlaylistManagementController.h"
#include "selection/menu/MenuChallengeStart.h"
#include "selection/menu/MenuKeyLook.h"
#include "selection/menu/SongHandOver.h"
#include "state/Game_InfoProvider.h"
#include "state/SceneFade.h"

#include <stdexcept>

namespace orvex {

using Panel = SongSelectionManager::HomePanelType;

namespace {

// The lists as the stage panel steps through them: spiral, else spin, else normal.
bool SpiralOn() { return SongSelectionManager::ActiveStageMode() == 2; }
bool SpinOn() { return SongSelectionManager::ActiveStageMode() == 1; }

// The two fixed lists (favourites, the built-in set) keep no difficulties.
constexpr int FIRST_USER_PLAYLIST = 2;

}  // namespace

// Works on a copy of the catalogue's entry, so the replacements below leave the list itself
// unchanged. Problems are thrown, and both callers turn them into the warning scene.
StageModel SongSelectionNonStop::ChooseListPlayStage()
{
    const StageCatalogue* stages = engine::SceneSingletons::Find<StageCatalogue>();
    if (!stages) throw std::runtime_error("no stage catalogue in the scene");
    const bool spin = SpinOn(), spiral = SpiralOn();
    const auto& list = stages->ActiveStageList(spin, spiral);
    const int n = static_cast<int>(list.size());
    const int i = stages->ActiveStageIndex(spin, spiral);
    // An empty list fails here as well, because no index is below 0 entries; the draw below can
    // therefore count on at least one.
    if (i < 0 || i >= n) throw std::out_of_range("stage index " + std::to_string(i) + " outside the stage list");
    StageModel stage = list[static_cast<std::size_t>(i)];
    // The last entry stands for a random stage: with 5 entries, index 4 draws from entries 0 to 3.
    // The experience check comes afterwards so that it covers a drawn stage too.
    if (i == n - 1) stage = list[static_cast<std::size_t>(engine::Random::Range(0, n - 1))];
    // A list of songs never plays on an experience stage: entry 1 of the
    // normal list takes its place, entry 0 of the spin or spiral list.
    if (stage.IsExperience()) {
        const auto& fallback = stages->ActiveStageList(spin, spiral);
        // A normal list needs at least two entries for this fallback, a spin or spiral list at
        // least one; a shorter list throws.
        const std::size_t entry = spiral || spin ? 0 : 1;
        if (entry >= fallback.size()) throw std::out_of_range("no stage to fall back to");
        stage = fallback[entry];
    }
    return stage;
}

void SongSelectionNonStop::PlayNonStopList(bool fromPlayList)
{
    // Without a track whose song data is ready nothing happens: no fade, no log entry and no
    // change to the remembered selection.
    if (!g.selectedGameTrack || !g.selectedGameTrack->SongDataIntilialized) return;
    Game_Track_Kelvo& track = *g.selectedGameTrack;
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    SongsProvider* songs = SongsProvider::s_instance;
    PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
    try {
        g.UpdateSelectedModifiersFromProfile();
        if (!info) throw std::runtime_error("no process-wide state");
        MarkPlayStart(info, true, false);

        // The queue gets the shown rows from the chosen one on (a copy: the
        // shown list keeps its order when shuffle is on), so the chosen song
        // starts even with coming-soon rows above it.
        std::vector<std::shared_ptr<Chart>> shown = songs ? songs->FilterList() : std::vector<std::shared_ptr<Chart>>{};
        // A negative search index counts as 0, and one past the end goes back to 0 below. With 10
        // rows and index 3 the queue holds rows 3 to 9, seven songs; an empty list gives an empty
        // queue.
        std::size_t start = g.startNonStopFrom0 ? 0 : static_cast<std::size_t>(std::max(0, track.SearchIndex));
        if (start >= shown.size()) start = 0;
        std::vector<std::shared_ptr<Chart>> queue(shown.begin() + static_cast<std::ptrdiff_t>(start), shown.end());
        std::optional<std::vector<int>> difficulties;
        if (playlists && playlists->currentPlaylistIndex >= FIRST_USER_PLAYLIST)
            difficulties = playlists->GetCurrentSongsDifficulties();
        // Difficulties pair with songs by position, so the same number is cut from their front: a
        // start of 3 drops the first three. The size check keeps the erase within the vector.
        if (difficulties && start <= difficulties->size())
            difficulties->erase(difficulties->begin(), difficulties->begin() + static_cast<std::ptrdiff_t>(start));
        info->FillNonStopList(queue, difficulties ? &*difficulties : nullptr, 0);

        g.currentSelectedPanel = Panel::None;
        TurnPointerOff(g.selectedPointer);
        const StageModel stage = ChooseListPlayStage();
        HandOverSong(*info, track, stage);
        // The pack name stays at this default when there is no packs provider, the current index
        // is outside the list or the pack's panel name is empty.
        std::string pack = "NT";
        if (fromPlayList) {
            pack = "User PlayList";
        } else if (PacksProvider* packs = PacksProvider::s_instance) {
            const auto& list = packs->PackList();
            const int current = packs->CurrentPack();
            if (current >= 0 && current < static_cast<int>(list.size()) &&
                !list[static_cast<std::size_t>(current)].packPanelName.empty())
                pack = list[static_cast<std::size_t>(current)].packPanelName;
        }
        SendSongSelected(*info, track, false, pack, true);
        Game_InfoProvider::NextSceneToLoad = track.m_defaultScene;
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string(SongSelectionManager::STAGE_ERROR) + e.what());
        Game_InfoProvider::NextSceneToLoad = SongSelectionManager::WARNING_SCENE;
    }
    // Outside the try, so the preview stops whether or not the preparation worked.
    g.StopPreviewAudio();
    // A second request during the fade must not add another listener, which would overwrite the
    // stored token and leave the first one impossible to remove.
    if (!g.isOnSceneLoading) {
        g.isOnSceneLoading = true;
        try {
            if (!g.fadeOutro) throw std::runtime_error("no outro fade overlay");
            // No start listener: the music plays on into the first song's load.
            g.m_handOver->m_fadeCompleteToken =
                g.fadeOutro->FadeComplete.Add([this] { OnFadeOutroCompletePlayNonStop(); });
            ++g.fadeOutroStarts;
            g.fadeOutro->DoFadeIn(-1.0f);
        } catch (const std::exception& e) {
            // Without a working overlay no fade end will ever be signalled, so the preloaded scene
            // is shown directly if there is a loader.
            Game_InfoProvider::WriteToLogFile(std::string(SongSelectionManager::FADE_ERROR) + e.what());
            if (g.stageSceneLoader) g.stageSceneLoader->ShowPreloadedScene();
        }
    }
    // The menu reopens on the list, at its top.
    if (info && info->orvexSettings) {
        // Only the filter, pack and playlist are recorded, with no song. Missing providers fall
        // back to 0 for the filter and pack and to -1 for the playlist.
        SongSelectedItem item;
        item.filter = songs ? static_cast<std::int32_t>(songs->currentFilter) : 0;
        item.packIndex = PacksProvider::s_instance ? PacksProvider::s_instance->CurrentPack() : 0;
        item.playlistIndex = playlists ? playlists->currentPlaylistIndex : -1;
        item.isInit = true;
        info->orvexSettings->SongSelected = item;
    }
}

void SongSelectionNonStop::OnFadeOutroCompletePlayNonStop()
{
    // Removed by its token so that a later fade on the same overlay can't start the queue again; 0
    // marks that no listener is held.
    if (g.fadeOutro && g.m_handOver->m_fadeCompleteToken)
        g.fadeOutro->FadeComplete.Remove(g.m_handOver->m_fadeCompleteToken);
    g.m_handOver->m_fadeCompleteToken = 0;
    // Switched only when both cameras exist, otherwise the headset camera would go dark with
    // nothing to take over.
    if (g.noRenderCamera && g.headsetCamera) {
        g.headsetCamera->gameObject()->SetActive(false);
        g.noRenderCamera->SetActive(true);
    }
    g.ClearScrollListItems();
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) return;
    // The difficulty first: the name's take starts the song.
    info->PlayDifficulty = info->GetNextNonStopSongDifficultyInQueue();
    DirectPlay::SetNewPlayingTrack(info->GetNextNonStopSongInQueue());
}

void SongSelectionNonStop::ToggleNonStopShuffle()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) return;
    // The setting flips even when the button is missing; the button only mirrors it.
    info->ShuffleNonStop = !info->ShuffleNonStop;
    if (!g.packInfoNonStopbuttonShuffle) return;
    if (info->ShuffleNonStop)
        g.packInfoNonStopbuttonShuffle->SetInactive();
    else
        g.packInfoNonStopbuttonShuffle->SetActive();
}

// --- challenge play ---------------------------------------------------------------------------

void SongSelectionNonStop::PlaySelectedChallengeAction()
{
    // Practice mode is switched off before the room check, so it is off even when the call goes no
    // further.
    if (Game_InfoProvider::s_instance) Game_InfoProvider::SetPracticeMode(false);
    const engine::RoomService& rooms = engine::RoomService::Instance();
    // A player connected and inside a room can't start a challenge from here.
    if (rooms.isConnected() && rooms.inRoom()) return;
    PlaySelectedChalengeSong();
}

void SongSelectionNonStop::PlaySelectedChalengeSong()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    MarkPlayStart(info, false, true);
    g.currentSelectedPanel = Panel::None;
    // The challenge sets its own modifiers and song: no profile, no track.
    try {
        TurnPointerOff(g.selectedPointer);
        const StageModel stage = ChooseListPlayStage();
        // The stage fields below need the provider; without it the catch sends the player to the
        // warning scene.
        if (!info) throw std::runtime_error("no process-wide state");
        info->_scene = stage.scene;
        info->IsCustomStage = stage.isCustomStage;
        // Cleared for a built-in stage so that the path of an earlier custom stage doesn't remain.
        info->CustomStageBundlePath = stage.isCustomStage ? stage.BundeAssetRoute : std::string();
        info->CanUpdateLeaderboard = true;
        g.StopPreviewAudio();
        if (!g.isOnSceneLoading) {
            g.isOnSceneLoading = true;
            RunChallengeFade(false);
        }
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string("There was a error while loading challenge ") + e.what());
        Game_InfoProvider::NextSceneToLoad = SongSelectionManager::WARNING_SCENE;
        // Stage errors arise before the flag is set, so the fade still runs here, this time marked
        // as following an error.
        if (!g.isOnSceneLoading) {
            g.isOnSceneLoading = true;
            RunChallengeFade(true);
        }
    }
}

// Both listeners are added before the fade begins, so a start signalled at once is not missed.
// Unlike the non-stop fade, this one uses the controller's own start and complete handlers.
// Exceptions of the standard kind are handled inside, so a failed fade doesn't reach the caller's
// catch and run a second time.
void SongSelectionNonStop::RunChallengeFade(bool afterError)
{
    try {
        if (!g.fadeOutro) throw std::runtime_error("no outro fade overlay");
        g.m_handOver->m_fadeCompleteToken = g.fadeOutro->FadeComplete.Add([this] { g.OnFadeOutroComplete(); });
        g.m_handOver->m_fadeStartToken = g.fadeOutro->FadeStart.Add([this] { g.OnFadeOutroStart(); });
        ++g.fadeOutroStarts;
        g.fadeOutro->DoFadeIn(-1.0f);
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string(SongSelectionManager::FADE_ERROR) + e.what());
        // After a failed stage choice the warning scene waits in the hub;
        // otherwise the challenge starts without a fade.
        if (afterError) {
            if (g.stageSceneLoader) g.stageSceneLoader->ShowPreloadedScene();
        } else if (MenuChallengeStart* start = MenuChallengeStart::Current()) {
            start->TryPlaySelectedChallenge();
        }
    }
}

// ---------------------------------------------------------------- the menu's names (SongSelectionNonStop)

void SongSelectionManager::PlayNonStopList(bool fromPlayList) { m_nonStop->PlayNonStopList(fromPlayList); }
void SongSelectionManager::OnFadeOutroCompletePlayNonStop() { m_nonStop->OnFadeOutroCompletePlayNonStop(); }
void SongSelectionManager::ToggleNonStopShuffle() { m_nonStop->ToggleNonStopShuffle(); }
void SongSelectionManager::PlaySelectedChallengeAction() { m_nonStop->PlaySelectedChallengeAction(); }
void SongSelectionManager::PlaySelectedChalengeSong() { m_nonStop->PlaySelectedChalengeSong(); }

}  // namespace orvex
