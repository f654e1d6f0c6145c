#include "shell/MenuRoomNavigation.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "modes/Modifiers.h"
#include "selection/menu/SongSelectionManager.h"
#include "shell/SceneKit.h"
#include "ui/widgets/HowToPlayController.h"
#include "ui/widgets/LocalizationHelper.h"
#include "ui/widgets/LoopScrollRefresher.h"
#include "ui/widgets/NavBarButtonHelper.h"
#include "ui/widgets/NavBarHelper.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/VRKey.h"

namespace orvex {

namespace {

using kit::Child;
using kit::Key;
using kit::Label;

using engine::GameObject;

struct Page {
    const char* tab;
    const char* label;
    std::vector<const char*> hints;
};

// The order the menu's mode tabs count in: 0 rhythm, 1 endurance challenge, 2 force.
const std::vector<Page> PAGES = {
    {"RhythmTab", "labelRhythmMode", {"howToPlayRhythm1", "howToPlayRhythm2", "howToPlayRhythm3", "howToPlayRhythm4"}},
    {"ChallengeTab", "labelChallengeMode", {"howToPlayChallenge1", "howToPlayChallenge2", "howToPlayChallenge3"}},
    {"ForceTab", "labelForceMode", {"howToPlayForce1", "howToPlayForce2", "howToPlayForce3"}},
    {"ControlsTab", "labelControls", {"howToPlayControls1", "howToPlayControls2", "howToPlayControls3"}},
};

// Rows under the panel's top row of keys (its back key): the tabs, then a
// page's scroll keys, then its hints, two at a time, each up to two lines,
// all above the panel's foot.
constexpr float TAB_BAR_Y = -0.15f;
constexpr float PAGE_Y = -0.3f;
constexpr float HINTS_Y = 0.3f;  // in the page: the first hint's middle at the panel's
constexpr float HINT_SPACING = -0.2f;
constexpr engine::Vector2 HINT_SIZE{1.8f, 0.16f};

// One page: its hints two at a time, with keys to the next two and back.
GameObject* BuildPage(GameObject* panel, const Page& what)
{
    GameObject* page = Child(panel, std::string(what.tab) + "Page");
    page->SetActive(false);
    page->transform()->SetLocalPosition(engine::Vector3(0.0f, PAGE_Y, 0.0f));
    auto* list = page->AddComponent<ScrollList>();
    list->YOffset = HINT_SPACING;
    list->NumVisible = 2;
    GameObject* hints = Child(page, "Hints");
    hints->transform()->SetLocalPosition(engine::Vector3(0.0f, HINTS_Y, 0.0f));
    for (std::size_t i = 0; i < what.hints.size(); ++i)
        list->Items.push_back(Label(hints, "Hint" + std::to_string(i + 1), HINT_SIZE, what.hints[i])->gameObject());
    list->UpButton = Key(page, "ScrollUp", "labelUp", [list] { list->ScrollUp(); }).object;
    list->DownButton = Key(page, "ScrollDown", "labelDown", [list] { list->ScrollDown(); }).object;
    return page;
}

}  // namespace

void BuildHowToPlayPages(SongSelectionManager* menu)
{
    GameObject* panel = menu->howToPlayPanel;
    const bool shown = panel->activeSelf();
    panel->SetActive(false);
    auto* pages = panel->AddComponent<Utils::HowToPlayController>();

    GameObject* bar = Child(panel, "TabBar");
    bar->transform()->SetLocalPosition(engine::Vector3(0.0f, TAB_BAR_Y, 0.0f));
    auto* nav = bar->AddComponent<NavBarHelper>();
    nav->multiButtonWrapperGameObject = bar;
    pages->navBarHelper = nav;
    for (std::size_t i = 0; i < PAGES.size(); ++i) {
        const int tab = static_cast<int>(i);
        VRKey key = Key(bar, PAGES[i].tab, PAGES[i].label, [pages, tab] { pages->SetTab(tab); });
        auto* animator = key.object->GetComponent<engine::Animator>();
        NavBarButtonHelper::AddFocusState(animator);
        key.object->AddComponent<NavBarButtonHelper>()->animator = animator;
        pages->tabButtons.push_back(animator);
        pages->tabs.push_back(BuildPage(panel, PAGES[i]));
    }

    // Beside the play mode keys: the page of the chosen mode.
    engine::Transform* panelOfSongs = menu->songSelectionPanel ? menu->songSelectionPanel->transform() : nullptr;
    for (std::size_t i = 0; panelOfSongs && i < panelOfSongs->childCount(); ++i)
        if (GameObject* column = panelOfSongs->GetChild(i)->gameObject(); column->name() == "ModesRow")
            Key(column, "OpenTutorialPanel", "labelHowToPlay", [menu] { menu->OpenTutorialPanel(); });

    // The page of the mode the modifiers panel shows, when opened from the song panel.
    menu->modifiersHowToPlayTab = [] {
        const Modifiers* modifiers = Modifiers::s_instance;
        if (!modifiers) return 0;
        if (modifiers->ChallengeEnabled() && modifiers->EndurancePanel && modifiers->EndurancePanel->activeSelf())
            return 1;
        if (modifiers->BoxingPanel && modifiers->BoxingPanel->activeSelf()) return 2;
        return 0;
    };
    panel->SetActive(shown);
}

void PlaceSongListRefresher(SongSelectionManager* menu)
{
    engine::RecycledList* list = menu->songSelectionPanel->GetComponentInChildren<engine::RecycledList>(true);
    for (auto* candidate : menu->songSelectionPanel->GetComponentsInChildren<engine::RecycledList>(true))
        if (candidate->gameObject()->name() == "SongList") list = candidate;
    if (!list) return;
    auto* refresher = list->gameObject()->AddComponent<LoopScrollRefresher>();
    refresher->targetScrollListObject = list;
    refresher->RefreshListOnEnabled = true;
}

}  // namespace orvex
