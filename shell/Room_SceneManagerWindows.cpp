#include "shell/Room_SceneManager.h"

#include "chartdata/Chart.h"
#include "charts/OrvexsFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "shell/Util_ModFinder.h"
#include "state/Game_InfoProvider.h"
#include "state/TextKeyboard.h"
#include "ui/recordroom/Keyboard.h"
#include "ui/recordroom/Playlists.h"
#include "ui/recordroom/Room_Lights.h"
#include "ui/recordroom/Room_SleeveArranger.h"
#include "ui/recordroom/Room_StageCollision.h"
#include "ui/recordroom/Util_SongFinder.h"

// The record-player room's windows: the sliders, the modifiers panel, the
// song board and walking. Kept apart from the scene flow of the room.
namespace orvex {

namespace {

constexpr float PREVIEW_STOP_DELAY = 0.5f;
constexpr float STAGE_COLLISIONS_DELAY = 3.0f;

void Show(engine::GameObject* object, bool show)
{
    if (object) object->SetActive(show);
}

bool PlayModeChosen()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    return info && info->orvexSettings && info->orvexSettings->SelModsMode != OrvexSettings::ModifiersMode::None;
}

}  // namespace

void Room_SceneManager::LinkRecordRoomFinder()
{
    // With the record-player room's song finder, its list is the mods' list;
    // the menu controller's room keeps the library's.
    auto& link = Util_ModFinder::songFinder;
    auto libraryLoaded = link.LoadComplete;
    auto libraryList = link.TrackList;
    link.LoadComplete = [libraryLoaded] {
        if (Util_SongFinder::IsInitialized()) return ImActive() && Util_SongFinder::LoadComplete();
        return libraryLoaded && libraryLoaded();
    };
    link.TrackList = [libraryList] {
        if (const auto* list = Util_SongFinder::TrackList()) return *list;
        return libraryList ? libraryList() : std::vector<std::shared_ptr<Chart>>{};
    };
    link.DoListRefresh = [](std::function<void()> onComplete, bool openMenu) {
        Util_SongFinder::DoListRefresh(std::move(onComplete), openMenu);
    };
    link.SetCurrentSong = [](int index) { Util_SongFinder::SetCurrentSong(index); };
    OrvexsFinder::FilterListBusy = [] { return Util_SongFinder::IsInitialized() && !Util_SongFinder::LoadComplete(); };
}

void Room_SceneManager::CloseMenuWindows(bool /*isYUR*/)
{
    if (!s_instance) return;
    Util_SongFinder::CloseModifiers();
    Util_SongFinder::HideLeaderBoards();
    s_instance->NormalizeMenuWindows(false);
}

void Room_SceneManager::NormalizeMenuWindows(bool omitArranger)
{
    if (!omitArranger) {
        if (m_sleeveArranger) m_sleeveArranger->DisableArranger(true);
        Util_SongFinder::HideLeaderBoards();
    }
    Utils::Keyboard::ForceCloseKeyboard();
    if (auto* textKeyboard = engine::SceneSingletons::Find<TextKeyboard>(); textKeyboard && textKeyboard->IsOpen())
        textKeyboard->Close();
    Utils::Playlists::ForcePanelOff();
    Show(m_creditsScreen, false);
    TooltipMenuOff();
    ResetToolTips();
}

void Room_SceneManager::PlayFromRoomMenu()
{
    if (!Util_SongFinder::LoadComplete() || !Game_InfoProvider::PlayButtonEnable) return;
    if (m_sleeveArranger && m_sleeveArranger->IsActive()) {
        m_sleeveArranger->DisableArranger(true);
        TooltipMenuOn();
    } else {
        NormalizeMenuWindows(true);
        if (PlayModeChosen() && m_sleeveArranger) m_sleeveArranger->EnableArranger();
    }
    Util_SongFinder::ShowModifiers();
}

void Room_SceneManager::DisableArrangerFromMenu()
{
    if (!m_sleeveArranger || !m_sleeveArranger->IsActive()) return;
    m_sleeveArranger->DisableArranger(true);
    Util_SongFinder::CloseModifiers();
    Util_SongFinder::HideLeaderBoards();
}

void Room_SceneManager::StopArrangerPreviewSoon()
{
    if (!m_sleeveArranger) return;
    Invoke([this] {
        if (m_sleeveArranger) m_sleeveArranger->FadeAudioAndStop(false);
    }, PREVIEW_STOP_DELAY);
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
    NormalizeMenuWindows(false);
    Show(m_roomMenu, false);
    EnablePlayerMovements();
}

void Room_SceneManager::EnablePlayerMovements()
{
    m_enablePlayerMovement = true;
    // The props settle first; only then does the floor knock when one falls.
    Invoke([this] {
        if (m_stageCollision && m_enablePlayerMovement) m_stageCollision->SetEnableCollisions(true);
    }, STAGE_COLLISIONS_DELAY);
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
