/*
 * Runs the pause and settings menu: opening and closing it, moving between pages and carrying out
 * the pause page's keys. One menu serves both the menu room and a paused song, so many steps first
 * ask which of the two applies. ChangeSelectedPanel only starts a page change; the PanelSwitch
 * coroutine waits, swaps the pages and then updates currentPanel, which names the old page until
 * that moment. ReestartRequired, cleared on each opening, turns a resume during a song into a
 * restart.
 */
#include "ui/pause/Game_PauseMenu.h"

#include <exception>
#include <mutex>

#include "chartdata/TrackDifficulty.h"
#include "engine/core/Application.h"
#include "engine/core/CensusEventEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/vr/XR.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/AnalyticsSend.h"
#include "state/CurrentSongState.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"
#include "state/PlatformStatus.h"
#include "ui/ControllerCalibrationMenuPreview.h"
#include "ui/pause/PauseBodyRows.h"
#include "ui/pause/PauseFrame.h"
#include "ui/pause/PauseGraphicsRows.h"
#include "ui/pause/PauseOtherRows.h"
#include "ui/widgets/InputFieldKeyboard.h"

namespace orvex {

namespace {

// Lets the page code switch objects that may not be assigned without testing each one.
void SetShown(engine::GameObject* object, bool show)
{
    if (object) object->SetActive(show);
}

}  // namespace

// ---------------------------------------------------------------- a page

void Game_PauseMenuPanel::ShowHelpTip(const std::string& tip)
{
    if (m_TipText) m_TipText->setText(tip);
}

// Moves the marker up or down only; its local x and z stay as they are.
void Game_PauseMenuPanel::ShowMarker(float markerPos)
{
    if (!m_Marker) return;
    engine::Transform* t = m_Marker->transform();
    engine::Vector3 at = t->localPosition();
    at.y = markerPos;
    t->SetLocalPosition(at);
}

// ---------------------------------------------------------------- life

Game_PauseMenu::Game_PauseMenu()
    : MenuSettingsPanel(PauseMenuView::GameResume, PauseMenuView::GameExit),
      m_bodyRows(std::make_unique<PauseBodyRows>(*this)),
      m_graphicsRows(std::make_unique<PauseGraphicsRows>(*this)),
      m_otherRows(std::make_unique<PauseOtherRows>(*this)),
      m_frame(std::make_unique<PauseFrame>(*this))
{
}

// Defined here because unique_ptr can only delete a complete type, and the row and frame types are
// complete in this place.
Game_PauseMenu::~Game_PauseMenu() = default;

void Game_PauseMenu::Awake()
{
    // The flag is static and outlives the menu object, so a runtime reset has to clear it;
    // call_once keeps a second menu from adding the handler again.
    static std::once_flag resettable;
    std::call_once(resettable, [] { engine::Runtime::AddResetHandler([] { ReestartRequired = false; }); });
    s_instance = this;
    engine::SceneSingletons::Register<Game_PauseMenu, PauseMenuView, MenuSettingsPanel>(&s_instance);
    // The unturned position, which Pause goes back to before it turns the menu with the track.
    m_unspunVector = transform()->localPosition();
    m_frame->MakeLabelRefreshers();
}

// The handlers hold this, so OnDisable has to remove them with the tokens kept here.
void Game_PauseMenu::OnEnable()
{
    m_focusLostToken = engine::XR::InputFocusLost().Add([this] { OnInputFocusLost(); });
    m_focusAcquiredToken = engine::XR::InputFocusAcquired().Add([this] { OnInputFocusAcquired(); });
}

void Game_PauseMenu::OnDisable()
{
    engine::XR::InputFocusLost().Remove(m_focusLostToken);
    engine::XR::InputFocusAcquired().Remove(m_focusAcquiredToken);
    m_focusLostToken = m_focusAcquiredToken = 0;
}

// Marks the editor as open. The avatar is loaded again only after the focus has been lost and
// regained: OnInputFocusLost arms the check and OnInputFocusAcquired acts on it.
void Game_PauseMenu::OpenAvatarEditorDeepLink()
{
    avatarCalls.push_back("DestroyAvatar2");
    avatarLoaded = false;
    avatarCalls.push_back("OpenAvatarEditor");
    deepLinkEditorOpen = true;
}

void Game_PauseMenu::OnInputFocusLost()
{
    if (deepLinkEditorOpen) lostFocusDeepLinkCheck = true;
}

void Game_PauseMenu::OnInputFocusAcquired()
{
    // Gaining focus without having lost it since the editor was opened is not a return from it.
    // Clearing both flags below gives one reload per opening.
    if (!deepLinkEditorOpen || !lostFocusDeepLinkCheck) return;
    deepLinkEditorOpen = lostFocusDeepLinkCheck = false;
    // Back from the editor: load the edited avatar.
    avatarCalls.push_back(avatarLoaded ? "DestroyAndRecreateAvatar2" : "CreateAvatar2");
    avatarLoaded = true;
}

void Game_PauseMenu::OnDestroy()
{
    // Another menu may have put itself here in its Awake; its pointer must survive this one's end.
    if (s_instance == this) s_instance = nullptr;
    m_menuPanels.clear();
}

// ---------------------------------------------------------------- where the menu is

bool Game_PauseMenu::InMenuRoom() { return SongSelectionManager::s_instance != nullptr; }

bool Game_PauseMenu::DuringSong() { return PausedSong::Current() != nullptr; }

bool Game_PauseMenu::InNetworkRoom()
{
    const engine::RoomService& rooms = engine::RoomService::Instance();
    return rooms.isConnected() && rooms.inRoom();
}

bool Game_PauseMenu::OnNonStopPlay()
{
    const InfoProviderSession* session = InfoProviderSession::Current();
    return session && session->isOnNonStopPlay;
}

bool Game_PauseMenu::PracticeDuringSong() { return InfoProviderSettings::PracticeMode() && DuringSong(); }

bool Game_PauseMenu::IsActive() const { return menuWrapper && menuWrapper->activeInHierarchy(); }

// ---------------------------------------------------------------- opening and closing

void Game_PauseMenu::Pause(bool gameOver, int jumpToPanel)
{
    // Taken even when the menu is already open, and from then on UnPause refuses to close it. The
    // block below runs only for a fresh opening.
    m_gameOver = gameOver;
    if (!isPaused) {
        isPaused = true;
        SetShown(m_practicePausePanel, false);
        SetShown(menuWrapper, true);
        SetShown(m_gameOverPanel, m_gameOver);
        // After a game over no page is shown, not even the current one; the game-over panel stands
        // in their place.
        for (int page = 0; page < static_cast<int>(m_menuPanels.size()); ++page)
            ShowPage(page, page == currentPanel && !m_gameOver);
        SetShown(m_navBar, currentPanel != 0 && !m_gameOver);
        SetShown(tabsPanel, currentPanel != 0 && !m_gameOver);
        SetShown(m_nonStopBar, currentPanel == 0);
        if (InfoProviderStatics::ImAlive()) {
            m_frame->ShowNonStopBarParts();
            if (PracticeDuringSong()) {
                SetShown(m_gameOverPanel, m_gameOver);
                SetShown(m_normalPausePanel, false);
                SetShown(m_practicePausePanel, true);
                m_frame->ShowPracticeHeader();
            }
        }
        if (PausedSong* song = PausedSong::Current()) {
            song->PauseSpinTweens();
            // The track has turned: the menu turns with it to stay in front of the player.
            if (song->SpinOnlyPlay()) {
                // RotateAround adds to the present pose, so the menu is first put back unturned.
                // Otherwise a second pause at the same spin would turn it twice as far.
                transform()->SetLocalPosition(m_unspunVector);
                transform()->SetLocalRotation(engine::Quaternion::identity);
                transform()->RotateAround(engine::Vector3::zero, engine::Vector3::up, song->SpinOverride());
            }
        }
        // Only changes made during this pause should ask for a restart.
        ReestartRequired = false;
        // Asks for the page an opening starts on: the last settings page in the menu room, page 0
        // elsewhere.
        NormailzePanels();
        UpdateAllSettingsStrings();
        m_frame->ShowPauseVariant();
        m_frame->WriteSongLine();
    }
    m_frame->WriteVersionLine();
    // Here -1 means no jump, whereas ChangeSelectedPanel itself reads -1 as the last settings
    // page.
    if (jumpToPanel != -1) ChangeSelectedPanel(jumpToPanel);
}

// Does nothing while m_gameOver is set; a later Pause call without game over clears that flag.
void Game_PauseMenu::UnPause()
{
    if (!isPaused || m_gameOver) return;
    isPaused = false;
    NormailzePanels();
    SetShown(menuWrapper, false);
}

// ---------------------------------------------------------------- pages

void Game_PauseMenu::NormailzePanels() { ChangeSelectedPanel(InMenuRoom() ? m_lastSettingPanel : 0); }

// A page number out of range or without a panel is ignored.
void Game_PauseMenu::ShowPage(int page, bool show)
{
    if (page < 0 || page >= static_cast<int>(m_menuPanels.size()) || !m_menuPanels[page]) return;
    m_menuPanels[page]->gameObject()->SetActive(show);
}

// Starts a page change. Asking for the current page returns at once and leaves even the keyboard
// open.
void Game_PauseMenu::ChangeSelectedPanel(int newPanelIndex)
{
    if (newPanelIndex == -1) newPanelIndex = m_lastSettingPanel;
    if (newPanelIndex == currentPanel) return;
    Utils::InputFieldKeyboard::CloseKeyboard();
    StartCoroutine(m_frame->PanelSwitch(newPanelIndex));
    // Page 0 is not remembered: going to page 5, then 0, then -1 leads back to 5. The number is
    // kept at once, before the coroutine has swapped the pages.
    if (newPanelIndex > 0) {
        m_lastSettingPanel = newPanelIndex;
        // A failure in the haptics check is only logged, so it cannot stop the page change.
        try {
            SetShown(m_bHapticsPanel, newPanelIndex == HAPTICS_PAGE && InfoProviderSettings::BHapticsEnabled());
        } catch (const std::exception& e) {
            ErrorLogWriter::WriteToLogFile(std::string("bHaptics panel error: ") + e.what());
        }
    }
    // Runs on every page change, so leaving the calibration page hides the controllers again.
    if (InMenuRoom()) {
        if (auto* preview = ControllerCalibrationMenuPreview::s_instansce)
            preview->ShowControllerGameObjects(newPanelIndex == ORB_CALIBRATION_PAGE);
    }
}

// Target 0 has three outcomes: the game-over panel after a game over, closing the menu in the menu
// room, and the pause page otherwise. Other targets show their own page.
engine::Routine PauseFrame::PanelSwitch(int target)
{
    co_await engine::WaitForSeconds{g.panelChangeWait};
    // Read after the wait, so the page hidden is the one current now, even if another switch has
    // finished in the meantime.
    g.ShowPage(g.currentPanel, false);
    if (target == 0 && g.m_gameOver) {
        g.currentPanel = 0;
        SetShown(g.m_gameOverPanel, true);
    } else {
        SetShown(g.m_gameOverPanel, false);
        // The room has no pause page: asking for it closes the menu and keeps
        // the settings page for the next opening.
        if (Game_PauseMenu::InMenuRoom() && target == 0) {
            g.OnGameResume();
            // The player stands where the settings were opened from, as after their Back key.
            if (auto* rooms = SongSelectionManager::s_instance;
                rooms && rooms->currentSelectedPanel == SongSelectionManager::HomePanelType::Settings)
                rooms->BackFromRoomSettings();
        } else {
            g.currentPanel = target;
            g.ShowPage(target, true);
        }
    }
    // Tests currentPanel and not target: when the room closed the menu above, currentPanel kept
    // its value, so a settings page still gets its tabs and bar.
    if (g.currentPanel < 1) {
        SetShown(g.tabsPanel, false);
        SetShown(g.m_navBar, false);
        SetShown(g.m_nonStopBar, true);
        ShowNonStopBarParts();
        if (Game_PauseMenu::PracticeDuringSong()) {
            SetShown(g.m_normalPausePanel, false);
            SetShown(g.m_practicePausePanel, true);
            ShowPracticeHeader();
        }
    } else {
        SetShown(g.tabsPanel, true);
        SetShown(g.m_navBar, true);
        if (Game_PauseMenu::OnNonStopPlay()) SetShown(g.m_nonStopBar, false);
        g.SetActiveTabpanel();
    }
}

// Tab i stands for page i + 1: on page 3 the tab at index 2 cannot be pressed and the others can.
// On a page without a tab all of them can.
void Game_PauseMenu::SetActiveTabpanel()
{
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) tabs[i]->setInteractable(static_cast<int>(i) + 1 != currentPanel);
}

// Goes back one level per press. An open badge page closes first, then sub-pages return to their
// parent (11 to 1, 10 to 2, calibration to 5), and only then are the settings left, for the room
// or for page 0.
void Game_PauseMenu::BackButtonAction(bool isRoom)
{
    if (m_playerDecalPanel && m_playerDecalPanel->activeSelf()) {
        SetDecalPanelVisibility(false);
        return;
    }
    switch (currentPanel) {
    case ORB_CALIBRATION_PAGE: ChangeSelectedPanel(5); return;
    case 11: ChangeSelectedPanel(1); return;
    case 10: ChangeSelectedPanel(2); return;
    default: break;
    }
    if (isRoom && SongSelectionManager::s_instance) {
        SongSelectionManager::s_instance->BackFromRoomSettings();
        return;
    }
    ChangeSelectedPanel(0);
}

// The badge page takes the place of the two colour panels, so the three are switched together.
void Game_PauseMenu::SetDecalPanelVisibility(bool show)
{
    SetShown(m_playerDecalPanel, show);
    SetShown(m_mainColorPanel, !show);
    SetShown(m_colorTexturePreviewPanel, !show);
    if (show) {
        Multiplayer__UpdateShowPlayerDecalText();
        Multiplayer__UpdateShowSPPlayerDecalText();
    }
}

// ---------------------------------------------------------------- page 0

void Game_PauseMenu::OnGameResume()
{
    // During a song, a change that needs a restart or a pending practice jump turns Resume into
    // Restart. Otherwise this only raises the event; the menu is not closed here.
    if (DuringSong() &&
        (ReestartRequired || (InfoProviderSettings::PracticeMode() && InfoProviderSettings::PracticeFlagForJump()))) {
        OnGameRestart();
        return;
    }
    PauseMenuView::GameResume.Raise();
}

void Game_PauseMenu::OnGameRestart() { GameRestart.Raise(); }

void Game_PauseMenu::OnGameExit() { PauseMenuView::GameExit.Raise(); }

// Decides where to go after the settings. In a song, a needed restart happens at once unless the
// game is over; a game over leads to page 0, where PanelSwitch shows the game-over panel if
// m_gameOver is set. The remaining cases resume after a short wait.
void Game_PauseMenu::OnSaveSettings()
{
    // The mods see the note colours as they now are.
    callModsInfo.Raise("SetUserSelectedColors");
    if (PausedSong* song = PausedSong::Current()) {
        if (ReestartRequired) {
            if (song->InGameOver())
                ChangeSelectedPanel(0);
            else
                OnGameRestart();
            return;
        }
        if (song->InGameOver()) {
            ChangeSelectedPanel(0);
            return;
        }
    }
    StartCoroutine(ResumeAfterSave());
}

// Goes through OnGameResume, so the restart flag is tested again once the wait is over.
engine::Routine Game_PauseMenu::ResumeAfterSave()
{
    co_await engine::WaitForSeconds{resumePlayWait};
    OnGameResume();
}

void Game_PauseMenu::OnGameRecenter()
{
    // With no VR platform the PC path below is taken too.
    const PlatformStatus::VRPlatform platform = PlatformStatus::CurrentVRPlatform();
    if (platform != PlatformStatus::VRPlatform::STEAM && platform != PlatformStatus::VRPlatform::NONE) {
        engine::XR::Recenter();
        return;
    }
    // The PC runtimes recentre through the seated zero pose.
    engine::XR::headset().trackingSpace = engine::TrackingSpace::Seated;
    engine::XR::device().ResetSeatedZeroPose();
    // The seated space is needed only for the reset, so the coroutine returns to standing after
    // resetTrackWait.
    StartCoroutine(RestoreStandingTracking());
}

engine::Routine Game_PauseMenu::RestoreStandingTracking()
{
    co_await engine::WaitForSeconds{resetTrackWait};
    engine::XR::headset().trackingSpace = engine::TrackingSpace::Standing;
}

// Works in non-stop play only. The result is sent before ReturnToMenu, while the skipped song is
// still the current one.
void Game_PauseMenu::OnSongSkip()
{
    const InfoProviderSession* session = InfoProviderSession::Current();
    if (!session || !session->isOnNonStopPlay) return;
    const CurrentSongState& song = *CurrentSongState::Current();
    SendAnalyticsEvent("song_play_result",
                       {{"song_name", song.TrackName + " by " + song.Author},
                        {"practice_mode", InfoProviderSettings::PracticeMode()},
                        {"difficulty", std::string(TrackDifficultyName(session->CurrentDifficulty))},
                        {"play_result", std::string("nonstop skipped")}});
    if (PausedSong* song = PausedSong::Current()) song->ReturnToMenu();
}

// ---------------------------------------------------------------- labels

std::string Game_PauseMenu::GetLabelLocale(const std::string& StringID)
{
    // Without a translation the ID itself is returned, so a label shows its key and not a blank.
    std::string text = InfoProviderStatics::ImAlive() ? LocalisedText::GetString(StringID) : std::string();
    return text.empty() ? StringID : text;
}

void Game_PauseMenu::UpdateAllSettingsStrings()
{
    currentScreenResolution = PauseGraphicsRows::ScreenSizeOfScreen();
    // One try covers the whole loop: the first refresher that throws ends it and the later labels
    // keep their old text, but the error is logged and Pause can finish opening the menu.
    try {
        SetShown(m_ColorPicker, false);
        for (const auto& refresh : m_labelRefreshers) refresh();
    } catch (const std::exception& e) {
        ErrorLogWriter::WriteToLogFile(std::string("There was a error setting settings text value ") + e.what());
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_PauseMenu);
ENGINE_COMPONENT(orvex::Game_PauseMenuPanel);

ENGINE_MEMBER_EVENT_HOOK(orvex::Game_PauseMenu, callModsInfo);
