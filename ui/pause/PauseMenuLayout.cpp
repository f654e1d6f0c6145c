/*
 * Builds the pause menu's whole object tree in code and hands back the Game_PauseMenu component on
 * its root. BuildPauseMenu fills the tree from the top down: canvas, numbered pages, pause and
 * game-over variants, tab strip and bars, storing the parts the menu needs later in its public
 * fields. The small helpers before it each add one child and return the piece the caller goes on
 * to use. Tabs are wired as they are made, the other buttons near the end, once they all exist.
 * The root is off during the build and on at the end, while the canvas is left off, so the menu
 * starts hidden.
 */
#include "ui/pause/PauseMenuLayout.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/pause/Game_PauseMenu.h"

namespace orvex {

namespace {

// The settings pages by number; pages 10, 11 and 13 are reached from 2, 1 and 5.
constexpr std::array<const char*, 14> PAGE_NAMES{
    "Pause",       "Audio",   "Body",      "Play Area",   "Graphics",      "Calibration", "Controls",
    "Multiplayer", "Colours", "Interface", "Seated Mode", "Sound Effects", "Other",       "Orb Calibration"};
// A page listed here gets no button in the tab strip, only a null entry in the menu's tabs.
constexpr bool IsSubPage(int page) { return page == 10 || page == 11 || page == 13; }

engine::GameObject* Part(engine::GameObject* parent, const char* name)
{
    return engine::GameObject::CreateChild(parent, name);
}

// Without a text the label starts empty, as the page tips and song labels do, to be written later.
engine::Text* Label(engine::GameObject* parent, const char* name, const std::string& text = {})
{
    auto* label = Part(parent, name)->AddComponent<engine::Text>();
    label->setText(text);
    return label;
}

engine::Button* MenuButton(engine::GameObject* parent, const char* name, float x, float y)
{
    auto* object = Part(parent, name);
    object->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
    engine::RectTransform::Of(object)->sizeDelta = {0.6f, 0.3f};
    object->AddComponent<engine::Image>();
    Label(object, "Label", name);
    return object->AddComponent<engine::Button>();
}

}  // namespace

// With a null parent the menu becomes an object of its own instead of a child.
Game_PauseMenu* BuildPauseMenu(engine::GameObject* parent)
{
    auto* root = parent ? Part(parent, "[PauseMenu]") : engine::GameObject::Create("[PauseMenu]");
    // Add new parts between this call and the matching SetActive(true) at the end, so that nothing
    // under the root goes live before the fields are set and the clicks are wired.
    root->SetActive(false);
    auto* menu = root->AddComponent<Game_PauseMenu>();

    auto* canvas = Part(root, "Canvas");
    canvas->transform()->SetPosition(engine::Vector3(0, 1.4f, 2));
    canvas->AddComponent<engine::Canvas>();
    engine::RectTransform::Of(canvas)->sizeDelta = {3, 2};
    canvas->AddComponent<engine::GraphicRaycaster>();
    menu->menuWrapper = canvas;

    // Panels are pushed in the order of PAGE_NAMES, so a page's number is also its index in
    // m_menuPanels. Inserting a name in the middle shifts the later pages and breaks the fixed
    // numbers used below and in IsSubPage.
    for (int page = 0; page < static_cast<int>(PAGE_NAMES.size()); ++page) {
        // The joined string is a temporary that lives until this statement ends, so its c_str() is
        // valid only during the call.
        auto* object = Part(canvas, (std::string(PAGE_NAMES[page]) + " Page").c_str());
        auto* panel = object->AddComponent<Game_PauseMenuPanel>();
        panel->m_TipText = Label(object, "Tip");
        panel->m_Marker = Part(object, "Marker");
        object->SetActive(page == 0);
        menu->m_menuPanels.push_back(panel);
    }

    // Page 0: its two variants and the three sets of buttons.
    engine::GameObject* pausePage = menu->m_menuPanels[0]->gameObject();
    menu->m_normalPausePanel = Part(pausePage, "Normal");
    menu->m_normalPanelHeaderText = Label(menu->m_normalPausePanel, "Title", "Pause");
    menu->normalPauseButtonsPanel = Part(menu->m_normalPausePanel, "Buttons");
    menu->resumeButton = MenuButton(menu->normalPauseButtonsPanel, "Resume", 0, 0.4f);
    menu->restartButton = MenuButton(menu->normalPauseButtonsPanel, "Restart", 0, 0);
    menu->exitButton = MenuButton(menu->normalPauseButtonsPanel, "Exit", 0, -0.4f);
    menu->multiplayerPauseButtonsPanel = Part(menu->m_normalPausePanel, "Multiplayer Buttons");
    // Buttons kept in local variables have no field in the menu; the listener loops near the end
    // are the only place here that wires them.
    auto* forfeit = MenuButton(menu->multiplayerPauseButtonsPanel, "Forfeit", 0, -0.4f);
    menu->multiplayerPauseButtonsPanel->SetActive(false);
    menu->multiplayerDisconnectedButtonPanel = Part(menu->m_normalPausePanel, "Disconnected");
    Label(menu->multiplayerDisconnectedButtonPanel, "Message", "Disconnected");
    auto* disconnectedExit = MenuButton(menu->multiplayerDisconnectedButtonPanel, "Exit", 0, -0.4f);
    menu->multiplayerDisconnectedButtonPanel->SetActive(false);
    menu->m_practicePausePanel = Part(pausePage, "Practice");
    menu->m_practicePanelHeader = Part(menu->m_practicePausePanel, "Header");
    menu->m_practicePanelHeaderFailed = Part(menu->m_practicePausePanel, "Header Failed");
    auto* practiceResume = MenuButton(menu->m_practicePausePanel, "Resume", 0, 0.4f);
    auto* practiceExit = MenuButton(menu->m_practicePausePanel, "Exit", 0, -0.4f);
    menu->m_practicePausePanel->SetActive(false);

    // The game over, in place of page 0.
    menu->m_gameOverPanel = Part(canvas, "Game Over Page");
    Label(menu->m_gameOverPanel, "Title", "Game over");
    menu->normalGameOverButtonPanel = Part(menu->m_gameOverPanel, "Buttons");
    menu->gameOverRestartButton = MenuButton(menu->normalGameOverButtonPanel, "Restart", 0, 0);
    menu->gameOverExitButton = MenuButton(menu->normalGameOverButtonPanel, "Exit", 0, -0.4f);
    // The game-over panel and its parts are not in m_menuPanels, so they have no page number and
    // are reached through their own fields.
    menu->multiplayerGameOverButtonPanel = Part(menu->m_gameOverPanel, "Multiplayer");
    menu->multiplayerGameOverButtons = Part(menu->multiplayerGameOverButtonPanel, "Buttons");
    auto* multiplayerExit = MenuButton(menu->multiplayerGameOverButtons, "Exit", 0, -0.4f);
    menu->multiplayerGameOverMessage = Part(menu->multiplayerGameOverButtonPanel, "Host Quit");
    menu->multiplayerGameOverButtonPanel->SetActive(false);
    menu->multiplayerDisconnectedButtons = Part(menu->m_gameOverPanel, "Disconnected");
    auto* disconnectedGameOverExit = MenuButton(menu->multiplayerDisconnectedButtons, "Exit", 0, -0.4f);
    menu->multiplayerDisconnectedButtons->SetActive(false);
    menu->m_gameOverPanel->SetActive(false);

    // The tab strip over the settings pages and the bar under them.
    menu->tabsPanel = Part(canvas, "Tabs");
    // Starts at 1 because page 0 has no tab, which puts the tab of a page at tabs[page - 1]:
    // Graphics, page 4, is tabs[3].
    for (int page = 1; page < static_cast<int>(PAGE_NAMES.size()); ++page) {
        engine::Button* tab = nullptr;
        if (!IsSubPage(page)) {
            // The x comes from the page number, not from a count of tabs made, so page 4 sits at
            // -1.3 + 1.04 = -0.26 and a skipped sub-page leaves its place empty.
            tab = MenuButton(menu->tabsPanel, PAGE_NAMES[page], -1.3f + 0.26f * static_cast<float>(page), 0.9f);
            // The page is captured by value, so each tab keeps its own number after the loop has
            // moved on.
            tab->onClick.AddListener([menu, page] { menu->ChangeSelectedPanel(page); });
        }
        // Null is pushed for sub-pages too, to keep the indices in step; code walking the tabs
        // must check for it.
        menu->tabs.push_back(tab);
    }
    menu->tabsPanel->SetActive(false);
    menu->m_navBar = Part(canvas, "Navigation");
    auto* back = MenuButton(menu->m_navBar, "Back", -0.4f, -0.9f);
    auto* save = MenuButton(menu->m_navBar, "Save", 0.4f, -0.9f);
    menu->m_navBar->SetActive(false);
    menu->m_nonStopBar = Part(canvas, "Non-stop Bar");
    menu->m_nonStopBarOnlyInfo = Part(menu->m_nonStopBar, "Info");
    // The song has two labels, this one in the plain info part and another beside the Skip button,
    // whose part starts off.
    menu->m_nonStopSongInfo2 = Label(menu->m_nonStopBarOnlyInfo, "Song");
    menu->m_nonStopBarButtons = Part(menu->m_nonStopBar, "Buttons");
    menu->m_nonStopSongInfo = Label(menu->m_nonStopBarButtons, "Song");
    auto* skip = MenuButton(menu->m_nonStopBarButtons, "Skip", 1.0f, -0.9f);
    menu->m_nonStopBarButtons->SetActive(false);
    menu->m_VersionField = Label(canvas, "Version");

    // The colours page's parts and the haptic-suit part of page 6.
    engine::GameObject* colours = menu->m_menuPanels[8]->gameObject();
    // Index 8 stands for the Colours entry of PAGE_NAMES and must change with it.
    menu->m_mainColorPanel = Part(colours, "Colours");
    menu->m_colorTexturePreviewPanel = Part(colours, "Texture Preview");
    menu->m_playerDecalPanel = Part(colours, "Badge");
    menu->m_playerDecalPanel->SetActive(false);
    menu->m_ColorPicker = Part(colours, "Colour Picker");
    menu->m_ColorPicker->SetActive(false);
    menu->m_bHapticsPanel = Part(menu->m_menuPanels[Game_PauseMenu::HAPTICS_PAGE]->gameObject(), "Haptic Suit");
    menu->m_bHapticsPanel->SetActive(false);

    for (auto* button : {menu->resumeButton, practiceResume})
        button->onClick.AddListener([menu] { menu->OnGameResume(); });
    for (auto* button : {menu->restartButton, menu->gameOverRestartButton})
        button->onClick.AddListener([menu] { menu->OnGameRestart(); });
    // All seven buttons call the same handler with no argument, so OnGameExit can't tell from the
    // call which one was pressed.
    for (auto* button : {menu->exitButton, forfeit, disconnectedExit, practiceExit, menu->gameOverExitButton,
                         multiplayerExit, disconnectedGameOverExit})
        button->onClick.AddListener([menu] { menu->OnGameExit(); });
    back->onClick.AddListener([menu] { menu->BackButtonAction(true); });
    save->onClick.AddListener([menu] { menu->OnSaveSettings(); });
    skip->onClick.AddListener([menu] { menu->OnSongSkip(); });

    // The canvas goes off before the root comes on; the other way round, the menu would be active
    // for a moment during the build.
    canvas->SetActive(false);
    root->SetActive(true);
    return menu;
}

}  // namespace orvex
