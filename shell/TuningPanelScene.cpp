/*
 * Assembles the developer tuning panels in code, one for each tuning set that TuningPanels
 * switches on. PlaceTuningPanels picks the sets, and BuildPanel puts a panel together under an
 * inactive root, so that activating the root wakes its interface with all references in place. The
 * small helpers make the keys, tabs and status indicators. From then on TuningPanelLayout works on
 * the live panel: it places keys and rows once at Start, then keeps active only the rows of the
 * page that the scroll controller reports.
 */
#include "shell/TuningPanelScene.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "powerups/tuning/DebugPanel.h"
#include "powerups/tuning/DebugPanelInterfaces.h"
#include "powerups/tuning/DebugSettingItem.h"
#include "state/TuningPanels.h"
#include "ui/widgets/DescriptionController.h"
#include "ui/widgets/LaserClick.h"
#include "ui/widgets/NavBarButtonHelper.h"
#include "ui/widgets/ScrollArrowController.h"
#include "ui/widgets/VRKey.h"

#include <string>

namespace orvex {

namespace {

using engine::GameObject;
using engine::Vector3;
namespace DP = DebugPanel;

constexpr float KEY_W = 0.3f, KEY_H = 0.08f, STEP_W = 0.08f, ROW_H = 0.1f;
// Rows a page: the page keys move the rows by as many lines.
constexpr int ROWS_PER_PAGE = 8;

// A key whose laser use clicks its Button (tabs and the rows' step keys).
GameObject* ClickKey(GameObject* parent, const std::string& name, const std::string& label, float width = KEY_W)
{
    // The key's own action is empty because the click is meant to arrive through the Button added
    // below; whoever needs the press listens there.
    VRKey key = VRKey::Make(
        parent, name, label, [] {}, width, KEY_H);
    key.object->AddComponent<engine::Button>();
    key.object->AddComponent<LaserClick>();
    return key.object;
}

// The object name doubles as the label. The animator comes with the key, gets its focus state
// first, and is then shared with the helper that drives it.
GameObject* Tab(GameObject* bar, const std::string& name)
{
    GameObject* tab = ClickKey(bar, name, name);
    auto* animator = tab->GetComponent<engine::Animator>();
    NavBarButtonHelper::AddFocusState(animator);
    tab->AddComponent<NavBarButtonHelper>()->animator = animator;
    return tab;
}

// Hands the new animator back through the reference, so the panel's own field is filled by the
// call. The indicator starts hidden.
void Indicator(GameObject* parent, const std::string& name, engine::Animator*& animator)
{
    GameObject* object = GameObject::CreateChild(parent, name);
    animator = object->AddComponent<engine::Animator>();
    for (const char* state : {"Hidden", "Visible"}) {
        animator->stateMachine().AddState(state);
        animator->stateMachine().AddTransition("", state, state);
    }
    animator->stateMachine().SetDefaultState("Hidden");
}

// Lays the panel's keys out once every part exists (the rows are made when
// the interface wakes): tabs, then variants, then a row a line, each row's
// step keys to its right, so the laser can tell every key apart.
class TuningPanelLayout : public engine::Behaviour {
public:
    // The parents whose children are laid out. A null one is skipped.
    GameObject* navBar = nullptr;
    GameObject* variants = nullptr;
    GameObject* content = nullptr;
    GameObject* actions = nullptr;
    // Source of the current page number. While it is empty, ShowPage leaves the rows' active state
    // alone.
    engine::Handle<Utils::ScrollArrowController> pages;

protected:
    void Start() override
    {
        Row(navBar, 0.6f);
        Row(variants, 0.5f);
        Row(actions, 0.4f);
        if (!content) return;
        engine::Transform* t = content->transform();
        // Row 0 sits at 0.3 and each further row 0.1 lower, so row 7, the last of the first page,
        // is at -0.4. Row 8 starts at -0.5 and comes up to 0.3 when the content moves by one page
        // of 0.8.
        for (std::size_t i = 0; i < t->childCount(); ++i)
            t->GetChild(i)->SetLocalPosition(Vector3(0.0f, 0.3f - ROW_H * static_cast<float>(i), 0.0f));
        ShowPage();
    }
    // Only the shown page's rows take part: the others would sit over the
    // panel's keys, where the laser would find them.
    void LateUpdate() override { ShowPage(); }

private:
    void ShowPage()
    {
        if (!content || !pages) return;
        engine::Transform* t = content->transform();
        // Inactive rows stay children and keep their index, so a row's page never shifts as others
        // are switched off.
        for (std::size_t i = 0; i < t->childCount(); ++i) {
            GameObject* row = t->GetChild(i)->gameObject();
            // Integer division gives the page: rows 0 to 7 are page 0, row 8 opens page 1 and row
            // 19 is on page 2.
            const bool shown = static_cast<int>(i) / ROWS_PER_PAGE == pages->currentPage;
            // Touches a row only when its state changes, because this runs every frame.
            if (row->activeSelf() != shown) row->SetActive(shown);
        }
    }
    // Places the children from left to right, 0.34 apart (key width plus a gap of 0.04): the first
    // three are at -0.6, -0.26 and 0.08.
    static void Row(GameObject* parent, float y)
    {
        if (!parent) return;
        engine::Transform* t = parent->transform();
        for (std::size_t i = 0; i < t->childCount(); ++i)
            t->GetChild(i)->SetLocalPosition(Vector3(-0.6f + (KEY_W + 0.04f) * static_cast<float>(i), y, 0.0f));
    }
};

// Interface is the component that runs the finished panel; the rest of the build is the same for
// each kind except for the optional end-test key.
template <class Interface>
void BuildPanel(const std::string& name, const Vector3& place, bool endTestKey)
{
    // Inactive while it is put together: the interface wakes with every part set.
    GameObject* root = GameObject::Create(name);
    root->SetActive(false);
    root->AddComponent<engine::Canvas>();
    root->transform()->SetPosition(place);
    root->transform()->SetRotation(engine::Quaternion::Euler(0.0f, -60.0f, 0.0f));
    auto* panel = root->AddComponent<DP::DebugPanel>();

    panel->navBar = GameObject::CreateChild(root, "NavBar");
    panel->leftNavTab = Tab(panel->navBar, "LeftTab");
    panel->centerNavTab = Tab(panel->navBar, "CenterTab");
    panel->rightNavTab = Tab(panel->navBar, "RightTab");
    panel->variantButtonsCanvas = GameObject::CreateChild(root, "Variants");
    panel->contentCanvas = GameObject::CreateChild(root, "Content");

    // The patterns for variants, headers and rows live under a template object instead of the
    // panel's root, so they are not laid out or shown as part of the panel. Its name carries the
    // panel's name, which keeps two panels' templates apart.
    GameObject* templates = GameObject::CreateTemplate(name + " Templates");
    {
        // Label and action stay empty in the pattern; they differ for each variant.
        VRKey variant = VRKey::Make(templates, "Variant", "", nullptr, KEY_W, KEY_H);
        NavBarButtonHelper::AddFocusState(variant.object->GetComponent<engine::Animator>());
        variant.object->AddComponent<NavBarButtonHelper>();
        panel->variantButtonPrefab = variant.object;
    }
    {
        GameObject* header = GameObject::CreateChild(templates, "Header");
        header->AddComponent<DP::DebugSettingHeader>()->m_labelField =
            GameObject::CreateChild(header, "Label")->AddComponent<engine::Text>();
        panel->headerPrefab = header;
    }
    {
        GameObject* item = GameObject::CreateChild(templates, "Row");
        // One row from left to right: label at the row's origin, value at 0.5, step keys at 0.75
        // and 0.85. The step keys are 0.08 wide, so 0.02 stays free between them.
        auto* row = item->AddComponent<DP::DebugSettingItem>();
        row->m_labelField = GameObject::CreateChild(item, "Label")->AddComponent<engine::Text>();
        GameObject* value = GameObject::CreateChild(item, "Value");
        value->transform()->SetLocalPosition(Vector3(0.5f, 0.0f, 0.0f));
        row->m_valueField = value->AddComponent<engine::Text>();
        GameObject* down = ClickKey(item, "Decrease", "-", STEP_W);
        down->transform()->SetLocalPosition(Vector3(0.75f, 0.0f, 0.0f));
        GameObject* up = ClickKey(item, "Increase", "+", STEP_W);
        up->transform()->SetLocalPosition(Vector3(0.85f, 0.0f, 0.0f));
        // ClickKey has already added these Buttons, so the lookups find them.
        row->decreaseButton = down->GetComponent<engine::Button>();
        row->increaseButton = up->GetComponent<engine::Button>();
        row->interactable = item;
        panel->itemPrefab = item;
    }

    GameObject* actions = GameObject::CreateChild(root, "Actions");
    // The action keys keep a plain pointer to the panel. That holds because keys and panel hang
    // under the same root and go away together.
    VRKey::Make(
        actions, "SaveSettings", "Save", [panel] { panel->SaveSettings(); }, KEY_W, KEY_H);
    VRKey::Make(
        actions, "LoadSettings", "Load", [panel] { panel->LoadSettings(); }, KEY_W, KEY_H);
    if (endTestKey)
        VRKey::Make(
            actions, "DisablePowerupsTestMode", "End Test", [panel] { panel->DisablePowerupsTestMode(); }, KEY_W,
            KEY_H);
    Indicator(root, "Saved", panel->saveAnimator);
    Indicator(root, "Loaded", panel->loadAnimator);
    Indicator(root, "Failed", panel->failAnimator);
    {
        // The rows' hints show on a description panel of the tuning panel's own.
        GameObject* description = GameObject::CreateChild(root, "Description");
        // Above the tab line at 0.6, so a hint covers no key.
        description->transform()->SetLocalPosition(Vector3(0.0f, 0.75f, 0.0f));
        auto* controller = description->AddComponent<Utils::DescriptionController>();
        controller->panel = GameObject::CreateChild(description, "Panel");
        controller->descriptionField = GameObject::CreateChild(controller->panel, "Text")->AddComponent<engine::Text>();
        // Only the inner panel is switched off. The controller sits on its parent, which stays
        // active and can show the panel again.
        controller->panel->SetActive(false);
        panel->descriptionPanel = controller;
    }

    // Page keys right of the rows.
    GameObject* pageKeys = GameObject::CreateChild(root, "PageKeys");
    // To the right of the increase keys at 0.85, so the laser can tell the two columns apart.
    pageKeys->transform()->SetLocalPosition(Vector3(1.05f, 0.0f, 0.0f));
    auto* arrows = pageKeys->AddComponent<Utils::ScrollArrowController>();
    {
        arrows->contentScroll = panel->contentCanvas->transform();
        arrows->MaxItemsToDisplay = ROWS_PER_PAGE;
        // One page is 8 lines of 0.1, a move of 0.8. This has to agree with the division in
        // ShowPage, or the active rows would not be the ones scrolled into view.
        arrows->ScrollBy = ROW_H * static_cast<float>(ROWS_PER_PAGE);
        arrows->ScrollDuration = 0.3f;
        VRKey back = VRKey::Make(
            pageKeys, "PageUp", "^", [arrows] { arrows->ScrollUp(); }, STEP_W, KEY_H);
        // Level with the first row of a page; the page-down key at -0.4 is level with the eighth.
        back.object->transform()->SetLocalPosition(Vector3(0.0f, 0.3f, 0.0f));
        VRKey next = VRKey::Make(
            pageKeys, "PageDown", "v", [arrows] { arrows->ScrollDown(); }, STEP_W, KEY_H);
        next.object->transform()->SetLocalPosition(Vector3(0.0f, -0.4f, 0.0f));
        arrows->UpButton = back.object->GetComponent<engine::Animator>();
        arrows->DownButton = next.object->GetComponent<engine::Animator>();
        panel->scrollArrowController = arrows;
    }

    // Added after the parts exist, so its references can be copied straight from the panel.
    auto* layout = root->AddComponent<TuningPanelLayout>();
    layout->navBar = panel->navBar;
    layout->variants = panel->variantButtonsCanvas;
    layout->content = panel->contentCanvas;
    layout->actions = actions;
    layout->pages = arrows;
    root->AddComponent<Interface>();
    // Must stay the last step: activation is what wakes the components added above, and anything
    // set after it would come too late for their wake-up.
    root->SetActive(true);
}

}  // namespace

void PlaceTuningPanels()
{
    // The two settings are independent, so both panels may stand at once. They share x and height
    // and are 1.2 apart in z.
    const TuningPanels& panels = TuningPanels::Get();
    if (panels.spiral)
        BuildPanel<DP::DebugPanelSettingsBusybodyInterface>("SpiralTuningPanel", Vector3(-1.8f, 1.4f, 1.0f), false);
    if (panels.powerups)
        BuildPanel<DP::DebugPanelSettingsPowerupsInterface>("PowerupTuningPanel", Vector3(-1.8f, 1.4f, -0.2f), true);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::TuningPanelLayout);
