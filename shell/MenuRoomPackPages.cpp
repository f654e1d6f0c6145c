/*
 * Builds the song panel's two pages of pack cells with a key for each page, and later puts them in
 * place. BuildPackPages creates the objects by name and hands the page animator, the cells and
 * their parts to PacksProvider, whose currentScrollpage is what the page keys are greyed by.
 * LayOutPackPages must come after it, since it finds the same objects again by those names and
 * skips those it can't find. A renamed object would therefore stay unplaced without an error.
 */
#include "shell/MenuRoomPackPages.h"

#include "charts/PacksProvider.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "selection/lists/ListCells.h"
#include "selection/menu/SongSelectionManager.h"
#include "shell/MenuRoomLayout.h"
#include "shell/SceneKit.h"
#include "ui/widgets/VRKey.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <string>

namespace orvex {

namespace {

using kit::Child;

using engine::GameObject;
using engine::Vector3;

constexpr const char* PACK_PAGES = "PackPages";
// In metres. With the gap, one cell follows the next every 0.08 + 0.02 = 0.1.
constexpr float CELL_WIDTH = 0.4f, CELL_HEIGHT = 0.08f, CELL_GAP = 0.02f;
// The scroll look: the cell reads its pack half-way through it.
constexpr float SCROLL_SECONDS = 0.2f;

// Looks at direct children only and returns the first match. A null parent gives null, so lookups
// can be chained without a check between them.
GameObject* ChildNamed(GameObject* parent, const std::string& name)
{
    if (!parent) return nullptr;
    engine::Transform* t = parent->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->name() == name) return t->GetChild(i)->gameObject();
    return nullptr;
}

// One slot of a page: its wrapper holds the pack's cell, whose animator
// runs the scroll that fills it, and the slot's shadow.
Util::View::PackListItem2* MakeSlot(GameObject* page, int place, PacksProvider& packs, bool firstPage)
{
    // The second page's slots wait hidden until their page is turned to.
    GameObject* slot = Child(page, "Slot" + std::to_string(place + 1), firstPage);
    GameObject* cell = Child(slot, "PackPageCell");
    auto* item = cell->AddComponent<Util::View::PackListItem2>();
    cell->AddComponent<engine::RectTransform>()->sizeDelta = {CELL_WIDTH, CELL_HEIGHT};
    cell->AddComponent<engine::Image>()->setColor(SONG_CELL_FACE);
    item->bgField = Child(cell, "Picture")->AddComponent<engine::SpriteRenderer>();
    auto* frame = Child(cell, "Frame")->AddComponent<engine::SpriteRenderer>();
    auto* glow = Child(cell, "Glow")->AddComponent<engine::SpriteRenderer>();
    GameObject* name = Child(cell, "Name");
    // 0.04 narrower than the cell, which leaves 0.02 free at each end of the centred name.
    name->AddComponent<engine::RectTransform>()->sizeDelta = {CELL_WIDTH - 0.04f, CELL_HEIGHT};
    item->nameField = name->AddComponent<engine::Text>();
    item->nameField->fitToRect = true;
    item->nameField->alignment = engine::TextAlignment::Center;
    item->newRibbon = Child(cell, "NewRibbon", false);

    auto* animator = cell->AddComponent<engine::Animator>();
    auto& states = animator->stateMachine();
    states.AddState("Normal");
    states.AddState("Hover");
    states.AddState("Scrolling", SCROLL_SECONDS, "Normal");
    for (const char* state : {"Normal", "Hover", "Scrolling"}) states.AddTransition("", state, state);
    states.SetDefaultState("Normal");
    // Event times are fractions of the state's length: 0.5 of 0.2 s reads the pack after 0.1 s,
    // and 1.0 reports the end at 0.2 s. The captured item sits on the same cell as the animator
    // that calls it.
    states.AddStateEvent("Scrolling", 0.5f, [item] { item->Animation__OnRefreshDataEvent(); });
    states.AddStateEvent("Scrolling", 1.0f, [item] { item->Animation__OnAnimationComplete(); });
    item->animator = animator;

    // The box covers the cell's face and no more, so the 0.02 gap between two cells belongs to
    // neither.
    cell->AddComponent<engine::BoxCollider>()->SetSize(Vector3(CELL_WIDTH, CELL_HEIGHT, 0.02f));
    auto* use = cell->AddComponent<engine::Interactable>();
    use->isUsable = true;
    use->pointerActivatesUseAction = true;
    use->InteractableObjectTouched.Add(
        [item](engine::Interactable&, const engine::InteractableEventArgs&) { item->OnTouch(); });
    use->InteractableObjectUntouched.Add(
        [item](engine::Interactable&, const engine::InteractableEventArgs&) { item->OnUntouch(); });
    use->InteractableObjectUsed.Add(
        [item](engine::Interactable&, const engine::InteractableEventArgs&) { item->OnUseAction(); });
    item->interactable = use;

    // The five lists of a page grow together, one entry per slot, so the same index means the same
    // slot in each. Adding to one without the others would shift them against each other.
    GameObject* shadow = Child(slot, "Shadow");
    (firstPage ? packs.MainWrapPage01 : packs.MainWrapPage02).emplace_back(slot);
    (firstPage ? packs.ExtraPage01 : packs.ExtraPage02).emplace_back(shadow);
    (firstPage ? packs.SprRend1Page01 : packs.SprRend1Page02).emplace_back(item->bgField);
    (firstPage ? packs.SprRend2Page01 : packs.SprRend2Page02).emplace_back(frame);
    (firstPage ? packs.SprRend3Page01 : packs.SprRend3Page02).emplace_back(glow);
    return item;
}

}  // namespace

// Without a menu, song panel or provider nothing is made, and LayOutPackPages then finds no pages
// and returns.
void BuildPackPages(SongSelectionManager* menu, PacksProvider* packs)
{
    if (!menu || !menu->songSelectionPanel || !packs) return;
    GameObject* pages = Child(menu->songSelectionPanel, PACK_PAGES);
    auto* animator = pages->AddComponent<engine::Animator>();
    animator->stateMachine().AddState("Page01");
    animator->stateMachine().AddState("Page02");
    animator->stateMachine().AddTransition("", "Page01", "Page01");
    animator->stateMachine().AddTransition("", "Page02", "Page02");
    animator->stateMachine().SetDefaultState("Page01");
    packs->PacksScrollAnimator = animator;
    // Every page cell reads its own row: page 1 rows 0 to 8, page 2 the next nine.
    packs->isScrollActive = true;
    packs->currentScrollIndex = 0;
    // Cells go in page by page, so a cell's index in scrollItems is page * PACKS_PER_PAGE + place:
    // with nine to a page, the second page's first cell is number 9.
    for (int page = 0; page < 2; ++page) {
        GameObject* object = Child(pages, page == 0 ? "Page01" : "Page02");
        for (int place = 0; place < PacksProvider::PACKS_PER_PAGE; ++place)
            packs->scrollItems.push_back(MakeSlot(object, place, *packs, page == 0));
    }
    auto* keys = pages->AddComponent<PackPageKeys>();
    keys->packs = packs;
    // Each key shows the new page's look at once, so the other is free to turn back.
    keys->pageKeys[0] = VRKey::Make(
                            pages, "PacksPage1", "Page 1",
                            [packs, keys] {
                                // Page 1 is reached by scrolling down and page 2 by scrolling up,
                                // so the two calls are not to be swapped to suit the labels.
                                packs->DoScrollDown();
                                keys->ShowPage();
                            },
                            0.19f, 0.07f)
                            .helper;
    keys->pageKeys[1] = VRKey::Make(
                            pages, "PacksPage2", "Page 2",
                            [packs, keys] {
                                packs->DoScrollUp();
                                keys->ShowPage();
                            },
                            0.19f, 0.07f)
                            .helper;
}

// Checked each frame because a page can also turn without a key press, and nothing here is told
// when it does.
void PackPageKeys::LateUpdate() { ShowPage(); }

// Pages count from 1 and pageKeys from 0: on page 2, pageKeys[1] is greyed and pageKeys[0] is made
// active. A key is touched only when its state differs, so calling this every frame doesn't set
// the same look again and again.
void PackPageKeys::ShowPage()
{
    if (!packs) return;
    for (int page = 1; page <= 2; ++page) {
        Utils::VRTKButtonHelper* key = pageKeys[page - 1];
        if (!key) continue;
        const bool shown = packs->currentScrollpage == page;
        if (shown && !key->isInactive)
            key->SetInactive();
        else if (!shown && key->isInactive)
            key->SetActive();
    }
}

ENGINE_COMPONENT(orvex::PackPageKeys);

void LayOutPackPages(SongSelectionManager* menu)
{
    GameObject* pages = menu ? ChildNamed(menu->songSelectionPanel, PACK_PAGES) : nullptr;
    if (!pages) return;
    // A column left of the song list, its top at the list's top; both pages in one place.
    pages->transform()->SetLocalPosition(Vector3(MENU_PANEL_LEFT - 0.05f - CELL_WIDTH * 0.5f, MENU_PANEL_TOP, 0.0f));
    for (const char* name : {"Page01", "Page02"}) {
        GameObject* page = ChildNamed(pages, name);
        if (!page) continue;
        page->transform()->SetLocalPosition(Vector3::zero);
        for (int place = 0; place < PacksProvider::PACKS_PER_PAGE; ++place) {
            GameObject* slot = ChildNamed(page, "Slot" + std::to_string(place + 1));
            if (!slot) continue;
            // A slot's position is its middle, hence the half height: the first stands at -0.04,
            // the ninth at -0.04 - 8 * 0.1 = -0.84.
            slot->transform()->SetLocalPosition(
                Vector3(0.0f, -CELL_HEIGHT * 0.5f - place * (CELL_HEIGHT + CELL_GAP), 0.0f));
            if (GameObject* cell = ChildNamed(slot, "PackPageCell")) cell->transform()->SetLocalPosition(Vector3::zero);
        }
    }
    // For nine cells this is -0.9 - 0.05 = -0.95, below the last cell's lower edge at -0.88.
    const float keysY = -PacksProvider::PACKS_PER_PAGE * (CELL_HEIGHT + CELL_GAP) - 0.05f;
    // Keys 0.19 wide at -0.105 and 0.105 leave 0.02 between them and together span -0.2 to 0.2,
    // the width of a cell.
    if (GameObject* key = ChildNamed(pages, "PacksPage1"))
        key->transform()->SetLocalPosition(Vector3(-0.105f, keysY, 0.0f));
    if (GameObject* key = ChildNamed(pages, "PacksPage2"))
        key->transform()->SetLocalPosition(Vector3(0.105f, keysY, 0.0f));
}

}  // namespace orvex
