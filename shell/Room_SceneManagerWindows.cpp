/*
 * Runs the room's menu windows, the arranger with its song board, and the change from menu to
 * walking. Opening a window goes together with NormalizeMenuWindows, which closes the tutorial,
 * arranger and credits windows except the one it is told to keep. Whether the arranger opens
 * depends on the modifiers mode held in Game_InfoProvider's settings, so the mode must be set
 * before PlayFromRoomMenu runs. The room's buttons and parts are checked for null before use,
 * since a room may lack some of them.
 */
#include "shell/Room_SceneManager.h"

#include "chartdata/Chart.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/tween/Tweens.h"
#include "modes/Modifiers.h"
#include "state/Game_InfoProvider.h"
#include "state/TextKeyboard.h"
#include "ui/recordroom/Keyboard.h"
#include "ui/recordroom/Playlists.h"
#include "ui/recordroom/Room_Lights.h"
#include "ui/recordroom/Room_SleeveArranger.h"
#include "ui/recordroom/Room_StageCollision.h"
#include "ui/recordroom/Util_SongFinder.h"
#include "ui/recordroom/Util_TwoStageButton.h"
#include "ui/widgets/OpenYURUI.h"
#include "ui/widgets/SafetyWelcomeController.h"

// The record-player room's windows: the sliders, the modifiers panel, the
// song board and walking. Kept apart from the scene flow of the room.
namespace orvex {

namespace {

constexpr float STAGE_COLLISIONS_DELAY = 3.0f;
constexpr float CREDITS_MUSIC_FADE = 1.0f;

void Show(engine::GameObject* object, bool show)
{
    if (object) object->SetActive(show);
}

// A missing info provider or missing settings count as no mode chosen, which keeps the arranger
// closed.
bool PlayModeChosen()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    return info && info->orvexSettings && info->orvexSettings->SelModsMode != OrvexSettings::ModifiersMode::None;
}

// Without a provider and its settings the change is dropped silently, so PlayModeChosen still
// answers false afterwards.
void SetPlayMode(OrvexSettings::ModifiersMode mode)
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (info && info->orvexSettings) Game_InfoProvider::SetModifiersMode(mode);
}

// The window of a key and the key itself, both shown or hidden.
void ShowAll(Util_TwoStageButton* button, bool show)
{
    if (!button) return;
    button->ShowWindow(show);
    button->ShowKeys(show, show);
}

}  // namespace

// Static, so callers need no reference to the room. Without a room nothing at all is closed, not
// even the modifiers or the leaderboards.
void Room_SceneManager::CloseMenuWindows(bool isYUR)
{
    if (!s_instance) return;
    Util_SongFinder::CloseModifiers();
    Util_SongFinder::HideLeaderBoards();
    s_instance->NormalizeMenuWindows(nullptr, true, isYUR, false);
}

// toOmit is the button whose window stays as it is; null keeps none. isYUR and isPlalist spare the
// OpenYURUI windows and the playlist panel in the same way, for callers that are about to use
// them.
void Room_SceneManager::NormalizeMenuWindows(Util_TwoStageButton* toOmit, bool clearPause, bool isYUR, bool isPlalist)
{
    Utils::Keyboard::ForceCloseKeyboard();
    if (auto* textKeyboard = engine::SceneSingletons::Find<TextKeyboard>(); textKeyboard && textKeyboard->IsOpen())
        textKeyboard->Close();
    if (!isYUR) Utils::YUR::OpenYURUI::CloseYurtWindows();
    if (!isPlalist) Utils::Playlists::ForcePanelOff();
    if (tutorialAsset && toOmit != tutorialAsset) {
        tutorialAsset->ShowWindow(false);
        tutorialAsset->ShowKeys(true, false);
    }
    // The first test matters when both pointers are null: toOmit != arrangerAsset would then be
    // false and the arranger would stay on. A room without this button still gets its arranger
    // shut down.
    if (!arrangerAsset || toOmit != arrangerAsset) {
        if (m_sleeveArranger) m_sleeveArranger->DisableArranger(true);
        if (arrangerAsset) arrangerAsset->ShowKeys(true, false);
        ShowAll(ArrangerAssetOnUtils, false);
        ShowAll(ArrangerAssetOffUtils, true);
        Modifiers::ClearActivePanels();
        Util_SongFinder::HideLeaderBoards();
    }
    if (creditsAsset && toOmit != creditsAsset) creditsAsset->ShowWindow(false);
    Show(m_creditsScreen, false);
    // This is a toggle, so it is called only while isPlaying is false; a call during play would
    // flip the state the wrong way.
    if (clearPause && !isPlaying) TogglePause();
    TooltipMenuOff();
    ResetToolTips();
    SafetyWelcomeController::ToggleLayersOff();
}

// Acts as a toggle. An open window closes and the tooltips come back; a closed one opens after the
// others are cleared, which also turns the tooltips off.
void Room_SceneManager::WindowFromRoomMenu(Util_TwoStageButton* button)
{
    if (!button) return;
    if (button->WindowShown()) {
        button->ShowWindow(false);
        TooltipMenuOn();
    } else {
        NormalizeMenuWindows(button, true, false, false);
        button->ShowWindow(true);
    }
    // Comes last because the keys follow the window's state, which both branches have just
    // changed.
    button->MatchKeysToWindow();
}

void Room_SceneManager::TutorialFromRoomMenu() { WindowFromRoomMenu(tutorialAsset); }

void Room_SceneManager::AchievementsFromRoomMenu()
{
    if (isPlaying) WindowFromRoomMenu(achievementsAsset);
}

void Room_SceneManager::LeaderboardsFromRoomMenu()
{
    if (isPlaying) WindowFromRoomMenu(leaderboardAsset);
}

void Room_SceneManager::CreditsFromRoomMenu()
{
    if (!creditsAsset) return;
    // The state is read before anything changes, and the same value then drives the window, the
    // clearing of other windows and the music. Closing the credits skips the clearing, so a pause
    // is left as it is.
    const bool show = !creditsAsset->WindowShown();
    creditsAsset->ShowWindow(show);
    if (show) NormalizeMenuWindows(creditsAsset, true, false, false);
    creditsAsset->MatchKeysToWindow();
    // The credits bring their own sound: the room's music makes way for them.
    engine::AudioSource* music = m_sleeveArranger ? m_sleeveArranger->BackgroundAudioSource() : nullptr;
    if (music) engine::Tweens::Volume(*music, show ? 0.0f : MusicVolume(), CREDITS_MUSIC_FADE);
}

// Opens nothing itself; it clears everything else and leaves the playlist panel alone.
void Room_SceneManager::PlayListFromRoomMenu() { NormalizeMenuWindows(nullptr, true, false, true); }

void Room_SceneManager::PlayFromRoomMenu()
{
    // Until the song list has loaded and the play button is enabled, a press does nothing.
    if (!Util_SongFinder::LoadComplete() || !Game_InfoProvider::PlayButtonEnable) return;
    if (m_sleeveArranger && m_sleeveArranger->IsActive()) {
        m_sleeveArranger->DisableArranger(true);
        TooltipMenuOn();
    } else {
        // clearPause is false here, so a paused room stays paused while a song is picked.
        NormalizeMenuWindows(arrangerAsset, false, false, false);
        // With no mode chosen only the modifiers panel opens below. Picking a mode there goes
        // through SetModsTypeFromMenu, which stores it and comes back here, and this time the
        // arranger opens.
        if (PlayModeChosen() && m_sleeveArranger) {
            m_sleeveArranger->EnableArranger();
            ShowAll(ArrangerAssetOnUtils, true);
            // Only the window goes; ShowAll would take its keys away as well.
            if (ArrangerAssetOffUtils) ArrangerAssetOffUtils->ShowWindow(false);
        }
    }
    Util_SongFinder::ShowModifiers();
}

void Room_SceneManager::SetModsTypeFromMenu(OrvexSettings::ModifiersMode type)
{
    SetPlayMode(type);
    PlayFromRoomMenu();
}

void Room_SceneManager::DisableArrangerFromMenu()
{
    // With the arranger inactive the whole call is skipped, so the modifiers panel and
    // leaderboards stay too. OnBackButtonFromRoomMenu has no such test and also clears the mode.
    if (!m_sleeveArranger || !m_sleeveArranger->IsActive()) return;
    m_sleeveArranger->DisableArranger(true);
    ShowAll(ArrangerAssetOnUtils, false);
    if (ArrangerAssetOffUtils) ArrangerAssetOffUtils->ShowWindow(true);
    Util_SongFinder::CloseModifiers();
    Util_SongFinder::HideLeaderBoards();
}

void Room_SceneManager::OnBackButtonFromRoomMenu()
{
    if (m_sleeveArranger) m_sleeveArranger->DisableArranger(true);
    ShowAll(ArrangerAssetOnUtils, false);
    ShowAll(ArrangerAssetOffUtils, true);
    Util_SongFinder::CloseModifiers();
    Util_SongFinder::HideLeaderBoards();
    SetPlayMode(OrvexSettings::ModifiersMode::None);
}

void Room_SceneManager::OnBackToModsHome()
{
    DisableArrangerFromMenu();
    // The mode is cleared before the panel is shown again, so that it opens with none chosen.
    SetPlayMode(OrvexSettings::ModifiersMode::None);
    Util_SongFinder::ShowModifiers();
}

engine::Routine Room_SceneManager::AutoPlayRoutine()
{
    co_await engine::WaitForSeconds{autoplayWait};
    // Checked once, after the wait. If the provider is not ready by then, autoplay is given up
    // rather than tried again.
    if (infoProvider && infoProvider->HasBeenInitialized) PlayFromRoomMenu();
}

void Room_SceneManager::StopArrangerPreviewSoon()
{
    if (!m_sleeveArranger) return;
    Invoke(
        [this] {
            // Checked again because the arranger may have gone during the delay.
            if (m_sleeveArranger) m_sleeveArranger->FadeAudioAndStop(false);
        },
        DelayFadeWait);
}

void Room_SceneManager::RefreshScoreFromLeaderboard(int netScore, const std::string& LeaderboardName)
{
    if (s_instance && s_instance->m_sleeveArranger)
        s_instance->m_sleeveArranger->RefreshBestScoreFromLeaderboard(netScore, LeaderboardName);
}

void Room_SceneManager::ToggleCeilings()
{
    if (m_roomLights) m_roomLights->ToggleCeilings();
}

void Room_SceneManager::ToggleWalls()
{
    if (m_roomLights) m_roomLights->ToggleWalls();
}

void Room_SceneManager::ToggleArea()
{
    if (m_roomLights) m_roomLights->ToggleArea();
}

void Room_SceneManager::WalkFromRoomMenu()
{
    NormalizeMenuWindows(nullptr, false, false, false);
    Show(m_roomMenu, false);
    EnablePlayerMovements();
}

void Room_SceneManager::EnablePlayerMovements()
{
    m_enablePlayerMovement = true;
    // The props settle first; only then does the floor knock when one falls.
    Invoke(
        [this] {
            // The flag is read when the delay ends, so a player who stopped walking within the 3
            // seconds does not switch the collisions on.
            if (m_stageCollision && m_enablePlayerMovement) m_stageCollision->SetEnableCollisions(true);
        },
        STAGE_COLLISIONS_DELAY);
    Show(leftMovementOptions, true);
    Show(rightMovementOptions, true);
    ResetToolTips();
}

void Room_SceneManager::DisablePlayerMovements()
{
    m_enablePlayerMovement = false;
    ResetToolTips();
    Show(m_roomMenu, true);
}

}  // namespace orvex
